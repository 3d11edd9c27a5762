/*
 * Reads Windows resource scripts as text and compares a German one with its English twin, and
 * checks the keys that a menu shows against an accelerator table. ParseRcScript and
 * ParseAccelerators both walk the text through ScriptLines and cut single lines apart with the
 * small readers, which share a position `at` that each moves forward. CompareScripts and
 * CheckMenuKeys then work on the parsed results alone and return their findings as lines of text,
 * so an empty list means nothing was found. Texts stay in their raw script form throughout, with
 * escapes such as \t as two characters, and the later checks search for them in that form.
 */
#include "tools/rccheck/rc_check.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <regex>
#include <set>
#include <sstream>

namespace rccheck {

namespace {

// Strips spaces and tabs only; a carriage return has to be gone before, which ScriptLines sees to.
// A text of nothing but blanks gives an empty string.
std::string Trim(const std::string& s) {
  const auto begin = s.find_first_not_of(" \t");
  if (begin == std::string::npos) return "";
  const auto end = s.find_last_not_of(" \t");
  return s.substr(begin, end - begin + 1);
}

// Reads a quoted text at `at` (which stands on the opening quote); "" inside is one quote. Moves `at` past
// the closing quote.
std::string ReadQuoted(const std::string& line, std::size_t& at) {
  std::string text;
  for (++at; at < line.size(); ++at) {
    if (line[at] == '"') {
      if (at + 1 < line.size() && line[at + 1] == '"') {
        // Both quote characters are kept, as in the script, which matches what the string and
        // caption patterns capture. The step past the second one keeps it from being taken for the
        // closing quote.
        text += "\"\"";
        ++at;
        continue;
      }
      ++at;
      break;
    }
    text += line[at];
  }
  return text;
}

// The next field up to a comma (or the end), trimmed; moves `at` past the comma.
std::string ReadField(const std::string& line, std::size_t& at) {
  const auto comma = line.find(',', at);
  const std::string field = Trim(line.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
  // Without a comma `at` lands on the line's end, which ends the flag loop in ParseAccelerators; a
  // further call there gives an empty field.
  at = comma == std::string::npos ? line.size() : comma + 1;
  return field;
}

// Moves from behind a closing quote to the start of the next field. It passes one comma at most,
// so an empty field between two commas stays a field of its own.
void SkipBlanksAndComma(const std::string& line, std::size_t& at) {
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  if (at < line.size() && line[at] == ',') ++at;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
}

// One item line of a menu or dialog.
RcItem ParseItem(const std::string& line, int level, int lineNumber) {
  // The line must hold something other than blanks, or the search below finds no start;
  // ScriptLines passes over blank lines, so the parser's calls meet this.
  RcItem item;
  item.level = level;
  item.line = lineNumber;
  std::size_t at = line.find_first_not_of(" \t");
  std::size_t end = at;
  while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) ++end;
  item.kind = line.substr(at, end - at);
  at = end;
  while (at < line.size() && line[at] == ' ') ++at;
  if (at < line.size() && line[at] == '(') {  // a macro: its first argument is the id
    ++at;
    item.id = Trim(line.substr(at, line.find_first_of(",)", at) - at));
    return item;
  }
  // A separator gets a kind of its own and no id, so a separator facing a real menu item counts as
  // a difference in kind.
  if (item.kind == "MENUITEM" && line.compare(at, 9, "SEPARATOR") == 0) {
    item.kind = "SEPARATOR";
    return item;
  }
  if (at < line.size() && line[at] == '"') {
    item.hasText = true;
    item.text = ReadQuoted(line, at);
    SkipBlanksAndComma(line, at);
  }
  // A popup has a text but no id; its items follow on later lines, one level deeper.
  if (item.kind == "POPUP") return item;
  item.id = ReadField(line, at);
  if (item.kind == "CONTROL") {
    // The next quoted text after the id is the control's class. It becomes part of the kind, so
    // CONTROL "Text", 101, "Button" yields the kind CONTROL Button, and two generic controls of
    // different classes do not compare as equal.
    std::size_t q = line.find('"', at);
    if (q != std::string::npos) item.kind += " " + ReadQuoted(line, q);
  }
  return item;
}

// The mnemonic letter of a text ("&x"), lower case; empty when it has none.
std::string Mnemonic(const std::string& text) {
  // A doubled && is a literal ampersand and is skipped as a pair; otherwise its second half would
  // be read as a mark. "A && &B" gives b.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    // The lead byte tells how many bytes the UTF-8 letter has, so that an umlaut is taken whole:
    // 0xC3 begins a letter of two bytes. Only a letter of one byte is changed to lower case.
    std::size_t length = 1;
    const unsigned char lead = static_cast<unsigned char>(text[i + 1]);
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    std::string letter = text.substr(i + 1, length);
    if (length == 1) letter[0] = static_cast<char>(std::tolower(lead));
    return letter;
  }
  return "";
}

// Joins the parts with blanks for a message; an empty list becomes "(none)" so that the sentence
// still reads.
std::string Joined(const std::vector<std::string>& parts) {
  std::string joined;
  for (const auto& p : parts) joined += (joined.empty() ? "" : " ") + p;
  return joined.empty() ? "(none)" : joined;
}

}  // namespace

