// The trump lead of a leader, declarer or defender: whether to draw trumps now and with which trump, by
// the trumps still out against the seat, its Buben and losing cards and whether its side is strong in
// trumps; and the declarer's choice among its low and middle trumps.
#include "players/skat/skat_play_support.h"

using namespace skat_play;

namespace {

// The first trump, from the one below the top down to the second-lowest, with exactly one higher trump
// still out; 0 when there is none.
std::int16_t FirstTrumpWithOneAbove(SkatEngineRules& e, std::int16_t seat) {
  // TrumpCard counts from the lowest trump, so with four held k runs 2, 1 and leaves out both the
  // top (3) and the lowest (0). With fewer than three trumps the loop does not run and kNoCard
  // comes back.
  const std::int16_t held = TrumpsHeld(e, seat);
  for (int k = held - 2; k >= 1; --k) {
    const std::int16_t card = TrumpCard(e, seat, k);
    if (e.CountHigherOutstanding(seat, card) == 1) return card;
  }
  return kNoCard;
}

}  // namespace

// True means a card has been played and the lead is settled; false leaves the choice to the
// caller, who can still use trumpsOut and favour, since both are set on that path too. The
// branches are tried in order and several fall through, so moving one changes which trump is led.
bool SkatEngineLevel2::TryTrumpLead(std::int16_t seat, std::int16_t& trumpsOut, bool& favour) {
  trumpsOut = 0;
  favour = false;
  if (!IsSeat(seat)) return false;
  const bool declarer = seat == image.declarerSeat;
  // For a defender out may be set to 0 although trumps are still out. It then passes the out <
  // held test and also reaches the out == 0 part at the end, so there 0 does not prove that the
  // opponents have no trumps.
  std::int16_t out = CountOutstandingOfClass(kTrumpClass);
  // A defender does not draw trumps the opponents are not dangerous with.
  if (out > 0 && !declarer && !RateClassRisk(kTrumpClass)) out = 0;
  trumpsOut = out;
  favour = IsPartnerTrumpStrong();

  // These counts are taken once, before any card is played; they stay valid because each
  // successful play returns at once.
  const std::int16_t held = TrumpsHeld(*this, seat);
  const std::int16_t buben = BubenHeld(*this, seat);
  const std::int16_t aces = AcesHeld(*this, seat);
  const std::int16_t losing = CountLosingCards(seat);
  const std::int16_t trick = image.play.trickNumber;
  const bool strong = IsMoverStrengthAbove15();
  const bool suitGame = IsSkatSuitGame(RunningFlags());

  if (!favour && held > 2) {
    // With four held and four out, the declarer or a defender with two Buben may draw; a defender
    // with one Bube needs fewer out than held.
    const bool allowed = declarer || buben > 1 ? out <= held : out < held;
    if (allowed) {
      if (out == 1 && PlayLowestOfClass(seat, kTrumpClass)) return true;
      // h is the number of trumps out above the seat's best one. If the second-best has the same
      // number above it, no outstanding trump lies between the two, so leading the top leaves an
      // equal one behind.
      const std::int16_t h = CountHigherOutstanding(seat, TrumpFromTop(*this, seat, 0));
      if (strong && held > 3 && buben > 0 && out == 2 &&
          h == CountHigherOutstanding(seat, TrumpFromTop(*this, seat, 1)) && PlayHighestHeld(*this, seat, kTrumpClass))
        return true;
      if (held > 3 && PlayLowestOfClass(seat, kTrumpClass)) return true;
      // Normally three trumps are held here, as longer holdings have led their lowest above.
      // FirstTrumpWithOneAbove then looks at the middle one alone, and the limit below 10 points
      // keeps a ten or ace from being led into the higher trump.
      if (h < 2) {
        if (out == 2 && h == 1) {
          const std::int16_t card = FirstTrumpWithOneAbove(*this, seat);
          if (IsCard(card) && CardPoints(card) < 10 && PlayHeldCard(*this, seat, card, move_reason::kNamedCard))
            return true;
        }
        if (PlayLowestOfClass(seat, kTrumpClass)) return true;
      }
    }
    // Reached even when more trumps are out than held: a declarer with over two losing cards still
    // draws.
    if (losing > 2 && declarer) {
      // Applies when the one trump that is not a Bube is a ten or ace, for example ten and two
      // Buben (3 - 2 == 1). The lowest Bube goes first; otherwise the next step would lead the
      // ten.
      if (variant.lowBubeBeforeFullTrump && buben > 1 && held - buben == 1 &&
          CardPoints(TrumpCard(*this, seat, 0)) > 9 && PlayHighTrumpOnly(seat))
        return true;
      if (PlayLowestOfClass(seat, kTrumpClass)) return true;
    }
    // Mainly for a defender whom the count test above stopped, such as one Bube with three held
    // and three out. Both opponents must still be able to hold a trump.
    if (losing == 0 && trick > 5 && held == out && MayHoldClass(positionAnalysis.opponents[0], kTrumpClass) &&
        MayHoldClass(positionAnalysis.opponents[1], kTrumpClass) && PlayLowestOfClass(seat, kTrumpClass))
      return true;
  }

  if (favour && out > 0) {
    const bool sure = HoldsSureTopCard(kTrumpClass);
    if (strong) {
      // This return ends the whole method, so the later branches for few trumps out are not tried
      // either.
      if (!declarer && out < 3 && aces < 2) return false;
      if (out < 3 && sure && PlayHighestHeld(*this, seat, kTrumpClass)) return true;
      if (out == 2 && buben > 0) {
        const std::int16_t top = TrumpFromTop(*this, seat, 0);
        const std::int16_t h = CountHigherOutstanding(seat, top);
        if (h == 1) {
          // A cheaper trump that stands as high as the top one goes first.
          std::int16_t chosen = top;
          // Walks down from the top and stops at the first trump with more than one higher one
          // out. It takes the first cheaper card, not the cheapest: below a Bube worth 2 an ace or
          // ten is passed over, while a nine worth 0 is chosen.
          for (int k = 1; k < held; ++k) {
            const std::int16_t card = TrumpFromTop(*this, seat, k);
            if (CountHigherOutstanding(seat, card) != 1) break;
            if (CardPoints(card) < CardPoints(top)) {
              chosen = card;
              break;
            }
          }
          if (PlayHeldCard(*this, seat, chosen, move_reason::kNamedCard)) return true;
        } else if (h == 0 && PlayHighestHeld(*this, seat, kTrumpClass)) {
          return true;
        }
      }
      if (sure && declarer && suitGame && out == 3 && held > 2) {
        const std::int16_t ace = TrumpSuitCard(*this, kRankAce);
        const std::int16_t ten = TrumpSuitCard(*this, kRankTen);
        // Counts whether the trump ace and ten are held or already played. With the ace held and
        // the ten unseen the sum is 1, so the ten may still be drawn and the highest trump is led
        // for it.
        const int accounted = (Holds(*this, seat, ace) ? 1 : 0) + (Holds(*this, seat, ten) ? 1 : 0) +
                              (PlayedMaskHas(*this, ace) ? 1 : 0) + (PlayedMaskHas(*this, ten) ? 1 : 0);
        if (accounted < 2 && PlayHighestHeld(*this, seat, kTrumpClass)) return true;
        const bool bothMayHold = MayHoldClass(positionAnalysis.opponents[0], kTrumpClass) &&
                                 MayHoldClass(positionAnalysis.opponents[1], kTrumpClass);
        // With ace and ten both accounted for, the finer choice is made only if at least one
        // opponent can hold no more trumps.
        if (!bothMayHold && ChooseTrumpToPlay(seat, true)) return true;
      }
    }

    bool goOn;
    if (declarer) {
      goOn = true;
    } else if (MayHoldClass(positionAnalysis.partners[0], kTrumpClass)) {
      // A partner who may still have trumps allows an equal count, except early with a short
      // holding: in trick 2 with four held, four out and one ace the seat does not go on.
      goOn = out <= held && !(trick < 4 && held < 5 && out == held && aces < 2);
    } else {
      goOn = out < held;
    }
    if (goOn) {
      if (buben > 1 && (held > 4 || out < 7)) {
        if (declarer) {
          // Without the Karo-Bube the second-highest trump is led; with it PlayHighTrumpOnly finds
          // the Karo-Bube itself, the lowest of the Buben.
          if (!Holds(*this, seat, kKaroBube) ? PlaySecondHighestHeld(*this, seat, kTrumpClass)
                                             : PlayHighTrumpOnly(seat))
            return true;
        } else if (CountSureWinners(seat, kTrumpClass) > 1 && PlayHighestHeld(*this, seat, kTrumpClass)) {
          return true;
        }
      }
      if (out == 1 && !sure && buben > 0) {
        // The trial shows which card the lowest-trump lead would pick without playing it. A nine
        // (0 points) is then really led, while a König (4) is held back and the lowest Bube goes
        // instead.
        const Trial trial = RunTrial(*this, seat, [&] { return PlayLowestOfClass(seat, kTrumpClass); });
        if (trial.found) {
          if (CardPoints(trial.card) < 3 ? PlayTrialCard(*this, seat, trial) : PlayHighTrumpOnly(seat)) return true;
        }
      }
      if (losing > 1 && held == 2 && out > 2) return false;
      if (declarer && suitGame && held > 2 && ChooseTrumpToPlay(seat, sure)) return true;
      if (PlayLowestOfClass(seat, kTrumpClass)) return true;
    }
  }

  if (out == 0) {
    if (held > 2 && !NextSeatRefusedTrump(seat)) {
      // This restrains Grand alone: a strong seat with three or more losing cards waits there
      // until after trick 4.
      const bool grandAllows = trick > 4 || !strong || losing < 3;
      if ((!IsSkatGrand(RunningFlags()) || grandAllows) && PlayLowestOfClass(seat, kTrumpClass)) return true;
    }
    if (losing < 2) {
      if ((held >= 2 || (trick > 7 && HoldsSureTopCard(kTrumpClass))) && PlayLowestOfClass(seat, kTrumpClass))
        return true;
    } else {
      // HasNearMasterSideSuit can be true for exactly two losing cards only, so the long suit lead
      // belongs to three or more. With two and no such suit nothing is led here.
      if (HasNearMasterSideSuit(seat, losing)) {
        if (PlayLowestOfClass(seat, kTrumpClass)) return true;
      } else if (losing > 2 && held > 0 && TryLongSuitLead(seat, true)) {
        return true;
      }
    }
  } else if (out == 1) {
    if (held > 1 && losing < 2 && PlayLowestOfClass(seat, kTrumpClass)) return true;
  }
  return false;
}

