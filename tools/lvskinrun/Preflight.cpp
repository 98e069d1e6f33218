#include "tools/lvskinrun/Preflight.h"

#include <optional>
#include <string>

#include "skin/filecheck/SkinFileCheck.h"
#include "tools/lvskinrun/LaunchFailure.h"
#include "tools/lvskinrun/PeMachine.h"

namespace lanvero::lvskinrun {
namespace {

// A skin can have dozens of faults; the first few say enough.
constexpr size_t kReasonsShown = 8;

// The launcher that runs programs of `machine`, for the message that sends
// the person there.
std::wstring LauncherFor(Machine machine) {
  return machine == Machine::Amd64 ? L"the 64-bit lvskinrun.exe (build/win64/bin/lvskinrun.exe)"
                                   : L"the 32-bit lvskinrun.exe (build/win32/bin/lvskinrun.exe)";
}

std::wstring ThisLauncher() { return L"this lvskinrun is " + MachineName(LauncherMachine()); }

}  // namespace

void CheckSkin(const std::filesystem::path& skinFile) {
  const std::vector<std::wstring> reasons = CheckSkinFileAt(skinFile.wstring()).problems;
  if (reasons.empty()) return;
  std::wstring message = L"the skin package " + skinFile.wstring() + L" cannot be worn; nothing was started:";
  for (size_t i = 0; i < reasons.size() && i < kReasonsShown; ++i) message += L"\n  - " + reasons[i];
  if (reasons.size() > kReasonsShown) {
    message += L"\n  (and " + std::to_wstring(reasons.size() - kReasonsShown) + L" more)";
  }
  throw LaunchFailure(message, kExitUsage);
}

void CheckProgram(const std::filesystem::path& program) {
  const std::optional<Machine> machine = PeMachineOfFile(program);
  if (!machine) throw LaunchFailure(program.wstring() + L" is not a Windows program (it has no PE header)");
  if (*machine == LauncherMachine()) return;
  if (*machine != Machine::I386 && *machine != Machine::Amd64) {
    throw LaunchFailure(program.wstring() + L" is a program for another processor (" + MachineName(*machine) + L"); " +
                        ThisLauncher());
  }
  throw LaunchFailure(program.wstring() + L" is a " + MachineName(*machine) + L" program and " + ThisLauncher() +
                      L": start it with " + LauncherFor(*machine) + L" instead");
}

void CheckEngineLibrary(const std::filesystem::path& library) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(library, error)) {
    throw LaunchFailure(L"lvskin.dll is missing: it must be beside lvskinrun.exe (looked for " + library.wstring() +
                        L")");
  }
  const std::optional<Machine> machine = PeMachineOfFile(library);
  if (machine == LauncherMachine()) return;
  throw LaunchFailure(library.wstring() + L" is not the " + MachineName(LauncherMachine()) +
                      L" lvskin.dll that this lvskinrun loads into programs");
}

}  // namespace lanvero::lvskinrun
