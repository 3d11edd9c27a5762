// A person at the program's tables, for the program tests that play: the program's panel and its controls,
// the journal the program keeps of itself, the boxes it puts up (answered and remembered), the wait until
// it is quiet, the settings it chooses (the plain table, the game), and one Skat game played by mouse: the
// person passes, plays the first legal card when asked and takes each trick away.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"

// What the person chooses in the display dialog beside the plain table and the short pauses.
struct DisplayChoice {
  bool medium = false;        // the medium screen class
  bool withoutFilms = false;  // the films switched off: a game goes at the pace of its cards
};

class TablePerson {
 public:
  TablePerson(const PROCESS_INFORMATION& program, std::string journalPath, UnixDesktop& desktop);

  HWND Main();
  HWND Panel() { return FindWindowExA(Main(), nullptr, "#32770", nullptr); }
  HWND Item(int id) { return GetDlgItem(Panel(), id); }
  // The program's visible window with that title (a dialog), null when none comes up in time.
  HWND Titled(const std::string& title, DWORD timeoutMs = kTimeoutMs);
  // The program's visible dialog that has a control with this id (found the same way in both languages).
  HWND WithControl(int id, DWORD timeoutMs = kTimeoutMs);
  std::vector<std::string> Journal() { return JournalLines(journalPath_); }
  // The last journal line that begins with `prefix` and was written after the journal held `after` lines;
  // empty when none comes in time.
  std::string NewLine(const std::string& prefix, std::size_t after, DWORD timeoutMs = kTimeoutMs);
  int State() { return LastSkatState(Journal()); }
  // A single click, not checked: the steps below check theirs.
  bool Click(HWND window) { return desktop_.ClickOn(window); }
  // A click on a control whose sign of having taken is a journal line starting with `prefix`, written after
  // the click (UnixDesktop::ClickUntil).
  ::testing::AssertionResult ClickUntilLine(HWND control, const std::string& prefix);
  // A press of a control of the game panel (a button, a room of the pub): the panel journals every command
  // it is given ("command <id> panel ..."). What the table then does with it is for the caller to wait for:
  // while a film runs or a character speaks the table lets a press go, and the person presses again.
  ::testing::AssertionResult Press(int id) {
    return ClickUntilLine(Item(id), "command " + std::to_string(id) + " panel ");
  }
  // The deal at a table of four (`game` "doko" or "schaf"): its button `dealButton` where the panel offers it,
  // before the first deal (no button) a click on the table; true once the table journals the deal.
  ::testing::AssertionResult DealAtTableOfFour(const std::string& game, int dealButton);
  // "Eintritt" of a pub room's entrance: true once the entrance journals its answer ("pub entrance step"), or
  // once a note comes over it first (the stake cut to the money there is), which the caller answers.
  ::testing::AssertionResult Enter(HWND entrance);
  // A settings dialog closed with OK as a person closes it: a note it brought up over itself answered first,
  // then OK, and the notes OK brings answered, until the dialog is gone.
  ::testing::AssertionResult Accept(HWND dialog);
  // A box or dialog closed with its button, until it is gone (UnixDesktop::Close).
  ::testing::AssertionResult Close(HWND box, int button) { return desktop_.Close(box, button); }
  // A value typed into a field of a dialog as a person types it: a click into the field, what it held
  // removed (up to four characters from its end), the value typed; true once the field holds it.
  ::testing::AssertionResult TypeInto(HWND dialog, int id, const std::string& value);
  // A dialog's drop-down list opened with the mouse (a click on its field, again when a busy display
  // swallowed it) and its entry chosen with the keys, until the list shows that entry, closed.
  ::testing::AssertionResult ChooseListEntry(HWND dialog, int id, int index);

