#include "tools/lvskinrun/EnvironmentBlock.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

namespace lanvero::lvskinrun {
namespace {

std::wstring_view NameOf(std::wstring_view entry) { return entry.substr(0, entry.find(L'=')); }

// NAME=value with a name; not a hidden per-drive entry ("=C:=C:\\work").
bool IsNamedVariable(std::wstring_view entry) {
  const size_t equals = entry.find(L'=');
  return equals != 0 && equals != std::wstring_view::npos;
}

std::wstring Folded(std::wstring_view name) {
  std::wstring folded(name);
  for (wchar_t& c : folded) c = static_cast<wchar_t>(std::towupper(c));
  return folded;
}

}  // namespace

std::vector<std::wstring> EnvironmentEntries(const wchar_t* block) {
  std::vector<std::wstring> entries;
  if (!block) return entries;
  for (const wchar_t* entry = block; *entry; entry += entries.back().size() + 1) entries.emplace_back(entry);
  return entries;
}

std::wstring EnvironmentBlockWith(const std::vector<std::wstring>& entries, const std::vector<Variable>& settings) {
  std::vector<std::wstring> kept;
  for (const std::wstring& entry : entries) {
    const auto replaced = [&](const Variable& setting) { return Folded(NameOf(entry)) == Folded(setting.first); };
    if (IsNamedVariable(entry) && std::none_of(settings.begin(), settings.end(), replaced)) kept.push_back(entry);
  }
  for (const auto& [name, value] : settings) kept.push_back(name + L"=" + value);
  std::stable_sort(kept.begin(), kept.end(),
                   [](const std::wstring& a, const std::wstring& b) { return Folded(NameOf(a)) < Folded(NameOf(b)); });
  std::wstring block;
  for (const std::wstring& entry : kept) block += entry + L'\0';
  return block + L'\0';
}

}  // namespace lanvero::lvskinrun
