// The drawing interface's tests: the test's own thread wears a skin as the
// C interface's host has a thread follow it, parts are drawn into a DIB
// section, and what they show is compared with the skin's own images.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "capi/SkinSource.h"
#include "framework/graphics/PixelImage.h"
#include "skin/definitions/SkinData.h"
#include "skin/image/win/BitmapDC.h"
#include "skin/image/win/DibSection.h"
#include "skin/ini/QuickIni.h"

namespace lanvero::capi::testing {

// A colour neither skin nor the system's look draws: what a canvas holds
// where nothing was drawn.
inline constexpr Pixel kUntouched = PixelFromRgb(1, 2, 3);

// A 32-bit DIB section selected into a memory DC, filled with kUntouched.
class Canvas {
 public:
  Canvas(int width, int height);
  HDC Dc() const { return dc_.Get(); }
  HBITMAP Bitmap() const { return bitmap_.Handle(); }
  PixelImage Pixels() const;

 private:
  DibSection bitmap_;
  BitmapDC dc_;
};

// The packed skin <tree>/assets/skins/<name>.skn, read as the interface
// reads a skin file.
SkinPackage BuiltSkin(const char* name);
// Paleglass with its INI member changed by `edit`.
SkinPackage PaleglassEdited(const std::function<void(TQuickIni&)>& edit);
// Paleglass without images for push buttons, header sections, scroll bars,
// tabs, progress bars and menu items, and without its highlight colour.
SkinPackage PaleglassWithoutSections();

// Frame `frame` of `frames` laid side by side in `strip`.
PixelImage StripCell(const TSkinBitmap& strip, int frame, int frames);
// A scheme colour of `skin` as a pixel.
Pixel SchemePixel(const TSkinData& skin, int index);
// A system colour as a pixel.
Pixel SystemPixel(int index);

// `canvas` shows `cell` with its top-left corner at `at`; magenta pixels of
// the cell show `keyed` instead (compared as they are when not given).
::testing::AssertionResult ShowsCell(const PixelImage& canvas, POINT at, const PixelImage& cell,
                                     std::optional<Pixel> keyed);
// Every pixel of `area` in `canvas` is `pixel`.
::testing::AssertionResult FilledWith(const PixelImage& canvas, const RECT& area, Pixel pixel);

class PartDrawingTest : public ::testing::Test {
 protected:
  // The thread gives its skin back.
  void TearDown() override;
  // The thread follows `package`, as for a skin the program attached.
  void Wear(const SkinPackage& package);
  const TSkinData& Skin() const;
  // `part` in `state` drawn at the size of `cell` (with room around it) shows `cell`.
  ::testing::AssertionResult DrawsCell(int part, int state, const PixelImage& cell, std::optional<Pixel> keyed);

 private:
  uint64_t generation_ = 0;
};

}  // namespace lanvero::capi::testing
