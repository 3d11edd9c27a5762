// A settings dialog's form copied to its controls and back (tables/dialog_form.h decides what they show).
#pragma once

#include <windows.h>

#include "tables/dialog_form.h"

// The entries of the form's lists, once when the dialog opens.
void FillFormLists(HWND dialog, const DialogForm& form);
// Checks, texts, selections, enabling and showing: only what differs from the controls is changed, so
// that an edit being typed in keeps its caret.
void WriteForm(HWND dialog, const DialogForm& form);
// Reads back the checks, texts and selections of every control the form holds.
void ReadForm(HWND dialog, DialogForm& form);

// A click that changes other rows: a button's notification or a new selection of a list.
bool IsChangeNotification(WPARAM wParam);

// Such a click read into the form, handed to the dialog's `command` (form, control number) and the
// form's answer written back. FALSE for any other notification, so the dialog manager handles it.
template <class Command>
INT_PTR ApplyFormChange(HWND dialog, DialogForm& form, WPARAM wParam, Command command) {
  if (!IsChangeNotification(wParam)) return FALSE;
  ReadForm(dialog, form);
  command(form, static_cast<int>(LOWORD(wParam)));
  WriteForm(dialog, form);
  return TRUE;
}

// Ends a settings dialog; its opener reads the answer from DialogAccepted.
void EndSettingsDialog(HWND dialog, bool accepted);
