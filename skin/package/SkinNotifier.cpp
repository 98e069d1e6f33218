#include "skin/package/SkinNotifier.h"

#include <cstdio>
#include <utility>

#include "common/ThreadOwned.h"

namespace lanvero {

namespace {

void WriteToStandardError(const std::string& message) {
  std::string text = message;
  for (char& c : text) {
    if (c == '\r') c = '\n';
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}

// Set by the application at start-up, or by the skin engine of the thread
// that loads a skin: each thread that loads skins says where its messages go.
struct ThreadNotifier {
  SkinMessageNotifier notifier = WriteToStandardError;
};

SkinMessageNotifier& InstalledNotifier() { return ThreadOwned<ThreadNotifier>::Get().notifier; }

}  // namespace

SkinMessageNotifier SetSkinMessageNotifier(SkinMessageNotifier notifier) {
  if (!notifier) notifier = WriteToStandardError;
  return std::exchange(InstalledNotifier(), std::move(notifier));
}

void NotifySkinMessage(const std::string& message) { InstalledNotifier()(message); }

}  // namespace lanvero
