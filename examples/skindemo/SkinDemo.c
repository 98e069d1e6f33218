/* A plain Win32 program in C that wears a skin through lvskin.dll: a main
 * window with a menu bar, a dialog of standard controls from a template, a
 * message box, a skin switch from the menu, and one owner-drawn control
 * drawn with the skin's parts.
 *
 *   SkinDemo.exe [--skin FILE|none] [--skins DIR]
 *
 * --skin wears FILE from the start (default: DIR\paleglass.skn; "none"
 * starts unskinned); --skins is where the Skin menu finds paleglass.skn and
 * coalrim.skn (default: ..\assets\skins beside the exe). */
#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>
#include <wchar.h>

#include <lvskin.h>

#include "ControlsDialog.h"
#include "SkinDemoIds.h"
#include "SwatchButton.h"

#define DEMO_CLASS L"LanveroSkinDemo"
#define DEMO_TITLE L"Lanvero skin demo"

static wchar_t g_skinFolder[MAX_PATH];
static HWND g_status;
static int g_skinCommand = IDM_SKIN_NONE;

static void ShowStatus(const wchar_t* text) { SetWindowTextW(g_status, text); }

static const wchar_t* FileName(const wchar_t* path) {
  const wchar_t* slash = wcsrchr(path, L'\\');
  return slash ? slash + 1 : path;
}

static void DefaultSkinFolder(void) {
  wchar_t* slash;
  GetModuleFileNameW(NULL, g_skinFolder, MAX_PATH);
  slash = wcsrchr(g_skinFolder, L'\\');
  if (slash) *slash = L'\0';
  wcsncat(g_skinFolder, L"\\..\\assets\\skins", MAX_PATH - wcslen(g_skinFolder) - 1);
}

static void SkinPath(const wchar_t* name, wchar_t* path) {
  _snwprintf(path, MAX_PATH, L"%ls\\%ls", g_skinFolder, name);
  path[MAX_PATH - 1] = L'\0';
}

static void CheckSkinItem(HWND window, int command) {
  g_skinCommand = command;
  CheckMenuRadioItem(GetSubMenu(GetMenu(window), 1), IDM_SKIN_PALEGLASS, IDM_SKIN_NONE, command, MF_BYCOMMAND);
}

/* Wears the skin file; on failure the program goes on as it was and the
 * status line says why. */
static void WearSkinFile(HWND window, const wchar_t* path, int command) {
  if (lvskin_attach_file(path) != LVSKIN_OK) {
    ShowStatus(lvskin_last_error());
    return;
  }
  CheckSkinItem(window, command);
  ShowStatus(FileName(path));
}

static void OpenSkinFile(HWND window) {
  wchar_t path[MAX_PATH] = L"";
  OPENFILENAMEW dialog;
  ZeroMemory(&dialog, sizeof dialog);
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window;
  dialog.lpstrFilter = L"Skin packages (*.skn)\0*.skn\0All files\0*.*\0";
  dialog.lpstrFile = path;
  dialog.nMaxFile = MAX_PATH;
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  if (GetOpenFileNameW(&dialog)) WearSkinFile(window, path, IDM_SKIN_OPEN);
}

static void OnCommand(HWND window, int command) {
  wchar_t path[MAX_PATH];
  switch (command) {
    case IDM_FILE_DIALOG:
    case IDC_OPEN_DIALOG: RunControlsDialog(window); break;
    case IDM_FILE_MESSAGE:
      MessageBoxW(window, L"A message box of the system, in the skin.", L"Message", MB_OK | MB_ICONINFORMATION);
      break;
    case IDM_FILE_EXIT: DestroyWindow(window); break;
    case IDM_SKIN_PALEGLASS:
      SkinPath(L"paleglass.skn", path);
      WearSkinFile(window, path, command);
      break;
    case IDM_SKIN_COALRIM:
      SkinPath(L"coalrim.skn", path);
      WearSkinFile(window, path, command);
      break;
    case IDM_SKIN_NONE:
      lvskin_detach();
      CheckSkinItem(window, command);
      ShowStatus(L"No skin");
      break;
    case IDM_SKIN_OPEN: OpenSkinFile(window); break;
    case IDC_SWATCH: ShowStatus(L"The owner-drawn button was pressed"); break;
    case IDM_HELP_ABOUT:
      MessageBoxW(window, L"A plain C program skinned by lvskin.dll.", L"About", MB_OK | MB_ICONINFORMATION);
      break;
    default: break;
  }
}

