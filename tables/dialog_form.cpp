/*
 * Holds a dialog's control values in maps keyed by control number and converts between typed text
 * and record fields. Reading a control that was never set yields a default and adds no entry:
 * unchecked, empty text, selection -1, but enabled and visible.
 */
#include "tables/dialog_form.h"

#include <algorithm>
#include <cstring>
#include <limits>

bool DialogForm::Checked(int id) const {
  const auto found = checks.find(id);
  return found != checks.end() && found->second;
}

void DialogForm::CheckRadio(std::initializer_list<int> group, int id) {
  // Writes an entry for each button of the group; an id outside the group therefore clears them
  // all.
  for (int member : group) checks[member] = member == id;
}

int DialogForm::CheckedOf(std::initializer_list<int> group) const {
  for (int member : group)
    if (Checked(member)) return member;
  return 0;
}

std::string DialogForm::Text(int id) const {
  const auto found = texts.find(id);
  return found != texts.end() ? found->second : std::string();
}

int DialogForm::Selection(int id) const {
  const auto found = selections.find(id);
  return found != selections.end() ? found->second : -1;
}

bool DialogForm::Enabled(int id) const {
  const auto found = enabled.find(id);
  return found == enabled.end() || found->second;
}

bool DialogForm::Visible(int id) const {
  const auto found = visible.find(id);
  return found == visible.end() || found->second;
}

void DialogForm::EnableRange(int first, int last, bool on) {
  for (int id = first; id <= last; ++id) enabled[id] = on;
}

bool ReadFormNumber(const std::string& text, bool isSigned, std::int64_t minimum, std::int64_t maximum,
                    std::int32_t& number) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (isSigned && i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  const std::size_t digitsStart = i;
  std::int64_t value = 0;
  bool tooLarge = false;  // beyond any 32-bit field, however many digits follow
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i] - '0');
    // Resetting the value keeps the 64-bit sum from overflowing on long input, while tooLarge
    // remembers the failure: 99999999999 is still scanned to its end and then refused.
    if (value > std::numeric_limits<std::int32_t>::max()) {
      tooLarge = true;
      value = 0;
    }
    ++i;
  }
  // Rejects text without a digit, such as a lone minus. On each failure `number` keeps its old
  // value.
  if (i == digitsStart || tooLarge) return false;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return false;
  if (negative) value = -value;
  if (value < minimum || value > maximum) return false;
  number = static_cast<std::int32_t>(value);
  return true;
}

void StoreFormText(const std::string& text, char* field, std::size_t fieldSize) {
  if (fieldSize == 0) return;
  std::memset(field, 0, fieldSize);
  // Copies at most fieldSize - 1 bytes, so the last byte stays zero: a field of 8 takes 7
  // characters.
  std::memcpy(field, text.data(), std::min(text.size(), fieldSize - 1));
}

std::string FieldText(const char* field, std::size_t fieldSize) {
  std::size_t length = 0;
  while (length < fieldSize && field[length] != '\0') ++length;
  return std::string(field, length);
}
