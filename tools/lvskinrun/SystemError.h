// Failures of system calls, told in the system's own words.
#pragma once

#include <windows.h>

#include <string>

namespace lanvero::lvskinrun {

// The system's text for an error code, with the code: "Access denied.
// (error 5)".
std::wstring SystemErrorText(DWORD code);

// Throws a LaunchFailure saying `what` failed, and why (GetLastError).
[[noreturn]] void ThrowLastError(const std::wstring& what);

}  // namespace lanvero::lvskinrun
