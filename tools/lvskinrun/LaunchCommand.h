// The launcher's command line, `lvskinrun --skin FILE PROGRAM [ARGUMENTS...]`,
// and the program's own command line built from it. Windows hands a program
// one string; the C runtime splits it into words by rules of quotes and
// backslashes. Both directions follow those rules, so that every argument
// reaches the program exactly as the launcher received it. Portable: no
// windows.h, tested natively.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lanvero::lvskinrun {

// What the person asked for.
struct LaunchRequest {
  std::wstring skinFile;
  std::wstring program;
  std::vector<std::wstring> arguments;  // passed on unchanged
};

// A command line that does not have the launcher's form, and why.
struct UsageError {
  std::wstring reason;
};

inline constexpr wchar_t kUsageLine[] = L"usage: lvskinrun --skin FILE PROGRAM [ARGUMENTS...]";

// Reads the launcher's words (its own name left out).
std::variant<LaunchRequest, UsageError> ParseLaunchWords(const std::vector<std::wstring>& words);

// Splits a whole command line into words as the C runtime does: the first
// word (the program's name) ends at a blank outside quotes and knows no
// escapes; in the other words, backslashes before a quote escape it.
std::vector<std::wstring> SplitCommandLine(std::wstring_view commandLine);

// One argument written so that SplitCommandLine gives it back unchanged
// (quoted only when it holds a blank or a quote, or is empty).
std::wstring QuoteArgument(std::wstring_view argument);

// The program's command line: its path (always quoted: a path holds no
// quote) and the arguments.
std::wstring JoinCommandLine(std::wstring_view program, const std::vector<std::wstring>& arguments);

}  // namespace lanvero::lvskinrun
