// Scroll bar parts drawn by the scroll bar painter's own part routines, and
// the progress bar composed as the progress skinner composes a horizontal
// bar: the empty bar over the face colour, the filled part over it.
#include "capi/PartDrawingSkinBars.h"

#include "include/lvskin.h"
#include "skin/definitions/SkinData.h"
#include "skin/definitions/win/SkinDataGdi.h"
#include "skin/image/win/SkinDraw.h"
#include "skin/runtime/controls/ScrollbarPaint.h"

namespace lanvero::capi {
namespace {

// The progress image's frames: style 0 has the empty and the filled bar,
// style 1 one background that chunks are laid over.
constexpr int kBarFrames = 2, kEmptyBarFrame = 1, kFilledBarFrame = 2;
constexpr int kChunkStyle = 1;
// Chunks keep this far from the bar's ends and edges.
constexpr int kChunkInset = 2;

ScrollPartLook LookOf(PartState state) {
  if (state.Is(LVSKIN_STATE_PRESSED)) return ScrollPartLook::kPressed;
  if (state.Is(LVSKIN_STATE_HOT)) return ScrollPartLook::kHot;
  return ScrollPartLook::kNormal;
}

void FillFace(HDC dc, const RECT& rect, const TSkinData& skin) {
  FillSolid(dc, FromRECT(rect), skin.Colors[kSchemeButtonFace]);
}

// The bar's picture starts in the face colour; the shaft lies over it.
void DrawShaft(HDC dc, const RECT& rect, bool vertical, PartState state, const TSkinData& skin) {
  FillFace(dc, rect, skin);
  PaintScrollShaft(dc, skin, rect, vertical, !state.Is(LVSKIN_STATE_DISABLED));
}

// Frame `frame` of `count` of `object` built to the size of `rect` and
// drawn there, magenta keyed.
void DrawKeyedFrame(HDC dc, const RECT& rect, const TDataSkinObject& object, int frame, int count, bool tile) {
  const Rect size{0, 0, rect.right - rect.left, rect.bottom - rect.top};
  const DibSection built = BuildSkinBitmap(size, MapHandle(object.Map), object.r, frame, count, tile, false);
  if (!built.IsEmpty()) TransparentBlit(dc, FromRECT(rect), built.Handle(), kMagentaKey);
}

void DrawEmptyBar(HDC dc, const RECT& rect, const TDataSkinBorder& bar, const TSkinData& skin) {
  FillFace(dc, rect, skin);
  if (bar.style == kChunkStyle) {
    DrawKeyedFrame(dc, rect, bar, 1, 1, false);
  } else {
    DrawKeyedFrame(dc, rect, bar, kEmptyBarFrame, kBarFrames, bar.Tile == 1);
  }
}

// Whole chunks one after the other from the chunk image's left margin on,
// centred across the bar and cut at the end of the filled part; or, for a
// chunk image that is not tiled, one chunk drawn in three parts along it.
void DrawChunks(HDC dc, const RECT& rect, const TDataSkinObject& chunk) {
  const HBITMAP image = MapHandle(chunk.Map);
  const Rect area = FromRECT(rect);
  if (chunk.Tile != 1) {
    const Rect inside{area.left + kChunkInset, area.top + kChunkInset, area.right - kChunkInset,
                      area.bottom - kChunkInset};
    DrawSkinFrame3(dc, inside, image, chunk.r, 1, 1, false);
    return;
  }
  const SIZE size = BitmapSize(image);
  const int y = area.top + (area.Height() - size.cy) / 2;
  const Rect strip{area.left + chunk.r.left + kChunkInset, y, area.right - kChunkInset, y + size.cy};
  for (int x = strip.left; x < strip.right && size.cx > 0; x += size.cx) {
    TransparentBlit(dc, Intersect(Rect{x, y, x + size.cx, y + size.cy}, strip), image, kMagentaKey);
  }
}

}  // namespace

bool DrawSkinnedScrollPart(HDC dc, const RECT& rect, int part, PartState state, const TSkinData& skin) {
  if (!skin.SArrow || !MapHandle(skin.SArrow->Map)) return false;
  const ScrollPartLook look = LookOf(state);
  switch (part) {
    case LVSKIN_PART_SCROLL_ARROW_UP: PaintScrollArrow(dc, skin, rect, ScrollArrow::kUp, look); break;
    case LVSKIN_PART_SCROLL_ARROW_DOWN: PaintScrollArrow(dc, skin, rect, ScrollArrow::kDown, look); break;
    case LVSKIN_PART_SCROLL_ARROW_LEFT: PaintScrollArrow(dc, skin, rect, ScrollArrow::kLeft, look); break;
    case LVSKIN_PART_SCROLL_ARROW_RIGHT: PaintScrollArrow(dc, skin, rect, ScrollArrow::kRight, look); break;
    case LVSKIN_PART_SCROLL_THUMB_VERT: PaintScrollThumb(dc, skin, rect, true, look); break;
    case LVSKIN_PART_SCROLL_THUMB_HORZ: PaintScrollThumb(dc, skin, rect, false, look); break;
    case LVSKIN_PART_SCROLL_SHAFT_VERT: DrawShaft(dc, rect, true, state, skin); break;
    case LVSKIN_PART_SCROLL_SHAFT_HORZ: DrawShaft(dc, rect, false, state, skin); break;
    default: return false;
  }
  return true;
}

bool DrawSkinnedProgressPart(HDC dc, const RECT& rect, int part, const TSkinData& skin) {
  const TDataSkinBorder* bar = skin.progress.get();
  if (!bar || !MapHandle(bar->Map)) return false;
  const TDataSkinObject* chunk = skin.progresschunk.get();
  const bool chunked = bar->style == kChunkStyle;
  // The chunk style's skinner draws nothing at all without a chunk image.
  if (chunked && !(chunk && MapHandle(chunk->Map))) return true;
  if (part == LVSKIN_PART_PROGRESS_BAR) {
    DrawEmptyBar(dc, rect, *bar, skin);
  } else if (chunked) {
    DrawChunks(dc, rect, *chunk);
  } else {
    DrawKeyedFrame(dc, rect, *bar, kFilledBarFrame, kBarFrames, bar->Tile == 1);
  }
  return true;
}

}  // namespace lanvero::capi
