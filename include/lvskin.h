/*
 * lvskin.h: the Lanvero skin engine for any Win32 program.
 *
 * One call skins a program: after lvskin_attach_file() every top-level
 * window the process shows (main windows, dialogs, message boxes, popup
 * menus, menu bars) and the standard controls in them are drawn from the
 * skin package, on every thread that makes windows. lvskin_detach() gives
 * every window back as it was.
 *
 *   #include <lvskin.h>
 *   if (lvskin_attach_file(L"paleglass.skn") != LVSKIN_OK)
 *     OutputDebugStringW(lvskin_last_error());   (the program goes on unskinned)
 *
 * Conventions
 * - Every function uses the C calling convention (__cdecl, LVSKIN_CALL), on
 *   32-bit and 64-bit Windows alike; so do the callbacks the program passes.
 * - Functions that can fail return an int status: LVSKIN_OK (0) or one of
 *   the LVSKIN_E_* codes. lvskin_last_error() then gives a readable text of
 *   the last failure on the calling thread (naming the file and what is
 *   wrong with it); it is "" after a call that succeeded.
 * - Strings are UTF-16 (wchar_t). Strings the library returns are its own,
 *   valid until the next call on the same thread; nothing the library
 *   returns needs freeing.
 * - The library never shows a message box and never ends the program: a
 *   skin it cannot use leaves the program as it was (unskinned, or on its
 *   current skin), a fault inside the skinning of one window drops that
 *   window's skinning.
 * - Threads: the windows of every thread of the process are skinned. The
 *   skinning of a window lives on the thread that owns the window. A thread
 *   is taken in when it makes its first window after the attach (or, for a
 *   thread that has windows already, at the attach); when it ends, its
 *   skinning is released. The attach, switch and detach calls may be made
 *   from any thread that runs a message loop.
 */
#ifndef LVSKIN_H
#define LVSKIN_H

#include <stddef.h>
#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LVSKIN_CALL __cdecl

#if defined(LVSKIN_BUILDING_DLL)
#define LVSKIN_API __declspec(dllexport)
#elif defined(LVSKIN_STATIC)
#define LVSKIN_API
#else
#define LVSKIN_API __declspec(dllimport)
#endif

/* The version this header describes; lvskin_version_number() gives the
 * version of the DLL loaded at run time. */
#define LVSKIN_VERSION_MAJOR 1
#define LVSKIN_VERSION_MINOR 0
#define LVSKIN_VERSION_PATCH 0
#define LVSKIN_VERSION_NUMBER (LVSKIN_VERSION_MAJOR * 10000 + LVSKIN_VERSION_MINOR * 100 + LVSKIN_VERSION_PATCH)

/* Status codes. */
#define LVSKIN_OK 0
#define LVSKIN_E_ARGUMENT 1     /* a null, empty or out-of-range argument */
#define LVSKIN_E_FILE 2         /* the skin file is missing, too large or cannot be read */
#define LVSKIN_E_SKIN 3         /* the data are not a skin package the engine can use */
#define LVSKIN_E_RESOURCE 4     /* the module has no such resource */
#define LVSKIN_E_NOT_ATTACHED 5 /* the call needs a worn skin, and none is */
#define LVSKIN_E_WINDOW 6       /* not a window of this process */
#define LVSKIN_E_INTERNAL 7     /* the engine failed (out of memory, a system call refused) */

/* --- Wearing a skin ------------------------------------------------------
 * Each attach function starts the engine with the skin, or, when a skin is
 * worn already, switches every open window of the program to the new skin
 * (each repainted once). On failure nothing changes: the program keeps
 * running unskinned, or on the skin it wore. */

/* The skin package file at skin_path. */
LVSKIN_API int LVSKIN_CALL lvskin_attach_file(const wchar_t* skin_path);
/* A skin package held in memory; the bytes are copied. */
LVSKIN_API int LVSKIN_CALL lvskin_attach_memory(const void* data, size_t size);
/* A skin package stored as a resource of a module (NULL: the program's
 * exe); type NULL means RT_RCDATA. name and type may be MAKEINTRESOURCEW
 * values. */
