// The hooks through which the Doppelkopf table runs a game in its engine: the forced solo, the start of a
// seat's turn, the card choice (Sau and Supersau first, then the phase and, in a solo, the group of the
// kind), the set-up of the chosen game and the completion of a trick with its special tricks and the
// Hochzeit.
#include <algorithm>

#include "frame/strings.h"
#include "frame/ticks.h"
#include "players/doko/doko_engine.h"

namespace {

// Carries one game through the engine by reading and updating the shared image. SetUpGame fixes
// the running kind, sorts the hands, assigns the sides of a solo and rates each hand. After that,
// BeginSeatTurn makes a seat the one to move and evaluates its hand, ChooseAndPlayCard picks its
// card by trick phase and solo group, and CompleteTrick books the full trick and hands the lead to
// its winner. ForceSolo comes before this: it leaves a decided solo in the seat's block, from
// which SetUpGame takes the kind.
constexpr std::int16_t kFourFullPoints = 40;
// A hand's announcement rating below this (in tenths) is nudged by the seat's risk column.
constexpr std::int16_t kRatingNudgeBelow = 10;

std::int16_t CountCardsInHand(const EngineSeatBlock& block, std::int16_t card) {
  return static_cast<std::int16_t>(std::count(std::begin(block.hand), std::end(block.hand), card));
}

}  // namespace

std::int16_t TrickCardPoints(const std::int16_t (&cards)[4]) {
  std::int16_t points = 0;
  for (std::int16_t card : cards) points = static_cast<std::int16_t>(points + CardPointsOf(card));
  return points;
}

// ---- Level 1 to 4: what later levels fill in plays nothing here.

bool DokoEngineLevel3::PlayTrumpEndgameShort(std::int16_t, std::int16_t, bool) { return false; }
bool DokoEngineLevel3::PlayTrumpEndgameLong(std::int16_t, std::int16_t, bool) { return false; }
bool DokoEngineLevel1::ChooseLeadCard(std::int16_t) { return false; }
bool DokoEngineLevel1::ChooseCardPartnerOpen(std::int16_t) { return false; }

bool DokoEngineLevel5::PlaySoloistCard() { return false; }
bool DokoEngineLevel5::PlaySoloistCardLate() { return false; }
bool DokoEngineLevel5::PlayFleischlosSoloistCard() { return false; }
bool DokoEngineLevel5::PlayDefenderCard() { return false; }
bool DokoEngineLevel5::PlayDefenderCardInLongTrumpSolo() { return false; }
bool DokoEngineLevel5::PlayFleischlosDefenderCard() { return false; }

// ---- The hooks.

void DokoEngineLevel5::ForceSolo(std::int16_t seat) {
  if (!IsSeat(seat)) return;
  EngineSeatBlock& block = image.seats[seat];
  // The kind is read back from the block afterwards, so this evaluation must come first.
  EvaluateGameKinds(seat, block, true);
  const std::int32_t chosen = block.Kind().flags & kFourPlayerKindMask;
  if (chosen == 0 || chosen == kKindNormal || chosen == kKindHochzeit) {
    // No solo wanted: a Farbsolo in the suit the hand is longest in, Karo counted without its rank trumps.
    SortAndCountHand(block, kHandPlaces, kKaro, kKindSuitSolo, seat);
    std::int16_t value[4];
    // The sort above ran with Karo as trump, so the trump class also holds the rank trumps. With 9
    // trumps, rank counts of 2 and 3 and one Herz ten, Karo is worth 9 - 2 - 3 - 1 = 3.
    value[kKaro] = static_cast<std::int16_t>(block.row[kRowClassCounts + kTrumpClass] -
                                             block.row[kRowRankCounts + 2] - block.row[kRowRankCounts + 3] -
                                             CountCardsInHand(block, kHerzTen));
    for (int suit = kHerz; suit <= kKreuz; ++suit) value[suit] = block.row[kRowClassCounts + suit];
    std::int16_t best = kKaro;
    // The comparison is strict, so a tie keeps the earlier suit: Karo 3 against Kreuz 3 stays
    // Karo.
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
      if (value[suit] > value[best]) best = suit;
    block.SetKind({best, kKindSuitSolo});
    // Sorted again because the block still reflects the trial sort with Karo as trump.
    SortAndCountHand(block, kHandPlaces, best, kKindSuitSolo, seat);
  }
  // The decided flag is added to whichever solo was found; SetUpGame gives the lead to a declarer
  // whose kind carries it.
  GameKindRecord kind = block.Kind();
  kind.flags |= kKindDecided;
  block.SetKind(kind);
}

