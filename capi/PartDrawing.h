#pragma once
// The drawing interface for controls a program draws itself: the worn
// skin's scheme colours by name and its parts drawn into a DC, or the
// system's colours and looks when the calling thread wears no skin.

#include <windows.h>

namespace lanvero::capi {

// Each returns LVSKIN_OK or a status with the calling thread's last error set.
int SchemeColor(const wchar_t* name, COLORREF* color);
int DrawPart(HDC dc, const RECT* rect, int part, int state);
int PartSize(int part, SIZE* size);

}  // namespace lanvero::capi