namespace {

// A script's lines one by one, numbered from 1, without a carriage return, passing over blank lines and
// comments.
class ScriptLines {
 public:
  explicit ScriptLines(const std::string& text) : in_(text) {}
  bool Next() {
    while (std::getline(in_, line)) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      trimmed = Trim(line);
      if (!trimmed.empty() && trimmed.rfind("//", 0) != 0) return true;
    }
    return false;
  }
  // These three describe the current line until the next call of Next(), which overwrites them.
  // `line` keeps its indentation, and `number` counts the skipped lines too, so it matches the
  // line in the script.
  std::string line;
  std::string trimmed;
  int number = 0;

 private:
  std::istringstream in_;
};

}  // namespace

// Works as a small state machine. While `current` is null, only string entries and resource
// headers are taken, and other lines, such as a string table's own BEGIN and END, fall through. A
// header sets `current`, and the END that brings `depth` back to 0 clears it. Include lines are
// collected in either state.
RcScript ParseRcScript(const std::string& text) {
  RcScript script;
  // The id must be written as a number, with the text on the same line. The capture runs to the
  // last quote of the line, so doubled quotes inside stay in the text.
  const std::regex entry(R"re(^\s*([0-9]+)\s*,\s*"(.*)"\s*$)re");
  const std::regex header(R"re(^(\w+)\s+(MENU|MENUEX|DIALOG|DIALOGEX)\b.*$)re");
  const std::regex include(R"re(^\s*#\s*include\s+"(resources/[^"]+)".*$)re");
  const std::regex caption(R"re(^\s*CAPTION\s+"(.*)"\s*$)re");
  ScriptLines lines(text);
  RcResource* current = nullptr;
  int depth = 0;
  while (lines.Next()) {
    const std::string& line = lines.line;
    const std::string& trimmed = lines.trimmed;
    const int number = lines.number;
    std::smatch m;
    if (std::regex_match(line, m, include)) {
      script.includes.push_back(m[1]);
      continue;
    }
    if (current == nullptr) {
      if (std::regex_match(line, m, entry)) {
        const long id = std::stol(m[1]);
        // Text and line number are stored together, and CompareScripts relies on that when it
        // looks up a line by id. A repeated id keeps its last text and line.
        script.strings[id] = m[2];
        script.stringLines[id] = number;
      } else if (std::regex_match(line, m, header)) {
        current = &script.resources[m[1]];
        current->kind = m[2];
        current->line = number;
        script.order.push_back(m[1]);
        depth = 0;
      }
      continue;
    }
    if (trimmed == "BEGIN" || trimmed == "{") {
      ++depth;
      continue;
    }
    if (trimmed == "END" || trimmed == "}") {
      if (--depth == 0) current = nullptr;
      continue;
    }
    // Between the header and its first BEGIN stand statements such as the style and font; only the
    // caption is kept from them.
    if (depth == 0) {
      if (std::regex_match(line, m, caption)) current->text = m[1];
      continue;
    }
    // The outer BEGIN makes the depth 1, so its items have level 0; those inside a popup's own
    // BEGIN are at depth 2 and have level 1.
    current->items.push_back(ParseItem(line, depth - 1, number));
  }
  return script;
}

// Lists the placeholders in the order they occur, repeats included. "^1 of %5.2f" gives ^1 and
// %5.2f.
std::vector<std::string> Placeholders(const std::string& text) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '^' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
      found.push_back(text.substr(i, 2));
      ++i;
    } else if (text[i] == '%') {
      // Skips flags, width, precision and size letters up to the conversion character, which is
      // included. A % with nothing after these adds no placeholder.
      std::size_t j = i + 1;
      while (j < text.size() && std::strchr("-+ #0123456789.hlL", text[j]) != nullptr) ++j;
      if (j < text.size()) found.push_back(text.substr(i, j - i + 1));
      i = j;
    } else if (text[i] == '#') {  // "#" and "##" stand for a value and a name in the beginner hints
      std::size_t j = i;
      while (j < text.size() && text[j] == '#') ++j;
      found.push_back(text.substr(i, j - i));
      i = j - 1;
    } else if (text.compare(i, 2, "\\t") == 0) {
      // The search is for a backslash and a t, not a tab character. The rest of the text becomes
      // one placeholder, so a menu item's key must be spelled the same in both languages.
      found.push_back(text.substr(i));  // the key name after it belongs to the placeholder
      break;
    }
  }
  return found;
}

