// What the most derived Doppelkopf engine adds: the Fleischloser rating of very strong seats, the openings
// of a normal game and of an open Hochzeit by which very strong seats show their cards, and what a seat's
// play signalled, noted after every trick.
#include <bit>

#include "players/doko/doko_engine.h"

namespace {

using namespace move_reason;

constexpr std::int16_t kVeryStrongCode = 16;
// Row word 29 + 4 x suit: the probable tricks of the suit.
constexpr int kRowProbableTricks = kRowTrickEstimates + 2;
constexpr std::int16_t kLastSignalTrick = 6;

// Masks hold two bits per suit, one per copy, so the result is 0 to 2. Example: for suit 2 and
// mask 0x30 the shift by 4 leaves 3, two cards. The unsigned cast keeps a negative mask from
// shifting in sign bits.
int SuitBits(std::int16_t mask, int suit) {
  return std::popcount(static_cast<unsigned>((static_cast<std::uint16_t>(mask) >> (2 * suit)) & 3u));
}

int CountInHand(const EngineSeatBlock& block, std::int16_t card) {
  int n = 0;
  for (std::uint8_t place : block.hand) n += place == card ? 1 : 0;
  return n;
}

// The card that led the trick of the number (1-based), 0 when it was not played.
std::int16_t LeadOfTrick(const EngineImage& image, int number) {
  // Only finished tricks are read: in trick 2 the lead of trick 1 is available, while number 2
  // gives kNoCard.
  if (number < 1 || number > kMaxTricks || number >= image.play.trickNumber) return kNoCard;
  const TrickRecord& trick = image.play.tricks[number - 1];
  return trick.leader >= 0 && trick.leader < kMaxSeats ? trick.cards[trick.leader] : kNoCard;
}

}  // namespace

bool DokoEngine::IsSeatSwitchOn138And140(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const std::int16_t* row = image.seats[seat].row;
  return row[138] != 0 && row[139] > 2 && row[140] > 2;
}

void DokoEngine::RecordPresumedCard(std::int16_t seat, std::int16_t card, std::int16_t bothCopies,
                                    std::int16_t certainty) {
  if (!IsSeat(seat)) return;
  SeatObservationRecord& observed = image.observations[seat];
  // Each seat has one such note, so a later call replaces an earlier one. tail[0] is left alone,
  // as NoteTrumpOvertakeAfterTrick writes it.
  observed.tail[1] = card;
  observed.tail[2] = bothCopies;
  observed.tail[3] = certainty;
}

// ---- The Fleischloser rating.

bool DokoEngine::FindFleischlosLongSuit(const EngineSeatBlock& block, bool full, std::int16_t& length,
                                        std::int16_t& suit) {
  // Picks the longest suit, then asks whether its high cards carry it. Length and suit are filled
  // even when the answer is false. The full flag waives the demands on Tens and Kings but not the
  // basic one on Aces: both at lengths 5 to 7, at least one from 8 to 10.
  length = 0;
  suit = 0;
  for (std::int16_t s = kKaro; s <= kKreuz; ++s) {
    if (block.row[kRowClassCounts + s] > length) {
      length = block.row[kRowClassCounts + s];
      suit = s;
    }
  }
  const int asse = SuitBits(block.row[kRowRankMasks + 0], suit);
  const int tens = SuitBits(block.row[kRowRankMasks + 1], suit);
  const int koenige = SuitBits(block.row[kRowRankMasks + 4], suit);
  // The place of the strength code within its group of five: 16 gives 0, 19 gives 3, 20 gives 4.
  // RateNoTrumpKind tests for at least 16 before calling, so the remainder isn't negative there.
  const int r = (block.row[kRowStrength] - 1) % 5;
  switch (length) {
    case 5:
      if (asse != 2) return false;
      if (tens == 0) return full;
      if (tens == 2 || full) return true;
      if (r == 3 || r == 4) return false;
      // Exactly one Ten is left at this point. A remainder of 0 passes alone, 1 and 2 need a King,
      // and 3 and 4 have already failed.
      return r == 0 || koenige > 0;
    case 6:
    case 7:
      if (asse != 2) return false;
      if (tens == 0) return full;
      if (tens == 2 || full) return true;
      // Six cards pass with a remainder of 0 or 1, seven also with 2. Beyond that a King is
      // needed, and with a remainder of 3 both Kings.
      if (r + 1 < (length == 6 ? 3 : 4)) return true;
      if (koenige == 0) return false;
      return !(koenige == 1 && r + 1 == 4);
    case 8:
      if (asse == 0) return false;
      if (full) return true;
      if (asse == 1) return false;
      return !(tens == 0 && r == 3);
    case 9:
      if (asse == 2) return true;
      if (asse == 0) return false;
      if (full) return true;
      if (tens == 0) return false;
      return !(tens == 1 && r == 3);
    case 10:
      return asse > 0;
    case 11:
    case 12:
      return true;
    default:
      return false;
  }
}

