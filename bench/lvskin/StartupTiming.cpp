// Start-up cost of adopting the skin engine, under Wine, as ratios of
// medians measured in one run with the starts taking turns:
// - SkinDemo.exe attached (its default skin) against SkinDemo.exe with
//   "--skin none" (the same program, the DLL loaded, nothing attached);
// - Wine's notepad started through lvskinrun.exe against notepad started
//   directly.
// One start is timed from CreateProcess until the main window is visible,
// the program waits for input and no window of it has a part left to paint.
//
//   wine lvskin_startup_timing.exe [STARTS]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ProgramUnderTest.h"

namespace {

using namespace lanvero::bench;

constexpr int kDefaultStarts = 10;

double TimeOneStart(const Program& program) {
  Clock clock;
  StartedProcess process(program.exe, program.arguments);
  HWND window = WaitForMainWindow(process, program);
  process.SetMainWindow(window);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  HANDLE shown = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, owner);
  if (shown) {
    WaitForInputIdle(shown, kStartTimeoutMs);
    CloseHandle(shown);
  }
  while (PaintPending(window)) Sleep(1);
  return clock.Seconds();
}

// Times the pair taking turns after one unmeasured start of each, prints
// both medians and their ratio.
void ComparePair(const Program& measured, const Program& reference, int starts) {
  TimeOneStart(reference);
  TimeOneStart(measured);
  std::vector<double> measuredTimes, referenceTimes;
  for (int i = 0; i < starts; ++i) {
    referenceTimes.push_back(TimeOneStart(reference));
    measuredTimes.push_back(TimeOneStart(measured));
  }
  const auto seconds = [](double s) { return s; };
  const double measuredMedian = Median(measuredTimes, seconds);
  const double referenceMedian = Median(referenceTimes, seconds);
  std::printf("%-22s median %8.1f ms\n%-22s median %8.1f ms\nratio %s / %s: %.2f\n", measured.name,
              measuredMedian * 1e3, reference.name, referenceMedian * 1e3, measured.name, reference.name,
              measuredMedian / referenceMedian);
}

}  // namespace

int main(int argc, char** argv) {
  const int starts = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultStarts;
  const Program attached{"SkinDemo attached", SKINDEMO_EXE, L"LanveroSkinDemo"};
  const Program notAttached{"SkinDemo not attached", SKINDEMO_EXE, L"LanveroSkinDemo", L"--skin none"};
  const Program launched{"notepad via lvskinrun", LVSKINRUN_EXE, L"Notepad",
                         std::wstring(L"--skin \"") + SKIN_FILE + L"\" notepad.exe", true};
  const Program direct{"notepad direct", L"C:\\windows\\system32\\notepad.exe", L"Notepad"};
  try {
    std::printf("%d starts of each program, taking turns\n", starts);
    ComparePair(attached, notAttached, starts);
    ComparePair(launched, direct, starts);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lvskin_startup_timing: %s\n", error.what());
    return 1;
  }
  return 0;
}
