// The play primitive: every card of every seat enters the engine here, whether a computer seat chose it
// or the table booked it. Also the legality test, trick recording and the trick queries.
#include <algorithm>
#include <bit>

#include "engine/trick_engine.h"
#include "frame/strings.h"

// Takes a chosen hand place through to the booked card. A human card skips the showing, the
// substitution and the Sau announcements; with other reasons the card booked may differ from the
// one at the given place. In trial mode the method returns before the log, knowledge, hand and
// count updates.
void TrickEngine::ApplyPlay(std::int16_t seat, std::int16_t place, std::int16_t reason) {
  if (!IsSeat(seat) || place < 0 || place >= kHandPlaces) {
    ReportProgramFault("ApplyPlay");
    return;
  }
  // A trial changes nothing but the seat's trick place and the trial words, so the timed announcement
  // check, which moves the convention state, waits for the real play.
  if (trialMode == 0) CheckAnnouncementTiming(seat);
  const bool mayChange = reason != kReasonHumanCard;
  if (mayChange) ShowPartnerCard(seat, place, reason);
  EngineSeatBlock& block = image.seats[seat];
  std::int16_t card = block.hand[place];
  if (mayChange) {
    const std::int16_t winning = WinningCardOfTrick();
    // The place goes in by reference, so a substitution can move it along with the card. Card and
    // place must stay a pair, because the removal below works by place and the counts by card.
    const std::int16_t before = SubstituteCardBeforePlay(seat, card, place, winning);
    if (before != -1) card = before;
    const std::int16_t after = SubstituteCardAfterPlay(seat, card, winning);
    // This substitute belongs to the next hand place, so place and card move on together. At place
    // 11 there is no next place and the answer is ignored.
    if (after != -1 && place + 1 < kHandPlaces) {
      ++place;
      card = after;
    }
  }

  if (trialMode != 0) {
    image.play.trickCards[seat] = card;
    trialPlace = place;
    trialReason = reason;
    return;
  }

  // The announcer is set before the card enters the trick, because WinningSeatThrough treats the
  // Karo As or the Supersau card as special only while an announcer is known.
  if (mayChange) {
    if (CanAnnounceSau(seat) && card == kKaroAce) {
      SetSauAnnouncer(seat);
    } else if (CanAnnounceSupersau(seat) && card == SupersauCard()) {
      SetSupersauAnnouncer(seat);
    }
  }
  AppendMoveLog(seat, card, reason);
  // The place still means the hand before the gap closes. RecordPlayedPlace translates it into a
  // place of the dealt hand, so it must get the place as it was at the moment of play.
  UpdateKnowledgeAfterPlay(seat, card, place);
  RemoveHandCard(block.hand, place);
  RemoveCardFromCounts(block, card);
  RecordCardInTrick(seat, card);
  InferPartiesAfterCard(seat);
  EvaluateTrickAfterCard(seat);
}

// Finds the card by code and plays its first place, so of two equal copies the lower place goes.
// False means that nothing was played: no such seat, no such card, or a card the seat does not
// hold.
bool TrickEngine::PlayCard(std::int16_t seat, std::int16_t card, std::int16_t reason) {
  if (!IsSeat(seat)) return false;
  card &= 0xFF;
  if (!IsCard(card)) return false;
  const int n = std::min<int>(CardsPerHand(), kHandPlaces);
  for (int place = 0; place < n; ++place) {
    if (image.seats[seat].hand[place] == card) {
      ApplyPlay(seat, static_cast<std::int16_t>(place), reason);
      return true;
    }
  }
  return false;
}

// Answers 1 or 0. The card must be in the hand; after that the leader and a seat without the led
// class may play what they like, and the others must match the led class.
std::int16_t TrickEngine::IsLegalCard(std::int16_t seat, std::int16_t card) {
  if (!IsSeat(seat)) return 0;
  card &= 0xFF;
  if (!IsCard(card)) return 0;
  const int n = std::min<int>(CardsPerHand(), kHandPlaces);
  bool held = false;
  for (int place = 0; place < n && !held; ++place) held = image.seats[seat].hand[place] == card;
  if (!held) return 0;
  if (seat == image.trickLeader || !CanFollowLedClass(seat)) return 1;
  const std::int16_t ledClass = CardClass(image.play.trickCards[image.trickLeader]);
  // A trump of the led suit is no card of that suit: it does not follow a plain lead.
  if (ledClass == kTrumpClass) return IsTrump(card) ? 1 : 0;
  return CardClass(card) == ledClass ? 1 : 0;
}

