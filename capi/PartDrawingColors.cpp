// lvskin_color: a colour of the worn skin's scheme by its key in the
// skin's "Colours" section, resolved to plain RGB; without a skin, the
// system colour of the same meaning.
#include <windows.h>

#include <array>
#include <string>
#include <string_view>

#include "capi/ErrorText.h"
#include "capi/PartDrawing.h"
#include "skin/runtime/threads/ThreadSkin.h"
#include "common/AsciiCase.h"
#include "include/lvskin.h"
#include "skin/definitions/SkinData.h"
#include "skin/image/SysColors.h"

namespace lanvero::capi {
namespace {

struct SchemeName {
  std::wstring_view name;
  SchemeIndex index;
  int systemColor;
};

// "Caption" is not a key of the section: the loader takes it from the
// caption's image. Where the skin's default differs from the system colour
// of the same meaning (Buttonlight, Menubar), the unskinned answer is the
// system colour of that meaning.
constexpr std::array<SchemeName, 17> kSchemeNames{{
    {L"WindowText", kSchemeWindowText, COLOR_WINDOWTEXT},
    {L"TitleTextActive", kSchemeTitleTextActive, COLOR_CAPTIONTEXT},
    {L"TitleTextNoActive", kSchemeTitleTextNoActive, COLOR_INACTIVECAPTIONTEXT},
    {L"ButtonFace", kSchemeButtonFace, COLOR_BTNFACE},
    {L"ButtonText", kSchemeButtonText, COLOR_BTNTEXT},
    {L"ButtonHilight", kSchemeButtonHilight, COLOR_BTNHIGHLIGHT},
    {L"Buttonlight", kSchemeButtonlight, COLOR_3DLIGHT},
    {L"ButtonShadow", kSchemeButtonShadow, COLOR_BTNSHADOW},
    {L"ButtonDkShadow", kSchemeButtonDkShadow, COLOR_3DDKSHADOW},
    {L"HilightText", kSchemeHilightText, COLOR_HIGHLIGHTTEXT},
    {L"Hilight", kSchemeHilight, COLOR_HIGHLIGHT},
    {L"Menubar", kSchemeMenubar, COLOR_MENUBAR},
    {L"MenuBarText", kSchemeMenuBarText, COLOR_MENUTEXT},
    {L"MenuText", kSchemeMenuText, COLOR_MENUTEXT},
    {L"Menu", kSchemeMenu, COLOR_MENU},
    {L"Caption", kSchemeCaption, COLOR_ACTIVECAPTION},
    {L"Scrollbar", kSchemeScrollbar, COLOR_SCROLLBAR},
}};

bool SameNameIgnoringCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiToLower(a[i]) != AsciiToLower(b[i])) return false;
  }
  return true;
}

const SchemeName* FindSchemeName(std::wstring_view name) {
  for (const SchemeName& entry : kSchemeNames) {
    if (SameNameIgnoringCase(entry.name, name)) return &entry;
  }
  return nullptr;
}

}  // namespace

int SchemeColor(const wchar_t* name, COLORREF* color) {
  if (!name) return Fail(LVSKIN_E_ARGUMENT, L"lvskin_color: no colour name was given");
  if (!color) return Fail(LVSKIN_E_ARGUMENT, L"lvskin_color: no COLORREF was given for the colour");
  const SchemeName* entry = FindSchemeName(name);
  if (!entry) return Fail(LVSKIN_E_ARGUMENT, L"lvskin_color: unknown colour name \"" + std::wstring(name) + L"\"");
  const TSkinData* skin = ThreadSkin::Current().Data();
  *color = skin ? ResolveColor(skin->Colors[static_cast<size_t>(entry->index)]) : GetSysColor(entry->systemColor);
  return Succeed();
}

}  // namespace lanvero::capi
