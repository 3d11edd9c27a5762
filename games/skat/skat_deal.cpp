// The series and the deal: the first dealer, the shuffle, the deal into the record and every engine, the bid
// ladders and the bid byte, each seat's bid limit and the redeal of a deal nobody would bid on.
#include <algorithm>
#include <cstring>

#include "builds/skat_b_facade.h"
#include "builds/skat_v4_facade.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "frame/ticks.h"
#include "games/skat/skat_table_controller.h"
#include "players/skat/skat_engine.h"

// Only the first SkatBidLadderCount entries count. Installing a shorter ladder over a longer one
// leaves old values behind the end, so a reader has to stop at the count.
std::int16_t SkatBidLadder[kSkatBidLadderSize] = {};
// At -1 no ladder is installed yet: the search in AcceptRelayedBid then runs no steps and refuses
// every real bid.
std::int16_t SkatBidLadderCount = -1;

namespace {

constexpr int kShuffleExchanges = 600;
// The ladder up to 204, shared by the three Grand Ouvert values.
constexpr std::int16_t kCommonLadder[] = {
    17,  18,  20,  22,  23,  24,  27,  30,  33,  35,  36,  40,  44,  45,  46,  48,  50,  54,  55,  59,  60,
    63,  66,  70,  72,  77,  80,  81,  84,  88,  90,  96,  99,  100, 108, 110, 117, 120, 121, 126, 130, 132,
    135, 140, 143, 144, 150, 153, 154, 156, 160, 162, 165, 168, 170, 176, 180, 187, 192, 198, 204};
constexpr std::int16_t kTop24[] = {216, 240, 264};
constexpr std::int16_t kTop30[] = {210, 216, 240, 270, 300};
constexpr std::int16_t kTop36[] = {216, 240, 252, 288, 324, 360};

// Bid bytes above 252 stand for the values the byte cannot hold.
constexpr std::uint8_t kByte288 = 253;
// One byte serves two values because 270 stands only in the ladder for Grand Ouvert 30 and 324
// only in the one for 36. DecodeBidByte tells them apart by the session's rule.
constexpr std::uint8_t kByte270Or324 = 254;
constexpr std::uint8_t kByteTopValue = 255;
constexpr std::int16_t kLargestPlainByte = 252;

// A deal nobody would bid on is dealt again when a random byte exceeds this.
constexpr int kRedealAboveWithRamsch = 93;
// With Ramsch the bytes 94 to 255 redeal, 162 of 256. Without it only 136 to 255 do, 120 of 256.
constexpr int kRedealAboveWithoutRamsch = 135;

// Seats whose player code knows the Skat when it bids.
constexpr std::int16_t kCodeBidsWithSkat = 7;
// Codes from here on are rated by EvaluateHandByEngine, lower ones by EvaluateSkatHandSimple.
constexpr std::int16_t kFirstEngineEvaluatedCode = 14;

// The array's length N comes from the argument, so a top part may grow without a count to adjust,
// as long as the 61 common entries plus N fit kSkatBidLadderSize. The longest today is the one for
// 36, with 61 + 6 = 67 entries.
template <std::size_t N>
void InstallLadder(const std::int16_t (&top)[N]) {
  const std::size_t common = std::size(kCommonLadder);
  std::copy(std::begin(kCommonLadder), std::end(kCommonLadder), SkatBidLadder);
  std::copy(std::begin(top), std::end(top), SkatBidLadder + common);
  SkatBidLadderCount = static_cast<std::int16_t>(common + N);
}

}  // namespace

// The seat drawn here is not the first to deal: StartNewGame advances the dealer before a fresh
// deal, so a draw of 2 lets seat 0 deal first.
void SkatTableController::NewSession() {
  std::fill(std::begin(deck), std::end(deck), kEmptyDeckPlace);
  dealer = static_cast<std::int16_t>(RandomNumber() % 3);
  claimPending = 0;
  claimDeclarerPoints = 0;
  claimOtherPoints = 0;
  claimSeat = -1;
  overbidSteps = 0;
}

