#include "tools/dokobench/doko_game_check.h"

#include <algorithm>

#include "builds/doko_v4_facade.h"
#include "engine/four_player_engine.h"
#include "frame/settings_records.h"
#include "games/doko/doko_table_controller.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tools/benchlib/four_player_cards.h"

namespace {

constexpr int kAllPoints = 240;
constexpr int kDolle = 15;
// Rank codes within a suit (the engine's card = 8 x suit + rank; the As is 8).
constexpr int kBube = 4;

bool HerzTenIsTrump(std::int32_t kind) { return kind == 0 || kind == 1 || kind == 4 || kind == 0x2000; }

}  // namespace

void DokoGameCheck::Breach(const std::string& what) {
  if (breaches_++ == 0) firstBreach_ = what;
}

void DokoGameCheck::RankTrumps() {
  int ranks[4];
  CheckTrumpRanksOfKind(kind_, ranks);
  rank_[0] = 0;
  for (int card = 1; card <= 32; ++card) {
    int rank = 0;
    const int suit = CheckSuitOf(card);
    for (int i = 0; i < 4 && ranks[i] != 0 && rank == 0; ++i)
      if (CheckRankOf(card) == ranks[i]) rank = 90 - 10 * i + suit;
    if (rank == 0 && CheckKindHasTrumpSuit(kind_) && suit == trumpSuit_) rank = 10 + CheckRankOf(card);
    if (card == kDolle && HerzTenIsTrump(kind_)) rank = 100;
    rank_[card] = rank;
  }
}

bool DokoGameCheck::Beats(int later, int best) const {
  const int a = TrumpRank(later);
  const int b = TrumpRank(best);
  if (a > 0 || b > 0) {
    if (later == kDolle && best == kDolle && a > 0) return secondHerzTenBeats_;
    return a > b;
  }
  return CheckSuitOf(later) == CheckSuitOf(best) && later > best;
}

bool DokoGameCheck::HoldsClass(int seat, int cardClass) const {
  for (int card = 1; card <= 32; ++card)
    if (hands_[seat][card] > 0 && ClassOf(card) == cardClass) return true;
  return false;
}

namespace {

// A hand of twelve places as packed counts; cards outside 1..32 are left out.
struct PackedBits {
  std::uint64_t of[256] = {};
  PackedBits() {
    for (int card = 1; card <= 32; ++card) of[card] = std::uint64_t{1} << (2 * (card - 1));
  }
};
const PackedBits kPackedBits;

std::uint64_t Packed(const std::uint8_t* places) {
  std::uint64_t packed = 0;
  for (int p = 0; p < 12; ++p) packed += kPackedBits.of[places[p]];
  return packed;
}

std::string Difference(std::uint64_t held, std::uint64_t expected) {
  for (int card = 1; card <= 32; ++card) {
    const auto a = static_cast<int>(held >> (2 * (card - 1)) & 3u);
    const auto b = static_cast<int>(expected >> (2 * (card - 1)) & 3u);
    if (a != b) return std::to_string(a) + " x " + CheckCardName(card) + " (not " + std::to_string(b) + ")";
  }
  return "?";
}

}  // namespace

void DokoGameCheck::CheckHands(const DokoTableController& table, const char* when) {
  const FourPlayerEngine* engine = table.Engine();
  const DokoV4Facade* alternative = table.Alternative();
  const DokoV4Engine* build = alternative != nullptr ? alternative->Engine() : nullptr;
  for (int seat = 0; seat < 4; ++seat) {
    auto where = [&] { return std::string(when) + ": seat " + std::to_string(seat) + ": "; };
    const std::uint64_t deal = Packed(table.deck + 12 * seat);
    if (deal != packed_[seat]) Breach(where() + "the deal buffer holds " + Difference(deal, packed_[seat]));
    if (engine != nullptr) {
      const std::uint64_t main = Packed(engine->image.seats[seat].hand);
      if (main != packed_[seat]) Breach(where() + "the main engine holds " + Difference(main, packed_[seat]));
    }
    if (build != nullptr) {
      const std::uint64_t held = Packed(build->hands[seat]);
      if (held != packed_[seat]) Breach(where() + "the V4 build holds " + Difference(held, packed_[seat]));
    }
  }
}

