#pragma once
// Skinners alive in the whole process, whichever thread made them: leak
// checks and the C interface's counts read them. Each thread's tracker
// keeps its own lists; these only count.

#include <atomic>

namespace lanvero {

struct EngineCounts {
  std::atomic<int> frameSkinners = 0;
  std::atomic<int> controlSkinners = 0;
  std::atomic<int> hooks = 0;  // hooks the engine has set and not removed yet
};

inline EngineCounts& LiveSkinners() {
  static EngineCounts counts;
  return counts;
}

}  // namespace lanvero