// Exchanges whatever the deck holds, so the deck must already contain each card once; swapping
// keeps it that way. The result also goes to storedDeck, which a replay and
// LoadDeclarerCardsAsDealt read after play has changed the deck.
void SkatTableController::Shuffle() {
  // Two numbers per exchange, the first naming one place and the second the other; drawn at once.
  int numbers[2 * kShuffleExchanges];
  RandomNumbers(numbers, 2 * kShuffleExchanges);
  // The exchanges run on a copy of the deck the compiler knows no other pointer reaches, so that each
  // exchange does not read the numbers again after the last one's stores.
  std::uint8_t places[kDeckPlaces];
  std::memcpy(places, deck, kDeckPlaces);
  // The mask keeps each place within 0 to 31: the numbers 37 and 70 exchange places 5 and 6. A
  // place exchanged with itself does no harm.
  for (int n = 0; n < kShuffleExchanges; ++n) std::swap(places[numbers[2 * n] & 31], places[numbers[2 * n + 1] & 31]);
  std::memcpy(deck, places, kDeckPlaces);
  std::memcpy(storedDeck, places, kDeckPlaces);
}

void SkatTableController::GetDealer(std::int16_t& seat) { seat = dealer; }
void SkatTableController::AdvanceDealer() { dealer = static_cast<std::int16_t>(dealer >= 2 ? 0 : dealer + 1); }

// Runs the loop once for a replay or a deal that stands, and again from the reset for each redeal.
// The order inside matters: the deck fills the seat records, these fill the engine's blocks, the
// builds copy their hands from the blocks, and only then are the bid limits worked out.
void SkatTableController::StartNewGame(bool replay) {
  if (record == nullptr || engine == nullptr) return;
  for (;;) {
    gaveUp = 0;
    endedEarly = 0;
    gameScored = 0;
    claimPending = 0;
    claimDeclarerPoints = 0;
    claimOtherPoints = 0;
    claimSeat = -1;
    kontraSeat = -1;
    resultMark = -1;
    overbidSteps = 0;
    trumpResult = SkatTrumpResult{};
    // Cards are numbered 1 to 32, which leaves 0 free to mean an empty place in a hand.
    for (int p = 0; p < kDeckPlaces; ++p) deck[p] = static_cast<std::uint8_t>(p + 1);
    for (int s = 0; s < 3; ++s) {
      bidLimits[s] = 0;
      lastTrick[s] = 0;
    }
    putAwayCards[0] = putAwayCards[1] = 0;
    kontraSaid = 0;
    reSaid = 0;
    currentBid = kNoBid;
    gameUnderWay = 0;
    declarationWord = 0;

    if (replay) {
      // The stored deck is needed because laying away rewrites the declarer's row and the Skat
      // places of the deck. The dealer is not advanced, so the same seat deals the same cards.
      std::memcpy(deck, storedDeck, kDeckPlaces);
      if (IsNetworkTable(0)) ++gamesDealt;
    } else {
      ++gamesDealt;
      AdvanceDealer();
      Shuffle();
    }

    record->ClearForDeal();
    // Seat s takes deck places 10s to 10s + 9, seat 1 for instance 10 to 19. They go in from place
    // 2, since places 0 and 1 of a record are kept for the Skat.
    for (int s = 0; s < 3; ++s) std::memcpy(record->seats[s].cards + 2, deck + 10 * s, 10);

    engine->NewGame(replay);
    engine->sauAnnouncer = -1;
    engine->supersauAnnouncer = -1;
    for (std::int16_t s = 0; s < 3; ++s) {
      EngineSeatBlock& block = engine->image.seats[s];
      block.row[kRowComputerPlayed] = computerSeat[s];
      block.row[kRowUsesConventions] = computerSeat[s];
    }
    // The fresh hands are still in display order, hence the true. It has to come before the builds
    // get their hands, which are read from the engine's blocks.
    for (std::int16_t s = 0; s < 3; ++s) LoadHandIntoEngine(s, record->seats[s], true);

    for (SkatBuildFacade* facade : {static_cast<SkatBuildFacade*>(v4Facade), static_cast<SkatBuildFacade*>(bFacade)}) {
      facade->StartGame(computerSeat, session, GlobalDokoSettings);
      for (std::int16_t s = 0; s < 3; ++s)
        facade->SetHand(MapCodeForBuilds(playerCode[s]), s, engine->image.seats[s].hand);
    }
    v4Engine = v4Facade->Engine();
    bEngine = bFacade->Engine();

    record->grandBase24 = session != nullptr && session->skatGrandValue24 != 0 ? 1 : 0;
    EvaluateBidLimits();

    // Nobody would bid: now and then the same dealer deals again before any bidding is shown.
    const bool anyComputer = computerSeat[0] != 0 || computerSeat[1] != 0 || computerSeat[2] != 0;
    // A replay must bring the same cards back, and a table without a computer seat is not redealt
    // either.
    if (replay || !anyComputer) break;
    const int chance = RandomNumber() & 0xFF;
    const std::uint8_t limits[3] = {record->seats[0].bidLimit, record->seats[1].bidLimit, record->seats[2].bidLimit};
    if (!IsRedealDue(chance, RamschRuleOn(), limits)) break;
    // Takes back this pass's AdvanceDealer and count, so the next pass arrives at the same dealer
    // and game number: dealer 0 steps back to 2 and is advanced to 0 again.
    dealer = static_cast<std::int16_t>(dealer == 0 ? 2 : dealer - 1);
    --gamesDealt;
  }
  nextLeader = -1;
  lastLeader = -1;
}

