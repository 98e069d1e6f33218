#include "skin/runtime/controls/ScrollbarPaint.h"

#include <cstdlib>

#include "skin/definitions/win/SkinDataGdi.h"
#include "skin/image/win/SkinDraw.h"
#include "skin/runtime/controls/SkinControl.h"

namespace lanvero {
namespace {

// Frames of the arrow strip.
constexpr int kLeftArrow = 1, kRightArrow = 5, kUpArrow = 9, kDownArrow = 13;
constexpr int kHorzGrip = 17, kVertGrip = 20;
constexpr int kShaftFrames = 4, kShaftEnabled = 1, kShaftDisabled = 3;

HBITMAP ImageOf(const TDataSkinObject* object) { return object ? MapHandle(object->Map) : nullptr; }

// Along and across the bar's axis inside `area`.
RECT Piece(const ScrollbarLook& look, int32_t from, int32_t to) {
  const RECT& a = look.area;
  if (look.vertical) return RECT{a.left, a.top + from, a.right, a.top + to};
  return RECT{a.left + from, a.top, a.left + to, a.bottom};
}

int32_t Length(const ScrollbarLook& look) {
  return look.vertical ? look.area.bottom - look.area.top : look.area.right - look.area.left;
}

// The look of `part` in the bar: raised only while it is the hot one.
ScrollPartLook LookOf(const ScrollbarLook& look, ScrollPart part) {
  if (look.normalFramesOnly || look.hot != part) return ScrollPartLook::kNormal;
  return look.pressed ? ScrollPartLook::kPressed : ScrollPartLook::kHot;
}

// Normal frame, raised by `pressedStep` while pressed and `hotStep` while hot.
int Raised(int base, ScrollPartLook look, int pressedStep, int hotStep) {
  switch (look) {
    case ScrollPartLook::kPressed: return base + pressedStep;
    case ScrollPartLook::kHot: return base + hotStep;
    case ScrollPartLook::kNormal: break;
  }
  return base;
}

int FirstArrowFrame(ScrollArrow arrow) {
  switch (arrow) {
    case ScrollArrow::kRight: return kRightArrow;
    case ScrollArrow::kUp: return kUpArrow;
    case ScrollArrow::kDown: return kDownArrow;
    case ScrollArrow::kLeft: break;
  }
  return kLeftArrow;
}

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

void DrawShaft(HDC dc, const TSkinData& sd, const ScrollbarLook& look) {
  PaintScrollShaft(dc, sd, Piece(look, look.arrowLength, Length(look) - look.arrowLength), look.vertical, look.enabled);
}

void DrawArrows(HDC dc, const TSkinData& sd, const ScrollbarLook& look) {
  const int32_t length = Length(look);
  const int32_t arrow = ArrowLength(length, look.arrowLength);
  PaintScrollArrow(dc, sd, Piece(look, 0, arrow), look.vertical ? ScrollArrow::kUp : ScrollArrow::kLeft,
                   LookOf(look, kPartFirstArrow));
  PaintScrollArrow(dc, sd, Piece(look, length - arrow, length),
                   look.vertical ? ScrollArrow::kDown : ScrollArrow::kRight, LookOf(look, kPartSecondArrow));
}

void DrawThumb(HDC dc, const TSkinData& sd, const ScrollbarLook& look) {
  const ThumbExtent thumb = look.thumb;
  if (thumb.start < 0 || thumb.end >= Length(look) || thumb.Length() <= 0) return;
  PaintScrollThumb(dc, sd, Piece(look, thumb.start, thumb.end), look.vertical, LookOf(look, kPartThumb));
}

}  // namespace

int32_t ScrollbarThickness(const TSkinData& sd, int32_t arrowLength) {
  const SIZE image = BitmapSize(ImageOf(sd.SArrow.get()));
  if (image.cy <= 0) return 0;
  return std::abs(image.cy - arrowLength) > 2 ? arrowLength : image.cy;
}

void PaintScrollArrow(HDC dc, const TSkinData& sd, const RECT& rc, ScrollArrow arrow, ScrollPartLook look) {
  TSkinControl::DrawSkinMap2(dc, rc, ImageOf(sd.SArrow.get()), Raised(FirstArrowFrame(arrow), look, 1, 3),
                             kScrollArrowFrames);
}

void PaintScrollThumb(HDC dc, const TSkinData& sd, const RECT& rc, bool vertical, ScrollPartLook look) {
  if (IsEmpty(rc)) return;
  const TDataSkinObject* slider = vertical ? sd.VSlider.get() : sd.HSlider.get();
  if (ImageOf(slider) && slider->frame > 0) {
    DrawSkinFrame(dc, FromRECT(rc), ImageOf(slider), slider->r, Raised(1, look, 1, 2), slider->frame,
                  slider->trans == 1, false, false);
  }
  // The grip is as long as the arrow image is high, centred on the thumb.
  const int32_t grip = BitmapSize(ImageOf(sd.SArrow.get())).cy;
  const int32_t length = vertical ? rc.bottom - rc.top : rc.right - rc.left;
  if (grip <= 0 || length <= grip - 2) return;
  const int32_t gripStart = (length - grip) / 2;
  const RECT at = vertical ? RECT{rc.left, rc.top + gripStart, rc.right, rc.top + gripStart + grip}
                           : RECT{rc.left + gripStart, rc.top, rc.left + gripStart + grip, rc.bottom};
  TSkinControl::DrawSkinMap2(dc, at, ImageOf(sd.SArrow.get()), Raised(vertical ? kVertGrip : kHorzGrip, look, 1, 2),
                             kScrollArrowFrames);
}

void PaintScrollShaft(HDC dc, const TSkinData& sd, const RECT& rc, bool vertical, bool enabled) {
  const TDataSkinObject* shaft = vertical ? sd.VBar.get() : sd.HBar.get();
  if (!ImageOf(shaft) || IsEmpty(rc)) return;
  DrawSkinFrame(dc, FromRECT(rc), ImageOf(shaft), shaft->r, enabled ? kShaftEnabled : kShaftDisabled, kShaftFrames,
                shaft->trans == 1, shaft->Tile == 1, false);
}

void PaintScrollbar(HDC dc, const TSkinData& sd, const ScrollbarLook& look) {
  if (!ImageOf(sd.SArrow.get()) || look.area.right <= look.area.left || look.area.bottom <= look.area.top) return;
  DrawShaft(dc, sd, look);
  DrawArrows(dc, sd, look);
  if (look.enabled) DrawThumb(dc, sd, look);
}

}  // namespace lanvero