// Sums the card points outside the long suit that may be lost. Aces don't count, nor does a Ten
// whose suit has at least two probable tricks. Example: a Ten in a suit with one probable trick
// and a King give 10 + 4 = 14 points, with tens 1 and kings 1.
std::int16_t DokoEngine::CountUnsafePoints(const EngineSeatBlock& block, std::int16_t suit, std::int16_t& tens,
                                           std::int16_t& kings) {
  tens = kings = 0;
  int points = 0;
  for (std::uint8_t card : block.hand) {
    if (!IsCard(card) || SuitOf(card) == suit || RankOf(card) == kRankAce) continue;
    if (RankOf(card) == kRankTen && block.row[kRowProbableTricks + 4 * SuitOf(card)] >= 2) continue;
    points += CardPointsOf(card);
    if (RankOf(card) == kRankTen) ++tens;
    if (RankOf(card) == kRankKoenig) ++kings;
  }
  return static_cast<std::int16_t>(points);
}

std::int16_t DokoEngine::RateNoTrumpKind(EngineSeatBlock& block, const GameKindRecord& kind, std::int16_t full,
                                         std::int16_t seat) {
  // The running kind is the rated one while the hand is rated, and back afterwards: the choice changes
  // only the seat's block.
  const GameKindRecord running = image.gameKind;
  // Until the running kind is put back, a return would leave the game with the wrong kind. The
  // hand is recounted before the tests because the strength check and FindFleischlosLongSuit read
  // its rows under the rated kind.
  image.gameKind = kind;
  SortAndCountHand(block, kHandPlaces, kind.trumpSuit, kind.flags, seat);
  std::int16_t length = 0;
  std::int16_t suit = 0;
  std::int16_t quality = -1;
  if (block.row[kRowStrength] >= kVeryStrongCode && FindFleischlosLongSuit(block, full != 0, length, suit) &&
      SeatHasLead(seat)) {
    // Counts the Aces outside the long suit: eight bits for four suits, less the long suit's pair.
    // Example: mask 0x8D with suit 1 loses 0x0C, leaving 0x81 and k = 2.
    const int k = std::popcount(static_cast<unsigned>(static_cast<std::uint16_t>(block.row[kRowRankMasks + 0]) &
                                                      ~(3u << (2 * suit)) & 0xFFu));
    const bool due = ShouldPlaySoloNow(block, seat);
    std::int16_t tens = 0;
    std::int16_t kings = 0;
    const int pts = CountUnsafePoints(block, suit, tens, kings);
    // The longer the suit, the fewer outside Aces settle the quality without a look at the points:
    // four at length 5, three at 6, two at 7, one at 8. With one Ace fewer the unsafe points
    // decide.
    switch (length) {
      case 5:
        if (k > 3) {
          quality = 16;
        } else if (k == 3) {
          // Each loose Ten, up to three, raises the limit by 6, from 14 to 20, 26 and 32. Example:
          // 24 points with two Tens give 8, with one Ten 24.
          if (pts < 15 || (tens == 1 && pts <= 20) || (tens == 2 && pts <= 26) || (tens == 3 && pts <= 32)) {
            quality = 8;
          } else {
            quality = 24;
          }
        }
        break;
      case 6:
        if (k > 2) {
          quality = 16;
        } else if (k == 2) {
          if (pts < 8 || (tens == 1 && pts < 14)) {
            quality = 8;
          } else if (pts < 13 || (due && pts < 43)) {
            quality = 24;
          }
        }
        break;
      case 7:
        if (k > 1) {
          quality = 16;
        } else if (k == 1) {
          if (pts < 1) {
            quality = 8;
          } else if (pts < 9 || (due && pts < 38)) {
            quality = 24;
          }
        }
        break;
      case 8:
        if (k > 0) {
          quality = 8;
        } else if (pts < 3 || (due && pts < 33)) {
          quality = 32;
        }
        break;
      default:
        if (length >= 9) quality = 8;
        break;
    }
  }
  // A quality still at -1 means that no case above applied, whether for strength, suit, lead, Aces
  // or points. The base class then rates the block, which is already sorted for this kind.
  if (quality < 0) quality = EngineRoot::RateNoTrumpKind(block, kind, full, seat);
  image.gameKind = running;
  return quality;
}

