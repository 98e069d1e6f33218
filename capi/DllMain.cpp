// lvskin.dll's entry point: the thread notifications that take new threads
// in and release the engines of threads that end, and the start of a
// program that the launcher (lvskinrun) started with the DLL loaded into it.
#include <windows.h>

#include <string>

#include "capi/Launch.h"
#include "capi/SkinHost.h"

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

// A thread that ends gives its windows back and frees its engine. This runs
// as the module's first TLS callback, before the runtime's own callbacks
// destroy the thread's thread_local state (which the engine still reads
// while it lets go); the DLL's entry point would come too late.
void NTAPI ThreadEnds(PVOID, DWORD reason, PVOID) {
  if (reason != DLL_THREAD_DETACH) return;
  try {
    lanvero::capi::SkinHost::Get().ThreadEnded();
  } catch (...) {
    // Nothing may leave the loader's call.
  }
}

}  // namespace

// The TLS directory the runtime provides; referenced so that the linker
// keeps it (and with it the callback list below) in the DLL.
extern "C" const IMAGE_TLS_DIRECTORY _tls_used;

// Callbacks run in the order of their section names: .CRT$XLB comes before
// the runtime's own (.CRT$XLC and later).
extern "C" __attribute__((section(".CRT$XLB"), used)) const PIMAGE_TLS_CALLBACK lvskin_thread_end_callback = ThreadEnds;

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  (void)&_tls_used;
  try {
    switch (reason) {
      case DLL_PROCESS_ATTACH: return StartForLauncher() ? TRUE : FALSE;
      case DLL_THREAD_ATTACH: lanvero::capi::SkinHost::Get().ThreadStarted(); break;
      default: break;
    }
  } catch (...) {
    // Nothing may leave the loader's call.
  }
  return TRUE;
}
