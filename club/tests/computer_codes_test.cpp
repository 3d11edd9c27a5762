/*
 * Checks how a drawn number and two masks lead to a code, and how a participant's number decides
 * when there are no humans. The number source is passed in as a callable, scripted or counting,
 * which makes each expected result repeatable.
 */
#include "club/computer_codes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Draws the given numbers in turn.
struct Script {
  std::vector<int> numbers;
  std::size_t next = 0;
  // The script starts over at its end, so a longer draw loop never reads past the list, which must
  // not be empty. `next` keeps counting and so tells how many numbers were drawn.
  int operator()() { return numbers[next++ % numbers.size()]; }
};

TEST(SkatComputerCodes, TheDrawTable) {
  struct Case {
    int r;
    int mask;
    std::uint32_t bit;
    std::int32_t code;
  };
  const Case cases[] = {{0, 1, 0x20, 25},   {8, 1, 0x1, 24},         {9, 1, 0x200, 12},    {26, 1, 0x8000, 20},
                        {39, 1, 0x2000000, 32}, {44, 2, 0x100, 42},  {58, 2, 0x20000, 49}, {63, 2, 0x200, 44},
                        {64, 1, 0x8000, 20}};
  for (const Case& c : cases) {
    const SkatCodeChoice choice = SkatCodeForDraw(c.r);
    EXPECT_EQ(choice.mask, c.mask) << c.r;
    EXPECT_EQ(choice.bit, c.bit) << c.r;
    EXPECT_EQ(choice.code, c.code) << c.r;
  }
}

TEST(SkatComputerCodes, DrawsUntilTheMaskAllows) {
  // r = 0 (code 25, bit 0x20) is refused by mask 1 = 0x1; r = 7 (code 24, bit 0x1) is taken.
  Script script{{0, 7}};
  EXPECT_EQ(DrawSkatComputerCode(0x1, 0, script), 24);
  // Two numbers used up shows that the refused 0 was drawn and passed over.
  EXPECT_EQ(script.next, 2u);
  // A mask allowing only code 44 gives 44 (r = 63), never 49.
  Script only44{{63 + 65 * 3}};
  // The number is 258, which is 63 after three full rounds of 65, so it must land on the table's
  // entry for 63.
  EXPECT_EQ(DrawSkatComputerCode(0, 0x200, only44), 44);
}

TEST(SkatComputerCodes, BothMasksZeroDrawTheDefaultCodes) {
  std::set<std::int32_t> seen;
  int r = 0;
  // The counter lives outside the lambda and runs on from call to call, so the calls start at
  // different numbers.
  for (int i = 0; i < 650; ++i) seen.insert(DrawSkatComputerCode(0, 0, [&r] { return r++; }));
  EXPECT_EQ(seen, (std::set<std::int32_t>{19, 20, 24, 25}));
}

TEST(SkatComputerCodes, AMaskAdmittingNothingFallsBackToTheDefault) {
  // Bit 31 admits no code in either mask. Drawing until a code fits would not end here, hence the
  // fallback.
  EXPECT_FALSE(SkatMasksAdmitAny(0x80000000u, 0x80000000u));
  int r = 0;
  const std::int32_t code = DrawSkatComputerCode(0x80000000u, 0x80000000u, [&r] { return r++; });
  EXPECT_TRUE(code == 19 || code == 20 || code == 24 || code == 25) << code;
}

TEST(SkatComputerCodes, FixedCodesWithoutHumans) {
  EXPECT_EQ(FixedSkatComputerCode(5, 0x1), 15);
  EXPECT_EQ(FixedSkatComputerCode(0, 0x1), 9);
  EXPECT_EQ(FixedSkatComputerCode(20, 0x1), 6);
  // Participants 20 and 21, like 35 and 36 below, stand on either side of a jump in the result.
  EXPECT_EQ(FixedSkatComputerCode(21, 0x1), 9);
  EXPECT_EQ(FixedSkatComputerCode(0, 0xcc000), 14);
  EXPECT_EQ(FixedSkatComputerCode(1, 0), 15);
  EXPECT_EQ(FixedSkatComputerCode(35, 0), 37);
  EXPECT_EQ(FixedSkatComputerCode(36, 0), 14);
}

}  // namespace
