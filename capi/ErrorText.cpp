#include "capi/ErrorText.h"

#include "include/lvskin.h"

namespace lanvero::capi {
namespace {

std::wstring& ThreadErrorText() {
  thread_local std::wstring text;
  return text;
}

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
