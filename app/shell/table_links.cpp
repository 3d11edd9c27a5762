/*
 * Connects the table code with the shell's windows, menus and journal. InstallWin32TableLinks
 * hands the tables one static Win32TableLink, whose methods mostly forward to the shell's free
 * functions, and fills the PanelParts hooks that lead the other way, from panel to table view. It
 * has to run before a table uses the link or a panel calls these hooks. Views and controllers
 * arrive as base pointers and are told apart with dynamic_cast, so one of the wrong game is
 * usually just passed over. Booked games are written to the journal only when journal_ was set
 * during installation.
 */
#include "app/shell/table_links.h"

#include <windows.h>

#include <string>

#include "app/shell/game_controllers.h"
#include "app/shell/game_files.h"
#include "app/shell/game_menu_state.h"
#include "app/shell/game_windows.h"
#include "frame/win32/command_journal.h"
#include "frame/win32/controls.h"
#include "frame/win32/drawing.h"
#include "frame/win32/message_loop.h"
#include "frame/win32/window_values.h"
#include "games/skat/skat_score_list.h"
#include "games/skat/skat_scoring.h"
#include "games/skat/skat_table_controller.h"
#include "engine/four_player_engine.h"
#include "frame/settings_records.h"
#include "games/doko/doko_table_controller.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tables/doko/doko_table_window.h"
#include "tables/schaf/schaf_table_window.h"
#include "tables/skat/skat_table_window.h"
#include "tables/table_frame_link.h"
#include "tables/win32/final_ranking_dialog.h"
#include "tables/win32/game_window_slots.h"
#include "tables/win32/panel_hooks.h"
#include "tables/win32/pub_dialogs.h"
#include "tables/win32/skat_bid_suggestion.h"
#include "tables/win32/win32_panel_controls.h"
#include "world/pub_world.h"

