#pragma once
// Windows and window classes the program asked the engine to leave alone.
// One list for the whole process, read by the trackers of every thread:
// a window left out keeps its native look, as do the controls in it.

#include <windows.h>

#include <string>

namespace lanvero {

void ExcludeWindow(HWND window);
void IncludeWindow(HWND window);
// Class names are compared without regard to case.
void ExcludeWindowClass(const std::wstring& className);
void IncludeWindowClass(const std::wstring& className);
// True when the window itself or its class is left out.
bool IsExcludedWindow(HWND window);
// Forgets every exclusion (a program that detaches for good).
void ClearExclusions();

}  // namespace lanvero
