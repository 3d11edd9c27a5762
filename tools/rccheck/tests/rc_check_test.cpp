// The check of the English twins catches what breaks the English program: a text without its twin, a lost
// or reordered placeholder, an overlong text, a menu or dialog whose items differ, a doubled "&" mark.
#include <gtest/gtest.h>

#include "tools/rccheck/rc_check.h"

namespace {

using rccheck::CompareScripts;
using rccheck::ParseRcScript;

// Used as the reference script in the tests below. The string is raw, so "\t" stands in it as a
// backslash and a t and a doubled quote stays doubled, just as in a script read from disk.
const char* const kGerman = R"rc(// German
#pragma code_page(65001)
STRINGTABLE
BEGIN
    904, "Programierungsfehler: ^1"
    910, "Spieler ^1 hat ^2 Punkte"
    911, "Sie haben %hd Punkte für ""%s"""
END

Skatmenu MENU
BEGIN
    POPUP "&Ablage"
    BEGIN
        MENUITEM "&Neu...\tCtrl+N", CMD_NEW
        MENUITEM SEPARATOR
        MENUITEM "&Beenden\tCtrl+Q", CMD_QUIT
    END
    POPUP "&Fenster"
    BEGIN
        MENUITEM "&Statistik", CMD_STATS
    END
END

IDD_KEYS DIALOGEX 0, 0, 100, 80
STYLE DS_SETFONT | WS_POPUP
CAPTION "Tastatur"
FONT 8, "MS Shell Dlg"
BEGIN
    LTEXT "&Reizen:", -1, 8, 10, 60, 10
    EDITTEXT IDC_BID, 72, 10, 20, 12
    PICTURE(IDC_PICTURE, 5, 5, 20, 20)
    CONTROL "", IDC_DRAWN, "Button", BS_OWNERDRAW, 10, 10, 66, 62
    PUSHBUTTON "&Standard", IDC_DEFAULT, 8, 60, 40, 14
    DEFPUSHBUTTON "OK", IDOK, 56, 60, 40, 14
END
)rc";

// Differs from kGerman in its texts and also in some dialog sizes and positions, such as a width
// of 120 against 100, which the comparison must accept. The tests cut literal pieces out of this
// text, so a change of wording or indentation here needs the same change in their cases.
const char* const kEnglish = R"rc(// English
#pragma code_page(65001)
STRINGTABLE
BEGIN
    904, "Programming error: ^1"
    910, "Player ^1 has ^2 points"
    911, "You have %hd points for ""%s"""
END

Skatmenu MENU
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "&New...\tCtrl+N", CMD_NEW
        MENUITEM SEPARATOR
        MENUITEM "&Quit\tCtrl+Q", CMD_QUIT
    END
    POPUP "&Window"
    BEGIN
        MENUITEM "&Statistics", CMD_STATS
    END
END

IDD_KEYS DIALOGEX 0, 0, 120, 80
STYLE DS_SETFONT | WS_POPUP
CAPTION "Keyboard"
FONT 8, "MS Shell Dlg"
BEGIN
    LTEXT "&Bidding:", -1, 8, 10, 70, 10
    EDITTEXT IDC_BID, 82, 10, 20, 12
    PICTURE(IDC_PICTURE, 5, 5, 20, 20)
    CONTROL "", IDC_DRAWN, "Button", BS_OWNERDRAW, 10, 10, 66, 62
    PUSHBUTTON "&Default", IDC_DEFAULT, 8, 60, 40, 14
    DEFPUSHBUTTON "OK", IDOK, 56, 60, 40, 14
END
)rc";

// Works on a copy, so the fixtures stay as they are, and changes the first occurrence alone. A
// piece that is not found fails the test by name and returns the text unedited; without that, a
// case could go stale when its fixture is reworded.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The sizes are asserted before the items are indexed, so a parser that drops an item ends the
// test instead of reading past the vector.
TEST(EnglishTwins, ParsesStringsMenusAndDialogs) {
  const auto g = ParseRcScript(kGerman);
  ASSERT_EQ(g.strings.size(), 3u);
  // The doubled quotes are not folded into one: the parser keeps a text as written between its
  // outer quotes.
  EXPECT_EQ(g.strings.at(911), "Sie haben %hd Punkte für \"\"%s\"\"");
  const auto& menu = g.resources.at("Skatmenu");
  // Popups and separators count as items too: two popups, three commands and one separator make 6,
  // in the order they stand.
  ASSERT_EQ(menu.items.size(), 6u);
  EXPECT_EQ(menu.items[2].kind, "SEPARATOR");
  EXPECT_EQ(menu.items[3].id, "CMD_QUIT");
  EXPECT_EQ(menu.items[3].level, 1);
  const auto& dialog = g.resources.at("IDD_KEYS");
  EXPECT_EQ(dialog.text, "Tastatur");
  ASSERT_EQ(dialog.items.size(), 6u);
  EXPECT_EQ(dialog.items[1].kind, "EDITTEXT");
  EXPECT_EQ(dialog.items[1].id, "IDC_BID");
  // A macro gives its name as the kind and its first argument as the id.
  EXPECT_EQ(dialog.items[2].kind, "PICTURE");
  EXPECT_EQ(dialog.items[2].id, "IDC_PICTURE");
  // The window class stands after the id in a CONTROL line but is joined to the kind, so that a
  // Button turned into a Static counts as another kind of item.
  EXPECT_EQ(dialog.items[3].kind, "CONTROL Button");
}

