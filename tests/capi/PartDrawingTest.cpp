// lvskin_draw_part: each part shows the worn skin's own image in the frame
// of its state, stays inside its rectangle and leaves the caller's DC as
// it was; without a skin, and where the skin lacks a part's image, it has
// the look the unskinned (or the engine's) control has; and drawing makes
// no GDI object it does not free.
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "capi/PartDrawing.h"
#include "framework/base/GdiObject.h"
#include "include/lvskin.h"
#include "skin/runtime/controls/ScrollbarPaint.h"
#include "tests/capi/PartDrawingFixture.h"

namespace lanvero::capi::testing {
namespace {

constexpr std::array kStates{LVSKIN_STATE_NORMAL,
                             LVSKIN_STATE_HOT,
                             LVSKIN_STATE_PRESSED,
                             LVSKIN_STATE_DISABLED,
                             LVSKIN_STATE_DEFAULT,
                             LVSKIN_STATE_NORMAL | LVSKIN_STATE_CHECKED,
                             LVSKIN_STATE_DISABLED | LVSKIN_STATE_CHECKED,
                             LVSKIN_STATE_NORMAL | LVSKIN_STATE_MIXED};
constexpr SIZE kCanvas{80, 52};
using StateFrames = std::initializer_list<std::pair<int, int>>;
constexpr RECT kRect{8, 6, 72, 46};

bool Inside(const RECT& rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// Every part in every state draws something inside its rectangle and not
// one pixel outside it.
void ExpectEveryPartInsideItsRectangle(const char* look) {
  for (int part = LVSKIN_PART_PUSH_BUTTON; part <= LVSKIN_PART_WINDOW_BACKGROUND; ++part) {
    for (const int state : kStates) {
      Canvas canvas(kCanvas.cx, kCanvas.cy);
      ASSERT_EQ(DrawPart(canvas.Dc(), &kRect, part, state), LVSKIN_OK);
      const PixelImage pixels = canvas.Pixels();
      int inside = 0, outside = 0;
      for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
          if (pixels.At(x, y) != kUntouched) ++(Inside(kRect, x, y) ? inside : outside);
        }
      }
      EXPECT_EQ(outside, 0) << look << ": part " << part << ", state " << state;
      EXPECT_GT(inside, 0) << look << ": part " << part << ", state " << state;
    }
  }
}

PixelImage Drawn(int part, int state, const RECT& rect = kRect) {
  Canvas canvas(kCanvas.cx, kCanvas.cy);
  EXPECT_EQ(DrawPart(canvas.Dc(), &rect, part, state), LVSKIN_OK);
  return canvas.Pixels();
}

}  // namespace

TEST_F(PartDrawingTest, EveryPartInEveryStateDrawsInsideItsRectangleOnly) {
  ExpectEveryPartInsideItsRectangle("no skin");
  Wear(BuiltSkin("paleglass"));
  ExpectEveryPartInsideItsRectangle("Paleglass");
  Wear(BuiltSkin("coalrim"));
  ExpectEveryPartInsideItsRectangle("Coalrim");
}

TEST_F(PartDrawingTest, TheCallersClippingAndSettingsHoldAndComeBack) {
  Wear(BuiltSkin("coalrim"));
  Canvas canvas(kCanvas.cx, kCanvas.cy);
  const RECT clip{0, 0, 40, 30};
  IntersectClipRect(canvas.Dc(), clip.left, clip.top, clip.right, clip.bottom);
  SetTextColor(canvas.Dc(), RGB(9, 8, 7));
  SetStretchBltMode(canvas.Dc(), HALFTONE);
  for (int part = LVSKIN_PART_PUSH_BUTTON; part <= LVSKIN_PART_WINDOW_BACKGROUND; ++part) {
    ASSERT_EQ(DrawPart(canvas.Dc(), &kRect, part, LVSKIN_STATE_PRESSED), LVSKIN_OK);
  }
  RECT box{};
  GetClipBox(canvas.Dc(), &box);
  EXPECT_TRUE(EqualRect(&box, &clip));
  EXPECT_EQ(GetTextColor(canvas.Dc()), RGB(9, 8, 7));
  EXPECT_EQ(GetStretchBltMode(canvas.Dc()), HALFTONE);
  EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_BITMAP), canvas.Bitmap());
  const PixelImage pixels = canvas.Pixels();
  EXPECT_TRUE(FilledWith(pixels, RECT{clip.right, 0, kCanvas.cx, kCanvas.cy}, kUntouched));
  EXPECT_TRUE(FilledWith(pixels, RECT{0, clip.bottom, kCanvas.cx, kCanvas.cy}, kUntouched));
}