namespace {

// The game panel owns the small dialogs of a game; without one the main window does.
HWND GamePanelOrMain() { return GamePanel() != nullptr ? GamePanel() : MainWindow; }

// Seats 1 to 3 map to entries 0 to 2, so seat 2 gives kOpenCardsSlot2. Any other seat gives null,
// as does a slot without a window, and the callers treat null as not shown.
HWND OpenCardsWindow(int seat) {
  const int slots[] = {kOpenCardsSlot1, kOpenCardsSlot2, kOpenCardsSlot3};
  if (seat < 1 || seat > 3) return nullptr;
  return GameWindowSlots.windows[static_cast<std::size_t>(slots[seat - 1])];
}

// Taking the array by reference fixes its length at three when compiling. The values {3, -1, 0}
// become "3 -1 0".
template <class Number>
std::string Numbers(const Number (&values)[3]) {
  return std::to_string(values[0]) + " " + std::to_string(values[1]) + " " + std::to_string(values[2]);
}

class Win32TableLink : public TableFrameLink {
 public:
  // A paint during the wait leaves no drawing port behind: the port of the caller is taken up again.
  void WaitWithMessages(std::int32_t ticks) override {
    const HWND port = GetDrawingPort();
    WaitTicksWithMessages(ticks);
    if (port != nullptr) SetDrawingPort(port);
  }
  // The leading :: is needed here and in the methods below that share a name with a free function:
  // without it the method would call itself without end.
  TableController* ControllerOfGame(int game) override { return ::ControllerOfGame(game); }
  void ApplyChangedSettings(bool layoutChanged, bool extraWindowsChanged, bool ownCardsChanged,
                            bool restart) override {
    ::ApplyChangedSettings(layoutChanged, extraWindowsChanged, ownCardsChanged, restart);
  }
  void RedrawGameWindows(bool withResults, bool withSessionTables) override {
    ::RedrawGameWindows(withResults, withSessionTables);
  }
  void InvalidateAllGameWindows() override { ::InvalidateAllGameWindows(); }
  void NotifySessionInfoWindows(bool all) override { ::NotifySessionInfoWindows(all); }
  void CloseResultWindows() override { ::CloseResultWindows(); }
  void CloseEmptyOpenCardsWindows() override { ::CloseEmptyOpenCardsWindows(); }
  void CloseAllSecondaryWindows() override { ::CloseAllSecondaryWindows(); }
  void ShowOpenCardsWindows(int seat) override { ::ShowOpenCardsWindows(seat); }
  bool IsOpenCardsWindowShown(int seat) override {
    HWND window = OpenCardsWindow(seat);
    return window != nullptr && IsWindowVisible(window) != 0;
  }
  // On false the caller's rect is left untouched. On true it holds screen coordinates, as
  // GetWindowRect gives them.
  bool OpenCardsWindowRect(int seat, RectRecord& rect) override {
    HWND window = OpenCardsWindow(seat);
    RECT r{};
    if (window == nullptr || !GetWindowRect(window, &r)) return false;
    rect = {r.left, r.top, r.right, r.bottom};
    return true;
  }
  // Without a main window the result is a rectangle of zeros.
  RectRecord MainWindowRect() override {
    RECT r{};
    if (MainWindow != nullptr) GetWindowRect(MainWindow, &r);
    return {r.left, r.top, r.right, r.bottom};
  }
  void ShowLastTrickWindow() override { PanelParts.showLastTrick(); }
  // Only the menu bar now in use is changed; the bars of the other games keep their state.
  void EnableMenuCommand(int id, bool enabled) override { ::EnableMenuCommand(CurrentMenuBar, id, enabled); }
  void CheckMenuCommand(int id, bool checked) override { ::CheckMenuCommand(CurrentMenuBar, id, checked); }
  // The window passed by the table is ignored, and the main window becomes the owner.
  void ShowBidSuggestion(WindowHandle, std::int16_t value, std::int16_t word) override {
    ShowSkatBidSuggestion(MainWindow, value, word);
  }
  void ShowFinalRanking(const std::int16_t (&places)[3], const std::string (&names)[3], int kind) override {
    ::ShowFinalRanking(GamePanelOrMain(), places, names, kind);
  }
  void ShowEndDialog(const std::string (&names)[3], int kind) override { ::ShowEndDialog(GamePanelOrMain(), names, kind); }
  void CloseTableWindow() override { CloseActiveGameWindow(false); }
  void ShowCemeteryDialog(int kind) override { World().ShowCemeteryDialog(0, kind); }
  std::int16_t ShowEntranceDialog(int roomType, TableViewBase* view) override {
    return ::ShowEntranceDialog(roomType, view);
  }
  void ShowRulesDialog(WindowHandle owner, int game, int page) override {
    ::ShowRulesDialog(static_cast<HWND>(owner), game, page);
  }
  void StartNewDocument() override { NewGameDocument(); }
  // Does nothing while the main window is behind a modal window, because activating it would take
  // the input away from that dialog.
  void ActivateMainWindow() override {
    if (MainWindow != nullptr && GetActiveWindow() != MainWindow && !IsBehindModalWindow(MainWindow))
      SetActiveWindow(MainWindow);
  }
  void KeepFocus(WindowHandle panel) override {
    // While another window is active, a dialog for instance, the focus is left alone so that it is
    // not pulled away from there.
    if (MainWindow == nullptr || GetActiveWindow() != MainWindow) return;
    HWND focus = GetFocus();
    // With no focus at all, or with it on a disabled control, key presses would not reach the
    // game's keys, so the main window takes them.
    if (focus != MainWindow && (focus == nullptr || !IsWindowEnabled(focus))) {
      SetFocus(MainWindow);
      return;
    }
    // A control of the panel that was hidden or disabled since cannot take keys.
    if (focus != nullptr && GetParent(focus) == static_cast<HWND>(panel) &&
        (!IsWindowVisible(focus) || !IsWindowEnabled(focus)))
      SetFocus(MainWindow);
  }

