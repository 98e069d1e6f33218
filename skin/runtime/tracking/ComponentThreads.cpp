// The threads a skin component takes in (InstallThread): each wears the
// component's skin with an engine of its own (SkinThreads) and follows the
// component's later skin changes.
#include "skin/runtime/threads/SkinThreads.h"
#include "skin/runtime/threads/WornSkin.h"
#include "skin/runtime/tracking/SkinManager.h"

namespace lanvero {

void TSkinManage::InstallThread(TSkinData& data, uint32_t threadId) {
  Threadlist[&data].insert(threadId);
  if (!data.Empty) SkinThreads::Get().TakeInThread(threadId, WornSkin{PackageOf(data), SkinSettings::Of(data)});
}

void TSkinManage::UnInstallThread(TSkinData& data, uint32_t threadId) {
  const auto installed = Threadlist.find(&data);
  if (installed == Threadlist.end() || !installed->second.erase(threadId)) return;
  SkinThreads::Get().LetGoOfThread(threadId);
}

// The threads a component took in follow its new skin (or, when it goes,
// give their windows back).
void TSkinManage::ThreadsFollow(TSkinData& data) {
  const auto installed = Threadlist.find(&data);
  if (installed == Threadlist.end()) return;
  for (uint32_t thread : installed->second) {
    if (data.Empty) {
      SkinThreads::Get().LetGoOfThread(thread);
    } else {
      SkinThreads::Get().TakeInThread(thread, WornSkin{PackageOf(data), SkinSettings::Of(data)});
    }
  }
}

}  // namespace lanvero
