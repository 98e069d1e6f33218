// What the launcher makes sure of before it starts anything, so that a
// launch that cannot succeed never leaves a program running: the skin can
// be worn (checked by the engine's own checker), and the program and
// lvskin.dll are images of the launcher's architecture. Each check throws
// a LaunchFailure whose message names the file and what is wrong.
// Portable, tested natively.
#pragma once

#include <filesystem>

namespace lanvero::lvskinrun {

// The skin package file; exit status 2 when the engine cannot wear it.
void CheckSkin(const std::filesystem::path& skinFile);
// The program found for PROGRAM: a PE image of the launcher's architecture.
void CheckProgram(const std::filesystem::path& program);
// lvskin.dll beside the launcher: present, and of the same architecture.
void CheckEngineLibrary(const std::filesystem::path& library);

}  // namespace lanvero::lvskinrun
