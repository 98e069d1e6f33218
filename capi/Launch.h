#pragma once
// How lvskinrun hands a program its skin. The launcher starts the program
// suspended with two environment variables of its own, loads lvskin.dll
// into it through a remote thread, and resumes it; the DLL's entry point
// reads (and removes) the variables, checks the skin, and sets a hook on
// the program's first thread that wears the skin from its first window.

#include <windows.h>

#include <string>

namespace lanvero::capi {

inline constexpr wchar_t kLaunchSkinVariable[] = L"LVSKIN_LAUNCH_SKIN";      // the skin package file
inline constexpr wchar_t kLaunchThreadVariable[] = L"LVSKIN_LAUNCH_THREAD";  // the program's first thread, decimal

// Checks the skin file and arranges for the thread `uiThread` to wear it
// from its first window; false when the skin cannot be worn.
bool WearFromLaunch(const std::wstring& skinFile, DWORD uiThread);

}  // namespace lanvero::capi
