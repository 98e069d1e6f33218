#include "SwatchButton.h"

#include <lvskin.h>

HWND CreateSwatchButton(HWND parent, int id, int x, int y, int width, int height) {
  return CreateWindowExW(0, L"BUTTON", L"Owner-drawn", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, x, y, width,
                         height, parent, (HMENU)(INT_PTR)id, GetModuleHandleW(NULL), NULL);
}

static int ButtonState(UINT itemState) {
  if (itemState & ODS_DISABLED) return LVSKIN_STATE_DISABLED;
  if (itemState & ODS_SELECTED) return LVSKIN_STATE_PRESSED;
  if (itemState & ODS_FOCUS) return LVSKIN_STATE_DEFAULT;
  return LVSKIN_STATE_NORMAL;
}

void DrawSwatchButton(const DRAWITEMSTRUCT* item) {
  wchar_t text[64];
  COLORREF textColour = GetSysColor(COLOR_BTNTEXT);
  RECT inside = item->rcItem;
  lvskin_draw_part(item->hDC, &item->rcItem, LVSKIN_PART_PUSH_BUTTON, ButtonState(item->itemState));
  lvskin_color(L"ButtonText", &textColour);
  GetWindowTextW(item->hwndItem, text, (int)(sizeof text / sizeof text[0]));
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, textColour);
  if (item->itemState & ODS_SELECTED) OffsetRect(&inside, 1, 1);
  DrawTextW(item->hDC, text, -1, &inside, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
