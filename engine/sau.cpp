// The Sau and Supersau and the special-point cards. Under "Sau" a seat holding both Karo Asse may
// announce them, and a Karo As then beats every trump; under "Supersau", after a Sau, both copies of the
// rules' Supersau card rank above it. The Fuchs (the trump suit's As) and the Kreuz Bube earn a special
// point when caught or when they take the last trick, by the rules. Here: who may and should announce,
// the tests on special-point cards in hand and in the trick, the three moves that play one (reason 28),
// and how many more announcements a side can afford.
#include <bit>

#include "engine/trick_engine.h"

using namespace move_reason;

namespace {

constexpr std::int16_t kFoxCaughtFlag = 1;
constexpr std::int16_t kFoxLastTrickFlag = 2;
constexpr std::int16_t kClubJackLastTrickFlag = 4;
constexpr std::int16_t kClubJackCaughtFlag = 8;
constexpr std::int16_t kFoxFlags = kFoxCaughtFlag | kFoxLastTrickFlag;
constexpr std::int16_t kClubJackFlags = kClubJackLastTrickFlag | kClubJackCaughtFlag;
constexpr std::int16_t kRichTrickValue = 16;

// The Fuchs: the As of the trump suit; none in a game without a trump suit.
std::int16_t FuchsOf(const TrickEngine& engine) {
  const std::int32_t suit = engine.image.gameKind.trumpSuit;
  return suit >= kKaro && suit <= kKreuz ? CardOf(suit, kRankAce) : kNoCard;
}

bool HoldsBothKaroAces(const EngineSeatBlock& block) { return (block.row[kRowRankMasks + 0] & 3) == 3; }

}  // namespace

void TrickEngine::SetSauAnnouncer(std::int16_t seat) { sauAnnouncer = seat; }
void TrickEngine::SetSupersauAnnouncer(std::int16_t seat) { supersauAnnouncer = seat; }

// --- Who may announce.

namespace {

// The seat may put a trump into the current trick: it leads, it follows a trump lead, or it cannot
// follow a plain lead.
bool MayPlayTrumpNow(TrickEngine& engine, std::int16_t seat) {
  const std::int16_t leader = engine.image.trickLeader;
  if (seat == leader) return true;
  if (leader < 0 || leader >= kMaxSeats) return false;
  const std::int16_t led = engine.image.play.trickCards[leader];
  if (!IsCard(led)) return false;
  const bool canFollow = engine.CanFollowLedClass(engine.image.play.seatToMove);
  return engine.CardClass(led) == kTrumpClass ? canFollow : !canFollow;
}

}  // namespace

bool TrickEngine::CanAnnounceSau(std::int16_t seat) {
  if (!IsSeat(seat) || rules.WithSau() == 0 || AreTeamsGiven()) return false;
  if (!HoldsBothKaroAces(image.seats[seat])) return false;
  return MayPlayTrumpNow(*this, seat);
}

bool TrickEngine::CanAnnounceSupersau(std::int16_t seat) {
  if (!IsSeat(seat) || rules.WithSupersau() == 0 || sauAnnouncer == -1 || AreTeamsGiven()) return false;
  const std::int16_t card = SupersauCard();
  int held = 0;
  const int places = MaxHandSize() < kHandPlaces ? MaxHandSize() : kHandPlaces;
  for (int p = 0; p < places; ++p) held += image.seats[seat].hand[p] == card ? 1 : 0;
  if (held != 2) return false;
  return MayPlayTrumpNow(*this, seat);
}

// --- Whether to announce now.

namespace {

// The announcement is worth it now: a trick worth taking, or late enough that the Asse take what is
// left.
bool ShouldAnnounceNow(TrickEngine& engine, std::int16_t seat) {
  if (engine.IsTrickSafeForPartner()) return false;
  if (engine.IsPartnerWinningTrick() && !engine.IsOpponentStillToPlay()) return false;
  const int points = engine.TrickPoints(false);
  const int trick = engine.image.play.trickNumber;
  auto worth = [&](int late) { return trick < 7 ? points >= 18 : points >= late; };
  const std::int16_t leader = engine.image.trickLeader;
  if (seat != leader) {
    const bool last = engine.PositionInTrick(seat) == engine.SeatCount();
    const bool trumpLead = engine.CardClass(engine.image.play.trickCards[leader]) == kTrumpClass;
    if (trumpLead) {
      if (!(engine.CanSeatToMoveBeat(engine.WinningCardOfTrick()) && last)) return worth(14);
    } else if (!last) {
      return worth(15);
    }
  }
  return trick >= (engine.IsWithoutNines() ? 7 : 10);
}

}  // namespace

