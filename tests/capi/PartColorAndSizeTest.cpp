// lvskin_color and lvskin_part_size, and the arguments every drawing call
// refuses: the scheme's colours as the skin's source gives them, the
// system's colours and sizes without a skin, one frame of the skin's image
// as a part's natural size.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "capi/ErrorText.h"
#include "capi/PartDrawing.h"
#include "common/AsciiCase.h"
#include "include/lvskin.h"
#include "skin/definitions/win/SkinDataGdi.h"
#include "skin/image/SysColors.h"
#include "skin/runtime/controls/ScrollbarPaint.h"
#include "tests/capi/PartDrawingFixture.h"

namespace lanvero::capi::testing {
namespace {

// The "[Colours]" keys of a skin's source INI and the colours they give.
std::map<std::wstring, COLORREF> SourceColours(const char* skin) {
  const char* source = std::getenv("LANVERO_SOURCE_DIR");
  std::ifstream ini(std::filesystem::path(source ? source : "") / "assets" / "skins" / skin /
                    (std::string(skin) + ".ini"));
  std::map<std::wstring, COLORREF> colours;
  bool inColours = false;
  for (std::string line; std::getline(ini, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("[")) inColours = line == "[Colours]";
    const size_t equals = line.find('=');
    if (!inColours || equals == std::string::npos) continue;
    int red = 0, green = 0, blue = 0;
    if (std::sscanf(line.c_str() + equals + 1, "%d %d %d", &red, &green, &blue) != 3) continue;
    colours[std::wstring(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(equals))] = RGB(red, green, blue);
  }
  return colours;
}

COLORREF ColourOf(const std::wstring& name) {
  COLORREF colour = 0x12345678;
  EXPECT_EQ(SchemeColor(name.c_str(), &colour), LVSKIN_OK) << LastErrorText();
  return colour;
}

// Sizes as (width, height), which compare and print.
using Size = std::pair<LONG, LONG>;

Size SizeOf(int part) {
  SIZE size{-1, -1};
  EXPECT_EQ(PartSize(part, &size), LVSKIN_OK) << LastErrorText();
  return {size.cx, size.cy};
}

Size CellOf(const TSkinBitmap& strip, int frames) { return {strip.Width() / frames, strip.Height()}; }
Size Metrics(int width, int height) { return {GetSystemMetrics(width), GetSystemMetrics(height)}; }

// The call failed with LVSKIN_E_ARGUMENT and a text that names `function`.
::testing::AssertionResult RefusedBy(const wchar_t* function, int status) {
  const std::wstring text = LastErrorText();
  if (status == LVSKIN_E_ARGUMENT && text.starts_with(std::wstring(function) + L": ") &&
      text.size() > wcslen(function) + 2) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "status " << status << ", text \"" << std::string(text.begin(), text.end())
                                       << "\"";
}

}  // namespace

TEST_F(PartDrawingTest, EveryColourOfTheSkinsSchemeByItsKeyInAnyCase) {
  for (const char* skin : {"paleglass", "coalrim"}) {
    SCOPED_TRACE(skin);
    Wear(BuiltSkin(skin));
    const std::map<std::wstring, COLORREF> colours = SourceColours(skin);
    ASSERT_EQ(colours.size(), 16u);
    for (const auto& [key, colour] : colours) {
      EXPECT_EQ(ColourOf(key), colour) << std::string(key.begin(), key.end());
      EXPECT_EQ(ColourOf(AsciiLowerCopy(std::wstring_view(key))), colour);
      EXPECT_EQ(ColourOf(AsciiUpperCopy(std::wstring_view(key))), colour);
    }
    EXPECT_EQ(ColourOf(L"Caption"), ResolveColor(Skin().Colors[kSchemeCaption]));
  }
}

TEST_F(PartDrawingTest, ColoursWithoutASkinOrLeftOutOfItAreTheSystemsColours) {
  EXPECT_EQ(ColourOf(L"ButtonFace"), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(ColourOf(L"hilight"), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(ColourOf(L"WindowText"), GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(ColourOf(L"Caption"), GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(ColourOf(L"Scrollbar"), GetSysColor(COLOR_SCROLLBAR));
  // A key the skin leaves out reads as a system colour, resolved to RGB.
  Wear(PaleglassWithoutSections());
  ASSERT_NE(GetSysColor(COLOR_HIGHLIGHT), SourceColours("paleglass").at(L"Hilight"));
  EXPECT_EQ(ColourOf(L"Hilight"), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(ColourOf(L"ButtonFace"), SourceColours("paleglass").at(L"ButtonFace"));
}

TEST_F(PartDrawingTest, NaturalSizesAreOneFrameOfTheSkinsImageOrTheSystemsSize) {
  EXPECT_EQ(SizeOf(LVSKIN_PART_CHECK_BOX), Metrics(SM_CXMENUCHECK, SM_CYMENUCHECK));
  EXPECT_EQ(SizeOf(LVSKIN_PART_SCROLL_ARROW_DOWN), Metrics(SM_CXVSCROLL, SM_CYVSCROLL));
  EXPECT_EQ(SizeOf(LVSKIN_PART_SCROLL_ARROW_LEFT), Metrics(SM_CXHSCROLL, SM_CYHSCROLL));
  EXPECT_EQ(SizeOf(LVSKIN_PART_SCROLL_THUMB_VERT), Metrics(SM_CXVSCROLL, SM_CYVTHUMB));

  Wear(BuiltSkin("coalrim"));
  const TSkinData& skin = Skin();
  EXPECT_EQ(SizeOf(LVSKIN_PART_CHECK_BOX), CellOf(skin.Button->CheckMap, skin.Button->checkframe));
  EXPECT_EQ(SizeOf(LVSKIN_PART_RADIO_BUTTON), CellOf(skin.Button->RadioMap, skin.Button->radioframe));
  EXPECT_EQ(SizeOf(LVSKIN_PART_SCROLL_ARROW_RIGHT), CellOf(skin.SArrow->Map, kScrollArrowFrames));
  EXPECT_EQ(SizeOf(LVSKIN_PART_SCROLL_THUMB_VERT), CellOf(skin.VSlider->Map, skin.VSlider->frame));
  EXPECT_EQ(SizeOf(LVSKIN_PART_SCROLL_THUMB_HORZ), CellOf(skin.HSlider->Map, skin.HSlider->frame));

  // A thumb is as large as its image's frame, not as its grip.
  Wear(PaleglassEdited([](TQuickIni& ini) { ini.WriteString("VertScrollThumb", "FrameCount", "1"); }));
  ASSERT_NE(CellOf(Skin().VSlider->Map, 1), CellOf(Skin().SArrow->Map, kScrollArrowFrames));
  EXPECT_EQ(SizeOf(LVSKIN_PART_SCROLL_THUMB_VERT), CellOf(Skin().VSlider->Map, 1));

  // Without its scroll bar images the skin leaves scroll bars native.
  Wear(PaleglassWithoutSections());
  EXPECT_EQ(SizeOf(LVSKIN_PART_SCROLL_ARROW_UP), Metrics(SM_CXVSCROLL, SM_CYVSCROLL));
  EXPECT_EQ(SizeOf(LVSKIN_PART_CHECK_BOX), CellOf(Skin().Button->CheckMap, Skin().Button->checkframe));
}

TEST_F(PartDrawingTest, BadArgumentsAreRefusedWithATextNamingTheFunction) {
  Wear(BuiltSkin("paleglass"));
  Canvas canvas(8, 8);
  const RECT rect{0, 0, 8, 8}, inverted{8, 0, 0, 8};
  const HDC notADc = reinterpret_cast<HDC>(GetStockObject(WHITE_BRUSH));
  constexpr const wchar_t* kDraw = L"lvskin_draw_part";
  EXPECT_TRUE(RefusedBy(kDraw, DrawPart(nullptr, &rect, LVSKIN_PART_TAB, LVSKIN_STATE_NORMAL)));
  EXPECT_TRUE(RefusedBy(kDraw, DrawPart(notADc, &rect, LVSKIN_PART_TAB, LVSKIN_STATE_NORMAL)));
  EXPECT_TRUE(RefusedBy(kDraw, DrawPart(canvas.Dc(), nullptr, LVSKIN_PART_TAB, LVSKIN_STATE_NORMAL)));
  EXPECT_TRUE(RefusedBy(kDraw, DrawPart(canvas.Dc(), &inverted, LVSKIN_PART_TAB, LVSKIN_STATE_NORMAL)));
  for (const int part : {0, LVSKIN_PART_WINDOW_BACKGROUND + 1, -1}) {
    EXPECT_TRUE(RefusedBy(kDraw, DrawPart(canvas.Dc(), &rect, part, LVSKIN_STATE_NORMAL)));
  }
  for (const int state : {LVSKIN_STATE_DEFAULT + 1, 0x400, -1}) {
    EXPECT_TRUE(RefusedBy(kDraw, DrawPart(canvas.Dc(), &rect, LVSKIN_PART_TAB, state)));
  }
  EXPECT_TRUE(FilledWith(canvas.Pixels(), rect, kUntouched)) << "a refused call drew";

  COLORREF colour = 0;
  EXPECT_TRUE(RefusedBy(L"lvskin_color", SchemeColor(nullptr, &colour)));
  EXPECT_TRUE(RefusedBy(L"lvskin_color", SchemeColor(L"ButtonFace", nullptr)));
  EXPECT_TRUE(RefusedBy(L"lvskin_color", SchemeColor(L"ButtonFaces", &colour)));
  EXPECT_TRUE(RefusedBy(L"lvskin_color", SchemeColor(L"", &colour)));
  SIZE size{};
  EXPECT_TRUE(RefusedBy(L"lvskin_part_size", PartSize(LVSKIN_PART_CHECK_BOX, nullptr)));
  EXPECT_TRUE(RefusedBy(L"lvskin_part_size", PartSize(99, &size)));
  EXPECT_TRUE(RefusedBy(L"lvskin_part_size", PartSize(LVSKIN_PART_PUSH_BUTTON, &size)));

  // A call that succeeds clears the text; an empty rectangle draws nothing.
  const RECT empty{4, 4, 4, 8};
  EXPECT_EQ(DrawPart(canvas.Dc(), &empty, LVSKIN_PART_WINDOW_BACKGROUND, LVSKIN_STATE_NORMAL), LVSKIN_OK);
  EXPECT_STREQ(LastErrorText(), L"");
  EXPECT_TRUE(FilledWith(canvas.Pixels(), rect, kUntouched));
}

}  // namespace lanvero::capi::testing
