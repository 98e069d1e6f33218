// Where the files of a launch are: the program as CreateProcess would find
// it, the skin as a full path the program can open from any folder, and
// lvskin.dll beside the launcher.
#pragma once

#include <string>

namespace lanvero::lvskinrun {

// The full path of PROGRAM, searched as CreateProcess searches a program
// named without a path: ".exe" added when it has no extension, then the
// launcher's folder, the current folder, the system folders and PATH.
// Throws a LaunchFailure when there is none.
std::wstring FindProgram(const std::wstring& program);

// `path` made absolute against the current folder.
std::wstring FullPath(const std::wstring& path);

// A file in the launcher's own folder.
std::wstring BesideLauncher(const std::wstring& fileName);

}  // namespace lanvero::lvskinrun
