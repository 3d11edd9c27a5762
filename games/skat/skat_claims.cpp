// A Skat game need not be played to the last trick: a seat claims the remaining tricks, a defender who fails
// to follow suit loses the game under the session's rule, the declarer concedes, or a seat gives up. The
// table also answers the human's requests for a card hint and a declaration suggestion by letting seat 0's
// suggestion player decide on copies of the game, which are put back afterwards.
#include <algorithm>

#include "frame/controls_input.h"
#include "frame/session_state.h"
#include "games/skat/skat_table_controller.h"
#include "players/skat/skat_engine.h"
#include "players/skat/skat_engine_state.h"

namespace {

// An early end credits a lost declarer at least a won game's points, then Schneider, then everything.
constexpr int kLeastWinningPoints = 61;
constexpr int kSchneiderPoints = 91;
constexpr int kBelowSchneiderLine = 89;
constexpr std::int16_t kNullDeclarations =
    kDeclareNull | kDeclareNullHand | kDeclareNullOuvert | kDeclareNullOuvertHand;

std::uint8_t Points(int points) { return static_cast<std::uint8_t>(std::clamp(points, 0, kAllCardPoints)); }

}  // namespace

// ---- Claims and early ends.

void SkatTableController::RegisterClaim(std::int16_t, std::int16_t seat) {
  if (record == nullptr) return;
  SkatGameRecord& r = *record;
  int rest = kAllCardPoints - r.cardPoints[0] - r.cardPoints[1];
  if (r.gameClass == kSkatClassRamsch) rest -= r.cardPoints[2];
  claimDeclarerPoints = r.cardPoints[0];
  claimOtherPoints = static_cast<std::int16_t>(std::max(rest, 0));
  claimSeat = seat;
  if (claimPending != 0) return;  // the game is already shown open; the saved game stays the declared one
  claimPending = 1;

  SkatSeatRecord& declared = IsSeat(r.declarer) ? r.seats[r.declarer] : r.work;
  claimSavedFlags = declared.gameFlags;
  claimSavedNullVariant = declared.nullVariant;
  // The claimant's cards are laid open: the game is shown as the open game it has become.
  auto showOpen = [&](SkatSeatRecord& hand) {
    if (r.gameClass == kSkatClassNull) {
      hand.nullVariant |= kNullVariantOuvert;
    } else if (IsTrumpGame()) {
      hand.gameFlags |= kGameSchneiderAnnounced | kGameSchwarzAnnounced | kGameOuvert;
    }
  };
  showOpen(declared);
  if (&declared != &r.work) showOpen(r.work);
}

bool SkatTableController::EndGameByClaim(std::int16_t seat, std::int16_t flag, std::int16_t) {
  if (record == nullptr) return false;
  SkatGameRecord& r = *record;
  if (r.gameClass == kSkatClassRamsch) {
    // The points still out go to the claimant (or the seat named); the Skat stays aside.
    const std::int16_t target = IsSeat(claimSeat) ? claimSeat : seat;
    if (!IsSeat(target)) return false;
    const int skatPoints = engine != nullptr ? engine->skat.skatPoints : 0;
    const int rest = kAllCardPoints - r.cardPoints[0] - r.cardPoints[1] - r.cardPoints[2] - skatPoints;
    r.cardPoints[target] = Points(r.cardPoints[target] + std::max(rest, 0));
    r.tookTrick[target] = 1;
    const std::int16_t a = NextSeatOfThree(target);
    const std::int16_t b = NextSeatOfThree(a);
    if (r.tookTrick[a] == 0 && r.tookTrick[b] == 0) r.tookTrick[target == 1 ? 0 : 1] = 1;
    return false;
  }
  if (seat == r.declarer) {
    // The declarer concedes.
    if (flag != 0) r.cardPoints[0] = 0;
    r.tookTrick[1] = 1;
    return true;
  }
  if (IsTrumpGame()) {
    // A defender concedes: the rest goes to the declarer.
    r.cardPoints[0] = Points(flag != 0 ? kAllCardPoints : kAllCardPoints - r.cardPoints[1]);
    r.tookTrick[0] = 1;
  }
  return false;
}

