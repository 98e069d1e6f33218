#include "skin/runtime/SkinEngine.h"

#include <mutex>

#include "framework/services/Screen.h"
#include "skin/definitions/SkinData.h"
#include "skin/runtime/controls/SkinControl.h"
#include "skin/runtime/frame/WinSkinForm.h"
#include "skin/runtime/tracking/SkinManager.h"

namespace lanvero {

void StartEngineModules() {
  static std::once_flag started;
  std::call_once(started, [] {
    RegisterSkinDataClass();
    framework::TScreen& screen = framework::Screen();
    screen.MenuFont().Handle();
    screen.HintFont().Handle();
    screen.IconFont().Handle();
  });
  StartFramePainting();
}

SkinEngineScope::SkinEngineScope() {
  StartEngineModules();
  SkinManager();
}

SkinEngineScope::~SkinEngineScope() {
  ShutDownSkinEngine();
  ShutDownFramePainting();
  ReleaseScratchBitmap();
}

}  // namespace lanvero
