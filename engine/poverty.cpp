// Two rules that change a deal before the play: the poverty ("Trumpfarmut"), where a seat with few trumps
// hands them to a seat that takes them and gives back as many cards, and the throw-in ("Schmeißen"), where
// a seat with enough Könige and nines has the cards dealt again.
#include <algorithm>

#include "engine/engine_root.h"

namespace {

// Cards in the places as counts per card code.
void CountCardCodes(const std::uint8_t* places, int n, std::int16_t (&counts)[33]) {
  std::fill(std::begin(counts), std::end(counts), 0);
  for (int p = 0; p < n; ++p)
    if (IsCard(places[p])) ++counts[places[p]];
}

// Writes the counted cards into the places, lowest code first, and empties the rest.
void WriteCards(const std::int16_t (&counts)[33], std::uint8_t* places, int n) {
  int p = 0;
  for (int card = 1; card <= 32; ++card)
    for (int k = 0; k < counts[card] && p < n; ++k) places[p++] = static_cast<std::uint8_t>(card);
  for (; p < n; ++p) places[p] = 0;
}

}  // namespace

bool EngineRoot::HasTrumpPoverty(std::int16_t seat) {
  if (!IsSeat(seat) || rules.TrumpPoverty() == 0) return false;
  EngineSeatBlock& block = image.seats[seat];
  std::int16_t trumps = block.row[kRowClassCounts + kTrumpClass];
  const GameKindRecord kind = block.Kind();
  if (IsSoloKind(kind.trumpSuit, kind.flags)) {
    EngineSeatBlock saved;
    EngineSeatBlock::Assign(saved, block);
    SortAndCountHand(block, MaxHandSize(), kKaro, kKindNormal, seat);
    trumps = block.row[kRowClassCounts + kTrumpClass];
    EngineSeatBlock::Assign(block, saved);
  }
  return trumps <= rules.PovertyMax();
}

bool EngineRoot::WantsToTakePoverty(std::int16_t seat, std::int16_t offeredTrumps) {
  if (!IsSeat(seat)) return false;
  EngineSeatBlock& block = image.seats[seat];
  const std::int16_t strength = block.row[kRowStrength];
  block.row[kRowStrength] = 1;
  const std::int16_t quality = RateSuitSolo(block, GameKindRecord{kKaro, kKindSuitSolo}, true, seat);
  block.row[kRowStrength] = strength;
  if (quality != 0) return true;
  const int t = block.row[kRowClassCounts + kTrumpClass] + offeredTrumps;
  if (t < 10) return false;
  const std::int16_t tens = block.row[kRowRankMasks + 1];
  const std::int16_t damen = block.row[kRowRankMasks + 2];
  if (TrumpBitCount(tens, 0, 1) + block.row[kRowRankCounts + 2] >= 7) return true;
  if (TrumpBitCount(tens, damen, 0xFC) >= 5) return true;
  return t > 10;
}

std::int16_t EngineRoot::CopyTopTrumps(std::int16_t seat, std::uint8_t* cards) {
  if (!IsSeat(seat)) return 0;
  const EngineSeatBlock& block = image.seats[seat];
  const std::int16_t trumps = block.row[kRowClassCounts + kTrumpClass];
  const int limit = rules.PovertyMax();
  const int last = std::min<int>(CardsPerHand(), kHandPlaces) - 1;
  for (int i = 0; i < limit; ++i)
    cards[i] = i < trumps && last - i >= 0 ? block.hand[last - i] : std::uint8_t{0};
  return trumps;
}

void EngineRoot::ChoosePovertyCards(std::int16_t giver, std::int16_t taker, std::int16_t& trumpsReturned) {
  trumpsReturned = 0;
  if (!IsSeat(giver) || !IsSeat(taker)) return;
  EngineSeatBlock& block = image.seats[giver];
  const GameKindRecord kind = block.Kind();
  if (IsSoloKind(kind.trumpSuit, kind.flags) || (kind.flags & kFourPlayerKindMask) == 0)
    SortAndCountHand(block, MaxHandSize(), kKaro, kKindNormal, giver);
  std::uint8_t cards[kHandPlaces] = {};
  const std::int16_t trumps = CopyTopTrumps(giver, cards);
  const auto n = static_cast<std::int16_t>(std::min<int>(trumps, rules.PovertyMax()));
  SwapPovertyCards(giver, cards, n, taker, trumpsReturned);
}

