// lvskinrun: starts a program that was not built with the skin engine,
// skinned from its first window. See the usage text below.
#include <windows.h>

#include <exception>
#include <string>
#include <variant>
#include <vector>

#include "tools/lvskinrun/ErrorOutput.h"
#include "tools/lvskinrun/LaunchCommand.h"
#include "tools/lvskinrun/LaunchFailure.h"
#include "tools/lvskinrun/Preflight.h"
#include "tools/lvskinrun/ProgramSearch.h"
#include "tools/lvskinrun/SkinnedRun.h"

namespace {

using namespace lanvero::lvskinrun;

constexpr wchar_t kUsageText[] =
    L"  Starts PROGRAM (found as Windows finds programs) with ARGUMENTS, wearing the skin\n"
    L"  package FILE from its first window, and ends with the program's exit status.\n"
    L"  Exit status 2: a usage error, or a skin that cannot be worn (nothing is started);\n"
    L"  1: the program could not be started skinned (nothing is left running).\n";

int RunLauncher() {
  std::vector<std::wstring> words = SplitCommandLine(GetCommandLineW());
  words.erase(words.begin());
  const auto parsed = ParseLaunchWords(words);
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    ReportError(usage->reason);
    WriteErrorText(std::wstring(kUsageLine) + L"\n" + kUsageText);
    return kExitUsage;
  }
  const LaunchRequest& request = std::get<LaunchRequest>(parsed);
  const std::wstring skin = FullPath(request.skinFile);
  CheckSkin(skin);
  const std::wstring program = FindProgram(request.program);
  CheckProgram(program);
  const std::wstring engine = BesideLauncher(L"lvskin.dll");
  CheckEngineLibrary(engine);
  const DWORD exitCode = RunSkinned({program, JoinCommandLine(program, request.arguments), skin, engine});
  return static_cast<int>(exitCode);
}

}  // namespace

int main() {
  try {
    return RunLauncher();
  } catch (const LaunchFailure& failure) {
    ReportError(failure.Message());
    return failure.ExitStatus();
  } catch (const std::exception& failure) {
    const std::string what = failure.what();
    ReportError(L"failed: " + std::wstring(what.begin(), what.end()));
    return kExitNotStarted;
  }
}
