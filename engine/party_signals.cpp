// Party inference after a card: what the card a seat has just put into the trick says about its party,
// read by every other seat into its beliefs. The first rule that applies ends the reading.
#include "engine/trick_engine.h"

namespace {

// Turns the card a seat has just laid into the current trick into changes of what the other seats
// believe about its party. InferPartiesAfterCard reads that card from the trick, so the play must
// be recorded before the call. It first looks for a silent solo, then tries the rules in a fixed
// order until one returns true. The rules weigh the trick so far, the team lists and each viewer's
// own party, and pass their amounts to shared helpers. Beliefs are relative to the viewer: the
// same card can raise one seat's belief and lower another's.
bool IsFullCard(std::int16_t card) { return RankOf(card) == kRankAce || RankOf(card) == kRankTen; }

}  // namespace

// Every slot of the trick is added, also those of seats still to play, so an empty slot must be
// worth nothing to CardPointsOf.
int TrickEngine::CurrentTrickPoints() {
  int points = 0;
  for (std::int16_t card : image.play.trickCards) points += CardPointsOf(card);
  return points;
}

// An invalid seat answers false and so reads like a viewer of the other party, not as unknown.
bool TrickEngine::IsFirstPartyViewer(std::int16_t viewer) {
  return IsSeat(viewer) && image.seats[viewer].row[kRowOwnParty] != 0;
}

// Splits the viewers by whether they share the winner's party. The winner and the seat itself are
// left out, so the caller must change the winner's belief on its own, as RewardGift does.
void TrickEngine::ChangeBeliefsBySide(std::int16_t winner, std::int16_t seat, std::int16_t ownSide,
                                      std::int16_t otherSide) {
  // This is a plain yes or no with no value for an unplaced winner, which is why RewardGift comes
  // here only when winnerPlaced is set.
  const bool winnerFirst = IsSeatInFirstGroup(winner);
  for (std::int16_t viewer = 0; viewer < SeatCount() && viewer < kMaxSeats; ++viewer) {
    if (viewer == winner || viewer == seat) continue;
    const bool sameSide = IsFirstPartyViewer(viewer) == winnerFirst;
    AdjustPartyBelief(viewer, seat, sameSide ? ownSide : otherSide);
  }
}

// Passing 0 as onlySwitch reaches every viewer except the seat itself; another value limits the
// change to viewers who have that switch on, so seats that do not play a convention draw nothing
// from it.
void TrickEngine::ChangeBeliefsByParty(std::int16_t seat, std::int16_t firstParty, std::int16_t otherParty,
                                       int onlySwitch) {
  for (std::int16_t viewer = 0; viewer < SeatCount() && viewer < kMaxSeats; ++viewer) {
    if (viewer == seat) continue;
    if (onlySwitch != 0 && !IsSeatSwitchOn(viewer, onlySwitch)) continue;
    AdjustPartyBelief(viewer, seat, IsFirstPartyViewer(viewer) ? firstParty : otherParty);
  }
}

// The winner gains 75 towards the giver. If the winner's party is known, viewers on its side lose
// 200 and those on the other side 70; otherwise the sides cannot be told apart and each remaining
// viewer loses 45.
void TrickEngine::RewardGift(std::int16_t winner, std::int16_t seat, bool winnerPlaced) {
  AdjustPartyBelief(winner, seat, 75);
  if (winnerPlaced) {
    ChangeBeliefsBySide(winner, seat, -200, -70);
  } else {
    for (std::int16_t viewer = 0; viewer < SeatCount() && viewer < kMaxSeats; ++viewer)
      if (viewer != winner && viewer != seat) AdjustPartyBelief(viewer, seat, -45);
  }
}

