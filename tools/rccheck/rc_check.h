// The English program's resource scripts are twins of the German ones: the same string ids, menus and
// dialogs, only the texts differ. This check compares a German script with its twin:
// - every string id of one stands in the other, and an English text keeps the German text's placeholders
//   in the same order ("^1", "%hd", "%s", "#", "\t" with the key name after it) and stays within 253 characters;
// - menus and dialogs have the same items in the same order, with the same ids and kinds (a text left
//   empty in German stays empty), and the "&" marks of the English items are unique within each menu level
//   and each dialog.
// A second check holds each menu bar to its accelerator table: a key that a menu item shows does what the
// item does.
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

// One entry of an accelerator table: its key named as a menu item shows it ("Ctrl+N", "F5", "ESC", "L", "+";
// a control character as "#17") and the id as written.
struct RcAccelerator {
  std::string key;
  std::string id;
  int line = 0;
};

// The accelerator tables of a script by name.
std::map<std::string, std::vector<RcAccelerator>> ParseAccelerators(const std::string& text);

// The key a menu item's text shows after its "\t", blanks trimmed ("" when it shows none).
std::string ShownKey(const std::string& text);

// The problems of a menu bar against the accelerator table the program uses with it: a key that one item
// shows must give that item's id; a key that several items show (F5 beside each announcement) must be in the
// table, where it gives the one command that chooses among them. `name` names the script for the lines.
std::vector<std::string> CheckMenuKeys(const RcResource& menu, const std::string& menuName,
                                       const std::vector<RcAccelerator>& table, const std::string& tableName,
                                       const std::string& name);

}  // namespace rccheck
