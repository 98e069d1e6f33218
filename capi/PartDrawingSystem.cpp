// The system's look of each part, as the unskinned controls show it: frame
// controls and edges in the system colours. Only system brushes are used,
// so drawing makes no GDI object.
#include <windows.h>

#include "capi/PartDrawingParts.h"
#include "include/lvskin.h"

namespace lanvero::capi {
namespace {

void Fill(HDC dc, const RECT& rect, int systemColor) { FillRect(dc, &rect, GetSysColorBrush(systemColor)); }

// Pressed, hot and disabled as the frame control routines take them.
UINT FrameControlState(PartState state) {
  switch (state.look) {
    case LVSKIN_STATE_PRESSED: return DFCS_PUSHED;
    case LVSKIN_STATE_HOT: return DFCS_HOT;
    case LVSKIN_STATE_DISABLED: return DFCS_INACTIVE;
    default: return 0;
  }
}

void FrameControl(HDC dc, RECT rect, UINT type, UINT flags) { DrawFrameControl(dc, &rect, type, flags); }

void Edge(HDC dc, RECT rect, UINT edge, UINT flags) { DrawEdge(dc, &rect, edge, flags); }

// A default button has a dark outline around its raised face.
void DrawPushButton(HDC dc, const RECT& rect, PartState state) {
  RECT face = rect;
  if (state.Is(LVSKIN_STATE_DEFAULT)) {
    FrameRect(dc, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&face, -1, -1);
  }
  FrameControl(dc, face, DFC_BUTTON, DFCS_BUTTONPUSH | FrameControlState(state));
}

// A mixed box is a checked three-state box (the greyed tick).
void DrawCheckBox(HDC dc, const RECT& rect, PartState state) {
  const UINT kind =
      state.mixed ? DFCS_BUTTON3STATE | DFCS_CHECKED : DFCS_BUTTONCHECK | (state.checked ? DFCS_CHECKED : 0);
  FrameControl(dc, rect, DFC_BUTTON, kind | FrameControlState(state));
}

void DrawRadioButton(HDC dc, const RECT& rect, PartState state) {
  FrameControl(dc, rect, DFC_BUTTON, DFCS_BUTTONRADIO | (state.checked ? DFCS_CHECKED : 0) | FrameControlState(state));
}

void DrawScrollArrow(HDC dc, const RECT& rect, UINT arrow, PartState state) {
  FrameControl(dc, rect, DFC_SCROLL, arrow | FrameControlState(state));
}

void DrawTab(HDC dc, const RECT& rect) {
  Fill(dc, rect, COLOR_BTNFACE);
  Edge(dc, rect, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT | BF_SOFT);
}

// A pressed section looks flat and sunk, the others raised.
void DrawHeaderSection(HDC dc, const RECT& rect, PartState state) {
  Fill(dc, rect, COLOR_BTNFACE);
  if (state.Is(LVSKIN_STATE_PRESSED)) {
    Edge(dc, rect, BDR_SUNKENOUTER, BF_RECT | BF_FLAT);
  } else {
    Edge(dc, rect, EDGE_RAISED, BF_RECT | BF_SOFT);
  }
}

void DrawProgressBar(HDC dc, const RECT& rect) {
  Fill(dc, rect, COLOR_BTNFACE);
  Edge(dc, rect, BDR_SUNKENOUTER, BF_RECT);
}

}  // namespace

void DrawSystemPart(HDC dc, const RECT& rect, int part, PartState state) {
  switch (part) {
    case LVSKIN_PART_PUSH_BUTTON: DrawPushButton(dc, rect, state); break;
    case LVSKIN_PART_CHECK_BOX: DrawCheckBox(dc, rect, state); break;
    case LVSKIN_PART_RADIO_BUTTON: DrawRadioButton(dc, rect, state); break;
    case LVSKIN_PART_EDIT_FRAME: Edge(dc, rect, EDGE_SUNKEN, BF_RECT); break;
    case LVSKIN_PART_SCROLL_ARROW_UP: DrawScrollArrow(dc, rect, DFCS_SCROLLUP, state); break;
    case LVSKIN_PART_SCROLL_ARROW_DOWN: DrawScrollArrow(dc, rect, DFCS_SCROLLDOWN, state); break;
    case LVSKIN_PART_SCROLL_ARROW_LEFT: DrawScrollArrow(dc, rect, DFCS_SCROLLLEFT, state); break;
    case LVSKIN_PART_SCROLL_ARROW_RIGHT: DrawScrollArrow(dc, rect, DFCS_SCROLLRIGHT, state); break;
    case LVSKIN_PART_SCROLL_THUMB_VERT:
    case LVSKIN_PART_SCROLL_THUMB_HORZ: Edge(dc, rect, EDGE_RAISED, BF_RECT | BF_MIDDLE); break;
    case LVSKIN_PART_SCROLL_SHAFT_VERT:
    case LVSKIN_PART_SCROLL_SHAFT_HORZ: Fill(dc, rect, COLOR_SCROLLBAR); break;
    case LVSKIN_PART_TAB: DrawTab(dc, rect); break;
    case LVSKIN_PART_HEADER_SECTION: DrawHeaderSection(dc, rect, state); break;
    case LVSKIN_PART_PROGRESS_BAR: DrawProgressBar(dc, rect); break;
    case LVSKIN_PART_PROGRESS_FILL: Fill(dc, rect, COLOR_HIGHLIGHT); break;
    case LVSKIN_PART_MENU_ITEM: Fill(dc, rect, state.checked ? COLOR_HIGHLIGHT : COLOR_MENU); break;
    default: Fill(dc, rect, COLOR_BTNFACE); break;
  }
}

}  // namespace lanvero::capi
