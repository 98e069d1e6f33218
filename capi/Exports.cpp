// The exported functions of lvskin.dll: each checks its arguments,
// translates between C and the engine, and never lets an exception out.
#include "include/lvskin.h"

#include <exception>
#include <string>

#include "capi/ErrorText.h"
#include "capi/PartDrawing.h"
#include "capi/SkinHost.h"
#include "capi/SkinSource.h"
#include "framework/base/GdiObject.h"
#include "skin/runtime/menus/PopupMenuSkinner.h"
#include "skin/runtime/SkinMessages.h"
#include "skin/runtime/tracking/EngineCounts.h"
#include "skin/runtime/tracking/Exclusions.h"

using namespace lanvero;
using namespace lanvero::capi;

namespace {

// Runs `body`; an exception becomes LVSKIN_E_INTERNAL with its text.
template <class Body>
int Guarded(const wchar_t* function, Body&& body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return Fail(LVSKIN_E_INTERNAL, std::wstring(function) + L": out of memory");
  } catch (const std::exception& failure) {
    std::wstring what;
    for (const char* c = failure.what(); *c; ++c) what.push_back(static_cast<unsigned char>(*c));
    return Fail(LVSKIN_E_INTERNAL, std::wstring(function) + L": " + what);
  } catch (...) {
    return Fail(LVSKIN_E_INTERNAL, std::wstring(function) + L": the engine failed");
  }
}

int Wear(const SkinSource& source) {
  if (source.status != LVSKIN_OK) return Fail(source.status, source.error);
  const int status = SkinHost::Get().Wear(source.package);
  return status == LVSKIN_OK ? Succeed() : status;
}

bool IsWindowOfThisProcess(HWND window) {
  DWORD process = 0;
  return window && IsWindow(window) && GetWindowThreadProcessId(window, &process) && process == GetCurrentProcessId();
}

int CheckWindow(const wchar_t* function, HWND window) {
  if (!window) return Fail(LVSKIN_E_ARGUMENT, std::wstring(function) + L": no window was given");
  if (!IsWindowOfThisProcess(window)) {
    return Fail(LVSKIN_E_WINDOW, std::wstring(function) + L": not a window of this process");
  }
  return LVSKIN_OK;
}

int CheckClassName(const wchar_t* function, const wchar_t* name) {
  if (!name || !*name) return Fail(LVSKIN_E_ARGUMENT, std::wstring(function) + L": no class name was given");
  return LVSKIN_OK;
}

BOOL CALLBACK CollectWindowOfClass(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<std::pair<std::wstring, std::vector<HWND>>*>(context);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t name[256]{};
  if (process == GetCurrentProcessId() && GetClassNameW(window, name, 256) &&
      _wcsicmp(name, search->first.c_str()) == 0) {
    search->second.push_back(window);
  }
  return TRUE;
}

std::vector<HWND> TopLevelWindowsOfClass(const wchar_t* name) {
  std::pair<std::wstring, std::vector<HWND>> search{name, {}};
  EnumWindows(CollectWindowOfClass, reinterpret_cast<LPARAM>(&search));
  return search.second;
}

}  // namespace