bool TrickEngine::CardTestHook(std::int16_t, std::int16_t) { return true; }

// Relies on the class counts and not on the hand places, so RemoveCardFromCounts has to run for
// each card that leaves the hand.
bool EngineCore::CanFollowLedClass(std::int16_t seat) {
  if (!IsSeat(seat) || !IsSeat(image.trickLeader)) return false;
  const std::int16_t ledClass = CardClass(image.play.trickCards[image.trickLeader]);
  return ledClass >= 0 && image.seats[seat].row[kRowClassCounts + ledClass] != 0;
}

void TrickEngine::RecordCardInTrick(std::int16_t seat, std::int16_t card) {
  if (!IsSeat(seat)) return;
  EnginePlayState& play = image.play;
  play.trickCards[seat] = card;
  // A trick number outside 1 to 12 has no record to write to; the current trick and the played
  // counts are still updated.
  if (play.trickNumber >= 1 && play.trickNumber <= kMaxTricks) {
    TrickRecord& record = play.tricks[play.trickNumber - 1];
    record.cards[seat] = card;
    record.leader = image.trickLeader;
  }
  const std::int16_t cardClass = CardClass(card);
  if (cardClass >= 0) ++image.playedByClass[seat][cardClass];
  if (IsCard(card)) {
    // The first copy sets the lower bit of the suit's pair, the second sets both. For SuitOf 2 the
    // shift is 4: the mask gains 16 with the first copy and holds 48 after the second.
    std::int16_t& mask = image.playedMasks[RankOf(card)];
    const int bit = 2 * SuitOf(card);
    mask = static_cast<std::int16_t>(mask | ((mask & (1 << bit)) != 0 ? (3 << bit) : (1 << bit)));
  }
  UpdateVoidKnowledgeAfterCard();
}

// Closes the gap by moving later cards down until an empty place is met, which keeps the sorted
// order. Removing place 0 from 5, 9, 12, 0 leaves 9, 12, 0, 0.
void TrickEngine::RemoveHandCard(std::uint8_t* places, std::int16_t place) {
  if (place < 0 || place >= kHandPlaces) return;
  int p = place;
  while (p < kHandPlaces - 1 && places[p] != 0) {
    places[p] = places[p + 1];
    ++p;
  }
  places[p] = 0;
}

void TrickEngine::RemoveCardFromCounts(EngineSeatBlock& block, std::int16_t card) {
  const std::int16_t cardClass = CardClass(card);
  if (cardClass < 0) return;
  --block.row[kRowClassCounts + cardClass];
  // Only five ranks have counts and masks in the row; a card of another rank changes just its
  // class count.
  for (int r = 0; r < 5; ++r) {
    if (RankOf(card) != kMaskRanks[r]) continue;
    --block.row[kRowRankCounts + r];
    std::int16_t& mask = block.row[kRowRankMasks + r];
    const int bit = 2 * SuitOf(card);
    const int both = 3 << bit;
    // Two copies shrink to the lower bit, one copy to nothing. For SuitOf 1 the pair 1100 becomes
    // 0100, and 0100 becomes 0000, matching the way a single copy is marked.
    const int remaining = (mask & both) == both ? (1 << bit) : 0;
    mask = static_cast<std::int16_t>((mask & ~both) | remaining);
  }
}

// The place counts within the shrunken hand, while the record keeps the places of the dealt hand.
// If dealt places 0 and 1 are already filled, hand place 1 is the second empty one, dealt place 3.
void TrickEngine::RecordPlayedPlace(std::int16_t seat, std::int16_t card, std::int16_t place) {
  if (!IsSeat(seat)) return;
  if (place < 0) return;
  std::uint8_t* places = image.seatPlaces[seat].places;
  const int n = std::min<int>(CardsPerHand(), kHandPlaces);
  // The card goes to the place-th empty place. The empty places are taken as bits and the ones before it
  // struck off: which places are empty cannot be foreseen from card to card, so no branch asks each one.
  std::uint32_t empty = 0;
  for (int p = 0; p < n; ++p) empty |= static_cast<std::uint32_t>(places[p] == 0) << p;
  // Each step clears the lowest set bit, so 1100 becomes 1000 and the next empty place is then the
  // lowest bit.
  for (int k = 0; k < place && empty != 0; ++k) empty &= empty - 1;
  // With no bit left the count of trailing zeros would be 32, far past the array, so the card is
  // then not recorded.
  if (empty != 0) places[std::countr_zero(empty)] = static_cast<std::uint8_t>(card);
}