TEST(EnglishTwins, PlaceholdersInOrder) {
  // The result follows the text and is not sorted, since swapped placeholders must show up as a
  // difference.
  EXPECT_EQ(rccheck::Placeholders("a ^2 b ^1 %hd %s 100%%"),
            (std::vector<std::string>{"^2", "^1", "%hd", "%s", "%%"}));
  // "##" has to be taken as one placeholder and not as two single "#".
  EXPECT_EQ(rccheck::Placeholders("## sagte gerade #. "), (std::vector<std::string>{"##", "#"}));
  // The C++ literal "\\t" is a backslash and a t, the form a script holds. The placeholder runs
  // from there to the end of the text, so a changed key name is a changed placeholder.
  EXPECT_EQ(rccheck::Placeholders("&Neu...\\tCtrl+N"), (std::vector<std::string>{"\\tCtrl+N"}));
  // The ö and the ß take two bytes each in UTF-8, so the text has 8 bytes but 6 characters.
  EXPECT_EQ(rccheck::CharacterCount("größer"), 6u);
}

TEST(EnglishTwins, AFaithfulTwinPasses) {
  EXPECT_EQ(CompareScripts(ParseRcScript(kGerman), ParseRcScript(kEnglish), "en.rc"), std::vector<std::string>{});
}

// Each broken twin is refused with a line that says what is wrong.
TEST(EnglishTwins, ABrokenTwinFails) {
  // `from` is cut out of kEnglish and `to` put in its place; `expected` is a part of the message
  // that must then appear. The two "&" cases also pin that marks are compared without regard to
  // case: "&bidding default" collides with "&Bidding:".
  struct Case {
    const char* from;
    const char* to;
    const char* expected;
  } cases[] = {
      {"    910, \"Player ^1 has ^2 points\"\n", "", "string 910 has no English twin"},
      {"904, \"Programming error: ^1\"", "904, \"Programming error\"", "string 904 has the placeholders"},
      {"Player ^1 has ^2 points", "^2 points for player ^1", "string 910 has the placeholders ^2 ^1"},
      {"%hd points for \"\"%s\"\"", "\"\"%s\"\" gives %hd points", "string 911 has the placeholders"},
      {"END\n\nSkatmenu", "    912, \"Extra\"\nEND\n\nSkatmenu", "string 912 is not in the German script"},
      {"&Quit\\tCtrl+Q", "&Quit\\tCtrl+X", "placeholders \\tCtrl+X"},
      {"        MENUITEM SEPARATOR\n", "", "Skatmenu has 5 items"},
      {"CMD_QUIT", "CMD_CLOSE", "is MENUITEM CMD_CLOSE where the German one is MENUITEM CMD_QUIT"},
      {"EDITTEXT IDC_BID", "COMBOBOX IDC_BID", "is COMBOBOX IDC_BID"},
      {"\"Button\", BS_OWNERDRAW", "\"Static\", SS_OWNERDRAW", "is CONTROL Static IDC_DRAWN"},
      {"&Statistics", "", "the text differs in being empty"},
      {"&Quit", "&New", "the mark &n of \"&New\\tCtrl+Q\" is also taken"},
      {"&Default", "&bidding default", "the mark &b"},
      {"IDD_KEYS DIALOGEX", "IDD_KEYS2 DIALOGEX", "DIALOGEX IDD_KEYS has no English twin"},
  };
  for (const Case& c : cases) {
    const auto problems =
        CompareScripts(ParseRcScript(kGerman), ParseRcScript(Replaced(kEnglish, c.from, c.to)), "en.rc");
    // Stops at an empty list, because the failure message further down reads problems.front().
    ASSERT_FALSE(problems.empty()) << c.from;
    bool found = false;
    // Any of the problems may carry the expected words, since one edit can upset more than one
    // rule.
    for (const auto& p : problems) found = found || p.find(c.expected) != std::string::npos;
    EXPECT_TRUE(found) << c.expected << "\nbut got: " << problems.front();
  }
  // The same letter may mark items of different menus.
  EXPECT_TRUE(CompareScripts(ParseRcScript(kGerman), ParseRcScript(Replaced(kEnglish, "&Window", "&Quit window")),
                             "en.rc")
                  .empty());
}

// The text becomes 254 + 3 = 257 characters. It keeps its "^1", so the placeholders still agree
// and the length is the single problem.
TEST(EnglishTwins, AnOverlongTextFails) {
  const std::string longText(254, 'x');
  const auto problems = CompareScripts(
      ParseRcScript(kGerman), ParseRcScript(Replaced(kEnglish, "Programming error: ^1", longText + " ^1")), "en.rc");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("string 904 is longer than 253 characters"), std::string::npos);
}