void DokoGameCheck::Dealt(const DokoTableController& table) {
  const FourPlayerEngine* engine = table.Engine();
  if (engine == nullptr) {
    Breach("no engine");
    return;
  }
  auto& e = const_cast<FourPlayerEngine&>(*engine);
  const bool withoutNines = e.IsWithoutNines();
  cardsPerSeat_ = withoutNines ? 10 : 12;
  secondHerzTenBeats_ = e.SecondHerzTenBeatsFirst();
  kind_ = 1;
  trumpSuit_ = 0;
  RankTrumps();
  std::uint8_t count[33] = {};
  int empty = 0;
  for (int p = 0; p < 48; ++p) {
    const int card = table.savedDeck[p];
    if (card == 0) {
      ++empty;
    } else if (card >= 1 && card <= 32) {
      ++count[card];
    } else {
      Breach("deal place " + std::to_string(p) + " holds " + std::to_string(card));
    }
  }
  if (empty != (withoutNines ? 8 : 0)) Breach("the deal has " + std::to_string(empty) + " empty places");
  for (int card = 1; card <= 32; ++card) {
    const int rank = CheckRankOf(card);
    const bool inDeck = rank >= (withoutNines ? kBube : 3);
    if (count[card] != (inDeck ? 2 : 0)) Breach(CheckCardName(card) + " dealt " + std::to_string(count[card]) + " times");
  }
  for (int seat = 0; seat < 4; ++seat) {
    std::fill(std::begin(hands_[seat]), std::end(hands_[seat]), 0);
    packed_[seat] = Packed(table.deck + 12 * seat);
    int n = 0;
    for (int p = 0; p < 12; ++p) {
      const int card = table.deck[12 * seat + p];
      if (card >= 1 && card <= 32) {
        ++hands_[seat][card];
        ++n;
      }
    }
    if (n != cardsPerSeat_) Breach("seat " + std::to_string(seat) + " was dealt " + std::to_string(n) + " cards");
  }
  std::fill(std::begin(played_), std::end(played_), 0);
  std::fill(std::begin(points_), std::end(points_), 0);
  tricks_ = 0;
  inTrick_ = 0;
  cardsPlayed_ = 0;
  CheckHands(table, "deal");
}

void DokoGameCheck::Settled(const DokoTableController& table) {
  const FourPlayerEngine* engine = table.Engine();
  if (engine == nullptr) return;
  kind_ = engine->image.gameKind.flags & 0x23FFF;
  trumpSuit_ = engine->image.gameKind.trumpSuit;
  RankTrumps();
  leader_ = engine->image.trickLeader;
  CheckHands(table, "settled");
}

int DokoGameCheck::CardPlayed(const DokoTableController& table, int seat) {
  const FourPlayerEngine* engine = table.Engine();
  if (engine == nullptr || seat < 0 || seat > 3) return 0;
  const int card = engine->image.play.trickCards[seat];
  auto who = [&] { return "trick " + std::to_string(tricks_ + 1) + " seat " + std::to_string(seat); };
  if (card < 1 || card > 32) {
    Breach(who() + " played no card");
    return 0;
  }
  const int expected = (leader_ + inTrick_) & 3;
  if (seat != expected) Breach(who() + " played out of turn (seat " + std::to_string(expected) + " was to play)");
  if (hands_[seat][card] == 0) {
    Breach(who() + " played " + CheckCardName(card) + " which it does not hold");
  } else if (inTrick_ > 0) {
    const int ledClass = ClassOf(trick_[leader_]);
    if (ClassOf(card) != ledClass && HoldsClass(seat, ledClass))
      Breach(who() + " played " + CheckCardName(card) + " and did not follow " + CheckCardName(trick_[leader_]));
  }
  if (hands_[seat][card] > 0) {
    --hands_[seat][card];
    packed_[seat] -= std::uint64_t{1} << (2 * (card - 1));
  }
  if (++played_[card] > 2) Breach(CheckCardName(card) + " played a third time");
  trick_[seat] = card;
  ++inTrick_;
  ++cardsPlayed_;
  return card;
}