void TrickEngine::UpdateKnowledgeAfterPlay(std::int16_t seat, std::int16_t card, std::int16_t place) {
  RecordPlayedPlace(seat, card, place);
  // Every place record, also in the three-seat engine.
  const std::int16_t family = GameFamily();
  const std::int16_t handSize = CardsPerHand();
  for (std::int16_t s = 0; s < kMaxSeats; ++s) UpdateTopCardBoundsOf(s, family, handSize);
}

// Walks from the leader up to the seat to move, exclusive: the mover itself counts as not having
// played, and when the leader is to move nobody has.
bool TrickEngine::HasPlayedInTrick(std::int16_t seat) {
  std::int16_t s = image.trickLeader;
  const std::int16_t mover = image.play.seatToMove;
  for (int i = 0; i < kMaxSeats && s != mover; ++i) {
    if (s == seat) return true;
    s = NextSeat(s);
  }
  return false;
}

// The root level knows no trick; the trick level answers these.
std::int16_t EngineRoot::PositionInTrick(std::int16_t) { return -1; }
std::int16_t EngineRoot::WinningSeatThrough(std::int16_t) { return -1; }

// Position 1 is the leader. The fourth place is not compared, so a seat that is not met in the
// first three steps also yields 4.
std::int16_t TrickEngine::PositionInTrick(std::int16_t seat) {
  std::int16_t s = image.trickLeader;
  for (int position = 1; position <= 3; ++position) {
    if (s == seat) return static_cast<std::int16_t>(position);
    s = NextSeat(s);
  }
  return 4;
}

// Finds who holds the trick counting cards from the leader up to and including the given seat. The
// caller must pass a seat whose turn has passed, as the walk does not stop at an empty place.
std::int16_t TrickEngine::WinningSeatThrough(std::int16_t seat) {
  const std::int16_t leader = image.trickLeader;
  if (seat == leader || !IsSeat(leader)) return leader;
  const bool sau = sauAnnouncer != -1;
  const bool supersau = supersauAnnouncer != -1;
  const std::int16_t supersauCard = SupersauCard();

  std::int16_t bestCard = image.play.trickCards[leader];
  std::int16_t bestSeat = leader;
  bool bestTrump = IsTrump(bestCard);
  // Once a Sau or Supersau card lies, a later Karo As no longer counts as special.
  bool special = sau && (bestCard == kKaroAce || (supersau && bestCard == supersauCard));

  std::int16_t s = leader;
  for (int i = 1; i < kMaxSeats; ++i) {
    s = NextSeat(s);
    const std::int16_t c = image.play.trickCards[s];
    // While a plain card leads, the first trump takes over whatever its height; otherwise a card
    // must be of the same suit and strictly higher, so the first of two equal cards keeps the
    // trick.
    if (!bestTrump) {
      if (IsTrump(c)) {
        bestSeat = s;
        bestCard = c;
        bestTrump = true;
        if (sau && ((supersau && c == supersauCard) || c == kKaroAce)) special = true;
      } else if (IsCard(c) && IsCard(bestCard) && SuitOf(c) == SuitOf(bestCard) && c > bestCard) {
        bestSeat = s;
        bestCard = c;
      }
    } else if (IsTrump(c)) {
      bool isSpecial = false;
      // The Supersau card wins even over an earlier special card, whereas a Karo As wins this way
      // only when no special card lies yet.
      if (sau && ((supersau && c == supersauCard) || (c == kKaroAce && !special))) {
        isSpecial = true;
        special = true;
      }
      // The second Herz 10 beats the first only under that rule; over another best trump a Herz 10
      // wins here without the rule. Once a special card lies, this shortcut is closed.
      if (!special && c == kHerzTen && IsHerzTenTrump(image.gameKind) &&
          (SecondHerzTenBeatsFirst() || bestCard != kHerzTen))
        isSpecial = true;
      if (isSpecial || !BeatsOrEquals(bestCard, c)) {
        bestSeat = s;
        bestCard = c;
      }
    }
    // Later cards are left out, which lets TrumpTakeIncentive ask for the winner before a seat's
    // own turn.
    if (s == seat) break;
  }
  return bestSeat;
}