bool TrickEngine::InferPartiesAfterCard(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const std::int16_t card = image.play.trickCards[seat];
  bool applied = false;
  // Two Kreuz Damen in one hand without a Hochzeit: a silent solo.
  if (card == kKreuzDame && seat == image.play.firstTeam[0] && image.declarerSeat == -1 &&
      RunningKind() != kKindHochzeit && WasCardPlayedBy(seat, kKreuzDame)) {
    // Setting the declarer also closes the guard above, which asks for -1, so the conversion does
    // not run again while a declarer stands.
    image.declarerSeat = seat;
    // The soloist stands alone: a seat that announcements had put beside it is a defender.
    image.play.firstTeam[1] = -1;
    // Bounds the writes to the second team: with four seats and soloist 2 it becomes 0, 1, 3.
    int next = 0;
    for (std::int16_t s = 0; s < SeatCount() && s < kMaxSeats; ++s) {
      // The viewer tests of the rules read this row, so it has to follow the new split together
      // with the team lists.
      image.seats[s].row[kRowOwnParty] = s == seat ? 1 : 0;
      if (s != seat && next < 3) image.play.secondTeam[next++] = s;
    }
    image.gameKind.flags = kKindSuitSolo;
    image.gameKind.trumpSuit = kKaro;
    image.play.specialTrickCount = 0;
    applied = true;
  }
  // A listed seat has nothing left to reveal. This also ends the reading after a silent solo,
  // since the soloist is in firstTeam[0], and passes on that something applied.
  if (IsSeatInTeamLists(seat)) return applied;
  // The order decides which reading wins. A Herz 10 led in trick 1 or 2 under its convention
  // changes beliefs by 80 and never reaches the 40 of ReadHerzTen.
  return ReadFoxOrKarlchenGift(seat, card) || ReadKreuzDame(seat, card) || ReadLeadConventions(seat, card) ||
         ReadHerzTen(seat, card) || RatePointGiftAsPartySignal(seat, card) ||
         ReadTrumpingAsPartySignal(seat, card) || RateTrumpOverAsPartySignal(seat, card) ||
         ReadKaroAsLead(seat, card) || RateRepeatedPointGift(seat, card);
}

bool TrickEngine::ReadFoxOrKarlchenGift(std::int16_t seat, std::int16_t card) {
  const bool karlchen = card == kKreuzBube && ScoresClubJackCaught();
  bool fox = card == kKaroAce;
  // As a card of the trump suit the Karo As counts only if catching it scores; where it is a plain
  // card, the gift stands without that test.
  if (fox && IsTrump(card) && SuitOf(card) == image.gameKind.trumpSuit) fox = ScoresFoxCaught();
  if (!karlchen && !fox) return false;
  const std::int16_t winner = WinningSeatThrough(seat);
  // A card that wins the trick itself is no gift to anyone.
  if (!IsSeat(winner) || winner == seat) return false;
  const bool last = NextSeat(seat) == image.trickLeader;
  // Before the last card the gift counts only if nothing outstanding beats the winning card, for
  // otherwise the trick could still go elsewhere.
  if (!last && CountHigherOutstanding(seat, image.play.trickCards[winner]) != 0) return false;
  std::int16_t index = 0;
  RewardGift(winner, seat, FindSeatInPartyGroups(winner, index));
  return true;
}

// The Kreuz Dame proves the party, so beliefs are set to 100 or -100 outright instead of being
// shifted, but only when the seat could not be entered in the team. Either way the reading ends
// here.
bool TrickEngine::ReadKreuzDame(std::int16_t seat, std::int16_t card) {
  if (card != kKreuzDame) return false;
  if (!AssignSeatToTeam(seat, true)) {
    for (std::int16_t viewer = 0; viewer < SeatCount() && viewer < kMaxSeats; ++viewer)
      SetPartyBelief(viewer, seat, IsFirstPartyViewer(viewer) ? 100 : -100);
  }
  return true;
}

