// Running a program skinned from its first window: it is started
// suspended, given the launch variables and lvskin.dll, and resumed only
// when the DLL took the skin; otherwise it is ended before it ran.
#pragma once

#include <windows.h>

#include <string>

namespace lanvero::lvskinrun {

struct LaunchPlan {
  std::wstring program;        // full path
  std::wstring commandLine;    // the program's path and its arguments, quoted
  std::wstring skinFile;       // full path
  std::wstring engineLibrary;  // lvskin.dll beside the launcher, full path
};

// Runs the program and returns its exit code once it ended. Throws a
// LaunchFailure, with no program left running, when it cannot be started
// skinned.
DWORD RunSkinned(const LaunchPlan& plan);

}  // namespace lanvero::lvskinrun
