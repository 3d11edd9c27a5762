#include "tables/win32/panel_hooks.h"

#include "frame/strings.h"
#include "tables/table_view_base.h"

PanelHooks PanelParts;

namespace {

constexpr int kNotesList = 1503;
constexpr int kInDevelopmentNote = 55;

HWND NoOpenCardsWindow(int, int) {
  NotYetAvailable();
  return nullptr;
}

bool NothingSaved(TableViewBase*, int) {
  NotYetAvailable();
  return false;
}

void ClickOnLeftPress(TableViewBase* view, const PointRecord& point, int, UINT message) {
  // The hook also gets mouse moves and button releases; only the press counts, and the click takes
  // the vertical coordinate first.
  if (message == WM_LBUTTONDOWN && view != nullptr) view->Click(point.v, point.h, false);
}

// Made at load, so that every entry has its stand-in before the program's first message.
struct Defaults {
  // PanelParts is defined above in the same file and so is constructed first; the reset assigns to
  // its map.
  Defaults() { ResetPanelHooks(); }
} g_defaults;

}  // namespace

void NotYetAvailable() { ShowNoteAlert(kNotesList, kInDevelopmentNote); }

void ResetPanelHooks() {
  PanelHooks& p = PanelParts;
  p = PanelHooks{};
  for (void (**show)() :
       {&p.showPlayerStatistics, &p.showLastTrick, &p.showPlayedCards, &p.showResults, &p.showManualDeal,
        &p.showCardPlayHints, &p.showGameDayTables, &p.showStandings, &p.showCupRound, &p.showSessionWindow,
        &p.claimRemainingTricks, &p.requestNextPairing, &p.showSuitNameDialog, &p.createDesktopShortcut,
        &p.showStrengthComparison})
    *show = NotYetAvailable;
  p.showOpenCards = NoOpenCardsWindow;
  p.confirmGameDayChange = [] {
    NotYetAvailable();
    return false;
  };
  // The note stands in front of the dialog that asked for the manual.
  p.openManual = [](HWND window, int, int) { ShowNoteAlertFor(window, kNotesList, kInDevelopmentNote); };
  p.showUsageHints = [] {};
  p.showIntro = [] {};
  p.documentGameKind = [](int) {};
  p.documentScoreList = [](int) {};
  p.saveGame = NothingSaved;
  p.closeDocument = [] {};
  p.tableMouse = ClickOnLeftPress;
  p.announceFromMenu = [](TableViewBase*, int) {};
  p.previewSoloSort = [](TableViewBase*, int) {};
  p.announcementFacts = [](TableViewBase*, AnnouncementFacts&) { return false; };
  p.clearSkatSelection = [](TableViewBase*) {};
}
