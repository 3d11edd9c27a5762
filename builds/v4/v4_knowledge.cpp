// The V4 knowledge and counting operations: void knowledge, the class counts read from the places a seat
// played from, the highest card still out against a seat, and the counts of losing cards, sure winners and
// sure trumps, and whether the own side is strong in trumps.
#include <algorithm>

#include "builds/v4/v4_rules.h"
#include "engine/strategy_support.h"
#include "engine/void_likelihood.h"

using namespace strategy;

namespace {

// Marks a count that could not be established. It must stay distinct from 0, which means that the
// seat is known to hold none of the class.
constexpr std::int16_t kOpen = -1;

}  // namespace

// The qualified call bypasses virtual dispatch. A plain e.SetVoidKnowledge would reach the V4
// override, which calls this method again, and never end.
void V4Rules::SetVoidKnowledge(TrickEngine& e, std::int16_t seat, std::int16_t value, std::int16_t cardClass) {
  // The suspicion counter and the void mask work as in the main engine.
  e.TrickEngine::SetVoidKnowledge(seat, value, cardClass);
}

// --- The class counts read from the places a seat played from.

void V4Rules::ScanSeatCardList(TrickEngine& e, std::int16_t seat) {
  if (!e.IsSeat(seat)) return;
  SeatPlaceRecord& record = e.image.seatPlaces[seat];
  // `marker` points into the seat's record, so every count found below is stored at once. All
  // entries are reset first because classes the walk cannot settle must read as open.
  std::int16_t* marker = record.exactCounts;
  for (int c = 0; c < kClassCount; ++c) marker[c] = kOpen;
  const bool strong = e.IsMoverStrengthAbove15();
  const std::int32_t trumpSuit = e.image.gameKind.trumpSuit;
  const int n = std::min<int>(e.CardsPerHand(), kHandPlaces);
  const std::int16_t topTrump = e.TopCardOfClass(kTrumpClass);
  // `i` is the class the walk is currently in. With Karo as trumps there is no plain Karo class,
  // so the walk begins at class 1.
  int i = trumpSuit == kKaro ? 1 : 0;
  int open = 0;  // unplayed places of the current class so far
  bool gapSeen = false;
  // `pending` means that the lower border of class `i` is uncertain: unplayed places before its
  // first played card may belong to it or to a class below. Its count is then not recorded.
  bool pending = false;
  bool topTrumpSeen = false;
  for (int j = 0; j < n; ++j) {
    const std::int16_t card = record.places[j];
    // A place holds the card played from it, or 0 while it is unplayed. Since the hand is sorted
    // by class, the played cards on either side limit what an unplayed place can hold.
    if (card == 0) {
      ++open;
      gapSeen = true;
      continue;
    }
    const int cls = e.CardClass(card);
    if (cls < 0) continue;
    const bool previousPlayed = j > 0 && record.places[j - 1] != 0;
    if (cls == i) {
      gapSeen = false;
      // Nothing of a class lies above its As: the class ends there.
      if (strong && RankOf(card) == kRankAce && cls != kTrumpClass &&
          (e.IsCardGone(card, false) || e.SeatCount() == 3)) {
        // An As closes its plain class only for a strong mover, and only when it is gone or the
        // table has three seats. The walk then moves on to the next class with a fresh count.
        if (!pending) marker[i] = static_cast<std::int16_t>(open);
        ++i;
        open = 0;
        pending = false;
      }
      continue;
    }
    if (strong && cls == kTrumpClass) {
      const bool nextToTrumps = i == kKreuz || (i == kPik && trumpSuit == kKreuz);
      if (IsCard(topTrump) && RankOf(card) == RankOf(topTrump) &&
          (e.IsCardGone(card, e.HasTwoCopies()) || e.GameFamily() != 1)) {
        topTrumpSeen = true;
        if (gapSeen && nextToTrumps && !pending && i < kClassCount) marker[i] = static_cast<std::int16_t>(open);
      }
      // A played card directly below this trump leaves no room for the classes between, so they
      // count 0: coming from class 1, classes 2 and 3 are empty.
      if (previousPlayed)
        for (int k = i + 1; k <= kKreuz; ++k) marker[k] = 0;
    }
    // Without a gap the border is exact. Played places of class 0, an unplayed one, class 0 again
    // and then class 1 give class 0 a count of 1. If the unplayed place lies directly between
    // class 0 and class 1, it could belong to either, so class 0 stays open and class 1 becomes
    // pending.
    if (!gapSeen || (strong && e.VoidLikelihood(seat, static_cast<std::int16_t>(cls)) == kCertainlyVoid)) {
      if (!pending && i < kClassCount) {
        marker[i] = static_cast<std::int16_t>(open);
        if (i + 1 < cls) marker[i + 1] = 0;
      }
      pending = false;
    } else if (previousPlayed && strong) {
      pending = false;
      gapSeen = false;
    } else {
      pending = true;
    }
    i = cls;
    open = 0;
  }
  // No higher class follows to close the trumps, so they are settled after the walk. This needs a
  // certain lower border or a sighting of the top trump's rank.
  if (i == kTrumpClass && marker[i] == kOpen && (!pending || topTrumpSeen)) marker[kTrumpClass] = static_cast<std::int16_t>(open);
  // The main engine's lowest and highest counts follow from the places and these counts. No count lies
  // outside its class.
  e.DeriveLowClassCounts(seat);
  e.DeriveHighClassCounts(seat);
  for (int c = 0; c < kClassCount; ++c) {
    // The floor of 0 keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    const int size = std::max<int>(e.ClassSize(static_cast<std::int16_t>(c), trumpSuit, e.image.gameKind.flags), 0);
    // Open entries are skipped, since clamping would turn -1 into 0 and make an unknown count look
    // like a known void.
    for (std::int16_t* count : {&marker[c], &record.lowCounts[c], &record.highCounts[c]})
      if (*count != kOpen) *count = static_cast<std::int16_t>(std::clamp<int>(*count, 0, size));
  }
}

