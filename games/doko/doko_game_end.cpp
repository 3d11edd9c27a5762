// The end of a game: the engine's score record into a line of the score list, each seat's points, wins
// and losses, the Bock games, the dealer after a solo, the human's statistics; and taking a game back.
#include <algorithm>
#include <cstring>

#include "engine/four_player_engine.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "games/doko/doko_table_controller.h"
#include "games/fourplayer/four_player_rule_words.h"
#include "games/fourplayer/four_player_score_list.h"

namespace {

// Bock triggers (bits of the rules' Bock flags) of Doppelkopf's own, beside the shared ones.
constexpr std::int32_t kBockOnBothAnnounced = 16;
constexpr std::int32_t kBockOnHeartsGoRound = 32;
// Differs from the -1 that stands for "no seat" elsewhere in this code.
constexpr std::int16_t kNoStockSeat = -2;

// A thrown-in game counts as a solo and is compared as the whole word; the other kinds are
// compared after masking, with both bounds excluded, so neither a normal game nor a Hochzeit is a
// solo.
bool IsSoloKindWord(std::int32_t kind) {
  const std::int32_t masked = kind & kFourPlayerKindMask;
  return kind == kKindThrownIn || (masked > kKindNormal && masked < kKindHochzeit);
}

// The engine's special-points block: the special-trick count, the twelve special tricks and the four words
// after them, little-endian.
void CopySpecialPoints(const EnginePlayState& play, std::uint8_t (&bytes)[kSpecialPointsBytes]) {
  // The block takes 1 + 12 * 2 + 4 = 29 words, so 58 bytes. put does not check the end of the
  // array, so the array size and the play state's fields have to change together.
  std::size_t at = 0;
  auto put = [&](std::int16_t value) {
    // The low byte goes first: 300 is stored as 2C 01, and -1 as FF FF.
    bytes[at++] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at++] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  };
  put(play.specialTrickCount);
  for (const SpecialTrick& trick : play.specialTricks) {
    put(trick.seat);
    put(trick.kind);
  }
  for (std::int16_t w : play.keptZero) put(w);
}

}  // namespace

bool DokoTableController::IsSoloGame() const { return engine != nullptr && IsSoloKindWord(engine->image.gameKind.flags); }

bool DokoTableController::StatisticsKept() const {
  return statisticsOn != 0 && session != nullptr && session->ownStatistics != 0;
}

// The counters pointer may be null, so callers test it before they use any of the other pointers
// in the record.
FourPlayerStatisticsCounters DokoTableController::StatisticsCounters() { return StatisticsCountersOf(rules); }

void DokoTableController::ResetStatistics() {
  const FourPlayerStatisticsCounters c = StatisticsCounters();
  if (c.counters == nullptr) return;
  *c.counters = FourPlayerStatistics{};
  std::fill(c.further, c.further + kFurtherStatisticsWords, 0);
  *c.expectedSoloistTricks = *c.expectedPlayerTricks = *c.expectedSoloistPoints = *c.expectedPlayerPoints = 0;
  *c.totalPoints = 0;
}