// ---- The openings.

bool DokoEngine::ChooseCardPartnerOpen(std::int16_t seat) {
  const std::int16_t m = Mover();
  if (!IsSeat(m)) return false;
  const std::int16_t rule = ApplyRuleStrategy(m);
  // A rule card goes first, even for seats that the next line sends to the base cascade. If it
  // can't be played, the choice goes on normally.
  if (IsCard(rule) && PlayCard(m, rule, kOpeningStrategy)) return true;
  if (SecondHerzTenBeatsFirst() || !IsMoverStrengthAbove15()) return DokoEngineLevel4::ChooseCardPartnerOpen(seat);
  const std::int16_t announcer = static_cast<std::int16_t>(image.declarerSeat);
  const std::int16_t t = image.play.trickNumber;
  const std::int16_t w = WinningCardOfTrick();
  const std::int16_t leader = image.trickLeader;
  const std::int16_t led = LedCard();
  const EngineSeatBlock& block = image.seats[m];
  const bool leads = m == leader;
  const std::int16_t lead1 = LeadOfTrick(image, 1);
  const std::int16_t lead2 = LeadOfTrick(image, 2);

  if (m == announcer && leads) {
    if (t > 1 && (lead1 == kKaroAce || lead2 == kKaroAce) && IsSeatSwitchOn138And140(m) && PlayTopValueTrump(m, true))
      return true;
    if (t < 3) {
      if (lead1 == kHerzTen && t == 2) {
        const std::int16_t partner = PresumedPartner();
        // While no partner is presumed, all the other seats must have the switch on; with a
        // presumed partner its switch alone decides.
        bool others = true;
        for (std::int16_t x = 0; x < kMaxSeats; ++x)
          if (x != m) others = others && IsSeatSwitchOn141(x);
        if (CountInHand(block, kPikDame) > 0 &&
            ((!IsSeat(partner) && others) || (IsSeat(partner) && IsSeatSwitchOn141(partner))) &&
            PlayCard(m, kPikDame, kOpeningStrategy))
          return true;
        if (PlayTopValueTrump(m, true)) return true;
      } else if ((lead1 == kHerzTen || lead2 == kHerzTen) && PlayTopValueTrump(m, true)) {
        return true;
      }
      // Trumps held plus trumps already played give the trumps dealt, so leading one doesn't
      // change the branch: six in hand and one played still count as 7.
      const int dealt = TrumpsHeld(m) + image.playedByClass[m][kTrumpClass];
      // With one Herz Ten its lead needs more than six dealt trumps; with two the leads need more
      // than five. Whatever fails leaves the switch and ends in the base cascade.
      switch (CountInHand(block, kHerzTen)) {
        case 0:
          if (PlaySingleAceEarly(m, false)) return true;
          if (dealt < 7) {
            if (PlaySafestPlainCard(m, false) || DiscardTenOrAce(m)) return true;
          } else if (PlayFoxToPartner(m) || PlaySafestPlainCard(m, false) || PlaySureCard(m, false) ||
                     LeadSuitPartnerLacks(m)) {
            return true;
          }
          if (PlayTopValueTrump(m, true)) return true;
          break;
        case 1:
          if (PlaySingleAceEarly(m, true)) return true;
          if (dealt > 6 && PlayNamedCard(m, kHerzTen)) return true;
          break;
        default:
          if (dealt > 5) {
            if (t == 1) {
              if (PlayNamedCard(m, kKreuzDame)) return true;
            } else if (PlaySingleAceEarly(m, true) || PlayTopValueTrump(m, true)) {
              return true;
            }
          }
          break;
      }
    }
  } else if (m == announcer) {
    if (led == kKaroAce && IsSeatSwitchOn138And140(m) && CanSeatToMoveBeat(w)) {
      if (PositionInTrick(m) == SeatCount() && TrumpTrick(m, w, true)) return true;
      if (PlayHighestOfClass(m, kTrumpClass)) return true;
    }
  } else if (!leads || t > 2) {
    if (CountInHand(block, kPikDame) > 0 && leader == announcer && IsSeatSwitchOn149(announcer) && IsTrumpCard(led) &&
        t > 1) {
      // The announcer led and won trick 1 (or, now in trick 3, trick 2) with a Kreuz or Pik Dame.
      auto ledAndWonWithDame = [&](int number) {
        if (number < 1 || number >= t) return false;
        const TrickRecord& trick = image.play.tricks[number - 1];
        const std::int16_t card = IsSeat(trick.leader) ? trick.cards[trick.leader] : kNoCard;
        return trick.leader == announcer && trick.winner == announcer && (card == kKreuzDame || card == kPikDame);
      };
      if ((ledAndWonWithDame(1) || (t == 3 && ledAndWonWithDame(2))) && CanSeatToMoveBeat(w) &&
          PlayHighestOfClass(m, kTrumpClass))
        return true;
    }
    const std::int16_t first = image.play.firstTeam[0];
    if (leader == first && led == kPikDame && t < 3 && IsSeatSwitchOn141(leader) && HoldsSureTopCard(kTrumpClass) &&
        PlayTopValueTrump(m, true))
      return true;
    return DokoEngineLevel4::ChooseCardPartnerOpen(seat);
  } else if (t <= 2 && CountInHand(block, kHerzTen) == 2) {
    // Both Herz Tens are in hand here. The announcer's switches choose the card, and if the Karo
    // Ace can't be played the Pik Dame isn't tried in its place.
    if (IsSeatSwitchOn138And140(announcer)) {
      if (PlayCard(m, kKaroAce, kOpeningStrategy)) return true;
    } else if (IsSeatSwitchOn141(announcer) && PlayCard(m, kPikDame, kOpeningStrategy)) {
      return true;
    }
  }
  return DokoEngineLevel4::ChooseCardPartnerOpen(seat);
}

