// The phrase table of the sound library (tools/sounds/phrases.txt): per event the words that the six
// voices speak, or the recipe of a plain sound. Read by the generator and by the test of what it made.
#pragma once

#include <string>
#include <vector>

enum class PhraseKind { Say, Noise, Hum };

struct Phrase {
  int event = 0;
  PhraseKind kind = PhraseKind::Say;
  std::string text;  // the words (UTF-8), the sox effects of a noise, or the length of a hum in seconds
};

// Reads the lines "<event> TAB <say|noise|hum> TAB <text>"; false with the line's number and a reason in
// `error` at the first line that is not one, or at an event given twice.
bool ParsePhraseTable(const std::string& content, std::vector<Phrase>& phrases, std::string& error);
bool ReadPhraseTable(const std::string& path, std::vector<Phrase>& phrases, std::string& error);
