#include "tools/lvskinrun/SystemError.h"

#include "tools/lvskinrun/LaunchFailure.h"

namespace lanvero::lvskinrun {

std::wstring SystemErrorText(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message(text ? text : L"", length);
  LocalFree(text);
  // The system's texts end with a line break.
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ')) {
    message.pop_back();
  }
  const std::wstring number = L"error " + std::to_wstring(code);
  return message.empty() ? number : message + L" (" + number + L")";
}

void ThrowLastError(const std::wstring& what) {
  const DWORD code = GetLastError();
  throw LaunchFailure(what + L": " + SystemErrorText(code));
}

}  // namespace lanvero::lvskinrun
