#include "tests/lvskinrun/SkinLook.h"

#include <filesystem>
#include <string>

#include "tests/e2e/driver/Handles.h"
#include "tests/e2e/driver/Process.h"

namespace lanvero::lvskinrun::testing {
namespace {

constexpr UINT kSkinQuery = 0x3523;             // the engine's WM_SKINQUERY
constexpr std::uint32_t kKeyColour = 0xFF00FF;  // where the art lets the desktop show through

std::uint32_t Rgb(std::uint32_t pixel) { return pixel & 0xFFFFFF; }

}  // namespace

e2e::Image SkinArt(const wchar_t* folder, const wchar_t* file) {
  const std::wstring path = e2e::SourceTreePath(std::wstring(L"assets/skins/") + folder + L"/" + file);
  return e2e::ReadBitmapFilePixels(path);
}

int CaptionEdgePixelsUnlikeTheArt(HWND window, const SkinLook& look) {
  const e2e::Image art = SkinArt(look.folder, L"left.bmp");
  const e2e::Image shot = e2e::CaptureWindow(window);
  const int rows = look.captionHeight - look.cornerRadius;
  if (art.height < look.captionHeight || shot.height < look.captionHeight || shot.width < look.edgeWidth) {
    return look.edgeWidth * rows;
  }
  int unlike = 0;
  for (int y = look.cornerRadius; y < look.captionHeight; ++y) {
    for (int x = 0; x < look.edgeWidth; ++x) {
      if (Rgb(art.At(x, y)) != kKeyColour) unlike += Rgb(shot.At(x, y)) != Rgb(art.At(x, y));
    }
  }
  return unlike;
}

int MenuCornerPixelsUnlikeTheArt(HWND menu, const SkinLook& look) {
  const e2e::Image art = SkinArt(look.folder, L"menubg.bmp");
  const e2e::Image shot = e2e::CaptureWindow(menu);
  constexpr int corner = kMenuCorner;
  if (shot.width < 2 * corner || shot.height < 2 * corner || art.width < 2 * corner) return 4 * corner * corner;
  int unlike = 0;
  for (int y = 0; y < corner; ++y) {
    for (int x = 0; x < corner; ++x) {
      const int farX = shot.width - corner + x, farY = shot.height - corner + y;
      const int artFarX = art.width - corner + x, artFarY = art.height - corner + y;
      unlike += Rgb(shot.At(x, y)) != Rgb(art.At(x, y));
      unlike += Rgb(shot.At(farX, y)) != Rgb(art.At(artFarX, y));
      unlike += Rgb(shot.At(x, farY)) != Rgb(art.At(x, artFarY));
      unlike += Rgb(shot.At(farX, farY)) != Rgb(art.At(artFarX, artFarY));
    }
  }
  return unlike;
}

bool AnswersSkinQuery(HWND window) {
  DWORD_PTR answer = 0;
  return SendMessageTimeoutW(window, kSkinQuery, 0, 0, SMTO_ABORTIFHUNG, 2000, &answer) && answer == 1;
}

}  // namespace lanvero::lvskinrun::testing