LVSKIN_API int LVSKIN_CALL lvskin_attach_resource(HMODULE module, const wchar_t* name, const wchar_t* type);
/* Gives every window back exactly (window procedure, region, size, menus,
 * colours), removes every hook and frees every skinner. Safe to call when
 * nothing is attached, twice, from a callback and while a menu or a modal
 * loop is open (what that loop still runs of the engine is freed as it
 * returns). */
LVSKIN_API void LVSKIN_CALL lvskin_detach(void);
/* 1 while a skin is worn, else 0. */
LVSKIN_API int LVSKIN_CALL lvskin_is_attached(void);

/* --- Errors and versions ---------------------------------------------------- */

/* The text of the last failure on the calling thread; "" when the last
 * call succeeded. Never NULL. */
LVSKIN_API const wchar_t* LVSKIN_CALL lvskin_last_error(void);
/* LVSKIN_VERSION_NUMBER of the loaded DLL. */
LVSKIN_API unsigned LVSKIN_CALL lvskin_version_number(void);
/* The same as text, "1.0.0". */
LVSKIN_API const wchar_t* LVSKIN_CALL lvskin_version_string(void);

/* --- Which windows ---------------------------------------------------------
 * Exclusions hold across attach, switch and detach. Leaving a skinned window
 * out gives it back at once; taking a window or class back in skins its
 * windows again (top-level windows now, controls with their window's next
 * skinning). */

/* Leave a top-level window (and the controls in it) or one control out. */
LVSKIN_API int LVSKIN_CALL lvskin_exclude_window(HWND window);
LVSKIN_API int LVSKIN_CALL lvskin_include_window(HWND window);
/* Leave every window of a window class out (matched without regard to case). */
LVSKIN_API int LVSKIN_CALL lvskin_exclude_class(const wchar_t* class_name);
LVSKIN_API int LVSKIN_CALL lvskin_include_class(const wchar_t* class_name);
/* 1 when the engine skins the window (a top-level window's frame, or a
 * control), 0 when not, and also 0 for what is not a window. */
LVSKIN_API int LVSKIN_CALL lvskin_is_skinned(HWND window);

/* What the engine holds now, for leak checks and diagnostics. */
typedef struct lvskin_counts {
  int threads;          /* threads whose windows the engine skins */
  int frame_skinners;   /* top-level windows with a skinned frame */
  int control_skinners; /* controls with a skinner */
  int menu_skinners;    /* popup menu windows being skinned */
  int gdi_objects;      /* GDI objects the engine holds */
  int hooks;            /* hooks the engine has set */
} lvskin_counts;
LVSKIN_API int LVSKIN_CALL lvskin_get_counts(lvskin_counts* counts);

/* --- Notifications --------------------------------------------------------
 * Callbacks run on the thread that owns the window, outside of any engine
 * state: they may call every function of this library. NULL removes one. */

/* A top-level window has been skinned (its frame and its controls). */
typedef void(LVSKIN_CALL* lvskin_window_callback)(HWND window, void* user);
LVSKIN_API int LVSKIN_CALL lvskin_on_window_skinned(lvskin_window_callback callback, void* user);
/* The skin changed (a switch, or the detach): controls that the program
 * draws itself repaint with the new colours and parts. Every window is
 * also invalidated. */
typedef void(LVSKIN_CALL* lvskin_skin_callback)(void* user);
LVSKIN_API int LVSKIN_CALL lvskin_on_skin_changed(lvskin_skin_callback callback, void* user);

/* --- Drawing the program's own controls -------------------------------------
 * A control the program draws itself (owner-drawn buttons and lists, custom
 * views) can take the worn skin's colours and parts. Without a skin, the
 * system's own colours and looks are used, so the same code serves both. */