bool TrickEngine::ShouldAnnounceSau(std::int16_t seat) {
  return CanAnnounceSau(seat) && ShouldAnnounceNow(*this, seat);
}

bool TrickEngine::ShouldAnnounceSupersau(std::int16_t seat) {
  return CanAnnounceSupersau(seat) && ShouldAnnounceNow(*this, seat);
}

bool TrickEngine::IsPartnerSauPlayedHere(std::int16_t seat) {
  const std::int16_t partner = positionAnalysis.partners[0];
  return CanAnnounceSupersau(seat) && IsSeat(partner) && sauAnnouncer == partner &&
         image.play.trickCards[partner] == kKaroAce;
}

// --- Special-point cards in the trick and in the hand.

bool TrickEngine::TrickSpecialValue(std::int16_t& value) {
  value = 0;
  const std::int16_t fuchs = FuchsOf(*this);
  const bool foxCaught = ScoresFoxCaught();
  const bool clubJackCaught = ScoresClubJackCaught();
  std::int16_t seat = image.trickLeader;
  for (int i = 0; i < SeatCount() && IsSeat(seat) && seat != image.play.seatToMove; ++i) {
    const std::int16_t card = image.play.trickCards[seat];
    if (foxCaught && card == fuchs && fuchs != kNoCard) value = static_cast<std::int16_t>(value + kFoxCaughtFlag);
    if (clubJackCaught && card == kKreuzBube) value = static_cast<std::int16_t>(value + kClubJackCaughtFlag);
    seat = NextSeat(seat);
  }
  if (TrickPoints(false) > 29) value = static_cast<std::int16_t>(value + kRichTrickValue);
  return value != 0;
}

namespace {

// Both copies of the card are held by the seat or played.
bool BothAccountedFor(TrickEngine& engine, std::int16_t seat, std::int16_t card) {
  if (seat < 0 || seat >= kMaxSeats || !IsCard(card)) return false;
  int held = 0;
  for (std::uint8_t place : engine.image.seats[seat].hand) held += place == card ? 1 : 0;
  const unsigned mask = static_cast<std::uint16_t>(engine.image.playedMasks[RankOf(card)]);
  return held + std::popcount((mask >> (2 * SuitOf(card))) & 3u) == 2;
}

}  // namespace

bool TrickEngine::AreCaughtCardsAccountedFor(std::int16_t seat) {
  if (AreTeamsGiven()) return true;
  if (ScoresFoxCaught() && !BothAccountedFor(*this, seat, FuchsOf(*this))) return false;
  return !ScoresClubJackCaught() || BothAccountedFor(*this, image.play.seatToMove, kKreuzBube);
}

bool TrickEngine::AreLastTrickCardsAccountedFor(std::int16_t seat) {
  if (AreTeamsGiven()) return true;
  if (ScoresFoxLastTrick() && !BothAccountedFor(*this, seat, FuchsOf(*this))) return false;
  return !ScoresClubJackLastTrick() || BothAccountedFor(*this, image.play.seatToMove, kKreuzBube);
}

bool TrickEngine::IsTrickContested(std::int16_t, std::int16_t) {
  if (!IsPartnerWinningTrick()) return true;
  return IsOpponentStillToPlay() && positionAnalysis.followFlag != 0;
}

bool TrickEngine::IsSpecialPointCard(std::int16_t card) {
  if (AreTeamsGiven()) return false;
  card &= 0xFF;
  const std::int16_t fuchs = FuchsOf(*this);
  if (fuchs != kNoCard && card == fuchs && (ScoresFoxLastTrick() || ScoresFoxCaught())) return true;
  return card == kKreuzBube && (ScoresClubJackLastTrick() || ScoresClubJackCaught());
}

bool TrickEngine::HeldSpecialCards(std::int16_t& flags) {
  flags = 0;
  const std::int16_t mover = image.play.seatToMove;
  if (AreTeamsGiven() || !IsSeat(mover)) return false;
  const std::int16_t fuchs = FuchsOf(*this);
  bool holdsFuchs = false;
  bool holdsClubJack = false;
  for (std::uint8_t card : image.seats[mover].hand) {
    holdsFuchs = holdsFuchs || (fuchs != kNoCard && card == fuchs);
    holdsClubJack = holdsClubJack || card == kKreuzBube;
  }
  if (holdsFuchs) {
    if (ScoresFoxLastTrick()) flags = static_cast<std::int16_t>(flags | kFoxLastTrickFlag);
    if (ScoresFoxCaught()) flags = static_cast<std::int16_t>(flags | kFoxCaughtFlag);
  }
  if (holdsClubJack) {
    if (ScoresClubJackLastTrick()) flags = static_cast<std::int16_t>(flags | kClubJackLastTrickFlag);
    if (ScoresClubJackCaught()) flags = static_cast<std::int16_t>(flags | kClubJackCaughtFlag);
  }
  return flags != 0;
}

