// The Skat table's score list, its entries and sums, and the money of the story mode.
#include "frame/main_loop_rules.h"
#include "frame/session_state.h"
#include "games/skat/skat_money.h"
#include "games/skat/skat_table_controller.h"

namespace {

constexpr std::int16_t kStoryPlayMode = 2;
constexpr std::int16_t kWinnerMark = 1;
constexpr std::int16_t kFirstPubRoomType = 2, kLastPubRoomType = 8;
// Table states in which the player can leave a pub room.
constexpr std::int16_t kLeftDuringDeal = 1;
constexpr std::int16_t kLeftAfterBidding = 2, kLeftDuringPlay = 3, kLeftWhilePushing = 6;
constexpr std::int16_t kLeftAtGameEnd = 4, kLeftBeforeDeal = 5, kLeftAfterSeries = 10;

SkatBookingRules BookingRulesOf(const SessionState* session) {
  return SkatBookingRules{session != nullptr && session->gameEndMode == kGameEndBierlachs};
}

bool MoneyLeft(const SessionState& session) { return session.moneyTenths * 10 + session.moneyCents >= 0; }

void PayOrCharge(SessionState& session, std::int32_t cents) {
  if (cents >= 0) {
    session.AddMoney(cents);
  } else {
    session.SubtractMoney(-cents);
  }
}

}  // namespace

void SkatTableController::NewScoreList() {
  void* fresh = NewSkatScoreList(scoreList);
  if (fresh == nullptr) {
    RequestQuit();
  } else {
    scoreList = fresh;
  }
  gamesDealt = 0;
  bockGamesLeft = 0;
  scoreEntryOfGame = -1;
}

void SkatTableController::AppendScoreEntry(std::int16_t seat, std::int16_t value, std::int16_t flag) {
  if (!IsSeat(seat)) return;
  const SkatBookingRules rules = BookingRulesOf(session);
  if (flag != 0 && growScoreList != 0) {
    AppendSkatScoreForFurtherSeat(scoreList, scoreEntryOfGame, seat, value, rules);
    return;
  }
  SkatScoreEntry e;
  e.declarationWord = static_cast<std::uint16_t>(declarationWord);
  for (int s = 0; s < 3; ++s) {
    e.playerCodes[s] = playerCode[s];
    e.styleClasses[s] = static_cast<std::uint8_t>(styleClass[s]);
  }
  e.values[seat] = value;
  e.scoredSeat = seat;
  e.dealer = dealer;
  if (kontraSaid != 0) {
    // A Kontra always shows on the sheet; a relayed one whose seat is not known is put to the first
    // defender.
    const std::int16_t by = IsSeat(kontraSeat)  ? kontraSeat
                            : record != nullptr ? static_cast<std::int16_t>((record->declarer + 1) % 3)
                                                : std::int16_t{1};
    e.marks |= static_cast<std::uint16_t>(kMarkKontraSeat0 << by);
  }
  if (reSaid != 0) e.marks |= kMarkRe;
  if (bockGamesLeft > 0) e.marks |= kMarkBock;
  // A list that cannot grow keeps neither the entry nor its sums; the failed resize has beeped.
  AppendSkatScore(scoreList, e, rules, scoreEntryOfGame);
}

void SkatTableController::RemoveLastScoreEntry() {
  RemoveLastSkatScore(scoreList, BookingRulesOf(session));
  scoreEntryOfGame = -1;
}

std::int16_t SkatTableController::GameValueOfRecord() {
  if (record == nullptr) return -1;
  const std::uint8_t byte = record->work.bidLimit;
  // The byte of a valued game may stand for another value (264, 300 and 360 share one byte); the value it
  // was written from in this deal is the one meant.
  if (trumpResult.value > 0 && EncodeBidByte(trumpResult.value) == byte) return trumpResult.value;
  return DecodeBidByte(byte);
}

std::int16_t SkatTableController::LastEntryResult() {
  const bool bierlachsAtPlainTable =
      session != nullptr && session->gameEndMode == kGameEndBierlachs && session->sessionMode == kPlainTable;
  return SkatLastEntryResult(scoreList, bierlachsAtPlainTable);
}

bool SkatTableController::LastEntryWon() { return SkatLastEntryWon(scoreList); }

void SkatTableController::SetResultMark(std::int16_t mark) { resultMark = mark; }

bool SkatTableController::SettleGameMoney(std::int16_t humanSeat, std::int32_t amount) {
  if (session == nullptr || session->playMode != kStoryPlayMode) return true;
  if (IsMoneyGame()) {
    SkatScoreEntry last;
    if (GetSkatScoreEntry(scoreList, SkatScoreEntryCount(scoreList) - 1, last))
      PayOrCharge(*session, GameMoneyCents(last, humanSeat, session->performanceRating != 0, StakePerPoint));
    return MoneyLeft(*session);
  }
  const bool seriesOver = SessionLink().IsSeriesOver(scoreList, 0);
  const bool leagueOrCup = session->sessionMode == kLeague || session->sessionMode == kCup;
  if ((seriesOver || leagueOrCup) && humanSeat == 0 && resultMark == kWinnerMark) session->AddMoney(amount);
  return true;
}

bool SkatTableController::SettleRoomGameEnd(std::int16_t seat, std::int16_t endType, std::int16_t roomType,
                                            std::int32_t amount) {
  if (session == nullptr || roomType < kFirstPubRoomType || roomType > kLastPubRoomType) return true;
  const bool moneyGame = IsMoneyGame();
  switch (endType) {
    case kLeftDuringDeal:
      if (moneyGame && session->playMode == kStoryPlayMode) {
        // Leaving during the deal costs a lost game; the list keeps the games that were played.
        PayOrCharge(*session, GameMoneyCents(AbandonedGameEntry(), seat, session->performanceRating != 0,
                                             StakePerPoint));
        return MoneyLeft(*session);
      }
      return SettleGameMoney(seat, amount);
    case kLeftAfterBidding:
    case kLeftDuringPlay:
    case kLeftWhilePushing:
      if (!moneyGame) return true;
      // The game left behind goes to the other side and is booked before it is paid; a game not yet
      // declared, or already booked, has nothing to pay.
      if (gameUnderWay == 0 || gameScored != 0)
        return session->playMode != kStoryPlayMode || MoneyLeft(*session);
      {
        const bool declarerGaveUp = EndGameByClaim(0, 0, -1);
        GameEndScoring(declarerGaveUp ? 1 : 0, 0);
      }
      return SettleGameMoney(seat, amount);
    case kLeftAtGameEnd:
    case kLeftBeforeDeal:
    case kLeftAfterSeries:
      return moneyGame ? true : SettleGameMoney(seat, amount);
    default:
      return true;
  }
}