  bool JournalKept() override { return journal_; }
  // Does not look at journal_ itself; a caller that wants to keep quiet without it asks
  // JournalKept first.
  void Journal(const std::string& line) override { JournalLine(line); }
  // To be called once the game is in the score list, since the last entry is what gets written.
  // The four-player controller is tried first and serves Doppelkopf and Schafkopf alike; a null or
  // unknown controller writes nothing.
  void GameBooked(TableController* controller) override {
    if (auto* four = dynamic_cast<DokoTableController*>(controller)) {
      JournalFourPlayerGame(*four);
      return;
    }
    auto* table = dynamic_cast<SkatTableController*>(controller);
    if (!journal_ || table == nullptr || table->record == nullptr) return;
    SkatScoreHeader header;
    GetSkatScoreHeader(table->scoreList, header);
    SkatScoreEntry entry;
    // Entries count from 0, so with five of them the newest is number 4.
    GetSkatScoreEntry(table->scoreList, header.entryCount - 1, entry);
    // What the scoring gives for the game as it was played, for the test to compare with the entry.
    const SkatScoringRules rules = table->ScoringRules();
    const SkatGameScore score = ValueFinishedGame(table->GatherFinishedGame(), rules);
    // Starts at zero so that a seat without a booking is written as 0.
    std::int16_t expected[3] = {};
    for (int i = 0; i < score.bookingCount; ++i) {
      const SkatSeatBooking& b = score.bookings[i];
      const bool kontra = (entry.marks & kMarkKontraBits) != 0;
      // The raw booking is put through the same marks that the stored entry carries (kontra, re,
      // bock), so that both rows of numbers are on the same footing.
      expected[b.seat] = RecordedValue(b.value, score.word, kontra, (entry.marks & kMarkRe) != 0,
                                       (entry.marks & kMarkBock) != 0, rules);
    }
    JournalLine("skat booked entries " + std::to_string(header.entryCount) + " word " +
                std::to_string(entry.declarationWord) + " declarer " +
                std::to_string(table->record->declarer) + " bid " + std::to_string(table->currentBid) +
                " tricks " + std::to_string(table->record->trickNumber - 1) + " early " +
                std::to_string(table->endedEarly) + " result " + std::to_string(table->LastEntryResult()) +
                " last " + Numbers(entry.values) + " expected " + Numbers(expected) + " sums " +
                Numbers(header.sums));
  }

  // The four-player game as booked: the list's last entry and totals, and what the controller scored, for the
  // test to compare with the score sheet.
  void JournalFourPlayerGame(DokoTableController& table) {
    if (!journal_) return;
    const FourPlayerScoreHeader header = ScoreListHeader(table.scoreList);
    FourPlayerScoreEntry entry;
    // When no last entry can be read, nothing is written, not even a partial line.
    if (!ReadScoreListEntry(table.scoreList, header.entryCount - 1, entry)) return;
    // Generic because it serves both the entry's seat values and the totals, whatever their number
    // types; only the length of four is fixed.
    auto four = [](const auto (&values)[4]) {
      return std::to_string(values[0]) + " " + std::to_string(values[1]) + " " + std::to_string(values[2]) + " " +
             std::to_string(values[3]);
    };
    const GameScoreRecord& r = table.scoreRecord;
    // The controller's game index picks the name: 2 is written as "schaf", anything else as
    // "doko". The trick count is one less than the running number, so number 13 is written as 12.
    JournalLine(std::string(table.GameIndex() == 2 ? "schaf" : "doko") + " booked entries " +
                std::to_string(header.entryCount) + " kind " + std::to_string(entry.kind.flags) + " suit " +
                std::to_string(entry.kind.trumpSuit) + " value " + std::to_string(r.value) + " winners " +
                std::to_string(r.winners[0]) + " " + std::to_string(r.winners[1]) + " " + std::to_string(r.winners[2]) +
                " last " + four(entry.seatValues) + " totals " + four(header.totals) + " tricks " +
                std::to_string(table.TrickNumber() - 1));
  }

