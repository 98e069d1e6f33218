// Giving a program that was started suspended its skin, before its first
// thread runs: the variables lvskin.dll reads when it loads, then
// lvskin.dll itself (its entry point checks the skin and sets the hook that
// wears it from the program's first window).
#pragma once

#include <windows.h>

#include <string>

namespace lanvero::lvskinrun {

// Sets the program's environment to the launcher's with the launch
// variables (the skin file, the program's first thread). They are not in
// the environment the program is created with: that must exist before the
// thread's id does, and the libraries that start on the first remote thread
// (a C runtime DLL copies the environment then) would keep copies of them
// that lvskin.dll, which removes them as it loads, does not reach.
void SetLaunchVariables(HANDLE process, const std::wstring& skinFile, DWORD firstThread);

// Loads `library` (lvskin.dll) into the program; false when it did not
// load there, or its entry point refused (the skin cannot be worn).
bool LoadEngineInto(HANDLE process, const std::wstring& library);

}  // namespace lanvero::lvskinrun
