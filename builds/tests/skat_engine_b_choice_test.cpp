// Build B chooses its game and bid limit as the main engine does: over seeded hands (ten cards while
// bidding, twelve with the bid check when declaring, every playing style, every seat leading or not), the
// two engines answer alike, except on hands whose Grand evaluation differs because build B's risk sum and
// the main engine's points at risk fall on different sides of 10. SKAT_B_CHOICE_DEALS sets the number of
// hands (default 3,000).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>

#include "builds/b/skat_engine_b.h"
#include "frame/settings_image.h"

namespace {

struct Choice {
  std::int16_t flags = 0;
  std::int32_t trumpSuit = 0;
  std::int16_t minimumOnly = 0;
  std::int16_t bidLimit = 0;
  bool operator==(const Choice&) const = default;
};

class ChoiceTable {
 public:
  explicit ChoiceTable(SkatEngine& e) : engine(e) {
    settings.skatRamsch = 1;
    settings.skatGrandValue24 = 1;
    settings.skatGrandOuvertValue = 36;
    engine.BindSettings(&settings);
  }
  void Deal(const std::uint8_t* cards, int count, std::int16_t code, std::int16_t leader) {
    engine.NewGame(false);
    engine.image.play.trickNumber = 1;
    engine.image.gameKind = {kKaro, kSkatSuitGame};
    engine.image.trickLeader = leader;
    EngineSeatBlock& block = engine.image.seats[kSeat];
    for (int p = 0; p < kHandPlaces; ++p) block.hand[p] = p < count ? cards[p] : 0;
    block.row[kRowStrength] = code;
    engine.ComputeRankMasks(block);
    engine.SortAndCountHand(block, kHandPlaces, kKaro, kSkatSuitGame, kSeat);
  }
  Choice Choose(bool bidCheck, std::int16_t bid) {
    Choice c;
    EngineSeatBlock& block = engine.image.seats[kSeat];
    c.flags = engine.ChooseGame(kSeat, block, false, bidCheck, true, c.minimumOnly, bid, true);
    c.trumpSuit = block.Kind().trumpSuit;
    c.bidLimit = engine.BidLimit(kSeat, c.flags, c.minimumOnly != 0);
    return c;
  }
  // The Grand's class and flags for the hand as dealt, and the facts it was rated on.
  std::pair<std::int16_t, std::int32_t> Grand(bool bidCheck, SkatHandFacts& facts) {
    EngineSeatBlock block = engine.image.seats[kSeat];
    block.SetKind({kNoTrumpSuit, kSkatGrand});
    std::int16_t minimumOnly = 0;
    const std::int16_t quality = engine.EvaluateGrand(kSeat, block, bidCheck, true, minimumOnly);
    facts = engine.GatherHandFacts(kSeat, block);
    return {quality, block.Kind().flags};
  }

  static constexpr std::int16_t kSeat = 1;
  SettingsImage settings{};
  SkatEngine& engine;
};

TEST(SkatEngineBChoice, GameAndBidLimitAsTheMainEngineBarTheRiskSum) {
  const char* env = std::getenv("SKAT_B_CHOICE_DEALS");
  const int deals = env != nullptr ? std::max(1, std::atoi(env)) : 3000;
  // Playing styles of every strength and column (a multiple of 5 has no style).
  constexpr std::int16_t kCodes[] = {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19};
  SkatEngine mainEngine;
  SkatEngineB bEngine;
  ChoiceTable main(mainEngine);
  ChoiceTable b(bEngine);
  std::mt19937 random(20261215);
  std::uint8_t deck[32];
  int differing = 0;
  int unexplained = 0;
  for (int deal = 0; deal < deals; ++deal) {
    std::iota(std::begin(deck), std::end(deck), std::uint8_t{1});
    std::shuffle(std::begin(deck), std::end(deck), random);
    const bool declaring = deal % 2 == 1;
    const int count = declaring ? 12 : 10;
    const std::int16_t code = kCodes[deal % std::size(kCodes)];
    const auto leader = static_cast<std::int16_t>(deal / 2 % 3);
    const std::int16_t bid = declaring ? static_cast<std::int16_t>(18 + deal % 5) : 17;
    main.Deal(deck, count, code, leader);
    b.Deal(deck, count, code, leader);
    const Choice m = main.Choose(declaring, bid);
    const Choice o = b.Choose(declaring, bid);
    if (m == o) continue;
    ++differing;
    // The two Grand evaluations of the hand: they differ, and only by the risk sum's side of 10.
    main.Deal(deck, count, code, leader);
    b.Deal(deck, count, code, leader);
    SkatHandFacts facts;
    const auto mg = main.Grand(declaring, facts);
    SkatHandFacts bFacts;
    const auto bg = b.Grand(declaring, bFacts);
    const bool riskSplit = (PointsAtRisk(facts) >= 10) != (SuitGapsRisk(bFacts) >= 10);
    if (mg == bg || !riskSplit) {
      ++unexplained;
      ADD_FAILURE() << "deal " << deal << ": main " << m.flags << "/" << m.trumpSuit << " limit " << m.bidLimit
                    << ", B " << o.flags << "/" << o.trumpSuit << " limit " << o.bidLimit;
      if (unexplained > 10) break;
    }
  }
  RecordProperty("differing", differing);
  std::printf("%d hands, %d where build B chose otherwise (its Grand risk sum)\n", deals, differing);
  EXPECT_EQ(unexplained, 0);
}

}  // namespace
