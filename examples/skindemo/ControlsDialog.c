#include "ControlsDialog.h"

#include <commctrl.h>

#include "SkinDemoIds.h"

static void FillControls(HWND dialog) {
  static const wchar_t* const colours[] = {L"Red", L"Green", L"Blue"};
  static const wchar_t* const items[] = {L"Alpha", L"Beta", L"Gamma", L"Delta", L"Epsilon", L"Zeta", L"Eta"};
  size_t i;
  SetDlgItemTextW(dialog, IDC_NAME, L"Plain text");
  CheckDlgButton(dialog, IDC_REMEMBER, BST_CHECKED);
  CheckRadioButton(dialog, IDC_SMALL, IDC_LARGE, IDC_SMALL);
  for (i = 0; i < sizeof colours / sizeof colours[0]; ++i) {
    SendDlgItemMessageW(dialog, IDC_COLOUR, CB_ADDSTRING, 0, (LPARAM)colours[i]);
  }
  SendDlgItemMessageW(dialog, IDC_COLOUR, CB_SETCURSEL, 1, 0);
  for (i = 0; i < sizeof items / sizeof items[0]; ++i) {
    SendDlgItemMessageW(dialog, IDC_ITEMS, LB_ADDSTRING, 0, (LPARAM)items[i]);
  }
  SendDlgItemMessageW(dialog, IDC_ITEMS, LB_SETCURSEL, 2, 0);
  SetDlgItemTextW(dialog, IDC_NOTES, L"A multi-line edit\r\nwith a scroll bar.");
  SendDlgItemMessageW(dialog, IDC_PROGRESS, PBM_SETPOS, 60, 0);
}

static INT_PTR CALLBACK ControlsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  (void)lParam;
  switch (message) {
    case WM_INITDIALOG: FillControls(dialog); return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    default: return FALSE;
  }
}

INT_PTR RunControlsDialog(HWND owner) {
  return DialogBoxParamW(GetModuleHandleW(NULL), MAKEINTRESOURCEW(IDD_CONTROLS), owner, ControlsDialogProc, 0);
}