void V4Rules::ScanAllSeatCardLists(TrickEngine& e) {
  const int seats = std::min<int>(e.SeatCount(), kMaxSeats);
  // All seats must be scanned before the step below, which works out one seat's count from the
  // exact counts of the others.
  for (std::int16_t s = 0; s < seats; ++s) e.DerivePlaceCounts(s);
  // The two cards of the Skat lie with no seat: at a table of three the last seat's count cannot be
  // worked out from the others.
  if (e.IsMoverStrengthAbove15() || seats != 4) return;
  for (int c = 0; c < kClassCount; ++c) {
    int openSeat = -1;
    int openCount = 0;
    int sum = 0;
    for (std::int16_t s = 0; s < seats; ++s) {
      const std::int16_t count = e.image.seatPlaces[s].exactCounts[c];
      if (count == kOpen) {
        openSeat = s;
        ++openCount;
      } else {
        sum += count;
      }
    }
    // The rest can be assigned only when exactly one seat is open. With a class of 8, exact counts
    // of 1, 2 and 0 elsewhere and 3 played, the open seat holds 2.
    if (openCount != 1) continue;
    const int size = e.ClassSize(static_cast<std::int16_t>(c), e.image.gameKind.trumpSuit, e.image.gameKind.flags);
    const int rest = size - sum - e.CountPlayedOfClass(static_cast<std::int16_t>(c));
    // A remainder outside the class size means the counts contradict each other, and the entry
    // stays open. The value is written after DerivePlaceCounts has saved its own copy, so a later
    // call of that for the same seat brings back the open mark until this step runs again.
    if (rest >= 0 && rest <= size) e.image.seatPlaces[openSeat].exactCounts[c] = static_cast<std::int16_t>(rest);
  }
}

// --- Highest card out, losing cards, sure winners.

