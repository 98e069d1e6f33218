// Bad input through the C interface: every failure has a status and a
// text that names what is wrong, and leaves the program as it was.
#include <string>

#include "tests/lvskin/InterfaceFixture.h"

namespace lvskin_test {
namespace {

class ErrorsTest : public InterfaceTest {};

std::wstring LastError() { return lvskin_last_error(); }

TEST_F(ErrorsTest, SkinsThatCannotBeWornAreRefusedWithAReason) {
  EXPECT_EQ(lvskin_attach_file(nullptr), LVSKIN_E_ARGUMENT);
  EXPECT_NE(LastError(), L"");
  EXPECT_EQ(lvskin_attach_file(L""), LVSKIN_E_ARGUMENT);

  const std::wstring missing = L"Z:\\no\\such\\folder\\missing.skn";
  EXPECT_EQ(lvskin_attach_file(missing.c_str()), LVSKIN_E_FILE);
  EXPECT_NE(LastError().find(missing), std::wstring::npos) << LastError();

  const std::wstring damaged = ScratchFile(L"lvskin-damaged.skn", std::string(4000, '\x5a'));
  EXPECT_EQ(lvskin_attach_file(damaged.c_str()), LVSKIN_E_SKIN);
  EXPECT_NE(LastError().find(damaged), std::wstring::npos) << LastError();

  EXPECT_EQ(lvskin_attach_memory(nullptr, 10), LVSKIN_E_ARGUMENT);
  const char noise[] = "not a skin package at all";
  EXPECT_EQ(lvskin_attach_memory(noise, sizeof noise), LVSKIN_E_SKIN);
  EXPECT_NE(LastError().find(L"memory"), std::wstring::npos) << LastError();

  EXPECT_EQ(lvskin_attach_resource(nullptr, L"NOSUCHSKIN", nullptr), LVSKIN_E_RESOURCE);
  EXPECT_NE(LastError().find(L"NOSUCHSKIN"), std::wstring::npos) << LastError();
  EXPECT_EQ(lvskin_attach_resource(nullptr, nullptr, nullptr), LVSKIN_E_ARGUMENT);

  EXPECT_EQ(lvskin_is_attached(), 0);
  EXPECT_EQ(lvskin_attach_file(BuiltSkin("paleglass").c_str()), LVSKIN_OK);
  EXPECT_EQ(LastError(), L"");
}

TEST_F(ErrorsTest, AFailedSwitchKeepsTheSkinInUse) {
  HWND window = MakeMainWindow();
  ASSERT_EQ(lvskin_attach_file(BuiltSkin("paleglass").c_str()), LVSKIN_OK);
  ASSERT_TRUE(PumpUntil([&] { return IsSkinned(window); }));
  const std::wstring damaged = ScratchFile(L"lvskin-cut.skn", std::string("LZH", 3));
  EXPECT_EQ(lvskin_attach_file(damaged.c_str()), LVSKIN_E_SKIN);
  PumpFor(100);
  EXPECT_EQ(lvskin_is_attached(), 1);
  EXPECT_TRUE(IsSkinned(window));
}

TEST_F(ErrorsTest, WindowArgumentsAreChecked) {
  EXPECT_EQ(lvskin_exclude_window(nullptr), LVSKIN_E_ARGUMENT);
  EXPECT_EQ(lvskin_exclude_window(reinterpret_cast<HWND>(0x7ff0)), LVSKIN_E_WINDOW);
  EXPECT_EQ(lvskin_include_window(GetDesktopWindow()), LVSKIN_E_WINDOW);
  EXPECT_EQ(lvskin_exclude_class(nullptr), LVSKIN_E_ARGUMENT);
  EXPECT_EQ(lvskin_include_class(L""), LVSKIN_E_ARGUMENT);
  EXPECT_EQ(lvskin_is_skinned(nullptr), 0);
  EXPECT_EQ(lvskin_get_counts(nullptr), LVSKIN_E_ARGUMENT);
  COLORREF colour = 0;
  EXPECT_EQ(lvskin_color(L"NoSuchColour", &colour), LVSKIN_E_ARGUMENT);
  EXPECT_EQ(lvskin_draw_part(nullptr, nullptr, LVSKIN_PART_PUSH_BUTTON, 0), LVSKIN_E_ARGUMENT);
}

TEST(VersionTest, TheDllIsTheVersionOfItsHeader) {
  EXPECT_EQ(lvskin_version_number(), static_cast<unsigned>(LVSKIN_VERSION_NUMBER));
  EXPECT_STREQ(lvskin_version_string(), L"1.0.0");
}

}  // namespace
}  // namespace lvskin_test
