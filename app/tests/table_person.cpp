#include "app/tests/table_person.h"

#include <algorithm>

#include "resources/pub_dialog_ids.h"
#include "resources/resource_ids.h"

namespace {

// The Skat panel's controls, the display dialog's and the table's states.
constexpr int kDeal = 201, kPass = 203, kContinue = 205, kTakeSkat = 212;
constexpr int kDisplayMedium = 251, kDisplayTable = 261, kDisplayPlayPause = 216, kDisplayAnimations = 257;
// The four-player games' display dialog: its plain table, its pause, and its scene list, which tells it apart.
constexpr int kFourDisplayTable = 262, kFourDisplayPlayPause = 228, kFourDisplayScenes = 270;
constexpr int kStateBidding = 1, kStateCardPlay = 3, kStateGameOver = 4;
// Half the height of a drop-down list's field.
constexpr int kListFieldHalf = 8;
// How often a list is opened and chosen from before the choice counts as failed.
constexpr int kListAttempts = 3;
// How long a window is given to come to the front, or a list to drop, after its own message.
constexpr DWORD kFrontMs = 3000;
// How long a dialog of the settings menu may take to come before the person tries the keys again.
constexpr DWORD kMenuDialogMs = 10000;

}  // namespace

TablePerson::TablePerson(const PROCESS_INFORMATION& program, std::string journalPath, UnixDesktop& desktop)
    : program_(program), journalPath_(std::move(journalPath)), desktop_(desktop) {}

HWND TablePerson::Main() { return WaitForMainWindow(program_.dwProcessId, kTimeoutMs, kPollMs); }

HWND TablePerson::Titled(const std::string& title, DWORD timeoutMs) {
  return WaitForDialog(program_.dwProcessId, title, timeoutMs, kPollMs);
}

HWND TablePerson::WithControl(int id, DWORD timeoutMs) {
  HWND found = nullptr;
  WaitFor(
      [&] {
        for (HWND d : LookAtWindows(program_.dwProcessId).dialogs)
          if (GetDlgItem(d, id) != nullptr) found = d;
        return found != nullptr;
      },
      timeoutMs);
  return found;
}

std::string TablePerson::NewLine(const std::string& prefix, std::size_t after, DWORD timeoutMs) {
  std::string found;
  WaitFor(
      [&] {
        const std::vector<std::string> lines = Journal();
        for (std::size_t i = after; i < lines.size(); ++i)
          if (lines[i].rfind(prefix, 0) == 0) found = lines[i];
        return !found.empty();
      },
      timeoutMs);
  return found;
}

::testing::AssertionResult TablePerson::ClickUntilLine(HWND control, const std::string& prefix) {
  const std::size_t before = Journal().size();
  return desktop_.ClickUntil(control, "the journal's \"" + prefix + "\"", [&] {
    const std::vector<std::string> lines = Journal();
    return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(std::min(before, lines.size())), lines.end(),
                       [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  });
}

::testing::AssertionResult TablePerson::DealAtTableOfFour(const std::string& game, int dealButton) {
  if (Usable(Item(dealButton))) return Press(dealButton);
  const std::size_t before = Journal().size();
  RECT client{};
  GetClientRect(Panel(), &client);
  POINT table{client.right / 2, client.bottom / 4};
  ClientToScreen(Panel(), &table);
  return desktop_.ClickAtUntil(table, Main(), "the deal", [&] { return !NewLine(game + " deal ", before, 0).empty(); });
}

::testing::AssertionResult TablePerson::Accept(HWND dialog) {
  const auto gone = [&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); };
  WaitFor([&] {
    AnswerBoxes(dialog);
    return gone() || IsWindowEnabled(dialog) != FALSE;
  });
  if (gone()) return ::testing::AssertionSuccess();
  return desktop_.ClickUntil(GetDlgItem(dialog, IDOK), "\"" + WindowTextOf(dialog) + "\" closed", [&] {
    AnswerBoxes(dialog);
    return gone();
  });
}

::testing::AssertionResult TablePerson::Enter(HWND entrance) {
  const std::size_t before = Journal().size();
  return desktop_.ClickUntil(GetDlgItem(entrance, IDOK), "the entrance's answer", [&] {
    return !NewLine("pub entrance step ", before, 0).empty() || (IsWindow(entrance) && !IsWindowEnabled(entrance));
  });
}