// All three bytes must equal kNoBid. With a random byte of 100 such a deal is dealt again under
// the Ramsch rule, as 100 > 93, but stands without it, as 100 is not above 135.
bool SkatTableController::IsRedealDue(int randomByte, bool ramschOn, const std::uint8_t (&bidLimitBytes)[3]) {
  const int threshold = ramschOn ? kRedealAboveWithRamsch : kRedealAboveWithoutRamsch;
  const bool nobodyBids = bidLimitBytes[0] == kNoBid && bidLimitBytes[1] == kNoBid && bidLimitBytes[2] == kNoBid;
  return nobodyBids && randomByte > threshold;
}

void SkatTableController::AllPassed() {
  declarationWord = kDeclareAllPassed;
  gameScored = 1;
  RecordGameResult(0, 0, 0);
}

// The record's methods work on its single work hand, so each seat is copied in, rated and copied
// back in turn. Afterwards the seat records are in trump-game order, no longer in display order,
// and the work hand is left holding seat 2.
void SkatTableController::EvaluateBidLimits() {
  declarationWord = 0;
  record->leader = static_cast<std::uint8_t>(NextSeatOfThree(dealer));
  const bool ramsch = RamschRuleOn();
  for (std::int16_t seat = 0; seat < 3; ++seat) {
    const std::int16_t code = playerCode[seat];
    auto takeHand = [&](bool withSkat) {
      record->work = record->seats[seat];
      record->work.playStyle = static_cast<std::uint8_t>(styleClass[seat]);
      record->work.cards[0] = withSkat ? deck[kSkatPlace1] : 0;
      record->work.cards[1] = withSkat ? deck[kSkatPlace2] : 0;
      // Tells the conversion where the cards begin: at 0 with the Skat, at 2 when the first two
      // places are empty.
      record->firstCardPlace = withSkat ? 0 : 2;
      record->argCount = kFromDisplayOrderCheck;
      record->WorkHandFromDisplayOrder();
      record->gameClass = kSkatClassGrand;
      // Sorted and counted whatever the evaluator does: the seat records keep their hands that way.
      record->SortWorkHand();
      record->CountAcesAndTens();
      record->CountJacks();
    };
    takeHand(code == kCodeBidsWithSkat);
    if (code >= kFirstEngineEvaluatedCode) {
      EvaluateHandByEngine(code, seat);
    } else {
      EvaluateSkatHandSimple(*this, *record, ramsch, code, seat);
    }
    if (code == kCodeBidsWithSkat) {
      // This player bids with knowledge of the Skat, but keeps its own ten cards.
      const std::uint8_t limit = record->work.bidLimit;
      // Works because the seat record is written back only at the end of the pass: it still holds
      // the ten cards in display order, as takeHand expects. The second rating replaces the flags
      // and counts of the twelve cards, and only the limit is carried over.
      takeHand(false);
      EvaluateSkatHandSimple(*this, *record, ramsch, code, seat);
      record->work.bidLimit = limit;
    }
    // The Null rating leaves the cards in their natural sequence: the seat record holds them sorted.
    record->SortWorkHand();
    record->seats[seat] = record->work;
    bidLimits[seat] = DecodeBidByte(record->work.bidLimit);
  }
}