void DokoGameCheck::TrickCompleted(const DokoTableController& table) {
  const FourPlayerEngine* engine = table.Engine();
  if (engine == nullptr) return;
  auto which = [&] { return "trick " + std::to_string(tricks_ + 1); };
  if (inTrick_ != 4) Breach(which() + " completed with " + std::to_string(inTrick_) + " cards");
  int winner = leader_;
  for (int k = 1; k < 4; ++k) {
    const int seat = (leader_ + k) & 3;
    if (Beats(trick_[seat], trick_[winner])) winner = seat;
  }
  int points = 0;
  for (int card : trick_) points += CheckCardPoints(card);
  points_[winner] += points;
  if (engine->image.trickLeader != winner)
    Breach(which() + ": the table gives it to seat " + std::to_string(engine->image.trickLeader) + ", the rules to " +
           std::to_string(winner));
  for (int seat = 0; seat < 4; ++seat)
    if (engine->image.play.pointsTaken[seat] != points_[seat])
      Breach(which() + ": seat " + std::to_string(seat) + " has " + std::to_string(engine->image.play.pointsTaken[seat]) +
             " points, the rules " + std::to_string(points_[seat]));
  ++tricks_;
  leader_ = winner;
  inTrick_ = 0;
  std::fill(std::begin(trick_), std::end(trick_), 0);
  CheckHands(table, "trick");
}

void DokoGameCheck::Scored(const DokoTableController& table, std::int32_t entriesBefore,
                           const std::int32_t (&totalsBefore)[4]) {
  const FourPlayerEngine* engine = table.Engine();
  if (engine == nullptr) return;
  if (tricks_ != cardsPerSeat_) Breach("the game ended after " + std::to_string(tricks_) + " tricks");
  int sum = 0;
  for (int p : points_) sum += p;
  if (sum != kAllPoints) Breach("the tricks hold " + std::to_string(sum) + " points");

  const std::int32_t entries = ScoreListEntries(table.scoreList);
  if (entries != entriesBefore + 1) {
    Breach("the score list went from " + std::to_string(entriesBefore) + " to " + std::to_string(entries) + " entries");
    return;
  }
  FourPlayerScoreEntry entry;
  if (!ReadScoreListEntry(table.scoreList, entries - 1, entry)) {
    Breach("the new entry cannot be read");
    return;
  }
  int values = 0;
  for (std::int16_t v : entry.seatValues) values += v;
  if (values != 0) Breach("the entry's seat values sum to " + std::to_string(values));
  const FourPlayerScoreHeader header = ScoreListHeader(table.scoreList);
  for (int seat = 0; seat < 4; ++seat)
    if (header.totals[seat] != totalsBefore[seat] + entry.seatValues[seat])
      Breach("the total of seat " + std::to_string(seat) + " is not the sum of its entries");
  if (entry.itemCount < 0 || entry.itemCount > kMaxScoreItems || table.scoreRecord.count > kMaxScoreItems)
    Breach("the entry has " + std::to_string(entry.itemCount) + " items");
  int items = 0;
  for (int i = 0; i < std::min<int>(table.scoreRecord.count, kMaxScoreItems); ++i)
    items += table.scoreRecord.items[i].value;
  if (items != table.scoreRecord.value) Breach("the items sum to " + std::to_string(items) + ", the value is " +
                                               std::to_string(table.scoreRecord.value));
  for (int seat = 0; seat < 4; ++seat)
    if (entry.cardPoints[seat] != points_[seat]) Breach("the entry's card points of seat " + std::to_string(seat));
}
