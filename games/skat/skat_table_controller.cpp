// The Skat table's set-up and tear-down, its seats and player codes, the card orders between the record
// and the engines, and the small queries of the views.
#include "games/skat/skat_table_controller.h"

#include <new>

#include "builds/skat_b_facade.h"
#include "builds/skat_v4_facade.h"
#include "engine/rules_record.h"
#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/main_loop_rules.h"
#include "frame/session_state.h"
#include "players/skat/skat_engine.h"
#include "players/skat/skat_engine_state.h"

namespace {
// Player codes of seat 0 from the suggestion code: 6 and above skip the codes 6, 7 and 8.
constexpr std::int16_t kSuggestionCodeShift = 3;
constexpr std::int16_t kDefaultStrategy = 2;
constexpr std::int16_t kHandPlacesCounted = 10;
constexpr std::int16_t kSkatSeatsCardsConstant = 12;
}  // namespace

SkatTableController::SkatTableController() = default;

SkatTableController::~SkatTableController() {
  // The pointer is global and another table may have installed its own since, so it is cleared
  // just when it still points into this table. Left alone, it would dangle once playOut is gone.
  if (SkatRecordPlayOut == &playOut) SkatRecordPlayOut = nullptr;
  if (record != nullptr) {
    // The record was built by placement new in a fixed block, so it goes back through the matching
    // free call and not through delete.
    FreeFixedBlock(record);
    record = nullptr;
  }
  if (scoreList != nullptr) {
    FreeBlock(scoreList);
    scoreList = nullptr;
  }
  delete engine;
  delete v4Facade;
  delete bFacade;
  engine = nullptr;
  v4Facade = nullptr;
  bFacade = nullptr;
  // These two pointers were obtained from the facades and are not deleted here; they are cleared
  // because their facades have gone.
  v4Engine = bEngine = nullptr;
}

// The order matters: the record comes first, then the engine, then the settings, which write into
// both, and last the builds. When the record cannot be allocated, the engine and the facades stay
// null, which is why other methods and the destructor must cope with null pointers.
bool SkatTableController::Setup(SessionState* newSession, bool statisticsFlag) {
  Init(newSession);
  playTime = 0;
  growScoreList = 1;
  statisticsOn = statisticsFlag ? 1 : 0;
  NewSession();

  void* memory = AllocFixedBlock(sizeof(SkatGameRecord));
  if (memory == nullptr) {
    RequestQuit();
    return false;
  }
  record = new (memory) SkatGameRecord;
  record->ClearForDeal();

  engine = new SkatEngine;
  engine->BindSettings(newSession);
  engine->BindRules(DokoRulesView(GlobalDokoSettings));

  scoreList = nullptr;
  NewScoreList();
  // Needs the engine and the record in place: SetSeatPlayer skips the strategy word without an
  // engine, and the Grand value flag is skipped without a record.
  ApplySettings(newSession);

  gameUnderWay = 0;
  gamesDealt = 0;
  nextLeader = -1;
  lastLeader = -1;
  kontraSeat = -1;
  // Must be set before the facades start below, since both are handed this array.
  computerSeat[0] = 0;
  computerSeat[1] = 1;
  computerSeat[2] = 1;
  bockGamesLeft = 0;
  lastRecordedValue = 0;
  endedEarly = 0;
  sceneKind = 0;
  resultMark = -1;

  v4Facade = new SkatV4Facade;
  v4Facade->StartGame(computerSeat, newSession, GlobalDokoSettings);
  v4Engine = v4Facade->Engine();
  bFacade = new SkatEngineBFacade;
  bFacade->StartGame(computerSeat, newSession, GlobalDokoSettings);
  bEngine = bFacade->Engine();
  // The simple player's claim test plays out on this table.
  SkatRecordPlayOut = &playOut;
  return true;
}