TEST_F(PartDrawingTest, ButtonsAndBoxesShowTheSkinsFrameOfTheirState) {
  std::optional<PixelImage> otherSkinsButton;
  for (const char* skin : {"paleglass", "coalrim"}) {
    SCOPED_TRACE(skin);
    Wear(BuiltSkin(skin));
    const PixelImage normalButton = Drawn(LVSKIN_PART_PUSH_BUTTON, LVSKIN_STATE_NORMAL);
    if (otherSkinsButton) {
      EXPECT_NE(normalButton, *otherSkinsButton) << "the same call draws each skin's own look";
    }
    otherSkinsButton = normalButton;
    const TDataSkinButton& button = *Skin().Button;
    const auto push = [&](int frame) { return StripCell(button.Map, frame, button.frame); };
    const auto check = [&](int frame) { return StripCell(button.CheckMap, frame, button.checkframe); };
    const auto radio = [&](int frame) { return StripCell(button.RadioMap, frame, button.radioframe); };
    ASSERT_NE(push(1), push(2));
    ASSERT_NE(check(1), check(2));
    ASSERT_NE(radio(1), radio(2));
    // The strips' frames: 1 normal, 2 pressed, 3 disabled, 4 hot, 5 default;
    // 1 clear, 2 ticked, 3 and 4 the same disabled (4 also indeterminate).
    const auto expect = [&](int part, StateFrames cases, const auto& cell) {
      for (const auto& [state, frame] : cases) {
        EXPECT_TRUE(DrawsCell(part, state, cell(frame), kUntouched)) << "frame " << frame;
      }
    };
    expect(LVSKIN_PART_PUSH_BUTTON,
           {{LVSKIN_STATE_NORMAL, 1},
            {LVSKIN_STATE_PRESSED, 2},
            {LVSKIN_STATE_DISABLED, 3},
            {LVSKIN_STATE_HOT, 4},
            {LVSKIN_STATE_DEFAULT, 5}},
           push);
    expect(LVSKIN_PART_CHECK_BOX,
           {{LVSKIN_STATE_NORMAL, 1},
            {LVSKIN_STATE_HOT, 1},
            {LVSKIN_STATE_CHECKED, 2},
            {LVSKIN_STATE_PRESSED | LVSKIN_STATE_CHECKED, 2},
            {LVSKIN_STATE_DISABLED, 3},
            {LVSKIN_STATE_DISABLED | LVSKIN_STATE_CHECKED, 4},
            {LVSKIN_STATE_MIXED, 4}},
           check);
    expect(LVSKIN_PART_RADIO_BUTTON,
           {{LVSKIN_STATE_NORMAL, 1},
            {LVSKIN_STATE_CHECKED, 2},
            {LVSKIN_STATE_DISABLED, 3},
            {LVSKIN_STATE_DISABLED | LVSKIN_STATE_CHECKED, 4}},
           radio);
  }
}

