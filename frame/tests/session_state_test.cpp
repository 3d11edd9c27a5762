/*
 * Checks the session's saved settings and the card pictures it holds: default values, the byte
 * layout of the settings image, the money and pause arithmetic, and what Apply corrects. Most
 * tests share a fixture that starts from the defaults for a screen 800 wide, which is the medium
 * class. Picture tests first bind a fake deck source whose handles are the picture ids, so a table
 * entry shows directly which picture was requested. Apply and the loading calls then fill the
 * tables, and the fake tracks which pictures are still held.
 */
#include "frame/session_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "frame/frame_values.h"
#include "frame/record_layout.h"
#include "tests/support/fake_services.h"

namespace {

// Card decks whose pictures are their ids (so a test reads which picture went where); ids listed in
// `missing` do not exist. Asking twice for one id gives the same picture, as B and C may share one.
class FakeDecks : public DeckPictureSource {
 public:
  int DeckCount() override { return deckCount; }
  // The index is noted even when it is refused, so a test can read what was asked for last.
  bool SelectDeck(int index) override {
    selected = index;
    return index >= 0 && index < deckCount;
  }
  bool AllowsBigCards() override { return allowsBigCards; }
  bool HasCardPictures() override { return true; }
  bool UpdateSuitNames() override { return false; }
  CardPictureHandle GetDeckPicture(int id) override {
    // A missing picture is neither counted nor held, so it must not be released either.
    if (missing.count(id)) return nullptr;
    ++loaded[id];
    live.insert(id);
    return reinterpret_cast<CardPictureHandle>(static_cast<std::intptr_t>(id));
  }
  void ReleasePicture(CardPictureHandle picture) override {
    // erase returns 0 for a picture that is not held, which counts as a second release. As live
    // holds an id once, tables B and C sharing a picture must release it a single time.
    if (live.erase(static_cast<int>(reinterpret_cast<std::intptr_t>(picture))) == 0) ++releasedTwice;
  }
  RectRecord PictureBounds(CardPictureHandle picture) override {
    const int id = static_cast<int>(reinterpret_cast<std::intptr_t>(picture));
    // Width and height follow from the id, so a size shows which picture was measured: id 1100
    // gives right 1100 and bottom 2200.
    return RectRecord{0, 0, id, 2 * id};
  }

  int deckCount = 3;
  int selected = -1;
  bool allowsBigCards = true;
  std::set<int> missing;
  std::map<int, int> loaded;  // requests per id
  std::set<int> live;
  int releasedTwice = 0;
};

int Id(CardPictureHandle picture) { return static_cast<int>(reinterpret_cast<std::intptr_t>(picture)); }

class SessionStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A global that other tests may have set; tests that check it depend on this start value or
    // reset it per row.
    SettingsChanged = false;
    session.SetDefaults(800);
  }
  FakeDecks decks;  // outlives the session, which releases its pictures into it
  SessionState session;
};

// The rows sit on both sides of each limit: medium starts at 650 and large at 842.
TEST(SessionStateDefaults, ScreenClassFollowsTheScreenWidth) {
  struct Case {
    int width, screenClass;
  } cases[] = {{640, kScreenSmall},  {649, kScreenSmall}, {650, kScreenMedium}, {800, kScreenMedium},
               {841, kScreenMedium}, {842, kScreenLarge}, {1024, kScreenLarge}, {1600, kScreenLarge}};
  for (const auto& c : cases) {
    SessionState s;
    s.SetDefaults(c.width);
    EXPECT_EQ(s.screenClass, c.screenClass) << c.width;
    EXPECT_EQ(s.IsSmallScreen(), c.screenClass == kScreenSmall) << c.width;
  }
}

TEST_F(SessionStateTest, DefaultsNameTheComputerPlayersAndKeepTheReservedValues) {
  EXPECT_EQ(session.formatVersion, 107);
  EXPECT_STREQ(session.playerNames[0], "");
  EXPECT_STREQ(session.playerNames[1], "Becker");
  EXPECT_STREQ(session.playerNames[5], "Krause");
  // The length is passed explicitly, so the comparison does not depend on a terminator after the
  // keys.
  EXPECT_EQ(std::string(session.skatKeys, kSkatKeyCount), "4682phnaldb-+");
  EXPECT_EQ(session.playMode, 2);
  EXPECT_EQ(session.startGameIndex, -1);
  EXPECT_EQ(session.bierlachsLimit, -501);
  EXPECT_EQ(session.leagueStyleMask, 0x03C3C03F);
  EXPECT_EQ(session.cupStyleMask, 0x03C3C03F);
  EXPECT_EQ(session.personCodes[3], 5);
  EXPECT_EQ(session.sceneChoicePerGame[0], 2);
  EXPECT_EQ(session.sceneChoicePerGame[7], 20);
  EXPECT_EQ(session.sceneChoicePerGame[9], 19);
  EXPECT_EQ(session.reserved1864, 30);
  EXPECT_EQ(session.reserved1866, 120);
  EXPECT_EQ(session.reserved1918, -60);
  EXPECT_EQ(session.reserved1910[3], 1);
  EXPECT_EQ(session.soundCategories[17], 1);
  EXPECT_EQ(session.ownStatistics, 1);
  EXPECT_EQ(session.moneyTenths, 1000);
  EXPECT_EQ(session.windowRects[39].bottom, 0);
}

