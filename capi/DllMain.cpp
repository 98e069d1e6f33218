// lvskin.dll's entry point: the start of a program that the launcher
// (lvskinrun) started with the DLL loaded into it. (Threads that start and
// end are told to the engine by its own TLS callback, skin/runtime/threads.)
#include <windows.h>

#include <string>

#include "capi/Launch.h"

namespace {

// Reads and removes an environment variable of this process: the launcher
// sets it for this program alone, not for the programs it starts.
std::wstring TakeEnvironment(const wchar_t* name) {
  const DWORD length = GetEnvironmentVariableW(name, nullptr, 0);
  if (length == 0) return {};
  std::wstring value(length, L'\0');
  value.resize(GetEnvironmentVariableW(name, value.data(), length));
  SetEnvironmentVariableW(name, nullptr);
  return value;
}

// A program started by the launcher wears the skin the launcher named from
// its first window on. False when it cannot: the DLL then refuses to load,
// and the launcher ends the program before it ran.
bool StartForLauncher() {
  const std::wstring skin = TakeEnvironment(lanvero::capi::kLaunchSkinVariable);
  const std::wstring thread = TakeEnvironment(lanvero::capi::kLaunchThreadVariable);
  if (skin.empty()) return true;
  const DWORD uiThread = static_cast<DWORD>(wcstoul(thread.c_str(), nullptr, 10));
  return uiThread != 0 && lanvero::capi::WearFromLaunch(skin, uiThread);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  try {
    if (reason == DLL_PROCESS_ATTACH) return StartForLauncher() ? TRUE : FALSE;
  } catch (...) {
    // Nothing may leave the loader's call.
  }
  return TRUE;
}
