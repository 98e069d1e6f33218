// The launcher's messages on the standard error stream.
#pragma once

#include <string>

namespace lanvero::lvskinrun {

// One message, prefixed "lvskinrun: " and ended by a line break.
void ReportError(const std::wstring& message);
// Text as it is (the usage text).
void WriteErrorText(const std::wstring& text);

}  // namespace lanvero::lvskinrun
