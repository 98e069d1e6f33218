// The parts as the engine's control skinners draw them from the worn skin:
// the same definitions, the same frame for each state and the same drawing
// routines, one part at a time. Where a skinner gives a control back to its
// native painting for want of an image, the part says so and is drawn in
// the system's look; where a skinner draws something plainer, so does the
// part. Pixels the skin keys out (magenta) leave what the DC shows, as the
// parent's background shows through a skinned control.
#include <windows.h>

#include "capi/PartDrawingParts.h"
#include "capi/PartDrawingSkinBars.h"
#include "include/lvskin.h"
#include "skin/definitions/SkinData.h"
#include "skin/definitions/win/SkinDataGdi.h"
#include "skin/image/win/SkinDraw.h"
#include "skin/runtime/controls/ButtonSkinners.h"
#include "skin/runtime/controls/EditBorder.h"
#include "skin/runtime/controls/SkinControl.h"

namespace lanvero::capi {
namespace {

// What the check strip's frame stands for before the state is applied.
constexpr int kClearBox = 1, kTickedBox = 2;
// The edit skinner's border: the shadow line and two white lines inside.
constexpr int kEditWhiteLines = 2;
// The frames the tab, header and menu item painters pick.
constexpr int kTabFrame = 1, kCurrentTabFrame = 2;
constexpr int kHeaderFrame = 1, kHotHeaderFrame = 2;
constexpr int kMenuItemFrames = 5, kMenuItemFrame = 1, kSelectedMenuItemFrame = 4;

void FillScheme(HDC dc, const RECT& rect, const TSkinData& skin, SchemeIndex index) {
  FillSolid(dc, FromRECT(rect), skin.Colors[static_cast<size_t>(index)]);
}

// TSkinButton: the normal, pressed, hot, disabled or focused frame.
int PushButtonFrame(PartState state) {
  switch (state.look) {
    case LVSKIN_STATE_HOT: return kButtonHot;
    case LVSKIN_STATE_PRESSED: return kButtonPressed;
    case LVSKIN_STATE_DISABLED: return kButtonDisabled;
    case LVSKIN_STATE_DEFAULT: return kButtonFocused;
    default: return kButtonNormal;
  }
}

bool DrawPushButton(HDC dc, const RECT& rect, PartState state, const TSkinData& skin) {
  const TDataSkinButton* button = skin.Button.get();
  if (!button || !MapHandle(button->Map)) return false;
  TSkinControl::DrawSkinMap(dc, rect, button, FrameWithin(PushButtonFrame(state), button->frame), button->frame);
  return true;
}

// The box stretched from its strip's frame, magenta keyed, as the check
// box and radio button skinners draw it; false without a usable strip.
bool DrawStripBox(HDC dc, const RECT& rect, HBITMAP strip, int frames, int frame) {
  if (!StripCellSize(strip, frames)) return false;
  TSkinControl::DrawSkinMap2(dc, rect, strip, frame, frames);
  return true;
}

bool DrawCheckBox(HDC dc, const RECT& rect, PartState state, const TSkinData& skin) {
  const TDataSkinButton* button = skin.Button.get();
  if (!button) return false;
  const int frames = button->checkframe;
  const int frame =
      CheckStripFrame(state.checked ? kTickedBox : kClearBox, state.Is(LVSKIN_STATE_DISABLED), state.mixed, frames);
  return DrawStripBox(dc, rect, MapHandle(button->CheckMap), frames, frame);
}

bool DrawRadioButton(HDC dc, const RECT& rect, PartState state, const TSkinData& skin) {
  const TDataSkinButton* button = skin.Button.get();
  if (!button) return false;
  const int frames = button->radioframe;
  const int frame = RadioStripFrame(state.checked, state.Is(LVSKIN_STATE_DISABLED), frames);
  return DrawStripBox(dc, rect, MapHandle(button->RadioMap), frames, frame);
}

void DrawEditFrame(HDC dc, const RECT& rect, const TSkinData& skin) {
  DrawSunkenBorder(dc, rect, skin.Colors[kSchemeButtonShadow], kEditWhiteLines);
}

// A tab lying on top of its page; the selected one in the current frame.
void DrawTab(HDC dc, const RECT& rect, PartState state, const TSkinData& skin) {
  const TDataSkinBorder* tab = skin.tab.get();
  const HBITMAP strip = tab ? MapHandle(tab->Map) : nullptr;
  if (!strip) {
    // The tab skinner without tab images shows the strip in the parent's
    // colour, which is the face colour on a skinned window.
    FillScheme(dc, rect, skin, kSchemeButtonFace);
    return;
  }
  DrawSkinFrame(dc, FromRECT(rect), strip, tab->r, state.checked ? kCurrentTabFrame : kTabFrame, tab->frame,
                tab->trans == 1, tab->Tile == 1, false);
}

bool DrawHeaderSection(HDC dc, const RECT& rect, PartState state, const TSkinData& skin) {
  const TDataSkinObject* header = skin.Header.get();
  if (!header || !MapHandle(header->Map)) return false;
  // The header skinner shows the section under the mouse hot, pressed or not.
  const bool hot = state.Is(LVSKIN_STATE_HOT) || state.Is(LVSKIN_STATE_PRESSED);
  DrawSkinFrame(dc, FromRECT(rect), MapHandle(header->Map), header->r, hot ? kHotHeaderFrame : kHeaderFrame,
                header->frame, false, header->Tile == 1, false);
  return true;
}

// The item painter's background: the item frame over the popup's
// background, for which the menu colour stands in (as for an item whose
// window has no background); without item images, the flat item.
void DrawMenuItemBackground(HDC dc, const RECT& rect, PartState state, const TSkinData& skin) {
  const bool selected = state.checked;
  const TDataSkinObject* item = skin.MenuItem.get();
  if (!item || !MapHandle(item->Map)) {
    FillScheme(dc, rect, skin, selected ? kSchemeHilight : kSchemeMenu);
    return;
  }
  FillScheme(dc, rect, skin, kSchemeMenu);
  DrawSkinFrame(dc, FromRECT(rect), MapHandle(item->Map), item->r, selected ? kSelectedMenuItemFrame : kMenuItemFrame,
                kMenuItemFrames, item->trans != 0, item->Tile == 1, false);
}

// What a skinned window erases its client area with.
void DrawWindowBackground(HDC dc, const RECT& rect, const TSkinData& skin) {
  const TSkinDataGdi* gdi = skin.Gdi();
  if (gdi && gdi->BGBrush) {
    FillRect(dc, &rect, gdi->BGBrush.Get());
  } else {
    FillScheme(dc, rect, skin, kSchemeButtonFace);
  }
}

}  // namespace

bool DrawSkinnedPart(HDC dc, const RECT& rect, int part, PartState state, const TSkinData& skin) {
  switch (part) {
    case LVSKIN_PART_PUSH_BUTTON: return DrawPushButton(dc, rect, state, skin);
    case LVSKIN_PART_CHECK_BOX: return DrawCheckBox(dc, rect, state, skin);
    case LVSKIN_PART_RADIO_BUTTON: return DrawRadioButton(dc, rect, state, skin);
    case LVSKIN_PART_EDIT_FRAME: DrawEditFrame(dc, rect, skin); return true;
    case LVSKIN_PART_TAB: DrawTab(dc, rect, state, skin); return true;
    case LVSKIN_PART_HEADER_SECTION: return DrawHeaderSection(dc, rect, state, skin);
    case LVSKIN_PART_PROGRESS_BAR:
    case LVSKIN_PART_PROGRESS_FILL: return DrawSkinnedProgressPart(dc, rect, part, skin);
    case LVSKIN_PART_MENU_ITEM: DrawMenuItemBackground(dc, rect, state, skin); return true;
    case LVSKIN_PART_WINDOW_BACKGROUND: DrawWindowBackground(dc, rect, skin); return true;
    default: return DrawSkinnedScrollPart(dc, rect, part, state, skin);
  }
}

}  // namespace lanvero::capi
