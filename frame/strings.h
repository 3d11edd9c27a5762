// String lists and alerts: every text the user reads is addressed by a list number and an index and read
// from the program's string table; messages appear in a small family of boxes whose titles follow the
// interface language.
#pragma once

#include <cstdint>
#include <string>

#include "frame/services.h"

// String-table id of (list, index): the list's base plus the index, wrapped as a signed 16-bit number.
int StringListId(int list, int index);
// The text of (list, index), Windows-1252, at most 253 characters; empty when the id is missing.
std::string LoadListString(int list, int index);
// Replaces "^<digit>" when it is the first '^' of the text (two blanks for an empty argument); the
// result is cut to 255 characters.
void SubstituteParam(char digit, std::string& text, const std::string& argument);

void PlayBeep(std::int16_t duration = 0);
inline bool IsNoError(std::int16_t code) { return code == 0; }

AlertResult ShowStopAlertFor(WindowHandle owner, int list, int index, const std::string& argument = {});
AlertResult ShowStopAlert(int list, int index, const std::string& argument = {});
AlertResult ShowWarningAlert(int list, int index, const std::string& argument = {});
AlertResult ShowNoteAlertFor(WindowHandle owner, int list, int index, const std::string& argument = {});
AlertResult ShowNoteAlert(int list, int index, const std::string& argument = {});
AlertResult ShowNoteAlert2(int list, int index, const std::string& first, const std::string& second);
bool AskOkCancel(int list, int index, const std::string& argument = {});
bool AskOkCancelFor(WindowHandle owner, int list, int index, const std::string& argument = {});
AlertResult AskYesNoCancel(int list, int index, const std::string& argument = {});
// "Test ausgabe": a text and a number, for faults of the program's own state ("Pict fehlt: ").
AlertResult ShowDebugValue(const std::string& text, long number);
// "Programierungsfehler: ^1" with a short tag (list 192, index 4).
void ReportProgramFault(const std::string& tag);

// Converters of numbers and texts kept from the earlier platform.
std::string NumberToText(std::int32_t number);
// A number with the word it counts, as the interface in force puts them: the German texts follow the number
// ("3. Spiel", "3. Tag"), the English ones stand before it ("Game 3", "Match day 3").
std::string NumberedText(std::int32_t number, const std::string& word);
bool ParseNumber(const std::string& text, std::int32_t& number);
char AppendChar(std::string& text, char c);
// The earlier platform's texts were length-prefixed; here every text is zero-ended, so the conversions
// between the two give their text back.
inline char* AsZeroEndedText(char* text) { return text; }
inline char* AsCountedText(char* text) { return text; }
std::string& UnderscoresToBlanks(std::string& text);
