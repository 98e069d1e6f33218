#include "tools/lvskinrun/ProgramSearch.h"

#include <windows.h>

#include "tools/lvskinrun/LaunchFailure.h"
#include "tools/lvskinrun/SystemError.h"

namespace lanvero::lvskinrun {
namespace {

// Calls `get(buffer, size)`, which answers the length it needs when the
// buffer is too small (as SearchPathW and GetFullPathNameW do), until the
// answer fits; empty when it fails.
template <typename Get>
std::wstring GrowingBuffer(Get get) {
  std::wstring buffer(MAX_PATH, L'\0');
  while (true) {
    const DWORD length = get(buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) return buffer.substr(0, length);
    buffer.resize(length + 1);
  }
}

}  // namespace

std::wstring FindProgram(const std::wstring& program) {
  const std::wstring found = GrowingBuffer([&](wchar_t* buffer, DWORD size) {
    return SearchPathW(nullptr, program.c_str(), L".exe", size, buffer, nullptr);
  });
  if (found.empty()) {
    const DWORD code = GetLastError();
    throw LaunchFailure(L"cannot find the program \"" + program +
                        L"\" (looked as Windows does: beside lvskinrun, in the current folder, the system folders "
                        L"and PATH): " +
                        SystemErrorText(code));
  }
  return found;
}

std::wstring FullPath(const std::wstring& path) {
  const std::wstring full =
      GrowingBuffer([&](wchar_t* buffer, DWORD size) { return GetFullPathNameW(path.c_str(), size, buffer, nullptr); });
  if (full.empty()) ThrowLastError(L"cannot make a full path of \"" + path + L"\"");
  return full;
}

std::wstring BesideLauncher(const std::wstring& fileName) {
  std::wstring launcher(MAX_PATH, L'\0');
  DWORD length = 0;
  while ((length = GetModuleFileNameW(nullptr, launcher.data(), static_cast<DWORD>(launcher.size()))) ==
         launcher.size()) {
    launcher.resize(launcher.size() * 2);
  }
  if (length == 0) ThrowLastError(L"cannot read the launcher's own path");
  launcher.resize(length);
  return launcher.substr(0, launcher.find_last_of(L"\\/") + 1) + fileName;
}

}  // namespace lanvero::lvskinrun
