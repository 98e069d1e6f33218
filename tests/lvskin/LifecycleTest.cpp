// Attach, switch and detach through the C interface on windows made the
// plain Win32 way: shown windows are skinned at once, new ones as they
// appear, and a detach gives every window back as it was, leaving the
// engine's counts where they started.
#include <vector>

#include "tests/lvskin/InterfaceFixture.h"

namespace lvskin_test {
namespace {

class LifecycleTest : public InterfaceTest {
 protected:
  std::wstring paleglass_ = BuiltSkin("paleglass");
  std::wstring coalrim_ = BuiltSkin("coalrim");
};

struct WindowState {
  LONG_PTR procedure = 0;
  RECT rect{};
  HMENU menu = nullptr;
  int regionKind = 0;
  bool operator==(const WindowState& other) const {
    return procedure == other.procedure && EqualRect(&rect, &other.rect) && menu == other.menu &&
           regionKind == other.regionKind;
  }
};

void PrintTo(const WindowState& state, std::ostream* out) {
  *out << "{procedure " << state.procedure << ", rect " << state.rect.left << "," << state.rect.top << " "
       << state.rect.right << "," << state.rect.bottom << ", menu " << state.menu << ", region " << state.regionKind
       << "}";
}

WindowState StateOf(HWND window) {
  WindowState state;
  state.procedure = GetWindowLongPtrW(window, GWLP_WNDPROC);
  GetWindowRect(window, &state.rect);
  state.menu = GetMenu(window);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  state.regionKind = GetWindowRgn(window, region);
  DeleteObject(region);
  return state;
}

TEST_F(LifecycleTest, ShownWindowsAreSkinnedAndGivenBackExactly) {
  HWND main = MakeMainWindow();
  HWND dialog = MakeDialog(main);
  HWND button = GetDlgItem(dialog, IDOK);
  const WindowState mainBefore = StateOf(main);
  const WindowState dialogBefore = StateOf(dialog);
  const LONG_PTR buttonBefore = GetWindowLongPtrW(button, GWLP_WNDPROC);

  ASSERT_EQ(lvskin_attach_file(paleglass_.c_str()), LVSKIN_OK);
  EXPECT_EQ(lvskin_is_attached(), 1);
  ASSERT_TRUE(PumpUntil([&] { return IsSkinned(main) && IsSkinned(dialog) && IsSkinned(button); }));
  EXPECT_NE(GetWindowLongPtrW(main, GWLP_WNDPROC), mainBefore.procedure);

  lvskin_detach();
  PumpFor(50);
  EXPECT_EQ(lvskin_is_attached(), 0);
  EXPECT_FALSE(IsSkinned(main));
  EXPECT_FALSE(IsSkinned(dialog));
  EXPECT_FALSE(IsSkinned(button));
  EXPECT_EQ(StateOf(main), mainBefore);
  EXPECT_EQ(StateOf(dialog), dialogBefore);
  EXPECT_EQ(GetWindowLongPtrW(button, GWLP_WNDPROC), buttonBefore);
}

TEST_F(LifecycleTest, WindowsMadeAfterTheAttachAreSkinned) {
  ASSERT_EQ(lvskin_attach_file(paleglass_.c_str()), LVSKIN_OK);
  HWND main = MakeMainWindow();
  HWND dialog = MakeDialog(main);
  EXPECT_TRUE(PumpUntil([&] { return IsSkinned(main) && IsSkinned(dialog); }));
}

TEST_F(LifecycleTest, AttachingAndDetachingAgainLeavesNothingBehind) {
  HWND main = MakeMainWindow();
  HWND dialog = MakeDialog(main);
  WarmUp();
  const Live before = CountLive();
  for (int cycle = 0; cycle < 100; ++cycle) {
    ASSERT_EQ(lvskin_attach_file(cycle % 2 ? coalrim_.c_str() : paleglass_.c_str()), LVSKIN_OK) << cycle;
    PumpFor(5);
    ASSERT_TRUE(IsSkinned(main) && IsSkinned(dialog)) << cycle;
    lvskin_detach();
    PumpFor(5);
  }
  lvskin_detach();  // twice is harmless
  EXPECT_EQ(CountLive(), before);
}

TEST_F(LifecycleTest, SwitchingSkinsKeepsTheCountsSteady) {
  HWND main = MakeMainWindow();
  MakeDialog(main);
  WarmUp();
  const Live unskinned = CountLive();
  ASSERT_EQ(lvskin_attach_file(paleglass_.c_str()), LVSKIN_OK);
  PumpFor(100);
  const Live skinned = CountLive();
  EXPECT_EQ(skinned.counts.threads, 1);
  EXPECT_EQ(skinned.counts.frame_skinners, 2);
  for (int cycle = 0; cycle < 100; ++cycle) {
    ASSERT_EQ(lvskin_attach_file(cycle % 2 ? paleglass_.c_str() : coalrim_.c_str()), LVSKIN_OK) << cycle;
    PumpFor(2);
    ASSERT_TRUE(IsSkinned(main)) << cycle;
  }
  ASSERT_EQ(lvskin_attach_file(paleglass_.c_str()), LVSKIN_OK);
  PumpFor(100);
  EXPECT_EQ(CountLive(), skinned);
  lvskin_detach();
  PumpFor(50);
  EXPECT_EQ(CountLive(), unskinned);
}

TEST_F(LifecycleTest, CallbacksTellOfSkinnedWindowsAndSkinChanges) {
  static std::vector<HWND> skinned;
  static int changes = 0;
  skinned.clear();
  changes = 0;
  lvskin_on_window_skinned([](HWND window, void*) { skinned.push_back(window); }, nullptr);
  lvskin_on_skin_changed([](void* count) { ++*static_cast<int*>(count); }, &changes);
  ASSERT_EQ(lvskin_attach_file(paleglass_.c_str()), LVSKIN_OK);
  HWND main = MakeMainWindow();
  ASSERT_TRUE(PumpUntil([&] { return !skinned.empty(); }));
  EXPECT_EQ(skinned.front(), main);
  ASSERT_EQ(lvskin_attach_file(coalrim_.c_str()), LVSKIN_OK);
  EXPECT_TRUE(PumpUntil([&] { return changes == 2; })) << changes;
}

TEST_F(LifecycleTest, DetachingFromACallbackIsSafe) {
  lvskin_on_window_skinned([](HWND, void*) { lvskin_detach(); }, nullptr);
  ASSERT_EQ(lvskin_attach_file(paleglass_.c_str()), LVSKIN_OK);
  HWND main = MakeMainWindow();
  EXPECT_TRUE(PumpUntil([] { return lvskin_is_attached() == 0; }));
  PumpFor(50);
  EXPECT_FALSE(IsSkinned(main));
  lvskin_counts counts{};
  lvskin_get_counts(&counts);
  EXPECT_EQ(counts.frame_skinners, 0);
  EXPECT_EQ(counts.hooks, 0);
}

// Detaches from a timer that fires inside a modal loop.
void CALLBACK DetachNow(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  lvskin_detach();
}

void CALLBACK CloseMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  EndMenu();
}

TEST_F(LifecycleTest, DetachingWhileAPopupMenuIsOpenIsSafe) {
  HWND main = MakeMainWindow();
  ASSERT_EQ(lvskin_attach_file(paleglass_.c_str()), LVSKIN_OK);
  PumpFor(50);
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 1, L"First");
  AppendMenuW(menu, MF_STRING, 2, L"Second");
  SetForegroundWindow(main);
  SetTimer(nullptr, 0, 200, DetachNow);
  SetTimer(nullptr, 0, 500, CloseMenu);
  TrackPopupMenu(menu, TPM_LEFTALIGN, 100, 100, 0, main, nullptr);
  DestroyMenu(menu);
  PumpFor(50);
  EXPECT_EQ(lvskin_is_attached(), 0);
  lvskin_counts counts{};
  lvskin_get_counts(&counts);
  EXPECT_EQ(counts.menu_skinners, 0);
  EXPECT_EQ(counts.frame_skinners, 0);
  EXPECT_EQ(counts.hooks, 0);
}