TEST_F(PartDrawingTest, ScrollArrowsTabsHeadersAndMenuItemsShowTheSkinsFrames) {
  Wear(BuiltSkin("paleglass"));
  const TSkinData& skin = Skin();
  // Arrows: left 1-4, right 5-8, up 9-12, down 13-16 (normal, pressed,
  // disabled, hot); a disabled arrow looks normal, as on a disabled bar.
  const auto arrow = [&](int frame) { return StripCell(skin.SArrow->Map, frame, kScrollArrowFrames); };
  EXPECT_TRUE(DrawsCell(LVSKIN_PART_SCROLL_ARROW_UP, LVSKIN_STATE_NORMAL, arrow(9), kUntouched));
  EXPECT_TRUE(DrawsCell(LVSKIN_PART_SCROLL_ARROW_UP, LVSKIN_STATE_PRESSED, arrow(10), kUntouched));
  EXPECT_TRUE(DrawsCell(LVSKIN_PART_SCROLL_ARROW_UP, LVSKIN_STATE_HOT, arrow(12), kUntouched));
  EXPECT_TRUE(DrawsCell(LVSKIN_PART_SCROLL_ARROW_UP, LVSKIN_STATE_DISABLED, arrow(9), kUntouched));
  EXPECT_TRUE(DrawsCell(LVSKIN_PART_SCROLL_ARROW_DOWN, LVSKIN_STATE_NORMAL, arrow(13), kUntouched));
  EXPECT_TRUE(DrawsCell(LVSKIN_PART_SCROLL_ARROW_LEFT, LVSKIN_STATE_HOT, arrow(4), kUntouched));
  EXPECT_TRUE(DrawsCell(LVSKIN_PART_SCROLL_ARROW_RIGHT, LVSKIN_STATE_PRESSED, arrow(6), kUntouched));

  const TDataSkinBorder& tab = *skin.tab;
  EXPECT_TRUE(DrawsCell(LVSKIN_PART_TAB, LVSKIN_STATE_NORMAL, StripCell(tab.Map, 1, tab.frame), kUntouched));
  EXPECT_TRUE(DrawsCell(LVSKIN_PART_TAB, LVSKIN_STATE_CHECKED, StripCell(tab.Map, 2, tab.frame), kUntouched));
  // Header sections are drawn unkeyed; pressed shows the hot frame.
  const TDataSkinObject& header = *skin.Header;
  EXPECT_TRUE(DrawsCell(LVSKIN_PART_HEADER_SECTION, LVSKIN_STATE_NORMAL, StripCell(header.Map, 1, header.frame), {}));
  EXPECT_TRUE(DrawsCell(LVSKIN_PART_HEADER_SECTION, LVSKIN_STATE_PRESSED, StripCell(header.Map, 2, header.frame), {}));
  // Menu items over the menu colour: 1 an item, 4 the selected item.
  const TDataSkinObject& item = *skin.MenuItem;
  const Pixel menu = SchemePixel(skin, kSchemeMenu);
  EXPECT_TRUE(DrawsCell(LVSKIN_PART_MENU_ITEM, LVSKIN_STATE_NORMAL, StripCell(item.Map, 1, 5), menu));
  EXPECT_TRUE(DrawsCell(LVSKIN_PART_MENU_ITEM, LVSKIN_STATE_CHECKED, StripCell(item.Map, 4, 5), menu));
}