  // Answers every box of the program with its first button (but those titled as in `leftOpen`, and `except`,
  // a dialog the test closes itself); true when there was one. Their titles and texts are kept in `boxes`. A pub
  // room's entrance is no box: the test enters it or turns back itself (Enter). After "Eintritt" it closes once
  // the note over it is answered, and a click on its button then would land on the table behind it, which deals.
  bool AnswerBoxes(HWND except = nullptr);
  // Whether a box answered so far held this text.
  bool SawBox(const std::string& part) const;
  // Waits until the program's window answers and the journal stood still for a while, answering boxes.
  void Settle();
  // The same while a dialog of the test is open: its boxes are left alone.
  void WaitQuiet(bool answerBoxes);
  // Keys for the table, which must have the keyboard: a window that the table opened itself (the open cards
  // of an Ouvert declarer, a result window) can take it, and a person brings the table back to the front.
  bool TableKeys(const std::string& keys);
  // The program's dialog from its template `dialogId` (found by the template's caption, in either language).
  HWND Dialog(int dialogId, DWORD timeoutMs = kTimeoutMs) { return Titled(DialogTitle(dialogId), timeoutMs); }
  // A dialog of the "Einstellungen" menu ("Settings" in the English program) by its command's keys, found by
  // its template. The keys can reach no window on a busy display (right after a start, or after another
  // program ended): the person clicks the table's caption first, and tries again when no dialog comes.
  HWND SettingsDialog(int command, int dialogId);
  // "Einstellungen > Darstellung" ("Settings > Display"): the plain table and a tenth of a second between the
  // computer's cards, with the choices given.
  bool ChoosePlainTable(DisplayChoice choice = {}) { return ChooseDisplay(choice, true); }
  // The same in the pub, which stays (without `plainTable`).
  bool ChooseDisplay(DisplayChoice choice, bool plainTable);
  // A visible dialog or box of the program that is not among `before`, waited for; null when none comes.
  HWND NewDialog(const std::vector<HWND>& before, DWORD timeoutMs = kTimeoutMs);
  // Keys for the main window, as a person gives it the keyboard first (a click on its caption); the dialog
  // or box they bring, null when none comes.
  HWND AfterKeys(const std::string& keys, DWORD timeoutMs = kTimeoutMs);
  // A file dialog's name field, which offers "Skat.dat", takes the path, and its OK button is pressed; true
  // once the dialog is gone.
  bool ChooseFile(HWND dialog, const std::string& path);
  // The commands of the menu bar `bar` that are greyed, as the program journals them when a menu opens ("menu
  // opened, greyed: ..."; Wine keeps a program's menus inside its process): the menu of `command` opened by
  // its keys and closed again. False when no menu opened.
  bool GreyedMenuItems(int command, std::vector<int>& greyed, const std::string& bar = "Skatmenu");
  // "Einstellungen > Kartenspiele..." ("Settings > Card games..."): the game of the choice's button, until
  // that game's table (its journal name, "skat", "doko" or "schaf") reports its first state.
  bool ChooseGame(int choice, const std::string& game);
  // One game from "Neuausteilen" to its booking; false with the reason in `failure`.
  bool PlayOneGame(std::string& failure);
  // "Neuausteilen", until the table deals.
  bool Deal(std::string& failure);
  // The game on the table played on to its booking, or, with `stopAtTrick`, until the person is to play a
  // card in that trick (or a later one). Turns up to `lastTurn` are taken as answered (-1: every turn
  // reported so far); the game counts as booked once there are more bookings than `bookedBefore` (-1: as
  // many as now).
  bool PlayOn(std::string& failure, int stopAtTrick = 0, int lastTurn = -1, int bookedBefore = -1);
  // The number of the last turn the table reported.
  int LastTurn() { return ParseTurn(LastStartingWith(Journal(), "skat turn ")).number; }

  std::vector<std::string> boxes;
  // Titles of the dialogs the person leaves open for the test to look at (a final ranking).
  std::vector<std::string> leftOpen;
  static constexpr DWORD kTimeoutMs = 30000;
  static constexpr DWORD kPollMs = 25;

 private:
  template <class Condition>
  bool WaitFor(Condition condition, DWORD timeoutMs = kTimeoutMs) {
    return WaitUntil(condition, timeoutMs, kPollMs);
  }
  int Bookings();
  // The dialog that `find` finds (given how long it may wait) after the keys of the "Einstellungen" menu's
  // `command`.
  HWND FromSettingsMenu(int command, const std::function<HWND(DWORD)>& find);

  const PROCESS_INFORMATION& program_;
  std::string journalPath_;
  UnixDesktop& desktop_;
};