void SkatTableController::ApplySettings(SessionState* newSession) {
  // Stored before the seats are set, because SetSeatPlayer reads the suggestion code through this
  // member.
  session = newSession;
  if (session == nullptr) return;
  std::int16_t seat0 = session->skatSuggestionCode;
  // A suggestion code of 5 stays 5, while 6 becomes player code 9 and 7 becomes 10.
  if (seat0 >= 6) seat0 = static_cast<std::int16_t>(seat0 + kSuggestionCodeShift);
  SetSeatPlayer(seat0, 0);
  for (std::int16_t seat = 1; seat < 3; ++seat)
    SetSeatPlayer(static_cast<std::int16_t>(session->skatPlayerCodes[seat] & 0xFFFF), seat);
  if (record != nullptr) record->grandBase24 = session->skatGrandValue24 != 0 ? 1 : 0;
  InstallBidLadder(session->skatGrandOuvertValue);
}

// Sets everything that follows from a seat's player code: the stored code, the engine's strategy
// word and the style class. A seat outside 0 to 2 is ignored. The stored code keeps the low byte,
// while strategy and style are worked out from the full value.
void SkatTableController::SetSeatPlayer(std::int16_t code, std::int16_t seat) {
  if (!IsSeat(seat)) return;
  playerCode[seat] = static_cast<std::uint8_t>(code & 0xFF);
  if (engine != nullptr) engine->image.seats[seat].row[kRowStrength] = StrategyForCode(code);
  const std::int16_t suggestion = session != nullptr ? session->skatSuggestionCode : 0;
  styleClass[seat] = StyleClassForCode(code, suggestion);
  // During a game the record already carries the styles, so a changed player has to be entered
  // there too. The working copy takes the new style just when the seat is the declarer.
  if (gameUnderWay != 0 && record != nullptr) {
    const auto style = static_cast<std::uint8_t>(styleClass[seat]);
    if (seat == record->declarer) record->work.playStyle = style;
    record->seats[seat].playStyle = style;
  }
}

std::int16_t SkatTableController::StyleClassForCode(std::int16_t code, std::int16_t suggestionCode) {
  // Code 0 has no style of its own and borrows the suggestion code's: 3 gives 3, and 7 gives 2.
  if (code == 0) return suggestionCode > 4 ? static_cast<std::int16_t>(suggestionCode - 5) : suggestionCode;
  if (code == 6 || code == 7) return 2;
  if (code < 9 || code > 52) return code;
  // From 9 to 52 the codes repeat in groups of five, so the remainder picks the style: 9, 14 and
  // 34 give 1, while 12 and 52 give 4. A remainder of 3, as for 13, returns the code itself.
  switch (code % 5) {
    case 4: return 1;
    case 0: return 2;
    case 1: return 3;
    case 2: return 4;
    default: return code;
  }
}

// Codes ten or twenty apart can share a strategy: 24, 34 and 44 all give 16. Codes without a case,
// such as 13 or 23, get the default.
std::int16_t SkatTableController::StrategyForCode(std::int16_t code) {
  switch (code) {
    case 9:
    case 14: return 6;
    case 10:
    case 15: return 7;
    case 11:
    case 16: return 8;
    case 12:
    case 17: return 9;
    case 19: return 11;
    case 20: return 12;
    case 21: return 13;
    case 22: return 14;
    case 24:
    case 34:
    case 44: return 16;
    case 25:
    case 35:
    case 45: return 17;
    case 26:
    case 36:
    case 46: return 18;
    case 27:
    case 37:
    case 47: return 19;
    case 29:
    case 39:
    case 49: return 26;
    case 30:
    case 40:
    case 50: return 27;
    case 31:
    case 41:
    case 51: return 28;
    case 32:
    case 42:
    case 52: return 29;
    default: return kDefaultStrategy;
  }
}

