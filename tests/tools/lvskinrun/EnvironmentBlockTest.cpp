// The environment the launched program runs with: the launcher's entries
// read from a block, the launch variables set over any of the same name,
// sorted by name as Windows keeps them, and the block ended properly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/lvskinrun/EnvironmentBlock.h"

namespace lanvero::lvskinrun {
namespace {

using Entries = std::vector<std::wstring>;

// The entries of a block, each up to its null, until the empty one.
Entries Split(const std::wstring& block) {
  Entries entries;
  size_t at = 0;
  while (at < block.size() && block[at] != L'\0') {
    const size_t end = block.find(L'\0', at);
    entries.push_back(block.substr(at, end - at));
    at = end + 1;
  }
  EXPECT_EQ(at + 1, block.size()) << "the block ends with exactly one extra null";
  return entries;
}

TEST(EnvironmentBlockTest, EntriesAreReadUpToTheEmptyOne) {
  const wchar_t block[] = L"A=1\0=C:=C:\\work\0PATH=C:\\x;C:\\y\0\0IGNORED=1\0";
  EXPECT_EQ(EnvironmentEntries(block), (Entries{L"A=1", L"=C:=C:\\work", L"PATH=C:\\x;C:\\y"}));
  EXPECT_TRUE(EnvironmentEntries(nullptr).empty());
}

TEST(EnvironmentBlockTest, SettingsReplaceTheirNameInAnyCaseAllIsSortedAndOnlyNamedVariablesAreKept) {
  const Entries launcher = {L"path=C:\\bin",
                            L"lvskin_launch_skin=old.skn",
                            L"Zeta=z",
                            L"alpha=a=b",
                            L"=C:=C:\\work",
                            L"NOEQUALS",
                            L"",
                            L"B="};
  const std::wstring block =
      EnvironmentBlockWith(launcher, {{L"LVSKIN_LAUNCH_SKIN", L"C:\\s.skn"}, {L"LVSKIN_LAUNCH_THREAD", L"36"}});
  EXPECT_EQ(Split(block), (Entries{L"alpha=a=b", L"B=", L"LVSKIN_LAUNCH_SKIN=C:\\s.skn", L"LVSKIN_LAUNCH_THREAD=36",
                                   L"path=C:\\bin", L"Zeta=z"}));
}

}  // namespace
}  // namespace lanvero::lvskinrun
