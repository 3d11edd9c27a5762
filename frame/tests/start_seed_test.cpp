// The seed of the run: TISCHRUND_SEED when it names a number the generator can take, else the tick count,
// with the journal line that says which (and shows a refused value harmlessly).
#include "frame/start_seed.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The result is an optional, which keeps a valid seed of 0 apart from a refused text. Leading
// zeros are plain decimal: "0042" is 42, not octal 34.
TEST(StartSeed, TakesOnlyDecimalNumbersTheGeneratorCanHold) {
  const struct {
    const char* text;
    std::optional<std::uint32_t> seed;
  } cases[] = {
      {"0", 0u},
      {"42", 42u},
      {"0042", 42u},
      {"4294967295", 4294967295u},
      {"4294967296", std::nullopt},  // one more than the generator holds
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+7", std::nullopt},
      {" 7", std::nullopt},
      {"7 ", std::nullopt},
      {"0x10", std::nullopt},
      {"1e3", std::nullopt},
      {"zwölf", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(SeedFromText(c.text), c.seed) << '"' << c.text << '"';
}

TEST(StartSeed, TheVariableFixesTheSeedAndABadValueLeavesTheClock) {
  // The tick count is passed in, so the seed and the whole journal line can be compared exactly.
  StartSeed unset = ChooseStartSeed(std::nullopt, 5150);
  EXPECT_EQ(unset.seed, 5150u);
  EXPECT_FALSE(unset.fromVariable);
  EXPECT_EQ(unset.journalLine, "seed 5150 from the clock");

  StartSeed fixed = ChooseStartSeed(std::string("31337"), 5150);
  EXPECT_EQ(fixed.seed, 31337u);
  EXPECT_TRUE(fixed.fromVariable);
  EXPECT_EQ(fixed.journalLine, "seed 31337 from TISCHRUND_SEED");

  StartSeed bad = ChooseStartSeed(std::string("12ab"), 5150);
  EXPECT_EQ(bad.seed, 5150u);
  EXPECT_FALSE(bad.fromVariable);
  EXPECT_EQ(bad.journalLine,
            "seed 5150 from the clock: TISCHRUND_SEED \"12ab\" ignored, it is no number from 0 to 4294967295");
}

TEST(StartSeed, ARefusedValueStaysOnOneShortLine) {
  // A raw line break would make the rest of the value look like a journal entry of its own. It has
  // to appear as a question mark, giving "1?seed 2 ...".
  const StartSeed broken = ChooseStartSeed(std::string("1\nseed 2 from TISCHRUND_SEED"), 9);
  EXPECT_EQ(broken.journalLine.find('\n'), std::string::npos);
  EXPECT_NE(broken.journalLine.find("\"1?seed 2 from TISCHRUND_SEED\" ignored"), std::string::npos)
      << broken.journalLine;

  // The fixed wording with seed 9 takes 86 characters, so a line under 150 leaves at most 63 for
  // the shortened value and its dots. 500 nines are also out of range, hence the clock's 9.
  const StartSeed longValue = ChooseStartSeed(std::string(500, '9'), 9);
  EXPECT_EQ(longValue.seed, 9u);
  EXPECT_LT(longValue.journalLine.size(), 150u);
  EXPECT_NE(longValue.journalLine.find("...\" ignored"), std::string::npos) << longValue.journalLine;
}

}  // namespace