// Goes through the cards in playing order and stops at the first empty place; an empty trick gives
// kNoCard. Unlike WinningSeatThrough it knows no announcements and leaves the order of trumps to
// HigherCard.
std::int16_t EngineCore::WinningCardOfTrick() {
  std::int16_t winning = kNoCard;
  bool anyTrump = false;
  std::int16_t ledClass = -1;
  std::int16_t seat = image.trickLeader;
  const int seats = std::min<int>(SeatCount(), kMaxSeats);
  // Trumps decide when any lies; otherwise the highest card of the led suit.
  std::int16_t plainBest = kNoCard;
  for (int i = 0; i < seats && IsSeat(seat); ++i) {
    const std::int16_t card = image.play.trickCards[seat];
    if (card == kNoCard) break;
    if (IsTrump(card)) {
      winning = anyTrump ? HigherCard(winning, card) : card;
      anyTrump = true;
    } else {
      if (ledClass < 0) ledClass = CardClass(card);
      if (CardClass(card) == ledClass && card > plainBest) plainBest = card;
    }
    seat = NextSeat(seat);
  }
  return anyTrump ? winning : plainBest;
}

// Differs from WinningCardOfTrick on a plain lead: a trump put on it is passed over, so the result
// stays in the led class.
std::int16_t EngineCore::HighestLedClassCard() {
  const std::int16_t leader = image.trickLeader;
  if (!IsSeat(leader)) return kNoCard;
  const std::int16_t led = image.play.trickCards[leader];
  if (led == kNoCard) return kNoCard;
  const bool trumpLead = IsTrump(led);
  const std::int16_t ledClass = CardClass(led);
  std::int16_t best = led;
  std::int16_t seat = NextSeat(leader);
  const int seats = std::min<int>(SeatCount(), kMaxSeats);
  for (int i = 1; i < seats && IsSeat(seat); ++i) {
    const std::int16_t card = image.play.trickCards[seat];
    if (card == kNoCard) break;
    if (trumpLead) {
      if (IsTrump(card)) best = HigherCard(best, card);
    } else if (!IsTrump(card) && CardClass(card) == ledClass && card > best) {
      best = card;
    }
    seat = NextSeat(seat);
  }
  return best;
}

// Looks at completed tricks only: during trick 3 it reads records 0 and 1. The search ends at the
// first trick where the seat played this card, so with two copies the earlier one decides the
// leader question.
bool TrickEngine::FindTrickOfPlayedCard(std::int16_t seat, std::int16_t card, bool askLeader) {
  if (!IsSeat(seat)) return false;
  card &= 0xFF;
  const int completed = std::min<int>(image.play.trickNumber - 1, kMaxTricks);
  for (int t = 0; t < completed; ++t) {
    const TrickRecord& record = image.play.tricks[t];
    if (record.cards[seat] != card) continue;
    return askLeader ? record.leader == seat : true;
  }
  return false;
}

bool TrickEngine::WasCardPlayedBy(std::int16_t seat, std::int16_t card) {
  return FindTrickOfPlayedCard(seat, card, false);
}

// The current trick is included: with 10 cards per hand, trick 3 gives 8.
std::int16_t TrickEngine::CountTricksLeft() {
  return static_cast<std::int16_t>(CardsPerHand() - image.play.trickNumber + 1);
}

std::int16_t TrickEngine::LargeTrumpClassBound() { return 20; }

// The answer -1 tells ApplyPlay to keep the chosen card and place.
std::int16_t TrickEngine::SubstituteCardBeforePlay(std::int16_t, std::int16_t, std::int16_t&, std::int16_t) {
  return -1;
}

std::int16_t TrickEngine::SubstituteCardAfterPlay(std::int16_t, std::int16_t, std::int16_t) { return -1; }