void DokoEngineLevel5::BeginSeatTurn(std::int16_t seat) {
  if (!IsSeat(seat)) return;
  image.play.seatToMove = seat;
  trialMode = 0;
  EngineSeatBlock& block = image.seats[seat];
  image.positionReading = block.row[kRowStrength] >= 6 ? 1 : 0;
  // Uses the running game's trump and flags, not the kind stored in the seat's own block.
  EvaluateHand(block, image.gameKind.trumpSuit, image.gameKind.flags, seat, true);
  if (seat == 0 && block.row[kRowComputerPlayed] == 0 && block.row[kRowOwnParty] == 0 &&
      (IsSeatSwitchOn120(seat) || IsSeatSwitchOn118(seat))) {
    // The human's thinking time is measured from here for the announcement timing.
    lastAnnouncementSeat = -1;
    lastAnnouncementTicks = static_cast<std::int32_t>(GetTicks());
  }
}

// A claim is only reported through the reference; the seat still goes on to choose a card. The
// flag is cleared first, so an invalid seat leaves it false.
void DokoEngineLevel5::ChooseAndPlayCard(std::int16_t seat, bool& claim) {
  claim = false;
  if (!IsSeat(seat)) return;
  AnalysePosition(seat);
  claim = ClaimsRemainingTricks(seat);
  // Remembered so that the fallback below can tell whether any card was refused during this
  // choice; the boolean results of the phase methods are not looked at.
  const std::int64_t refusedBefore = refusedCards;
  if (ShouldAnnounceSau(seat)) {
    SetSauAnnouncer(seat);
    PlayNamedCard(seat, kKaroAce);
  } else if (ShouldAnnounceSupersau(seat)) {
    SetSupersauAnnouncer(seat);
    PlayNamedCard(seat, SupersauCard());
  } else {
    // The opening test comes first, so an opening trick stays one even if it also lies beyond
    // LatePhaseTrick.
    const std::int16_t t = image.play.trickNumber;
    if (t <= kLastOpeningTrick) {
      ChooseOpeningCard(seat);
    } else if (t > LatePhaseTrick()) {
      ChooseEndCard(seat);
    } else {
      ChooseMiddleCard(seat);
    }
  }
  // A rule whose card the rules refused may have ended its cascade without a card: the lowest card of the
  // led class, or the fallback of a seat without it.
  if (refusedCards != refusedBefore && !IsCard(image.play.trickCards[seat]) && image.play.seatToMove == seat) {
    ++cascadeEnds;
    // The leader has no led class to follow, so it goes straight to the fallback card, and to its
    // first class if that plays nothing.
    const std::int16_t leader = image.trickLeader;
    if (seat != leader && CanFollowLedClass(seat)) {
      PlayLowestOfClass(seat, CardClass(image.play.trickCards[leader]));
    } else if (!PlayFallbackCard()) {
      PlayLowestOfFirstClass(seat);
    }
  }
  choiceTick = static_cast<std::int32_t>(GetTicks());
}

char DokoEngineLevel5::SoloGroup() const {
  switch (RunningKind()) {
    case kKindPureSuitSolo:
    case kKindSuitBubenSolo:
    case kKindSuitDamenSolo:
    case kKindBubenKoenigSolo:
    case kKindDamenBubenSolo:
    case kKindBubenDamenSolo:
      return 'A';
    case kKindSuitSolo:
    case kKindDameBubeKoenigSolo:
      return 'B';
    case kKindBubenSolo:
    case kKindDamenSolo:
    case kKindKoenigSolo:
      return 'C';
    case kKindFleischloser:
      return 'D';
    default:
      return 0;
  }
}

