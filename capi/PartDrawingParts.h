#pragma once
// What the files of the drawing interface share: a part's state taken
// apart, the parts drawn from the worn skin or in the system's look, and
// the natural sizes of the parts that have one. Parts and states reach
// them checked.

#include <windows.h>

#include <optional>

namespace lanvero {
class TSkinData;
}

namespace lanvero::capi {

// An LVSKIN_STATE_* value taken apart.
struct PartState {
  int look = 0;  // LVSKIN_STATE_NORMAL ... LVSKIN_STATE_DEFAULT
  bool checked = false;
  bool mixed = false;
  bool Is(int value) const { return look == value; }
};

// Draws `part` into `rect` as the engine's skinner of that control draws
// it from `skin`. False when the skin lacks what that skinner needs, so
// that the control keeps its native look (DrawSystemPart).
bool DrawSkinnedPart(HDC dc, const RECT& rect, int part, PartState state, const TSkinData& skin);
// The system's look of `part`, as an unskinned control shows it.
void DrawSystemPart(HDC dc, const RECT& rect, int part, PartState state);

// Check boxes, radio buttons, scroll arrows and thumbs.
bool HasNaturalSize(int part);
// One frame of the part's skin image; empty when the skin lacks the image
// (the part then has the system's look, and the system's size).
std::optional<SIZE> SkinnedPartSize(int part, const TSkinData& skin);
SIZE SystemPartSize(int part);

// The size of frame 1 of `count` frames side by side in `strip`; empty
// when there is no strip or its frames have no pixels.
std::optional<SIZE> StripCellSize(HBITMAP strip, int count);

}  // namespace lanvero::capi