// Only leads to the first two tricks by a seat of strength above 15 are read. The method can
// change beliefs about the Kontra requester and still return false, so the later rules go on to
// read the led card itself.
bool TrickEngine::ReadLeadConventions(std::int16_t seat, std::int16_t card) {
  if (seat != image.trickLeader || image.play.trickNumber > 2) return false;
  if (image.seats[seat].row[kRowStrength] <= 15) return false;
  if (card == kHerzTen && IsSeatSwitchOn135(seat)) {
    ChangeBeliefsByParty(seat, 80, -80, 135);
    return true;
  }
  if ((card == kPikDame || card == kKreuzDame) && IsSeatSwitchOn132(seat)) {
    ChangeBeliefsByParty(seat, 60, -60, 132);
    return true;
  }
  // A lead without the convention card after a silent Kontra request confirms the requester's party.
  AnnouncementState& state = image.announcementState;
  const std::int16_t requester = state.kontraSignalSeatForInference;
  if (IsSeat(requester) && IsSeatSwitchOn120(requester)) {
    ChangeBeliefsByParty(requester, -80, 80, 120);
    // Clearing the requester makes the silent request count once; without it each further early
    // lead would shift the same beliefs again.
    state.kontraSignalSeatForInference = -1;
  }
  return false;
}

bool TrickEngine::ReadHerzTen(std::int16_t seat, std::int16_t card) {
  if (card != kHerzTen) return false;
  bool kreuzDameBefore = false;
  std::int16_t herzTenBefore = -1;
  // Walks only the seats that played before this one. The break stops the walk after a full round
  // should the seat never turn up.
  for (std::int16_t s = image.trickLeader; IsSeat(s) && s != seat; s = NextSeat(s)) {
    if (image.play.trickCards[s] == kKreuzDame) kreuzDameBefore = true;
    if (image.play.trickCards[s] == kHerzTen) herzTenBefore = s;
    if (NextSeat(s) == image.trickLeader) break;
  }
  const int seats = std::min<int>(SeatCount(), kMaxSeats);
  // Going over a Kreuz Dame speaks against the first party: its viewers are set to -70, the others
  // to 70. The next case needs an earlier Herz 10, so at most one of the two applies.
  if (kreuzDameBefore && herzTenBefore == -1) {
    for (std::int16_t viewer = 0; viewer < seats; ++viewer)
      if (viewer != seat) SetPartyBelief(viewer, seat, IsFirstPartyViewer(viewer) ? -70 : 70);
  }
  // Beating a listed seat's Herz 10 with the second one counts as opposing that seat: viewers of
  // its party are set to -100, the others to 80.
  if (herzTenBefore != -1 && SecondHerzTenBeatsFirst() && IsSeatInTeamLists(herzTenBefore)) {
    const bool otherFirst =
        image.play.firstTeam[0] == herzTenBefore || image.play.firstTeam[1] == herzTenBefore;
    for (std::int16_t viewer = 0; viewer < seats; ++viewer)
      if (viewer != seat) SetPartyBelief(viewer, seat, IsFirstPartyViewer(viewer) == otherFirst ? -100 : 80);
  }
  // This shift comes on top of a value set above and is the whole signal when neither case
  // applied.
  ChangeBeliefsByParty(seat, -40, 40, 0);
  return true;
}

