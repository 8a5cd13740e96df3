// Our small class library over Qt 6 Widgets, with the names and behaviour the game's code
// expects. Include this one header.
//
// Conventions
// - Components: `Label3 = new TLabel(this);` (owner = the form, which destroys it; the owner is
//   also the first parent), then `Label3->Parent = Intro;` and `Label3->SetBounds(l, t, w, h);`
//   or `Left/Top/Width/Height`. Left/Top are relative to the parent's client area.
//   Controls start visible and enabled; forms start hidden (Application->Run shows the main one).
// - Properties are proxies: `Label3->Caption = "x"`, `if (Item->Checked)`, `Panel10->Visible =
//   false`, `Edit1->Text.c_str()`, `Left += 4`. Objects are plain pointers: `Canvas`, `Font`,
//   `Items`, `Picture`, `Glyph`, `Pen`, `Brush`.
// - Handlers: `Button1->OnClick = Closure(this, &TForm1::Button1Click);` with the original
//   signatures (TNotifyEvent, TMouseEvent, TCloseEvent, TTabChangingEvent); any callable works.
// - Every dispatch (menu, button, mouse, paint, timer, activation, tab change, close) runs
//   behind Dispatch(): an exception shows a box, the rest of the handler is skipped.
// - Text is UTF-8 in AnsiString and on screen, Windows-1252 in files (TStrings, and
//   Utf8ToCp1252/Cp1252ToUtf8 for names inside binary records).
// - File names: `\` or `/`, any case (ResolveFileName, FileExists). The current
//   folder is real; TCurrentDirScope changes it for a scope. Files are read through
//   ReadRegularFile: regular files only (a FIFO or a device is never opened), up to a bound.
// - Colours are 0x00BBGGRR (TColor). Canvases are retained images: draw at any time.
// - Message boxes: Application->MessageBox(text, caption, MB_OK | MB_ICONERROR).
// - Services (tick count, sound, text viewer, help viewer, boxes, dialogs) go through Services();
//   tests install TTestServices so that nothing blocks.
// - Application->ProcessMessages() then `if (LoopDriver.UnwindRequested()) return;`. A handler
//   that would enter the game loop calls LoopDriver.RequestRestart(entry) and returns.
//   LoopDriver.Exit(code) ends the program (recorded in test mode).
#pragma once

#include "platform/application.h"
#include "platform/buttons.h"
#include "platform/classes.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/edits_lists.h"
#include "platform/form.h"
#include "platform/graphics.h"
#include "platform/menus.h"
#include "platform/pages.h"
#include "platform/panels_labels.h"
#include "platform/pictures.h"
#include "platform/sysutils.h"
#include "platform/timer.h"
