#include "capi/SkinSource.h"

#include <span>

#include "framework/base/GdiObject.h"
#include "include/lvskin.h"
#include "skin/filecheck/SkinFileCheck.h"

namespace lanvero::capi {
namespace {

// Reasons shown in one error text; the rest are counted.
constexpr size_t kReasonsShown = 5;

SkinSource Failure(int status, std::wstring text) { return SkinSource{status, std::move(text), nullptr}; }

std::wstring SystemMessage(DWORD code) {
  wchar_t* buffer = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = length ? std::wstring(buffer, length) : L"system error " + std::to_wstring(code);
  if (buffer) LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.')) text.pop_back();
  return text;
}

// The package, or why the engine cannot wear it.
SkinSource Checked(std::vector<uint8_t> bytes, const std::wstring& source) {
  if (bytes.size() > kLargestSkinFile) {
    return Failure(LVSKIN_E_SKIN,
                   source + L": far too large to be a skin package (" + std::to_wstring(bytes.size()) + L" bytes)");
  }
  const std::vector<std::wstring> problems = SkinPackageProblems(std::span<const uint8_t>(bytes));
  if (!problems.empty()) {
    std::wstring text = source + L": not a skin package the engine can use: ";
    for (size_t i = 0; i < problems.size() && i < kReasonsShown; ++i) text += (i ? L"; " : L"") + problems[i];
    if (problems.size() > kReasonsShown)
      text += L" (and " + std::to_wstring(problems.size() - kReasonsShown) + L" more)";
    return Failure(LVSKIN_E_SKIN, std::move(text));
  }
  return SkinSource{LVSKIN_OK, {}, std::make_shared<const std::vector<uint8_t>>(std::move(bytes))};
}

std::wstring ResourceName(const wchar_t* name) {
  if (IS_INTRESOURCE(name)) return L"#" + std::to_wstring(reinterpret_cast<uintptr_t>(name));
  return name;
}

struct FileCloser {
  void operator()(HANDLE file) const { CloseHandle(file); }
};

}  // namespace

SkinSource ReadSkinFile(const wchar_t* path, SkinCheck check) {
  if (!path || !*path) return Failure(LVSKIN_E_ARGUMENT, L"lvskin_attach_file: no skin file was named");
  const std::wstring name = path;
  const HANDLE opened =
      CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return Failure(LVSKIN_E_FILE, name + L": " + SystemMessage(GetLastError()));
  const std::unique_ptr<void, FileCloser> file(opened);
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(opened, &size)) return Failure(LVSKIN_E_FILE, name + L": " + SystemMessage(GetLastError()));
  if (size.QuadPart > static_cast<LONGLONG>(kLargestSkinFile)) {
    return Failure(LVSKIN_E_FILE,
                   name + L": far too large to be a skin package (" + std::to_wstring(size.QuadPart) + L" bytes)");
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size.QuadPart));
  DWORD read = 0;
  if (!bytes.empty() &&
      (!ReadFile(opened, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) || read != bytes.size())) {
    return Failure(LVSKIN_E_FILE, name + L": the file cannot be read to its end");
  }
  if (check == SkinCheck::Skip) {
    return SkinSource{LVSKIN_OK, {}, std::make_shared<const std::vector<uint8_t>>(std::move(bytes))};
  }
  return Checked(std::move(bytes), name);
}

SkinSource ReadSkinMemory(const void* data, size_t size) {
  if (!data || size == 0) return Failure(LVSKIN_E_ARGUMENT, L"lvskin_attach_memory: no bytes were given");
  const auto* first = static_cast<const uint8_t*>(data);
  if (size > kLargestSkinFile) {
    return Failure(LVSKIN_E_SKIN,
                   L"the skin in memory: far too large to be a skin package (" + std::to_wstring(size) + L" bytes)");
  }
  return Checked(std::vector<uint8_t>(first, first + size), L"the skin in memory");
}

SkinSource ReadSkinResource(HMODULE module, const wchar_t* name, const wchar_t* type) {
  if (!name || (!IS_INTRESOURCE(name) && !*name)) {
    return Failure(LVSKIN_E_ARGUMENT, L"lvskin_attach_resource: no resource name was given");
  }
  if (!module) module = GetModuleHandleW(nullptr);
  if (!type) type = RT_RCDATA;
  const std::wstring source = L"resource " + ResourceName(name) + L" of type " + ResourceName(type);
  const HRSRC found = FindResourceW(module, name, type);
  if (!found) return Failure(LVSKIN_E_RESOURCE, source + L": the module has no such resource");
  const HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  const DWORD size = SizeofResource(module, found);
  if (!bytes || size == 0) return Failure(LVSKIN_E_RESOURCE, source + L": the resource is empty or cannot be loaded");
  const auto* first = static_cast<const uint8_t*>(bytes);
  return Checked(std::vector<uint8_t>(first, first + size), source);
}

}  // namespace lanvero::capi
