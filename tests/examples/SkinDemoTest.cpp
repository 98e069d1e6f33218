// SkinDemo.exe, a plain C program that adopts the engine through lvskin.h
// alone, used as a person would: its menu bar by keyboard, its dialog of
// standard controls, a message box, a switch to the other skin, a detach
// (every window back to the system's look and its own size) and an attach
// again. What the engine did is read from outside: skinned windows answer
// WM_SKINQUERY with 1.
#include <gtest/gtest.h>

#include "tests/e2e/driver/Desktop.h"
#include "tests/e2e/driver/Golden.h"
#include "tests/e2e/driver/Process.h"

namespace lanvero::e2e {
namespace {

constexpr UINT kSkinQuery = 0x3523;
constexpr wchar_t kDemoClass[] = L"LanveroSkinDemo";
constexpr int kStatusId = 301;

bool Skinned(HWND window) {
  DWORD_PTR answer = 0;
  return SendMessageTimeoutW(window, kSkinQuery, 0, 0, SMTO_ABORTIFHUNG, 2000, &answer) && answer == 1;
}

SIZE WindowSize(HWND window) {
  const RECT rect = WindowRectOnScreen(window);
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

std::wstring Status(HWND window) { return WindowText(GetDlgItem(window, kStatusId)); }

class SkinDemo {
 public:
  explicit SkinDemo(const std::wstring& arguments = L"")
      : process_(Process::Launch(BuildTreePath(L"bin/SkinDemo.exe"), arguments)) {
    window_ = WaitForWindow(process_.Id(), kDemoClass);
    if (window_) {
      Activate(window_);
      Settle(process_.Id());
    }
  }
  HWND Window() const { return window_; }
  DWORD Id() const { return process_.Id(); }
  // Opens a drop-down of the menu bar with Alt+letter and picks an item by its letter.
  void Choose(WORD menuLetter, WORD itemLetter) {
    Activate(window_);
    PressKeyCombination(VK_MENU, menuLetter);
    Settle(Id());
    PressKey(itemLetter);
    Settle(Id());
  }
  // Waits until the window's answer to WM_SKINQUERY is `skinned`.
  bool BecomesSkinned(bool skinned) const {
    return Eventually([&] { return Skinned(window_); }, skinned, 5000) == skinned;
  }
  bool Close() {
    RequestClose(window_);
    return process_.WaitForExit(10000) && process_.ExitCode() == 0;
  }

 private:
  Process process_;
  HWND window_ = nullptr;
};

TEST(SkinDemoTest, TheDialogAndTheMessageBoxOfAPlainCProgramWearTheSkin) {
  SkinDemo demo;
  ASSERT_NE(demo.Window(), nullptr);
  EXPECT_TRUE(demo.BecomesSkinned(true));

  demo.Choose('F', 'D');
  const auto dialog = WaitForMessageBox(demo.Id());
  ASSERT_TRUE(dialog.has_value());
  EXPECT_EQ(dialog->caption, L"Standard controls");
  EXPECT_TRUE(Skinned(dialog->hwnd));
  EXPECT_TRUE(Skinned(GetDlgItem(dialog->hwnd, IDOK)));
  EXPECT_TRUE(MatchesGolden(CaptureWindow(dialog->hwnd), "tests/examples/golden", "dialog_paleglass"));
  ASSERT_TRUE(PressDialogButton(dialog->hwnd, IDCANCEL));
  ASSERT_TRUE(WaitForNoMessageBox(demo.Id()));

  demo.Choose('F', 'M');
  const auto box = WaitForMessageBox(demo.Id());
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->text, L"A message box of the system, in the skin.");
  EXPECT_TRUE(Skinned(box->hwnd));
  ASSERT_TRUE(PressDialogButton(box->hwnd, IDOK));
  ASSERT_TRUE(WaitForNoMessageBox(demo.Id()));
  EXPECT_TRUE(demo.Close());
}

TEST(SkinDemoTest, SwitchingDetachingAndAttachingAgainFromTheMenu) {
  SIZE nativeSize{};
  {
    SkinDemo unskinned(L"--skin none");
    ASSERT_NE(unskinned.Window(), nullptr);
    EXPECT_FALSE(Skinned(unskinned.Window()));
    nativeSize = WindowSize(unskinned.Window());
    EXPECT_TRUE(unskinned.Close());
  }
  SkinDemo demo;
  ASSERT_NE(demo.Window(), nullptr);
  ASSERT_TRUE(demo.BecomesSkinned(true));
  EXPECT_TRUE(MatchesGolden(CaptureWindow(demo.Window()), "tests/examples/golden", "main_paleglass"));

  demo.Choose('S', 'C');
  EXPECT_NE(Status(demo.Window()).find(L"coalrim.skn"), std::wstring::npos) << Status(demo.Window());
  EXPECT_TRUE(Skinned(demo.Window()));
  WaitForPainted(demo.Id());
  EXPECT_TRUE(MatchesGolden(CaptureWindow(demo.Window()), "tests/examples/golden", "main_coalrim"));

  demo.Choose('S', 'N');
  EXPECT_TRUE(demo.BecomesSkinned(false));
  EXPECT_EQ(Status(demo.Window()), L"No skin");
  const SIZE detached = WindowSize(demo.Window());
  EXPECT_EQ(detached.cx, nativeSize.cx);
  EXPECT_EQ(detached.cy, nativeSize.cy);

  // Without a skin the menu bar is the system's: Alt+letter reaches it all the same.
  demo.Choose('S', 'P');
  EXPECT_TRUE(demo.BecomesSkinned(true));
  demo.Choose('F', 'M');
  const auto box = WaitForMessageBox(demo.Id());
  ASSERT_TRUE(box.has_value());
  EXPECT_TRUE(Skinned(box->hwnd));
  ASSERT_TRUE(PressDialogButton(box->hwnd, IDOK));
  ASSERT_TRUE(WaitForNoMessageBox(demo.Id()));
  EXPECT_TRUE(demo.Close());
}

TEST(SkinDemoTest, ASkinThatCannotBeWornLeavesTheProgramRunningUnskinned) {
  SkinDemo demo(L"--skin Z:\\no\\such\\folder\\broken.skn");
  ASSERT_NE(demo.Window(), nullptr);
  EXPECT_FALSE(Skinned(demo.Window()));
  EXPECT_NE(Status(demo.Window()).find(L"broken.skn"), std::wstring::npos) << Status(demo.Window());
  demo.Choose('F', 'M');
  const auto box = WaitForMessageBox(demo.Id());
  ASSERT_TRUE(box.has_value());
  EXPECT_FALSE(Skinned(box->hwnd));
  ASSERT_TRUE(PressDialogButton(box->hwnd, IDOK));
  ASSERT_TRUE(WaitForNoMessageBox(demo.Id()));
  EXPECT_TRUE(demo.Close());
}

}  // namespace
}  // namespace lanvero::e2e