// Scores the finished game, books it, and only then sets up what the next game needs: the Bock
// games left, the statistics and the dealer. The order matters, because booking reads the doubled
// value and the Bock count, and may itself change the game kind and the declarer.
void DokoTableController::GameEndScoring(std::int16_t, std::int16_t) {
  if (engine == nullptr) return;
  GameScoreRecord& record = scoreRecord;
  engine->ScoreGame(record);
  if (engine->image.gameKind.flags == kKindThrownIn) record.winners[0] = throwInSeat;
  const bool solo = IsSoloGame();
  if (bockGamesLeft > 0) {
    // The item gets the value before doubling: a game worth 3 is noted with a Bock item of 3 and
    // then counts 6.
    engine->AddScoreItem(record, kItemBockGame, record.value);
    record.value = static_cast<std::int16_t>(2 * record.value);
  }
  AddGameToScoreList(record);
  // Counted down only after booking, because FillScoreEntry marks the entry as a Bock game while
  // the count is above 0; the last Bock game would otherwise lose its mark.
  if (bockGamesLeft > 0) --bockGamesLeft;

  // Read after booking, since FillScoreEntry makes the seat that threw in the declarer.
  const auto soloist = static_cast<std::int16_t>(engine->image.declarerSeat);
  if (rules != nullptr && rules->bockFlags > 0) {
    const std::int32_t flags = rules->bockFlags;
    // One trigger is enough, so each later test is skipped once an earlier one has hit.
    bool trigger = false;
    if ((flags & kBockOnSchwarz) != 0)
      for (int i = 0; i < std::min<int>(record.count, kMaxScoreItems); ++i)
        trigger = trigger || record.items[i].kind == kItemSchwarz;
    if (!trigger && (flags & kBockOnLostSolo) != 0) trigger = solo && soloist != record.winners[0];
    // The first winner stands for the whole winning side; party word 0 is Kontra.
    if (!trigger && (flags & kBockOnKontraWon) != 0)
      trigger = engine->TeamAnnouncementLevel(false) != -1 && IsSeat(record.winners[0]) &&
                engine->image.seats[record.winners[0]].row[kRowOwnParty] == 0;
    if (!trigger && (flags & kBockOnBothAnnounced) != 0)
      trigger = engine->TeamAnnouncementLevel(true) != -1 && engine->TeamAnnouncementLevel(false) != -1;
    if (!trigger && (flags & kBockOnHeartsGoRound) != 0) {
      const int tricks = std::min<int>(engine->MaxHandSize(), kMaxTricks);
      for (int t = 0; t < tricks && !trigger; ++t) {
        // All four cards must be Herz and none of them trump in this game, so a single Herz that
        // ranks as trump spoils the trick, as does a place without a card.
        bool allHerz = true;
        for (std::int16_t card : engine->image.play.tricks[t].cards)
          allHerz = allHerz && IsCard(card) && SuitOf(card) == kHerz && !engine->IsTrump(card);
        trigger = allHerz;
      }
    }
    // The count is set, not added to: with 2 games left and bockGames at 4, the result is 4, not
    // 6.
    if (trigger) bockGamesLeft = rules->bockGames;
  }

  // Seat 0 is the human. Unused winner places must not hold 0, or the human would be counted as a
  // winner.
  const bool won = std::find(std::begin(record.winners), std::end(record.winners), 0) != std::end(record.winners);
  CountGameInStatistics(solo, soloist, won, true);

  const bool leads = rules != nullptr && rules->soloistLeads != 0;
  // Adding 3 modulo 4 moves the dealer back one seat: 2 becomes 1, and 0 becomes 3. UndoGameEnd
  // reverses this with AdvanceDealer, so the conditions in both places must stay in step. A
  // compulsory solo leaves the dealer alone.
  if (compulsorySoloGame == 0 && solo && ((engine->image.gameKind.flags & kKindDecided) != 0 || leads))
    dealer = static_cast<std::int16_t>((dealer + 3) & 3);
}

// Needs AddGameToScoreList to have run first, because the points come from bookedSeatZeroValue. A
// lost game raises only the game, points and solo counters; the party counters lie behind the test
// for a win and so count won games.
void DokoTableController::CountGameInStatistics(bool solo, std::int16_t soloist, bool won, bool countParty) {
  if (!StatisticsKept() || engine == nullptr) return;
  const FourPlayerStatisticsCounters c = StatisticsCounters();
  if (c.counters == nullptr) return;
  FourPlayerStatistics& s = *c.counters;
  ++s.games;
  // The game just booked, also when the list keeps no entries.
  *c.totalPoints += bookedSeatZeroValue;
  if (solo) {
    ++s.soloGames;
    if (soloist == 0) ++s.ownSoloGames;
  }
  if (!won) return;
  if (countParty) {
    if (engine->image.seats[0].row[kRowOwnParty] == 0) {
      ++s.kontraPartyGames;
    } else {
      ++s.rePartyGames;
    }
  }
  ++s.gamesWon;
  if (solo && soloist == 0) ++s.soloGamesWon;
}

// The same routine books with sign 1 and takes back with sign -1, so the header returns to its
// earlier totals when the entry is the same.
void DokoTableController::BookEntryIntoHeader(FourPlayerScoreHeader& header, const FourPlayerScoreEntry& entry,
                                              int sign) {
  BookScoreEntry(header, entry, sign);
}

