// Four-player game choice: a seat's hand rated for every game kind the rules allow, the kind of the best
// quality class chosen by the seat's playing style and the compulsory solos still due, and the marks of a
// poverty and a throw-in hand. The suits and Asse of a hand are counted for the kinds whose plain suits the
// choice weighs: the normal game and the Damen, Buben-König and Damen-Buben-König solos.
#include "engine/engine_core.h"

namespace {

// The whole kind word: a poverty game (0x8001) or a compulsory solo (0x4000 added) counts nothing.
bool CountsSuitsAndAces(std::int32_t kindFlags) {
  switch (kindFlags) {
    case kKindNormal:
    case kKindDamenSolo:
    case kKindBubenKoenigSolo:
    case kKindDameBubeKoenigSolo:
      return true;
    default:
      return false;
  }
}

}  // namespace

namespace {

// The kind table: entry i's quality class goes to row word 47 + i.
constexpr int kKindEntries = 26;
constexpr int kHochzeitEntry = 25;
constexpr std::int32_t kNoSuit = 4;
constexpr GameKindRecord kKindTable[kKindEntries] = {
    {kNoSuit, 0},
    {kKaro, kKindSuitSolo},         {kPik, kKindSuitSolo},          {kKreuz, kKindSuitSolo},
    {kHerz, kKindSuitSolo},         {kNoSuit, kKindBubenSolo},      {kNoSuit, kKindDamenSolo},
    {kKaro, kKindSuitBubenSolo},    {kHerz, kKindSuitBubenSolo},    {kPik, kKindSuitBubenSolo},
    {kKreuz, kKindSuitBubenSolo},   {kKaro, kKindSuitDamenSolo},    {kHerz, kKindSuitDamenSolo},
    {kPik, kKindSuitDamenSolo},     {kKreuz, kKindSuitDamenSolo},   {kKaro, kKindPureSuitSolo},
    {kHerz, kKindPureSuitSolo},     {kPik, kKindPureSuitSolo},      {kKreuz, kKindPureSuitSolo},
    {kNoSuit, kKindFleischloser},   {kNoSuit, kKindBubenKoenigSolo}, {kNoSuit, kKindDamenBubenSolo},
    {kNoSuit, kKindBubenDamenSolo}, {kNoSuit, kKindKoenigSolo},     {kNoSuit, kKindDameBubeKoenigSolo},
    {kKaro, kKindHochzeit},
};
constexpr std::int16_t kQualityClasses[] = {8, 16, 24, 32, 40};
constexpr std::int16_t kCarefulClass = 32;
// The share of the series still to play below which a careful and a very careful seat take a class-32
// solo when compulsory solos are due.
constexpr double kCarefulShare = 0.5;
constexpr double kVeryCarefulShare = 0.25;
constexpr int kRowQuality = kRowEvaluation;  // 47..72

}  // namespace

