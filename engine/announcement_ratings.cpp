// The ratings behind the announcement decisions: the hand rating of a seat (lower is stronger), the
// estimate of the card points its team will end with, the plain cards that are no sure tricks, and the
// sums of what the Fleischloser observer noted about the other seats.
#include <algorithm>
#include <cmath>

#include "engine/engine_core.h"

namespace {

// A mask carries two neighbouring bits per suit, one for each copy: for suit 1 these are bits 2
// and 3, so 0x0C yields 2 and 0x04 yields 1.
int CopiesOfSuit(int mask, int suit) { return ((mask >> (2 * suit)) & 1) + ((mask >> (2 * suit + 1)) & 1); }

// Card points added through a fraction are worked out in single precision and cut off towards zero.
int Fraction(int value, float factor) {
  // Truncation means a share is never rounded up: 31 at 0.9 is 27.9 and counts as 27.
  return static_cast<int>(std::trunc(static_cast<float>(value) * factor));
}

}  // namespace

std::int16_t EngineCore::SumObservedWords(std::int16_t seat, std::int16_t k) {
  // The values lie in words 103 to 106 and their gates in 107 to 110; a larger k would read gates
  // as values.
  if (k < 0 || k > 3) return 0;
  int sum = 0;
  for (std::int16_t other = 0; other < SeatCount() && other < kMaxSeats; ++other) {
    if (other == seat || !IsSeatSwitchOn101(other)) continue;
    const std::int16_t* row = image.seats[other].row;
    // A value joins the sum only once its gate word has reached 100.
    if (row[107 + k] > 99) sum += row[103 + k];
  }
  return static_cast<std::int16_t>(sum);
}

// Trumps are left out. A suit's losers are its cards minus the trick estimate, so three cards with
// an estimate of 1 add 3 to plainCards and 2 to the result.
std::int16_t EngineCore::CountPlainLosers(std::int16_t seat, std::int16_t& plainCards) {
  plainCards = 0;
  if (!IsSeat(seat)) return 0;
  const std::int16_t* row = image.seats[seat].row;
  int losers = 0;
  for (int suit = kKaro; suit <= kKreuz; ++suit) {
    const int held = row[kRowClassCounts + suit];
    if (held <= 0) continue;
    plainCards = static_cast<std::int16_t>(plainCards + held);
    losers += held - row[kRowTrickEstimates + 4 * suit];
  }
  return static_cast<std::int16_t>(losers);
}

double EngineCore::RateHandForAnnouncement(std::int16_t seat, bool firstTrick) {
  // Far above the 3.5 at which ChooseReConvention gives up, so this value can't be mistaken for a
  // real rating.
  constexpr double kNoAnnouncement = 1000.0;
  if (!IsSeat(seat)) return kNoAnnouncement;
  const std::int16_t* row = image.seats[seat].row;
  // Trumps already played are added back, which makes this a test of the original holding: five in
  // hand and three played still pass.
  if (row[kRowClassCounts + kTrumpClass] + image.playedByClass[seat][kTrumpClass] < 8) return kNoAnnouncement;
  const int damen = row[kRowRankCounts + 2];
  const int damenMask = row[kRowRankMasks + 2];
  const int asse = row[kRowRankMasks + 0];
  const int h = HeldCopies(seat, kHerzTen);
  if (image.play.trickNumber == 1 && !firstTrick) {
    // In trick 1 without the flag, a hand with a Herz ten needs four queens, or three with a mask
    // of at least 28. Without one it needs five, or four with a mask of at least 71.
    if (h > 0 ? damen < 3 || (damen == 3 && damenMask < 28) : damen < 4 || (damen == 4 && damenMask < 71))
      return kNoAnnouncement;
  }
  // Each Herz ten neither held nor already played may still be against the seat and costs a full
  // point: holding one with none played starts the rating at 1.
  double r = 2 - h - PlayedCopies(kHerzTen);
  const std::int32_t trumpSuit = image.gameKind.trumpSuit;
  // A suit played twice already is less of a risk later in the game.
  auto early = [&](int suit) {
    // Without firstTrick this is true for every suit, so the count of played cards matters only
    // when the flag is set.
    return !firstTrick || CountPlayedOfSuit(static_cast<std::int16_t>(suit)) < 2;
  };
  for (int suit = kKaro; suit <= kKreuz; ++suit) {
    if (suit == trumpSuit || suit == kHerz) continue;
    if (row[kRowClassCounts + suit] > 0 && CopiesOfSuit(asse, suit) == 0) r += early(suit) ? 1.0 : 0.5;
  }
  r += (2 - HeldCopies(seat, kKreuzDame) - PlayedCopies(kKreuzDame)) * 0.5;
  if (row[kRowOwnParty] != 0) {
    // The first team pays at most one half point for lacking a Pik Dame, while the other side pays
    // for each copy still out.
    if (HeldCopies(seat, kPikDame) == 0) r += 0.5;
  } else {
    r += (2 - HeldCopies(seat, kPikDame) - PlayedCopies(kPikDame)) * 0.5;
  }
  for (int suit = kKaro; suit <= kKreuz; ++suit) {
    if (suit == trumpSuit) continue;
    const int held = row[kRowClassCounts + suit];
    if (suit == kHerz) {
      if (held > 0 && CopiesOfSuit(asse, kHerz) == 0) r += 0.5;
    } else if (held == 2 && CopiesOfSuit(asse, suit) < 2) {
      // The weights run opposite to those for a missing ace: a two-card suit without both aces
      // costs more once two of its cards are gone.
      r += early(suit) ? 0.5 : 1.0;
    }
  }
  const std::int16_t leader = image.trickLeader;
  const std::int16_t led = IsSeat(leader) ? image.play.trickCards[leader] : kNoCard;
  if (seat != leader && IsCard(led) && RankOf(led) == kRankAce) {
    const std::int16_t ledClass = CardClass(led);
    // A led ace hurts only a seat that holds its class and must follow; a void seat pays nothing.
    if (ledClass >= 0 && row[kRowClassCounts + ledClass] > 0) r += 0.5;
  }
  return r;
}

