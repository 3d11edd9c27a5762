// The end of a Schafkopf game: the engine's score record into a line of the score list, each seat's value,
// Ramsch and Leaster item by item, the Stock, the Bock games, the dealer after a solo, the human's
// statistics; and taking a game back.
#include <algorithm>

#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "games/fourplayer/four_player_rule_words.h"
#include "games/fourplayer/four_player_score_list.h"
#include "games/schaf/schaf_table_controller.h"

namespace {

// Bock trigger (a bit of the rules' Bock flags) of Schafkopf's own, beside the shared ones.
constexpr std::int32_t kBockOnBothDoubled = 16;
constexpr std::int32_t kWordLimit = 32767;

std::int16_t ClampToWord(std::int32_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, -kWordLimit, kWordLimit));
}

bool IsPotItem(std::int16_t kind) { return (kind & 0xFF) == kSchafItemPot; }

// An entry counts a win or a loss only for a game somebody won outside Ramsch, Leaster and a passed deal.
bool CountsResults(const FourPlayerScoreEntry& entry) {
  return (entry.kind.flags & kKindAllPassed) == 0 && entry.winners[0] >= 0;
}

}  // namespace

bool SchafTableController::IsSoloPlayed() const {
  const SchafEngine* e = Schaf();
  return e != nullptr && IsSeat(static_cast<std::int16_t>(e->image.declarerSeat)) &&
         IsSchafSoloWord(e->image.gameKind.flags);
}

bool SchafTableController::IsRamschOrLeaster() const {
  const SchafEngine* e = Schaf();
  return e != nullptr && (e->image.gameKind.flags & kKindAllPassed) != 0 &&
         (e->state.allPassMode == 2 || e->state.allPassMode == 3);
}

FourPlayerStatisticsCounters SchafTableController::StatisticsCounters() { return StatisticsCountersOf(schafRules); }

void SchafTableController::GameEndScoring(std::int16_t, std::int16_t) {
  SchafEngine* e = Schaf();
  if (e == nullptr) return;
  GameScoreRecord& record = scoreRecord;
  // A deal everybody passed is dealt again: nothing is won or lost; with the Stock every seat pays its
  // stake into the pot all the same.
  if (IsRedealKind() && Rule(&SchafSettings::withStock) == 0) {
    record = GameScoreRecord{};
    e->state.lastGameEnd = kGameEndNothing;
    return;
  }
  const std::int16_t potBefore = e->state.pot;
  const std::int32_t potMoneyBefore = e->state.potMoney;
  e->ScoreGame(record);
  // The seats that said "Stock" put their stakes in and pay them.
  std::int16_t staked = 0;
  for (std::int16_t s = 0; s < kFourSeats; ++s)
    if ((e->state.stockSeats & (1 << s)) != 0 && e->PutStakeIntoPot(record, s))
      staked = static_cast<std::int16_t>(staked | (1 << s));
  e->state.stockSeats = staked;
  const bool solo = IsSoloPlayed();
  const auto soloist = static_cast<std::int16_t>(e->image.declarerSeat);
  const bool bock = bockGamesLeft > 0 && !IsRedealKind();
  if (bock) {
    const std::int32_t limit = e->ValueLimit();
    record.value = static_cast<std::int16_t>(std::clamp<std::int32_t>(2 * record.value, -limit, limit));
    e->AddScoreItem(record, kSchafItemBock, 0);
  }
  entryBooked_ = false;
  AddGameToScoreList(record);
  if (entryBooked_) {
    e->state.potBeforeGameEnd = potBefore;
    e->state.potMoneyBeforeGameEnd = potMoneyBefore;
    e->state.lastGameEnd = kGameEndBooked;
  } else {
    // Nothing booked (the list could not grow): the pot stays as the game found it.
    e->state.pot = potBefore;
    e->state.potMoney = potMoneyBefore;
    e->state.stockSeats = 0;
    e->state.lastGameEnd = kGameEndNothing;
  }
  if (IsRedealKind()) return;
  if (bockGamesLeft > 0) --bockGamesLeft;

  if (schafRules != nullptr && schafRules->bockFlags > 0) {
    const std::int32_t flags = schafRules->bockFlags;
    bool trigger = false;
    if ((flags & kBockOnSchwarz) != 0)
      for (int i = 0; i < std::min<int>(record.count, kMaxScoreItems); ++i)
        trigger = trigger || record.items[i].kind == kSchafItemSchwarz;
    if (!trigger && (flags & kBockOnLostSolo) != 0) trigger = solo && soloist != record.winners[0];
    if (!trigger && (flags & kBockOnKontraWon) != 0)
      trigger = e->TeamAnnouncementLevel(false) != -1 && IsSeat(record.winners[0]) &&
                e->image.seats[record.winners[0]].row[kRowOwnParty] == 0 && !IsRamschOrLeaster();
    if (!trigger && (flags & kBockOnBothDoubled) != 0)
      trigger = e->TeamAnnouncementLevel(true) != -1 && e->TeamAnnouncementLevel(false) != -1;
    if (trigger) bockGamesLeft = schafRules->bockGames;
  }

  // In Ramsch and Leaster a seat has won what it was paid.
  bool won = std::find(std::begin(record.winners), std::end(record.winners), 0) != std::end(record.winners);
  if (IsRamschOrLeaster()) {
    FourPlayerScoreEntry entry;
    const std::int32_t n = ScoreListEntries(scoreList);
    won = n > 0 && ReadScoreListEntry(scoreList, n - 1, entry) && entry.seatValues[0] > 0;
  }
  CountGameInStatistics(solo, soloist, won, !IsRamschOrLeaster());

  // After a solo whose soloist led, the same dealer deals again.
  if (compulsorySoloGame == 0 && solo &&
      ((e->image.gameKind.flags & kKindSoloistLeads) != 0 || Rule(&SchafSettings::hiddenOption) != 0))
    dealer = static_cast<std::int16_t>((dealer + 3) & 3);
}

