// Whether a label has the room of its text: the caption of a static text, button, check box, option button
// or group box measured with the dialog's font against the room its control leaves for it (a box and its
// gap, a group box's corners, a push button's frame); a static text of two lines' height or more wraps and
// must keep its lines within its height. The program tests measure the dialogs of both programs with it, in
// their own process (the templates) and in the program's (the texts it writes while it runs).
#pragma once

#include <windows.h>

#include <string>

// What the control lacks for `text`, measured with `font`: empty when the text fits, else the text and the
// pixels it needs and has. Controls that draw themselves, and pictures, lack nothing.
std::string LabelLack(HWND control, const std::string& text, HFONT font);

// The font of the program's dialogs ("MS Shell Dlg", 8 points), made in this process; the caller deletes it.
HFONT MakeDialogFont();