bool TablePerson::AnswerBoxes(HWND except) {
  bool answered = false;
  for (HWND d : LookAtWindows(program_.dwProcessId).dialogs) {
    const HWND button = AnswerButtonOf(d);
    if (button == nullptr || d == except || WindowTextOf(d) == DialogTitle(IDD_PUB_ENTRANCE) ||
        std::find(leftOpen.begin(), leftOpen.end(), WindowTextOf(d)) != leftOpen.end())
      continue;
    const std::string seen = WindowTextOf(d) + ": " + StaticTextOf(d);
    if (!desktop_.AnswerBox(d, button)) continue;
    boxes.push_back(seen);
    WaitFor([&] { return !IsWindowVisible(d); }, 5000);
    answered = true;
  }
  return answered;
}

bool TablePerson::SawBox(const std::string& part) const {
  return !part.empty() &&
         std::any_of(boxes.begin(), boxes.end(), [&](const std::string& b) { return b.find(part) != std::string::npos; });
}

void TablePerson::Settle() { WaitQuiet(true); }

void TablePerson::WaitQuiet(bool answerBoxes) {
  std::size_t lines = Journal().size();
  for (int quiet = 0, tries = 0; quiet < 3 && tries < 200; ++tries) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(Main(), WM_NULL, 0, 0, SMTO_NORMAL, kTimeoutMs, &answer);
    Sleep(150);
    const std::size_t now = Journal().size();
    // A box or a modal dialog disables the main window; the modeless information windows (the open cards of
    // an Ouvert declarer) do not, and the table goes on beside them.
    quiet = now == lines && (!answerBoxes || IsWindowEnabled(Main())) ? quiet + 1 : 0;
    lines = now;
    if (answerBoxes) AnswerBoxes();
  }
}

::testing::AssertionResult TablePerson::ChooseListEntry(HWND dialog, int id, int index) {
  const HWND list = GetDlgItem(dialog, id);
  RECT r{};
  if (list == nullptr || !GetWindowRect(list, &r)) return ::testing::AssertionFailure() << "no list " << id;
  const POINT field{(r.left + r.right) / 2, r.top + kListFieldHalf};
  const HWND window = GetAncestor(dialog, GA_ROOT);
  const auto dropped = [&] { return SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0) != 0; };
  const auto chosen = [&] { return !dropped() && SendMessageA(list, CB_GETCURSEL, 0, 0) == index; };
  std::string keys = "key Home";
  for (int i = 0; i < index; ++i) keys += " Down";
  keys += " Return";
  std::string failed = "nothing tried";
  for (int attempt = 0; attempt < kListAttempts; ++attempt) {
    // The window in front first: a window that comes to the front after the list dropped takes the keyboard
    // and closes the list before its keys.
    // A caption click the display did not take is given again in the window's own way.
    if (GetForegroundWindow() != window && !desktop_.ClickOnCaption(window)) {
      SetForegroundWindow(window);
      if (!WaitUntil([&] { return GetForegroundWindow() == window; }, kFrontMs, kPollMs)) {
        failed = "the window did not come to the front, \"" + WindowTextOf(GetForegroundWindow()) + "\" stays there";
        continue;
      }
    }
    if (!dropped()) {
      const ::testing::AssertionResult open = desktop_.ClickAtUntil(field, dialog, "the open list", dropped);
      if (!open) {
        // The field's click given again in the list's own window.
        SendMessageA(list, CB_SHOWDROPDOWN, TRUE, 0);
        if (!WaitUntil(dropped, kFrontMs, kPollMs)) {
          failed = std::string(open.message()) + ", the window under the field \"" +
                   WindowTextOf(GetAncestor(WindowFromPoint(field), GA_ROOT)) + "\"";
          continue;
        }
      }
    }
    if (!desktop_.Xdo(keys)) {
      failed = "no keys";
      continue;
    }
    // A list that closed before its keys took them is opened and chosen from again.
    if (WaitUntil(chosen, UnixDesktop::kClickSettleMs, kPollMs)) return ::testing::AssertionSuccess();
    failed = "entry " + std::to_string(SendMessageA(list, CB_GETCURSEL, 0, 0)) + " chosen" +
             (dropped() ? ", the list still open" : "");
  }
  return ::testing::AssertionFailure() << "list " << id << ": entry " << index << " not chosen (" << failed << ")";
}