void SchafTableController::FillScoreEntry(void* entryPlace, GameScoreRecord& record) {
  // The entry of a played game: the Doppelkopf phases of poverty and throw-in mean other steps here.
  const std::int16_t questionPhase = phase;
  phase = kSchafPhaseSettled;
  DokoTableController::FillScoreEntry(entryPlace, record);
  phase = questionPhase;
  auto& entry = *static_cast<FourPlayerScoreEntry*>(entryPlace);
  entry.stockFlag = record.stockFlag;
  entry.stockSeat = record.stockSeat;
  entry.stockAmount = record.stockAmount;
}

void SchafTableController::BookEntryTotals(GameScoreRecord& record, void* entryPlace, bool appended) {
  auto& entry = *static_cast<FourPlayerScoreEntry*>(entryPlace);
  SchafEngine* e = Schaf();
  if (e == nullptr) return;
  std::int32_t values[kFourSeats] = {};
  if (IsRamschOrLeaster()) {
    // Item by item: the pot is the Stock's, booked once below.
    auto add = [&](std::int16_t seat, std::int32_t v) {
      if (IsSeat(seat)) values[seat] += v;
    };
    const std::int16_t* w = record.winners;
    bool bock = false;
    bool previousJungfrau = false;
    for (int i = 0; i < std::min<int>(record.count, kMaxScoreItems); ++i) {
      const std::int16_t kind = record.items[i].kind;
      const std::int32_t v = record.items[i].value;
      const bool jungfrau = kind == kSchafItemJungfrau;
      if (kind == kSchafItemBock) {
        bock = true;
      } else if (IsPotItem(kind)) {
        // nothing
      } else if (jungfrau) {
        add(w[0], v);
        if (!previousJungfrau) {
          add(w[1], -v);
          add(w[2], -v);
        }
      } else {
        const bool byAnnouncements = record.wonByAnnouncements != 0;
        for (std::int16_t s = 0; s < kFourSeats; ++s) {
          if (s == w[0])
            add(s, byAnnouncements ? 3 * v : v);
          else
            add(s, byAnnouncements ? -v : -(v / 3));
        }
      }
      previousJungfrau = jungfrau;
    }
    if (bock)
      for (std::int32_t& v : values) v *= 2;
  } else {
    ComputeSeatValues(entry, record.winners, record.value, e->DeclarerPlaysAlone(), e->image.play.firstTeam[0]);
    for (int s = 0; s < kFourSeats; ++s) values[s] = entry.seatValues[s];
  }
  // The Stock: the pot amount for every seat, or for the seat that took or fed the pot; and the stake of
  // every seat that said "Stock".
  if (record.stockFlag != 0)
    for (std::int16_t s = 0; s < kFourSeats; ++s)
      if (record.stockSeat == -1 || record.stockSeat == s) values[s] += record.stockAmount;
  for (std::int16_t s = 0; s < kFourSeats; ++s)
    if ((e->state.stockSeats & (1 << s)) != 0) values[s] -= e->PotStakeWorth();
  entryBooked_ = true;
  for (int s = 0; s < kFourSeats; ++s) entry.seatValues[s] = ClampToWord(values[s]);

  FourPlayerScoreHeader header = ScoreListHeader(scoreList);
  BookEntryIntoHeader(header, entry, 1);
  StoreScoreListHeader(scoreList, header);
  if (appended) StoreScoreListEntry(scoreList, ScoreListEntries(scoreList) - 1, entry);
}

void SchafTableController::BookEntryIntoHeader(FourPlayerScoreHeader& header, const FourPlayerScoreEntry& entry,
                                               int sign) {
  if (CountsResults(entry)) {
    DokoTableController::BookEntryIntoHeader(header, entry, sign);
    return;
  }
  for (int seat = 0; seat < kFourSeats; ++seat) header.totals[seat] += sign * entry.seatValues[seat];
}

void SchafTableController::UndoGameEnd(std::int16_t, bool flag) {
  SchafEngine* e = Schaf();
  if (e == nullptr) return;
  const bool solo = IsSoloPlayed();
  const auto soloist = static_cast<std::int16_t>(e->image.declarerSeat);
  if (solo && solosPlayed[soloist] > 0) --solosPlayed[soloist];
  if (compulsorySoloGame == 0 && solo && flag &&
      ((e->image.gameKind.flags & kKindSoloistLeads) != 0 || Rule(&SchafSettings::hiddenOption) != 0))
    AdvanceDealer();
}

void SchafTableController::RemoveLastScoreEntry() {
  SchafEngine* e = Schaf();
  if (e == nullptr) return;
  const std::int16_t lastEnd = e->state.lastGameEnd;
  e->state.lastGameEnd = kGameEndUnknown;
  // A deal dealt again booked nothing: the entry before it is another game's.
  if (lastEnd == kGameEndNothing) return;
  const std::int32_t entries = ScoreListEntries(scoreList);
  DokoTableController::RemoveLastScoreEntry();
  if (lastEnd == kGameEndBooked && ScoreListEntries(scoreList) != entries) {
    e->state.pot = e->state.potBeforeGameEnd;
    e->state.potMoney = e->state.potMoneyBeforeGameEnd;
  }
}

void CountSchafSessionResult(std::int16_t place, std::int16_t resultKind) {
  if (GlobalSchafSettings != nullptr) CountFourPlayerSessionResult(GlobalSchafSettings->statistics, place, resultKind);
}
