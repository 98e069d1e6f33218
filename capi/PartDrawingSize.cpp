// Natural sizes: the parts the skin (or the system) draws at a size of
// their own are the check box, the radio button, the scroll arrows and the
// thumbs (the thumb's shortest length). Every other part is stretched to
// whatever rectangle it is given.
#include <windows.h>

#include "capi/PartDrawingParts.h"
#include "include/lvskin.h"
#include "skin/definitions/SkinData.h"
#include "skin/definitions/win/SkinDataGdi.h"
#include "skin/image/NineSlice.h"
#include "skin/runtime/controls/ScrollbarPaint.h"

namespace lanvero::capi {
namespace {

SIZE Metrics(int width, int height) { return SIZE{GetSystemMetrics(width), GetSystemMetrics(height)}; }

std::optional<SIZE> ArrowSize(const TSkinData& skin) {
  return skin.SArrow ? StripCellSize(MapHandle(skin.SArrow->Map), kScrollArrowFrames) : std::nullopt;
}

// One frame of the thumb image; a thumb without one is its grip alone,
// which is cut from the arrow strip.
std::optional<SIZE> ThumbSize(const TSkinData& skin, const TDataSkinObject* slider) {
  const std::optional<SIZE> arrow = ArrowSize(skin);
  if (!arrow) return std::nullopt;
  if (slider && slider->frame > 0) {
    if (const std::optional<SIZE> cell = StripCellSize(MapHandle(slider->Map), slider->frame)) return cell;
  }
  return arrow;
}

}  // namespace

std::optional<SIZE> StripCellSize(HBITMAP strip, int count) {
  if (!strip) return std::nullopt;
  const SIZE size = BitmapSize(strip);
  const Rect frame = StripFrame(size.cx, size.cy, 1, count, false);
  if (frame.Width() < 1 || frame.Height() < 1) return std::nullopt;
  return SIZE{frame.Width(), frame.Height()};
}

bool HasNaturalSize(int part) {
  switch (part) {
    case LVSKIN_PART_CHECK_BOX:
    case LVSKIN_PART_RADIO_BUTTON:
    case LVSKIN_PART_SCROLL_ARROW_UP:
    case LVSKIN_PART_SCROLL_ARROW_DOWN:
    case LVSKIN_PART_SCROLL_ARROW_LEFT:
    case LVSKIN_PART_SCROLL_ARROW_RIGHT:
    case LVSKIN_PART_SCROLL_THUMB_VERT:
    case LVSKIN_PART_SCROLL_THUMB_HORZ: return true;
    default: return false;
  }
}

std::optional<SIZE> SkinnedPartSize(int part, const TSkinData& skin) {
  const TDataSkinButton* button = skin.Button.get();
  switch (part) {
    case LVSKIN_PART_CHECK_BOX:
      return button ? StripCellSize(MapHandle(button->CheckMap), button->checkframe) : std::nullopt;
    case LVSKIN_PART_RADIO_BUTTON:
      return button ? StripCellSize(MapHandle(button->RadioMap), button->radioframe) : std::nullopt;
    case LVSKIN_PART_SCROLL_THUMB_VERT: return ThumbSize(skin, skin.VSlider.get());
    case LVSKIN_PART_SCROLL_THUMB_HORZ: return ThumbSize(skin, skin.HSlider.get());
    default: return ArrowSize(skin);
  }
}

SIZE SystemPartSize(int part) {
  switch (part) {
    case LVSKIN_PART_CHECK_BOX:
    case LVSKIN_PART_RADIO_BUTTON: return Metrics(SM_CXMENUCHECK, SM_CYMENUCHECK);
    case LVSKIN_PART_SCROLL_ARROW_LEFT:
    case LVSKIN_PART_SCROLL_ARROW_RIGHT: return Metrics(SM_CXHSCROLL, SM_CYHSCROLL);
    case LVSKIN_PART_SCROLL_THUMB_VERT: return Metrics(SM_CXVSCROLL, SM_CYVTHUMB);
    case LVSKIN_PART_SCROLL_THUMB_HORZ: return Metrics(SM_CXHTHUMB, SM_CYHSCROLL);
    default: return Metrics(SM_CXVSCROLL, SM_CYVSCROLL);
  }
}

}  // namespace lanvero::capi
