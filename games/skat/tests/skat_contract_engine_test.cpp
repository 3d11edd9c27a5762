// The table books a trump game by the same value the engine bid it with: the contract value of the
// scoring against the engine's game value, over seeded random hands and every trump contract.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "frame/random.h"
#include "games/skat/tests/skat_score_test_support.h"
#include "players/skat/tests/skat_fixture.h"

namespace {

class ContractAgainstEngine : public SkatEngineTest {};

TEST_F(ContractAgainstEngine, EveryTrumpContractOfRandomHands) {
  static const char* kNames[32] = {"K7", "K8", "K9", "KT", "KB", "KD", "KK", "KA", "H7", "H8", "H9",
                                   "HT", "HB", "HD", "HK", "HA", "P7", "P8", "P9", "PT", "PB", "PD",
                                   "PK", "PA", "X7", "X8", "X9", "XT", "XB", "XD", "XK", "XA"};
  // The five entries pair index by index with engineAnnouncements below: the same announcements,
  // in the scoring's word bits here and in the engine's flags there. A new entry must go to the
  // same place in both arrays, and the loop over `a` must grow with them.
  const std::int16_t announcements[] = {0, kDeclareHand, kDeclareHand | kDeclareSchneider,
                                        kDeclareHand | kDeclareSchneider | kDeclareSchwarz,
                                        kDeclareHand | kDeclareSchneider | kDeclareSchwarz | kDeclareOuvert};
  // The Grand bit is taken out of the last entry so that it can be joined to a suit game as well
  // as to a Grand.
  const std::int32_t engineAnnouncements[] = {0, kSkatHand, kSkatHand | kSkatSchneiderAnnounced,
                                              kSkatHand | kSkatSchneiderAnnounced | kSkatSchwarzAnnounced,
                                              kSkatGrandOuvert & ~kSkatGrand};
  RandomGenerator random(20240611);
  for (int deal = 0; deal < 200; ++deal) {
    int order[32];
    for (int i = 0; i < 32; ++i) order[i] = i;
    // Shuffles from the top place down, each card changing with one at or below it. No card comes
    // twice, and the fixed seed gives the same 200 deals in every run.
    for (int i = 31; i > 0; --i) std::swap(order[i], order[random.Next() % (i + 1)]);
    std::string text;
    for (int i = 0; i < 12; ++i) text += std::string(kNames[order[i]]) + " ";
    std::uint8_t cards[12];
    NaturalCards(text, cards);

    for (const std::int16_t ouvertValue : {24, 36}) {
      // Engine and scoring take the Grand Ouvert value from separate places, so both must be set
      // before they are compared.
      settings.skatGrandOuvertValue = ouvertValue;
      SkatScoringRules rules;
      rules.grandOuvertValue = ouvertValue;
      for (int kind = 0; kind < 5; ++kind) {
        const bool grand = kind == 4;
        for (int a = 0; a < 5; ++a) {
          // Kinds 0 to 3 become the suit bits 1, 2, 4 and 8; kind 4 is the Grand.
          const auto word =
              static_cast<std::uint16_t>((grand ? kDeclareGrand : 1 << kind) | announcements[a]);
          const std::int32_t flags = (grand ? kSkatGrand : kSkatSuitGame) | engineAnnouncements[a];
          Game(kSkatGrand);
          Deal(0, text);
          Contract(0, grand ? kNoTrumpSuit : kind, flags);
          const SkatContractValue engineValue = engine.EvaluateContract(0, false);
          const SkatDeclaredValue table = ContractValue(cards, word, rules);
          ASSERT_EQ(table.value, engineValue.value) << text << " word " << word;
          // Equal values alone could hide a wrong base, since 24 times 3 and 36 times 2 are both
          // 72.
          ASSERT_EQ(table.multiplier, engineValue.multiplier) << text << " word " << word;
        }
      }
    }
  }
}

}  // namespace
