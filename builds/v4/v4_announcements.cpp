// The V4 build's announcement decision of a seat defending against a solo. The lowest level a seat may
// still announce and the deciders of the normal games are the main engine's with the V4 build's switches
// (EngineCore::AnnouncementVariant); this decider counts its levels from the cards left over the hand's
// sure tricks by its own steps.
#include "builds/v4/v4_rules.h"

bool V4Rules::CanAnnounceNow(EngineCore& e, std::int16_t seat, std::int16_t& level) {
  level = -1;
  if (!e.IsSeat(seat)) return false;
  std::int16_t lowest = -1;
  if (!e.NextPossibleAnnouncement(seat, lowest)) return false;
  std::int16_t sure = 0, expected = 0, count = 0, draw = 0;
  e.AnalyseTrumps(seat, sure, expected, count, draw);
  if ((count == draw && expected < draw - 1) || (draw == count + 1 && expected != count) || count < draw) return false;
  const std::int16_t soloist = e.image.play.firstTeam[0];
  if (e.IsMoverStrengthAbove15() && e.IsSeat(soloist) && soloist == e.image.trickLeader && expected == 0 &&
      count == 1) {
    const std::int16_t led = e.image.play.trickCards[soloist];
    if (led == kNoCard || e.IsTrump(led)) return false;
  }
  EngineSeatBlock& block = e.image.seats[seat];
  e.EvaluateHand(block, e.image.gameKind.trumpSuit, e.image.gameKind.flags, seat, true);
  TrickEstimate total;
  e.SumClassEstimates(total, block);
  // The seat's cards left over its sure tricks, and its team's points.
  const int x = e.CardsPerHand() + 1 - e.image.play.trickNumber - total.sure;
  const int tp = e.TeamPoints(seat);
  const bool pointsReach = tp + 10 * total.sureHigh > 70;
  std::int16_t proposal = -1;
  if (x < -1 || x > 4) {
    if (pointsReach) proposal = 0;
  } else if (x == -1) {
    proposal = tp > 85 ? 4 : 3;
  } else if (x == 0) {
    // With many points but short of the trumps it must draw, the seat announces nothing.
    if (tp <= 67) {
      proposal = 2;
    } else if (expected >= draw) {
      proposal = 3;
    }
  } else if (x <= 2) {
    proposal = tp > 45 ? 2 : 0;
  } else if ((e.image.gameKind.flags & kKindFleischloser) != 0) {
    if (pointsReach) proposal = 0;
  } else {
    proposal = 0;
  }
  if (proposal == -1) return false;
  StoreIndexOrNone(level, lowest, proposal);
  switch (level) {
    case -1: return false;
    case 2:
      if (expected < draw / 2 || count < draw - 2) return false;
      break;
    case 3:
      if (expected < draw) return false;
      break;
    case 4:
      if (expected <= draw) return false;
      break;
    case 0:
    case 1:
      if (!(expected >= draw / 2 || count >= draw - 3)) return false;
      break;
    default:
      break;
  }
  return e.ResolveAnnouncementConvention(seat, level, false);
}
