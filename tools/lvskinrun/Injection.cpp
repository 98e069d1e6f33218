#include "tools/lvskinrun/Injection.h"

#include <tlhelp32.h>

#include <memory>
#include <span>
#include <vector>

#include "capi/Launch.h"
#include "tools/lvskinrun/EnvironmentBlock.h"
#include "tools/lvskinrun/Handles.h"
#include "tools/lvskinrun/LaunchFailure.h"
#include "tools/lvskinrun/RemoteCall.h"

namespace lanvero::lvskinrun {
namespace {

std::vector<std::wstring> LauncherEnvironment() {
  const std::unique_ptr<wchar_t, decltype(&FreeEnvironmentStringsW)> block(GetEnvironmentStringsW(),
                                                                           &FreeEnvironmentStringsW);
  return EnvironmentEntries(block.get());
}

// The bytes of a text with its terminating null.
std::span<const std::byte> TextBytes(const std::wstring& text) {
  return std::as_bytes(std::span<const wchar_t>(text.c_str(), text.size() + 1));
}

// Whether the program's module list holds `library`. LoadLibraryW's result
// reaches the launcher as a thread's 32-bit exit code: a 64-bit module
// handle can end in 32 zero bits, so a zero is confirmed here.
bool HoldsModule(HANDLE process, const std::wstring& library) {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, GetProcessId(process));
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  const KernelHandle owner(snapshot);
  MODULEENTRY32W module{};
  module.dwSize = sizeof module;
  for (BOOL more = Module32FirstW(snapshot, &module); more; more = Module32NextW(snapshot, &module)) {
    if (CompareStringOrdinal(module.szExePath, -1, library.c_str(), -1, TRUE) == CSTR_EQUAL) return true;
  }
  return false;
}

}  // namespace

void SetLaunchVariables(HANDLE process, const std::wstring& skinFile, DWORD firstThread) {
  const std::wstring block =
      EnvironmentBlockWith(LauncherEnvironment(), {{capi::kLaunchSkinVariable, skinFile},
                                                   {capi::kLaunchThreadVariable, std::to_wstring(firstThread)}});
  const auto bytes = std::as_bytes(std::span<const wchar_t>(block));
  if (CallKernel32In(process, "SetEnvironmentStringsW", bytes) == FALSE) {
    throw LaunchFailure(L"cannot set the skin's variables in the program's environment");
  }
}

bool LoadEngineInto(HANDLE process, const std::wstring& library) {
  return CallKernel32In(process, "LoadLibraryW", TextBytes(library)) != 0 || HoldsModule(process, library);
}

}  // namespace lanvero::lvskinrun
