// The launcher's own words, and the program's command line built from its
// arguments: every argument comes back from the C runtime's split exactly,
// and known command lines split as the runtime documents.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "tools/lvskinrun/LaunchCommand.h"

namespace lanvero::lvskinrun {
namespace {

using Words = std::vector<std::wstring>;

std::wstring UsageReason(const Words& words) {
  const auto parsed = ParseLaunchWords(words);
  const auto* usage = std::get_if<UsageError>(&parsed);
  return usage ? usage->reason : L"";
}

TEST(LaunchCommandTest, TheLauncherTakesTheSkinThenTheProgramThenItsArguments) {
  const auto parsed = ParseLaunchWords({L"--skin", L"a.skn", L"notepad", L"--skin", L"x"});
  ASSERT_TRUE(std::holds_alternative<LaunchRequest>(parsed));
  const LaunchRequest& request = std::get<LaunchRequest>(parsed);
  EXPECT_EQ(request.skinFile, L"a.skn");
  EXPECT_EQ(request.program, L"notepad");
  EXPECT_EQ(request.arguments, (Words{L"--skin", L"x"})) << "words after the program are the program's";
  EXPECT_TRUE(std::get<LaunchRequest>(ParseLaunchWords({L"--skin", L"a.skn", L"notepad"})).arguments.empty());
}

TEST(LaunchCommandTest, EveryOtherFormIsAUsageErrorThatSaysWhy) {
  EXPECT_EQ(UsageReason({}), L"no arguments");
  EXPECT_EQ(UsageReason({L"notepad"}), L"the first argument must be --skin, not \"notepad\"");
  EXPECT_EQ(UsageReason({L"--SKIN", L"a.skn", L"notepad"}), L"the first argument must be --skin, not \"--SKIN\"");
  EXPECT_EQ(UsageReason({L"--skin"}), L"--skin needs a skin package file");
  EXPECT_EQ(UsageReason({L"--skin", L"", L"notepad"}), L"--skin needs a skin package file");
  EXPECT_EQ(UsageReason({L"--skin", L"a.skn"}), L"no program to start");
  EXPECT_EQ(UsageReason({L"--skin", L"a.skn", L""}), L"no program to start");
}

TEST(LaunchCommandTest, KnownCommandLinesSplitAsTheRuntimeSplitsThem) {
  struct Case {
    const wchar_t* line;
    Words words;
  };
  const Case cases[] = {
      {LR"(p "a b c" d e)", {L"p", L"a b c", L"d", L"e"}},
      {LR"(p "ab\"c" "\\" d)", {L"p", L"ab\"c", L"\\", L"d"}},
      {LR"(p a\\\b d"e f"g h)", {L"p", LR"(a\\\b)", L"de fg", L"h"}},
      {LR"(p a\\\"b c d)", {L"p", LR"(a\"b)", L"c", L"d"}},
      {LR"(p a\\\\"b c" d e)", {L"p", LR"(a\\b c)", L"d", L"e"}},
      {LR"(p a"b"" c d)", {L"p", LR"(ab" c d)"}},
      {L"p \t a\t\tb  ", {L"p", L"a", L"b"}},
      {LR"(p "" x)", {L"p", L"", L"x"}},
      {LR"(p trailing\)", {L"p", LR"(trailing\)"}},
      // The program's name: quotes anywhere, no escapes.
      {LR"("C:\Program Files\x.exe" a)", {LR"(C:\Program Files\x.exe)", L"a"}},
      {LR"(C:\"Program Files"\x.exe a)", {LR"(C:\Program Files\x.exe)", L"a"}},
      {LR"(C:\dir\x.exe)", {LR"(C:\dir\x.exe)"}},
      {L"", {L""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words) << "line: " << std::wstring(c.line);
}

TEST(LaunchCommandTest, ArgumentsAreQuotedOnlyWhenTheyMustBe) {
  EXPECT_EQ(QuoteArgument(L"plain"), L"plain");
  EXPECT_EQ(QuoteArgument(LR"(C:\dir\file.txt)"), LR"(C:\dir\file.txt)") << "backslashes alone need nothing";
  EXPECT_EQ(QuoteArgument(L""), LR"("")");
  EXPECT_EQ(QuoteArgument(L"two words"), LR"("two words")");
  EXPECT_EQ(QuoteArgument(LR"(say "hi")"), LR"("say \"hi\"")");
  EXPECT_EQ(QuoteArgument(LR"(C:\my dir\)"), LR"("C:\my dir\\")") << "a backslash before the closing quote";
  EXPECT_EQ(QuoteArgument(LR"(a\"b)"), LR"("a\\\"b")");
  EXPECT_EQ(JoinCommandLine(LR"(C:\Program Files\x.exe)", {L"a", L"b c"}), LR"("C:\Program Files\x.exe" a "b c")");
}

TEST(LaunchCommandTest, EveryArgumentComesBackFromTheSplitUnchanged) {
  const Words arguments = {L"",          L" ",      L"plain",        L"two words",    L"tab\there", L"new\nline",
                           L"\"",        L"\"\"",   LR"(\")",        LR"(\\")",       LR"(end\)",   LR"(end\\)",
                           LR"(\\h\s\)", L"a\\\"b", LR"(C:\a b\c\)", L"\u4E2D\u6587", L"--skin",    L"\"lead",
                           L"trail\"",   L"x\\ \\"};
  const std::wstring program = LR"(C:\Program Files\dir\prog.exe)";
  Words expected = {program};
  expected.insert(expected.end(), arguments.begin(), arguments.end());
  EXPECT_EQ(SplitCommandLine(JoinCommandLine(program, arguments)), expected);
  // Each alone too, after the launcher's own words, as the launcher reads them.
  for (const std::wstring& argument : arguments) {
    const Words words = SplitCommandLine(L"lvskinrun.exe --skin s.skn p " + QuoteArgument(argument));
    ASSERT_EQ(words.size(), 5u) << std::wstring(argument);
    EXPECT_EQ(words[4], argument);
  }
}

}  // namespace
}  // namespace lanvero::lvskinrun