// A menu bar and its accelerator table: every key an item shows gives that item's command.
const char* const kMenu = R"rc(Dokomenu MENU
BEGIN
    POPUP "&Spiel"
    BEGIN
        MENUITEM "Zum &Restaurant...\tCtrl+B", CMD_RESTAURANT
        MENUITEM "&Beenden\tCtrl+Q", CMD_QUIT
    END
    POPUP "&Ansagen"
    BEGIN
        MENUITEM "&Kontra\tF5", CMD_KONTRA
        MENUITEM "&Re\tF5", CMD_RE
        MENUITEM "&Panik\tESC", CMD_PANIC
        MENUITEM "Server  \tCtrl+0", CMD_SERVER
    END
END
)rc";

// Holds the ways a key can be written: a letter or digit with CONTROL, a bare character code, a
// lower-case letter and VK_ names. F5 gives CMD_ANNOUNCE, which no item of kMenu has; that is
// allowed because two items show F5.
const char* const kTable = R"rc(IDA_DOKO ACCELERATORS
BEGIN
    "B", CMD_RESTAURANT, VIRTKEY, CONTROL
    "Q", CMD_QUIT, VIRTKEY, CONTROL
    17, CMD_QUIT, ASCII
    "l", CMD_ANNOUNCE, VIRTKEY
    VK_F5, CMD_ANNOUNCE, VIRTKEY
    VK_ESCAPE, CMD_PANIC, VIRTKEY
    "0", CMD_SERVER, VIRTKEY, CONTROL
END
)rc";

// A missing menu or table makes at() throw, which fails the test. The parsed temporaries live
// until the call has returned its own list, so the references into them hold.
std::vector<std::string> MenuKeyProblems(const std::string& menu, const std::string& table) {
  return rccheck::CheckMenuKeys(ParseRcScript(menu).resources.at("Dokomenu"), "Dokomenu",
                                rccheck::ParseAccelerators(table).at("IDA_DOKO"), "IDA_DOKO", "menus.rc");
}

TEST(MenuKeys, NamesTheKeysAsTheMenusShowThem) {
  const auto table = rccheck::ParseAccelerators(kTable).at("IDA_DOKO");
  std::vector<std::string> keys;
  for (const auto& entry : table) keys.push_back(entry.key);
  // The keys come in table order: CONTROL adds "Ctrl+", the letter "l" is shown as "L", the bare
  // code 17 becomes "#17", and VK_ESCAPE takes the short name the menus use.
  EXPECT_EQ(keys, (std::vector<std::string>{"Ctrl+B", "Ctrl+Q", "#17", "L", "F5", "ESC", "Ctrl+0"}));
  EXPECT_EQ(rccheck::ShownKey("Server  \\tCtrl+0"), "Ctrl+0");
  EXPECT_EQ(rccheck::ShownKey("S&chließen..."), "");
  EXPECT_EQ(MenuKeyProblems(kMenu, kTable), std::vector<std::string>{});
}

// A key shown for an item that the table lacks or gives to another command is refused; a key that several
// items show (F5) needs only to be in the table.
TEST(MenuKeys, AKeyThatDoesNotDoWhatItsItemDoesFails) {
  // `inMenu` says whether the edit goes into kMenu or kTable. Taking CONTROL from the "B" line
  // leaves a key "B", so Ctrl+B is then missing from the table.
  struct Case {
    const char* from;
    const char* to;
    bool inMenu;
    const char* expected;
    std::size_t count = 1;  // problems: one per item that shows the key
  } cases[] = {
      {"\"B\", CMD_RESTAURANT", "\"B\", CMD_SKAT_RESTAURANT", false,
       "Dokomenu shows Ctrl+B for CMD_RESTAURANT, but Ctrl+B gives CMD_SKAT_RESTAURANT in IDA_DOKO"},
      {"    \"0\", CMD_SERVER, VIRTKEY, CONTROL\n", "", false, "shows Ctrl+0 for CMD_SERVER, but IDA_DOKO has no Ctrl+0"},
      {"    VK_F5, CMD_ANNOUNCE, VIRTKEY\n", "", false, "shows F5 for CMD_KONTRA, but IDA_DOKO has no F5", 2},
      {"\"B\", CMD_RESTAURANT, VIRTKEY, CONTROL", "\"B\", CMD_RESTAURANT, VIRTKEY", false, "has no Ctrl+B"},
      {"&Panik\\tESC", "&Panik\\tCtrl+P", true, "shows Ctrl+P for CMD_PANIC"},
  };
  for (const Case& c : cases) {
    const auto problems = c.inMenu ? MenuKeyProblems(Replaced(kMenu, c.from, c.to), kTable)
                                   : MenuKeyProblems(kMenu, Replaced(kTable, c.from, c.to));
    // The count is exact, so an edit must not raise problems for other keys. Without F5 there are
    // two, one for Kontra and one for Re, and the Kontra line comes first as in the menu.
    ASSERT_EQ(problems.size(), c.count) << c.from;
    EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
  }
}

}  // namespace
