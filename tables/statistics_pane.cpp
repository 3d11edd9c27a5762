/*
 * Writes a player's counters and rating into the text items of a dialog and clears them after a
 * question. StatisticsPane runs the sequence, while the derived panes supply the rating, the items
 * and the clearing. ratingDirty steers both the rating cache and the painting: texts are written
 * only while it is set. The untyped `statistics` pointer must match the pane, a SessionState for
 * Skat and the game's own settings record for the others, since each pane casts it unchecked.
 */
#include "tables/statistics_pane.h"

#include <cstdio>

#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "games/skat/skat_statistics.h"
#include "games/table_controller.h"
#include "tables/statistics_rating.h"

namespace {

constexpr int kQuestionList = 1503;
constexpr int kClearQuestionItem = 18;
constexpr std::int16_t kOkCommand = 1;
constexpr std::int16_t kClearCommand = 2;

// Skat dialog 1954: the counts from 200, the figure 208, the table series 209..212, the cup and league
// results 213..222 (which the dialog does not show), the expected values 223..226.
constexpr int kSkatFirstCount = 200;
constexpr int kSkatRating = 208;
constexpr int kSkatFirstResult = 209;
constexpr int kSkatFirstExpected = 223;
// Four-player dialog 1754: counts from 200, the figure 211, the results from 212, expected from 228.
constexpr int kFourFirstCount = 200;
constexpr int kFourRating = 211;
constexpr int kFourFirstResult = 212;
// The results are numbered on from 212 by a running counter, so they must end at 227 to stay clear
// of these items.
constexpr int kFourFirstExpected = 228;

}  // namespace

// A negative count shows as a large number: -1 becomes 4294967295.
std::string StatisticsCount(std::int32_t value) { return std::to_string(static_cast<std::uint32_t>(value)); }

// Only the low 16 bits are shown, so 70000 becomes "(4464)". The longest text, "(-32768)", fits
// the buffer with room to spare.
std::string StatisticsExpected(std::int32_t value) {
  char text[16];
  std::snprintf(text, sizeof(text), "(%hd)", static_cast<short>(value));
  return text;
}

void StatisticsPane::Setup(TableController* newController, void* owner, WindowHandle dialog) {
  Init(newController, static_cast<SessionState*>(nullptr), dialog, nullptr);
  session = GlobalSessionState;
  // The flag and the owner must both be set before Paint: without the flag it returns at once, and
  // without the owner Items has nothing to list.
  ratingDirty = 1;
  statistics = owner;
  Paint({});
}

float StatisticsPane::ComputeRating() {
  if (ratingDirty == 0) return ratingCache;
  ratingDirty = 0;
  ratingCache = RatingOfCounters();
  return ratingCache;
}

// ComputeRating clears the flag, so later paints return early, and counters that change meanwhile
// stay unshown until the flag is set again.
void StatisticsPane::Paint(const RectRecord&) {
  if (ratingDirty == 0) return;
  // Called for its effect on ratingCache, which Items reads; it has to run before Items or the old
  // figure would be written.
  const float rating = ComputeRating();
  PaneToolbox& toolbox = Toolbox();
  for (const auto& [item, text] : Items()) toolbox.SetItemText(window, item, text);
  (void)rating;
}

void StatisticsPane::Command(std::int16_t code) {
  if (code == kOkCommand) {
    PlayBeep();
    return;
  }
  if (code != kClearCommand) return;
  if (!AskOkCancelFor(window, kQuestionList, kClearQuestionItem)) return;
  ClearCounters();
  // Set before the window is invalidated, else the repaint would return early and leave the old
  // texts standing.
  ratingDirty = 1;
  InvalidateWindow();
}

// ---- Skat: the counters in the session's game part.

float SkatStatisticsPane::RatingOfCounters() {
  // Without an owner the rating is 0. With an owner whose counters are all zero it is 100: 60 for
  // no games plus 6, 14 and 20 for the absent placings.
  return statistics != nullptr ? SkatRating(ReadSkatStatistics(*static_cast<SessionState*>(statistics))) : 0;
}

