#include "skin/runtime/threads/ThreadSkin.h"

#include <atomic>
#include <mutex>
#include <span>

#include "common/ThreadOwned.h"
#include "skin/codec/ByteStream.h"
#include "skin/definitions/SkinData.h"
#include "skin/image/win/SkinText.h"
#include "skin/package/SkinNotifier.h"
#include "skin/runtime/SkinEngine.h"
#include "skin/runtime/controls/SkinControl.h"
#include "skin/runtime/frame/WinSkinForm.h"
#include "skin/runtime/tracking/CallDepth.h"
#include "skin/runtime/tracking/SkinManager.h"

namespace lanvero {
namespace {

// The package reader's complaints while a skin loads on this thread; the
// library shows no message box, it returns them as the error text.
struct ComplaintsTag {};
std::wstring& LoadComplaints() { return ThreadOwned<std::wstring, ComplaintsTag>::Get(); }

void RecordComplaint(const std::string& message) {
  std::wstring& complaints = LoadComplaints();
  if (!complaints.empty()) complaints += L"; ";
  for (wchar_t c : AnsiToWideCP(message)) complaints += (c == L'\r' || c == L'\n') ? L' ' : c;
}

std::atomic<void (*)(SkinWindowHandle)> g_windowSkinned = nullptr;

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

bool ThreadSkin::Follow(const WornSkin& skin, uint64_t generation, std::wstring& error) {
  bool followed = true;
  if (!skin.package) {
    Release();
  } else if (!data_) {
    followed = Start(skin, error);
  } else if (generation != generation_) {
    followed = Switch(skin, error);
  }
  if (followed) generation_ = generation;
  return followed;
}

void ThreadSkin::SetWindowSkinnedHandler(void (*handler)(SkinWindowHandle window)) { g_windowSkinned = handler; }

bool ThreadSkin::Start(const WornSkin& skin, std::wstring& error) {
  StartEngineModules();
  SkinManager();
  SetSkinMessageNotifier(RecordComplaint);
  auto data = std::make_unique<TSkinData>(nullptr);
  data->SetSkinFormtype(sfMainform);
  skin.settings.ApplyTo(*data);
  data->SetActive(true);
  data->OnAfterSkinForm = [](framework::TObject*, SkinWindowHandle window, const std::wstring&) {
    if (auto handler = g_windowSkinned.load()) handler(window);
  };
  if (!Load(*data, skin.package, error)) {
    data.reset();
    ShutDownSkinEngine();
    return false;
  }
  data_ = std::move(data);
  CarryOutPendingRequest(*data_);
  SkinManager().SkinShownWindows();
  return true;
}

bool ThreadSkin::Switch(const WornSkin& skin, std::wstring& error) {
  // The package was checked before it came here; a load that fails anyway
  // leaves the component with the skin it had (see TSkinData).
  skin.settings.ApplyTo(*data_);
  const bool loaded = Load(*data_, skin.package, error);
  CarryOutPendingRequest(*data_);
  return loaded;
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
    if (const ThreadSkin* current = ThreadSlot(); current && current->Running()) return;
    ShutDownSkinEngine();
    ReleaseScratchBitmap();
    SetSkinMessageNotifier(nullptr);
  });
}

}  // namespace lanvero
