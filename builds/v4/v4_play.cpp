// The V4 play primitive. It differs from the main engine's in two places: the card now winning the trick is
// asked again between the two substitution hooks, and the card the second hook puts in place of the chosen
// one is taken from the hand place after the chosen one.
//
// A hook that names a card the seat does not hold at the place the primitive takes it from would leave the
// hand and the trick disagreeing: the card is then taken from the place where the seat holds it, and a card
// it does not hold at all is not substituted.
#include "builds/v4/v4_rules.h"
#include "frame/strings.h"

namespace {

int PlaceOf(const EngineSeatBlock& block, std::int16_t card) {
  for (int p = 0; p < kHandPlaces; ++p)
    if (block.hand[p] == card) return p;
  return -1;
}

}  // namespace

void V4Rules::ApplyPlay(TrickEngine& e, std::int16_t seat, std::int16_t place, std::int16_t reason) {
  if (!e.IsSeat(seat) || place < 0 || place >= kHandPlaces) {
    ReportProgramFault("ApplyPlay");
    return;
  }
  // A trial changes nothing but the seat's trick place and the trial words: the timed announcement check
  // waits for the real play.
  if (e.trialMode == 0) e.CheckAnnouncementTiming(seat);
  const bool mayChange = reason != kReasonHumanCard;
  if (mayChange) e.ShowPartnerCard(seat, place, reason);
  EngineSeatBlock& block = e.image.seats[seat];
  std::int16_t card = block.hand[place];
  if (mayChange) {
    const std::int16_t before = e.SubstituteCardBeforePlay(seat, card, place, e.WinningCardOfTrick());
    if (before != -1 && IsCard(before)) {
      const int held = block.hand[place] == before ? place : PlaceOf(block, before);
      if (held >= 0) {
        card = before;
        place = static_cast<std::int16_t>(held);
      }
    }
    const std::int16_t after = e.SubstituteCardAfterPlay(seat, card, e.WinningCardOfTrick());
    if (after != -1 && IsCard(after)) {
      const int held = place + 1 < kHandPlaces && block.hand[place + 1] == after ? place + 1 : PlaceOf(block, after);
      if (held >= 0) {
        card = after;
        place = static_cast<std::int16_t>(held);
      }
    }
  }

  if (e.trialMode != 0) {
    e.image.play.trickCards[seat] = card;
    e.trialPlace = place;
    e.trialReason = reason;
    return;
  }

  if (mayChange) {
    if (e.CanAnnounceSau(seat) && card == kKaroAce) {
      e.SetSauAnnouncer(seat);
    } else if (e.CanAnnounceSupersau(seat) && card == e.SupersauCard()) {
      e.SetSupersauAnnouncer(seat);
    }
  }
  e.AppendMoveLog(seat, card, reason);
  e.UpdateKnowledgeAfterPlay(seat, card, place);
  e.RemoveHandCard(block.hand, place);
  e.RemoveCardFromCounts(block, card);
  e.RecordCardInTrick(seat, card);
  e.InferPartiesAfterCard(seat);
  e.EvaluateTrickAfterCard(seat);
}
