#include "tests/lvskin/InterfaceFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace lvskin_test {
namespace {

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

INT_PTR CALLBACK DialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

const wchar_t kMainClass[] = L"LvSkinInterfaceTestWindow";

void RegisterMainClass() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kMainClass;
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
}

HMENU MakeMenuBar() {
  HMENU file = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, 101, L"&Open");
  AppendMenuW(file, MF_STRING, 102, L"E&xit");
  HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
  AppendMenuW(bar, MF_STRING, 103, L"&Help");
  return bar;
}

BOOL CALLBACK CountChild(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  EnumChildWindows(window, CountChild, count);
  return TRUE;
}

BOOL CALLBACK DestroyThreadWindow(HWND window, LPARAM) {
  if (!GetParent(window) || !(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD)) DestroyWindow(window);
  return TRUE;
}

}  // namespace

std::wstring BuiltSkin(const char* name) {
  const char* binary = std::getenv("LANVERO_BINARY_DIR");
  std::filesystem::path path = binary ? std::filesystem::path(binary) : std::filesystem::path();
  return (path / "assets" / "skins" / (std::string(name) + ".skn")).wstring();
}

std::wstring ScratchFile(const wchar_t* name, const std::string& bytes) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path.wstring();
}

void PumpFor(DWORD milliseconds) {
  const DWORD start = GetTickCount();
  do {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(5);
  } while (GetTickCount() - start < milliseconds);
}

HWND MakeMainWindow(const wchar_t* title) {
  RegisterMainClass();
  HWND window = CreateWindowExW(0, kMainClass, title, WS_OVERLAPPEDWINDOW, 40, 40, 400, 260, nullptr, MakeMenuBar(),
                                GetModuleHandleW(nullptr), nullptr);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  PumpFor(50);
  return window;
}

HWND MakeDialog(HWND owner, const wchar_t* title) {
  lanvero::testing::DialogTemplate dialog(title);
  dialog.Add(BS_PUSHBUTTON | WS_TABSTOP, 10, IDOK, L"OK");
  dialog.Add(BS_AUTOCHECKBOX | WS_TABSTOP, 30, 201, L"Check");
  HWND window = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialog.Get(), owner, DialogProc, 0);
  ShowWindow(window, SW_SHOW);
  PumpFor(50);
  return window;
}

bool Live::operator==(const Live& other) const {
  return counts.threads == other.counts.threads && counts.frame_skinners == other.counts.frame_skinners &&
         counts.control_skinners == other.counts.control_skinners &&
         counts.menu_skinners == other.counts.menu_skinners && counts.gdi_objects == other.counts.gdi_objects &&
         counts.hooks == other.counts.hooks && windows == other.windows;
}

Live CountLive() {
  Live live;
  lvskin_get_counts(&live.counts);
  EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&live.windows));
  return live;
}

void WarmUp() {
  lvskin_attach_file(BuiltSkin("paleglass").c_str());
  PumpFor(100);
  lvskin_detach();
  PumpFor(20);
}

void PrintTo(const Live& live, std::ostream* out) {
  *out << "{threads " << live.counts.threads << ", frames " << live.counts.frame_skinners << ", controls "
       << live.counts.control_skinners << ", menus " << live.counts.menu_skinners << ", gdi " << live.counts.gdi_objects
       << ", hooks " << live.counts.hooks << ", windows " << live.windows << "}";
}

void InterfaceTest::TearDown() {
  lvskin_detach();
  lvskin_on_window_skinned(nullptr, nullptr);
  lvskin_on_skin_changed(nullptr, nullptr);
  EnumThreadWindows(GetCurrentThreadId(), DestroyThreadWindow, 0);
  PumpFor(30);
}

}  // namespace lvskin_test
