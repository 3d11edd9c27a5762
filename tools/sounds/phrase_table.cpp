/*
 * Turns a tab-separated phrase list, from a file or from text in memory, into Phrase records, and
 * stops at the first bad line with a message giving its number.
 */
#include "tools/sounds/phrase_table.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {

bool KindOf(const std::string& word, PhraseKind& kind) {
  if (word == "say")
    kind = PhraseKind::Say;
  else if (word == "noise")
    kind = PhraseKind::Noise;
  else if (word == "hum")
    kind = PhraseKind::Hum;
  else
    return false;
  return true;
}

}  // namespace

// Appends to phrases without clearing it, so after a failure the entries from the lines before the
// bad one are still in it.
bool ParsePhraseTable(const std::string& content, std::vector<Phrase>& phrases, std::string& error) {
  std::istringstream in(content);
  std::string line;
  std::set<int> seen;
  for (int number = 1; std::getline(in, line); ++number) {
    // ReadPhraseTable opens the file in binary, so a CRLF ending can leave its '\r' here; kept, it
    // would make a blank line count as malformed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::size_t first = line.find('\t');
    const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    Phrase phrase;
    std::size_t used = 0;
    bool valid = second != std::string::npos && second + 1 < line.size();
    if (valid) {
      try {
        phrase.event = std::stoi(line.substr(0, first), &used);
      } catch (...) {
        valid = false;
      }
    }
    // The number must fill its whole field: "1000x" gives used 4 but first 5 and is refused.
    valid = valid && used == first && phrase.event >= 1000 && phrase.event <= 1999 &&
            KindOf(line.substr(first + 1, second - first - 1), phrase.kind);
    if (!valid) {
      error = "line " + std::to_string(number) + ": not <event 1000-1999> TAB <say|noise|hum> TAB <text>";
      return false;
    }
    if (!seen.insert(phrase.event).second) {
      error = "line " + std::to_string(number) + ": event " + std::to_string(phrase.event) + " given twice";
      return false;
    }
    // Only the first two tabs separate fields; later ones stay in the text.
    phrase.text = line.substr(second + 1);
    phrases.push_back(phrase);
  }
  return true;
}

bool ReadPhraseTable(const std::string& path, std::vector<Phrase>& phrases, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read " + path;
    return false;
  }
  std::ostringstream content;
  content << file.rdbuf();
  return ParsePhraseTable(content.str(), phrases, error);
}
