// The drawing interface's entry points: their arguments checked, then each
// part drawn from the calling thread's skin, or in the system's look where
// the thread wears none or its skin leaves that control native.
#include "capi/PartDrawing.h"

#include <optional>
#include <string>

#include "capi/ErrorText.h"
#include "capi/PartDrawingParts.h"
#include "skin/runtime/threads/ThreadSkin.h"
#include "framework/base/GdiObject.h"
#include "include/lvskin.h"

namespace lanvero::capi {
namespace {

constexpr int kStateFlags = LVSKIN_STATE_CHECKED | LVSKIN_STATE_MIXED;

int BadArgument(const wchar_t* function, const std::wstring& what) {
  return Fail(LVSKIN_E_ARGUMENT, std::wstring(function) + L": " + what);
}

bool IsDeviceContext(HDC dc) {
  switch (GetObjectType(dc)) {
    case OBJ_DC:
    case OBJ_MEMDC:
    case OBJ_METADC:
    case OBJ_ENHMETADC: return true;
    default: return false;
  }
}

bool IsEmpty(const RECT& rect) { return rect.right == rect.left || rect.bottom == rect.top; }
bool IsInverted(const RECT& rect) { return rect.right < rect.left || rect.bottom < rect.top; }

bool IsKnownPart(int part) { return part >= LVSKIN_PART_PUSH_BUTTON && part <= LVSKIN_PART_WINDOW_BACKGROUND; }

// Empty for a value that is not one look with known flags.
std::optional<PartState> ReadPartState(int state) {
  const int look = state & ~kStateFlags;
  if (look < LVSKIN_STATE_NORMAL || look > LVSKIN_STATE_DEFAULT) return std::nullopt;
  return PartState{look, (state & LVSKIN_STATE_CHECKED) != 0, (state & LVSKIN_STATE_MIXED) != 0};
}

const TSkinData* SkinOfThisThread() { return ThreadSkin::Current().Data(); }

void DrawClipped(HDC dc, const RECT& rect, int part, PartState state) {
  // No part reaches past its rectangle, and the caller gets its DC back
  // as it gave it (clipping, colours, modes, selected objects).
  const framework::SavedDC saved(dc);
  IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
  const TSkinData* skin = SkinOfThisThread();
  if (!skin || !DrawSkinnedPart(dc, rect, part, state, *skin)) DrawSystemPart(dc, rect, part, state);
}

}  // namespace

int DrawPart(HDC dc, const RECT* rect, int part, int state) {
  constexpr const wchar_t* kFunction = L"lvskin_draw_part";
  if (!dc) return BadArgument(kFunction, L"no device context was given");
  if (!IsDeviceContext(dc)) return BadArgument(kFunction, L"the handle given is not a device context");
  if (!rect) return BadArgument(kFunction, L"no rectangle was given");
  if (IsInverted(*rect)) return BadArgument(kFunction, L"the rectangle is inverted (right < left or bottom < top)");
  if (!IsKnownPart(part)) return BadArgument(kFunction, L"unknown part " + std::to_wstring(part));
  const std::optional<PartState> parsed = ReadPartState(state);
  if (!parsed) return BadArgument(kFunction, L"unknown state " + std::to_wstring(state));
  if (!IsEmpty(*rect)) DrawClipped(dc, *rect, part, *parsed);
  return Succeed();
}

int PartSize(int part, SIZE* size) {
  constexpr const wchar_t* kFunction = L"lvskin_part_size";
  if (!size) return BadArgument(kFunction, L"no SIZE was given");
  if (!IsKnownPart(part)) return BadArgument(kFunction, L"unknown part " + std::to_wstring(part));
  if (!HasNaturalSize(part)) {
    return BadArgument(kFunction, L"part " + std::to_wstring(part) + L" is drawn to any size and has no natural size");
  }
  const TSkinData* skin = SkinOfThisThread();
  const std::optional<SIZE> skinned = skin ? SkinnedPartSize(part, *skin) : std::nullopt;
  *size = skinned.value_or(SystemPartSize(part));
  return Succeed();
}

}  // namespace lanvero::capi