static void CreateChildren(HWND window) {
  const HFONT font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
  HWND button = CreateWindowExW(0, L"BUTTON", L"&Dialog...", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 16,
                                16, 120, 28, window, (HMENU)IDC_OPEN_DIALOG, GetModuleHandleW(NULL), NULL);
  HWND swatch = CreateSwatchButton(window, IDC_SWATCH, 152, 16, 120, 28);
  g_status = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP, 16, 60, 420, 20, window,
                             (HMENU)IDC_STATUS, GetModuleHandleW(NULL), NULL);
  SendMessageW(button, WM_SETFONT, (WPARAM)font, FALSE);
  SendMessageW(swatch, WM_SETFONT, (WPARAM)font, FALSE);
  SendMessageW(g_status, WM_SETFONT, (WPARAM)font, FALSE);
}

static LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: CreateChildren(window); return 0;
    case WM_COMMAND: OnCommand(window, LOWORD(wParam)); return 0;
    case WM_DRAWITEM:
      if (wParam == IDC_SWATCH) {
        DrawSwatchButton((const DRAWITEMSTRUCT*)lParam);
        return TRUE;
      }
      break;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

/* The owner-drawn control follows a skin change. */
static void LVSKIN_CALL SkinChanged(void* window) { InvalidateRect((HWND)window, NULL, TRUE); }

static ATOM RegisterMainClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass;
  ZeroMemory(&windowClass, sizeof windowClass);
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = MainWindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
  windowClass.hIcon = LoadIconW(NULL, (LPCWSTR)IDI_APPLICATION);
  windowClass.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
  windowClass.lpszMenuName = MAKEINTRESOURCEW(IDM_MAIN);
  windowClass.lpszClassName = DEMO_CLASS;
  return RegisterClassExW(&windowClass);
}

/* Reads --skin and --skins; returns the skin to start with ("" for none). */
static void ReadArguments(wchar_t* startSkin) {
  int count = 0;
  int i;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  DefaultSkinFolder();
  startSkin[0] = L'\0';
  for (i = 1; arguments && i + 1 < count; i += 2) {
    if (wcscmp(arguments[i], L"--skins") == 0) wcsncpy(g_skinFolder, arguments[i + 1], MAX_PATH - 1);
    if (wcscmp(arguments[i], L"--skin") == 0) wcsncpy(startSkin, arguments[i + 1], MAX_PATH - 1);
  }
  if (!startSkin[0]) SkinPath(L"paleglass.skn", startSkin);
  if (wcscmp(startSkin, L"none") == 0) startSkin[0] = L'\0';
  LocalFree(arguments);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int show) {
  wchar_t startSkin[MAX_PATH];
  HWND window;
  HACCEL shortcuts;
  MSG msg;
  (void)previous;
  (void)commandLine;
  ReadArguments(startSkin);
  if (!RegisterMainClass(instance)) return 1;
  window = CreateWindowExW(0, DEMO_CLASS, DEMO_TITLE, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 480, 200,
                           NULL, NULL, instance, NULL);
  if (!window) return 1;
  lvskin_on_skin_changed(SkinChanged, window);
  if (startSkin[0]) {
    WearSkinFile(window, startSkin, wcsstr(startSkin, L"coalrim") ? IDM_SKIN_COALRIM : IDM_SKIN_PALEGLASS);
  } else {
    CheckSkinItem(window, IDM_SKIN_NONE);
  }
  ShowWindow(window, show);
  UpdateWindow(window);
  shortcuts = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDA_MAIN));
  while (GetMessageW(&msg, NULL, 0, 0) > 0) {
    if (!TranslateAcceleratorW(window, shortcuts, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  lvskin_detach();
  return (int)msg.wParam;
}