// Counts the bytes that do not continue a UTF-8 character (10xxxxxx), so "Grün" with its 5 bytes
// counts as 4.
std::size_t CharacterCount(const std::string& utf8) {
  std::size_t count = 0;
  for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
  return count;
}

// Walks the German script and looks up each twin, then walks the English one for entries that
// exist only there. Findings carry the English name and line, except for a missing twin, which has
// no English line and so points to the German script.
std::vector<std::string> CompareScripts(const RcScript& german, const RcScript& english, const std::string& name,
                                        const std::string& germanName) {
  std::vector<std::string> problems;
  auto report = [&](int line, const std::string& what) {
    problems.push_back(name + ":" + std::to_string(line) + ": " + what);
  };
  auto reportMissing = [&](int line, const std::string& what) {
    problems.push_back((germanName.empty() ? name : germanName) + ":" + std::to_string(line) + ": " + what);
  };
  for (const auto& [id, text] : german.strings) {
    const auto twin = english.strings.find(id);
    if (twin == english.strings.end()) {
      reportMissing(german.stringLines.at(id), "string " + std::to_string(id) + " has no English twin");
      continue;
    }
    const int line = english.stringLines.at(id);
    // The lists are compared element by element, so a translation that swaps two placeholders is
    // reported as well.
    if (Placeholders(text) != Placeholders(twin->second))
      report(line, "string " + std::to_string(id) + " has the placeholders " + Joined(Placeholders(twin->second)) +
                       " where the German text has " + Joined(Placeholders(text)));
    if (CharacterCount(twin->second) > kMaxTextLength)
      report(line, "string " + std::to_string(id) + " is longer than " + std::to_string(kMaxTextLength) +
                       " characters");
    if (text.empty() != twin->second.empty())
      report(line, "string " + std::to_string(id) + (text.empty() ? " is empty in German" : " is empty"));
  }
  for (const auto& [id, text] : english.strings)
    if (!german.strings.count(id))
      report(english.stringLines.at(id), "string " + std::to_string(id) + " is not in the German script");

  for (const auto& [resource, g] : german.resources) {
    const auto found = english.resources.find(resource);
    if (found == english.resources.end()) {
      reportMissing(g.line, g.kind + " " + resource + " has no English twin");
      continue;
    }
    const RcResource& e = found->second;
    if (e.kind != g.kind) report(e.line, resource + " is a " + e.kind + " where the German one is a " + g.kind);
    if (g.text.empty() != e.text.empty()) report(e.line, resource + ": the caption differs in being empty");
    if (g.items.size() != e.items.size()) {
      report(e.line, resource + " has " + std::to_string(e.items.size()) + " items where the German one has " +
                         std::to_string(g.items.size()));
    }
    // With unequal counts the shared first items are still compared, which usually shows where the
    // two begin to differ.
    const std::size_t n = std::min(g.items.size(), e.items.size());
    for (std::size_t i = 0; i < n; ++i) {
      const RcItem& gi = g.items[i];
      const RcItem& ei = e.items[i];
      const std::string which = resource + " item " + std::to_string(i + 1);
      if (gi.kind != ei.kind || gi.id != ei.id || gi.level != ei.level) {
        report(ei.line, which + " is " + ei.kind + " " + ei.id + " where the German one is " + gi.kind + " " + gi.id);
        // Leaves only the item loop; the check of the & marks below still runs for this resource.
        break;  // the rest would only repeat the shift
      }
      if (gi.hasText != ei.hasText || gi.text.empty() != ei.text.empty())
        report(ei.line, which + " (" + ei.id + "): the text differs in being empty");
      if (Placeholders(gi.text) != Placeholders(ei.text))
        report(ei.line, which + " (" + ei.id + ") has the placeholders " + Joined(Placeholders(ei.text)) +
                            " where the German one has " + Joined(Placeholders(gi.text)));
    }
    // "&" marks: unique among a menu level's items (under the same popup) and among a dialog's controls.
    std::map<int, std::map<std::string, int>> seen;  // group -> letter -> line
    // parents[level] is the index of the popup that holds the items of that level, -1 at the top.
    std::vector<int> parents{-1};
    for (std::size_t i = 0; i < e.items.size(); ++i) {
      const RcItem& item = e.items[i];
      // Drops the popups that ended before this item. With a popup at index 0, its item at 1 and a
      // second popup at 2, the list goes from {-1, 0} back to {-1}, so the second popup's items
      // get group 2 and may use the first one's letters again.
      parents.resize(static_cast<std::size_t>(item.level) + 1);
      const int group = e.kind == "MENU" || e.kind == "MENUEX" ? parents[static_cast<std::size_t>(item.level)] : -1;
      // Pushed after the group is taken, because a popup's own letter belongs to the level on
      // which it stands.
      if (item.kind == "POPUP") parents.push_back(static_cast<int>(i));
      const std::string letter = Mnemonic(item.text);
      if (letter.empty()) continue;
      // emplace leaves an existing entry alone, so each later clash names the line that used the
      // letter first.
      auto [at, fresh] = seen[group].emplace(letter, item.line);
      if (!fresh)
        report(item.line, resource + ": the mark &" + letter + " of \"" + item.text + "\" is also taken in line " +
                              std::to_string(at->second));
    }
  }
  for (const auto& [resource, e] : english.resources)
    if (!german.resources.count(resource)) report(e.line, e.kind + " " + resource + " is not in the German script");
  return problems;
}

