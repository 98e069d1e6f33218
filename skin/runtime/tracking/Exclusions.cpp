#include "skin/runtime/tracking/Exclusions.h"

#include <algorithm>
#include <cwctype>
#include <mutex>
#include <set>

#include "skin/image/win/SkinText.h"

namespace lanvero {
namespace {

struct ExclusionLists {
  std::mutex lock;
  std::set<HWND> windows;
  std::set<std::wstring> classes;  // lower case
};

ExclusionLists& Lists() {
  static ExclusionLists lists;
  return lists;
}

std::wstring Lower(std::wstring text) {
  std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towlower(c); });
  return text;
}

}  // namespace

void ExcludeWindow(HWND window) {
  const std::lock_guard guard(Lists().lock);
  Lists().windows.insert(window);
}

void IncludeWindow(HWND window) {
  const std::lock_guard guard(Lists().lock);
  Lists().windows.erase(window);
}

void ExcludeWindowClass(const std::wstring& className) {
  const std::lock_guard guard(Lists().lock);
  Lists().classes.insert(Lower(className));
}

void IncludeWindowClass(const std::wstring& className) {
  const std::lock_guard guard(Lists().lock);
  Lists().classes.erase(Lower(className));
}

bool IsExcludedWindow(HWND window) {
  ExclusionLists& lists = Lists();
  {
    const std::lock_guard guard(lists.lock);
    if (lists.windows.empty() && lists.classes.empty()) return false;
    if (lists.windows.count(window)) return true;
    if (lists.classes.empty()) return false;
  }
  // The class name is read outside the lock: it asks the system.
  const std::wstring cls = Lower(GetWindowClassStr(window));
  const std::lock_guard guard(lists.lock);
  return lists.classes.count(cls) != 0;
}

void ClearExclusions() {
  const std::lock_guard guard(Lists().lock);
  Lists().windows.clear();
  Lists().classes.clear();
}

}  // namespace lanvero
