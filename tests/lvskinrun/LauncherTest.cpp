// lvskinrun end to end with a tiny program of the tests' own
// (lvskinrun_probe.exe), which reports what reached it and exits with a
// status it is told: the arguments arrive as given, the environment is the
// launcher's, lvskin.dll is loaded and has taken its variables away, and
// the launcher ends with the program's status. Input the launcher cannot
// use ends it with a message on its standard error and a non-zero status,
// and a skin it cannot use never lets a program start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/driver/Desktop.h"
#include "tests/e2e/driver/Process.h"
#include "tests/e2e/support/SkinFiles.h"
#include "tests/lvskinrun/LauncherRun.h"

namespace lanvero::lvskinrun::testing {
namespace {

constexpr DWORD kUsageExit = 2;
constexpr DWORD kNotStartedExit = 1;

constexpr wchar_t kProbe[] = L"lvskinrun_probe.exe";
constexpr wchar_t kNotepad[] = L"notepad.exe";

std::wstring ProbeExe() { return e2e::BuildTreePath(std::wstring(L"tests/lvskinrun/") + kProbe); }
std::wstring Paleglass() { return e2e::BuiltSkinPath(L"paleglass"); }

bool Contains(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

// The probe's report: each "key<TAB>value" line; arguments in order.
struct ProbeReport {
  bool written = false;
  std::vector<std::wstring> arguments;
  std::map<std::wstring, std::wstring> values;
};

ProbeReport ReadReport(const std::wstring& path) {
  ProbeReport report;
  std::ifstream file{std::filesystem::path(path), std::ios::binary};
  report.written = file.good();
  for (std::string line; std::getline(file, line);) {
    const std::wstring wide = FromUtf8(line);
    const size_t tab = wide.find(L'\t');
    if (tab == std::wstring::npos) continue;
    const std::wstring key = wide.substr(0, tab), value = wide.substr(tab + 1);
    if (key == L"arg") {
      report.arguments.push_back(value);
    } else {
      report.values[key] = value;
    }
  }
  return report;
}

class LauncherTest : public ::testing::Test {
 protected:
  void TearDown() override { DeleteFileW(report_.c_str()); }

  // The launcher's words that start the probe with the skin, a report
  // file that does not exist yet, and the exit status.
  std::vector<std::wstring> ProbeWords(const std::wstring& skin, const std::wstring& status) {
    report_ = e2e::TemporaryFile(L"rep");
    DeleteFileW(report_.c_str());
    return {L"--skin", skin, ProbeExe(), report_, status};
  }

  std::wstring report_;
};

// A message of the launcher's own on its standard error.
::testing::AssertionResult SaysOnce(const FinishedRun& run, const std::wstring& part) {
  if (!Contains(run.errorText, L"lvskinrun: " + part)) {
    return ::testing::AssertionFailure() << "no \"" << part << "\" in: " << run.errorText;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(LauncherTest, ArgumentsAndEnvironmentReachTheProgramAndItsExitStatusComesBack) {
  SetEnvironmentVariableW(L"LVSKINRUN_TEST_MARK", L"from the test \u4E2D");
  const std::vector<std::wstring> arguments = {L"two words", L"say \"hi\"", LR"(C:\dir with space\)",
                                               L"",          LR"(a\\b)",    L"\u4E2D\u6587",
                                               L"--skin",    LR"(end\")"};
  std::vector<std::wstring> words = ProbeWords(Paleglass(), L"7");
  words.insert(words.end(), arguments.begin(), arguments.end());
  const FinishedRun run = RunToEnd(words, kProbe);
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.exitCode, 7u) << run.errorText;
  const ProbeReport report = ReadReport(report_);
  ASSERT_TRUE(report.written) << "the probe did not run: " << run.errorText;
  EXPECT_EQ(report.arguments, arguments);
  EXPECT_EQ(report.values.at(L"lvskin.dll"), L"1") << "lvskin.dll was not loaded in the program";
  EXPECT_EQ(report.values.at(L"system LVSKIN_LAUNCH_SKIN"), L"0") << "lvskin.dll left its variable behind";
  EXPECT_EQ(report.values.at(L"crt LVSKIN_LAUNCH_SKIN"), L"0") << "the C runtime kept a copy of the variable";
  EXPECT_EQ(report.values.at(L"LVSKINRUN_TEST_MARK"), L"from the test \u4E2D");
  EXPECT_FALSE(run.leftRunning);

  EXPECT_EQ(RunToEnd(ProbeWords(Paleglass(), L"0"), kProbe).exitCode, 0u);
  EXPECT_EQ(RunToEnd(ProbeWords(Paleglass(), L"-1073741819"), kProbe).exitCode, 0xC0000005u)
      << "a crash status passes too";
}

TEST_F(LauncherTest, ASkinThatCannotBeWornStopsTheLaunchBeforeAnyProgramStarts) {
  const std::wstring missing = e2e::TemporaryFile(L"mis");
  DeleteFileW(missing.c_str());
  const std::wstring damaged = e2e::RandomBytesFile();
  for (const std::wstring& skin : {missing, damaged}) {
    const FinishedRun probeRun = RunToEnd(ProbeWords(skin, L"0"), kProbe);
    ASSERT_TRUE(probeRun.ended);
    EXPECT_EQ(probeRun.exitCode, kUsageExit);
    EXPECT_TRUE(SaysOnce(probeRun, L"the skin package " + skin + L" cannot be worn; nothing was started:\n  - "));
    EXPECT_FALSE(ReadReport(report_).written) << "the program ran";
    EXPECT_FALSE(probeRun.leftRunning);

    const FinishedRun notepadRun = RunToEnd({L"--skin", skin, kNotepad}, kNotepad);
    EXPECT_TRUE(notepadRun.ended) << "the launcher waits for a program it should not have started";
    EXPECT_EQ(notepadRun.exitCode, kUsageExit);
    EXPECT_FALSE(notepadRun.leftRunning);
    if (skin == missing) {
      EXPECT_TRUE(Contains(notepadRun.errorText, L"\n  - there is no such file\n")) << notepadRun.errorText;
    }
  }
  DeleteFileW(damaged.c_str());
}

TEST_F(LauncherTest, AMissingProgramOrAUsageErrorIsSaidOnTheStandardError) {
  const FinishedRun absent = RunToEnd({L"--skin", Paleglass(), L"no-such-program-here"}, L"no-such-program-here.exe");
  EXPECT_EQ(absent.exitCode, kNotStartedExit);
  EXPECT_TRUE(SaysOnce(absent, L"cannot find the program \"no-such-program-here\""));

  const FinishedRun empty = RunToEnd({}, kNotepad);
  EXPECT_EQ(empty.exitCode, kUsageExit);
  EXPECT_TRUE(SaysOnce(empty, L"no arguments"));
  EXPECT_TRUE(Contains(empty.errorText, L"\nusage: lvskinrun --skin FILE PROGRAM [ARGUMENTS...]\n"));

  const FinishedRun noProgram = RunToEnd({L"--skin", Paleglass()}, kNotepad);
  EXPECT_EQ(noProgram.exitCode, kUsageExit);
  EXPECT_TRUE(SaysOnce(noProgram, L"no program to start"));
  const FinishedRun noOption = RunToEnd({kNotepad}, kNotepad);
  EXPECT_EQ(noOption.exitCode, kUsageExit);
  EXPECT_TRUE(SaysOnce(noOption, L"the first argument must be --skin"));
}

// A copy of the launcher in a folder of its own, with the files given.
class LauncherCopy {
 public:
  explicit LauncherCopy(const std::vector<std::wstring>& besideIt) {
    folder_ = e2e::TemporaryFile(L"dir");
    DeleteFileW(folder_.c_str());
    CreateDirectoryW(folder_.c_str(), nullptr);
    CopyFileW(LauncherExe().c_str(), Exe().c_str(), FALSE);
    for (const std::wstring& file : besideIt) {
      CopyFileW(file.c_str(), (folder_ + L"\\" + std::filesystem::path(file).filename().wstring()).c_str(), FALSE);
    }
  }
  ~LauncherCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(folder_), ignored);
  }
  std::wstring Exe() const { return folder_ + L"\\lvskinrun.exe"; }
  std::wstring Folder() const { return folder_; }

 private:
  std::wstring folder_;
};

TEST_F(LauncherTest, ALauncherWithoutItsDllSaysSoAndStartsNothing) {
  const LauncherCopy alone({});
  const FinishedRun run = RunToEnd(ProbeWords(Paleglass(), L"0"), kProbe, alone.Exe());
  EXPECT_EQ(run.exitCode, kNotStartedExit);
  EXPECT_TRUE(SaysOnce(run, L"lvskin.dll is missing: it must be beside lvskinrun.exe"));
  EXPECT_FALSE(ReadReport(report_).written) << "the program ran";
}

// The other Windows tree (LANVERO_OTHER_TREE, set by CTest), whose
// programs are of the other architecture.
std::wstring OtherTreeFile(const wchar_t* relative) {
  const char* tree = std::getenv("LANVERO_OTHER_TREE");
  if (!tree || !*tree) return L"";
  std::wstring path = L"Z:" + FromUtf8(tree) + L"\\" + relative;
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES ? L"" : path;
}

TEST_F(LauncherTest, AProgramOrDllOfTheOtherArchitectureNamesTheLauncherToUse) {
  std::wstring program;
  for (const wchar_t* candidate : {L"bin\\lvskinrun.exe", L"bin\\Lanvero.exe", L"bin\\SkinGallery.exe"}) {
    if (program.empty()) program = OtherTreeFile(candidate);
  }
  const std::wstring otherDll = OtherTreeFile(L"bin\\lvskin.dll");
  if (program.empty() || otherDll.empty()) {
    GTEST_SKIP() << "the other architecture's tree is not built (LANVERO_OTHER_TREE): nothing to start";
  }
  const bool launcherIs64 = sizeof(void*) == 8;
  const std::wstring programName = std::filesystem::path(program).filename().wstring();
  const FinishedRun run = RunToEnd({L"--skin", Paleglass(), program}, programName);
  EXPECT_EQ(run.exitCode, kNotStartedExit);
  EXPECT_TRUE(
      SaysOnce(run, program + (launcherIs64 ? L" is a 32-bit (x86) program" : L" is a 64-bit (x86-64) program")));
  EXPECT_TRUE(
      Contains(run.errorText, launcherIs64 ? L"build/win32/bin/lvskinrun.exe" : L"build/win64/bin/lvskinrun.exe"))
      << run.errorText;
  EXPECT_FALSE(run.leftRunning);

  const LauncherCopy withForeignDll({otherDll});
  const FinishedRun foreign = RunToEnd(ProbeWords(Paleglass(), L"0"), kProbe, withForeignDll.Exe());
  EXPECT_EQ(foreign.exitCode, kNotStartedExit);
  EXPECT_TRUE(SaysOnce(foreign, withForeignDll.Folder() + L"\\lvskin.dll is not the "));
  EXPECT_FALSE(ReadReport(report_).written) << "the program ran";
}

}  // namespace
}  // namespace lanvero::lvskinrun::testing
