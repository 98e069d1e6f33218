#include "skin/runtime/threads/WornSkin.h"

namespace lanvero {

SkinSettings SkinSettings::Of(const TSkinData& data) {
  SkinSettings settings;
  settings.controls = data.SkinControls();
  settings.options = data.Options();
  settings.disableTag = data.DisableTag();
  settings.skin3rd = data.Skin3rd();
  settings.menuUpdate = data.MenuUpdate();
  settings.menuMerge = data.MenuMerge();
  return settings;
}

void SkinSettings::ApplyTo(TSkinData& data) const {
  data.SetSkinControls(controls);
  data.SetOptions(options);
  data.SetDisableTag(disableTag);
  if (!skin3rd.empty()) data.SetSkin3rd(skin3rd);
  data.SetMenuUpdate(menuUpdate);
  data.SetMenuMerge(menuMerge);
}

SkinPackage PackageOf(const TSkinData& data) {
  if (data.Empty || data.data.Size() == 0) return nullptr;
  return std::make_shared<const std::vector<uint8_t>>(data.data.Bytes().begin(), data.data.Bytes().end());
}

}  // namespace lanvero