  // Stays false until InstallWin32TableLinks has looked at the environment.
  bool journal_ = false;
};

// The tables are given this object's address, so it must live as long as the program; a local
// object would leave them a dangling pointer.
Win32TableLink g_link;

// The table windows' mouse entry: the drag of the Skat and Doppelkopf windows, else a left press is a click.
void TableMouse(TableViewBase* view, const PointRecord& point, int flags, UINT message) {
  // A null view fails all three casts and is stopped by the test in the last branch.
  if (auto* skat = dynamic_cast<SkatTableWindow*>(view)) {
    skat->MouseEntry(point, flags, message);
  } else if (auto* doko = dynamic_cast<DokoTableWindow*>(view)) {
    doko->MouseEntry(point, flags, message);
  } else if (auto* schaf = dynamic_cast<SchafTableWindow*>(view)) {
    schaf->MouseEntry(point, flags, message);
  } else if (message == WM_LBUTTONDOWN && view != nullptr) {
    // Click takes the vertical coordinate first: a point with h 40 and v 10 becomes Click(10, 40,
    // false).
    view->Click(point.v, point.h, false);
  }
}

// What the Doppelkopf key command needs to know of the four-player view.
bool FourPlayerAnnouncementFacts(TableViewBase* view, AnnouncementFacts& facts) {
  auto* doko = dynamic_cast<DokoTableView*>(view);
  DokoTableController* table = doko != nullptr ? doko->Doko() : nullptr;
  // On false the facts have not been touched, so the caller must not read them.
  if (table == nullptr || table->engine == nullptr) return false;
  facts.tableState = doko->tableState;
  facts.controllerAllowsAnnouncements = table->rules != nullptr && table->rules->kontraRe != 0;
  std::int16_t level = -1;
  // Seat 0 stands for the human player. The call also fills level, but only its yes or no is
  // passed on.
  facts.humanMayAnnounceNow = table->NextPossibleAnnouncement(0, level);
  facts.humanIsRe = doko->HumanIsRe();
  // Needs humanIsRe from the line above, because the level asked for is that of the human's own
  // party.
  facts.partyLevel = table->engine->TeamAnnouncementLevel(facts.humanIsRe);
  return true;
}

}  // namespace

void InstallWin32TableLinks() {
  InstallWin32PanelControls();
  char path[MAX_PATH] = {};
  // Only the returned length counts, not the text: an unset or empty variable gives 0. A value too
  // long for the buffer gives the size it would need, which still switches the journal on.
  g_link.journal_ = GetEnvironmentVariableA("TISCHRUND_JOURNAL", path, sizeof(path)) > 0;
  InstallTableFrameLink(&g_link);
  PanelParts.tableMouse = TableMouse;
  // In a Skat game the cast gives null and the menu command has no effect; the solo preview below
  // works the same way.
  PanelParts.announceFromMenu = [](TableViewBase* view, int level) {
    if (auto* four = dynamic_cast<FourPlayerTableView*>(view)) four->AnnounceFromMenu(static_cast<std::int16_t>(level));
  };
  PanelParts.previewSoloSort = [](TableViewBase* view, int id) {
    if (auto* four = dynamic_cast<FourPlayerTableView*>(view)) four->PreviewSoloSort(static_cast<std::int16_t>(id));
  };
  PanelParts.announcementFacts = FourPlayerAnnouncementFacts;
  InstallFourPlayerKindNames();
  // The reverse case: only a Skat view has pushed cards to clear, and other views are left as they
  // are.
  PanelParts.clearSkatSelection = [](TableViewBase* view) {
    if (auto* skat = dynamic_cast<SkatTableView*>(view)) skat->ClearPushedCards(false);
  };
}