/* A colour of the skin's scheme by its name in the skin's "Colours"
 * section, without regard to case: "WindowText", "TitleTextActive",
 * "TitleTextNoActive", "ButtonFace", "ButtonText", "ButtonHilight",
 * "Buttonlight", "ButtonShadow", "ButtonDkShadow", "HilightText", "Hilight",
 * "Menubar", "MenuBarText", "MenuText", "Menu", "Caption", "Scrollbar". */
LVSKIN_API int LVSKIN_CALL lvskin_color(const wchar_t* name, COLORREF* color);

/* Parts of the skin that lvskin_draw_part draws. */
#define LVSKIN_PART_PUSH_BUTTON 1
#define LVSKIN_PART_CHECK_BOX 2 /* the box alone, its size: lvskin_part_size */
#define LVSKIN_PART_RADIO_BUTTON 3
#define LVSKIN_PART_EDIT_FRAME 4 /* the border of an edit, over the rectangle's edge */
#define LVSKIN_PART_SCROLL_ARROW_UP 5
#define LVSKIN_PART_SCROLL_ARROW_DOWN 6
#define LVSKIN_PART_SCROLL_ARROW_LEFT 7
#define LVSKIN_PART_SCROLL_ARROW_RIGHT 8
#define LVSKIN_PART_SCROLL_THUMB_VERT 9
#define LVSKIN_PART_SCROLL_THUMB_HORZ 10
#define LVSKIN_PART_SCROLL_SHAFT_VERT 11
#define LVSKIN_PART_SCROLL_SHAFT_HORZ 12
#define LVSKIN_PART_TAB 13
#define LVSKIN_PART_HEADER_SECTION 14
#define LVSKIN_PART_PROGRESS_BAR 15  /* the empty bar */
#define LVSKIN_PART_PROGRESS_FILL 16 /* the filled part */
#define LVSKIN_PART_MENU_ITEM 17     /* a menu item's background */
#define LVSKIN_PART_WINDOW_BACKGROUND 18

/* States: one of the first five, combined with the flags. */
#define LVSKIN_STATE_NORMAL 0
#define LVSKIN_STATE_HOT 1
#define LVSKIN_STATE_PRESSED 2
#define LVSKIN_STATE_DISABLED 3
#define LVSKIN_STATE_DEFAULT 4     /* a default push button, a focused control */
#define LVSKIN_STATE_CHECKED 0x100 /* check box and radio button: ticked; tab: selected; menu item: highlighted */
#define LVSKIN_STATE_MIXED 0x200   /* check box: neither ticked nor clear */

/* Draws part in state into rect of dc, exactly as the engine draws that
 * part of a skinned control, and nothing outside rect; the DC's settings
 * are left as they were. A state the control never shows in that part
 * draws the look it does show (a hot check box looks normal, a pressed
 * header section hot, a disabled scroll arrow or thumb normal). Pixels
 * the skin leaves transparent keep what the DC holds: draw the background
 * (LVSKIN_PART_WINDOW_BACKGROUND, or the parent's) first. Tabs are those
 * of a tab strip on top, progress parts those of a horizontal bar, and
 * LVSKIN_PART_PROGRESS_FILL's rect is the bar's own rect cut at the
 * position. Where the worn skin has no image for a part, the part looks
 * as the skinned control then does (mostly the system's look). An empty
 * rect draws nothing. LVSKIN_E_ARGUMENT for a null or invalid dc, a null
 * or inverted rect, an unknown part or state. */
LVSKIN_API int LVSKIN_CALL lvskin_draw_part(HDC dc, const RECT* rect, int part, int state);
/* The natural size of a part: the size of one frame of its skin image, or
 * the system's size (GetSystemMetrics) without a skin or without that
 * image. Parts with one: the check box, the radio button, the four scroll
 * arrows and the two thumbs (a thumb's shortest length). The other parts
 * are drawn to any size: for them, LVSKIN_E_ARGUMENT. */
LVSKIN_API int LVSKIN_CALL lvskin_part_size(int part, SIZE* size);

#ifdef __cplusplus
}
#endif

#endif /* LVSKIN_H */
