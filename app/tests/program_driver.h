// What the program tests share to drive Tischrund.exe under Wine as a person would: the program's folder,
// starting and ending the program, its windows and their texts, the journal it keeps of itself, commands of
// the Unix side (xdotool for the mouse and the keys, import for screenshots) and screenshots of a window.
// What a single test looks for stays in that test.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The folder of this test program, with its closing backslash: Tischrund.exe lies there, and journals and
// screenshots go there.
std::string ProgramFolder();

// The bytes of a file (a game file the program wrote); empty when it cannot be read.
std::string FileBytes(const std::string& path);

// "Z:\a\b" as the Unix programs see it.
std::string UnixPath(std::string path);

// The program the tests start: Tischrund.exe (German), or the English program TischrundEnglish.exe; both
// lie in the same folder. A whole run of a test program starts the English program when the environment says
// TISCH_TEST_PROGRAM=english; a test that runs on both sets it with UseProgram before the program is started.
void UseProgram(const std::string& file);
const std::string& ProgramFile();
bool EnglishProgram();
// A text in the language of the program under test, where the program shows a literal of its code.
const char* InLanguage(const char* german, const char* english);

// The resources of the program under test, read as data: the tests find its dialogs, boxes and menu items
// through their ids, so that the same test runs on both programs.
// A string of its string table; empty when it has none with that id.
std::string ProgramString(int id);
// The same with its placeholders "^1", "^2", ... replaced by the arguments in their order.
std::string ProgramString(int id, const std::vector<std::string>& arguments);
// The first words of a text, up to its first comma, full stop or exclamation mark: the part of a note that
// a test looks for.
std::string FirstWords(const std::string& text);
// The caption of the dialog template `dialogId`; empty when there is none.
std::string DialogTitle(int dialogId);
// The keys that open the menu command `command` of the menu bar `menu` ("Skatmenu", "Dokomenu",
// "Schafmenu"), as a person presses them: the menu's key ("alt+e") and the item's letter ("d"). The letter
// is empty when the item has none of its own (no "&", or an earlier item of its menu has the same letter).
struct MenuKeys {
  std::string menu, item;
  std::string Both() const { return menu + " " + item; }
};
MenuKeys MenuKeysOf(int command, const std::string& menu = "Skatmenu");
// The key of a text's "&" letter as xdotool names it ("&Skat": "s"); empty without one.
std::string MnemonicOf(const std::string& text);

// The program runs as one instance only: a test whose program was left running (a test stopped at its
// time limit, or a process that outlived its TerminateProcess) would make every later start end at once.
// Each program test begins by ending whatever Tischrund.exe or TischrundEnglish.exe is still running.
void EndLeftoverPrograms();

// Starts the program (ProgramFile) from its own folder (or from `folder`, a copy of it elsewhere, with its
// closing backslash) with the environment variables given (set only for the start).
bool StartProgram(PROCESS_INFORMATION& info, std::vector<std::pair<std::string, std::string>> environment,
                  const std::string& folder = {});
// Ends any program left running, clears the journal at `journalPath` and starts the program keeping its
// journal there (TISCHRUND_JOURNAL), with the further environment variables given. No test deals from the
// clock: without a TISCHRUND_SEED among them, the program deals from kDefaultProgramSeed.
constexpr char kDefaultProgramSeed[] = "1";
bool StartProgramWithJournal(PROCESS_INFORMATION& info, const std::string& journalPath,
                             std::vector<std::pair<std::string, std::string>> environment = {},
                             const std::string& folder = {});
// Ends the program if it still runs, waits up to `waitMs` for its end, and closes its handles.
// A journal of the program that holds a text leaving its box ("drawn text leaves its box: ...") fails the test.
void EndProgram(PROCESS_INFORMATION& info, DWORD waitMs = 0);

// Polls until the condition holds or the time is up; the condition is asked once more at the end.
template <class Condition>
bool WaitUntil(Condition condition, DWORD timeoutMs, DWORD pollMs) {
  for (DWORD waited = 0; waited < timeoutMs; waited += pollMs) {
    if (condition()) return true;
    Sleep(pollMs);
  }
  return condition();
}

