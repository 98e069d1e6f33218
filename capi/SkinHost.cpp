#include "capi/SkinHost.h"

#include "capi/ErrorText.h"

namespace lanvero::capi {

SkinHost& SkinHost::Get() {
  static SkinHost host;
  return host;
}

SkinHost::SkinHost() { SkinThreads::Get().SetListener(this); }

int SkinHost::Wear(const SkinPackage& package) {
  std::wstring error;
  if (!SkinThreads::Get().WearEverywhere(WornSkin{package, SkinSettings{}}, error)) {
    return Fail(LVSKIN_E_SKIN, std::move(error));
  }
  return LVSKIN_OK;
}

void SkinHost::Detach() { SkinThreads::Get().TakeOffEverywhere(); }

bool SkinHost::Attached() { return SkinThreads::Get().WornEverywhere(); }

void SkinHost::SetWindowSkinnedCallback(lvskin_window_callback callback, void* user) {
  const std::lock_guard guard(lock_);
  callbacks_.windowSkinned = callback;
  callbacks_.windowSkinnedUser = user;
}

void SkinHost::SetSkinChangedCallback(lvskin_skin_callback callback, void* user) {
  const std::lock_guard guard(lock_);
  callbacks_.skinChanged = callback;
  callbacks_.skinChangedUser = user;
}

SkinHost::Callbacks SkinHost::CurrentCallbacks() {
  const std::lock_guard guard(lock_);
  return callbacks_;
}

void SkinHost::WindowSkinned(HWND window) {
  const Callbacks callbacks = CurrentCallbacks();
  if (callbacks.windowSkinned) callbacks.windowSkinned(window, callbacks.windowSkinnedUser);
}

void SkinHost::SkinChanged() {
  const Callbacks callbacks = CurrentCallbacks();
  if (callbacks.skinChanged) callbacks.skinChanged(callbacks.skinChangedUser);
}

}  // namespace lanvero::capi