// Looks for a side suit of at least two cards, with a trick estimate of 1, whose top card has at
// most one higher card out. It serves only a declarer with two or more trumps and exactly two
// losing cards.
bool SkatEngineLevel2::HasNearMasterSideSuit(std::int16_t seat, std::int16_t losingCards) {
  if (!IsSeat(seat) || losingCards != 2 || seat != image.declarerSeat || TrumpsHeld(*this, seat) <= 1) return false;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (suit == image.gameKind.trumpSuit) continue;
    if (Row(*this, seat, kRowTrickEstimates + 4 * suit) != 1 || ClassHeld(*this, seat, suit) < 2) continue;
    const std::int16_t top = HandCard(*this, seat, ClassEndInHand(seat, suit));
    if (CountHigherOutstanding(seat, top) <= 1) return true;
  }
  return false;
}

// Tells whether the next seat failed to play a trump the last time this seat led one. Older trump
// leads do not count.
bool SkatEngineLevel2::NextSeatRefusedTrump(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const std::int16_t next = NextSeat(seat);
  // The scan starts at the last finished trick: in trick 4 that is index 2. In trick 1 it starts
  // at -1 and the answer is false.
  for (int t = image.play.trickNumber - 2; t >= 0; --t) {
    if (t >= kMaxTricks) continue;
    const TrickRecord& trick = image.play.tricks[t];
    if (trick.leader != seat || !IsTrump(trick.cards[seat])) continue;
    return !IsTrump(trick.cards[next]);
  }
  return false;
}