std::int16_t EngineCore::RateAnnouncementSituation(std::int16_t seat) {
  if (!IsSeat(seat)) return 0;
  // The estimate starts from the points the team already has and adds expected gains. With fewer
  // than six trumps, counted over held and played ones, the bare points are returned without the
  // strength scaling at the end.
  int p = TeamPoints(seat);
  const std::int16_t* row = image.seats[seat].row;
  if (row[kRowClassCounts + kTrumpClass] + image.playedByClass[seat][kTrumpClass] < 6)
    return static_cast<std::int16_t>(p);

  const std::int32_t trumpSuit = image.gameKind.trumpSuit;
  const bool suitKnown = trumpSuit >= kKaro && trumpSuit <= kKreuz;
  // These counts are a stock that the void suits below draw from, so the same trump ace isn't
  // credited to two ruffs. Without a valid trump suit the stock is empty.
  std::int16_t aces = suitKnown ? static_cast<std::int16_t>(CopiesOfSuit(row[kRowRankMasks + 0], trumpSuit)) : 0;
  std::int16_t tens = suitKnown ? static_cast<std::int16_t>(CopiesOfSuit(row[kRowRankMasks + 1], trumpSuit)) : 0;
  std::int16_t koenige = suitKnown ? static_cast<std::int16_t>(CopiesOfSuit(row[kRowRankMasks + 4], trumpSuit)) : 0;

  // The seat looks at the trick as if it were to move.
  const std::int16_t mover = image.play.seatToMove;
  // CanSeatToMoveBeat judges by this shared field. No return may be added before it is restored,
  // or the game would go on with the wrong seat to move.
  image.play.seatToMove = seat;
  const std::int16_t leader = image.trickLeader;
  bool canTake = seat == leader;
  // The previous seat has played and this one hasn't, so the seat is next in the trick; in any
  // other place except the lead canTake stays false.
  if (!canTake && image.play.trickCards[PreviousSeat(seat)] != 0 && image.play.trickCards[seat] == 0) {
    const std::int16_t led = image.play.trickCards[leader];
    const std::int16_t winning = WinningCardOfTrick();
    const std::int16_t ledClass = CardClass(led);
    if (ledClass == kTrumpClass) {
      canTake = row[kRowClassCounts + kTrumpClass] > 0 && CanSeatToMoveBeat(winning) &&
                HoldsSureTopCard(kTrumpClass);
    } else if (ledClass >= 0 && ledClass != kHerz && !IsTrump(winning)) {
      int inTrick = 0;
      for (std::int16_t card : image.play.trickCards)
        inTrick += IsCard(card) && CardClass(card) == ledClass ? 1 : 0;
      // Cards of the suit lying in the current trick are subtracted, so the test asks whether the
      // suit appeared in an earlier trick.
      const bool firstRound = CountPlayedOfSuit(ledClass) - inTrick <= 0;
      const bool ruffs = row[kRowClassCounts + ledClass] == 0 && row[kRowClassCounts + kTrumpClass] > 0;
      canTake = firstRound && CanSeatToMoveBeat(winning) && (ruffs || HoldsSureTopCard(ledClass));
    }
  }
  // Only that test looks from the seat's place; the cards still out are counted as they stand.
  image.play.seatToMove = mover;

  const bool herzTenTrump = IsHerzTenTrump(image.gameKind);
  for (int suit = kKaro; suit <= kKreuz; ++suit) {
    const int held = row[kRowClassCounts + suit];
    if (suit == trumpSuit) {
      const int k = HeldCopies(seat, kKreuzDame);
      const int pik = HeldCopies(seat, kPikDame);
      if (!herzTenTrump) {
        // One Kreuz Dame and one Pik Dame give 10 + 12 here and 8 on the next line, 30 in all; two
        // Kreuz Damen alone give 34.
        p += k == 0 || pik == 0 ? k * 17 : pik * 10 + k * 12;
        p += pik * 8;
      } else {
        const int herz = HeldCopies(seat, kHerzTen);
        p += herz * 25;
        if (k == 0 || pik == 0) {
          p += k * (herz > 0 ? 12 : 17);
        } else {
          // With both kinds of black queen the bonus is flat, whatever their number: with one Herz
          // ten, 25 + 17 = 42.
          p += herz > 0 ? 17 : 22;
        }
      }
      continue;
    }
    const int played = CountPlayedOfSuit(static_cast<std::int16_t>(suit));
    if (held == 0) {
      // A suit to ruff: the trump spent on it carries its own points.
      const int v = TakeHighestCountedCard(aces, tens, koenige);
      // With a trump ace left, a void plain suit has a base of 11 + 20 = 31, worth 27 if nothing
      // of it was played and 23 after one card.
      const int base = v + (suit == kHerz ? 15 : 20);
      if (played == 0) {
        p += Fraction(base, 0.9f);
      } else if (played == 1) {
        p += Fraction(base, 0.75f);
      } else if ((played == 3 || played == 4) && suit != kHerz) {
        p += Fraction(v + 20, 0.5f);
      }
      continue;
    }
    const int ownAces = CopiesOfSuit(row[kRowRankMasks + 0], suit);
    if (played >= 2 || ownAces == 0) continue;
    const std::int16_t ace = CardOf(suit, kRankAce);
    // An ace counts only when the other copy can't compete, being in this hand or already played,
    // or when the seat is placed to take the trick.
    if (!(HeldCopies(seat, ace) + PlayedCopies(ace) >= 2 || canTake)) continue;
    const int out = CountOutstandingOfClass(static_cast<std::int16_t>(suit));
    const int points = ClassCardPoints(static_cast<std::int16_t>(suit), seat);
    // Three cards at the average value of those outstanding are added to the ace's 11: 28 points
    // over 6 cards give 14 + 11 = 25. The test on out avoids a division by zero.
    const int v = out > 0 ? static_cast<int>(std::trunc(points * 3.0 / out + 11.0)) : 11;
    static constexpr float kHerzShare[] = {0.0f, 0.66f, 0.5f, 0.25f};
    static constexpr float kSuitShare[] = {0.0f, 0.9f, 0.75f, 0.66f, 0.5f, 0.25f};
    float share = 0.0f;
    if (suit == kHerz) {
      if (held <= 3) share = kHerzShare[held];
    } else if (held <= 5) {
      // The longer the own suit, the smaller the share: 25 points count 22 for a single ace and 6
      // for five cards. The length test keeps the index inside the table.
      share = kSuitShare[held];
    }
    p += Fraction(v, share);
  }

  // Remainders 1 and 2 keep the full estimate, 3 cuts it to 95 percent, 0 and 4 to 90. An estimate
  // of 121 becomes 114 or 108, rounded down by integer division.
  switch (row[kRowStrength] % 5) {
    case 1:
    case 2:
      return static_cast<std::int16_t>(p);
    case 3:
      return static_cast<std::int16_t>(p * 95 / 100);
    default:
      return static_cast<std::int16_t>(p * 90 / 100);
  }
}
