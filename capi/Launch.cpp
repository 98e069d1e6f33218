#include "capi/Launch.h"

#include "capi/SkinHost.h"
#include "capi/SkinSource.h"
#include "include/lvskin.h"

namespace lanvero::capi {

bool WearFromLaunch(const std::wstring& skinFile, DWORD uiThread) {
  const SkinSource source = ReadSkinFile(skinFile.c_str());
  if (source.status != LVSKIN_OK) return false;
  return SkinHost::Get().WearFromFirstWindow(source.package, uiThread);
}

}  // namespace lanvero::capi