// Books in two steps: the entry is appended first without its seat values, then BookEntryTotals
// computes them, adds them to the header and writes the entry again. With keepScoreList at 0
// nothing is appended, but the header still gets the totals.
void DokoTableController::AddGameToScoreList(GameScoreRecord& record) {
  // Cleared first, so that a failed append leaves 0 for the statistics and not the previous game's
  // points.
  bookedSeatZeroValue = 0;
  FourPlayerScoreEntry entry;
  FillScoreEntry(&entry, record);
  bool appended = false;
  if (keepScoreList != 0) {
    std::uint8_t image[kFourPlayerListEntryBytes] = {};
    WriteFourPlayerScoreEntry(image, entry);
    appended = CopyScoreEntry(image);
    if (!appended) {
      // A list that cannot grow books nothing: its header always sums its entries.
      ReportProgramFault("Score list");
      return;
    }
  }
  BookEntryTotals(record, &entry, appended);
  bookedSeatZeroValue = entry.seatValues[0];
}

// entryPlace must point to a FourPlayerScoreEntry. For an unplayed deal this also rewrites the
// score record and the engine's game kind, which BookEntryTotals reads afterwards; it therefore
// has to run before it.
void DokoTableController::FillScoreEntry(void* entryPlace, GameScoreRecord& record) {
  auto& entry = *static_cast<FourPlayerScoreEntry*>(entryPlace);
  entry = FourPlayerScoreEntry{};
  if (engine == nullptr) return;
  EnginePlayState& play = engine->image.play;
  for (int s = 0; s < kFourSeats; ++s) {
    // Only the low byte of the strength word fits into the entry.
    entry.seatCodes[s] = static_cast<std::uint8_t>(engine->image.seats[s].row[kRowStrength] & 0xFF);
    entry.cardPoints[s] = play.pointsTaken[s];
  }
  entry.stockFlag = 0;
  entry.stockSeat = kNoStockSeat;
  entry.stockAmount = 0;
  entry.dealer = dealer;
  // The table's phase decides here, not the engine's kind, which is brought into line below.
  if (phase == kPhasePoverty || phase == kPhaseThrownIn) {
    const bool thrownIn = phase == kPhaseThrownIn;
    if (thrownIn) {
      // The other three seats win, in seat order: if seat 1 threw in, the winners are 0, 2 and 3.
      // throwInSeat must be a real seat, so that exactly three remain.
      std::int16_t next = 0;
      for (std::int16_t s = 0; s < kFourSeats; ++s)
        if (s != throwInSeat) entry.winners[next++] = s;
      entry.kind = {engine->image.gameKind.trumpSuit, kKindThrownIn};
      engine->image.gameKind.flags = kKindThrownIn;
      record.value = static_cast<std::int16_t>(rules != nullptr && rules->threeMinusPoints != 0 ? -1 : 0);
      engine->image.declarerSeat = throwInSeat;
    } else {
      // Nobody won the unplayed deal: every seat books a loss, and the entry stars nobody, so that taking
      // it back undoes exactly that.
      entry.kind = {engine->image.gameKind.trumpSuit, kKindPoverty};
      engine->image.gameKind.flags = kKindPoverty;
      record.value = 0;
    }
    // An unplayed deal has no score items, so whatever ScoreGame listed is dropped.
    record.count = 0;
    record.wonByAnnouncements = 1;
    return;
  }
  for (int i = 0; i < 3; ++i) entry.winners[i] = record.winners[i];
  CopySpecialPoints(play, entry.specialPoints);
  entry.kind = engine->image.gameKind;
  entry.bockGame = bockGamesLeft > 0 ? 1 : 0;
  entry.wonByAnnouncements = record.wonByAnnouncements;
  entry.winnerPoints = record.winnerPoints;
  // The record may count more items than it can hold; the limit keeps the copy below inside both
  // arrays.
  entry.itemCount = std::min<std::int16_t>(record.count, kMaxScoreItems);
  for (int i = 0; i < entry.itemCount; ++i) entry.items[i] = record.items[i];
}

// The solo test and the declarer are read from the engine as FillScoreEntry left them, so a
// thrown-in deal is valued as a solo of the seat that threw in.
void DokoTableController::BookEntryTotals(GameScoreRecord& record, void* entryPlace, bool appended) {
  auto& entry = *static_cast<FourPlayerScoreEntry*>(entryPlace);
  const auto soloist = static_cast<std::int16_t>(engine != nullptr ? engine->image.declarerSeat : -1);
  ComputeSeatValues(entry, record.winners, record.value, IsSoloGame(), soloist);
  FourPlayerScoreHeader header = ScoreListHeader(scoreList);
  BookEntryIntoHeader(header, entry, 1);
  StoreScoreListHeader(scoreList, header);
  // Replaces the entry just appended, the last one at index count - 1, now that its seat values
  // are known.
  if (appended) StoreScoreListEntry(scoreList, ScoreListEntries(scoreList) - 1, entry);
}