std::int16_t V4Rules::HighestOutstandingCard(TrickEngine& e, std::int16_t seat, std::int16_t cardClass) {
  if (!e.IsSeat(seat) || cardClass < 0 || cardClass > kTrumpClass) return kNoCard;
  if (e.supersauAnnouncer == seat && !e.IsCardGone(e.SupersauCard(), true)) return e.SupersauCard();
  if (e.sauAnnouncer == seat && !e.IsCardGone(kKaroAce, true)) return kKaroAce;
  if (e.image.positionReading != 0) {
    const std::int16_t top = e.image.seatPlaces[seat].topCards[cardClass];
    if (cardClass == kTrumpClass && e.sauAnnouncer == -1 && top == kHerzTen) {
      // Who led the first Karo As trick tells whether the Herz 10s sit with the first party.
      const int completed = std::min<int>(e.image.play.trickNumber - 1, kMaxTricks);
      // Only completed tricks are searched, and the first one led with the Karo As decides. If its
      // leader is in the first group and is not this seat, the answer drops to the trump below the
      // Herz 10; otherwise the Herz 10 stands.
      for (int t = 0; t < completed; ++t) {
        const TrickRecord& trick = e.image.play.tricks[t];
        if (!e.IsSeat(trick.leader) || trick.cards[trick.leader] != kKaroAce) continue;
        if (e.IsSeatInFirstGroup(trick.leader) && trick.leader != seat) return e.NextLowerCardOfClass(kHerzTen);
        break;
      }
    }
    return top;
  }
  // Without position reading, the search starts at the seat's known cap. A cap of 0 or of another
  // class gives no bound, so the class's top card is used, and exhausted cards are then skipped.
  std::int16_t start = e.image.knowledge[seat].capCards[cardClass];
  if (start == 0 || e.CardClass(start) != cardClass) start = e.TopCardOfClass(cardClass);
  if (!IsCard(start)) return kNoCard;
  return e.SkipExhaustedCards(start);
}

std::int16_t V4Rules::CountLosingCards(TrickEngine& e, std::int16_t seat) {
  if (!e.IsSeat(seat)) return 0;
  const EngineSeatBlock& block = e.image.seats[seat];
  int sure = 0;
  // Each suit takes four entries in the row, and the first of them is added up here.
  for (int suit = kKaro; suit <= kKreuz; ++suit) sure += block.row[kRowTrickEstimates + 4 * suit];
  // Every trump counts as a trick. With 6 tricks left, 3 trumps and 1 sure plain trick, 2 cards
  // lose. The result is not held at 0, so it can be negative when trumps and sure tricks exceed
  // the tricks left.
  return static_cast<std::int16_t>(e.CountTricksLeft() - block.row[kRowClassCounts + kTrumpClass] - sure);
}

std::int16_t V4Rules::CountSureWinners(TrickEngine& e, std::int16_t seat, std::int16_t cardClass) {
  if (!e.IsSeat(seat) || cardClass < 0 || cardClass > kTrumpClass) return 0;
  const EngineSeatBlock& block = e.image.seats[seat];
  const PositionAnalysis& analysis = e.positionAnalysis;
  // The number of higher outstanding cards a card may have above it and still count. A negative
  // value is taken as 0.
  const int tolerance = std::max<int>(analysis.partnerCardRank, 0);
  const bool trumps = cardClass == kTrumpClass;
  // While a second Herz 10 can still beat the first, a held one is not sure by rank alone and must
  // pass the opponent check below. The risk ends when the seat plays last or when both copies are
  // played or in its own hand.
  const bool herzTenRisk = e.SecondHerzTenBeatsFirst() && e.PositionInTrick(seat) != e.SeatCount() &&
                           e.IsHerzTenTrump(e.image.gameKind) &&
                           e.PlayedCopies(kHerzTen) + e.HeldCopies(seat, kHerzTen) != 2;
  const std::int16_t partner = analysis.partners[0];
  const std::int16_t first = e.ClassStartInHand(seat, cardClass);
  const std::int16_t n = block.row[kRowClassCounts + cardClass];
  int winners = 0;
  // The count runs down from the highest card and stops at the first one that fails, so the
  // winners form an unbroken run from the top.
  for (int i = n - 1; i >= 0; --i) {
    if (first + i < 0 || first + i >= kHandPlaces) break;
    const std::int16_t card = block.hand[first + i];
    const bool herzTen = trumps && card == kHerzTen && herzTenRisk;
    if (!herzTen && e.CountHigherOutstanding(seat, card) <= tolerance) {
      ++winners;
      continue;
    }
    if (analysis.opponentCount == 0 || analysis.opponents[0] == -1) break;
    bool stopped = false;
    for (std::int16_t opponent : analysis.opponents) {
      if (!e.IsSeat(opponent)) continue;
      const std::int16_t most = e.LikelyMaxClassCount(opponent, cardClass);
      // An unknown maximum stops the count, because the opponent might hold a higher card. A
      // maximum of 0 takes this opponent out of the comparison.
      if (most == -1) {
        stopped = true;
        break;
      }
      if (most == 0) continue;
      const std::int16_t highest = e.HighestOutstandingCard(opponent, cardClass);
      // Trumps need the engine's own comparison, and an equal trump also stops the count. In a
      // plain suit only a strictly higher code does, so an equal card does not.
      if (trumps ? (IsCard(highest) && e.BeatsOrEquals(highest, card)) || (herzTen && highest == kHerzTen)
                 : highest > card) {
        stopped = true;
        break;
      }
    }
    if (stopped) break;
    // With no partner known, the card counts only once the teams are known. With a partner, that
    // seat must be able to hold at least one card of the class.
    const bool counts = partner == -1 ? e.AreTeamsKnown() : e.LikelyMaxClassCount(partner, cardClass) >= 1;
    if (!counts) break;
    ++winners;
  }
  // This fallback counts held copies of an announced card. The Sau counts only if no other seat
  // has announced a Supersau above it.
  if (winners == 0) {
    if (e.supersauAnnouncer == seat) winners += e.HeldCopies(seat, e.SupersauCard());
    if (e.sauAnnouncer == seat && (e.supersauAnnouncer == -1 || e.supersauAnnouncer == seat))
      winners += e.HeldCopies(seat, kKaroAce);
  }
  return static_cast<std::int16_t>(winners);
}

