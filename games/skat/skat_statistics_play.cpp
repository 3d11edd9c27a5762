// The human's Skat statistics as the table counts them: each recorded game, each completed trick, and the
// comparison replay that lets the computer play each trick in every seat to count what it would have
// achieved in the human's place.
#include <cstring>

#include "frame/session_state.h"
#include "frame/strings.h"
#include "games/skat/skat_statistics.h"
#include "games/skat/skat_table_controller.h"
#include "players/skat/skat_engine.h"
#include "players/skat/skat_engine_state.h"

namespace {

// Card points of a trump-game-order card: Bube 2, Dame 3, König 4, 10 10, As 11.
std::int16_t TrumpOrderPoints(std::uint8_t card) {
  if (card == 0) return 0;
  switch (card & 7) {
    case 0:
      return 2;
    case 4:
      return 3;
    case 5:
      return 4;
    case 6:
      return 10;
    case 7:
      return 11;
    default:
      return 0;
  }
}

bool TrumpClass(std::uint8_t gameClass) {
  return gameClass == kSkatClassGrand || gameClass == kSkatClassSuit;
}

std::int16_t PointsTaken(const SkatGameRecord& r) {
  return static_cast<std::int16_t>(r.cardPoints[0] + r.cardPoints[1] + r.cardPoints[2]);
}

}  // namespace

bool SkatTableController::StatisticsKept() const {
  return statisticsOn != 0 && session != nullptr && session->ownStatistics != 0;
}

void SkatTableController::CountGameStatistics(std::int16_t seat, std::int16_t value) {
  // A passed deal is nobody's game.
  if (!StatisticsKept() || record == nullptr || declarationWord == kDeclareAllPassed) return;
  SkatStatistics s = ReadSkatStatistics(*session);
  ::CountGameStatistics(s, session->ownScoreTotal, seat, value, record->declarer);
  WriteSkatStatistics(*session, s);
}

void SkatTableController::NoteTrickStatisticsStart() {
  if (StatisticsKept() && record != nullptr) trickPointsBefore = PointsTaken(*record);
}

void SkatTableController::CountTrickInStatistics(std::int16_t winner) {
  if (!StatisticsKept() || record == nullptr) return;
  SkatStatistics s = ReadSkatStatistics(*session);
  const auto points = static_cast<std::int16_t>(PointsTaken(*record) - trickPointsBefore);
  ::CountTrickStatistics(s.taken, winner, record->declarer, points, TrumpClass(record->gameClass));
  WriteSkatStatistics(*session, s);
}

void SkatTableController::ReplayTrickForStatistics() {
  if (!StatisticsKept() || record == nullptr || engine == nullptr || !IsSeat(record->leader)) return;
  SkatEngineState* engineState = SaveSkatEngineState(*engine);
  if (engineState == nullptr) {
    PlayBeep();
    return;
  }
  // Without the builds' snapshots the play-out would change them for good: the trick is not counted.
  if (!SaveAlternativeEngineSnapshots()) {
    RestoreSkatEngineState(*engine, engineState);
    PlayBeep();
    return;
  }
  // Everything the computer's play of the trick may touch is kept aside and put back.
  const SkatGameRecord savedRecord = *record;
  std::uint8_t savedComputerSeat[3], savedDeck[kDeckPlaces];
  std::memcpy(savedComputerSeat, computerSeat, sizeof computerSeat);
  std::memcpy(savedDeck, deck, sizeof deck);
  const std::int16_t savedNextLeader = nextLeader;
  for (std::uint8_t& flag : computerSeat) flag = 1;  // seat 0 plays with its suggestion code

  const std::int16_t leader = record->leader;
  bool claim = false;
  for (std::int16_t k = 0; k < 3; ++k) PlayComputerSeat(static_cast<std::int16_t>((leader + k) % 3), claim);
  const std::int16_t winner = engine->WinningSeatThrough(static_cast<std::int16_t>((leader + 2) % 3));
  std::int16_t points = 0;
  for (std::uint8_t card : record->trickCard)
    points = static_cast<std::int16_t>(points + TrumpOrderPoints(card));
  const std::uint8_t declarer = record->declarer;
  const bool trump = TrumpClass(record->gameClass);

  RestoreAlternativeEngineSnapshots();
  RestoreSkatEngineState(*engine, engineState);
  *record = savedRecord;
  std::memcpy(computerSeat, savedComputerSeat, sizeof computerSeat);
  std::memcpy(deck, savedDeck, sizeof deck);
  nextLeader = savedNextLeader;

  if (!IsSeat(winner)) return;
  SkatStatistics s = ReadSkatStatistics(*session);
  ::CountTrickStatistics(s.expected, winner, declarer, points, trump);
  WriteSkatStatistics(*session, s);
}