bool TablePerson::TableKeys(const std::string& keys) {
  const HWND main = Main();
  if (GetForegroundWindow() != main) {
    SetForegroundWindow(main);
    WaitFor([&] { return GetForegroundWindow() == main; }, 2000);
  }
  return desktop_.Xdo(keys);
}

HWND TablePerson::FromSettingsMenu(int command, const std::function<HWND(DWORD)>& find) {
  // The settings menu is the same in every game's menu bar.
  const MenuKeys keys = MenuKeysOf(command);
  if (keys.item.empty()) return nullptr;
  for (int attempt = 0; attempt < 3; ++attempt) {
    desktop_.ClickOnCaption(Main());
    if (!desktop_.Xdo("key " + keys.menu) || !desktop_.Xdo("key " + keys.item)) continue;
    if (const HWND dialog = find(kMenuDialogMs)) return dialog;
    desktop_.Xdo("key Escape Escape");
  }
  return nullptr;
}

HWND TablePerson::SettingsDialog(int command, int dialogId) {
  const std::string title = DialogTitle(dialogId);
  return FromSettingsMenu(command, [&](DWORD ms) { return Titled(title, ms); });
}

bool TablePerson::ChooseDisplay(DisplayChoice choice, bool plainTable) {
  // Found by its control, the same way in both languages (the Skat dialog or the four-player games' one).
  const HWND display = FromSettingsMenu(CMD_DISPLAY_SETTINGS, [&](DWORD ms) { return WithControl(kDisplayMedium, ms); });
  if (display == nullptr) return false;
  const bool four = GetDlgItem(display, kFourDisplayScenes) != nullptr;
  if (plainTable && !desktop_.ClickUntilChecked(GetDlgItem(display, four ? kFourDisplayTable : kDisplayTable))) return false;
  if (choice.medium && !desktop_.ClickUntilChecked(GetDlgItem(display, kDisplayMedium))) return false;
  if (choice.withoutFilms && !desktop_.ClickUntilChecked(GetDlgItem(display, kDisplayAnimations), false)) return false;
  if (!TypeInto(display, four ? kFourDisplayPlayPause : kDisplayPlayPause, "1")) return false;
  return desktop_.Close(display, IDOK);
}

::testing::AssertionResult TablePerson::TypeInto(HWND dialog, int id, const std::string& value) {
  const HWND field = GetDlgItem(dialog, id);
  const ::testing::AssertionResult focused = desktop_.ClickUntil(field, "the keyboard in field " + std::to_string(id),
                                                                 [&] { return FocusOf(dialog) == field; });
  if (!focused) return focused;
  if (!desktop_.Xdo("key End BackSpace BackSpace BackSpace BackSpace") || !desktop_.Xdo("type " + value))
    return ::testing::AssertionFailure() << "no keys for field " << id;
  return WaitForState(
      "\"" + value + "\" in field " + std::to_string(id),
      [&] { return AskedTextOf(field, SMTO_ABORTIFHUNG, 5000) == value; }, kTimeoutMs, kPollMs);
}

bool TablePerson::GreyedMenuItems(int command, std::vector<int>& greyed, const std::string& bar) {
  const MenuKeys keys = MenuKeysOf(command, bar);
  const std::string prefix = "menu opened, greyed:";
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::size_t before = Journal().size();
    desktop_.ClickOnCaption(Main());
    if (!desktop_.Xdo("key " + keys.menu)) continue;
    const std::string line = NewLine(prefix, before, kMenuDialogMs);
    WaitFor([] { return ShownMenu() != nullptr; }, kFrontMs);
    desktop_.Xdo("key Escape Escape");
    WaitFor([] { return ShownMenu() == nullptr; });
    if (line.empty()) continue;
    greyed.clear();
    for (const std::string& word : Words(line.substr(prefix.size()))) greyed.push_back(std::stoi(word));
    return true;
  }
  return false;
}

bool TablePerson::ChooseGame(int choice, const std::string& game) {
  const HWND dialog = FromSettingsMenu(CMD_CHOOSE_GAME, [&](DWORD ms) { return WithControl(choice, ms); });
  if (dialog == nullptr || !desktop_.ClickUntilChecked(GetDlgItem(dialog, choice))) return false;
  if (!desktop_.Close(dialog, IDOK)) return false;
  return WaitFor([&] { return LastTableState(Journal(), game) == 0; });
}

