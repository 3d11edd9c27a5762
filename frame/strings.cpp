/*
 * Builds messages from the string table and shows them through Services(). A list and an index
 * become an id in StringListId, LoadListString fetches and cuts the text, SubstituteParam puts in
 * the argument, and ShowListAlert hands the finished request over; the alert functions differ
 * mainly in the Box they fill in. The rest are small conversions between numbers and texts.
 */
#include "frame/strings.h"

#include <cstdio>
#include <cstdlib>

#include "frame/frame_values.h"

namespace {

constexpr std::size_t kAlertBufferLimit = 255;
constexpr std::size_t kLoadedTextLimit = 253;

// Lists whose texts do not start at their own number are mapped here: list 192, index 4 gives 900
// + 4 = 904, while list 2600, index 4 gives 2604.
int ListBase(int list) {
  switch (list) {
    case 192: return 900;
    case 1400: return 600;
    case 1500: return 1900;
    case 1501: return 1600;
    case 1503: return 2400;
    case 1504: return 4500;
    case 1600: return 1000;
    case 1601: return 3000;
    case 1700: return 1350;
    default: return list;  // 2600 and the lists 1000, 2000, ... are their own base
  }
}

std::string NoteTitle() { return EnglishInterface ? "Note" : "Hinweis"; }
std::string QuestionTitle() { return EnglishInterface ? "Question" : "Frage"; }

AlertResult ShowListAlert(AlertRequest request, int list, int index, const std::string& argument) {
  std::string text = LoadListString(list, index);
  SubstituteParam('1', text, argument);
  request.text = std::move(text);
  request.list = list;
  request.index = index;
  return Services().ShowAlert(request);
}

AlertRequest Box(WindowHandle owner, AlertIcon icon, AlertButtons buttons, AlertModality modality,
                 std::string title) {
  AlertRequest r;
  r.owner = owner;
  r.icon = icon;
  r.buttons = buttons;
  r.modality = modality;
  r.title = std::move(title);
  return r;
}

}  // namespace

int StringListId(int list, int index) {
  // The narrowing wraps: a sum of 40000 becomes 40000 - 65536 = -25536.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(ListBase(list) + index));
}

std::string LoadListString(int list, int index) {
  std::string text = Services().LoadResourceString(StringListId(list, index));
  if (text.size() > kLoadedTextLimit) text.resize(kLoadedTextLimit);
  return text;
}

void SubstituteParam(char digit, std::string& text, const std::string& argument) {
  const std::size_t caret = text.find('^');
  // Looks at the first caret whatever follows it, so a "^1" behind a "^2" is left alone; a caret
  // at the very end has no digit to compare.
  if (caret == std::string::npos || caret + 1 >= text.size() || text[caret + 1] != digit) return;
  const std::string replacement = argument.empty() ? std::string("  ") : argument;
  // The 2 skips the caret and its digit: "Spiel ^1 fehlt" with "7" becomes "Spiel 7 fehlt".
  text = text.substr(0, caret) + replacement + text.substr(caret + 2);
  if (text.size() > kAlertBufferLimit) text.resize(kAlertBufferLimit);
}

void PlayBeep(std::int16_t) { Services().Beep(); }

AlertResult ShowStopAlertFor(WindowHandle owner, int list, int index, const std::string& argument) {
  return ShowListAlert(Box(owner, AlertIcon::Stop, AlertButtons::Ok, AlertModality::System, "Stop"), list,
                       index, argument);
}

AlertResult ShowStopAlert(int list, int index, const std::string& argument) {
  return ShowListAlert(Box(nullptr, AlertIcon::Stop, AlertButtons::Ok, AlertModality::Application, "Stop"),
                       list, index, argument);
}

AlertResult ShowWarningAlert(int list, int index, const std::string& argument) {
  return ShowStopAlert(list, index, argument);
}

AlertResult ShowNoteAlertFor(WindowHandle owner, int list, int index, const std::string& argument) {
  return ShowListAlert(
      Box(owner, AlertIcon::Information, AlertButtons::Ok, AlertModality::Application, NoteTitle()), list,
      index, argument);
}

AlertResult ShowNoteAlert(int list, int index, const std::string& argument) {
  return ShowNoteAlertFor(nullptr, list, index, argument);
}

AlertResult ShowNoteAlert2(int list, int index, const std::string& first, const std::string& second) {
  AlertRequest r =
      Box(nullptr, AlertIcon::Information, AlertButtons::Ok, AlertModality::Application, NoteTitle());
  std::string text = LoadListString(list, index);
  // The order matters, as each call looks at the first caret only: in "^1 and ^2" the first call
  // clears the way for the second. With "^2" in front, "^1" would stay in the text.
  SubstituteParam('1', text, first);
  SubstituteParam('2', text, second);
  r.text = std::move(text);
  r.list = list;
  r.index = index;
  return Services().ShowAlert(r);
}

bool AskOkCancel(int list, int index, const std::string& argument) {
  return AskOkCancelFor(nullptr, list, index, argument);
}

bool AskOkCancelFor(WindowHandle owner, int list, int index, const std::string& argument) {
  // An answer other than Ok counts as a refusal.
  return ShowListAlert(Box(owner, AlertIcon::Question, AlertButtons::OkCancel, AlertModality::Application,
                           QuestionTitle()),
                       list, index, argument) == AlertResult::Ok;
}

AlertResult AskYesNoCancel(int list, int index, const std::string& argument) {
  return ShowListAlert(Box(nullptr, AlertIcon::Question, AlertButtons::YesNoCancel,
                           AlertModality::Application, QuestionTitle()),
                       list, index, argument);
}

// Bypasses the string table, so the text needs no list number, and list and index keep the
// request's defaults.
AlertResult ShowDebugValue(const std::string& text, long number) {
  AlertRequest r = Box(nullptr, AlertIcon::None, AlertButtons::Ok, AlertModality::System, "Test ausgabe");
  r.text = text + " " + std::to_string(number);
  return Services().ShowAlert(r);
}

void ReportProgramFault(const std::string& tag) { ShowStopAlert(192, 4, tag); }

std::string NumberToText(std::int32_t number) { return std::to_string(number); }

std::string NumberedText(std::int32_t number, const std::string& word) {
  // The German form adds no blank, so word has to bring its own separator: 3 and ". Spiel" give
  // "3. Spiel", while 3 and "Game" give "Game 3".
  return EnglishInterface ? word + " " + NumberToText(number) : NumberToText(number) + word;
}

bool ParseNumber(const std::string& text, std::int32_t& number) {
  long value = 0;
  // sscanf skips leading white space and ignores what follows the digits, so "12abc" gives 12.
  // Text without a number in front leaves number untouched.
  if (std::sscanf(text.c_str(), "%ld", &value) != 1) return false;
  number = static_cast<std::int32_t>(value);
  return true;
}

char AppendChar(std::string& text, char c) {
  text.push_back(c);
  return c;
}

std::string& UnderscoresToBlanks(std::string& text) {
  // Works in place; the returned reference is the argument itself.
  for (char& c : text)
    if (c == '_') c = ' ';
  return text;
}