// For the codes listed here the result equals what StrategyForCode gives, so a change to one table
// must be matched in the other. Codes without a case pass through unchanged: 24 stays 24 here,
// although its strategy is 16.
std::int16_t SkatTableController::MapCodeForBuilds(std::int16_t code) {
  switch (code) {
    case 34:
    case 44: return 16;
    case 35:
    case 45: return 17;
    case 36:
    case 46: return 18;
    case 37:
    case 47: return 19;
    case 39:
    case 49: return 26;
    case 40:
    case 50: return 27;
    case 41:
    case 51: return 28;
    case 42:
    case 52: return 29;
    default: return code;
  }
}

namespace {

// Works within blocks of eight cards whose last card has low bits 0. The Bube moves from the end
// of its block to the fourth place and the four cards above the third move up by one: in the first
// block 8 becomes 4, 4 becomes 5 and 7 becomes 8, while 1 to 3 keep their numbers. 0 stays 0,
// meaning no card.
constexpr std::uint8_t EngineOrderOf(std::uint8_t card) {
  if (card == 0) return 0;
  const int base = card & ~7;
  switch (card & 7) {
    case 0: return static_cast<std::uint8_t>(base - 4);  // Bube
    case 4: return static_cast<std::uint8_t>(base + 5);  // Dame
    case 5: return static_cast<std::uint8_t>(base + 6);  // König
    case 6: return static_cast<std::uint8_t>(base + 7);  // 10
    case 7: return static_cast<std::uint8_t>(base + 8);  // As
    default: return card;
  }
}

// Every card the engine books passes through here: a table read instead of a jump on the rank, which the
// processor cannot foresee from card to card.
struct EngineOrderTable {
  // One entry for each byte value, so the lookup needs no range check.
  std::uint8_t of[256] = {};
  constexpr EngineOrderTable() {
    for (int card = 0; card < 256; ++card) of[card] = EngineOrderOf(static_cast<std::uint8_t>(card));
  }
};
constexpr EngineOrderTable kEngineOrder;

}  // namespace

std::uint8_t SkatTableController::ToEngineOrder(std::uint8_t card) { return kEngineOrder.of[card]; }

// The inverse of ToEngineOrder; the two must be changed together. Card 12, a Dame, goes to 13 and
// comes back as 8 + 4 = 12.
std::uint8_t SkatTableController::FromEngineOrder(std::uint8_t card) {
  if (card == 0) return 0;
  const int base = card & ~7;
  switch (card & 7) {
    // The As ends its block in engine order, so its own base is already that of the next block;
    // stepping back one first keeps it in its suit: 16 becomes 15.
    case 0: return static_cast<std::uint8_t>((card - 1) | 7);  // As
    case 4: return static_cast<std::uint8_t>(base + 8);        // Bube
    case 5: return static_cast<std::uint8_t>(base + 4);        // Dame
    case 6: return static_cast<std::uint8_t>(base + 5);        // König
    case 7: return static_cast<std::uint8_t>(base + 6);        // 10
    default: return card;
  }
}

bool SkatTableController::IsTrumpGame() const {
  // Null and Ramsch both give false, as does a missing record.
  return record != nullptr && (record->gameClass == kSkatClassGrand || record->gameClass == kSkatClassSuit);
}

bool SkatTableController::RamschRuleOn() const { return session != nullptr && session->skatRamsch != 0; }

// ---- The small queries of the views.

std::uint8_t SkatTableController::GameIndex() { return kGameSkat; }
void SkatTableController::SetPlayTime(std::int32_t seconds) { playTime = seconds; }
bool SkatTableController::Declare(std::int16_t, std::int16_t, std::int16_t) { return false; }
void SkatTableController::GameFinished() {}
// Without a record the answer is 0, which is also a real seat, so it does not tell a caller that
// no game exists.
std::int16_t SkatTableController::DeclarerSeat() { return record != nullptr ? record->declarer : 0; }
bool SkatTableController::IsHandGame() { return record != nullptr && record->handGame == 1; }
std::int16_t SkatTableController::TrickNumber() { return record != nullptr ? record->trickNumber : -1; }

