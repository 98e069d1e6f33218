// lvskinrun_probe.exe: a tiny program for the launcher's tests, started
// through the launcher as `lvskinrun_probe REPORT STATUS [ARGUMENTS...]`.
// It writes to the file REPORT what reached it, one "key<TAB>value" line
// each, and exits with STATUS:
//   arg                 each of ARGUMENTS, as the C runtime split them
//   lvskin.dll          1 when the DLL is loaded in it
//   system LVSKIN_LAUNCH_SKIN, crt LVSKIN_LAUNCH_SKIN
//                       1 when the launcher's variable is still visible in
//                       the process's environment, or in the runtime's copy
//   LVSKINRUN_TEST_MARK the value of the test's own variable
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
  return bytes;
}

std::wstring Line(const std::wstring& key, const std::wstring& value) { return key + L"\t" + value + L"\n"; }

std::wstring Flag(bool value) { return value ? L"1" : L"0"; }

std::wstring SystemVariable(const wchar_t* name) {
  wchar_t value[512] = {};
  const DWORD length = GetEnvironmentVariableW(name, value, 512);
  return length > 0 && length < 512 ? value : L"";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 100;
  std::wstring report;
  for (int i = 3; i < argc; ++i) report += Line(L"arg", argv[i]);
  report += Line(L"lvskin.dll", Flag(GetModuleHandleW(L"lvskin.dll") != nullptr));
  report += Line(L"system LVSKIN_LAUNCH_SKIN", Flag(GetEnvironmentVariableW(L"LVSKIN_LAUNCH_SKIN", nullptr, 0) > 0));
  report += Line(L"crt LVSKIN_LAUNCH_SKIN", Flag(_wgetenv(L"LVSKIN_LAUNCH_SKIN") != nullptr));
  report += Line(L"LVSKINRUN_TEST_MARK", SystemVariable(L"LVSKINRUN_TEST_MARK"));
  std::ofstream file(std::filesystem::path(argv[1]), std::ios::binary);
  file << Utf8(report);
  file.close();
  return file ? _wtoi(argv[2]) : 101;
}