// Reads a discard on a plain lead, neither trump nor the led class, as a gift to whoever is
// winning the trick.
bool TrickEngine::RatePointGiftAsPartySignal(std::int16_t seat, std::int16_t card) {
  const std::int16_t leader = image.trickLeader;
  if (seat == leader || !IsSeat(leader)) return false;
  const std::int16_t ledClass = CardClass(image.play.trickCards[leader]);
  if (ledClass < 0 || ledClass == kTrumpClass || IsTrump(card) || CardClass(card) == ledClass) return false;
  const bool last = NextSeat(seat) == leader;
  const int points = CurrentTrickPoints();
  // A card other than an As or 10 counts only from the last seat and with at least 20 points in
  // the trick, this card included.
  if (!IsFullCard(card) && !(last && points > 19)) return false;
  // The surer the trick, the larger the bonus. The last seat with 22 points gives 17 + 9 = 26, so
  // the winner's belief rises by 71; with 25 points it is 32 and 77. In third position, 7 is added
  // only if at least four cards of the led class are outstanding.
  int a = 0;
  if (last) {
    a = 17;
    if (points > 19) a += points < 25 ? 9 : 15;
  } else if (6 - PositionInTrick(seat) < CountOutstandingOfClass(ledClass)) {
    a = 7;
  }
  const std::int16_t winner = WinningSeatThrough(seat);
  if (!IsSeat(winner) || winner == seat) return false;
  AdjustPartyBelief(winner, seat, static_cast<std::int16_t>(a + 45));
  if (IsSeatInTeamLists(winner)) {
    const bool winnerFirst = image.play.firstTeam[0] == winner || image.play.firstTeam[1] == winner;
    for (std::int16_t viewer = 0; viewer < SeatCount() && viewer < kMaxSeats; ++viewer) {
      if (viewer == winner || viewer == seat) continue;
      AdjustPartyBelief(
          viewer, seat,
          static_cast<std::int16_t>(IsFirstPartyViewer(viewer) == winnerFirst ? -55 - a : -45 - a));
    }
  } else {
    for (std::int16_t viewer = 0; viewer < SeatCount() && viewer < kMaxSeats; ++viewer)
      if (viewer != winner && viewer != seat)
        AdjustPartyBelief(viewer, seat, static_cast<std::int16_t>(-30 - a));
  }
  return true;
}

// Reads the trumping of a plain trick that a listed seat was sure to win as a sign against that
// seat. The early exits drop cases where trumping says little.
bool TrickEngine::ReadTrumpingAsPartySignal(std::int16_t seat, std::int16_t card) {
  const std::int16_t leader = image.trickLeader;
  if (seat == leader || !IsSeat(leader) || IsSeatInTeamLists(seat)) return false;
  const std::int16_t led = image.play.trickCards[leader];
  const std::int16_t ledClass = CardClass(led);
  if (ledClass < 0 || ledClass == kTrumpClass || !IsTrump(card)) return false;
  const bool strong = IsMoverStrengthAbove15();
  // A late reading is kept for strong seats: it needs a strong mover here, and further down only
  // viewers of strength 16 or more change their beliefs.
  bool late = image.play.trickNumber > 4;
  if (late && !strong) return false;
  const int k = CountPlayedOfClass(ledClass);
  const int p = PositionInTrick(seat);
  const int out = CountOutstandingOfClass(ledClass);
  if (strong) {
    if (p == 4 && k >= 5) late = true;
    if (p == 2 || p == 3) {
      // With 12 cards a hand, second and third position are no longer read from trick 8 on.
      if (image.play.trickNumber >= CardsPerHand() - 4) return false;
      if (p == 3) {
        if (!RateClassRisk(ledClass) || out < 2) return false;
        if (k > 3) late = true;
      } else if (k > 2) {
        return false;
      }
    }
  } else if (k - p + 1 > 1) {
    return false;
  }
  const std::int16_t before = WinningSeatThrough(PreviousSeat(seat));
  if (!IsSeat(before) || !IsSeatInTeamLists(before)) return false;
  if (WinningSeatThrough(seat) != seat) return false;
  // The trick must have been settled for the earlier winner; had a higher card been outstanding,
  // trumping could have been mere protection.
  if (CountHigherOutstanding(seat, image.play.trickCards[before]) != 0) return false;
  // In fourth position a is 17: the former winner changes by -72, viewers of its party by -67 and
  // the others by 80.
  const int a = p == 4 ? 17 : (6 - p < out ? 7 : 0);
  const std::int16_t beforeParty = image.seats[before].row[kRowOwnParty];
  auto changes = [&](std::int16_t viewer) { return !late || image.seats[viewer].row[kRowStrength] >= 16; };
  if (changes(before)) AdjustPartyBelief(before, seat, static_cast<std::int16_t>(-55 - a));
  for (std::int16_t viewer = 0; viewer < SeatCount() && viewer < kMaxSeats; ++viewer) {
    if (viewer == before || viewer == seat || !changes(viewer)) continue;
    const bool sameParty = (image.seats[viewer].row[kRowOwnParty] != 0) == (beforeParty != 0);
    AdjustPartyBelief(viewer, seat, static_cast<std::int16_t>(sameParty ? -50 - a : a + 63));
  }
  return true;
}

