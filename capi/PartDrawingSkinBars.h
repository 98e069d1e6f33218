#pragma once
// Scroll bar and progress bar parts from the worn skin (see
// PartDrawingParts.h, DrawSkinnedPart).

#include <windows.h>

#include "capi/PartDrawingParts.h"

namespace lanvero::capi {

// The arrows, thumbs and shafts: false without the skin's arrow strip,
// where the engine leaves scroll bars native.
bool DrawSkinnedScrollPart(HDC dc, const RECT& rect, int part, PartState state, const TSkinData& skin);
// The empty bar and its filled part: false without the progress image,
// where the progress skinner lets the control paint itself.
bool DrawSkinnedProgressPart(HDC dc, const RECT& rect, int part, const TSkinData& skin);

}  // namespace lanvero::capi