namespace {

// The key of an accelerator entry as a menu names it: its modifiers ("Ctrl+", "Shift+", "Alt+") and the key.
std::string AcceleratorKey(const std::string& key, const std::vector<std::string>& flags) {
  // Flags are compared as whole words in capitals. The prefixes below are added in a fixed order,
  // whatever the order in the script: "o" with VIRTKEY, SHIFT, CONTROL becomes Ctrl+Shift+O.
  // CheckMenuKeys needs this, as it compares the names exactly.
  auto has = [&](const char* flag) { return std::find(flags.begin(), flags.end(), flag) != flags.end(); };
  std::string name;
  if (!key.empty() && key.front() == '"') {
    name = key.substr(1, key.size() >= 2 ? key.size() - 2 : 0);
    if (has("VIRTKEY"))
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  } else if (key == "VK_ESCAPE") {
    name = "ESC";
  } else if (key.rfind("VK_", 0) == 0) {
    name = key.substr(3);
  } else {
    // A key given neither in quotes nor as a VK_ name is marked with #, so that the number 65 does
    // not look like a key's text.
    name = "#" + key;
  }
  std::string prefix;
  if (has("CONTROL")) prefix += "Ctrl+";
  if (has("SHIFT")) prefix += "Shift+";
  if (has("ALT")) prefix += "Alt+";
  return prefix + name;
}

}  // namespace

