/*
 * Turns plain values gathered by a caller into answers: which hand place a key selects next,
 * whether seat 0 may play, and which menu items are on. The menu functions append MenuStep records
 * to one list, and FourPlayerViewMenuSteps builds the whole list by calling the two Append
 * functions after its own first steps. Nothing is remembered between calls. The statistics
 * function alone acts outside, by handing the result to the booking function of one of the two
 * games.
 */
#include "tables/fourplayer/four_player_rules.h"

#include "frame/settings_image.h"
#include "games/doko/doko_table_controller.h"
#include "games/schaf/schaf_table_controller.h"
#include "tables/settings_menu.h"

namespace {

// A start outside 1..n ends the loop at once and gives 0, so callers may pass 0 or n + 1 and need
// no edge test of their own.
std::int16_t FirstHeld(const bool (&held)[13], int n, int from, int step) {
  for (int p = from; p >= 1 && p <= n; p += step)
    if (held[p]) return static_cast<std::int16_t>(p);
  return 0;
}

}  // namespace

std::int16_t PreviousFourHandPosition(std::int16_t selected, bool vertical, const bool (&held)[13], int n) {
  if (n < 2 || n > 12) return 0;
  // Without a selection the walk looks at place 1 first and then wraps round to place n.
  int c = 2;
  if (selected > 0) {
    c = selected;
    // Vertical steps go half a hand away. With n = 12, place 3 gives c = 10 and the search starts
    // at 9; place 6 gives c = 1, so the search starts at 0, finds nothing and goes on from 12.
    if (vertical) c = (c + n / 2) % n + 1;
  }
  const std::int16_t before = FirstHeld(held, n, c - 1, -1);
  // The second search covers the whole hand, the selected place included, so a single card is
  // answered with its own place.
  return before != 0 ? before : FirstHeld(held, n, n, -1);
}

std::int16_t NextFourHandPosition(std::int16_t selected, bool vertical, const bool (&held)[13], int n) {
  if (n < 2 || n > 12) return 0;
  int c = vertical ? n / 2 : 0;
  if (selected > 0) {
    c = selected;
    // With n = 12, place 3 gives c = 8 and the search starts at 9; place 7 gives c = 12, so it
    // starts at 13, finds nothing and goes on from 1.
    if (vertical) c = (c + n / 2 - 2) % n + 1;
  }
  const std::int16_t after = FirstHeld(held, n, c + 1, 1);
  return after != 0 ? after : FirstHeld(held, n, 1, 1);
}

bool HumanMayPlayInto(const std::int16_t (&trick)[4], std::int16_t leader) {
  return (leader == 0 && trick[0] == 0) || trick[3] != 0;
}

void AppendSessionMenuSteps(std::vector<MenuStep>& steps, std::int16_t sessionMode) {
  // A league of four: the next game day and its windows. The pairings come by the game day, and the cup and
  // the server window are the Skat table's.
  const bool league = sessionMode == kLeague;
  // A step is pushed for both outcomes, so items that a league switched on go off again in another
  // mode.
  for (int id : {kFourMenuNextGameDay, kFourMenuGameDayTables, kFourMenuStandings})
    steps.push_back({MenuStep::Enable, id, league});
  for (int id : {kFourMenuNextPairing, kFourMenuCup, kFourMenuServer}) steps.push_back({MenuStep::Enable, id, false});
}

std::vector<MenuStep> FourPlayerViewMenuSteps(const FourPlayerMenuFacts& f) {
  std::vector<MenuStep> steps;
  auto enable = [&steps](int id, bool on) { steps.push_back({MenuStep::Enable, id, on}); };
  const int state = f.tableState;
  const bool ended = state == 0 || state == 4 || state == 10;
  const bool learning = f.sessionMode == 4;
  enable(kFourMenuNewDeal, ended);
  bool suggest = (!ended && !f.trickShown) || state == 1 || state == 2;
  // This comes after the state test because it overrides each case in which a suggestion was
  // allowed.
  if (f.storyMode && (f.surchargeBits & 4) != 0) suggest = false;
  enable(kFourMenuSuggest, suggest);
  enable(kFourMenuReplay, learning && state != 0 && state != 10);
  enable(kFourMenuLastTrick, state != 0);
  enable(kFourMenuPlayedCards, learning && state != 0);
  enable(kFourMenuClaimRest, state == 3 && !f.noSureCardsDisplay);
  enable(kFourMenuManualDeal, state == 1 && !(f.storyMode && f.roomType != 1));
  enable(kFourMenuGiveUp, state == 3);
  AppendSessionMenuSteps(steps, f.sessionMode);
  for (int id : {1412, 1413, 1414}) enable(id, learning && state != 0);
  AppendFourPlayerSettingsMenuSteps(steps, f);
  return steps;
}

void AppendFourPlayerSettingsMenuSteps(std::vector<MenuStep>& steps, const FourPlayerMenuFacts& f) {
  AppendSettingsMenuSteps(steps, {f.tableState, f.storyMode, f.roomType, f.clientMode, f.f4Held});
  // In the anteroom, the cemetery and the learning room the rule hints stay as they are.
  if (f.tableState == 7 || f.tableState == 9 || f.roomType == 1) return;
  steps.push_back({MenuStep::Enable, kFourMenuRuleHints, !f.storyMode});
}

void CountFourPlayerGameInStatistics(const std::int16_t (&players)[4], std::int16_t playerId, std::int16_t resultKind,
                                     bool isDoppelkopf) {
  std::int16_t place = -1;
  for (std::int16_t i = 0; i < 4; ++i)
    if (players[i] == playerId) {
      place = i;
      break;
    }
  if (isDoppelkopf)
    CountDokoSessionResult(place, resultKind);
  else
    CountSchafSessionResult(place, resultKind);
}