bool DokoEngine::ChooseLeadCard(std::int16_t seat) {
  const std::int16_t m = Mover();
  if (!IsSeat(m)) return false;
  const std::int16_t rule = ApplyRuleStrategy(m);
  if (IsCard(rule) && PlayCard(m, rule, kOpeningStrategy)) return true;
  const EngineSeatBlock& block = image.seats[m];
  if (block.row[kRowOwnParty] == 0 || !IsMoverStrengthAbove15()) return DokoEngineLevel4::ChooseLeadCard(seat);
  const std::int16_t t = image.play.trickNumber;
  const std::int16_t trumps = TrumpsHeld(m);
  std::int16_t own = -1;
  std::int16_t weight = -1;
  FindSeatAnnouncement(m, own, weight);
  std::int16_t q1 = 0;
  std::int16_t q2 = 0;
  bool counted = false;
  if (own == -1) {
    if (t < 3 && trumps > 4 && TeamAnnouncementLevel(true) == -1 && CountInHand(block, kHerzTen) == 2) {
      const bool pikDame = CountInHand(block, kPikDame) > 0;
      const std::int16_t asse = block.row[kRowRankMasks + 0];
      // Two bits per suit from Karo upwards: 0xFC leaves out the Karo Aces, 0xF0 the Herz Aces as
      // well. Example: two Kreuz Aces, one Pik Ace and one Herz Ace are 0xD4, so k4 = 4 and k2 =
      // 3.
      const int k4 = std::popcount(static_cast<unsigned>(static_cast<std::uint16_t>(asse) & 0xFCu));
      const int k2 = std::popcount(static_cast<unsigned>(static_cast<std::uint16_t>(asse) & 0xF0u));
      bool ok = false;
      // Fewer trumps need more Aces. Five ask for four Aces outside Karo or three in Pik and
      // Kreuz; six with an empty side suit already pass with two outside Karo, or with fewer than
      // four losing cards; from eight on there is no further test.
      switch (trumps) {
        case 5:
          ok = k4 >= 4 || k2 > 2;
          break;
        case 6:
          if (k4 >= 4) {
            ok = true;
          } else if (block.row[kRowClassCounts + static_cast<int>(kHerz)] == 0 || block.row[kRowClassCounts + static_cast<int>(kPik)] == 0 ||
                     block.row[kRowClassCounts + static_cast<int>(kKreuz)] == 0) {
            ok = CountLosingCards(m) < 4 || k4 > 1;
          } else {
            ok = k2 > 1;
          }
          break;
        case 7:
          ok = k4 >= 4 || (block.row[kRowClassCounts + static_cast<int>(kHerz)] < 2 && k4 > 1) || k2 > 1;
          break;
        default:
          ok = true;
          break;
      }
      // A hand that passed prefers the Pik Dame and leads the Kreuz Dame only without one. A hand
      // that failed leads the Kreuz Dame in the branch below, with no announcement.
      const std::int16_t lead = ok && pikDame ? kPikDame : kKreuzDame;
      if (ok && CountInHand(block, lead) > 0) {
        // The Re goes with the Dame's lead; a seat that no longer holds the Kreuz Dame (it led it in the
        // first trick) or never held one (a Hochzeit's or a poverty's partner) says nothing for it.
        std::int16_t next = -1;
        bool lastMoment = false;
        if (NextPossibleAnnouncement(m, next) && next <= 1 && CanAnnounceNow(m, 1, lastMoment))
          MakeAnnouncement(m, 1);
        if (PlayCard(m, lead, kSureCard)) return true;
      } else if (!ok && PlayCard(m, kKreuzDame, kSureCard)) {
        return true;
      }
    }
  } else {
    const std::int16_t first = image.play.firstTeam[0];
    if ((image.gameKind.flags & kKindHochzeit) != 0 && m != first && t < 5 && IsSeat(first)) {
      int herzTens = CountInHand(block, kHerzTen);
      // Both copies must be in hand or played, so that no other seat can hold one. Two gone copies
      // are asked for first, as the single test would count them as one.
      herzTens += IsCardGone(kHerzTen, true) ? 2 : (IsCardGone(kHerzTen, false) ? 1 : 0);
      if (herzTens == 2) {
        if (CountInHand(block, kKaroAce) > 0 && IsSeatSwitchOn138And140(first)) {
          if (PlayCard(m, kKaroAce, kOpeningStrategy)) return true;
        } else if (CountInHand(block, kPikDame) > 0 && IsSeatSwitchOn141(first) &&
                   PlayCard(m, kPikDame, kOpeningStrategy)) {
          return true;
        }
      }
    }
    const std::int16_t p = PartnerAnnouncement(m);
    if (p != -1) {
      CountSureTrumps(m, PresumedPartner(), q1, q2);
      counted = true;
      if (q2 < q1) {
        std::int16_t s1 = 0, s2 = 0, n = 0, x = 0;
        AnalyseTrumps(m, s1, s2, n, x);
        if (q1 + q2 < x) {
          if (p < 3) {
            if (q1 > 1 && q2 == 0 && x <= q1 + 1 && RateClassRisk(kTrumpClass) && PlayHighestOfClass(m, kTrumpClass))
              return true;
          } else {
            ChooseFollowUpAnnouncement(m, false);
            if (RateClassRisk(kTrumpClass) &&
                ((p == 4 || own == 4) ? PlayLowTrump(m) : PlayTopValueTrump(m, true)))
              return true;
          }
        } else {
          ChooseFollowUpAnnouncement(m, false);
          if (RateClassRisk(kTrumpClass) && PlayHighestOfClass(m, kTrumpClass)) return true;
        }
      } else if (p == 3) {
        const std::int16_t opponent = image.play.secondTeam[0];
        EngineSeatBlock& mover = image.seats[m];
        // Two cases withdraw the planned announcement: an opponent with at least 3 in pointsTaken
        // while the mover has no sure trump, or exactly one sure trump with a Kreuz Dame in hand.
        // Otherwise the follow-up announcement is chosen before the lead.
        if (q1 == 0 && IsSeat(opponent) && image.play.pointsTaken[opponent] >= 3) {
          mover.row[kRowPlannedAnnouncement] = -1;
        } else if (q1 == 1 && CountInHand(mover, kKreuzDame) > 0) {
          mover.row[kRowPlannedAnnouncement] = -1;
        } else {
          ChooseFollowUpAnnouncement(m, false);
          if (RateClassRisk(kTrumpClass) && PlayTopValueTrump(m, true)) return true;
        }
      }
    }
  }
  if (trumps == CountTricksLeft()) {
    if (!counted) CountSureTrumps(m, PresumedPartner(), q1, q2);
    // Only trumps are left. With no sure trump at the partner, at least two own ones and at most
    // one that isn't sure, the highest is led: 4 trumps with 3 sure pass, 4 with 2 don't.
    if (q2 == 0 && trumps - q1 < 2 && q1 > 1 && PlayHighestOfClass(m, kTrumpClass)) return true;
  }
  return DokoEngineLevel4::ChooseLeadCard(seat);
}