// The same for a test: on time-out the failure names the state waited for, e.g.
//   ASSERT_TRUE(WaitForState("the plain table", [&] { return State() == 0; }, kTimeoutMs));
template <class Condition>
::testing::AssertionResult WaitForState(const std::string& state, Condition condition, DWORD timeoutMs,
                                        DWORD pollMs = 20) {
  if (WaitUntil(condition, timeoutMs, pollMs)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "waited " << timeoutMs << " ms for " << state << " in vain";
}

// Commands of the Unix side, each waited for. Wine starts a Unix program as a native process but gives no
// handle to wait on: the shell around it leaves its exit code in a marker file (named after `markerName`,
// this test program's run and a number) when it is done.
class UnixDesktop {
 public:
  UnixDesktop(std::string markerName, DWORD timeoutMs, DWORD pollMs);
  bool RunUnix(const std::string& commandLine);
  bool Xdo(const std::string& arguments);
  // Single clicks, given and not checked: the steps below check theirs.
  bool ClickAt(int x, int y);
  bool ClickOn(HWND window);  // in its middle
  // A click on a control (a button, a check box, a list's field, a picture item) whose effect the test sees,
  // given once the control can be clicked (usable, in a window with no box over it): true once `took` holds,
  // false with the state waited for. A busy display can lose a click. When nothing took kClickSettleMs after
  // it, the program answers and the control can still be clicked, the control is pressed again in its own
  // window (a button's BM_CLICK, another window the left button at its middle): should the first click come
  // after all, no click lands behind a window the press closed. For presses a second one cannot harm while
  // nothing took: one that closes, opens or fills a dialog, or answers a question the table still asks.
  ::testing::AssertionResult ClickUntil(HWND control, const std::string& state, const std::function<bool()>& took);
  // A box or dialog closed with one of its buttons (OK, Cancel, Yes, No, a picture that ends it), as above:
  // true once it is gone.
  ::testing::AssertionResult Close(HWND box, HWND button);
  ::testing::AssertionResult Close(HWND box, int buttonId) { return Close(box, GetDlgItem(box, buttonId)); }
  // A click at a point of the screen (a card, the table, the menu bar), or a double click there, or a drag from
  // it to `to`, whose effect the test sees: true once `took` holds. When nothing took kClickSettleMs after it
  // and the program (its window `window`) answers, the gesture is given again, by the mouse: for a point a
  // second gesture cannot harm while nothing took (a menu that did not open; a card the table still asks for,
  // which a table that let the first one go, a character speaking, takes now, and a table that took it lets
  // go while its computer seats play on, until what `took` waits for shows).
  enum class Gesture { Click, DoubleClick, Drag };
  ::testing::AssertionResult ClickAtUntil(POINT at, HWND window, const std::string& state,
                                          const std::function<bool()>& took, Gesture gesture = Gesture::Click,
                                          POINT to = {});
  // The program's boxes (a note, a question, a dialog that comes on its own) as a person answers them, one
  // click at a time. A dialog whose closing button (OK, Cancel, Yes, No) was clicked may show a while longer
  // before the program takes the click: clicked again then, it closes before the second click comes, which
  // lands on whatever lies behind it (on the table, which deals). So ClickPending is true for a dialog whose
  // closing button the test clicked (the test waits for it itself; for this desktop's time limit at most),
  // and for a box that AnswerBox clicked less than kClickSettleMs ago. AnswerBox clicks the button of a box
  // that is not pending; a box still there after its settle time lost the click to a busy display, and is
  // clicked again in the button's own window (BM_CLICK): should the first click come after all, no click
  // lands behind it.
  bool AnswerBox(HWND box, HWND button);
  static constexpr DWORD kClickSettleMs = 10000;
  // A click on the window's caption, as a person gives a window the keyboard before using its menu keys
  // (after another program ended, the keys may reach no window until then); true once it is in front (a
  // click the display lost is given again, ClickAtUntil).
  bool ClickOnCaption(HWND window);
  // Keys for a box or dialog (its letters, Return, N for No), given once it is in front and has the keyboard:
  // keys that come before it has it reach no window.
  bool KeysTo(HWND window, const std::string& keys);
  // A click on a check box or option button until it shows the wanted mark (ClickUntil): a busy display can
  // swallow a click, and a person who sees the mark missing clicks again.
  bool ClickUntilChecked(HWND button, bool checked = true);
  // A drag with the left button from one point of the screen to another, by way of their middle.
  bool Drag(POINT from, POINT to);
  // A double click at a point of the screen.
  bool DoubleClickAt(POINT at);
  // The whole virtual screen into a picture file.
  bool ShootScreen(const std::string& path);
  // The window's place on the screen into a picture file.
  bool ShootWindow(HWND window, const std::string& path);

 private:
  std::string markerName_;
  DWORD timeoutMs_;
  DWORD pollMs_;
  // The dialogs whose closing buttons were clicked: when, and whether as a box answered by AnswerBox.
  struct ClosingClick {
    DWORD tick = 0;
    bool answer = false;
  };
  std::map<HWND, ClosingClick> closingClicks_;
  bool ClickPending(HWND dialog);
  // Whether the program that owns the window answers (its thread has read the input that came before).
  bool Answers(HWND window);
  // A click given in the control's own window, not by the mouse, its window brought to the front first.
  bool PressInItsWindow(HWND control);
  // Whether the window is in front (the active window of the screen), waited for a short while.
  bool InFront(HWND window);
  static constexpr DWORD kInFrontMs = 2000;
};

// Whether the window's title comes to hold `part` (with `holds` false: to lack it) within the time limit. The
// program journals a save, an open or a file left before it writes the title anew.
::testing::AssertionResult TitleComesTo(HWND window, const std::string& part, bool holds, DWORD timeoutMs,
                                        DWORD pollMs);

std::string ClassOf(HWND window);
// The window's text as GetWindowText reads it (a caption, or a control's text in this process).
std::string WindowTextOf(HWND window);
// The text the window itself answers (for a list, its selected entry); asked with the message, as
// GetWindowText does not ask the windows of another process.
std::string AskedTextOf(HWND window, UINT flags, DWORD timeoutMs);
// What a message box says: the text of its static controls.
std::string StaticTextOf(HWND box, std::string (*textOf)(HWND) = WindowTextOf);
bool Usable(HWND control);
// The window that has the keyboard in the thread of `window` (a control of a dialog), also of another process.
HWND FocusOf(HWND window);
// The button that answers a box the game puts up (a note, a question): No, so that a question to save the
// game is declined; otherwise OK or Yes. Null when the box has none of them.
HWND AnswerButtonOf(HWND box);

// The visible top-level windows of a process: its main window and its dialogs and message boxes.
struct ProcessWindows {
  DWORD process = 0;
  HWND main = nullptr;
  std::vector<HWND> dialogs;
};
ProcessWindows LookAtWindows(DWORD process);
// The menu open on the screen (a menu of the menu bar opened by its keys or a click), null when none is: the
// window of class "#32768" a program shows while its menu is open.
HWND ShownMenu();
// Polls until the process shows its main window; null when the time is up first.
HWND WaitForMainWindow(DWORD process, DWORD timeoutMs, DWORD pollMs);
// Polls until the process shows a dialog or box with this title; null when the time is up first.
HWND WaitForDialog(DWORD process, const std::string& title, DWORD timeoutMs, DWORD pollMs);

// The program's journal (TISCHRUND_JOURNAL), line by line: its finished lines only. A last line the program is
// still writing (no line end yet) is left for the next reading: half a line would pass for a whole one (a
// state or a money figure cut short, a turn with half its cards), and a reader that goes on where it stopped
// would never see the rest of it.
std::vector<std::string> JournalLines(const std::string& path);
// The same, named for a reader that says it reads the finished lines.
inline std::vector<std::string> FinishedJournalLines(const std::string& path) { return JournalLines(path); }
std::string LastStartingWith(const std::vector<std::string>& lines, const std::string& prefix);
// A table's state as it last reported it ("skat", "doko" or "schaf"); -1 before its first report.
int LastTableState(const std::vector<std::string>& lines, const std::string& game);
// The Skat table's state as it last reported it; -1 before its first report.
int LastSkatState(const std::vector<std::string>& lines);
std::vector<std::string> Words(const std::string& line);
// The player's money and body as the pub's journal lines name them: the side panel's "pub money
// <tenths>.<cents> drink <ml> food <kcal>", the metabolism's "pub metabolism drink <ml> food <kcal>"; -1 for
// what a line does not name.
struct PubValues {
  int tenths = -1, cents = -1, drink = -1, food = -1;
};
PubValues ParseValues(const std::string& line);

// The computer's reasons for its moves are the program's strings 3000 + code, codes 1 to kMoveReasonCodes;
// 32 stands for a card the engine was told of rather than chose ("Der Mensch spielte diese Karte.").
constexpr int kMoveReasonCodes = 59;
constexpr int kToldCardReason = 32;
// The reason codes by their sentences, read from the program's resources; empty when it cannot be loaded.
std::map<std::string, int> MoveReasonCodesBySentence();

// A card of the player's hand as the journal reports it at a turn ("skat turn", "doko turn" or "schaf
// turn"): position, code, centre, and whether the rules let it be played now.
struct HandCard {
  int position = 0, card = 0, x = 0, y = 0;
  bool legal = false;
};
struct Turn {
  int number = 0, state = 0, trick = 0;
  std::vector<HandCard> cards;
};
Turn ParseTurn(const std::string& line);
// A four-player game's booking as the journal reports it ("doko booked ..." or "schaf booked ..."): the
// score list's entries, the game's kind, value and tricks, its winners, each seat's last entry
// and totals.
struct FourBooking {
  int entries = 0, kind = 0, value = 0, tricks = 0;
  int winners[3] = {-1, -1, -1};
  int last[4] = {}, totals[4] = {};
};
bool ParseFourBooking(const std::string& line, const std::string& game, FourBooking& b);
// A turn's trick and cards with their legality, without their places on the screen.
std::string TurnCards(const Turn& turn);
// The visible edit control of a dialog (a file dialog's name field) that holds `text`; none.
HWND EditHolding(HWND dialog, const std::string& text);

// The Skat panel's controls that the table asks the human with.
constexpr int kSkatDealButton = 201, kSkatPassButton = 203, kSkatContinueButton = 205, kSkatTakeSkatButton = 212;
// What the Skat table asks of the human now, as its journal and its panel's controls say: a bid (or the Skat
// to take), the game to declare, a card (a turn reported after `lastTurn`), the trick to take away, the next
// deal; None while the table works, and while a film plays (the journal has its start and not yet its end:
// the table takes no card then). A bid is the one question to be sure of only once the table has been
// quiet a while: the bid controls stay usable while the computer seats bid, and a press then is not taken.
enum class SkatAsk { None, Bid, Declare, Card, Continue, Deal };
SkatAsk SkatTableAsks(const std::vector<std::string>& journal, HWND panel, int lastTurn);
const char* NameOf(SkatAsk ask);

// The client area of a window as 24-bit rows, top down.
struct ClientScreenshot {
  int width = 0, height = 0, stride = 0;
  std::vector<std::uint8_t> bits;
  COLORREF At(int x, int y) const {
    const std::uint8_t* p = &bits[static_cast<std::size_t>(y * stride + 3 * x)];
    return RGB(p[2], p[1], p[0]);
  }
  bool Take(HWND window);
  // The window's place on the screen as the screen shows it (also for a window of another process).
  bool TakeFromScreen(HWND window);
  // A bottom-up bitmap file, as every viewer reads it.
  bool Save(const std::string& path) const;
};
// The share of the pixels that differ between two screenshots of one window (1 when their sizes differ).
double ChangedShare(const ClientScreenshot& a, const ClientScreenshot& b);
// How many colours a window (a picture item) shows on the screen, counted up to `most`: a picture that did
// not load, or one drawn as a plain stand-in, shows one or two.
int ColoursOnScreen(HWND window, int most = 64);