// An accelerator table has no nested blocks, so there is no depth to count and the first END
// closes it. Tables are keyed by the name in their header.
std::map<std::string, std::vector<RcAccelerator>> ParseAccelerators(const std::string& text) {
  std::map<std::string, std::vector<RcAccelerator>> tables;
  const std::regex header(R"re(^(\w+)\s+ACCELERATORS\b.*$)re");
  ScriptLines lines(text);
  std::vector<RcAccelerator>* current = nullptr;
  while (lines.Next()) {
    const std::string& line = lines.line;
    const std::string& trimmed = lines.trimmed;
    const int number = lines.number;
    std::smatch m;
    if (current == nullptr) {
      if (std::regex_match(line, m, header)) current = &tables[m[1]];
      continue;
    }
    if (trimmed == "BEGIN" || trimmed == "{") continue;
    if (trimmed == "END" || trimmed == "}") {
      current = nullptr;
      continue;
    }
    std::size_t at = line.find_first_not_of(" \t");
    std::string key;
    if (line[at] == '"') {
      const std::size_t start = at;
      ReadQuoted(line, at);
      // The key keeps its quotes, since AcceleratorKey tells a character from a VK_ name by them.
      // Reading it as a quoted text also keeps a comma key, ",", from being split as a separator.
      key = line.substr(start, at - start);
      SkipBlanksAndComma(line, at);
    } else {
      key = ReadField(line, at);
    }
    RcAccelerator entry;
    entry.id = ReadField(line, at);
    entry.line = number;
    std::vector<std::string> flags;
    while (at < line.size()) flags.push_back(ReadField(line, at));
    entry.key = AcceleratorKey(key, flags);
    current->push_back(entry);
  }
  return tables;
}

// Gives what follows the written \t in a menu text: "Open\tCtrl+O" gives Ctrl+O. Empty when the
// item shows no key.
std::string ShownKey(const std::string& text) {
  const auto tab = text.find("\\t");
  return tab == std::string::npos ? "" : Trim(text.substr(tab + 2));
}

// Goes from the menu to the table only: a key in the table that no item shows is not reported.
std::vector<std::string> CheckMenuKeys(const RcResource& menu, const std::string& menuName,
                                       const std::vector<RcAccelerator>& table, const std::string& tableName,
                                       const std::string& name) {
  std::vector<std::string> problems;
  // Counted in a pass of its own, because the loop below must know of later items that show the
  // same key.
  std::map<std::string, int> shown;  // key -> items that show it
  for (const RcItem& item : menu.items)
    if (const std::string key = ShownKey(item.text); !key.empty()) ++shown[key];
  for (const RcItem& item : menu.items) {
    const std::string key = ShownKey(item.text);
    if (key.empty()) continue;
    std::vector<const RcAccelerator*> entries;
    for (const RcAccelerator& entry : table)
      if (entry.key == key) entries.push_back(&entry);
    const std::string which = name + ":" + std::to_string(item.line) + ": " + menuName + " shows " + key +
                              " for " + item.id + ", ";
    if (entries.empty()) {
      problems.push_back(which + "but " + tableName + " has no " + key);
      continue;
    }
    // When several items show one key, the entry's id cannot equal all their different ids, so the
    // ids are compared only for a key shown once. That the key exists in the table has been
    // checked for each of them by now.
    if (shown[key] > 1) continue;
    for (const RcAccelerator* entry : entries)
      if (entry->id != item.id)
        problems.push_back(which + "but " + key + " gives " + entry->id + " in " + tableName + " (line " +
                           std::to_string(entry->line) + ")");
  }
  return problems;
}

}  // namespace rccheck