// ---- After each trick.

std::int16_t DokoEngine::FindOpeningPartySignal(std::int16_t& foxSeat) {
  // Looks through the first two finished tricks and returns the leader of the first one that
  // carries a signal. foxSeat gets the seat that put a Karo Ace on that trick; it stays -1 if
  // there is none or if ScoresFoxCaught is false.
  foxSeat = -1;
  if (AreTeamsGiven()) return -1;
  for (int number = 1; number <= 2; ++number) {
    if (number >= image.play.trickNumber) break;
    const TrickRecord& trick = image.play.tricks[number - 1];
    const std::int16_t leader = trick.leader;
    if (!IsSeat(leader)) continue;
    const std::int16_t card = trick.cards[leader];
    const bool signal = (card == kHerzTen && IsSeatSwitchOn135(leader)) ||
                        ((card == kKreuzDame || card == kPikDame) && IsSeatSwitchOn132(leader));
    if (!signal) continue;
    if (ScoresFoxCaught()) {
      std::int16_t seat = NextSeat(leader);
      for (int k = 1; k < SeatCount(); ++k, seat = NextSeat(seat)) {
        if (trick.cards[seat] == kKaroAce) {
          foxSeat = seat;
          break;
        }
      }
    }
    return leader;
  }
  return -1;
}