// The entry must be read and subtracted from the header before its block goes, since its values
// are needed for that. An empty list or an unreadable entry changes nothing.
void DokoTableController::RemoveLastScoreEntry() {
  const std::int32_t n = ScoreListEntries(scoreList);
  FourPlayerScoreEntry entry;
  if (n <= 0 || !ReadScoreListEntry(scoreList, n - 1, entry)) return;
  FourPlayerScoreHeader header = ScoreListHeader(scoreList);
  BookEntryIntoHeader(header, entry, -1);
  StoreScoreListHeader(scoreList, header);
  RemoveLastEntryBlock();
}

// Takes back the table's and the engines' state only; the score list is left to
// RemoveLastScoreEntry.
void DokoTableController::UndoGameEnd(std::int16_t, bool flag) {
  if (engine == nullptr) return;
  const std::int32_t kind = engine->image.gameKind.flags;
  const auto soloist = static_cast<std::int16_t>(engine->image.declarerSeat);
  const bool solo = IsSoloGame();
  // A thrown-in deal counts as a solo kind but not as a solo played, hence its exclusion; the
  // count never drops below 0 here.
  if (solo && engine->image.play.trickNumber > 1 && kind != kKindThrownIn && IsSeat(soloist) &&
      solosPlayed[soloist] > 0)
    --solosPlayed[soloist];
  const bool leads = rules != nullptr && rules->soloistLeads != 0;
  // A thrown-in deal moves the dealer on whatever the flag says; a solo does so only with the flag
  // set and under the test GameEndScoring used to move the dealer back.
  if (kind == kKindThrownIn ||
      (compulsorySoloGame == 0 && solo && flag && ((kind & kKindDecided) != 0 || leads)))
    AdvanceDealer();
  if (flag && bockGamesLeft >= 0 && rules != nullptr && rules->reserved36 != 0) {
    ++bockGamesLeft;
    if (bockGamesLeft >= rules->bockGames) bockGamesLeft = 0;
  }
  // The Sau, the Supersau and the announcement conventions start afresh in both engines.
  sauSeat = supersauSeat = -1;
  for (FourPlayerEngine* e : {engine, AlternativeEngine()}) {
    if (e == nullptr) continue;
    e->SetSauAnnouncer(-1);
    e->SetSupersauAnnouncer(-1);
    AnnouncementState& state = e->image.announcementState;
    state.reConvention = state.ninetyConvention = state.kontraConvention = state.kontraFollowUpCode = -1;
  }
}

// Tests neither the winner nor whether statistics are kept: CompleteTrick calls it only when seat
// 0 leads next and they are. The split goes by the declarer seat alone, so tricks in a Hochzeit
// with seat 0 as declarer count as soloist tricks.
void DokoTableController::CountHumanTrick() {
  const FourPlayerStatisticsCounters c = StatisticsCounters();
  if (c.counters == nullptr || engine == nullptr) return;
  const std::int16_t points = engine->TrickPoints(true);
  if (engine->image.declarerSeat == 0) {
    ++c.counters->soloistTricks;
    c.counters->soloistPoints += points;
  } else {
    ++c.counters->playerTricks;
    c.counters->playerPoints += points;
  }
}

// The counterpart of CountHumanTrick for the expected totals; this one checks the winner itself
// and ignores tricks that seat 0 did not take.
void DokoTableController::CountSimulatedTrick(std::int16_t winner) {
  const FourPlayerStatisticsCounters c = StatisticsCounters();
  if (c.counters == nullptr || engine == nullptr || winner != 0) return;
  const std::int16_t points = engine->TrickPoints(true);
  if (engine->image.declarerSeat == 0) {
    ++*c.expectedSoloistTricks;
    *c.expectedSoloistPoints += points;
  } else {
    ++*c.expectedPlayerTricks;
    *c.expectedPlayerPoints += points;
  }
}

// Works on the global settings, not on a table's rules, so it needs no controller; without
// settings the result is not counted.
void CountDokoSessionResult(std::int16_t place, std::int16_t resultKind) {
  if (GlobalDokoSettings != nullptr) CountFourPlayerSessionResult(GlobalDokoSettings->statistics, place, resultKind);
}
