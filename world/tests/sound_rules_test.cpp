// The sound rules as tables of known answers: the variants of the events, the voice sets of the voice
// choices and the way each event is played.
#include "world/sound_rules.h"

#include <gtest/gtest.h>

namespace {

// r is the number drawn for the event, from 0 up to one below its divisor.
struct VariantCase {
  int event;
  int r;
  int variant;
};

// Several numbers may lead to the same variant, which makes it more likely: for 1500 both 6 and 7
// give 1417. Where the event's own number comes out, as with 1505 and 7, its plain sound is
// played.
TEST(SoundRules, VariantsOfTheEvents) {
  const VariantFacts german;
  const VariantCase cases[] = {
      {1500, 0, 1410}, {1500, 6, 1417}, {1500, 7, 1417}, {1508, 10, 1438}, {1513, 11, 1513}, {1505, 0, 1404},
      {1505, 3, 1436}, {1505, 4, 1438}, {1505, 7, 1505}, {1506, 1, 1401},  {1506, 3, 1597},  {1506, 4, 1506},
      {1510, 0, 1405}, {1510, 1, 1510}, {1512, 1, 1403}, {1512, 2, 1512},  {1516, 0, 1550},  {1516, 6, 1585},
      {1516, 8, 1516}, {1517, 3, 1562}, {1517, 8, 1517}, {1549, 7, 1558},  {1549, 8, 1558},  {1549, 6, 1587},
      {1533, 0, 1563}, {1565, 0, 1566}, {1607, 0, 1606}, {1633, 0, 1653},  {1650, 0, 1652},  {1784, 0, 1785},
      {1784, 1, 1784}, {1022, 0, 1592}, {1023, 0, 1593}, {1024, 0, 1594},  {1027, 0, 1595},  {1027, 1, 1027},
  };
  for (const VariantCase& c : cases) {
    // The number must be one that can really be drawn; otherwise the variant compared below would
    // mean nothing.
    ASSERT_GT(VariantDivisor(c.event, german), c.r) << c.event;
    EXPECT_EQ(VariantOfIndex(c.event, c.r, german), c.variant) << c.event << " r " << c.r;
  }
  // A divisor of 0 means that the event has no variants and nothing is drawn.
  EXPECT_EQ(VariantDivisor(1502, german), 0);
  EXPECT_EQ(VariantDivisor(1018, german), 0);  // only 22, 23, 24 and 27 of the bid calls have variants

  VariantFacts english;
  english.english = true;
  // The same number leads elsewhere in English: 0 gives 1550 in German and 1561 here.
  EXPECT_EQ(VariantOfIndex(1516, 0, english), 1561);
  EXPECT_EQ(VariantOfIndex(1516, 2, english), 1578);
}

// Without the table both events have only their own sound. With it the card event draws from 14
// numbers, and the cases stand on both sides of each change: 3 and 4, then 12 and 13.
TEST(SoundRules, ShuffleAndCardVariantsOnlyWithTheLibrarysTable) {
  VariantFacts facts;
  EXPECT_EQ(VariantDivisor(kShuffleEvent, facts), 0);
  EXPECT_EQ(VariantDivisor(kCardEvent, facts), 0);
  facts.variantTable = true;
  ASSERT_EQ(VariantDivisor(kShuffleEvent, facts), 2);
  EXPECT_EQ(VariantOfIndex(kShuffleEvent, 0, facts), 1422);
  EXPECT_EQ(VariantOfIndex(kShuffleEvent, 1, facts), kShuffleEvent);
  ASSERT_EQ(VariantDivisor(kCardEvent, facts), 14);
  EXPECT_EQ(VariantOfIndex(kCardEvent, 3, facts), 1420);
  EXPECT_EQ(VariantOfIndex(kCardEvent, 4, facts), 1421);
  EXPECT_EQ(VariantOfIndex(kCardEvent, 12, facts), 1421);
  EXPECT_EQ(VariantOfIndex(kCardEvent, 13, facts), kCardEvent);
}

// The same number means another remark in another room: 4 gives 1435 in room 0, 1434 in room 1 and
// 1432 in room 4.
TEST(SoundRules, RoomRemarksNeedATableAndDependOnTheRoom) {
  VariantFacts facts;
  EXPECT_EQ(VariantDivisor(kRoomRemarkEvent, facts), 0);  // no table view
  facts.tableView = true;
  struct Case {
    int room, r, variant;
  };
  const Case cases[] = {{0, 1, 1433}, {3, 3, 1434}, {0, 4, 1435}, {0, 5, 1430}, {1, 0, 1431}, {2, 2, 1435},
                        {1, 4, 1434}, {2, 6, 1430}, {4, 3, 1435}, {4, 4, 1432}, {4, 5, 1430}};
  for (const Case& c : cases) {
    // The facts are shared by all the cases; tableView stays set and only the room changes.
    facts.roomCode = c.room;
    ASSERT_GT(VariantDivisor(kRoomRemarkEvent, facts), c.r) << c.room;
    EXPECT_EQ(VariantOfIndex(kRoomRemarkEvent, c.r, facts), c.variant) << "room " << c.room << " r " << c.r;
  }
  // Room 5 has no remarks even with a table view, so the divisor falls back to 0.
  facts.roomCode = 5;
  EXPECT_EQ(VariantDivisor(kRoomRemarkEvent, facts), 0);
}

TEST(SoundRules, TheIdlePromptNeverRepeatsAVariant) {
  VariantFacts facts;
  ASSERT_EQ(VariantDivisor(kIdlePromptEvent, facts), 7);
  // -1 matches no prompt, so nothing is held back on that round.
  for (const int last : {-1, 1552, 1553, 1582, 1599}) {
    facts.lastPrompt = last;
    for (int r = 0; r < 7; ++r) {
      const int prompt = VariantOfIndex(kIdlePromptEvent, r, facts);
      // 1599 is exempt, because the plain prompt is what remains when the variants are used up and
      // it may come twice running.
      if (last != 1599) {
        EXPECT_NE(prompt, last) << "r " << r;
      }
    }
  }
  facts.lastPrompt = 1552;
  // Number 0 would repeat 1552, so the next variant, 1553, takes its place.
  EXPECT_EQ(VariantOfIndex(kIdlePromptEvent, 0, facts), 1553);
  facts.lastPrompt = 1582;
  EXPECT_EQ(VariantOfIndex(kIdlePromptEvent, 4, facts), kIdlePromptEvent);  // past the last try
  EXPECT_EQ(VariantOfIndex(kIdlePromptEvent, 6, facts), kIdlePromptEvent);
}

// Choices 3 and 4 share set 2. Only the low 16 bits count, so 0x10001 is choice 1 while 0x10000 is
// choice 0 and has no voice. The extreme values must give -1 as well, not an index outside the
// sets.
TEST(SoundRules, VoiceSetsOfTheVoiceChoices) {
  struct Case {
    std::int32_t choice;
    int set;
  };
  const Case cases[] = {{1, 0},  {2, 1},   {3, 2},       {4, 2},        {5, 3},           {7, 5},         {0, -1},
                        {8, -1}, {-1, -1}, {0x10001, 0}, {0x10000, -1}, {0x7FFFFFFF, -1}, {INT32_MIN, -1}};
  for (const Case& c : cases) EXPECT_EQ(VoiceSetOfChoice(c.choice), c.set) << c.choice;

  // The English bases lie 5000 above the German ones.
  const int german[] = {11000, 12000, 13000, 1000, 2000, 3000};
  const int english[] = {16000, 17000, 18000, 6000, 7000, 8000};
  // Both lists hold six bases, so a change of kVoiceSetCount needs them changed with it.
  for (int set = 0; set < kVoiceSetCount; ++set) {
    EXPECT_EQ(VoiceSetBase(set, false), german[set]);
    EXPECT_EQ(VoiceSetBase(set, true), english[set]);
  }
}

// The switch decides whether an event is heard at all; the other columns tell how. A pause comes
// before the sound and waitAfter follows it, so 1501 has both. Only the card event is synchronous,
// and 1566 is a call without lead-in or wait.
TEST(SoundRules, HowEachEventIsPlayed) {
  struct Case {
    int event;
    int soundSwitch;
    bool synchronous;
    // Given in ticks, except for kWaitByVariant, which is a marker and not a length; WaitAfterOf
    // turns it into one.
    std::int32_t waitAfter;
    bool leadIn;
    SoundPause pause;
  };
  const Case cases[] = {
      {1500, kSwitchGreeting, false, 0, false, SoundPause::None},
      {1501, kSwitchShuffle, false, 120, false, SoundPause::BeforeShuffle},
      {1502, kSwitchSayings, false, 40, false, SoundPause::None},
      {1515, kSwitchSayings, false, 40, false, SoundPause::None},
      {1503, kSwitchCard, true, 0, false, SoundPause::BeforeCard},
      {1504, kSwitchLost, false, 0, false, SoundPause::None},
      {1505, kSwitchWon, false, 0, false, SoundPause::None},
      {1511, kSwitchFun, false, 120, false, SoundPause::None},
      {1513, kSwitchSeries, false, 0, false, SoundPause::None},
      {1509, kSwitchCardPlayStart, false, 30, false, SoundPause::None},
      {1510, kSwitchOther, false, 0, false, SoundPause::None},
      {1514, kSwitchSayings, false, 80, false, SoundPause::None},
      {1430, kSwitchSayings, false, 0, false, SoundPause::None},
      {1599, kSwitchSayings, false, 0, false, SoundPause::None},
      {1520, kSwitchCalls, false, 40, true, SoundPause::None},
      {1529, kSwitchCalls, false, 50, true, SoundPause::None},
      {1705, kSwitchCalls, false, 50, true, SoundPause::None},
      {1616, kSwitchCalls, false, 80, true, SoundPause::None},
      {1753, kSwitchCalls, false, 80, true, SoundPause::None},
      {1617, kSwitchCalls, false, 120, true, SoundPause::None},
      {1661, kSwitchCalls, false, 120, true, SoundPause::None},
      {1765, kSwitchCalls, false, 120, true, SoundPause::None},
      {1739, kSwitchCalls, false, 115, true, SoundPause::None},
      {1737, kSwitchCalls, false, 180, true, SoundPause::None},
      {1751, kSwitchCalls, false, 180, true, SoundPause::None},
      {1566, kSwitchCalls, false, 0, false, SoundPause::None},
      {1516, kSwitchCalls, false, kWaitByVariant, false, SoundPause::None},
      {1640, kSwitchCalls, false, kWaitByVariant, false, SoundPause::None},
  };
  for (const Case& c : cases) {
    const SoundRow row = SoundRowOf(c.event);
    EXPECT_EQ(row.soundSwitch, c.soundSwitch) << c.event;
    EXPECT_EQ(row.synchronous, c.synchronous) << c.event;
    EXPECT_EQ(row.waitAfter, c.waitAfter) << c.event;
    EXPECT_EQ(row.leadIn, c.leadIn) << c.event;
    EXPECT_EQ(row.pause, c.pause) << c.event;
    // Only these four calls have a second version with the other suit names, so the expected value
    // is worked out from the event instead of filling a column.
    EXPECT_EQ(row.altSuitNames, c.event >= 1518 && c.event <= 1521) << c.event;
  }
  // One row asked with three ids gives three waits: what is really spoken decides, not the event
  // that led to it. That is how a hold waits 60 and a Doppelkopf call 110 under the same marker.
  const SoundRow other = SoundRowOf(1640);
  EXPECT_EQ(WaitAfterOf(other, 1018), 80);
  EXPECT_EQ(WaitAfterOf(other, 1550), 60);
  EXPECT_EQ(WaitAfterOf(other, 1640), 110);
}

}  // namespace