// --- Sure trumps.

void V4Rules::CountSureTrumps(TrickEngine& e, std::int16_t seat, std::int16_t other, std::int16_t& sure,
                              std::int16_t& spare) {
  // Both results are cleared before any check, so every early return leaves defined values.
  sure = spare = 0;
  if (!e.IsSeat(seat)) return;
  sure = e.CountSureWinners(seat, kTrumpClass);
  const bool reading = e.image.positionReading != 0;
  if (!e.AreTeamsKnown() || !reading) {
    if (!reading || e.AreTeamsGiven()) return;
    // An announced Sau or Supersau is a sure trump of whoever announced it.
    const std::int16_t announcers[2] = {e.supersauAnnouncer, e.sauAnnouncer};
    const std::int16_t cards[2] = {e.SupersauCard(), kKaroAce};
    for (int k = 0; k < 2; ++k) {
      if (announcers[k] == -1) continue;
      const int played = e.PlayedCopies(cards[k]);
      // When `other` is the announcer, each unplayed copy is added to `spare`: none played adds 2,
      // one played adds 1. An announcer who is not `other` and still has a copy unplayed ends the
      // count, but what was added before stays.
      if (announcers[k] == other) {
        spare = static_cast<std::int16_t>(spare + 2 - played);
      } else if (played < 2) {
        return;
      }
    }
    if (e.image.seats[seat].row[kRowOwnParty] == 0) return;
    if (e.HeldCopies(seat, kHerzTen) == 2 - e.PlayedCopies(kHerzTen)) ++spare;
    return;
  }

  spare = std::max(spare, e.positionAnalysis.partnerCardRank);
  if (e.image.play.trickNumber - 1 < e.LatePhaseTrick() - 3 || !e.IsSeat(other)) return;
  if (e.VoidLikelihood(other, kTrumpClass) == kCertainlyVoid) return;
  const std::uint8_t* places = e.image.seatPlaces[other].places;
  const int n = std::min<int>(e.CardsPerHand(), kHandPlaces);
  if (n <= 0) return;
  bool found = false;
  int at = -1;  // the place of the card c the count starts from
  int above = 0;
  // If the top place is already played, the walk goes down through played trumps that have nothing
  // higher outstanding, until it meets an unplayed place. The count then starts from the played
  // card just above that place.
  if (places[n - 1] != 0) {
    for (int p = n - 1; p >= 0 && !found; --p) {
      const std::int16_t card = places[p];
      if (card == 0) {
        // The first unplayed place below the walk of played trumps.
        found = p + 1 < n;
        at = p + 1;
        const std::int16_t o1 = e.positionAnalysis.opponents[0];
        const std::int16_t o2 = e.positionAnalysis.opponents[1];
        const std::int16_t own = e.image.seatPlaces[other].topCards[kTrumpClass];
        if (e.IsSeat(o1) && e.IsSeat(o2)) {
          const std::int16_t t1 = e.image.seatPlaces[o1].topCards[kTrumpClass];
          const std::int16_t t2 = e.image.seatPlaces[o2].topCards[kTrumpClass];
          above = IsCard(t1) && IsCard(t2) && IsCard(own) && !e.BeatsOrEquals(t1, own) && !e.BeatsOrEquals(t2, own)
                      ? 1
                      : 0;
        }
        break;
      }
      if (!e.IsTrump(card)) return;  // a played plain card ends the count
      if (e.CountHigherOutstanding(seat, card) != 0) break;
    }
  } else {
    // If the top place is unplayed, the highest played card is the start, and it must be a trump.
    // All places above it are then unplayed trumps: with 12 places and the card at index 9,
    // `above` is 2.
    int q = n - 1;
    while (q >= 0 && places[q] == 0) --q;
    if (q >= 0 && e.IsTrump(places[q])) {
      found = true;
      at = q;
      above = n - 1 - q;
    }
  }
  if (!found || at < 0 || at >= n) return;
  const std::int16_t c = places[at];
  int v = e.CountHigherOutstanding(seat, c);
  // The twin of the card may still be out among the places above it.
  if ((at == 0 || places[at - 1] != c) && !e.IsCardGone(c, e.HasTwoCopies())) ++v;
  // `v` is how many higher cards are out. With `above` at 2, a `v` of 2 gives 2 spare trumps, a
  // `v` of 3 gives 1, and a larger one leaves the earlier value. Both assignments replace the
  // value set from the partner's rank.
  if (above >= v) {
    spare = static_cast<std::int16_t>(above);
  } else if (above > 0 && v == above + 1) {
    spare = static_cast<std::int16_t>(above - 1);
  }
}