// Picks among the three lowest trumps by how many outstanding ones each passes, or turns to a Bube
// or the top trump when flag is set. False means no card was played, and TryTrumpLead then goes on
// to its own fallback.
bool SkatEngineLevel2::ChooseTrumpToPlay(std::int16_t seat, bool flag) {
  if (!IsSeat(seat)) return false;
  const std::int16_t held = TrumpsHeld(*this, seat);
  if (held < 3) return false;
  const std::int16_t buben = BubenHeld(*this, seat);
  const std::int16_t lowest = TrumpCard(*this, seat, 0);
  const std::int16_t second = TrumpCard(*this, seat, 1);
  const std::int16_t third = TrumpCard(*this, seat, 2);
  // The trumps are held upward, so e, g and h cannot rise: a higher card has no more trumps above
  // it than a lower one.
  const std::int16_t e = CountHigherOutstanding(seat, lowest);
  const std::int16_t g = CountHigherOutstanding(seat, second);
  const std::int16_t h = CountHigherOutstanding(seat, third);

  if (flag) {
    if (buben > 1) return PlayHighTrumpOnly(seat);
    if (held > 3 && e > 1) {
      // Here e equals g, so the second trump is worth no more than the lowest, but the third
      // passes something, as with 3, 3, 1. A third trump of 5 points or more is too dear and the
      // top one goes if there is a Bube.
      if (g >= e && h < g) {
        if (CardPoints(third) < 5) {
          if (PlayHeldCard(*this, seat, third, move_reason::kNamedCard)) return true;
        } else if (buben > 0 && PlayHighestHeld(*this, seat, kTrumpClass)) {
          return true;
        }
      } else if (g < e && CardPoints(second) <= 4 && PlayHeldCard(*this, seat, second, move_reason::kNamedCard)) {
        return true;
      }
    }
  }
  // With e = 4 and g = 2 the second trump passes two outstanding ones and is led if it costs at
  // most 4 points. If it is dearer the method ends here, without looking at the third.
  if (e - g > 1) return CardPoints(second) <= 4 && PlayHeldCard(*this, seat, second, move_reason::kNamedCard);
  if (g - h >= 2 && CardPoints(third) <= 4 && PlayHeldCard(*this, seat, third, move_reason::kNamedCard)) return true;
  if (seat == image.trickLeader && IsSkatSuitGame(RunningFlags()) && IsMoverStrengthAbove15() && g == 1) {
    // The cheapest of the trumps that are no longer worth keeping back.
    const int count = h == 1 ? held : held - 1;
    std::int16_t cheapest = kNoCard;
    for (int k = 0; k < count; ++k) {
      const std::int16_t card = TrumpCard(*this, seat, k);
      if (cheapest == kNoCard || CardPoints(card) < CardPoints(cheapest)) cheapest = card;
    }
    if (PlayHeldCard(*this, seat, cheapest, move_reason::kNamedCard)) return true;
  }
  return false;
}
