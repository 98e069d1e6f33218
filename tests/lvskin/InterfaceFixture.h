// What the tests of lvskin.dll share: the built skins, windows made the
// way a plain Win32 program makes them (a main window with a menu bar, a
// dialog from a template), message pumping, and the engine's counts.
#pragma once

#include <windows.h>

#include <lvskin.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/skin/runtime/win/DialogTemplate.h"

namespace lvskin_test {

std::wstring BuiltSkin(const char* name);  // <tree>/assets/skins/<name>.skn
std::wstring ScratchFile(const wchar_t* name, const std::string& bytes);

void PumpFor(DWORD milliseconds);
// Pumps until `done` holds or `milliseconds` have passed.
template <class Condition>
bool PumpUntil(Condition done, DWORD milliseconds = 3000) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > milliseconds) return false;
    PumpFor(10);
  }
  return true;
}

// A top-level window of a class of its own, with a menu bar, shown.
HWND MakeMainWindow(const wchar_t* title = L"Interface test");
// A modeless dialog from an in-memory template with a push button, a
// check box and an edit, shown.
HWND MakeDialog(HWND owner, const wchar_t* title = L"Template dialog");

struct Live {
  lvskin_counts counts{};
  int windows = 0;  // windows of the calling thread and their children
  bool operator==(const Live& other) const;
};
Live CountLive();
// One attach and detach: what the engine makes once per process (the
// system's menu font, for one) exists before a test counts.
void WarmUp();
void PrintTo(const Live& live, std::ostream* out);

// Every test starts and ends detached, with its windows destroyed.
class InterfaceTest : public ::testing::Test {
 protected:
  void TearDown() override;
  static bool IsSkinned(HWND window) { return lvskin_is_skinned(window) == 1; }
};

}  // namespace lvskin_test
