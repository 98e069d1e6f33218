// The module that holds this code: the program's exe when the framework and
// the skin engine are linked into it, the engine's DLL when they are linked
// into that. Window classes, resources and the control atom belong to it,
// so that two copies in one process (a program on this framework that also
// loads the engine's DLL) never meet each other's classes or objects.
#pragma once

#include <windows.h>

namespace lanvero::framework {

inline HMODULE CodeModule() {
  static const HMODULE module = [] {
    HMODULE found = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&CodeModule), &found);
    return found ? found : GetModuleHandleW(nullptr);
  }();
  return module;
}

}  // namespace lanvero::framework