TEST_F(SessionStateTest, ResetGamePartClearsTheSkatStatistics) {
  session.gamePart[0] = 7;
  session.gamePart[kGamePartSize - 1] = 9;
  session.ownScoreTotal = 1234;
  // Set to 0 first because the reset has to switch this one back to 1, unlike the total above,
  // which goes to 0.
  session.ownStatistics = 0;
  session.ResetGamePart();
  EXPECT_EQ(session.gamePart[0], 0);
  EXPECT_EQ(session.gamePart[kGamePartSize - 1], 0);
  EXPECT_EQ(session.ownScoreTotal, 0);
  EXPECT_EQ(session.ownStatistics, 1);
}

TEST(SettingsImageLayout, FieldsTileTheImageAtTheirOffsets) {
  LayoutCoverage coverage(kSettingsImageSize);
  SettingsImage image{};
  // Visits the fields and marks the bytes each one claims. FirstFault gives the image size itself
  // when there is no gap and no overlap, so that value is the good result.
  VisitSettingsImage(coverage, image);
  EXPECT_FALSE(coverage.overflow);
  EXPECT_EQ(coverage.FirstFault(), kSettingsImageSize) << "byte claimed never or twice";

  SessionState s;
  s.SetDefaults(1024);
  // Four different bytes make the order visible: 0x01020304 must be stored as 04 03 02 01.
  s.moneyTenths = 0x01020304;
  s.moneyCents = 7;
  s.windowRects[39] = RectRecord{1, 2, 3, -2};
  const SettingsImageBytes bytes = s.ImageBytes();
  EXPECT_EQ(bytes.size(), 3532u);
  EXPECT_EQ(bytes[0], 107);                                 // formatVersion
  // The first name starts at byte 4 and takes 256 bytes. Comparing 7 bytes includes the terminator
  // after the six letters of "Becker".
  EXPECT_EQ(std::memcmp(&bytes[4 + 256], "Becker", 7), 0);  // playerNames[1]
  EXPECT_EQ(std::memcmp(&bytes[1540], "4682phnaldb-+", 13), 0);
  EXPECT_EQ(bytes[1554], kScreenLarge);                   // screenClass
  const std::uint8_t money[] = {0x04, 0x03, 0x02, 0x01};  // moneyTenths, little-endian
  EXPECT_EQ(std::memcmp(&bytes[1788], money, 4), 0);
  EXPECT_EQ(bytes[1826], 7);     // moneyCents
  EXPECT_EQ(bytes[1828], 2);     // playMode
  // As a 16-bit value -60 is 0xFFC4, stored low byte first as C4 FF.
  EXPECT_EQ(bytes[1918], 0xC4);  // -60
  EXPECT_EQ(bytes[1919], 0xFF);
  EXPECT_EQ(bytes[2006], 0xFF);  // startGameIndex -1
  EXPECT_EQ(bytes[2007], 0xFF);
  // The last field of the image: -2 is 0xFFFFFFFE and fills bytes 3528 to 3531, which ends exactly
  // at the size of 3532.
  EXPECT_EQ(bytes[3528], 0xFE);  // windowRects[39].bottom
  EXPECT_EQ(bytes[3531], 0xFF);

  const SettingsImage back = SettingsImageFromBytes(bytes);
  EXPECT_EQ(SettingsImageToBytes(back), bytes);
  // The struct itself lies as the image does, so code that copies it whole writes the same bytes.
  static_assert(sizeof(SettingsImage) == kSettingsImageSize);
  EXPECT_EQ(std::memcmp(&s.Image(), bytes.data(), kSettingsImageSize), 0);
}

