#include "capi/PartDrawing.h"

#include "capi/ErrorText.h"
#include "include/lvskin.h"

namespace lanvero::capi {
int SchemeColor(const wchar_t*, COLORREF*) { return Fail(LVSKIN_E_INTERNAL, L"TEMPORARY"); }
int DrawPart(HDC, const RECT*, int, int) { return Fail(LVSKIN_E_INTERNAL, L"TEMPORARY"); }
int PartSize(int, SIZE*) { return Fail(LVSKIN_E_INTERNAL, L"TEMPORARY"); }
}  // namespace lanvero::capi