bool SkatTableController::EndGameEarly(std::int16_t seat) {
  if (record == nullptr) return false;
  SkatGameRecord& r = *record;
  r.trickNumber = 10;
  endedEarly = 1;
  if (r.gameClass == kSkatClassRamsch || seat == r.declarer) return EndGameByClaim(seat, 0, -1);

  // A defender did not follow suit: the declarer wins the game.
  int declarerPoints = r.cardPoints[0];
  const bool answer = EndGameByClaim(seat, 0, -1);
  if (!IsTrumpGame()) return answer;  // in Null the declarer has simply taken no trick
  const bool schneiderAnnounced = (declarationWord & kDeclareSchneider) != 0;
  const bool schwarzAnnounced = (declarationWord & kDeclareSchwarz) != 0;
  if (declarerPoints >= kAllCardPoints || schwarzAnnounced) {
    r.schneider = 1;
    r.schwarz = r.tookTrick[1] == 0 ? 1 : 0;
  } else {
    r.schwarz = 0;
    r.schneider = 1;
    if (declarerPoints <= kBelowSchneiderLine && !schneiderAnnounced) {
      r.schneider = 0;
      declarerPoints = std::max(declarerPoints, kLeastWinningPoints);
      r.tookTrick[1] = 1;
    }
  }
  r.cardPoints[0] = Points(declarerPoints);
  r.cardPoints[1] = Points(kAllCardPoints - declarerPoints);

  // The declarer must win the game as it was bid and announced: credit more where the points fall short.
  const SkatSeatRecord savedWork = r.work;
  auto wins = [&] {
    ComputeGameResult(0, 1);
    return GameValueOfRecord() >= currentBid && r.firstCardPlace != 0;
  };
  if (!wins()) {
    r.cardPoints[0] = kSchneiderPoints;
    r.cardPoints[1] = Points(kAllCardPoints - kSchneiderPoints);
    r.schneider = 1;
    if (!wins()) {
      r.cardPoints[0] = kAllCardPoints;
      r.cardPoints[1] = 0;
      r.schneider = 1;
      r.schwarz = 1;
      r.tookTrick[1] = 0;
      wins();
    }
  }
  r.work = savedWork;
  return answer;
}

void SkatTableController::GiveUp(std::int16_t seat, std::int16_t value) {
  if (gameScored != 0) return;  // the game of this deal is on the score sheet already: it goes there once
  gaveUp = 1;
  gameScored = 1;
  CountGameStatistics(seat, value);
  AppendScoreEntry(seat, value, 0);
  if (record == nullptr || value >= 0 || record->gameClass != kSkatClassNone) return;
  // Given up before the declaration: the game the declarer's cards would have been, for the result panel.
  if (record->handGame == 1) declarationWord = kDeclareHand;
  GiveUpValue(currentBid);
}

bool SkatTableController::CanSeatClaimRemainingTricks(std::int16_t seat, bool flag) {
  if (engine == nullptr || !IsSeat(seat)) return false;
  // The test works on the engine's turn state; the game goes on from where it stood.
  SkatEngineState* state = SaveSkatEngineState(*engine);
  if (state == nullptr) return false;
  engine->BeginSeatTurn(seat);
  EngineSeatBlock& block = engine->image.seats[seat];
  const GameKindRecord kind = engine->image.gameKind;
  engine->EvaluateHand(block, kind.trumpSuit, kind.flags, seat, true);
  engine->AnalysePosition(seat);
  const bool certain = engine->CanClaimRemainingTricks(seat, flag);
  RestoreSkatEngineState(*engine, state);
  return certain;
}

bool SkatTableController::WillSeatZeroLead() {
  if (record == nullptr || engine == nullptr) return false;
  const SkatGameRecord saved = *record;
  // The trick as it lies, counted from its leader through the seat that plays last in it.
  const std::int16_t last = engine->PreviousSeat(engine->image.trickLeader);
  const std::int16_t winner = engine->WinningSeatThrough(last);
  *record = saved;
  return winner == 0;
}

// ---- Hint and suggestion.

std::int16_t SkatTableController::HintCard(bool& claim) {
  claim = false;
  if (record == nullptr || engine == nullptr || gameUnderWay == 0) return -1;
  SkatGameRecord& r = *record;
  // Only while seat 0 still has to play in this trick.
  if (r.trickNumber < 1 || r.trickNumber > 10 || r.trickCard[0] != 0 || r.trickCardNatural[0] != 0) return -1;
  const SkatSeatRecord& hand = r.seats[0];
  const bool samePosition = hintCache.trickNumber == r.trickNumber && hintCache.leader == r.leader &&
                            std::equal(std::begin(r.trickCard), std::end(r.trickCard), hintCache.trick) &&
                            std::equal(std::begin(hand.cards), std::end(hand.cards), hintCache.hand);
  if (ShiftHeld && hintCache.card > 0 && samePosition) {
    claim = hintCache.claim;
    return hintCache.card;
  }

  const SkatGameRecord savedRecord = r;
  std::uint8_t savedDeck[kDeckPlaces];
  std::copy(std::begin(deck), std::end(deck), savedDeck);
  const std::uint8_t savedComputer = computerSeat[0];
  r.seatToMove = 0;
  computerSeat[0] = 1;
  std::int16_t card = -1;
  SkatEngineState* state = SaveSkatEngineState(*engine);
  if (state != nullptr && !SaveAlternativeEngineSnapshots()) {
    // Without the builds' snapshots the hint would change them for good: there is none.
    RestoreSkatEngineState(*engine, state);
    state = nullptr;
  }
  if (state != nullptr) {
    bool seatClaims = false;
    PlayComputerSeat(0, seatClaims);
    std::int16_t played = 0;
    GetTrickCard(0, played);
    if (played > 0) {
      card = played;
      claim = seatClaims;
    }
    RestoreAlternativeEngineSnapshots();
    RestoreSkatEngineState(*engine, state);
  }
  computerSeat[0] = savedComputer;
  std::copy(std::begin(savedDeck), std::end(savedDeck), deck);
  r = savedRecord;

  hintCache.card = card;
  hintCache.claim = claim;
  hintCache.trickNumber = r.trickNumber;
  hintCache.leader = r.leader;
  std::copy(std::begin(r.trickCard), std::end(r.trickCard), hintCache.trick);
  std::copy(std::begin(hand.cards), std::end(hand.cards), hintCache.hand);
  return card;
}

