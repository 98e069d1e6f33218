// A thread of its own that shows a dialog from an in-memory template and
// reads its messages until told to end: the "progress dialog on a worker
// thread" of real programs, for tests of skinning on other threads.
#pragma once

#include <windows.h>

#include <atomic>

#include "tests/skin/runtime/win/DialogTemplate.h"

namespace lanvero::testing {

class DialogThread {
 public:
  // `pump` lets the calling thread read its own messages while it waits
  // (a thread answering what the worker sends to it).
  template <class Pump>
  explicit DialogThread(Pump pump) {
    thread_ = CreateThread(nullptr, 0, Run, this, 0, &id_);
    const DWORD start = GetTickCount();
    while (!dialog_.load() && GetTickCount() - start < 5000) pump();
  }
  ~DialogThread() {
    stop_ = true;
    if (thread_) {
      WaitForSingleObject(thread_, 5000);
      CloseHandle(thread_);
    }
  }
  DialogThread(const DialogThread&) = delete;
  DialogThread& operator=(const DialogThread&) = delete;

  HWND Dialog() const { return dialog_; }
  DWORD Id() const { return id_; }
  // Closes the dialog and waits for the thread, reading the calling
  // thread's messages meanwhile.
  template <class Pump>
  void End(Pump pump) {
    stop_ = true;
    const DWORD start = GetTickCount();
    while (thread_ && WaitForSingleObject(thread_, 0) != WAIT_OBJECT_0 && GetTickCount() - start < 5000) pump();
    if (thread_) CloseHandle(thread_);
    thread_ = nullptr;
  }

 private:
  static INT_PTR CALLBACK DialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

  static DWORD WINAPI Run(void* context) {
    auto* self = static_cast<DialogThread*>(context);
    DialogTemplate layout(L"Worker dialog");
    layout.Add(BS_PUSHBUTTON | WS_TABSTOP, 10, IDOK, L"OK");
    HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), layout.Get(), nullptr, DialogProc, 0);
    ShowWindow(dialog, SW_SHOW);
    self->dialog_ = dialog;
    while (!self->stop_) {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    DestroyWindow(dialog);
    return 0;
  }

  HANDLE thread_ = nullptr;
  DWORD id_ = 0;
  std::atomic<HWND> dialog_ = nullptr;
  std::atomic<bool> stop_ = false;
};

}  // namespace lanvero::testing