TEST_F(PartDrawingTest, BarsEdgesAndBackgroundsComeFromTheSkin) {
  Wear(BuiltSkin("paleglass"));
  const TDataSkinBorder& progress = *Skin().progress;
  const Pixel face = SchemePixel(Skin(), kSchemeButtonFace);
  // Style 0: the empty bar over the face colour, the filled bar over it.
  EXPECT_TRUE(DrawsCell(LVSKIN_PART_PROGRESS_BAR, LVSKIN_STATE_NORMAL, StripCell(progress.Map, 1, 2), face));
  EXPECT_TRUE(DrawsCell(LVSKIN_PART_PROGRESS_FILL, LVSKIN_STATE_NORMAL, StripCell(progress.Map, 2, 2), kUntouched));
  EXPECT_NE(Drawn(LVSKIN_PART_SCROLL_SHAFT_VERT, LVSKIN_STATE_NORMAL),
            Drawn(LVSKIN_PART_SCROLL_SHAFT_VERT, LVSKIN_STATE_DISABLED));
  EXPECT_NE(Drawn(LVSKIN_PART_SCROLL_THUMB_HORZ, LVSKIN_STATE_NORMAL),
            Drawn(LVSKIN_PART_SCROLL_THUMB_HORZ, LVSKIN_STATE_PRESSED));
  EXPECT_TRUE(FilledWith(Drawn(LVSKIN_PART_WINDOW_BACKGROUND, LVSKIN_STATE_NORMAL), kRect, face));
  // The edit border: the shadow line, two white lines, the inside left alone.
  const PixelImage edit = Drawn(LVSKIN_PART_EDIT_FRAME, LVSKIN_STATE_NORMAL);
  EXPECT_TRUE(FilledWith(edit, RECT{kRect.left, kRect.top, kRect.right, kRect.top + 1},
                         SchemePixel(Skin(), kSchemeButtonShadow)));
  EXPECT_TRUE(FilledWith(edit, RECT{kRect.left + 2, kRect.bottom - 3, kRect.right - 2, kRect.bottom - 2}, 0xFFFFFF));
  EXPECT_TRUE(FilledWith(edit, RECT{kRect.left + 3, kRect.top + 3, kRect.right - 3, kRect.bottom - 3}, kUntouched));

  // Coalrim's chunk style: whole chunks from two pixels in, centred across.
  Wear(BuiltSkin("coalrim"));
  const TSkinBitmap& chunk = Skin().progresschunk->Map;
  const RECT bar{0, 0, 60, 20};
  const PixelImage chunks = Drawn(LVSKIN_PART_PROGRESS_FILL, LVSKIN_STATE_NORMAL, bar);
  const POINT first{2, (20 - chunk.Height()) / 2};
  EXPECT_TRUE(ShowsCell(chunks, first, chunk.Image(), kUntouched));
  EXPECT_TRUE(ShowsCell(chunks, POINT{first.x + chunk.Width(), first.y}, chunk.Image(), kUntouched));
  EXPECT_TRUE(FilledWith(chunks, RECT{0, 0, 2, 20}, kUntouched));
}

TEST_F(PartDrawingTest, WithoutASkinThePartsHaveTheSystemLook) {
  const PixelImage button = Drawn(LVSKIN_PART_PUSH_BUTTON, LVSKIN_STATE_NORMAL);
  EXPECT_EQ(button.At(40, 26), SystemPixel(COLOR_BTNFACE));
  EXPECT_EQ(button.At(kRect.right - 1, kRect.bottom - 1), SystemPixel(COLOR_3DDKSHADOW));
  EXPECT_NE(Drawn(LVSKIN_PART_PUSH_BUTTON, LVSKIN_STATE_PRESSED), button);
  EXPECT_NE(Drawn(LVSKIN_PART_CHECK_BOX, LVSKIN_STATE_CHECKED), Drawn(LVSKIN_PART_CHECK_BOX, LVSKIN_STATE_NORMAL));
  EXPECT_NE(Drawn(LVSKIN_PART_RADIO_BUTTON, LVSKIN_STATE_CHECKED),
            Drawn(LVSKIN_PART_RADIO_BUTTON, LVSKIN_STATE_NORMAL));
  const PixelImage edit = Drawn(LVSKIN_PART_EDIT_FRAME, LVSKIN_STATE_NORMAL);
  EXPECT_EQ(edit.At(kRect.left, kRect.top), SystemPixel(COLOR_BTNSHADOW));
  EXPECT_TRUE(FilledWith(edit, RECT{kRect.left + 2, kRect.top + 2, kRect.right - 2, kRect.bottom - 2}, kUntouched));
  EXPECT_TRUE(FilledWith(Drawn(LVSKIN_PART_MENU_ITEM, LVSKIN_STATE_CHECKED), kRect, SystemPixel(COLOR_HIGHLIGHT)));
  EXPECT_TRUE(FilledWith(Drawn(LVSKIN_PART_MENU_ITEM, LVSKIN_STATE_NORMAL), kRect, SystemPixel(COLOR_MENU)));
  EXPECT_TRUE(
      FilledWith(Drawn(LVSKIN_PART_SCROLL_SHAFT_HORZ, LVSKIN_STATE_NORMAL), kRect, SystemPixel(COLOR_SCROLLBAR)));
  EXPECT_TRUE(FilledWith(Drawn(LVSKIN_PART_PROGRESS_FILL, LVSKIN_STATE_NORMAL), kRect, SystemPixel(COLOR_HIGHLIGHT)));
  EXPECT_TRUE(FilledWith(Drawn(LVSKIN_PART_WINDOW_BACKGROUND, LVSKIN_STATE_NORMAL), kRect, SystemPixel(COLOR_BTNFACE)));
}