HWND TablePerson::NewDialog(const std::vector<HWND>& before, DWORD timeoutMs) {
  HWND found = nullptr;
  WaitFor(
      [&] {
        for (HWND d : LookAtWindows(program_.dwProcessId).dialogs)
          if (std::find(before.begin(), before.end(), d) == before.end() && IsWindowVisible(d)) found = d;
        return found != nullptr;
      },
      timeoutMs);
  return found;
}

HWND TablePerson::AfterKeys(const std::string& keys, DWORD timeoutMs) {
  const std::vector<HWND> before = LookAtWindows(program_.dwProcessId).dialogs;
  if (!desktop_.ClickOnCaption(Main()) || !desktop_.Xdo("key " + keys)) return nullptr;
  return NewDialog(before, timeoutMs);
}

bool TablePerson::ChooseFile(HWND dialog, const std::string& path) {
  HWND name = nullptr;
  if (!WaitFor([&] { return (name = EditHolding(dialog, "Skat.dat")) != nullptr; })) return false;
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()), SMTO_ABORTIFHUNG, 5000, &ignored);
  return desktop_.Close(dialog, IDOK);
}

int TablePerson::Bookings() {
  const std::vector<std::string> lines = Journal();
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("skat booked ", 0) == 0; }));
}

bool TablePerson::PlayOneGame(std::string& failure) {
  const int bookedBefore = Bookings();
  return Deal(failure) && PlayOn(failure, 0, -1, bookedBefore);
}

bool TablePerson::Deal(std::string& failure) {
  Settle();
  // A press during a wait of the program (a comment, a film) is not taken: the person presses again while
  // the button is still offered.
  bool dealt = false;
  for (int attempt = 0; attempt < 3 && !dealt; ++attempt) {
    if (Usable(Item(kDeal)) && !Press(kDeal)) break;
    dealt = WaitFor([&] { return State() != kStateGameOver && State() > 0; }, 10000);
  }
  if (!dealt) failure = "no deal";
  return dealt;
}

bool TablePerson::PlayOn(std::string& failure, int stopAtTrick, int lastTurn, int bookedBefore) {
  if (bookedBefore < 0) bookedBefore = Bookings();
  if (lastTurn < 0) lastTurn = LastTurn();
  for (int step = 0; step < 200; ++step) {
    Settle();
    const int state = State();
    if (Bookings() > bookedBefore && state == kStateGameOver) return true;
    const Turn turn = ParseTurn(LastStartingWith(Journal(), "skat turn "));
    if (state == kStateBidding && (Usable(Item(kPass)) || Usable(Item(kTakeSkat)))) {
      // The person passes; left with the game, the person takes the Skat. (A press the table let go is
      // given again at the next step, the question still open.)
      if (!Press(Usable(Item(kPass)) ? kPass : kTakeSkat)) continue;
    } else if (state == kStateCardPlay && Usable(Item(kContinue))) {
      if (!Press(kContinue)) continue;
      WaitFor([&] { return !Usable(Item(kContinue)) || State() != kStateCardPlay; }, 5000);
    } else if (state == kStateCardPlay && turn.number > lastTurn && turn.state == kStateCardPlay) {
      if (stopAtTrick > 0 && turn.trick >= stopAtTrick) return true;
      const auto chosen = std::find_if(turn.cards.begin(), turn.cards.end(), [](const HandCard& c) { return c.legal; });
      if (chosen == turn.cards.end()) {
        failure = "no legal card in the journal";
        return false;
      }
      POINT p{chosen->x, chosen->y};
      ClientToScreen(Panel(), &p);
      // A click while a character speaks is not taken: the card stays and the person clicks again.
      const auto taken = [&] {
        return Usable(Item(kContinue)) || State() != kStateCardPlay || !IsWindowEnabled(Main()) ||
               ParseTurn(LastStartingWith(Journal(), "skat turn ")).number > turn.number;
      };
      if (desktop_.ClickAtUntil(p, Main(), "the card taken", taken) && WaitFor(taken, 15000)) lastTurn = turn.number;
    }
  }
  failure = "the game did not end; state " + std::to_string(State());
  return false;
}
