// Kontra, Re, Supra and Resupra: a seat doubles only before its first card. The opponents decide Kontra
// and then Supra, the declarer's side Re and then Resupra, each by the trumps and the As-and-10 tricks of
// the hand; a soloist answers by the rating of its own game.
#include "players/schaf/schaf_engine.h"

namespace {

// Threshold of the As-and-10 tricks X (tenths) of each level, and the trump rows of the table.
constexpr int kKontraX = 40;
constexpr int kSupraX = 50;

}  // namespace

bool SchafEngineRules::MayAnnounceNow(std::int16_t seat) {
  if (!IsSeat(seat) || !WithKontra()) return false;
  if ((image.gameKind.flags & kKindAllPassed) != 0 || MaskedKind() == kKindHochzeit) return false;
  return CardsLeftInHand(seat, kHandPlaces) == CardsPerHand();
}

bool SchafEngineRules::CanAnnounceNow(std::int16_t seat, std::int16_t, bool& lastMoment) {
  lastMoment = false;
  return MayAnnounceNow(seat);
}

bool SchafEngineRules::DecideAnnouncementForSeat(std::int16_t seat, bool&) {
  if (!IsSeat(seat)) return false;
  announcementAsked[seat] = -1;
  const std::int16_t count = image.announcements.count;
  std::int16_t level = -1;
  bool yes;
  if (image.seats[seat].row[kRowOwnParty] != 0)
    yes = count == 3 ? DecideResupra(seat, level) : DecideRe(seat, level);
  else
    yes = count == 2 ? DecideSupra(seat, level) : DecideKontra(seat, level);
  return yes && MakeAnnouncement(seat, level);
}

bool SchafEngineRules::DoublingHandTest(std::int16_t seat, int threshold, int level) {
  EngineSeatBlock& block = image.seats[seat];
  std::int16_t sure = 0;
  std::int16_t probable = 0;
  std::int16_t trumps = 0;
  std::int16_t rounds = 0;
  AnalyseTrumps(seat, sure, probable, trumps, rounds);
  EvaluateHand(block, image.gameKind.trumpSuit, image.gameKind.flags, seat, true);
  TrickEstimate total;
  SumClassEstimates(total, block);
  const int x = 10 * total.sureHigh;
  // Tricks still to come beyond the sure ones, counted from the cards each seat was dealt.
  const int m = CardsPerHand() + 1 - image.play.trickNumber - total.sure;
  if (m >= 0 && m <= 4) return trumps > ClassSize(kTrumpClass, image.gameKind.trumpSuit, image.gameKind.flags) / 4;
  if (x >= threshold) return true;
  const int d = block.row[kRowRankCounts + 2];
  const int b = block.row[kRowRankCounts + 3];
  const bool given = AreTeamsGiven();
  const bool supraRows = level == kLevelSupra || level == kLevelResupra;
  switch (trumps) {
    case 5:
      return !supraRows && !given && (x >= 20 || d >= 3 || d + b >= 4);
    case 6:
      if (given) return false;
      return supraRows ? (x >= 20 || d >= 3 || d + b >= 5) : (x >= 10 || d >= 2 || d + b >= 4);
    case 7:
      return !supraRows || d + b >= 5;
    case 8:
      return true;
    default:
      return false;
  }
}

bool SchafEngineRules::DecideKontra(std::int16_t seat, std::int16_t& level) {
  level = -1;
  if (!MayAnnounceNow(seat) || IsBetteln() || !WithKontra()) return false;
  if (!DoublingHandTest(seat, kKontraX, kLevelKontra)) return false;
  level = kLevelKontra;
  return true;
}

bool SchafEngineRules::DecideRe(std::int16_t seat, std::int16_t& level) {
  level = -1;
  if (!MayAnnounceNow(seat) || image.announcements.count == 0) return false;
  bool yes;
  if (IsDeclarerSeat(seat) && AreTeamsGiven()) {
    const std::int16_t quality = KindQuality(seat, image.gameKind.trumpSuit, image.gameKind.flags);
    yes = quality == 16 || quality == 8;
  } else {
    yes = DoublingHandTest(seat, kKontraX, kLevelRe);
  }
  if (yes) level = kLevelRe;
  return yes;
}

bool SchafEngineRules::DecideSupra(std::int16_t seat, std::int16_t& level) {
  level = -1;
  if (!MayAnnounceNow(seat) || !WithSupra()) return false;
  if (!DoublingHandTest(seat, kSupraX, kLevelSupra)) return false;
  level = kLevelSupra;
  return true;
}

bool SchafEngineRules::DecideResupra(std::int16_t seat, std::int16_t& level) {
  level = -1;
  if (!MayAnnounceNow(seat) || image.announcements.count == 0) return false;
  bool yes;
  if (IsDeclarerSeat(seat) && AreTeamsGiven())
    yes = KindQuality(seat, image.gameKind.trumpSuit, image.gameKind.flags) == 8;
  else
    yes = DoublingHandTest(seat, kSupraX, kLevelResupra);
  if (yes) level = kLevelResupra;
  return yes;
}