// Until the teams are given the level 4 rules choose. The qualified names matter: an unqualified
// call would come back through this level's method into DispatchPhase and recurse.
bool DokoEngineLevel5::DispatchPhase(std::int16_t seat, int phase) {
  if (!AreTeamsGiven()) {
    switch (phase) {
      case kOpeningPhase:
        return DokoEngineLevel4::ChooseOpeningCard(seat);
      case kMiddlePhase:
        return DokoEngineLevel4::ChooseMiddleCard(seat);
      default:
        return DokoEngineLevel4::ChooseEndCard(seat);
    }
  }
  const bool soloist = seat == image.play.firstTeam[0];
  switch (SoloGroup()) {
    case 'A':
    case 'B':
    case 'C':
      // A soloist's opening and middle tricks share one method; only the end phase has its own.
      if (soloist) return phase == kEndPhase ? PlaySoloistCardLate() : PlaySoloistCard();
      // Groups A, B and C differ only here, where defenders against group B use the long-trump
      // method.
      return SoloGroup() == 'B' ? PlayDefenderCardInLongTrumpSolo() : PlayDefenderCard();
    case 'D':
      return soloist ? PlayFleischlosSoloistCard() : PlayFleischlosDefenderCard();
    default:
      // Only a thrown-in game reaches card play with a kind no group plays.
      PlayBeep(3);
      return false;
  }
}

bool DokoEngineLevel5::ChooseOpeningCard(std::int16_t seat) { return DispatchPhase(seat, kOpeningPhase); }
bool DokoEngineLevel5::ChooseMiddleCard(std::int16_t seat) { return DispatchPhase(seat, kMiddlePhase); }
bool DokoEngineLevel5::ChooseEndCard(std::int16_t seat) { return DispatchPhase(seat, kEndPhase); }

// A declarer's kind must already be in its seat block when declared is true. Without a valid
// declaration the game is a normal one with Karo as trump.
void DokoEngineLevel5::SetUpGame(std::int16_t declarer, bool declared, bool sortDeclarer) {
  EnginePlayState& play = image.play;
  GameKindRecord kind{kKaro, kKindNormal};
  if (!declared || !IsSeat(declarer)) {
    image.declarerSeat = -1;
  } else {
    kind = image.seats[declarer].Kind();
    play.firstTeam[0] = declarer;
    image.declarerSeat = declarer;
  }
  // The running kind first: the sorts below and the seat ranges read it.
  image.gameKind = kind;
  for (std::int16_t s = 0; s < kMaxSeats; ++s) {
    // With sortDeclarer false the declarer's hand keeps its present order and counts.
    if (s == declarer && declared && !sortDeclarer) continue;
    SortAndCountHand(image.seats[s], kHandPlaces, kind.trumpSuit, kind.flags, s);
  }
  // A Hochzeit is left out because its partner is not known yet; CompleteTrick settles the sides
  // later.
  if (declared && IsSeat(declarer) && (kind.flags & kKindHochzeit) == 0) {
    std::int16_t next = 0;
    for (std::int16_t s = 0; s < kMaxSeats; ++s) {
      image.seats[s].row[kRowOwnParty] = s == declarer ? 1 : 0;
      // Defenders are entered in seat order: declarer 2 gives 0, 1, 3.
      if (s != declarer) play.secondTeam[next++] = s;
    }
    // Nobody holds a trump in a Fleischloser, so every seat is marked void in that class.
    if ((kind.flags & kKindFleischloser) != 0)
      for (std::int16_t s = 0; s < kMaxSeats; ++s) SetVoidKnowledge(s, 100, kTrumpClass);
    if ((kind.flags & kKindDecided) != 0 || SoloistAlwaysLeads() != 0) {
      image.trickLeader = declarer;
      play.seatToMove = declarer;
    }
  }
  play.trickNumber = 1;
  for (std::int16_t s = 0; s < kMaxSeats; ++s) ResetSeatCardRanges(s);
  for (std::int16_t s = 0; s < kMaxSeats; ++s) {
    // The cast cuts off the fraction, so a rating of 0.87 is stored as 8.
    auto rating = static_cast<std::int16_t>(10.0 * RateHandForAnnouncement(s, false));
    if (rating < kRatingNudgeBelow) {
      // Strengths 1 and 2 lower the rating by one, 3 and 4 raise it, 5 leaves it, and the pattern
      // repeats from 6. A rating of 9 at strength 3 becomes 10.
      const int column = (image.seats[s].row[kRowStrength] - 1) % 5;
      if (column == 0 || column == 1) --rating;
      if (column == 2 || column == 3) ++rating;
    }
    image.seats[s].row[kRowHandRatingTenths] = rating;
  }
}

