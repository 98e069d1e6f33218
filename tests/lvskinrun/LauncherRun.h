// lvskinrun.exe started by a test as a person would start it from a
// console: its standard error goes to a file the test reads, and the
// program it starts is found as its child process.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/driver/Handles.h"

namespace lanvero::lvskinrun::testing {

using e2e::KernelHandle;

// UTF-8 text (the launcher's messages, the probe's report) as UTF-16.
std::wstring FromUtf8(std::string_view text);

// The build tree's launcher.
std::wstring LauncherExe();

class LauncherRun {
 public:
  // Starts `launcher` with `words` (each quoted as needed); throws
  // std::runtime_error when it cannot be started.
  static std::unique_ptr<LauncherRun> Start(const std::vector<std::wstring>& words,
                                            const std::wstring& launcher = LauncherExe());
  LauncherRun(const LauncherRun&) = delete;
  LauncherRun& operator=(const LauncherRun&) = delete;
  // Ends the program and the launcher if they still run.
  ~LauncherRun();

  DWORD Id() const { return id_; }
  bool WaitForExit(DWORD timeoutMs) const;
  DWORD ExitCode() const;
  // What the launcher wrote on its standard error (UTF-8, read as such).
  std::wstring ErrorText() const;

  // The process id of the program the launcher started, found by its
  // file name (`exe`) among the launcher's children; waits for it to
  // appear, 0 when none did within `timeoutMs`. Kept open, so that its exit
  // code can be read after it ended.
  DWORD WaitForProgram(const std::wstring& exe, DWORD timeoutMs = 15000);
  DWORD ProgramExitCode() const;
  // Whether a child process of the launcher with the file name `exe` runs.
  bool HasChild(const std::wstring& exe) const;

 private:
  LauncherRun() = default;

  KernelHandle launcher_;
  DWORD id_ = 0;
  std::wstring errorFile_;
  KernelHandle program_;
};

// Launches `words` and waits for the launcher to end (it must, within
// `timeoutMs`): for runs that stop before any program starts, or whose
// program ends by itself.
struct FinishedRun {
  bool ended = false;
  DWORD exitCode = 0;
  std::wstring errorText;
  bool leftRunning = false;  // a process named `program` runs as the launcher's child
};
FinishedRun RunToEnd(const std::vector<std::wstring>& words, const std::wstring& program,
                     const std::wstring& launcher = LauncherExe(), DWORD timeoutMs = 60000);

}  // namespace lanvero::lvskinrun::testing
