#include "skin/runtime/threads/ThreadEnd.h"

#include <windows.h>

#include "skin/runtime/threads/SkinThreads.h"

namespace lanvero {
namespace {

// Runs as the module's first TLS callback, before the runtime's own
// callbacks destroy the thread's thread_local state, which the engine
// still reads while it lets go (a DLL's entry point would come too late).
void NTAPI ThreadStartsOrEnds(PVOID, DWORD reason, PVOID) {
  try {
    if (reason == DLL_THREAD_ATTACH) SkinThreads::Get().ThreadStarted();
    if (reason == DLL_THREAD_DETACH) SkinThreads::Get().ThreadEnded();
  } catch (...) {
    // Nothing may leave the loader's call.
  }
}

}  // namespace
}  // namespace lanvero

// The TLS directory the runtime provides; referenced so that the linker
// keeps it (and with it the callback list below).
extern "C" const IMAGE_TLS_DIRECTORY _tls_used;

// Callbacks run in the order of their section names: .CRT$XLB comes before
// the runtime's own (.CRT$XLC and later).
extern "C" __attribute__((section(".CRT$XLB"), used)) const PIMAGE_TLS_CALLBACK lanvero_thread_callback =
    lanvero::ThreadStartsOrEnds;

namespace lanvero {

void KeepThreadEndCallback() {
  static volatile const void* kept[] = {&_tls_used, &lanvero_thread_callback};
  (void)kept;
}

}  // namespace lanvero