// Rates the work hand with the engine or a build, ten cards before the bidding and twelve when
// DeclareByEngine has taken the Skat. It overwrites the game flags, trump suit and bid limit of
// the work hand, so a caller that still needs them must save them first.
void SkatTableController::EvaluateHandByEngine(std::int16_t code, std::int16_t seat) {
  SkatGameRecord& r = *record;
  r.SortWorkHand();
  r.CountAcesAndTens();
  r.CountJacks();
  r.ChooseLongestSuit();
  r.MarkTrumpAceAndTen();

  // The work hand is already in trump-game order, so it is not converted from display order again.
  LoadHandIntoEngine(seat, r.work, false);
  EngineSeatBlock& block = engine->image.seats[seat];
  const std::int16_t mapped = MapCodeForBuilds(code);
  v4Facade->SetHand(mapped, seat, block.hand);
  bFacade->SetHand(mapped, seat, block.hand);
  engine->image.trickLeader = r.leader;
  v4Facade->SetLeader(r.leader);
  bFacade->SetLeader(r.leader);

  const bool ramsch = RamschRuleOn();
  bool lowBid = false;
  std::int16_t chosen = 0;
  if (BuildChooses(code)) {
    SkatBuildFacade* facade = BuildFacadeOf(code);
    GameKindRecord contract;
    chosen = facade->ChooseGame(contract, ramsch, mapped, seat, r.leader, lowBid, kNoBid, false);
    // The build's choice is put into the engine's block and counted there, so that
    // ReadContractFromEngine finds contract and trump count in one place whoever chose.
    block.SetKind(contract);
    engine->SortAndCountHand(block, kHandPlaces, contract.trumpSuit, contract.flags, seat);
  } else {
    std::int16_t minimumOnly = 0;
    chosen = engine->ChooseGame(seat, block, false, false, ramsch, minimumOnly, kNoBid, true);
    lowBid = minimumOnly != 0;
  }
  ReadContractFromEngine(seat, chosen);

  r.EvaluateNull(dealer, seat);
  EvaluateGameValue(seat, true);
  // A possible Null is marked as the game itself. Otherwise a low bid holds the limit at 18,
  // whatever value EvaluateGameValue has just written.
  if ((r.work.gameFlags & kGameNullPossible) != 0) {
    r.work.gameFlags |= kGameNull;
  } else if (lowBid && (r.work.gameFlags & kGameNull) == 0) {
    r.work.bidLimit = 18;
  }
}

void SkatTableController::ReadContractFromEngine(std::int16_t seat, std::int32_t chosenFlags) {
  SkatSeatRecord& w = record->work;
  // Without a choice the seat block still holds the last game evaluated: there is no contract to read.
  if (chosenFlags == 0) {
    w.gameFlags = 0;
    return;
  }
  const EngineSeatBlock& block = engine->image.seats[seat];
  const GameKindRecord contract = block.Kind();
  w.gameFlags = static_cast<std::uint8_t>(contract.flags & 0x7F);
  // The combined variant is tested first, then each single one; the record keeps them as two bits,
  // Hand and Ouvert.
  if ((contract.flags & kSkatNullOuvertHand) != 0) {
    w.nullVariant = kNullVariantHand | kNullVariantOuvert;
  } else if ((contract.flags & kSkatNullOuvert) != 0) {
    w.nullVariant = kNullVariantOuvert;
  } else if ((contract.flags & kSkatNullHand) != 0) {
    w.nullVariant = kNullVariantHand;
  }
  const bool suitGame = (contract.flags & kSkatSuitGame) != 0;
  w.trumpSuit = suitGame && contract.trumpSuit >= 0 && contract.trumpSuit <= 3
                    ? static_cast<std::uint8_t>(contract.trumpSuit)
                    : kRecordNoTrumpSuit;
  w.trumpCount = static_cast<std::uint8_t>(block.row[kRowClassCounts + kTrumpClass]);
  // The masks by the four suits; the trump marks are set again when the game is declared.
  record->CountAcesAndTens();
}

