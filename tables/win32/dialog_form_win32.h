// A settings dialog's form copied to its controls and back (tables/dialog_form.h decides what they show).
#pragma once

#include <windows.h>

#include "tables/dialog_form.h"

// The entries of the form's lists, once when the dialog opens.
void FillFormLists(HWND dialog, const DialogForm& form);
// Checks, texts, selections and enabling: only what differs from the controls is changed, so that an
// edit being typed in keeps its caret.
void WriteForm(HWND dialog, const DialogForm& form);
// Reads back the checks, texts and selections of every control the form holds.
void ReadForm(HWND dialog, DialogForm& form);