StatisticsItems SkatStatisticsPane::Items() {
  StatisticsItems items;
  if (statistics == nullptr) return items;
  const SkatStatistics s = ReadSkatStatistics(*static_cast<SessionState*>(statistics));
  // The order here is the order of the dialog items: games goes to 200, the defenders' points to
  // 207, just below the rating at 208.
  const std::int32_t counts[8] = {s.games,
                                  s.gamesWon,
                                  s.declarerGames,
                                  s.declarerGamesWon,
                                  s.taken.declarerTricks,
                                  s.taken.defenderTricks,
                                  s.taken.declarerPoints,
                                  s.taken.defenderPoints};
  for (int i = 0; i < 8; ++i) items.emplace_back(kSkatFirstCount + i, StatisticsCount(counts[i]));
  items.emplace_back(kSkatRating, NumberToText(RatingFigure(ratingCache)));
  int item = kSkatFirstResult;
  for (std::int32_t v : s.tableResults) items.emplace_back(item++, StatisticsCount(v));
  for (std::int32_t v : s.cupResults) items.emplace_back(item++, StatisticsCount(v));
  // Entries 0 to 5 get items; entry 6 counts in the rating alone.
  for (int i = 0; i < 6; ++i) items.emplace_back(item++, StatisticsCount(s.leagueResults[i]));
  const std::int32_t expected[4] = {s.expected.declarerTricks, s.expected.defenderTricks, s.expected.declarerPoints,
                                    s.expected.defenderPoints};
  for (int i = 0; i < 4; ++i) items.emplace_back(kSkatFirstExpected + i, StatisticsExpected(expected[i]));
  return items;
}

void SkatStatisticsPane::ClearCounters() {
  if (statistics != nullptr) static_cast<SessionState*>(statistics)->ResetGamePart();
}

// ---- Doppelkopf and Schafkopf: the counters in the game's settings record.

namespace {

// A template because the two settings records are separate types that share the field names used
// here. The rating is passed in, as the pane holds the cache.
template <class Settings>
StatisticsItems FourPlayerItems(const Settings& r, float rating) {
  StatisticsItems items;
  const FourPlayerStatistics& s = r.statistics;
  const std::int32_t counts[11] = {s.games,        s.gamesWon,         s.soloGames,    s.ownSoloGames,
                                   s.soloGamesWon, s.kontraPartyGames, s.rePartyGames, s.soloistTricks,
                                   s.playerTricks, s.soloistPoints,    s.playerPoints};
  for (int i = 0; i < 11; ++i) items.emplace_back(kFourFirstCount + i, StatisticsCount(counts[i]));
  items.emplace_back(kFourRating, NumberToText(RatingFigure(rating)));
  int item = kFourFirstResult;
  for (std::int32_t v : s.tableResults) items.emplace_back(item++, StatisticsCount(v));
  for (std::int32_t v : s.cupResults) items.emplace_back(item++, StatisticsCount(v));
  for (int i = 0; i < 6; ++i) items.emplace_back(item++, StatisticsCount(s.leagueResults[i]));
  const std::int32_t expected[4] = {r.expectedSoloistTricks, r.expectedPlayerTricks, r.expectedSoloistPoints,
                                    r.expectedPlayerPoints};
  for (int i = 0; i < 4; ++i) items.emplace_back(kFourFirstExpected + i, StatisticsExpected(expected[i]));
  return items;
}

}  // namespace

float DokoStatisticsBase::RatingOfCounters() {
  // DokoRating returns a flat 100 as long as all four expected values are 0, whatever the other
  // counters say.
  return statistics != nullptr ? DokoRating(RatingCountersOf(*static_cast<DokoSettings*>(statistics))) : 0;
}

StatisticsItems DokoStatisticsBase::Items() {
  return statistics != nullptr ? FourPlayerItems(*static_cast<DokoSettings*>(statistics), ratingCache)
                               : StatisticsItems{};
}

// Clearing goes through the controller, not the `statistics` record, and the Schafkopf panes
// inherit it. Without a controller the counters stay, though Command still repaints.
void DokoStatisticsBase::ClearCounters() {
  if (controller != nullptr) controller->ResetStatistics();
}

// This and Items must be overridden, since the inherited versions would cast the record to
// DokoSettings. The first tariff is the unit in which the game points are weighed; at 0 or below
// they add a flat 50.
float SchafStatisticsBase::RatingOfCounters() {
  if (statistics == nullptr) return 0;
  const auto& r = *static_cast<SchafSettings*>(statistics);
  return SchafRating(RatingCountersOf(r), r.tariffs[0]);
}

StatisticsItems SchafStatisticsBase::Items() {
  return statistics != nullptr ? FourPlayerItems(*static_cast<SchafSettings*>(statistics), ratingCache)
                               : StatisticsItems{};
}