void SkatTableController::GetSeatCards(SeatCards& cards, std::int16_t seat) {
  cards.fill(0);
  if (!IsSeat(seat)) return;
  // Seat 1 reads places 10 to 19 and seat 2 places 20 to 29; the Skat at 30 and 31 is never
  // reached.
  for (int p = 0; p < 10; ++p) cards[p] = deck[10 * seat + p];
}

// Carries over the bidding and game state and the main engine's state. The deck, the game record,
// the player codes and the computer seat flags are not copied, so the other table must already
// have its own.
void SkatTableController::CopyTableState(SkatTableController& other) {
  other.dealer = dealer;
  for (int s = 0; s < 3; ++s) {
    other.bidLimits[s] = bidLimits[s];
    other.lastTrick[s] = lastTrick[s];
    other.styleClass[s] = styleClass[s];
  }
  other.currentBid = currentBid;
  other.kontraSaid = kontraSaid;
  other.reSaid = reSaid;
  other.gameUnderWay = gameUnderWay;
  other.declarationWord = declarationWord;
  other.gamesDealt = gamesDealt;
  other.nextLeader = nextLeader;
  other.lastLeader = lastLeader;
  other.bockGamesLeft = bockGamesLeft;
  if (engine != nullptr && other.engine != nullptr) CopySkatEngineState(*engine, *other.engine);
}

void SkatTableController::SetComputerSeats(bool seat0, bool seat1, bool seat2) {
  computerSeat[0] = seat0 ? 1 : 0;
  computerSeat[1] = seat1 ? 1 : 0;
  computerSeat[2] = seat2 ? 1 : 0;
}

void SkatTableController::GetCardsLeft(std::int16_t (&counts)[4]) {
  auto left = [this](int seat) {
    std::int16_t n = 0;
    if (engine == nullptr) return n;
    // A played card leaves a 0 in the hand, so the places are checked one by one and not up to the
    // first gap.
    for (int p = 0; p < kHandPlacesCounted; ++p)
      if (engine->image.seats[seat].hand[p] != 0) ++n;
    return n;
  };
  counts[0] = left(0);
  counts[1] = left(1);
  counts[2] = kSkatSeatsCardsConstant;
  // Seat 2 is at index 3, so the index equals the seat number for seats 0 and 1 alone.
  counts[3] = left(2);
}

void SkatTableController::GetSkatCards(std::int16_t& card1, std::int16_t& card2) {
  card1 = deck[kSkatPlace1];
  card2 = deck[kSkatPlace2];
}

void SkatTableController::GetSkatCards(std::uint8_t& card1, std::uint8_t& card2) {
  card1 = deck[kSkatPlace1];
  card2 = deck[kSkatPlace2];
}

void SkatTableController::GetTrickCard(std::int16_t position, std::int16_t& card) {
  card = 0;
  if (!IsSeat(position) || record == nullptr) return;
  // The record keeps a Null trick's cards separately in natural order and these go out as they
  // are; in other games the trump-order card is converted for display.
  card = IsNullGame() ? record->trickCardNatural[position] : SkatCardToDisplayOrder(record->trickCard[position]);
}

void SkatTableController::GetDeclarationWord(std::int16_t& word) {
  word = 0;
  if (record == nullptr) return;
  // Ramsch is answered before the encoding, as its word does not depend on the working copy's
  // flags, variant or suit.
  if (record->gameClass == kSkatClassRamsch) {
    word = kDeclareRamsch;
    return;
  }
  const SkatSeatRecord& w = record->work;
  EncodeSkatDeclaration(word, w.gameFlags, w.nullVariant, w.trumpSuit, record->handGame == 1);
}

void SkatTableController::GetOne(std::int16_t& value) { value = 1; }

void SkatTableController::GetLastTrick(std::int16_t& card1, std::int16_t& card2, std::int16_t& card3) {
  card1 = lastTrick[0];
  card2 = lastTrick[1];
  card3 = lastTrick[2];
}