TEST_F(PartDrawingTest, PartsTheSkinHasNoImageForLookAsTheirSkinnersLeaveThem) {
  constexpr std::array kNative{LVSKIN_PART_PUSH_BUTTON,       LVSKIN_PART_HEADER_SECTION,
                               LVSKIN_PART_SCROLL_ARROW_UP,   LVSKIN_PART_SCROLL_THUMB_VERT,
                               LVSKIN_PART_SCROLL_SHAFT_HORZ, LVSKIN_PART_PROGRESS_BAR};
  std::array<PixelImage, kNative.size()> system;
  for (size_t i = 0; i < kNative.size(); ++i) system[i] = Drawn(kNative[i], LVSKIN_STATE_PRESSED);

  Wear(PaleglassWithoutSections());
  for (size_t i = 0; i < kNative.size(); ++i) {
    EXPECT_EQ(Drawn(kNative[i], LVSKIN_STATE_PRESSED), system[i]) << "part " << kNative[i];
  }
  // The tab skinner shows the face colour, the item painter its flat items
  // in the menu colour or, selected, the highlight (which this skin leaves
  // to the system).
  EXPECT_TRUE(FilledWith(Drawn(LVSKIN_PART_TAB, LVSKIN_STATE_NORMAL), kRect, SchemePixel(Skin(), kSchemeButtonFace)));
  EXPECT_TRUE(FilledWith(Drawn(LVSKIN_PART_MENU_ITEM, LVSKIN_STATE_CHECKED), kRect, SystemPixel(COLOR_HIGHLIGHT)));
  EXPECT_TRUE(FilledWith(Drawn(LVSKIN_PART_MENU_ITEM, LVSKIN_STATE_NORMAL), kRect, SchemePixel(Skin(), kSchemeMenu)));
  const TDataSkinButton& button = *Skin().Button;
  EXPECT_TRUE(DrawsCell(LVSKIN_PART_CHECK_BOX, LVSKIN_STATE_CHECKED, StripCell(button.CheckMap, 2, button.checkframe),
                        kUntouched));
}

TEST_F(PartDrawingTest, AThousandDrawingsLeaveTheGdiObjectCountWhereItWas) {
  Wear(BuiltSkin("coalrim"));
  Canvas canvas(kCanvas.cx, kCanvas.cy);
  const int before = framework::LiveGdiHandles();
  for (int i = 0; i < 1000; ++i) {
    const int part = LVSKIN_PART_PUSH_BUTTON + i % LVSKIN_PART_WINDOW_BACKGROUND;
    ASSERT_EQ(DrawPart(canvas.Dc(), &kRect, part, kStates[static_cast<size_t>(i) % kStates.size()]), LVSKIN_OK);
  }
  EXPECT_EQ(framework::LiveGdiHandles(), before);
}

}  // namespace lanvero::capi::testing