void CALLBACK CloseMessageBox(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (HWND box = FindWindowW(L"#32770", L"Modal box")) PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST_F(LifecycleTest, DetachingWhileAMessageBoxIsOpenIsSafe) {
  HWND main = MakeMainWindow();
  ASSERT_EQ(lvskin_attach_file(paleglass_.c_str()), LVSKIN_OK);
  SetTimer(nullptr, 0, 300, DetachNow);
  SetTimer(nullptr, 0, 700, CloseMessageBox);
  EXPECT_EQ(MessageBoxW(main, L"Detached while shown", L"Modal box", MB_OK), IDOK);
  PumpFor(50);
  lvskin_counts counts{};
  lvskin_get_counts(&counts);
  EXPECT_EQ(counts.frame_skinners, 0);
  EXPECT_EQ(counts.hooks, 0);
}

TEST_F(LifecycleTest, ExcludedWindowsAndClassesStayNative) {
  HWND main = MakeMainWindow();
  HWND dialog = MakeDialog(main);
  ASSERT_EQ(lvskin_exclude_window(dialog), LVSKIN_OK);
  ASSERT_EQ(lvskin_attach_file(paleglass_.c_str()), LVSKIN_OK);
  PumpFor(50);
  EXPECT_TRUE(IsSkinned(main));
  EXPECT_FALSE(IsSkinned(dialog));
  ASSERT_EQ(lvskin_include_window(dialog), LVSKIN_OK);
  EXPECT_TRUE(PumpUntil([&] { return IsSkinned(dialog); }));

  ASSERT_EQ(lvskin_exclude_class(L"#32770"), LVSKIN_OK);
  PumpFor(50);
  EXPECT_FALSE(IsSkinned(dialog));
  HWND second = MakeDialog(main, L"Second dialog");
  PumpFor(50);
  EXPECT_FALSE(IsSkinned(second));
  EXPECT_TRUE(IsSkinned(main));
  ASSERT_EQ(lvskin_include_class(L"#32770"), LVSKIN_OK);
  EXPECT_TRUE(PumpUntil([&] { return IsSkinned(dialog) && IsSkinned(second); }));
}

}  // namespace
}  // namespace lvskin_test
