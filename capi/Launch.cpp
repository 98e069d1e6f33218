#include "capi/Launch.h"

#include "skin/runtime/threads/SkinThreads.h"
#include "capi/SkinSource.h"
#include "include/lvskin.h"

namespace lanvero::capi {

bool WearFromLaunch(const std::wstring& skinFile, DWORD uiThread) {
  // lvskinrun checked the file with the engine's checker a moment ago; one
  // more full decode would only delay the program's first window.
  const SkinSource source = ReadSkinFile(skinFile.c_str(), SkinCheck::Skip);
  if (source.status != LVSKIN_OK) return false;
  return SkinThreads::Get().WearFromFirstWindow(WornSkin{source.package, SkinSettings{}}, uiThread);
}

}  // namespace lanvero::capi