// Any value other than 24, 30 or 36 leaves the present ladder in place.
void SkatTableController::InstallBidLadder(std::int16_t grandOuvertValue) {
  switch (grandOuvertValue) {
    case 24: InstallLadder(kTop24); break;
    case 30: InstallLadder(kTop30); break;
    case 36: InstallLadder(kTop36); break;
    default: break;
  }
}

// Negative values become 0 and values up to 252 stand for themselves. Under Grand Ouvert 36 the
// value 324 becomes 254 and 360 becomes 255. Everything else above 252 also ends as 255, so only
// values on the ladder in force come back unchanged.
std::uint8_t SkatTableController::EncodeBidByte(std::int16_t value) {
  if (value < 0) return 0;
  if (value <= kLargestPlainByte) return static_cast<std::uint8_t>(value);
  if (value == 288) return kByte288;
  if (value == 270 || value == 324) return kByte270Or324;
  return kByteTopValue;
}

// Must run under the same Grand Ouvert value as the encoding: byte 255 reads as 264, 300 or 360
// for 24, 30 or 36. Without a session 36 is assumed.
std::int16_t SkatTableController::DecodeBidByte(std::uint8_t byte) const {
  const std::int16_t grandOuvert = session != nullptr ? session->skatGrandOuvertValue : 36;
  switch (byte) {
    case kByte288: return 288;
    case kByte270Or324: return grandOuvert == 30 ? 270 : 324;
    case kByteTopValue: return grandOuvert == 24 ? 264 : (grandOuvert == 30 ? 300 : 360);
    default: return byte;
  }
}

bool SkatTableController::AcceptRelayedBid(std::int16_t value) {
  if (value < 18) return true;  // a pass
  // A bid must beat the current one and stand on the ladder: after 20, a 21 is refused and a 22
  // becomes the current bid. The search starts at 1 because entry 0 is 17, below the lowest bid.
  if (value <= currentBid) return false;
  for (int i = 1; i < SkatBidLadderCount; ++i) {
    if (SkatBidLadder[i] == value) {
      currentBid = value;
      return true;
    }
  }
  return false;
}

// Takes a seat or the evaluation slot and ignores any other number. Pass nullOrder as true when
// the hand is in display order, as fresh hands and Null hands are; a wrong flag would load other
// cards than the seat holds.
void SkatTableController::LoadHandIntoEngine(std::int16_t seat, const SkatSeatRecord& hand, bool nullOrder) {
  if (seat < 0 || seat > kEvaluationSlot) return;
  EngineSeatBlock& block = engine->image.seats[seat];
  std::uint8_t cards[kHandPlaces] = {};
  int n = 0;
  // The cards close up at the front: the engine tells twelve cards from ten by its eleventh place.
  for (std::uint8_t card : hand.cards) {
    if (card == 0) continue;
    cards[n++] = ToEngineOrder(nullOrder ? SkatCardFromDisplayOrder(card) : card);
  }
  std::memcpy(block.hand, cards, kHandPlaces);
  // The evaluation slot belongs to no player, so it has no code to take a strategy from.
  if (IsSeat(seat)) block.row[kRowStrength] = StrategyForCode(playerCode[seat]);
  engine->ComputeRankMasks(block);
}

GameKindRecord SkatTableController::ContractOf(const SkatSeatRecord& hand) {
  GameKindRecord contract;
  contract.trumpSuit = hand.trumpSuit <= 3 ? hand.trumpSuit : kNoTrumpSuit;
  contract.flags = hand.gameFlags & 0x7F;
  // Either Null mark is enough to make the contract a Null. A trump game that still carries the
  // Null-possible mark therefore needs the Null bits removed, as StartPlayInEngines does.
  if ((hand.gameFlags & (kGameNullPossible | kGameNull)) != 0) {
    contract.flags |= kSkatNull;
    switch (hand.nullVariant & 3) {
      case kNullVariantHand: contract.flags |= kSkatNullHand; break;
      case kNullVariantOuvert: contract.flags |= kSkatNullOuvert; break;
      case kNullVariantHand | kNullVariantOuvert: contract.flags |= kSkatNullOuvertHand; break;
      default: break;
    }
  }
  return contract;
}