// Money is kept as tenths plus one cents digit from 0 to 9, also in debt. Taking 5 cents from
// nothing therefore gives -1 tenths and 5 cents, which is -0.10 + 0.05 = -0.05.
TEST_F(SessionStateTest, MoneyCarriesAndBorrowsThroughTheCentsDigit) {
  struct Case {
    std::int32_t tenths, cents, add, subtract, wantTenths, wantCents;
  } cases[] = {
      {1000, 7, 15, 0, 1002, 2},                        // 7 + 15 cents: a carry and a tenth
      {1000, 3, 0, 8, 999, 5},                          // 3 - 8 cents: a borrow
      {1000, 7, 3, 0, 1001, 0},                         // exactly one carry
      {1000, 0, 250, 0, 1025, 0}, {0, 0, 0, 5, -1, 5},  // into debt
      {5, 5, 0, 105, -5, 0},                            // 55 - 105 cents
  };
  for (const auto& c : cases) {
    session.moneyTenths = c.tenths;
    session.moneyCents = static_cast<std::int16_t>(c.cents);
    // A zero in the table means that the call is left out, so each row tests one operation.
    if (c.add) session.AddMoney(c.add);
    if (c.subtract) session.SubtractMoney(c.subtract);
    EXPECT_EQ(session.moneyTenths, c.wantTenths) << c.tenths << "/" << c.cents;
    EXPECT_EQ(session.moneyCents, c.wantCents) << c.tenths << "/" << c.cents;
  }
  session.moneyTenths = 1002;
  session.moneyCents = 2;
  EXPECT_DOUBLE_EQ(session.GetMoney(), 100.22);
  session.moneyTenths = -1;
  session.moneyCents = 5;
  EXPECT_DOUBLE_EQ(session.GetMoney(), -0.05);
}

// From the base pause of 10, item 1503 drops to 5 only when sounds and category 4 are both on.
// Items 1604 and 1640 need just the sounds and drop to 3 and 2; item 1000 keeps the full pause.
TEST_F(SessionStateTest, PausesAreShortenedForItemsWithSound) {
  struct Case {
    int item;
    bool sound, category4;
    int pause;
  } cases[] = {{1503, true, true, 5},    {1503, true, false, 10}, {1503, false, true, 10},
               {1604, true, false, 3},   {1604, false, true, 10}, {1640, true, false, 2},
               {1640, false, false, 10}, {1000, true, true, 10}};
  ASSERT_EQ(session.playPause, 10);
  for (const auto& c : cases) {
    session.soundsOn = c.sound;
    session.soundCategories[4] = c.category4;
    EXPECT_EQ(session.PauseForItem(c.item), c.pause) << c.item << " " << c.sound << c.category4;
  }
}

TEST_F(SessionStateTest, ResetSessionModeKeepsOnlyTableAndLearningMode) {
  for (std::int16_t mode : {kPlainTable, kLeague, kLearningMode, kCup}) {
    session.sessionMode = mode;
    session.serverMode = session.remoteTable = session.autosaveOn = 1;
    // The return value is the mode before the reset, even when the session goes back to the plain
    // table.
    EXPECT_EQ(session.ResetSessionMode(), mode);
    EXPECT_EQ(session.sessionMode, mode == kLearningMode ? kLearningMode : kPlainTable);
    EXPECT_EQ(session.serverMode + session.remoteTable + session.autosaveOn, 0);
  }
}

TEST_F(SessionStateTest, ApplyFallsBackToTheFirstDeckWhenTheChoiceIsOutOfRange) {
  session.BindDeckPictures(&decks);
  struct Case {
    // Choices count from 1 and the fake has three decks, so 3 is the last valid one, while 4, 0
    // and -2 fall back to 1. The deck source gets the choice less 1, and only a correction marks
    // the settings as changed.
    std::int16_t choice, after;
    bool changed;
  } cases[] = {{3, 3, false}, {4, 1, true}, {0, 1, true}, {-2, 1, true}, {1, 1, false}};
  for (const auto& c : cases) {
    SettingsChanged = false;
    session.deckChoice = c.choice;
    session.Apply();
    EXPECT_EQ(session.deckChoice, c.after) << c.choice;
    EXPECT_EQ(decks.selected, c.after - 1) << c.choice;
    EXPECT_EQ(SettingsChanged, c.changed) << c.choice;
  }
  // A deck that does not allow big cards switches the full-size option off, and this counts as a
  // change of settings too.
  decks.allowsBigCards = false;
  SettingsChanged = false;
  session.Apply();
  EXPECT_EQ(session.fullSizeOwnCards, 0);
  EXPECT_TRUE(SettingsChanged);
}

TEST_F(SessionStateTest, ApplyLeavesLeagueAndCupOnlyWhenNeitherHostingNorInTheStory) {
  struct Case {
    std::int16_t mode;
    bool server, story;
    std::int16_t after;
  } cases[] = {{kLeague, false, false, kPlainTable},
               {kCup, false, false, kPlainTable},
               {kLeague, true, false, kLeague},
               {kCup, false, true, kCup},
               {kLearningMode, false, false, kLearningMode}};
  // No decks are bound here, so Apply works on the mode alone and loads no pictures.
  for (const auto& c : cases) {
    session.sessionMode = c.mode;
    session.serverMode = c.server;
    StoryMode = c.story;
    session.Apply();
    EXPECT_EQ(session.sessionMode, c.after) << c.mode << c.server << c.story;
  }
}

