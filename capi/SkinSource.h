#pragma once
// Where a skin package comes from (a file, the caller's memory, a resource
// of a module) and whether the engine can wear it. A package is checked
// before any window sees it, with the checker `skintool check` runs, so a
// skin the engine cannot use never replaces the one in use.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "skin/runtime/threads/WornSkin.h"

namespace lanvero::capi {

struct SkinSource {
  int status = 0;      // LVSKIN_OK, or the LVSKIN_E_* code of the failure
  std::wstring error;  // what is wrong, naming the source; empty on success
  SkinPackage package;
};

// Whether the package is checked. Only a caller that checked the file
// itself skips it (the launcher did, with the same checker): a package the
// engine then fails to load leaves the program unskinned.
enum class SkinCheck { Check, Skip };

SkinSource ReadSkinFile(const wchar_t* path, SkinCheck check = SkinCheck::Check);
SkinSource ReadSkinMemory(const void* data, size_t size);
SkinSource ReadSkinResource(HMODULE module, const wchar_t* name, const wchar_t* type);

}  // namespace lanvero::capi