// Reads the overtrumping of a listed seat on a plain lead. Only viewers of the party opposed to
// that seat gain 35; its own party's beliefs stay as they are.
bool TrickEngine::RateTrumpOverAsPartySignal(std::int16_t seat, std::int16_t card) {
  const std::int16_t leader = image.trickLeader;
  const int p = PositionInTrick(seat);
  if (!IsSeat(leader) || p < 3 || IsSeatInTeamLists(seat) || !IsTrump(card)) return false;
  const std::int16_t ledClass = CardClass(image.play.trickCards[leader]);
  if (ledClass < 0 || ledClass == kTrumpClass) return false;
  auto listedTrumper = [&](std::int16_t s) {
    return IsSeat(s) && IsTrump(image.play.trickCards[s]) && IsSeatInTeamLists(s);
  };
  // The second seat is tried first. The third is looked at only when the card comes from the
  // fourth, as in third position it would be the player's own.
  std::int16_t other = NextSeat(leader);
  if (!listedTrumper(other)) {
    other = NextSeat(other);
    if (p != 4 || !listedTrumper(other)) return false;
  }
  if (BeatsOrEquals(image.play.trickCards[other], card)) return false;
  const std::int16_t otherParty = image.seats[other].row[kRowOwnParty];
  for (std::int16_t viewer = 0; viewer < SeatCount() && viewer < kMaxSeats; ++viewer)
    if (viewer != seat && (image.seats[viewer].row[kRowOwnParty] != 0) != (otherParty != 0))
      AdjustPartyBelief(viewer, seat, 35);
  return true;
}

// A led Karo As gets this far because the gift rules reject a card that wins its own trick or
// comes from the leader.
bool TrickEngine::ReadKaroAsLead(std::int16_t seat, std::int16_t card) {
  if (card != kKaroAce || seat != image.trickLeader || RunningKind() != kKindNormal) return false;
  if (image.play.trickNumber >= LatePhaseTrick() || IsCardGone(kKreuzDame, true)) return false;
  ChangeBeliefsByParty(seat, 20, -20, 0);
  return true;
}

// A low plain card now can confirm an earlier gift: the seat once put an As or 10 of the same
// class into a trick another seat led and won. The reward goes to that trick's winner, not the
// current one, and the oldest match ends the search.
bool TrickEngine::RateRepeatedPointGift(std::int16_t seat, std::int16_t card) {
  if (seat == image.trickLeader || IsTrump(card) || IsFullCard(card)) return false;
  const std::int16_t cardClass = CardClass(card);
  // Leaves out the running trick: in trick 5 the records 0 to 3 are searched.
  const int completed = std::min<int>(image.play.trickNumber - 1, kMaxTricks);
  for (int t = 0; t < completed; ++t) {
    const TrickRecord& trick = image.play.tricks[t];
    const std::int16_t earlier = trick.cards[seat];
    if (trick.leader == seat || !IsCard(earlier) || !IsFullCard(earlier) || IsTrump(earlier)) continue;
    if (CardClass(earlier) != cardClass || !IsSeat(trick.winner) || trick.winner == seat) continue;
    RewardGift(trick.winner, seat, IsSeatInTeamLists(trick.winner));
    return true;
  }
  return false;
}
