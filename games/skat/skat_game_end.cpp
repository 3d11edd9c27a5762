// The end of a Skat game at the table: the finished game is gathered from the record and the stored deal,
// valued by the pure scoring (skat_scoring.h), recorded with its doublings for the scored seats, and then
// the Bock rounds and the self-adjusting style classes follow the result.
#include "frame/session_state.h"
#include "games/skat/skat_score_list.h"
#include "games/skat/skat_table_controller.h"

namespace {

constexpr std::int16_t kCodeBockStyle = 1;      // plays boldly during Bock rounds
constexpr std::int16_t kCodeAdaptiveFirst = 6;  // 6 and 7 adapt their style to the running score
constexpr std::int16_t kCodeAdaptiveLast = 7;
constexpr std::int16_t kBockStyleClass = 2;
constexpr std::int16_t kPlainStyleClass = 1;

}  // namespace

SkatScoringRules SkatTableController::ScoringRules() const {
  return session != nullptr ? SkatScoringRulesOf(*session) : SkatScoringRules{};
}

SkatFinishedGame SkatTableController::GatherFinishedGame() const {
  SkatFinishedGame g;
  g.word = static_cast<std::uint16_t>(declarationWord);
  g.bid = currentBid;
  g.declared = gameUnderWay != 0;
  g.claimPending = claimPending != 0;
  if (record == nullptr) return g;
  g.declarer = record->declarer;
  if (IsSeat(g.declarer)) {
    for (int i = 0; i < 10; ++i) g.declarerCards[i] = storedDeck[10 * g.declarer + i];
    g.points.computerDeclarer = computerSeat[g.declarer] != 0;
  }
  g.declarerCards[10] = storedDeck[kSkatPlace1];
  g.declarerCards[11] = storedDeck[kSkatPlace2];
  g.points.skatPoints = static_cast<std::int16_t>(NaturalCardPoints(storedDeck[kSkatPlace1]) +
                                                  NaturalCardPoints(storedDeck[kSkatPlace2]));
  for (int i = 0; i < 3; ++i) {
    g.points.cardPoints[i] = record->cardPoints[i];
    g.points.tookTrick[i] = record->tookTrick[i] != 0;
  }
  g.points.handGame = record->handGame == 1 || IsHandDeclaration(g.word);
  g.points.declarerClaimed = claimPending != 0 && claimSeat == g.declarer;
  g.schneider = record->schneider != 0;
  g.schwarz = record->schwarz != 0;
  g.lastTrickWinner = record->leader;
  return g;
}

void SkatTableController::FinalGameValue(const SkatFinishedGame& game, bool givenUp, bool noAdjust) {
  const SkatTrumpOutcome o = TrumpGameOutcome(game, givenUp, noAdjust, ScoringRules());
  for (int i = 0; i < 3; ++i) {
    record->cardPoints[i] = static_cast<std::uint8_t>(o.cardPoints[i]);
    record->tookTrick[i] = o.tookTrick[i] ? 1 : 0;
  }
  record->schneider = o.schneider ? 1 : 0;
  record->schwarz = o.schwarz ? 1 : 0;
  record->withTopJack = o.result.contract.matadors.withTopJack ? 1 : 0;
  record->matadors = static_cast<std::uint8_t>(o.result.contract.matadors.count);
  record->work.gameLevel = static_cast<std::uint8_t>(o.result.multiplier);
  record->work.bidLimit = EncodeBidByte(o.result.value);
  record->firstCardPlace = o.result.won ? 1 : 0;  // after the game: the target was reached
  trumpResult = o.result;
}

void SkatTableController::ComputeGameResult(std::int16_t givenUp, std::int16_t noAdjust) {
  if (record == nullptr) return;
  LoadDeclarerCardsAsDealt();
  FinalGameValue(GatherFinishedGame(), givenUp != 0, noAdjust != 0);
}

void SkatTableController::SettleDeclarerResult() {
  if (record == nullptr) return;
  const SkatDeclarerScore s =
      DeclarerScore(trumpResult, currentBid, static_cast<std::uint16_t>(declarationWord), ScoringRules());
  overbidSteps = s.overbidSteps;
  RecordGameResult(record->declarer, s.score, 0);
}