// Besides returning the value it writes the bid limit, game level and matadors into the record. A
// seat's engine block is put back as it was, while the evaluation slot keeps the loaded hand and
// contract.
std::int16_t SkatTableController::EvaluateGameValue(std::int16_t seat, bool cautious) {
  if (record == nullptr || engine == nullptr || seat < 0 || seat > kEvaluationSlot) return 0;
  SkatGameRecord& r = *record;
  EngineSeatBlock& block = engine->image.seats[seat];
  const EngineSeatBlock saved = block;

  LoadHandIntoEngine(seat, r.work, r.gameClass == kSkatClassNull);
  const GameKindRecord contract = ContractOf(r.work);
  block.SetKind(contract);
  if (IsSeat(seat)) {
    // The builds' contract kind: the game bits, Null alone without its Null-possible mark.
    std::int32_t kind = contract.flags & kSkatKindMask;
    // A suit game or Grand that also carries the Null bit loses it here; a pure Null keeps it.
    if ((kind & kSkatNull) != 0 && kind != kSkatNull) kind -= kSkatNull;
    const std::int16_t mapped = MapCodeForBuilds(playerCode[seat]);
    for (SkatBuildFacade* facade : {static_cast<SkatBuildFacade*>(v4Facade), static_cast<SkatBuildFacade*>(bFacade)}) {
      facade->SetHand(mapped, seat, block.hand);
      facade->SetContract(contract.trumpSuit, kind, seat);
    }
  }
  std::int16_t matadors = 0;
  std::int16_t multiplier = 0;
  // The builds' seats are valued by the V4 build.
  std::int16_t value = 0;
  GameKindRecord valued;
  if (IsSeat(seat) && BuildFacadeOf(playerCode[seat]) != nullptr && v4Facade->Engine() != nullptr)
    value = v4Facade->ComputeGameValue(seat, matadors, multiplier, cautious, valued);
  else
    value = engine->GameValueOfContract(seat, &matadors, &multiplier, cautious);
  r.work.bidLimit = EncodeBidByte(value);
  r.work.gameLevel = static_cast<std::uint8_t>(multiplier);
  r.matadors = static_cast<std::uint8_t>(matadors);
  if (IsSeat(seat)) block = saved;
  return value;
}

// Rebuilds the declarer's twelve cards from storedDeck, since deck and seat record have lost the
// laid-away cards. The result goes only into the work hand.
void SkatTableController::LoadDeclarerCardsAsDealt() {
  if (record == nullptr || record->declarer > 2) return;
  SkatGameRecord& r = *record;
  const int d = r.declarer;
  r.work = r.seats[d];
  r.work.cards[0] = storedDeck[kSkatPlace1];
  r.work.cards[1] = storedDeck[kSkatPlace2];
  std::memcpy(r.work.cards + 2, storedDeck + 10 * d, 10);
  if (r.gameClass != kSkatClassNull) {
    r.argCount = kFromDisplayOrderCheck;
    r.WorkHandFromDisplayOrder();
  }
  r.SortWorkHand();
  r.CountAcesAndTens();
  r.CountJacks();
  if (r.work.trumpSuit <= 3) {
    r.MarkTrumpAceAndTen();
    // Buben are counted by jackCount and left out of the loop by the last test. With trump suit 1,
    // card 12 counts, as 11 / 8 = 1 and 12 & 7 = 4, but card 16 does not, as 16 & 7 = 0.
    int trumps = r.work.jackCount;
    for (std::uint8_t card : r.work.cards)
      if (card != 0 && (card - 1) / 8 == r.work.trumpSuit && (card & 7) != 0) ++trumps;
    r.work.trumpCount = static_cast<std::uint8_t>(trumps);
  }
}