bool TrickEngine::IsSpecialCardAtRisk(std::int16_t& flags) {
  if (!HeldSpecialCards(flags)) return false;
  const std::int16_t spendable = CountSpendableTrumps();
  if (spendable >= 4) return false;
  const std::int16_t mover = image.play.seatToMove;
  // A Fuchs that a Sau would turn into the top trump is not at risk.
  const bool sauPossible =
      sauAnnouncer != -1 || (rules.WithSau() != 0 && IsSeat(mover) && HoldsBothKaroAces(image.seats[mover]));
  if ((flags & kFoxCaughtFlag) != 0 && !sauPossible) return OpponentsMayOvertake(FuchsOf(*this), spendable);
  if ((flags & kClubJackCaughtFlag) != 0) return OpponentsMayOvertake(kKreuzBube, spendable);
  return false;
}

std::int16_t TrickEngine::FoxOfFlags(std::int16_t flags) {
  return (flags & kFoxCaughtFlag) != 0 ? FuchsOf(*this) : kNoCard;
}

std::int16_t TrickEngine::ClubJackOfFlags(std::int16_t flags) {
  return (flags & kClubJackCaughtFlag) != 0 ? kKreuzBube : kNoCard;
}

std::int16_t TrickEngine::SpecialCardOfFlags(std::int16_t flags) {
  const std::int16_t fox = FoxOfFlags(flags);
  return fox != kNoCard ? fox : ClubJackOfFlags(flags);
}

// --- Moves with a special-point card.

bool TrickEngine::LeadSpecialPointCard(std::int16_t seat, std::int16_t flags) {
  if ((flags & kFoxFlags) != 0) return PlayCard(seat, FuchsOf(*this), kSpecialPointCard);
  if ((flags & kClubJackFlags) != 0) return PlayCard(seat, kKreuzBube, kSpecialPointCard);
  return false;
}

bool TrickEngine::TakeWithSpecialPointCard(std::int16_t seat, std::int16_t flags, std::int16_t card) {
  const std::int16_t fuchs = FuchsOf(*this);
  if ((flags & kFoxFlags) != 0 && fuchs != kNoCard && !BeatsOrEquals(card, fuchs))
    return PlayCard(seat, fuchs, kSpecialPointCard);
  if ((flags & kClubJackFlags) != 0 && !BeatsOrEquals(card, kKreuzBube))
    return PlayCard(seat, kKreuzBube, kSpecialPointCard);
  return false;
}

bool TrickEngine::PlaySpecialPointCardOver(std::int16_t seat, std::int16_t card, std::int16_t flags) {
  std::int16_t special = FoxOfFlags(flags);
  if (special == kNoCard || BeatsOrEquals(card, special)) {
    special = ClubJackOfFlags(flags);
    if (special == kNoCard || BeatsOrEquals(card, special)) return false;
  }
  return PlayCard(seat, special, kSpecialPointCard);
}

// --- Announcement headroom.

std::int16_t TrickEngine::AnnouncementHeadroom() {
  const std::int16_t mover = image.play.seatToMove;
  const std::int16_t level = IsSeat(mover) ? image.positionWords[mover] : -1;
  int headroom;
  switch (level) {
    case 2: headroom = 2; break;
    case 3: headroom = 1; break;
    case 4:
    case 5: headroom = 0; break;
    default: headroom = 3; break;
  }
  // The other side's points so far; none while its list names no seat yet.
  const std::int16_t first = image.play.secondTeam[0];
  const int points = IsSeat(first) ? TeamPoints(first) : 0;
  headroom -= points < 60 ? points / 30 : (points + 1) / 30;
  switch (TeamListTopAnnouncement(false)) {
    case 2: headroom += 1; break;
    case 3: headroom += 2; break;
    case 4: headroom += 3; break;
    case 5: headroom = MaxHandSize() - image.play.trickNumber; break;
    default: break;
  }
  return static_cast<std::int16_t>(headroom);
}