extern "C" {

LVSKIN_API int LVSKIN_CALL lvskin_attach_file(const wchar_t* skin_path) {
  return Guarded(L"lvskin_attach_file", [&] { return Wear(ReadSkinFile(skin_path)); });
}

LVSKIN_API int LVSKIN_CALL lvskin_attach_memory(const void* data, size_t size) {
  return Guarded(L"lvskin_attach_memory", [&] { return Wear(ReadSkinMemory(data, size)); });
}

LVSKIN_API int LVSKIN_CALL lvskin_attach_resource(HMODULE module, const wchar_t* name, const wchar_t* type) {
  return Guarded(L"lvskin_attach_resource", [&] { return Wear(ReadSkinResource(module, name, type)); });
}

LVSKIN_API void LVSKIN_CALL lvskin_detach(void) {
  Guarded(L"lvskin_detach", [] {
    SkinHost::Get().Detach();
    return Succeed();
  });
}

LVSKIN_API int LVSKIN_CALL lvskin_is_attached(void) {
  try {
    return SkinHost::Get().Attached() ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

LVSKIN_API const wchar_t* LVSKIN_CALL lvskin_last_error(void) { return LastErrorText(); }

LVSKIN_API unsigned LVSKIN_CALL lvskin_version_number(void) { return LVSKIN_VERSION_NUMBER; }

LVSKIN_API const wchar_t* LVSKIN_CALL lvskin_version_string(void) { return L"1.0.0"; }

LVSKIN_API int LVSKIN_CALL lvskin_exclude_window(HWND window) {
  return Guarded(L"lvskin_exclude_window", [&] {
    if (const int status = CheckWindow(L"lvskin_exclude_window", window)) return status;
    ExcludeWindow(window);
    SkinThreads::Get().ReleaseWindow(window);
    return Succeed();
  });
}

LVSKIN_API int LVSKIN_CALL lvskin_include_window(HWND window) {
  return Guarded(L"lvskin_include_window", [&] {
    if (const int status = CheckWindow(L"lvskin_include_window", window)) return status;
    IncludeWindow(window);
    if (!IsExcludedWindow(window)) SkinThreads::Get().SkinWindow(window);
    return Succeed();
  });
}

LVSKIN_API int LVSKIN_CALL lvskin_exclude_class(const wchar_t* class_name) {
  return Guarded(L"lvskin_exclude_class", [&] {
    if (const int status = CheckClassName(L"lvskin_exclude_class", class_name)) return status;
    ExcludeWindowClass(class_name);
    for (HWND window : TopLevelWindowsOfClass(class_name)) SkinThreads::Get().ReleaseWindow(window);
    return Succeed();
  });
}

LVSKIN_API int LVSKIN_CALL lvskin_include_class(const wchar_t* class_name) {
  return Guarded(L"lvskin_include_class", [&] {
    if (const int status = CheckClassName(L"lvskin_include_class", class_name)) return status;
    IncludeWindowClass(class_name);
    for (HWND window : TopLevelWindowsOfClass(class_name)) {
      if (!IsExcludedWindow(window)) SkinThreads::Get().SkinWindow(window);
    }
    return Succeed();
  });
}

LVSKIN_API int LVSKIN_CALL lvskin_is_skinned(HWND window) {
  try {
    if (!IsWindowOfThisProcess(window)) return 0;
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(window, WM_SKINQUERY, 0, 0, SMTO_ABORTIFHUNG, 1000, &answer)) return 0;
    return answer == 1 ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

LVSKIN_API int LVSKIN_CALL lvskin_on_window_skinned(lvskin_window_callback callback, void* user) {
  return Guarded(L"lvskin_on_window_skinned", [&] {
    SkinHost::Get().SetWindowSkinnedCallback(callback, user);
    return Succeed();
  });
}

LVSKIN_API int LVSKIN_CALL lvskin_on_skin_changed(lvskin_skin_callback callback, void* user) {
  return Guarded(L"lvskin_on_skin_changed", [&] {
    SkinHost::Get().SetSkinChangedCallback(callback, user);
    return Succeed();
  });
}

LVSKIN_API int LVSKIN_CALL lvskin_get_counts(lvskin_counts* counts) {
  return Guarded(L"lvskin_get_counts", [&] {
    if (!counts) return Fail(LVSKIN_E_ARGUMENT, L"lvskin_get_counts: no structure was given");
    const SkinThreads::Counts host = SkinThreads::Get().CountLive();
    counts->threads = host.threads;
    counts->frame_skinners = LiveSkinners().frameSkinners;
    counts->control_skinners = LiveSkinners().controlSkinners;
    counts->menu_skinners = TWinSkinPopMenu::Live();
    counts->gdi_objects = framework::LiveGdiHandles();
    counts->hooks = host.hooks + LiveSkinners().hooks;
    return Succeed();
  });
}

LVSKIN_API int LVSKIN_CALL lvskin_color(const wchar_t* name, COLORREF* color) {
  return Guarded(L"lvskin_color", [&] { return SchemeColor(name, color); });
}

LVSKIN_API int LVSKIN_CALL lvskin_draw_part(HDC dc, const RECT* rect, int part, int state) {
  return Guarded(L"lvskin_draw_part", [&] { return DrawPart(dc, rect, part, state); });
}

LVSKIN_API int LVSKIN_CALL lvskin_part_size(int part, SIZE* size) {
  return Guarded(L"lvskin_part_size", [&] { return PartSize(part, size); });
}

}  // extern "C"
