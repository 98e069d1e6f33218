#include "capi/ErrorText.h"

#include "common/ThreadOwned.h"
#include "include/lvskin.h"

namespace lanvero::capi {
namespace {

struct ErrorTextTag {};
std::wstring& ThreadErrorText() { return ThreadOwned<std::wstring, ErrorTextTag>::Get(); }

}  // namespace

int Fail(int status, std::wstring text) {
  ThreadErrorText() = std::move(text);
  return status;
}

int Succeed() {
  ThreadErrorText().clear();
  return LVSKIN_OK;
}

const wchar_t* LastErrorText() { return ThreadErrorText().c_str(); }

}  // namespace lanvero::capi