std::int16_t SkatTableController::GiveUpValue(std::int16_t bid) {
  const SkatFinishedGame g = GatherFinishedGame();
  LoadDeclarerCardsAsDealt();
  const SkatScoringRules rules = ScoringRules();
  const SkatDeclaredValue c = GiveUpContract(g.declarerCards, g.points.handGame, rules);
  record->work.gameLevel = static_cast<std::uint8_t>(c.multiplier);
  record->withTopJack = c.matadors.withTopJack ? 1 : 0;
  record->matadors = static_cast<std::uint8_t>(c.matadors.count);
  return GiveUpScore(g.declarerCards, g.points.handGame, bid, rules);
}

void SkatTableController::GameEndScoring(std::int16_t givenUp, std::int16_t noDeclarerAdjust) {
  // Once per deal: the card play and the view may both close the game.
  if (record == nullptr || gameScored != 0) return;
  gameScored = 1;
  if (claimPending != 0) {
    // The claim showed the game open; it is valued as it was declared.
    record->work.gameFlags = claimSavedFlags;
    record->work.nullVariant = claimSavedNullVariant;
    if (IsSeat(record->declarer)) {
      record->seats[record->declarer].gameFlags = claimSavedFlags;
      record->seats[record->declarer].nullVariant = claimSavedNullVariant;
    }
  }
  // The last trick stays for the last-trick window until the next deal clears it.

  const SkatScoringRules rules = ScoringRules();
  SkatFinishedGame game = GatherFinishedGame();
  game.points.givenUp = givenUp != 0;
  game.noDeclarerAdjust = noDeclarerAdjust != 0;
  const SkatGameScore score = ValueFinishedGame(game, rules);

  if (score.trumpGame) {
    ComputeGameResult(givenUp, noDeclarerAdjust);
    SettleDeclarerResult();
  } else if (score.bookingCount > 0) {
    if (game.points.givenUp && !game.noDeclarerAdjust && !game.declared) {
      GiveUpValue(currentBid);  // the multiplier and matadors of the game for the result panel
      declarationWord = static_cast<std::int16_t>(score.word);
    }
    // In a Ramsch the loser counts as the declarer while the game is recorded.
    record->declarer = static_cast<std::uint8_t>(score.bookings[0].seat);
    for (int i = 0; i < score.bookingCount; ++i)
      RecordGameResult(score.bookings[i].seat, score.bookings[i].value, i > 0 ? 1 : 0);
    record->declarer = static_cast<std::uint8_t>(score.declarer);
  }

  if (bockGamesLeft > 0) --bockGamesLeft;
  SkatBockFacts bock;
  bock.word = static_cast<std::uint16_t>(declarationWord);
  bock.recordedValue = lastRecordedValue;
  bock.declarerPoints = record->cardPoints[0];
  bock.kontra = kontraSaid != 0;
  bock.re = reSaid != 0;
  if (StartsBockRound(bock, rules)) bockGamesLeft = rules.bockGames;

  SkatScoreHeader h;
  const bool haveSums = GetSkatScoreHeader(scoreList, h);
  for (std::int16_t seat = 0; seat < 3; ++seat) {
    const std::int16_t code = playerCode[seat];
    if (code == kCodeBockStyle) {
      styleClass[seat] = bockGamesLeft > 0 ? kBockStyleClass : kPlainStyleClass;
    } else if (code >= kCodeAdaptiveFirst && code <= kCodeAdaptiveLast && haveSums) {
      // Measured against seat 0 and the other computer seat (seat 0 itself against seats 0 and 1).
      const std::int32_t other = seat == 0 ? h.sums[1] : h.sums[3 - seat];
      styleClass[seat] = AdaptedStyleClass(h.sums[seat], h.sums[0], other);
    }
  }
}

void SkatTableController::RecordGameResult(std::int16_t seat, std::int16_t value, std::int16_t flag) {
  const std::int16_t recorded =
      RecordedValue(value, static_cast<std::uint16_t>(declarationWord), kontraSaid != 0, reSaid != 0,
                    bockGamesLeft > 0, ScoringRules());
  if (flag == 0) CountGameStatistics(seat, recorded);
  lastRecordedValue = recorded;
  AppendScoreEntry(seat, recorded, flag);
}
