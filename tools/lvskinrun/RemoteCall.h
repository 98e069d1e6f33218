// Calling a function of kernel32 that takes one pointer in another process
// of the launcher's architecture, before that process has run: kernel32
// lies at the same address in every such process, so its functions can be
// the start routine of a thread made there with CreateRemoteThread.
#pragma once

#include <windows.h>

#include <span>

namespace lanvero::lvskinrun {

// Copies `argument` into `process`, runs kernel32's `function` there on a
// thread of its own with the copy's address, and returns the thread's exit
// code: the function's result, cut to 32 bits. Throws a LaunchFailure when
// a system call fails or the call does not return within a minute.
DWORD CallKernel32In(HANDLE process, const char* function, std::span<const std::byte> argument);

}  // namespace lanvero::lvskinrun
