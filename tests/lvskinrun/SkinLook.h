// What a window drawn from one of the project's skins shows, told from the
// skin's own art (assets/skins/<folder>/ in the source tree): the left
// edge beside the caption, and the fixed corners of a popup menu's
// background. Wine's own frame and menus match neither.
#pragma once

#include <windows.h>

#include "tests/e2e/driver/Screenshot.h"

namespace lanvero::lvskinrun::testing {

struct SkinLook {
  const wchar_t* folder;
  int edgeWidth;      // one frame of left.bmp (frame 1 is the active one)
  int captionHeight;  // the edge's fixed top part (LeftTopHeight)
  int cornerRadius;   // the rows the window's rounded corner cuts
  int menuBarHeight;  // the menu bar below the caption
};
// The sizes assets/skins/README.md gives.
inline constexpr SkinLook kPaleglass{L"paleglass", 4, 30, 5, 18};
inline constexpr SkinLook kCoalrim{L"coalrim", 5, 32, 11, 18};
// The menu background's fixed corners (its margins), the same in both.
inline constexpr int kMenuCorner = 3;

// One bitmap of a skin's art as 0x00RRGGBB pixels; empty when missing.
e2e::Image SkinArt(const wchar_t* folder, const wchar_t* file);

// Pixels of the window's left edge beside its caption, below the rounded
// corner, that differ from the skin's active left edge: 0 for an active
// window wearing the skin.
int CaptionEdgePixelsUnlikeTheArt(HWND window, const SkinLook& look);

// Pixels of the menu window's four corners that differ from the skin's
// menu background: 0 for a menu drawn from the skin.
int MenuCornerPixelsUnlikeTheArt(HWND menu, const SkinLook& look);

// The skin engine's answer to its query message: 1 for a window it skins.
bool AnswersSkinQuery(HWND window);

}  // namespace lanvero::lvskinrun::testing
