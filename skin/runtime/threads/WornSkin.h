#pragma once
// A skin as the threads of a process wear it: the checked package bytes,
// shared by every thread, and the component settings each thread's own
// copy of the skin takes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "skin/definitions/SkinData.h"

namespace lanvero {

using SkinPackage = std::shared_ptr<const std::vector<uint8_t>>;

struct SkinSettings {
  TSkinControlTypes controls = kDefaultSkinControls;
  TSkinOptions options = kDefaultSkinOptions;
  int32_t disableTag = kDefaultDisableTag;
  std::vector<std::wstring> skin3rd;  // empty: the built-in list
  bool menuUpdate = true;
  bool menuMerge = false;

  static SkinSettings Of(const TSkinData& data);
  void ApplyTo(TSkinData& data) const;
};

struct WornSkin {
  SkinPackage package;  // null: no skin
  SkinSettings settings;
};

// The package a component holds now (its "SkinStream" bytes), or null.
SkinPackage PackageOf(const TSkinData& data);

}  // namespace lanvero
