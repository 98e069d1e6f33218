#include "tests/lvskinrun/LauncherRun.h"

#include <tlhelp32.h>

#include <stdexcept>

#include "tests/e2e/driver/Process.h"
#include "tests/e2e/support/SkinFiles.h"
#include "tools/lvskinrun/LaunchCommand.h"

namespace lanvero::lvskinrun::testing {
namespace {

constexpr DWORD kPollMs = 50;
constexpr DWORD kEndMs = 5000;

// A file the launcher inherits as its standard error.
KernelHandle InheritableFile(const std::wstring& path) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot make the launcher's error file");
  return KernelHandle(file);
}

struct ChildProcess {
  DWORD id;
  std::wstring exe;  // the file name
};

// The processes whose parent is `parent`. Besides the program, Wine may
// start its own there: the console host of a console program without one,
// the desktop's explorer.exe for the first program that needs it.
std::vector<ChildProcess> ChildrenOf(DWORD parent) {
  std::vector<ChildProcess> children;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return children;
  const KernelHandle owner(snapshot);
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    if (entry.th32ParentProcessID == parent) children.push_back({entry.th32ProcessID, entry.szExeFile});
  }
  return children;
}

bool SameName(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

void EndProcess(const KernelHandle& process) {
  if (!process || WaitForSingleObject(process.Get(), 0) == WAIT_OBJECT_0) return;
  TerminateProcess(process.Get(), 1);
  WaitForSingleObject(process.Get(), kEndMs);
}

}  // namespace

std::wstring FromUtf8(std::string_view text) {
  if (text.empty()) return {};
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

std::wstring LauncherExe() { return e2e::BuildTreePath(L"bin/lvskinrun.exe"); }

std::unique_ptr<LauncherRun> LauncherRun::Start(const std::vector<std::wstring>& words, const std::wstring& launcher) {
  std::unique_ptr<LauncherRun> run(new LauncherRun);
  run->errorFile_ = e2e::TemporaryFile(L"err");
  const KernelHandle errors = InheritableFile(run->errorFile_);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdError = errors.Get();
  std::wstring commandLine = JoinCommandLine(launcher, words);
  PROCESS_INFORMATION info{};
  // A console program of its own, without a console window.
  if (!CreateProcessW(launcher.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                      &startup, &info)) {
    throw std::runtime_error("cannot start lvskinrun.exe: error " + std::to_string(GetLastError()));
  }
  CloseHandle(info.hThread);
  run->launcher_.Reset(info.hProcess);
  run->id_ = info.dwProcessId;
  return run;
}

LauncherRun::~LauncherRun() {
  EndProcess(program_);
  EndProcess(launcher_);
  DeleteFileW(errorFile_.c_str());
}

bool LauncherRun::WaitForExit(DWORD timeoutMs) const {
  return WaitForSingleObject(launcher_.Get(), timeoutMs) == WAIT_OBJECT_0;
}

DWORD LauncherRun::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(launcher_.Get(), &code);
  return code;
}

std::wstring LauncherRun::ErrorText() const {
  const std::vector<std::uint8_t> bytes = e2e::ReadWholeFile(errorFile_);
  return FromUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool LauncherRun::HasChild(const std::wstring& exe) const {
  for (const ChildProcess& child : ChildrenOf(id_)) {
    if (SameName(child.exe, exe)) return true;
  }
  return false;
}

DWORD LauncherRun::WaitForProgram(const std::wstring& exe, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  do {
    for (const ChildProcess& child : ChildrenOf(id_)) {
      if (!SameName(child.exe, exe)) continue;
      program_.Reset(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, child.id));
      if (program_) return child.id;
    }
    Sleep(kPollMs);
  } while (GetTickCount() - start < timeoutMs);
  return 0;
}

DWORD LauncherRun::ProgramExitCode() const {
  DWORD code = STILL_ACTIVE;
  if (program_) GetExitCodeProcess(program_.Get(), &code);
  return code;
}

FinishedRun RunToEnd(const std::vector<std::wstring>& words, const std::wstring& program, const std::wstring& launcher,
                     DWORD timeoutMs) {
  const std::unique_ptr<LauncherRun> run = LauncherRun::Start(words, launcher);
  FinishedRun finished;
  finished.ended = run->WaitForExit(timeoutMs);
  finished.exitCode = run->ExitCode();
  finished.errorText = run->ErrorText();
  finished.leftRunning = run->HasChild(program);
  // A launcher that did not end waits for a program it started: that one is
  // ended with it.
  if (!finished.ended) run->WaitForProgram(program, 0);
  return finished;
}

}  // namespace lanvero::lvskinrun::testing
