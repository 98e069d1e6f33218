/* The dialog of standard controls, made from a dialog template. */
#ifndef SKIN_DEMO_CONTROLS_DIALOG_H
#define SKIN_DEMO_CONTROLS_DIALOG_H

#include <windows.h>

INT_PTR RunControlsDialog(HWND owner);

#endif