void EngineRoot::SwapPovertyCards(std::int16_t giver, const std::uint8_t* cards, std::int16_t count,
                                  std::int16_t taker, std::int16_t& trumpsReturned) {
  trumpsReturned = 0;
  if (!IsSeat(giver) || !IsSeat(taker) || count <= 0) return;
  EngineSeatBlock& from = image.seats[giver];
  EngineSeatBlock& to = image.seats[taker];
  std::uint8_t returned[kHandPlaces] = {};
  bool swapped[kHandPlaces] = {};
  int owed = std::min<int>(count, kHandPlaces);
  auto giveBack = [&](int p, bool trump) {
    --owed;
    returned[owed] = to.hand[p];
    to.hand[p] = cards[owed];
    swapped[p] = true;
    if (trump) ++trumpsReturned;
  };
  const int start = std::max<int>(ClassStartInHand(taker, kTrumpClass), 0);
  const int places = std::min<int>(CardsPerHand(), kHandPlaces);
  // Plain cards first, the Asse, then the 10s, Könige and so on down the ranks: natural positions 7 (As),
  // 6 (10), 5 (König) ... down to the deck's lowest rank.
  static constexpr std::int16_t kNaturalRanks[] = {kRankAce, kRankTen, kRankKoenig, kRankDame,
                                                   kRankBube, kRankNine, kRankEight, kRankSeven};
  for (std::int16_t rank : kNaturalRanks) {
    if (owed == 0) break;
    if (rank != kRankAce && rank < LowestRankCode()) continue;
    for (int p = 0; p < start && owed > 0; ++p) {
      const std::int16_t card = to.hand[p];
      if (!IsCard(card) || IsTrump(card) || RankOf(card) != rank) continue;
      giveBack(p, false);
    }
  }
  // Then its lowest trumps that are neither a 10 nor an As.
  for (int p = start; p < places && owed > 0; ++p) {
    const std::int16_t card = to.hand[p];
    if (!IsCard(card) || RankOf(card) == kRankAce || RankOf(card) == kRankTen) continue;
    giveBack(p, true);
  }
  // A taker whose trumps are all 10s and Asse still owes cards: its lowest of them, so that both hands
  // keep their size.
  for (int p = start; p < places && owed > 0; ++p)
    if (IsCard(to.hand[p]) && !swapped[p]) giveBack(p, true);
  const int giverStart = std::max<int>(ClassStartInHand(giver, kTrumpClass), 0);
  for (int i = 0; i < count && giverStart + i < kHandPlaces; ++i) from.hand[giverStart + i] = returned[i];
  ComputeRankMasks(from);
  ComputeRankMasks(to);
  SortAndCountHand(from, MaxHandSize(), image.gameKind.trumpSuit, image.gameKind.flags, giver);
  SortAndCountHand(to, MaxHandSize(), image.gameKind.trumpSuit, image.gameKind.flags, taker);
}

bool EngineRoot::ExchangeCards(std::int16_t giver, const std::uint8_t* given, std::int16_t count, std::int16_t taker,
                               const std::uint8_t* returned) {
  if (!IsSeat(giver) || !IsSeat(taker) || giver == taker || count < 0 || count > kHandPlaces) return false;
  EngineSeatBlock& from = image.seats[giver];
  EngineSeatBlock& to = image.seats[taker];
  std::int16_t giverCards[33];
  std::int16_t takerCards[33];
  CountCardCodes(from.hand, kHandPlaces, giverCards);
  CountCardCodes(to.hand, kHandPlaces, takerCards);
  // Both lists are checked before anything moves: the giver holds what it gives, and the taker holds,
  // with what it is given, every card it returns.
  for (int i = 0; i < count; ++i) {
    if (!IsCard(given[i]) || giverCards[given[i]] == 0) return false;
    --giverCards[given[i]];
    ++takerCards[given[i]];
  }
  for (int i = 0; i < count; ++i) {
    if (!IsCard(returned[i]) || takerCards[returned[i]] == 0) return false;
    --takerCards[returned[i]];
    ++giverCards[returned[i]];
  }
  WriteCards(giverCards, from.hand, kHandPlaces);
  WriteCards(takerCards, to.hand, kHandPlaces);
  for (EngineSeatBlock* block : {&from, &to}) ComputeRankMasks(*block);
  SortAndCountHand(from, MaxHandSize(), image.gameKind.trumpSuit, image.gameKind.flags, giver);
  SortAndCountHand(to, MaxHandSize(), image.gameKind.trumpSuit, image.gameKind.flags, taker);
  return true;
}

bool EngineRoot::IsRedealHand(std::int16_t seat) {
  if (!IsSeat(seat) || rules.ThrowIn() == 0) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const std::int16_t koenige = block.row[kRowRankCounts + 4];
  int nines = 0;
  for (int p = 0; p < std::min<int>(MaxHandSize(), kHandPlaces); ++p)
    nines += IsCard(block.hand[p]) && RankOf(block.hand[p]) == kRankNine ? 1 : 0;
  const bool enoughKoenige = koenige >= rules.ThrowInKings();
  const bool enoughNines = nines >= rules.ThrowInNines();
  return rules.ThrowInAnd() == 1 ? enoughKoenige && enoughNines : enoughKoenige || enoughNines;
}