// Expects all four cards on the table and trickLeader still naming the seat that led.
void DokoEngineLevel5::CompleteTrick(bool& partiesChanged) {
  partiesChanged = false;
  EnginePlayState& play = image.play;
  const std::int16_t leader = image.trickLeader;
  if (!IsSeat(leader)) return;
  // The seat before the leader played last, so the comparison covers the whole trick.
  const std::int16_t winner = WinningSeatThrough(PreviousSeat(leader));
  if (!IsSeat(winner)) return;
  ++play.tricksWon[winner];
  const std::int16_t points = TrickCardPoints(play.trickCards);

  if (!AreTeamsGiven()) {
    auto add = [&](std::int16_t kind) {
      // Entries beyond the array's capacity are dropped.
      if (play.specialTrickCount < static_cast<std::int16_t>(std::size(play.specialTricks)))
        play.specialTricks[play.specialTrickCount++] = {winner, kind};
    };
    bool allPlainHerz = true;
    for (std::int16_t card : play.trickCards) allPlainHerz = allPlainHerz && SuitOf(card) == kHerz && !IsTrump(card);
    if (rules.HeartsGoRound() != 0 && allPlainHerz) add(kHeartsGoRound);
    // With ace 11, ten 10 and king 4, three aces and a king make only 37, so 40 needs four full
    // cards.
    if (rules.FourFullInTrick() != 0 && points >= kFourFullPoints) add(kFourFull);
    if (play.trickNumber == CardsPerHand()) {
      if (ScoresClubJackLastTrick() && play.trickCards[winner] == kKreuzBube) add(kClubJackLastTrick);
      if (ScoresFoxLastTrick() && sauAnnouncer == -1 && play.trickCards[winner] == kKaroAce) add(kFoxLastTrick);
    }
  }

  play.pointsTaken[winner] = static_cast<std::int16_t>(play.pointsTaken[winner] + points);
  if (play.trickNumber >= 1 && play.trickNumber <= kMaxTricks) play.tricks[play.trickNumber - 1].winner = winner;
  image.trickLeader = winner;
  play.seatToMove = winner;

  // A settled trick of 0 means the partner is still open.
  if (image.gameKind.flags == kKindHochzeit && play.hochzeitSettledTrick == 0) {
    const std::int16_t announcer = static_cast<std::int16_t>(image.declarerSeat);
    if (IsSeat(announcer)) {
      // An early trick won by the announcer changes nothing, and the search goes on.
      if (play.trickNumber < kFirstTrickWithoutPartner && winner != announcer) {
        play.hochzeitSettledTrick = play.trickNumber;
        play.firstTeam[0] = announcer;
        play.firstTeam[1] = winner;
        std::int16_t next = 0;
        // Announcer 1 and winner 3 leave 0 and 2 here; the third place is then set to -1.
        for (std::int16_t s = 0; s < kMaxSeats; ++s)
          if (s != announcer && s != winner) play.secondTeam[next++] = s;
        play.secondTeam[2] = -1;
        image.seats[winner].row[kRowOwnParty] = 1;
        image.declarerSeat = -1;
        partiesChanged = true;
      } else if (play.trickNumber >= kFirstTrickWithoutPartner) {
        // From this trick on the announcer plays alone, whoever won it. The changed kind also
        // keeps later tricks out of this block, while the trump suit stays.
        image.gameKind.flags = kKindSuitSolo;
        play.firstTeam[0] = announcer;
        std::int16_t next = 0;
        for (std::int16_t s = 0; s < kMaxSeats; ++s)
          if (s != announcer) play.secondTeam[next++] = s;
        partiesChanged = true;
      }
    }
  }

  trickFlagA = 0;
  trickFlagB = 0;
  // Advanced last, since the last-trick test, the trick record and the Hochzeit limit above all
  // need the number of the trick just finished.
  ++play.trickNumber;
}
