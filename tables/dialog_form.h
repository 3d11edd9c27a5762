// What a settings dialog shows, control by control: checks, texts, list selections and whether an item
// is enabled. The settings dialogs decide in portable code what their controls show, what a click
// changes and what OK stores; the Windows side (tables/win32/dialog_form_win32.h) only copies a form to
// the controls and back. Items are addressed by their control numbers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

struct DialogForm {
  std::map<int, bool> checks;          // check boxes and radio buttons
  std::map<int, std::string> texts;    // edits and static texts (Windows-1252)
  std::map<int, int> selections;       // lists: the 0-based selection, -1 none
  std::map<int, std::vector<std::string>> entries;  // lists: their entries, filled when the dialog opens
  std::map<int, bool> enabled;         // items whose enabling the dialog decides; the others stay as made
  std::map<int, bool> visible;         // items the dialog shows or hides; the others stay as made

  bool Checked(int id) const;
  void Check(int id, bool on = true) { checks[id] = on; }
  // Checks `id` and clears the other buttons of its group.
  void CheckRadio(std::initializer_list<int> group, int id);
  // The first checked button of the group, 0 when none is.
  int CheckedOf(std::initializer_list<int> group) const;

  std::string Text(int id) const;
  void SetText(int id, std::string text) { texts[id] = std::move(text); }

  int Selection(int id) const;
  void Select(int id, int position) { selections[id] = position; }

  bool Enabled(int id) const;  // an item the dialog never switched counts as enabled
  void Enable(int id, bool on = true) { enabled[id] = on; }
  void EnableRange(int first, int last, bool on);

  bool Visible(int id) const;  // an item the dialog never switched counts as shown
  void Show(int id, bool on = true) { visible[id] = on; }
};

// A typed number: blanks around it are allowed, nothing else; `isSigned` allows a leading minus.
// False for anything else and for a number outside minimum..maximum.
bool ReadFormNumber(const std::string& text, bool isSigned, std::int64_t minimum, std::int64_t maximum,
                    std::int32_t& number);

// A zero-terminated text field of a settings record from an edit: cut to the field, the rest zeroed.
void StoreFormText(const std::string& text, char* field, std::size_t fieldSize);
std::string FieldText(const char* field, std::size_t fieldSize);
