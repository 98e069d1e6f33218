#include "tests/capi/PartDrawingFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "capi/PartDrawing.h"
#include "skin/runtime/threads/ThreadSkin.h"
#include "include/lvskin.h"
#include "skin/codec/ByteStream.h"
#include "skin/image/NineSlice.h"
#include "skin/image/SysColors.h"
#include "skin/package/SkinPackageReader.h"
#include "skin/package/SkinPackageWriter.h"

namespace lanvero::capi::testing {
namespace {

std::filesystem::path BuiltSkinPath(const char* name) {
  const char* binary = std::getenv("LANVERO_BINARY_DIR");
  const std::filesystem::path tree = binary ? std::filesystem::path(binary) : std::filesystem::path();
  return tree / "assets" / "skins" / (std::string(name) + ".skn");
}

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<PackageMember> Unpack(const std::vector<uint8_t>& skinFile) {
  TSkinReader reader;
  std::vector<PackageMember> members;
  if (reader.Open(skinFile) != PackageStatus::Ok) return members;
  for (int i = 0; i < reader.Num; ++i) {
    const std::span<const uint8_t> bytes = reader.MemberBytes(i);
    members.push_back(PackageMember{reader.DirAsStored[static_cast<size_t>(i)], {bytes.begin(), bytes.end()}});
  }
  return members;
}

void EditIni(PackageMember& ini, const std::function<void(TQuickIni&)>& edit) {
  TQuickIni text;
  ByteStream stream(ini.data);
  text.LoadFromStream(&stream);
  edit(text);
  ByteStream edited;
  text.SaveToStream(edited);
  ini.data.assign(edited.Bytes().begin(), edited.Bytes().end());
}

std::string Hex(Pixel pixel) {
  std::ostringstream text;
  text << std::hex << pixel;
  return text.str();
}

}  // namespace

Canvas::Canvas(int width, int height) : bitmap_(DibSection::Create(width, height)), dc_(bitmap_.Handle()) {
  std::ranges::fill(bitmap_.Pixels(), kUntouched);
}

PixelImage Canvas::Pixels() const {
  GdiFlush();
  return bitmap_.ToImage();
}

SkinPackage BuiltSkin(const char* name) {
  const SkinSource source = ReadSkinFile(BuiltSkinPath(name).wstring().c_str());
  EXPECT_EQ(source.status, LVSKIN_OK) << std::string(source.error.begin(), source.error.end());
  return source.package;
}

SkinPackage PaleglassEdited(const std::function<void(TQuickIni&)>& edit) {
  std::vector<PackageMember> members = Unpack(FileBytes(BuiltSkinPath("paleglass")));
  for (PackageMember& member : members) {
    if (member.name.ends_with(".ini")) EditIni(member, edit);
  }
  const std::vector<uint8_t> file = BuildSkinFile(members);
  const SkinSource source = ReadSkinMemory(file.data(), file.size());
  EXPECT_EQ(source.status, LVSKIN_OK) << std::string(source.error.begin(), source.error.end());
  return source.package;
}

SkinPackage PaleglassWithoutSections() {
  return PaleglassEdited([](TQuickIni& ini) {
    for (const char* section : {"Headerbar", "Scrollbar", "Tabs", "Progress", "Progress.Chunk", "MenuItem"}) {
      ini.EraseSection(section);
    }
    // Keys are held in lower case.
    ini.DeleteKey("Buttons", "bitmap");
    ini.DeleteKey("Colours", "hilight");
  });
}

PixelImage StripCell(const TSkinBitmap& strip, int frame, int frames) {
  const Rect area = StripFrame(strip.Width(), strip.Height(), frame, frames, false);
  PixelImage cell(area.Width(), area.Height());
  for (int y = 0; y < area.Height(); ++y) {
    for (int x = 0; x < area.Width(); ++x) cell.Set(x, y, strip.Image().At(area.left + x, area.top + y));
  }
  return cell;
}

Pixel SchemePixel(const TSkinData& skin, int index) {
  return PixelFromColor(ResolveColor(skin.Colors[static_cast<size_t>(index)]));
}

Pixel SystemPixel(int index) { return PixelFromColor(GetSysColor(index)); }

::testing::AssertionResult ShowsCell(const PixelImage& canvas, POINT at, const PixelImage& cell,
                                     std::optional<Pixel> keyed) {
  if (cell.IsEmpty()) return ::testing::AssertionFailure() << "the skin has no such frame";
  for (int y = 0; y < cell.Height(); ++y) {
    for (int x = 0; x < cell.Width(); ++x) {
      const Pixel expected = keyed && cell.At(x, y) == kMagentaKey ? *keyed : cell.At(x, y);
      const Pixel actual = canvas.At(at.x + x, at.y + y);
      if (actual != expected) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") of the frame is " << Hex(actual)
                                             << ", the skin's is " << Hex(expected);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult FilledWith(const PixelImage& canvas, const RECT& area, Pixel pixel) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (canvas.At(x, y) != pixel) {
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << Hex(canvas.At(x, y)) << ", not " << Hex(pixel);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

void PartDrawingTest::TearDown() {
  std::wstring error;
  ThreadSkin::Current().Follow(WornSkin{}, ++generation_, error);
}

void PartDrawingTest::Wear(const SkinPackage& package) {
  std::wstring error;
  ASSERT_TRUE(ThreadSkin::Current().Follow(WornSkin{package, SkinSettings{}}, ++generation_, error))
      << std::string(error.begin(), error.end());
  ASSERT_NE(ThreadSkin::Current().Data(), nullptr);
}

const TSkinData& PartDrawingTest::Skin() const { return *ThreadSkin::Current().Data(); }

::testing::AssertionResult PartDrawingTest::DrawsCell(int part, int state, const PixelImage& cell,
                                                      std::optional<Pixel> keyed) {
  constexpr int kMargin = 4;
  Canvas canvas(cell.Width() + 2 * kMargin, cell.Height() + 2 * kMargin);
  const RECT rect{kMargin, kMargin, kMargin + cell.Width(), kMargin + cell.Height()};
  if (const int status = DrawPart(canvas.Dc(), &rect, part, state)) {
    return ::testing::AssertionFailure() << "status " << status;
  }
  return ShowsCell(canvas.Pixels(), POINT{kMargin, kMargin}, cell, keyed)
         << " (part " << part << ", state " << state << ")";
}

}  // namespace lanvero::capi::testing
