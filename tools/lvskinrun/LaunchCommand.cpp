#include "tools/lvskinrun/LaunchCommand.h"

namespace lanvero::lvskinrun {
namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// A word must be quoted when the runtime would split it or read its quotes;
// newlines and vertical tabs are quoted too, for parsers that split there.
bool NeedsQuotes(std::wstring_view argument) {
  return argument.empty() || argument.find_first_of(L" \t\n\v\"") != std::wstring_view::npos;
}

// The program's name: up to the first blank outside quotes; quotes are
// dropped and backslashes are plain characters (a path ends in none).
size_t ReadProgramName(std::wstring_view line, std::wstring& name) {
  bool quoted = false;
  size_t at = 0;
  for (; at < line.size() && (quoted || !IsBlank(line[at])); ++at) {
    if (line[at] == L'"') {
      quoted = !quoted;
    } else {
      name += line[at];
    }
  }
  return at;
}

// One word from `at` (no blank there); returns where it ended. 2n
// backslashes before a quote stand for n and the quote opens or closes a
// quoted part; 2n+1 stand for n and a literal quote. Inside a quoted part,
// two quotes stand for one (the runtimes since 2008).
size_t ReadWord(std::wstring_view line, size_t at, std::wstring& word) {
  bool quoted = false;
  while (at < line.size()) {
    size_t backslashes = 0;
    for (; at < line.size() && line[at] == L'\\'; ++at) ++backslashes;
    if (at < line.size() && line[at] == L'"') {
      word.append(backslashes / 2, L'\\');
      if (backslashes % 2 == 1) {
        word += L'"';
      } else if (quoted && at + 1 < line.size() && line[at + 1] == L'"') {
        word += L'"';
        ++at;
      } else {
        quoted = !quoted;
      }
      ++at;
      continue;
    }
    word.append(backslashes, L'\\');
    if (at == line.size() || (IsBlank(line[at]) && !quoted)) break;
    word += line[at++];
  }
  return at;
}

}  // namespace

std::variant<LaunchRequest, UsageError> ParseLaunchWords(const std::vector<std::wstring>& words) {
  if (words.empty()) return UsageError{L"no arguments"};
  if (words[0] != L"--skin") return UsageError{L"the first argument must be --skin, not \"" + words[0] + L"\""};
  if (words.size() < 2 || words[1].empty()) return UsageError{L"--skin needs a skin package file"};
  if (words.size() < 3 || words[2].empty()) return UsageError{L"no program to start"};
  return LaunchRequest{words[1], words[2], std::vector<std::wstring>(words.begin() + 3, words.end())};
}

std::vector<std::wstring> SplitCommandLine(std::wstring_view commandLine) {
  std::vector<std::wstring> words(1);
  size_t at = ReadProgramName(commandLine, words[0]);
  while (true) {
    while (at < commandLine.size() && IsBlank(commandLine[at])) ++at;
    if (at == commandLine.size()) return words;
    at = ReadWord(commandLine, at, words.emplace_back());
  }
}

std::wstring QuoteArgument(std::wstring_view argument) {
  if (!NeedsQuotes(argument)) return std::wstring(argument);
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled, and the quote escaped.
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    quoted += c;
    backslashes = 0;
  }
  // Those before the closing quote are doubled, so that it closes.
  quoted.append(2 * backslashes, L'\\');
  return quoted + L'"';
}

std::wstring JoinCommandLine(std::wstring_view program, const std::vector<std::wstring>& arguments) {
  std::wstring line = L"\"" + std::wstring(program) + L"\"";
  for (const std::wstring& argument : arguments) line += L" " + QuoteArgument(argument);
  return line;
}

}  // namespace lanvero::lvskinrun
