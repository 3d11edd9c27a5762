// Where each command id goes: the frame's own commands (every menu bar), and what the game panel of each
// game does with the ids of its menu bar, its accelerator table and its buttons and lists. Ids a panel does
// not know go to the side panel, which takes only its own controls.
#pragma once

#include <cstdint>

// The commands that DispatchMenuCommand handles itself, for every game.
bool IsFrameCommand(int id);

enum class PanelAction : std::uint8_t {
  SidePanel,               // not the panel's: to the side panel
  Nothing,                 // taken, nothing to do (the view reads the control)
  ViewCommand,             // the view's Command (id)
  ViewCommandAndRedraw,    // the view's Command (id), then the secondary windows are redrawn
  ViewCommandOnSelection,  // a list: the view's Command (id) only when a selection is confirmed
  DeclarationBox,          // the Skat check boxes "Offen", "Schneider", "Schwarz" keep each other right
  Suggest,                 // the view's Suggest
  NewDeal,                 // the view's SetTableState (1, false)
  KontraRe,                // the view's SayKontraRe
  Replay,                  // the view's ReplayGame (true)
  ClaimRest,               // the claim of the remaining tricks
  GiveUp,                  // the view's GiveUp (0, false, 0)
  NextPairing,
  NextGameDay,
  Reception,  // GoToReception
  Restaurant,
  RamschOnly,           // the view's ToggleRamschOnly
  SuperSmallCards,      // toggles the super-small cards and lays everything out again
  RuleHints,            // toggles the Doppelkopf settings' rule hints
  SuggestAnnouncement,  // Doppelkopf keys: the next announcement the human may make
  Announce,             // the view's AnnounceFromMenu (argument)
  PreviewSoloSort,      // the view's PreviewSoloSort (id)
  Beep,                 // offered by the menu, not in the four-player games
  ShowStatistics,
  ShowLastTrick,
  ShowPlayedCards,
  ShowResults,
  ShowManualDeal,
  ShowCardHints,
  ShowGameDayTables,
  ShowStandings,
  ShowCupRound,
  ShowSessionWindow,
  ShowOpenCards,        // the open cards of the seat in the argument
  ShowOpenCardsMarked,  // the same, after marking the seat's window as shown (Skat)
};

struct PanelRoute {
  PanelAction action = PanelAction::SidePanel;
  int argument = 0;
  friend bool operator==(const PanelRoute&, const PanelRoute&) = default;
};

// The route of an id in the panel of a game (0 Skat, 1 Doppelkopf, 2 Schafkopf).
PanelRoute RoutePanelCommand(int game, int id);

// The notification of a list whose selection was confirmed.
constexpr int kSelectionConfirmed = 9;

// The Skat declaration boxes: checking "Offen" checks "Schneider" and "Schwarz"; checking "Schwarz" checks
// "Schneider"; unchecking "Schneider" or "Schwarz" unchecks "Schwarz" and "Offen".
struct BoxChange {
  int id;
  bool checked;
  friend bool operator==(const BoxChange&, const BoxChange&) = default;
};
constexpr int kHandBox = 207;
constexpr int kOpenBox = 208;
constexpr int kSchneiderBox = 209;
constexpr int kSchwarzBox = 210;
// The other boxes to change after box `id` became `nowChecked` (none, one or two).
int DeclarationBoxChanges(int id, bool nowChecked, BoxChange (&changes)[2]);

// The announcement the Doppelkopf keys suggest after the highest announcement of the human's party
// (-1 none yet): -1 when there is none to make.
int SuggestedAnnouncement(bool reParty, int partyLevel);
