#include "capi/ThreadSkin.h"

#include <mutex>
#include <span>

#include "capi/SkinHost.h"
#include "include/lvskin.h"
#include "skin/codec/ByteStream.h"
#include "skin/definitions/SkinData.h"
#include "skin/image/win/SkinText.h"
#include "skin/package/SkinNotifier.h"
#include "skin/runtime/controls/SkinControl.h"
#include "skin/runtime/frame/WinSkinForm.h"
#include "skin/runtime/tracking/CallDepth.h"
#include "skin/runtime/tracking/SkinManager.h"

namespace lanvero::capi {
namespace {

// What the engine's modules do once per process before any skin is worn.
void StartEngineModules() {
  static std::once_flag started;
  std::call_once(started, [] {
    RegisterSkinDataClass();
    StartFramePainting();
  });
}

// The package reader's complaints while a skin loads on this thread; the
// library shows no message box, it returns them as the error text.
std::wstring& LoadComplaints() {
  thread_local std::wstring complaints;
  return complaints;
}

void RecordComplaint(const std::string& message) {
  std::wstring& complaints = LoadComplaints();
  if (!complaints.empty()) complaints += L"; ";
  for (wchar_t c : AnsiToWideCP(message)) complaints += (c == L'\r' || c == L'\n') ? L' ' : c;
}

bool Load(TSkinData& data, const SkinPackage& package, std::wstring& error) {
  LoadComplaints().clear();
  ByteStream stream{std::span<const uint8_t>(*package)};
  data.LoadFromStream(stream);
  if (!data.Empty && LoadComplaints().empty()) return true;
  error = L"the engine did not load the skin" + (LoadComplaints().empty() ? L"" : L": " + LoadComplaints());
  return false;
}

// What loading asked of the tracker (install, or re-skin every window) is
// carried out now, not after its usual pause: the caller returns with every
// window in the new skin.
void CarryOutPendingRequest(TSkinData& data) {
  TSkinManage& tracker = SkinManager();
  if (tracker.action != kActionNone && tracker.UpdateData == &data) tracker.DoAction();
}

ThreadSkin*& ThreadSlot() {
  // A plain pointer: the thread's end frees it explicitly, before the
  // thread's other state goes (see ReleaseThreadSkin).
  thread_local ThreadSkin* skin = nullptr;
  return skin;
}

}  // namespace

ThreadSkin& ThreadSkin::Current() {
  ThreadSkin*& slot = ThreadSlot();
  if (!slot) slot = new ThreadSkin();
  return *slot;
}

void ReleaseThreadSkin() { delete std::exchange(ThreadSlot(), nullptr); }

ThreadSkin::~ThreadSkin() {
  try {
    Release();
  } catch (...) {
    // A thread that ends keeps ending.
  }
}

int ThreadSkin::Follow(const SkinPackage& package, uint64_t generation, std::wstring& error) {
  int status = LVSKIN_OK;
  if (!package) {
    Release();
  } else if (!data_) {
    status = Start(package, error);
  } else if (generation != generation_) {
    status = Switch(package, error);
  }
  if (status == LVSKIN_OK) generation_ = generation;
  SkinHost::Get().ThreadFollowed(generation_, Running());
  return status;
}

int ThreadSkin::Start(const SkinPackage& package, std::wstring& error) {
  StartEngineModules();
  SkinManager();
  SetSkinMessageNotifier(RecordComplaint);
  auto data = std::make_unique<TSkinData>(nullptr);
  data->SetSkinFormtype(sfMainform);
  data->SetActive(true);
  data->OnAfterSkinForm = [](framework::TObject*, SkinWindowHandle window, const std::wstring&) {
    SkinHost::Get().QueueWindowSkinned(static_cast<HWND>(window));
  };
  if (!Load(*data, package, error)) {
    data.reset();
    ShutDownSkinEngine();
    return LVSKIN_E_SKIN;
  }
  data_ = std::move(data);
  CarryOutPendingRequest(*data_);
  SkinManager().SkinShownWindows();
  return LVSKIN_OK;
}

int ThreadSkin::Switch(const SkinPackage& package, std::wstring& error) {
  // The package was checked before it came here; a load that fails anyway
  // leaves the component with the skin it had (see TSkinData).
  const bool loaded = Load(*data_, package, error);
  CarryOutPendingRequest(*data_);
  return loaded ? LVSKIN_OK : LVSKIN_E_SKIN;
}

void ThreadSkin::Release() {
  if (!data_) return;
  // The windows go back now; the component and the tracker, which running
  // skinner calls may still read, go once no engine call runs on the thread.
  TSkinManage& tracker = SkinManager();
  tracker.active = false;
  tracker.RemoveHook();
  std::shared_ptr<TSkinData> data(std::move(data_));
  tracker.RemoveSkinData(*data);
  WhenEngineIdle([data]() mutable {
    data.reset();
    // A skin worn again meanwhile (from inside the same menu or modal loop)
    // keeps the tracker.
    if (ThreadSkin::Current().Running()) return;
    ShutDownSkinEngine();
    ReleaseScratchBitmap();
    SetSkinMessageNotifier(nullptr);
  });
}

}  // namespace lanvero::capi
