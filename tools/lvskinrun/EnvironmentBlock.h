// The environment a launched program runs with: the launcher's own, with
// the variables that tell lvskin.dll which skin to wear and on which
// thread. Portable: no windows.h, tested natively.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lanvero::lvskinrun {

using Variable = std::pair<std::wstring, std::wstring>;  // name, value

// The "NAME=value" entries of a block of strings each ended by a null,
// the last one by a second null (as GetEnvironmentStringsW gives it).
std::vector<std::wstring> EnvironmentEntries(const wchar_t* block);

// A block for SetEnvironmentStringsW: `entries` with `settings` set (an
// entry of the same name, compared without regard to case, is replaced),
// sorted by name without regard to case as Windows keeps them, each entry
// ended by a null and the block by a second one. Left out are entries that
// are not NAME=value, and the hidden ones that remember each drive's
// current folder ("=C:=C:\work"): Wine refuses names that begin with "=",
// and a program without them starts from its current folder on every drive.
std::wstring EnvironmentBlockWith(const std::vector<std::wstring>& entries, const std::vector<Variable>& settings);

}  // namespace lanvero::lvskinrun