TEST_F(SessionStateTest, CardPicturesFollowTheScreenClassAndAreReleasedOnce) {
  session.BindDeckPictures(&decks);
  session.screenClass = kScreenSmall;
  session.Apply();
  // On a small screen the tables start at 1000, 1100, 1100 and 1200 for A to D, and picture i has
  // the id start + i.
  EXPECT_EQ(Id(session.CardPictureA(0)), 1000);
  EXPECT_EQ(Id(session.CardPictureB(5)), 1105);
  EXPECT_EQ(Id(session.CardPictureC(5)), 1105);  // the same picture as B
  EXPECT_EQ(Id(session.CardPictureD(32)), 1232);
  EXPECT_EQ(Id(session.extraCardPictures[2]), 1037);
  RectRecord size;
  session.CardSizeA(size);
  EXPECT_EQ(size.right, 1001);  // picture 1 of table A

  session.screenClass = kScreenMedium;
  // Gets the previous class, as screenClass already holds the new one. Afterwards the tables start
  // at 2000, 1100, 1000 and 2200, so C no longer shares its pictures with B.
  session.UpdateCardPictures(kScreenSmall, false);
  EXPECT_EQ(Id(session.CardPictureA(0)), 2000);
  EXPECT_EQ(Id(session.CardPictureB(0)), 1100);
  EXPECT_EQ(Id(session.CardPictureC(0)), 1000);
  EXPECT_EQ(Id(session.CardPictureD(0)), 2200);
  EXPECT_EQ(Id(session.extraCardPictures[0]), 2035);
  session.ReleaseCardPictures();
  // Nothing may stay held, and the small screen's pictures, where B and C shared theirs, must not
  // have been released twice.
  EXPECT_TRUE(decks.live.empty());
  EXPECT_EQ(decks.releasedTwice, 0);
  EXPECT_EQ(session.CardPictureC(5), nullptr);
}

TEST_F(SessionStateTest, MissingFullSizePictureSwitchesBothOptionsOffAndLeavesTableDEmpty) {
  // 2210 is picture 10 of table D, so ten pictures of that table load before the gap is met.
  decks.missing = {2210};
  session.BindDeckPictures(&decks);
  session.biggerTableCards = 1;
  ASSERT_EQ(session.fullSizeOwnCards, 1);
  // Still true: a gap in table D costs the two big-card options but does not count as a failed
  // load, unlike a gap in table A in the next test.
  EXPECT_TRUE(session.LoadAllCardPictures());
  EXPECT_EQ(session.fullSizeOwnCards, 0);
  EXPECT_EQ(session.biggerTableCards, 0);
  for (int i = 0; i < kCardPictureCount; ++i) EXPECT_EQ(session.CardPictureD(i), nullptr) << i;
  EXPECT_EQ(decks.live.count(2200), 0u);          // loaded before the gap, released with the table
  EXPECT_EQ(Id(session.CardPictureA(32)), 2032);  // the other tables are complete
}

TEST_F(SessionStateTest, MissingPictureLeavesTheRestOfTheDeckLoaded) {
  decks.missing = {2003};  // picture 3 of table A (medium screen)
  session.BindDeckPictures(&decks);
  EXPECT_FALSE(session.LoadAllCardPictures());
  EXPECT_EQ(session.CardPictureA(3), nullptr);
  EXPECT_EQ(Id(session.CardPictureA(2)), 2002);
  EXPECT_EQ(Id(session.CardPictureA(4)), 2004);
  EXPECT_EQ(Id(session.CardPictureC(3)), 1003);
  EXPECT_NE(session.CardPictureB(4), nullptr);
  EXPECT_EQ(Id(session.extraCardPictures[0]), 2035);
}

TEST_F(SessionStateTest, CardSizesReloadMissingPictures) {
  session.BindDeckPictures(&decks);
  RectRecord size;
  // The empty table makes this call load the pictures first, and that load fills the other tables
  // as well, so CardSizeC below finds its picture ready.
  session.CardSizeB(size);  // nothing loaded yet: loads first
  EXPECT_EQ(size.right, 1100);
  EXPECT_EQ(size.bottom, 2200);
  session.CardSizeC(size);
  EXPECT_EQ(size.right, 1000);
  EXPECT_EQ(decks.loaded[1100], 1);  // C was there, no second load
}

TEST_F(SessionStateTest, WithoutDecksApplyLoadsNothing) {
  session.deckChoice = 99;
  session.Apply();
  EXPECT_EQ(session.deckChoice, 99);
  EXPECT_EQ(session.CardPictureA(0), nullptr);
  // Starts non-zero to show that the size is cleared when no deck source is bound, instead of
  // being left as the caller passed it.
  RectRecord size{1, 1, 1, 1};
  session.CardSizeB(size);
  EXPECT_EQ(size.right, 0);
}

}  // namespace
