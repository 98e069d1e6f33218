// RAII owners of the kernel handles the launcher holds.
#pragma once

#include <windows.h>

#include "framework/base/GdiObject.h"

namespace lanvero::lvskinrun {

// A process, thread or snapshot, closed with CloseHandle.
using KernelHandle = framework::UniqueHandle<HANDLE, &CloseHandle, false>;

}  // namespace lanvero::lvskinrun
