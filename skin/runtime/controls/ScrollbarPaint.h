#pragma once
// Drawing one scroll bar from the skin into a device context: the shaft
// (HBar / VBar), the two arrows and the thumb grip (SArrow) and the thumb
// (HSlider / VSlider). The overlay panels and the drop-down list's bar
// both draw through here, each into a bitmap of its own that it then
// copies with one blit.

#include <windows.h>

#include "skin/definitions/SkinData.h"
#include "skin/runtime/geometry/ScrollbarGeometry.h"

namespace lanvero {

struct ScrollbarLook {
  bool vertical = true;
  RECT area{};               // where the bar is drawn, thickness already the arrows'
  int32_t arrowLength = 16;  // SM_CXHSCROLL
  ThumbExtent thumb;         // along the axis, from the bar's start
  bool enabled = true;
  ScrollPart hot = kPartNone;  // the hot or pressed part
  bool pressed = false;
  bool normalFramesOnly = false;  // the drop-down list draws no hot or pressed parts
};

// The bar's thickness: the arrow image's height, or the system's when the
// two differ by more than 2 pixels. 0 without an arrow image.
int32_t ScrollbarThickness(const TSkinData& sd, int32_t arrowLength);

// Draws the bar; nothing without an arrow image. Never throws.
void PaintScrollbar(HDC dc, const TSkinData& sd, const ScrollbarLook& look);

// Frames of the arrow strip (SArrow): four frames of each arrow (left,
// right, up, down), the horizontal and vertical grips, the corner.
inline constexpr int kScrollArrowFrames = 23;

// How one part of the bar shows.
enum class ScrollPartLook { kNormal, kHot, kPressed };
enum class ScrollArrow { kLeft, kRight, kUp, kDown };

// One part of the bar alone, filling `rc`, as the bar draws it: an arrow
// from the arrow strip (stretched, magenta keyed), the thumb with its grip
// centred on it, the shaft in its enabled or disabled frame. Nothing
// without the part's image. None throws.
void PaintScrollArrow(HDC dc, const TSkinData& sd, const RECT& rc, ScrollArrow arrow, ScrollPartLook look);
void PaintScrollThumb(HDC dc, const TSkinData& sd, const RECT& rc, bool vertical, ScrollPartLook look);
void PaintScrollShaft(HDC dc, const TSkinData& sd, const RECT& rc, bool vertical, bool enabled);

}  // namespace lanvero
