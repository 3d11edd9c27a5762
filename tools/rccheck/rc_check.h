// The English program's resource scripts are twins of the German ones: the same string ids, menus and
// dialogs, only the texts differ. This check compares a German script with its twin:
// - every string id of one stands in the other, and an English text keeps the German text's placeholders
//   in the same order ("^1", "%hd", "%s", "#", "\t" with the key name after it) and stays within 253 characters;
// - menus and dialogs have the same items in the same order, with the same ids and kinds (a text left
//   empty in German stays empty), and the "&" marks of the English items are unique within each menu level
//   and each dialog.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace rccheck {

// One menu item or dialog control as the check compares it. `kind` is the keyword (POPUP, MENUITEM,
// SEPARATOR, LTEXT, PUSHBUTTON, ...; CONTROL with its window class; a macro with its name), `id` the id
// as written, `level` the nesting depth of a menu item (0 for a dialog's controls).
struct RcItem {
  std::string kind;
  std::string id;
  std::string text;
  bool hasText = false;
  int level = 0;
  int line = 0;
};

// A menu or dialog with its items; for a dialog `text` is its caption.
struct RcResource {
  std::string kind;  // MENU, DIALOG or DIALOGEX
  std::string text;
  std::vector<RcItem> items;
  int line = 0;
};

struct RcScript {
  std::map<long, std::string> strings;  // id -> text as written between the quotes (UTF-8)
  std::map<long, int> stringLines;
  std::map<std::string, RcResource> resources;  // by name
  std::vector<std::string> order;               // resource names in the order they stand
  std::vector<std::string> includes;            // "resources/..." names of #include lines
  bool HasTexts() const { return !strings.empty() || !resources.empty(); }
};

RcScript ParseRcScript(const std::string& text);

// The placeholders of a text in order: "^1".."^9", printf conversions ("%hd", "%s", "%ld", "%%"), "#" and
// "##" (a value and a name in the beginner hints), and "\t" together with the rest of the text after it (the
// key name of a menu item).
std::vector<std::string> Placeholders(const std::string& text);

// The number of characters of a UTF-8 text (each is one character in Windows-1252).
std::size_t CharacterCount(const std::string& utf8);

constexpr std::size_t kMaxTextLength = 253;

// The problems of an English script against its German twin, each a line naming the script and the line:
// `germanName` for what the English one lacks, `name` for what it has wrong.
std::vector<std::string> CompareScripts(const RcScript& german, const RcScript& english, const std::string& name,
                                        const std::string& germanName = "");

}  // namespace rccheck
