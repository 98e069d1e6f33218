#include "tools/lvskinrun/RemoteCall.h"

#include <string>

#include "tools/lvskinrun/Handles.h"
#include "tools/lvskinrun/LaunchFailure.h"
#include "tools/lvskinrun/SystemError.h"

namespace lanvero::lvskinrun {
namespace {

// A program's loader runs its libraries' entry points on the first thread
// that starts, here the remote one; they may take a while under load, but
// a call that has not returned in this time will not.
constexpr DWORD kCallTimeoutMs = 60000;

// Memory committed in another process, released with it.
class RemoteMemory {
 public:
  RemoteMemory(HANDLE process, size_t size)
      : process_(process), address_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {
    if (!address_) ThrowLastError(L"cannot reserve memory in the program");
  }
  ~RemoteMemory() { VirtualFreeEx(process_, address_, 0, MEM_RELEASE); }
  RemoteMemory(const RemoteMemory&) = delete;
  RemoteMemory& operator=(const RemoteMemory&) = delete;

  void* Address() const { return address_; }

 private:
  HANDLE process_;
  void* address_;
};

std::wstring Wide(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

LPTHREAD_START_ROUTINE Kernel32Function(const char* name) {
  const FARPROC address = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name);
  if (!address) ThrowLastError(L"kernel32 has no " + Wide(name));
  // A function of one pointer argument and a 32-bit result, as a thread's
  // start routine is.
  return reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void*>(address));
}

}  // namespace

DWORD CallKernel32In(HANDLE process, const char* function, std::span<const std::byte> argument) {
  const LPTHREAD_START_ROUTINE routine = Kernel32Function(function);
  // Declared first, so that the memory outlives the thread's handle.
  RemoteMemory memory(process, argument.size());
  if (!WriteProcessMemory(process, memory.Address(), argument.data(), argument.size(), nullptr)) {
    ThrowLastError(L"cannot write into the program's memory");
  }
  const KernelHandle thread(CreateRemoteThread(process, nullptr, 0, routine, memory.Address(), 0, nullptr));
  if (!thread) ThrowLastError(L"cannot start a thread in the program for " + Wide(function));
  const DWORD waited = WaitForSingleObject(thread.Get(), kCallTimeoutMs);
  if (waited == WAIT_TIMEOUT) throw LaunchFailure(Wide(function) + L" did not return in the program within a minute");
  if (waited != WAIT_OBJECT_0) ThrowLastError(L"cannot wait for " + Wide(function) + L" in the program");
  DWORD result = 0;
  if (!GetExitCodeThread(thread.Get(), &result)) ThrowLastError(L"cannot read what " + Wide(function) + L" returned");
  return result;
}

}  // namespace lanvero::lvskinrun
