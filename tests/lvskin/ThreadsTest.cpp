// Windows of other threads: a worker thread's dialog is skinned on that
// thread (made before or after the attach), follows a skin switch and a
// detach, and its skinning is released when the thread ends.
#include <atomic>

#include "tests/lvskin/InterfaceFixture.h"

namespace lvskin_test {
namespace {

// A thread that shows a dialog and pumps its messages until told to end.
class DialogThread {
 public:
  DialogThread() {
    thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
    PumpUntil([&] { return dialog_.load() != nullptr; });
  }
  ~DialogThread() { End(); }
  HWND Dialog() const { return dialog_; }
  // Closes the dialog and waits for the thread, answering what it sends.
  void End() {
    if (!thread_) return;
    stop_ = true;
    PumpUntil([&] { return WaitForSingleObject(thread_, 0) == WAIT_OBJECT_0; }, 5000);
    CloseHandle(thread_);
    thread_ = nullptr;
  }

 private:
  static DWORD WINAPI Run(void* context) {
    auto* self = static_cast<DialogThread*>(context);
    HWND dialog = MakeDialog(nullptr, L"Worker dialog");
    self->dialog_ = dialog;
    while (!self->stop_) PumpFor(10);
    DestroyWindow(dialog);
    PumpFor(10);
    return 0;
  }

  HANDLE thread_ = nullptr;
  std::atomic<HWND> dialog_ = nullptr;
  std::atomic<bool> stop_ = false;
};

class ThreadsTest : public InterfaceTest {};

TEST_F(ThreadsTest, AWorkerThreadsDialogIsSkinnedAndReleasedWithTheThread) {
  HWND main = MakeMainWindow();
  WarmUp();
  const Live unskinned = CountLive();
  ASSERT_EQ(lvskin_attach_file(BuiltSkin("paleglass").c_str()), LVSKIN_OK);
  PumpFor(50);
  const Live mainOnly = CountLive();
  {
    DialogThread worker;
    ASSERT_TRUE(PumpUntil([&] { return IsSkinned(worker.Dialog()); }));
    EXPECT_TRUE(IsSkinned(GetDlgItem(worker.Dialog(), IDOK)));
    lvskin_counts counts{};
    lvskin_get_counts(&counts);
    EXPECT_EQ(counts.threads, 2);
    EXPECT_EQ(counts.frame_skinners, 2);

    ASSERT_EQ(lvskin_attach_file(BuiltSkin("coalrim").c_str()), LVSKIN_OK);
    EXPECT_TRUE(IsSkinned(worker.Dialog()));
    worker.End();
  }
  PumpFor(50);
  Live afterThread = CountLive();
  EXPECT_EQ(afterThread, mainOnly);
  EXPECT_TRUE(IsSkinned(main));
  lvskin_detach();
  PumpFor(50);
  EXPECT_EQ(CountLive(), unskinned);
}

TEST_F(ThreadsTest, AWorkerThreadsShownDialogIsSkinnedAtTheAttachAndGivenBackAtTheDetach) {
  DialogThread worker;
  ASSERT_EQ(lvskin_attach_file(BuiltSkin("paleglass").c_str()), LVSKIN_OK);
  ASSERT_TRUE(PumpUntil([&] { return IsSkinned(worker.Dialog()); }));
  lvskin_detach();
  EXPECT_FALSE(IsSkinned(worker.Dialog()));
  lvskin_counts counts{};
  lvskin_get_counts(&counts);
  EXPECT_EQ(counts.threads, 0);
  EXPECT_EQ(counts.frame_skinners, 0);
  EXPECT_EQ(counts.hooks, 0);
}

}  // namespace
}  // namespace lvskin_test
