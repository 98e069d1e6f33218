#pragma once
// The text of the last failure of the C interface, one per thread, as
// lvskin_last_error() hands it out.

#include <string>

namespace lanvero::capi {

// Records `text` as the calling thread's last error and returns `status`.
int Fail(int status, std::wstring text);
// A call succeeded: the last error becomes "".
int Succeed();
const wchar_t* LastErrorText();

}  // namespace lanvero::capi