void EngineCore::EvaluateGameKinds(std::int16_t seat, EngineSeatBlock& block, bool full) {
  GameKindRecord chosen = block.Kind();
  image.play.seatToMove = -1;
  SortAndCountHand(block, kHandPlaces, kKaro, kKindNormal, seat);
  EngineSeatBlock::Assign(scratchBlock, block);

  const std::int32_t allowed = rules.SoloKinds();
  std::int16_t* quality = &block.row[kRowQuality];
  for (int i = 0; i < kKindEntries; ++i) quality[i] = 0;
  const std::int16_t* masks = &block.row[kRowRankMasks];
  const std::int16_t* counts = &block.row[kRowRankCounts];
  // Masks and counts by rank: As 0, 10 1, Dame 2, Bube 3, König 4.
  const std::int16_t damenMask = masks[2], damen = counts[2];
  const std::int16_t bubenMask = masks[3], buben = counts[3];
  const std::int16_t koenigeMask = masks[4], koenige = counts[4];
  auto rate = [&](int entry, auto&& evaluate) {
    if ((allowed & kKindTable[entry].flags) != 0) quality[entry] = evaluate(kKindTable[entry]);
  };
  rate(6, [&](const GameKindRecord& k) { return RateOneRankSolo(damenMask, damen, block, k, full, seat); });
  rate(5, [&](const GameKindRecord& k) { return RateOneRankSolo(bubenMask, buben, block, k, full, seat); });
  rate(23, [&](const GameKindRecord& k) { return RateOneRankSolo(koenigeMask, koenige, block, k, full, seat); });
  rate(20, [&](const GameKindRecord& k) {
    return RateTwoRankSolo(bubenMask, buben, koenigeMask, koenige, block, k, full, seat);
  });
  rate(21, [&](const GameKindRecord& k) {
    return RateTwoRankSolo(damenMask, damen, bubenMask, buben, block, k, full, seat);
  });
  rate(22, [&](const GameKindRecord& k) {
    return RateTwoRankSolo(bubenMask, buben, damenMask, damen, block, k, full, seat);
  });
  rate(24, [&](const GameKindRecord& k) { return RateThreeRankSolo(block, k, full, seat); });
  rate(19, [&](const GameKindRecord& k) { return RateNoTrumpKind(block, k, full ? 1 : 0, seat); });
  rate(15, [&](const GameKindRecord& k) { return RatePureSuitSolo(block, k, full, seat); });
  // The Farbsolo in Karo is rated always: it leaves the hand sorted with the normal game's trumps, which
  // the poverty test counts.
  quality[1] = RateSuitSolo(block, kKindTable[1], full, seat);
  if ((allowed & kKindSuitSolo) == 0) quality[1] = 0;
  if (HasTrumpPoverty(seat)) chosen.flags |= kKindPoverty;
  if (IsRedealHand(seat)) chosen.flags |= kKindThrownIn;
  rate(7, [&](const GameKindRecord& k) { return RateRankSuitSolo(bubenMask, buben, block, k, full, seat); });
  rate(11, [&](const GameKindRecord& k) { return RateRankSuitSolo(damenMask, damen, block, k, full, seat); });
  static constexpr int kSuitEntries[3][4] = {{16, 4, 8, 12}, {17, 2, 9, 13}, {18, 3, 10, 14}};
  for (const auto& entries : kSuitEntries) {
    rate(entries[0], [&](const GameKindRecord& k) { return RatePureSuitSolo(block, k, full, seat); });
    rate(entries[1], [&](const GameKindRecord& k) { return RateSuitSolo(block, k, full, seat); });
    rate(entries[2], [&](const GameKindRecord& k) { return RateRankSuitSolo(bubenMask, buben, block, k, full, seat); });
    rate(entries[3], [&](const GameKindRecord& k) { return RateRankSuitSolo(damenMask, damen, block, k, full, seat); });
  }
  quality[kHochzeitEntry] = (damenMask & kKreuzDameBits) == kKreuzDameBits ? kCarefulClass : 0;
  block.row[kRowReservation] = 1;
  block.row[kRowOwnParty] = (damenMask & kKreuzDameBits) != 0 ? 1 : 0;

  const int column = (block.row[kRowStrength] - 1) % 5;
  const bool leads = block.row[kRowLead] != 0 || SoloistAlwaysLeads() != 0;
  bool pressed = false;
  if (HasCompulsorySolos() && image.seriesLength > 0 && leads) {
    const double share = static_cast<double>(image.seriesLength - image.gamesPlayed) / image.seriesLength;
    pressed = (column == 2 && share <= kCarefulShare) || (column == 3 && share <= kVeryCarefulShare);
  }
  for (std::int16_t quality_class : kQualityClasses) {
    for (int entry = 0; entry < kKindEntries; ++entry) {
      if ((quality[entry] & 0xF8) != quality_class) continue;
      const bool taken = full || column == 0 || column == 1 || quality_class != kCarefulClass ||
                         entry == kHochzeitEntry || pressed;
      if (!taken) continue;
      const GameKindRecord& kind = kKindTable[entry];
      SortAndCountHand(block, kHandPlaces, kind.trumpSuit, kind.flags, seat);
      GameKindRecord result = kind;
      if (block.row[kRowLead] != 0 && entry != kHochzeitEntry) result.flags |= kKindDecided;
      block.SetKind(result);
      return;
    }
  }
  SortAndCountHand(block, kHandPlaces, kKaro, kKindSuitSolo, seat);
  block.SetKind(chosen);
}

void EngineCore::CountSuitsAndAcesOfRecord(const EngineSeatBlock& hand, const GameKindRecord& kind, std::int16_t& suits,
                                           std::int16_t& suitsWithAce) {
  suits = suitsWithAce = -1;
  if (!CountsSuitsAndAces(kind.flags)) return;
  suits = suitsWithAce = 0;
  for (int suit = kKaro; suit <= kKreuz; ++suit) {
    if (suit == kind.trumpSuit || hand.row[kRowClassCounts + suit] == 0) continue;
    ++suits;
    if ((hand.row[kRowRankMasks + 0] >> (2 * suit) & 3) != 0) ++suitsWithAce;
  }
}

void EngineCore::CountSuitsAndAces(std::int16_t seat, std::int16_t& suits, std::int16_t& suitsWithAce) {
  suits = suitsWithAce = -1;
  if (!IsSeat(seat)) return;
  CountSuitsAndAcesOfRecord(image.seats[seat], image.gameKind, suits, suitsWithAce);
}
