#include "tools/lvskinrun/SkinnedRun.h"

#include "tools/lvskinrun/Handles.h"
#include "tools/lvskinrun/Injection.h"
#include "tools/lvskinrun/LaunchFailure.h"
#include "tools/lvskinrun/SystemError.h"

namespace lanvero::lvskinrun {
namespace {

// A program created suspended. Until it is resumed, ending this object ends
// the program: a launch that fails half-way never leaves a program that
// runs unskinned.
class SuspendedProgram {
 public:
  explicit SuspendedProgram(const LaunchPlan& plan) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The program writes and reads where the launcher does.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION info{};
    std::wstring commandLine = plan.commandLine;  // CreateProcessW may write into it
    if (!CreateProcessW(plan.program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                        nullptr, &startup, &info)) {
      ThrowLastError(L"cannot start " + plan.program);
    }
    process_.Reset(info.hProcess);
    thread_.Reset(info.hThread);
    threadId_ = info.dwThreadId;
  }
  ~SuspendedProgram() {
    if (!thread_) return;
    TerminateProcess(process_.Get(), kExitNotStarted);
    WaitForSingleObject(process_.Get(), INFINITE);
  }
  SuspendedProgram(const SuspendedProgram&) = delete;
  SuspendedProgram& operator=(const SuspendedProgram&) = delete;

  HANDLE Process() const { return process_.Get(); }
  DWORD FirstThread() const { return threadId_; }

  // Lets the first thread run; from now on the program is on its own.
  void Resume() {
    if (ResumeThread(thread_.Get()) == static_cast<DWORD>(-1)) ThrowLastError(L"cannot resume the program");
    thread_.Reset();
  }

  DWORD WaitForExitCode() const {
    if (WaitForSingleObject(process_.Get(), INFINITE) != WAIT_OBJECT_0) ThrowLastError(L"cannot wait for the program");
    DWORD code = 0;
    if (!GetExitCodeProcess(process_.Get(), &code)) ThrowLastError(L"cannot read the program's exit code");
    return code;
  }

 private:
  KernelHandle process_;
  KernelHandle thread_;
  DWORD threadId_ = 0;
};

}  // namespace

DWORD RunSkinned(const LaunchPlan& plan) {
  SuspendedProgram program(plan);
  SetLaunchVariables(program.Process(), plan.skinFile, program.FirstThread());
  if (!LoadEngineInto(program.Process(), plan.engineLibrary)) {
    throw LaunchFailure(plan.engineLibrary + L" did not load into " + plan.program +
                        L", or refused the skin there; the program was ended before it ran");
  }
  program.Resume();
  return program.WaitForExitCode();
}

}  // namespace lanvero::lvskinrun