// --- The own side's trumps.

bool V4Rules::IsOwnSideTrumpStrong(TrickEngine& e) {
  const std::int16_t s = e.image.play.seatToMove;
  if (!e.IsSeat(s)) return false;
  const EngineSeatBlock& block = e.image.seats[s];
  std::int16_t team[3];
  e.GetTeamList(block.row[kRowOwnParty] != 0, team);
  for (std::int16_t seat : team) {
    if (!e.IsSeat(seat)) continue;
    std::int16_t level = -1;
    std::int16_t weight = -1;
    e.FindSeatAnnouncement(seat, level, weight);
    if (weight == -1) continue;
    // An announcement of any weight but 10 settles the question. Weight 10 does so only early:
    // with 12 cards per hand the limit is 16 / 3 = 5, so at least 6 tricks must be left.
    if (weight != 10) return true;
    if (e.CountTricksLeft() > (e.CardsPerHand() + 4) / 3) return true;
  }

  const std::int16_t own = block.row[kRowClassCounts + kTrumpClass];
  // `j` counts the seats that may still hold trumps. Returning at 0 also protects the divisions by
  // `j` further down.
  int j = own > 0 ? 1 : 0;
  for (std::int16_t x = 0; x < e.SeatCount() && x < kMaxSeats; ++x)
    if (x != s && e.VoidLikelihood(x, kTrumpClass) < kMayHold) ++j;
  if (j == 0) return false;

  const int out = e.CountOutstandingOfClass(kTrumpClass);
  const bool above5 = e.IsMoverStrengthAbove5();
  const bool above15 = e.IsMoverStrengthAbove15();
  if (above5 && out == 0 && own > 0) return true;
  const bool leads = s == e.image.trickLeader;
  int margin = 2;
  if (above15 && e.HoldsSureTopCard(kTrumpClass)) {
    if (!leads && own == 1 && out == 1) return false;
    margin = 1;
  }
  // The trumps not yet played, divided as a whole number among `j` seats, give the fair share.
  // With 5 own, 7 out and 4 seats the share is 3, so a team seat needs an estimate of 5, or 4 when
  // the margin is 1.
  const int d = own + out;
  for (std::int16_t seat : team)
    if (e.IsSeat(seat) && e.EstimatedClassCount(seat, kTrumpClass) >= d / j + margin) return true;
  int sum = 0;
  for (std::int16_t x = 0; x < e.SeatCount() && x < kMaxSeats; ++x) sum += e.LikelyMaxClassCount(x, kTrumpClass);
  // Maximum counts are used only when they add up to little more than the trumps left, for example
  // at most 11 for 10 trumps. Even then a team seat must reach the share plus 3.
  if (sum < d * 1.2) {
    for (std::int16_t seat : team)
      if (e.IsSeat(seat) && e.LikelyMaxClassCount(seat, kTrumpClass) >= d / j + 3) return true;
  }
  // The last chance is a single trump still out against at least two own ones. The seat must then
  // be leading the trick, or be strong and hold the sure top trump.
  if (!above5 || out != 1) return false;
  if (own < 2) return false;
  if (leads) return true;
  return above15 && e.HoldsSureTopCard(kTrumpClass);
}