void DokoEngine::UpdateSeatSignalsAfterTrick(std::int16_t leader, std::int16_t winner) {
  if (!IsSeat(leader) || !IsSeat(winner)) return;
  const bool hochzeit = (image.gameKind.flags & kKindHochzeit) != 0;
  if (!hochzeit) {
    if (!IsSeatSwitchOn132(winner)) return;
  } else if (!IsSeatSwitchOn138And140(leader) && !IsSeatSwitchOn141(leader) && !IsSeatSwitchOn145(leader) &&
             !IsSeatSwitchOn147(leader) && !IsSeatSwitchOn149(leader)) {
    return;
  }
  if (image.play.trickNumber > kLastSignalTrick || AreTeamsGiven()) return;
  const std::int16_t* cards = image.play.trickCards;
  const std::int16_t led = cards[leader];
  const std::int16_t winnerCard = cards[winner];
  const bool winnerLast = winner == PreviousSeat(leader);
  if (hochzeit) {
    // Applies to the trick that settled the partner. A winner in last position gets a presumed
    // Herz Ten, unless it won with the Pik Dame while holding a Herz Ten; then the Pik Dame is
    // noted with bothCopies set. A winner in an earlier position gets the card it played.
    if (image.play.hochzeitSettledTrick == image.play.trickNumber - 1 && leader != winner && winnerCard != kHerzTen) {
      if (winnerLast) {
        if (winnerCard == kPikDame && CountInHand(image.seats[winner], kHerzTen) > 0) {
          RecordPresumedCard(winner, kPikDame, 1, 100);
        } else {
          RecordPresumedCard(winner, kHerzTen, 0, 100);
        }
      } else {
        RecordPresumedCard(winner, winnerCard, 0, 100);
      }
    }
    if (IsSeatSwitchOn138(leader) && led == kKaroAce) {
      RecordPresumedCard(leader, kHerzTen, CountInHand(image.seats[leader], kHerzTen) == 2 ? 1 : 0, 100);
      const std::int16_t first = image.play.firstTeam[0];
      if (IsSeat(first) && !BeatsOrEquals(kKreuzDame, image.observations[first].tail[1]))
        RecordPresumedCard(first, kKreuzDame, CountInHand(image.seats[first], kHerzTen) == 2 ? 1 : 0, 100);
    }
  }
  if (image.seats[winner].row[kRowOwnParty] != 1) return;
  std::int16_t h = -1;
  std::int16_t l = -1;
  if (image.play.firstTeam[1] != -1) {
    h = image.play.firstTeam[0];
    l = image.play.firstTeam[1];
  } else {
    const std::int16_t first = image.play.firstTeam[0];
    if (first == -1) return;
    std::int16_t fox = -1;
    h = FindOpeningPartySignal(fox);
    if (h == -1) return;
    // The signalling leader is one of the pair. If it is the known first-party seat itself, the
    // other is the seat that gave it the fox; if it is another seat, the known one completes the
    // pair.
    l = h == first ? fox : first;
    if (l == -1) return;
  }
  const bool leaderListed = leader == h || leader == l;
  if (RankOf(led) == kRankDame && IsCard(led) && winner == leader && leaderListed) {
    RecordPresumedCard(winner, winnerCard, 0, 90);
  } else if (leaderListed && (winner == h || winner == l) && !winnerLast && IsTrumpCard(led)) {
    // Trick points are tested before the Dame: 13 or more give 85 even for a Dame, fewer with a
    // Dame give 75, and the rest stay at 65.
    std::int16_t certainty = 65;
    if (TrickPoints(true) >= 13) {
      certainty = 85;
    } else if (RankOf(winnerCard) == kRankDame) {
      certainty = 75;
    }
    RecordPresumedCard(winner, winnerCard, 0, certainty);
  }
}

