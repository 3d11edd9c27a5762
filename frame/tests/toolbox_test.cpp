/*
 * Checks the toolbox's rectangles, string lists, alerts, memory blocks, ticks, random numbers and
 * text helpers. Whatever would reach the outside world goes to the fake that TestServices()
 * returns: a test sets its clock, alert answers or allocation failure, runs the calls and then
 * reads back the recorded alerts and beeps. Several expectations are absolute, such as slot 1, six
 * alerts or four beeps, so they hold only when a test starts from fresh state.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/geometry.h"
#include "frame/random.h"
#include "frame/strings.h"
#include "frame/ticks.h"
#include "tests/support/fake_services.h"

TEST(Geometry, EdgesAndIntersections) {
  // The order is left, top, right, bottom. IsPointInRect takes the vertical coordinate first, so
  // (20, 10) is the top-left corner.
  const RectRecord r{10, 20, 30, 40};
  EXPECT_TRUE(IsPointInRect(20, 10, r));   // left/top edge inside
  EXPECT_FALSE(IsPointInRect(20, 30, r));  // right edge outside
  EXPECT_FALSE(IsPointInRect(40, 10, r));  // bottom edge outside
  // Filled with ones so that the zero sum below shows that a failed intersection clears the
  // result.
  RectRecord out{1, 1, 1, 1};
  EXPECT_FALSE(IntersectRects(r, RectRecord{30, 20, 50, 40}, out));  // touching only
  EXPECT_EQ(out.left + out.top + out.right + out.bottom, 0);
  // Larger left and top, smaller right and bottom: max(10, 25), max(20, 0), min(30, 50), min(40,
  // 35).
  EXPECT_TRUE(IntersectRects(r, RectRecord{25, 0, 50, 35}, out));
  EXPECT_EQ(out.left, 25);
  EXPECT_EQ(out.top, 20);
  EXPECT_EQ(out.right, 30);
  EXPECT_EQ(out.bottom, 35);
  PointRecord p;
  // SetPoint takes the horizontal value first, the reverse of IsPointInRect.
  SetPoint(p, 10, 20);
  EXPECT_EQ(p.v, 20);
  EXPECT_EQ(p.h, 10);
}

TEST(StringLists, IdsOfListsAndIndexes) {
  // The id is a base plus the index, and the base need not be the list number: 192 counts from 900
  // (904), 1601 from 3000 (3059), 1400 from 600 (601).
  struct Case {
    int list, index, id;
  } cases[] = {{1501, 1, 1601}, {1000, 262, 1262}, {2600, 3, 2603}, {1000, 251, 1251},
               {1600, 251, 1251}, {192, 4, 904},   {1601, 59, 3059}, {1400, 1, 601}};
  for (const auto& c : cases) EXPECT_EQ(StringListId(c.list, c.index), c.id) << c.list << "/" << c.index;
  EXPECT_EQ(StringListId(32000, 1000), -32536);  // the sum wraps as a signed 16-bit number
  // Both lists lead to id 1251, so they give the same text.
  EXPECT_EQ(LoadListString(1000, 251), LoadListString(1600, 251));
  EXPECT_EQ(LoadListString(1000, 9999), "");
}

TEST(StringLists, SubstitutionLooksOnlyAtTheFirstCaret) {
  std::string text = "Programierungsfehler: ^1";
  SubstituteParam('1', text, "File not open");
  EXPECT_EQ(text, "Programierungsfehler: File not open");
  text = "Programierungsfehler: ^1";
  // An empty argument leaves two blanks in place of the mark, which with the one already there
  // makes three.
  SubstituteParam('1', text, "");
  EXPECT_EQ(text, "Programierungsfehler:   ");
  // The first caret is followed by x, so the search ends there and the later ^1 stays.
  text = "a ^x b ^1";
  SubstituteParam('1', text, "arg");
  EXPECT_EQ(text, "a ^x b ^1");
  text = "^1 and ^1";
  SubstituteParam('1', text, "x");
  EXPECT_EQ(text, "x and ^1");
  text = "^1";
  // The result is cut to 255 characters.
  SubstituteParam('1', text, std::string(400, 'a'));
  EXPECT_EQ(text.size(), 255u);
}

TEST(Alerts, TitlesFollowTheInterfaceLanguage) {
  auto& fake = TestServices();
  ShowNoteAlert(1000, 251);
  AskOkCancel(1501, 107);
  ShowStopAlert(192, 4, "x");
  // The same three alerts again in English, so entries 3 to 5 of the record match 0 to 2.
  EnglishInterface = true;
  ShowNoteAlert(1000, 251);
  AskOkCancel(1501, 107);
  ShowStopAlert(192, 4, "x");
  ASSERT_EQ(fake.alerts.size(), 6u);
  const char* titles[] = {"Hinweis", "Frage", "Stop", "Note", "Question", "Stop"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(fake.alerts[i].title, titles[i]);
  EXPECT_EQ(fake.alerts[0].text, "Soll das aktuelle Spiel gespeichert werden?");
  EXPECT_EQ(fake.alerts[2].text, "Programierungsfehler: x");
}

TEST(Alerts, AnswersAndSecondParameter) {
  auto& fake = TestServices();
  // One scripted answer only: the first question takes it, and the second counts as OK.
  fake.alertAnswers = {AlertResult::Cancel};
  EXPECT_FALSE(AskOkCancel(1501, 107));
  EXPECT_TRUE(AskOkCancel(1501, 107));
  ShowNoteAlert2(1000, 266, "3", "9");
  EXPECT_EQ(fake.alerts.back().text, "Aktuelle Spieltag : 3 von 9");
  // Uses the same list entry, 192/4, as the stop alert in the test above.
  ReportProgramFault("File not open");
  EXPECT_EQ(fake.alerts.back().list, 192);
  EXPECT_EQ(fake.alerts.back().index, 4);
  EXPECT_EQ(fake.alerts.back().icon, AlertIcon::Stop);
  // A blank is put between label and number, hence two blanks in the expected text.
  ShowDebugValue("Pict fehlt: ", 1299);
  EXPECT_EQ(fake.alerts.back().title, "Test ausgabe");
  EXPECT_EQ(fake.alerts.back().text, "Pict fehlt:  1299");
}

TEST(Strings, GermanTextsArriveInWindows1252) {
  const std::string text = LoadListString(1000, 262);
  // F6 is the single byte for o-umlaut in Windows-1252; UTF-8 would need two. The escape ends
  // before the n, which is no hex digit.
  EXPECT_NE(text.find("k\xF6nnen"), std::string::npos);
}

TEST(Blocks, SlotsAreReusedAndTheCountNeverShrinks) {
  void* a = AllocBlock(10);
  void* b = AllocBlock(20);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(FindBlockIndex(b), 1);
  // Frees slot 0 while slot 1 is still taken; the count stays 2 and the next block moves into the
  // gap.
  FreeBlock(a);
  EXPECT_EQ(BlockSlotsInUse(), 2);
  void* c = AllocBlock(5);
  EXPECT_EQ(FindBlockIndex(c), 0);
  EXPECT_EQ(GetBlockSize(c), 5u);
  // The last of the five bytes, to show that a reused slot hands out zeroed memory.
  EXPECT_EQ(static_cast<unsigned char*>(c)[4], 0);
}

TEST(Blocks, TheFiveHundredAndFirstBlockFails) {
  for (int i = 0; i < kBlockSlots; ++i) ASSERT_NE(AllocBlock(1), nullptr);
  EXPECT_EQ(AllocBlock(1), nullptr);
  EXPECT_EQ(GetLastMemoryError(), kOutOfMemory);
  // Passes only when the result is null: with the slots full even an empty block is refused.
  EXPECT_NE(AllocBlock(0) == nullptr, false);
}

TEST(Blocks, ResizeFailureKeepsTheOldBlock) {
  auto* p = static_cast<char*>(AllocBlock(4));
  // Four bytes, so the terminating zero goes along.
  std::memcpy(p, "abc", 4);
  auto* q = static_cast<char*>(ResizeBlock(p, 100));
  ASSERT_NE(q, nullptr);
  EXPECT_STREQ(q, "abc");
  EXPECT_EQ(q[99], 0);
  // From here the next allocation fails; the block q must survive that with its 100 bytes.
  TestServices().failAllocationsAfter = 0;
  const int beeps = TestServices().beeps;
  EXPECT_EQ(ResizeBlock(q, 1000), nullptr);
  EXPECT_EQ(GetLastMemoryError(), kOutOfMemory);
  EXPECT_EQ(TestServices().beeps, beeps + 1);
  EXPECT_EQ(GetBlockSize(q), 100u);
}

TEST(Blocks, UnknownPointersBeepAndDoNothing) {
  int local = 0;
  EXPECT_EQ(FindBlockIndex(&local), -1);
  EXPECT_EQ(GetBlockSize(&local), 0u);
  EXPECT_EQ(ResizeBlock(&local, 4), nullptr);
  FreeBlock(&local);
  // One beep for each of the four calls above.
  EXPECT_EQ(TestServices().beeps, 4);
}

TEST(Blocks, DuplicateCopiesAndEmptyBlocksStay) {
  void* empty = AllocBlock(0);
  void* before = empty;
  // -1 is the success result here. The pointer is replaced by the copy, except for an empty block,
  // which stays as it is.
  EXPECT_EQ(DuplicateBlock(empty), -1);
  EXPECT_EQ(empty, before);
  auto* p = static_cast<char*>(AllocBlock(3));
  std::memcpy(p, "xy", 3);
  void* copy = p;
  EXPECT_EQ(DuplicateBlock(copy), -1);
  EXPECT_NE(copy, static_cast<void*>(p));
  EXPECT_STREQ(static_cast<char*>(copy), "xy");
  TestServices().failAllocationsAfter = 0;
  void* again = copy;
  // On failure the pointer keeps its old value, so the caller still holds a valid block.
  EXPECT_EQ(DuplicateBlock(again), kOutOfMemory);
  EXPECT_EQ(again, copy);
}

TEST(Ticks, StepsOfThreeEveryFiftyMilliseconds) {
  auto& fake = TestServices();
  // Holds the clock still, so that 1049 / 50 = 20 gives 60 ticks and 1050 / 50 = 21 gives 63.
  fake.autoAdvanceMs = 0;
  fake.clockMs = 1049;
  EXPECT_EQ(GetTicks(), 60u);
  fake.clockMs = 1050;
  EXPECT_EQ(GetTicks(), 63u);
  // The clock must move by itself now, or the busy-wait would never end.
  fake.autoAdvanceMs = 1;
  fake.clockMs = 0;
  std::uint32_t elapsed = 0;
  // The limit is 3 x 50 / 3 = 50 ms; the wait ends at 51, which is 3 ticks again.
  WaitTicks(3, &elapsed);
  EXPECT_GT(fake.clockMs, 50u);
  EXPECT_EQ(elapsed, 3u);
  fake.clockMs = 0;
  WaitTicks(0);
  EXPECT_LE(fake.clockMs, 3u);
}

TEST(Random, SameSeedSameNumbersInEveryBuild) {
  RandomGenerator g(1);
  // The first numbers of the Windows C library's rand() after srand(1).
  EXPECT_EQ(g.Next(), 41);
  EXPECT_EQ(g.Next(), 18467);
  EXPECT_EQ(g.Next(), 6334);
  for (int i = 0; i < 1000; ++i) {
    const int n = g.Next();
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 32767);
  }
}

// Numbers drawn many at once are the ones drawn one by one, and the generator goes on from the same place:
// the deals do not change with the way they are drawn.
TEST(Random, ManyAtOnceAsOneByOne) {
  // The program's and the benchmark's services fill from their generator at once; the fake keeps the
  // services' own way through RandomNumber, which scripted fakes replace.
  struct Batch : FakeServices {
    void RandomNumbers(int* numbers, int count) override { random.Fill(numbers, count); }
  };
  Batch batch;
  FakeServices single;
  // The yardstick for both services: same seed, drawn singly.
  RandomGenerator reference(77);
  batch.SeedRandom(77);
  single.SeedRandom(77);
  // No new seed between the counts, so one number too many or too few in a round upsets the rounds
  // after it.
  for (int count : {0, 1, 1200, 7, 8, 9, 15, 16, 17, 31, 33, 1300}) {
    // One element more than asked for, holding -1, which the generator cannot produce.
    std::vector<int> fromBatch(static_cast<std::size_t>(count) + 1, -1);
    std::vector<int> fromSingle(fromBatch);
    batch.RandomNumbers(fromBatch.data(), count);
    single.RandomNumbers(fromSingle.data(), count);
    for (int i = 0; i < count; ++i) {
      const int expected = reference.Next();
      ASSERT_EQ(fromBatch[static_cast<std::size_t>(i)], expected) << count << " at " << i;
      ASSERT_EQ(fromSingle[static_cast<std::size_t>(i)], expected) << count << " at " << i;
    }
    EXPECT_EQ(fromBatch.back(), -1);  // nothing written past the count
  }
  const int next = reference.Next();
  EXPECT_EQ(batch.RandomNumber(), next);
  EXPECT_EQ(single.RandomNumber(), next);
}

TEST(Texts, NumbersAndUnderscores) {
  EXPECT_EQ(NumberToText(-42), "-42");
  std::int32_t n = 0;
  // Leading blanks are skipped and reading stops at the first character that is no digit.
  EXPECT_TRUE(ParseNumber("  123x", n));
  EXPECT_EQ(n, 123);
  std::string t = "a_b_";
  EXPECT_EQ(UnderscoresToBlanks(t), "a b ");
}
