/* An owner-drawn button that the program draws itself, with the worn
 * skin's push button face and text colour (the system's look without a
 * skin), through the engine's drawing interface. */
#ifndef SKIN_DEMO_SWATCH_BUTTON_H
#define SKIN_DEMO_SWATCH_BUTTON_H

#include <windows.h>

HWND CreateSwatchButton(HWND parent, int id, int x, int y, int width, int height);
/* Answers the parent's WM_DRAWITEM for the button. */
void DrawSwatchButton(const DRAWITEMSTRUCT* item);

#endif