void SkatTableController::SuggestDeclaration(std::int16_t& card1, std::int16_t& card2, std::int16_t& word) {
  card1 = 0;
  card2 = 0;
  if (record == nullptr) return;
  SkatGameRecord& r = *record;
  // The suggestion is worked out on the game as it stands and leaves nothing of it behind but the Hand
  // flag, which tells the view whether a game was found.
  const SkatGameRecord saved = r;
  const bool hand = r.handGame == 1;
  SkatSeatRecord& w = r.work;
  w = r.seats[0];
  r.cardPoints[0] = 0;
  if (!hand) {
    w.cards[0] = SkatCardFromDisplayOrder(deck[kSkatPlace1]);
    w.cards[1] = SkatCardFromDisplayOrder(deck[kSkatPlace2]);
    r.firstCardPlace = 0;
  }
  const std::int16_t code = playerCode[0];
  const bool ramsch = RamschRuleOn();
  const bool evaluatedNull = (w.gameFlags & kGameNull) != 0;

  if (word < 0) {
    bool gameFound = true;
    if (!hand) {
      if (evaluatedNull) {
        w.nullVariant = static_cast<std::uint8_t>(w.nullVariant & ~kNullVariantHand);
      } else {
        w.gameFlags = static_cast<std::uint8_t>(w.gameFlags & ~kGameHand);
      }
    } else if (evaluatedNull) {
      w.nullVariant |= kNullVariantHand;
    } else if ((w.gameFlags & (kGameSuit | kGameGrand)) != 0) {
      w.gameFlags |= kGameHand;
    } else {
      gameFound = false;  // a Hand game needs a game the ten cards make
    }
    if (!gameFound) {
      r.handGame = kHandGameNoGame;
    } else if (code >= kFirstEngineDeclaredCode) {
      DeclareByEngine(code, 0);
    } else {
      DeclareSkatGameSimple(*this, r, ramsch, code, 0);
    }
    word = 0;
    if (r.handGame != kHandGameNoGame)
      EncodeSkatDeclaration(word, w.gameFlags, w.nullVariant, w.trumpSuit, r.handGame == 1);
  } else {
    r.gameClass = kSkatClassGrand;  // the evaluation reads the hand in the trump-game order
    if (code >= kFirstEngineDeclaredCode) {
      EvaluateHandByEngine(code, 0);
    } else {
      EvaluateSkatHandSimple(*this, r, ramsch, code, 0);
    }
    r.handGame = 0;
    DecodeSkatDeclaration(word, w.gameFlags, w.nullVariant, w.trumpSuit);
    if ((word & kNullDeclarations) != 0) {
      r.WorkHandToDisplayOrder();
      r.SortWorkHand();
      r.DiscardForNullSimple();
    } else if ((word & kDeclareGrand) != 0) {
      r.DiscardForGrand(code);
    } else {
      // The declared suit's trumps, not the longest suit's, decide what may go.
      r.CountJacks();
      int trumps = w.jackCount;
      for (std::uint8_t card : w.cards)
        if (card != 0 && (card - 1) / 8 == w.trumpSuit && (card & 7) != 0) ++trumps;
      w.trumpCount = static_cast<std::uint8_t>(trumps);
      w.aceMask = static_cast<std::uint8_t>(w.aceMask & ~kTrumpSuitBit);
      w.tenMask = static_cast<std::uint8_t>(w.tenMask & ~kTrumpSuitBit);
      r.MarkTrumpAceAndTen();
      r.DiscardForSuitGame(code);
    }
  }
  const bool nullWord = (word & kNullDeclarations) != 0;
  card1 = nullWord ? w.cards[0] : SkatCardToDisplayOrder(w.cards[0]);
  card2 = nullWord ? w.cards[1] : SkatCardToDisplayOrder(w.cards[1]);
  const std::uint8_t handAfter = r.handGame;
  r = saved;
  r.handGame = handAfter;
}