// Notes a last seat that overtook a trump lead with a far higher trump than the trick needed. The
// first such case of a seat is kept, since a nonzero pairs[10][1] ends the method.
void DokoEngine::NoteTrumpOvertakeAfterTrick(std::int16_t leader, std::int16_t winner) {
  if (!IsSeat(leader)) return;
  const std::int16_t last = PreviousSeat(leader);
  if (!IsSeat(last)) return;
  SeatObservationRecord& observed = image.observations[last];
  const std::int16_t* cards = image.play.trickCards;
  if (observed.pairs[10][1] != 0 || !IsTrumpCard(cards[leader]) || last != winner) return;
  std::int16_t best = cards[leader];
  std::int16_t seat = NextSeat(leader);
  for (int k = 0; k < 2; ++k, seat = NextSeat(seat))
    if (IsCard(cards[seat]) && !BeatsOrEquals(best, cards[seat])) best = cards[seat];
  const std::int16_t mover = image.play.seatToMove;
  if (!IsSeat(mover)) return;
  // The gap is counted in higher cards still outstanding as the mover sees them. Example: 9 above
  // the best earlier card and 2 above the one played differ by 7, which is noted; a gap of 6 is
  // enough, 5 isn't.
  if (CountHigherOutstanding(mover, best) - CountHigherOutstanding(mover, cards[last]) >= 6) {
    observed.pairs[10][1] = best;
    observed.tail[0] = cards[last];
  }
}
