// The Skat display, keyboard and sound dialogs: what they show, what a click changes, and what
// "Anwenden" and OK store or refuse.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "resources/skat_dialog_ids.h"
#include "tables/skat_display_dialog.h"
#include "tables/skat_keys_dialog.h"
#include "tables/skat_sound_dialog.h"
#include "tests/support/fake_services.h"

namespace {

// Three decks (the third one unusable) and a scene list whose library places 0 and 2 are loaded: list
// positions 1..6 are scenes 1..6, positions 7..12 scenes 13..18.
class FakeRooms : public DisplayRooms {
 public:
  std::vector<std::string> DeckNames() override { return {"Französisch", "Deutsch", "Nur Englisch"}; }
  // The order matters: "2D Tisch" is entry 7, thus list position 8 and scene 14, the one that
  // IsFlatTableRoom accepts.
  std::vector<std::string> SceneListNames() override {
    return {"Bücher", "Standard", "Bucht", "Wald", "Gebirge", "Wüste",
            "Keller", "2D Tisch", "Garten", "Turm", "Hafen", "Zug"};
  }
  bool AllowsBigCards() override { return bigCards; }
  bool IsDeckUsable(int deckIndex) override { return deckIndex != 2; }
  void SelectDeck(int deckIndex) override { selectedDeck = deckIndex; }
  // Positions count from 1, while the dialog's list selections count from 0. Position 6 is scene 6
  // and position 7 is already scene 13.
  std::int16_t ListPositionToScene(std::int16_t position) override {
    return static_cast<std::int16_t>(position <= 6 ? position : position + 6);
  }
  // Undoes ListPositionToScene for scenes 1 to 6 and 13 to 18. The scenes between them are in no
  // list position, and the result for them has no meaning.
  std::int16_t SceneNumberToListPosition(std::int16_t scene) override {
    return static_cast<std::int16_t>(scene <= 6 ? scene : scene - 6);
  }
  // The parameter is a reference, so an implementation could change the scene; this one records it
  // and leaves it as it is.
  void SelectScene(std::int16_t& scene) override { selectedScene = scene; }
  bool IsFlatTableRoom(std::int16_t scene) override { return scene == 14; }

  bool bigCards = true;
  // Starts at -1 because 0 is a valid deck index.
  int selectedDeck = -1;
  int selectedScene = -1;
};

// Holds what the dialog works on: the session, the currency text and the rooms. Show turns them
// into a form, a test changes the form, and Store writes it back, so no real dialog window is
// needed.
class SkatDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    session.SetDefaults(1024);
    std::strcpy(currency, "Pfennig");
  }
  DialogForm Show(DisplayDialogFacts facts = {}) {
    return ShowSkatDisplay(session, currency, rooms, facts);
  }
  // withPauses tells the two buttons apart: false is "Anwenden", true is OK.
  DisplayStoreResult Store(const DialogForm& form, bool withPauses) {
    return StoreSkatDisplay(form, session, currency, sizeof(currency), rooms, withPauses);
  }
  // A click has two parts: the mark moves within its group, then the command handler adjusts the
  // rows that depend on it. CheckRadio alone would leave those rows as they were.
  static void ClickRadio(DialogForm& form, std::initializer_list<int> group, int id, DisplayRooms& rooms) {
    form.CheckRadio(group, id);
    SkatDisplayCommand(form, id, rooms);
  }

  SessionState session;
  char currency[kCurrencyNameSize] = {};
  FakeRooms rooms;
};

// Sets fields to values that can be told apart in the form, then checks each row. Stored decks
// count from 1 and list entries from 0, so deckChoice 2 selects entry 1; scene 14 is list position
// 8 and so entry 7. The pauses and the trumps row are not set here and show the values of
// SetDefaults.
TEST_F(SkatDisplay, ShowsEveryRowOfTheSession) {
  session.screenClass = kScreenSmall;
  session.sortLeft = 1;
  session.diamondsLeft = 0;
  session.skatJacksInline = 0;
  session.oneClickPlay = 0;
  // The value 2 ticks the play film box and leaves the shuffle film box empty; the value 1 is the
  // reverse, as the test of "Anwenden" shows.
  session.animationOptions = 2;
  session.deckChoice = 2;
  session.sceneChoice = 14;
  session.playMode = 1;
  DialogForm form = Show();
  EXPECT_TRUE(form.Checked(IDC_DISP_SMALL));
  EXPECT_FALSE(form.Checked(IDC_DISP_LARGE));
  EXPECT_FALSE(form.Enabled(IDC_DISP_SENIORS));
  EXPECT_TRUE(form.Checked(IDC_DISP_SORT_LEFT));
  EXPECT_TRUE(form.Checked(IDC_DISP_KARO_RIGHT));
  EXPECT_TRUE(form.Checked(IDC_DISP_JACKS_OUTSIDE));
  EXPECT_TRUE(form.Checked(IDC_DISP_TRUMPS_INLINE));
  EXPECT_TRUE(form.Checked(IDC_DISP_DOUBLE_CLICK));
  EXPECT_FALSE(form.Checked(IDC_DISP_NO_SHUFFLE_FILM));
  EXPECT_TRUE(form.Checked(IDC_DISP_NO_PLAY_FILM));
  EXPECT_TRUE(form.Checked(IDC_DISP_TABLE));
  EXPECT_EQ(form.Text(IDC_DISP_CURRENCY), "Pfennig");
  EXPECT_EQ(form.Text(IDC_DISP_PLAY_PAUSE), "10");
  EXPECT_EQ(form.Text(IDC_DISP_COLLECT_PAUSE), "20");
  EXPECT_EQ(form.Selection(IDC_DISP_DECKS), 1);
  EXPECT_EQ(form.Selection(IDC_DISP_SCENES), 7);  // "2D Tisch"
  // The French deck leaves the two captions as the dialog has them (German or English).
  EXPECT_EQ(form.texts.count(IDC_DISP_KARO_LABEL), 0u);
  EXPECT_EQ(form.texts.count(IDC_DISP_CLUBS_FIRST), 0u);
  // No scene chosen yet: the first entry; the larger screen class: no size checked.
  session.sceneChoice = 0;
  session.screenClass = kScreenLarger;
  form = Show();
  EXPECT_EQ(form.Selection(IDC_DISP_SCENES), 0);
  EXPECT_EQ(form.CheckedOf({IDC_DISP_SMALL, IDC_DISP_MEDIUM, IDC_DISP_LARGE}), 0);
  EXPECT_TRUE(form.Enabled(IDC_DISP_SENIORS));
}

// Without big cards the full-size box is both cleared and locked, so it cannot be stored as
// chosen.
TEST_F(SkatDisplay, GermanSuitsNameTheirSuitsAndTheBigCardsNeedTheRoomManager) {
  DisplayDialogFacts facts;
  facts.germanSuitNames = true;
  rooms.bigCards = false;
  const DialogForm form = Show(facts);
  EXPECT_EQ(form.Text(IDC_DISP_KARO_LABEL), "- Schelle:");
  EXPECT_EQ(form.Text(IDC_DISP_CLUBS_FIRST), "Folge: Eicheln Grün...");
  EXPECT_FALSE(form.Checked(IDC_DISP_FULL_SIZE));
  EXPECT_FALSE(form.Enabled(IDC_DISP_FULL_SIZE));
}

// Each of the bits 4, 5 and 6 locks the deck list on its own, but just in the story mode. The
// value 0x0F sets bits 0 to 3 together and locks nothing.
TEST_F(SkatDisplay, TheDeckIsFixedInTheStoryModeByTheSurcharges) {
  DisplayDialogFacts story;
  story.storyMode = true;
  EXPECT_TRUE(Show(story).Enabled(IDC_DISP_DECKS));
  for (int bit : {4, 5, 6}) {
    session.surchargeBits = static_cast<std::int16_t>(1 << bit);
    EXPECT_FALSE(Show(story).Enabled(IDC_DISP_DECKS)) << bit;
    EXPECT_TRUE(Show().Enabled(IDC_DISP_DECKS)) << bit;
  }
  session.surchargeBits = 0x0F;
  EXPECT_TRUE(Show(story).Enabled(IDC_DISP_DECKS));
}

// Seniors' view goes with the large size: choosing medium clears and locks its box, and choosing
// large unlocks it again.
TEST_F(SkatDisplay, ClicksSwitchTheirDependentRows) {
  session.seniorsView = 1;
  DialogForm form = Show();
  EXPECT_TRUE(form.Enabled(IDC_DISP_SENIORS));
  ClickRadio(form, {IDC_DISP_SMALL, IDC_DISP_MEDIUM, IDC_DISP_LARGE}, IDC_DISP_MEDIUM, rooms);
  EXPECT_FALSE(form.Checked(IDC_DISP_SENIORS));
  EXPECT_FALSE(form.Enabled(IDC_DISP_SENIORS));
  ClickRadio(form, {IDC_DISP_SMALL, IDC_DISP_MEDIUM, IDC_DISP_LARGE}, IDC_DISP_LARGE, rooms);
  EXPECT_TRUE(form.Enabled(IDC_DISP_SENIORS));

  // Check changes the box alone; the rows below follow when the command for that box is handled.
  form.Check(IDC_DISP_ANIMATION, false);
  SkatDisplayCommand(form, IDC_DISP_ANIMATION, rooms);
  EXPECT_FALSE(form.Enabled(IDC_DISP_NO_SHUFFLE_FILM));
  EXPECT_FALSE(form.Enabled(IDC_DISP_NO_PLAY_FILM));

  form.Check(IDC_DISP_SORT, false);
  SkatDisplayCommand(form, IDC_DISP_SORT, rooms);
  for (int id : {IDC_DISP_SORT_LEFT, IDC_DISP_SORT_RIGHT, IDC_DISP_KARO_LEFT, IDC_DISP_KARO_RIGHT,
                 IDC_DISP_CLUBS_FIRST, IDC_DISP_JACKS_INLINE, IDC_DISP_JACKS_OUTSIDE, IDC_DISP_TRUMPS_INLINE,
                 IDC_DISP_TRUMPS_OUTSIDE})
    EXPECT_FALSE(form.Enabled(id)) << id;
  // One-click play has nothing to do with sorting, so its choice stays open when the sort rows are
  // locked.
  EXPECT_TRUE(form.Enabled(IDC_DISP_ONE_CLICK));

  // A flat-table room checks the bigger table cards; another room unchecks them.
  form.Select(IDC_DISP_SCENES, 7);
  SkatDisplayCommand(form, IDC_DISP_SCENES, rooms);
  EXPECT_TRUE(form.Checked(IDC_DISP_BIGGER_CARDS));
  form.Select(IDC_DISP_SCENES, 1);
  SkatDisplayCommand(form, IDC_DISP_SCENES, rooms);
  EXPECT_FALSE(form.Checked(IDC_DISP_BIGGER_CARDS));
}

// Stores the same form twice. The first time, as "Anwenden", all but the pauses arrive in the
// session; the second time, as OK, the pauses follow and deckChanged is false, since the deck is
// already the stored one.
TEST_F(SkatDisplay, ApplyStoresEverythingButThePausesAndOkStoresThePausesToo) {
  DialogForm form = Show();
  ClickRadio(form, {IDC_DISP_SMALL, IDC_DISP_MEDIUM, IDC_DISP_LARGE}, IDC_DISP_SMALL, rooms);
  form.CheckRadio({IDC_DISP_SORT_LEFT, IDC_DISP_SORT_RIGHT}, IDC_DISP_SORT_LEFT);
  form.CheckRadio({IDC_DISP_KARO_LEFT, IDC_DISP_KARO_RIGHT}, IDC_DISP_KARO_RIGHT);
  form.CheckRadio({IDC_DISP_JACKS_INLINE, IDC_DISP_JACKS_OUTSIDE}, IDC_DISP_JACKS_OUTSIDE);
  form.CheckRadio({IDC_DISP_TRUMPS_INLINE, IDC_DISP_TRUMPS_OUTSIDE}, IDC_DISP_TRUMPS_OUTSIDE);
  form.CheckRadio({IDC_DISP_ONE_CLICK, IDC_DISP_DOUBLE_CLICK}, IDC_DISP_DOUBLE_CLICK);
  form.CheckRadio({IDC_DISP_STORY, IDC_DISP_TABLE}, IDC_DISP_TABLE);
  for (int id : {IDC_DISP_CLUBS_FIRST, IDC_DISP_CARDS_ON_GIVE_UP, IDC_DISP_SUPER_SMALL, IDC_DISP_COLLECT_PAUSE_ON,
                 IDC_DISP_NO_SHUFFLE_FILM, IDC_DISP_BIGGER_CARDS})
    form.Check(id);
  for (int id : {IDC_DISP_OWN_STATISTICS, IDC_DISP_TASKBAR, IDC_DISP_FULL_SIZE, IDC_DISP_SORT}) form.Check(id, false);
  form.Select(IDC_DISP_DECKS, 1);
  form.Select(IDC_DISP_SCENES, 3);
  form.SetText(IDC_DISP_CURRENCY, "Euro");
  form.SetText(IDC_DISP_PLAY_PAUSE, "7");
  form.SetText(IDC_DISP_COLLECT_PAUSE, "30");
  // Set so that the choice of the table has something to switch off; storing that choice has to
  // clear this global as well as set playMode.
  StoryMode = true;

  const DisplayStoreResult applied = Store(form, false);
  ASSERT_TRUE(applied.stored);
  EXPECT_TRUE(applied.deckChanged);
  EXPECT_EQ(session.screenClass, kScreenSmall);
  EXPECT_EQ(session.sortLeft, 1);
  EXPECT_EQ(session.diamondsLeft, 0);
  EXPECT_EQ(session.skatJacksInline, 0);
  EXPECT_EQ(session.skatTrumpsInline, 0);
  EXPECT_EQ(session.oneClickPlay, 0);
  EXPECT_EQ(session.playMode, 1);
  EXPECT_FALSE(StoryMode);
  EXPECT_EQ(session.suitOrderClubsFirst, 1);
  EXPECT_EQ(session.showCardsOnGiveUp, 1);
  EXPECT_EQ(session.superSmallCards, 1);
  EXPECT_EQ(session.collectPauseOn, 1);
  EXPECT_EQ(session.animationOptions, 1);
  EXPECT_EQ(session.biggerTableCards, 1);
  EXPECT_EQ(session.ownStatistics, 0);
  EXPECT_EQ(session.reduceByTaskbar, 0);
  EXPECT_EQ(session.fullSizeOwnCards, 0);
  EXPECT_EQ(session.sortCards, 0);
  // The session keeps the deck counted from 1, while SelectDeck gets the list index counted from
  // 0, so entry 1 appears as 2 and as 1.
  EXPECT_EQ(session.deckChoice, 2);
  EXPECT_EQ(rooms.selectedDeck, 1);
  EXPECT_EQ(session.sceneChoice, 4);
  EXPECT_EQ(session.sceneChoicePerGame[0], 4);
  EXPECT_EQ(rooms.selectedScene, 4);
  EXPECT_STREQ(currency, "Euro");
  EXPECT_EQ(session.playPause, 10);  // "Anwenden" leaves the pauses
  EXPECT_EQ(session.collectPause, 20);

  const DisplayStoreResult ok = Store(form, true);
  ASSERT_TRUE(ok.stored);
  EXPECT_FALSE(ok.deckChanged);
  EXPECT_EQ(session.playPause, 7);
  EXPECT_EQ(session.collectPause, 30);
}

// The animation box stays ticked in the form throughout; the scene overrules it when storing.
// Entry 5 is scene 6 and keeps the animations, entry 6 is scene 13 and ends them.
TEST_F(SkatDisplay, AScenePastTheSixthSwitchesTheAnimationsOff) {
  DialogForm form = Show();
  ASSERT_TRUE(form.Checked(IDC_DISP_ANIMATION));
  form.Select(IDC_DISP_SCENES, 5);  // scene 6
  ASSERT_TRUE(Store(form, true).stored);
  EXPECT_EQ(session.animationsOn, 1);
  form.Select(IDC_DISP_SCENES, 6);  // scene 13
  ASSERT_TRUE(Store(form, true).stored);
  EXPECT_EQ(session.sceneChoice, 13);
  EXPECT_EQ(session.animationsOn, 0);
}

// A pause has to be a whole number from 0 to 32767: words, an empty edit, -1 and 40000 are
// refused, while both limits pass. The same bad text is accepted without withPauses, as the edits
// are not read then. The unusable deck 2 is refused either way.
TEST_F(SkatDisplay, ABadPauseOrAnUnusableDeckStoresNothing) {
  struct Case {
    const char* playPause;
    const char* collectPause;
    int deck;
    bool withPauses;
    bool stored;
  } const cases[] = {
      {"zehn", "20", 0, true, false}, {"10", "", 0, true, false},       {"-1", "20", 0, true, false},
      {"10", "40000", 0, true, false}, {"zehn", "20", 0, false, true},  {"10", "20", 2, false, false},
      {"10", "20", 2, true, false},   {"0", "32767", 0, true, true},
  };
  for (const Case& c : cases) {
    // Called by hand to give every case a session with defaults, because the accepted cases change
    // it.
    SetUp();
    DialogForm form = Show();
    // A change besides the ones under test, so that a store which writes before it has checked
    // everything can show up in the image.
    form.Check(IDC_DISP_SUPER_SMALL);
    form.Select(IDC_DISP_DECKS, c.deck);
    form.SetText(IDC_DISP_PLAY_PAUSE, c.playPause);
    form.SetText(IDC_DISP_COLLECT_PAUSE, c.collectPause);
    const SettingsImageBytes before = session.ImageBytes();
    const DisplayStoreResult result = Store(form, c.withPauses);
    EXPECT_EQ(result.stored, c.stored) << c.playPause << " " << c.collectPause << " " << c.deck;
    if (!c.stored) {
      EXPECT_TRUE(session.ImageBytes() == before);
    }
    // The store function reports a refusal through its result and raises no alert itself.
    EXPECT_TRUE(TestServices().alerts.empty());
  }
}

// ---- keys (1902) ----

TEST(SkatKeys, TheEditsShowTheTableAndAnEmptyEditIsNoKey) {
  SessionState session;
  session.SetDefaults(800);
  DialogForm form;
  ShowSkatKeys(form, session.skatKeys);
  EXPECT_EQ(form.Text(IDC_KEYS_FIRST), "4");
  EXPECT_EQ(form.Text(IDC_KEYS_FIRST + 4), "p");
  EXPECT_EQ(form.Text(IDC_KEYS_LAST), "+");
  // An empty edit is stored as a zero character and shown as an empty edit again, so a command can
  // be left without a key.
  form.SetText(IDC_KEYS_FIRST + 6, "");
  form.SetText(IDC_KEYS_FIRST + 4, "x");
  ASSERT_TRUE(ReadSkatKeys(form, session.skatKeys));
  EXPECT_EQ(session.skatKeys[6], '\0');
  EXPECT_EQ(session.skatKeys[4], 'x');
  ShowSkatKeys(form, session.skatKeys);
  EXPECT_EQ(form.Text(IDC_KEYS_FIRST + 6), "");
}

// Joins the 13 edits in the order of their ids and compares whole tables. The languages differ at
// positions 7, 8 and 10; position 9 is d in both. The English table is also read back, as the
// defaults have to pass the dialog's own check.
TEST(SkatKeys, DefaultShowsTheStartTableOfTheInterfacesLanguage) {
  DialogForm german, english;
  ShowSkatDefaultKeys(german, false);
  ShowSkatDefaultKeys(english, true);
  std::string g, e;
  for (int id = IDC_KEYS_FIRST; id <= IDC_KEYS_LAST; ++id) {
    g += german.Text(id);
    e += english.Text(id);
  }
  // "Aufnehmen" a, "Liegenlassen" l, "Drücken & Beginn" d, "Beginn" b; "Pick up" u, "Play Hand" a,
  // "Discard & start" d, "Start" s.
  EXPECT_EQ(g, "4682phnaldb-+");
  EXPECT_EQ(e, "4682phnuads-+");
  SkatKeyTable keys{};
  EXPECT_TRUE(ReadSkatKeys(english, keys));
  EXPECT_EQ(std::string(keys, kSkatKeyCount), "4682phnuads-+");
  EXPECT_TRUE(TestServices().alerts.empty());
}

// Each case changes one edit of the German defaults so that it is too long or meets a key already
// there: "4" in edit 1 clashes with edit 0, and "-" in edit 9 with edit 11. Alert 5 stands for the
// length, alert 8 for the clash.
TEST(SkatKeys, ALongEditOrAKeyForTwoCommandsOfferedTogetherIsRefused) {
  struct Case {
    int index;
    const char* text;
    int alertIndex;  // of list 192
  } const cases[] = {
      {0, "44", 5},  // more than one character
      {12, "ab", 5},
      {1, "4", 8},   // two selection keys
      {6, "p", 8},   // "Höher" beside "Passe"
      {5, "p", 8},   // "Habe ich" beside "Passe"
      {8, "a", 8},   // "Liegenlassen" beside "Aufnehmen"
      {11, "+", 8},  // both list keys
      {9, "-", 8},   // "Drücken & Beginn" beside the list
      {10, "+", 8},  // "Beginn" beside the list
  };
  for (const Case& c : cases) {
    // Alerts pile up in the shared services, and each case expects exactly one.
    TestServices().Reset();
    DialogForm form;
    ShowSkatDefaultKeys(form, false);
    form.SetText(IDC_KEYS_FIRST + c.index, c.text);
    SkatKeyTable keys;
    // Letters that none of the defaults use, so a single key written before the refusal would
    // show. The table has no terminator, which is why the string is built with a count.
    std::memcpy(keys, "ABCDEFGHIJKLM", kSkatKeyCount);
    EXPECT_FALSE(ReadSkatKeys(form, keys)) << c.index << c.text;
    EXPECT_EQ(std::string(keys, kSkatKeyCount), "ABCDEFGHIJKLM");
    ASSERT_EQ(TestServices().alerts.size(), 1u);
    EXPECT_EQ(TestServices().alerts[0].list, 192);
    EXPECT_EQ(TestServices().alerts[0].index, c.alertIndex);
  }
  // Keys of commands of different moments may be the same, and several edits may be empty.
  DialogForm form;
  ShowSkatDefaultKeys(form, false);
  // Edit 4 has "p" too, but those two commands are not offered at the same moment. Edits 0 and 1
  // are both emptied below, and two missing keys do not count as a clash.
  form.SetText(IDC_KEYS_FIRST + 7, "p");  // "Aufnehmen" like "Passe"
  form.SetText(IDC_KEYS_FIRST + 0, "");
  form.SetText(IDC_KEYS_FIRST + 1, "");
  SkatKeyTable keys{};
  EXPECT_TRUE(ReadSkatKeys(form, keys));
}

// ---- sound (1905) ----

// The calls' box ("Passe, Habe ich,...") is the session's switch of the calls, which the sounds of every
// table are played under; the Doppelkopf record keeps a copy of it.
TEST(SkatSound, TheBoxesShowTheSessionsCategoriesTheCallsAmongThem) {
  SessionState session;
  session.SetDefaults(800);
  DokoSettings doko{};
  SetDokoDefaults(doko);
  // With the sound off the boxes are locked, but they still show the stored categories, so
  // switching it on again loses nothing.
  session.soundsOn = 0;
  session.soundCategories[4] = 0;
  DialogForm form = ShowSkatSound(session);
  EXPECT_FALSE(form.Checked(IDC_SOUND_ON));
  EXPECT_TRUE(form.Checked(IDC_SOUND_ANNOUNCEMENTS)) << "the session's switch, not the record's copy (0)";
  EXPECT_FALSE(form.Checked(IDC_SOUND_FIRST_CATEGORY + 4));
  for (int box = IDC_SOUND_FIRST_CATEGORY; box <= IDC_SOUND_LAST_CATEGORY; ++box)
    EXPECT_FALSE(form.Enabled(box)) << box;

  form.Check(IDC_SOUND_ON);
  // Ticking the main box does not unlock the others by itself; this call does that.
  EnableSoundChoices(form, true);
  EXPECT_TRUE(form.Enabled(IDC_SOUND_LAST_CATEGORY));
  form.Check(IDC_SOUND_ANNOUNCEMENTS, false);
  form.Check(IDC_SOUND_FIRST_CATEGORY + 4);
  form.Check(IDC_SOUND_LAST_CATEGORY, false);
  // Writes to two places: the session gets the switch and the categories, and the Doppelkopf
  // record gets its copies and the mark that it was touched. Box n belongs to category n, and the
  // calls' box is category 1.
  StoreSkatSound(form, session, doko);
  EXPECT_EQ(session.soundsOn, 1);
  EXPECT_EQ(doko.soundOnCopy, 1);
  EXPECT_EQ(doko.settingsTouched, 1);
  EXPECT_EQ(session.soundCategories[1], 0);
  EXPECT_EQ(doko.announcementSounds, 0);
  EXPECT_EQ(session.soundCategories[4], 1);
  EXPECT_EQ(session.soundCategories[8], 0);
  EXPECT_EQ(session.soundCategories[0], 1);
  EXPECT_FALSE(ShowSkatSound(session).Checked(IDC_SOUND_ANNOUNCEMENTS));
}

// The events do not follow the button order, so the function needs a mapping rather than an
// offset. An id that is no test button gives 0.
TEST(SkatSound, TheTestButtonsPlayTheirEvents) {
  const int expected[] = {1500, 1501, 1509, 1503, 1505, 1504};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(SoundTestEvent(IDC_SOUND_FIRST_TEST + i), expected[i]);
  EXPECT_EQ(SoundTestEvent(IDC_SOUND_ON), 0);
}

}  // namespace

// ---- The four-player games' display, keyboard and sound dialogs on the same decisions.

#include "tables/fourplayer_settings_dialog.h"

namespace {

// Runs the Skat functions with another table of control ids, so the logic is shared and the
// numbers differ: 270 is the scene list here, 263 the bigger cards box and 228 a pause edit. The
// scene is stored both as the current one and in the slot of the game whose ids were passed.
TEST(FourPlayerDisplay, ALaterSceneSwitchesTheAnimationsOffAndIsTheActiveGamesScene) {
  SessionState session;
  session.SetDefaults(1024);
  session.animationsOn = 1;
  FakeRooms rooms;
  char currency[kCurrencyNameSize] = "Pfennig";
  const DisplayDialogIds& ids = FourPlayerDisplayIds(kGameSchaf);
  DialogForm form = ShowSkatDisplay(session, currency, rooms, {}, ids);
  EXPECT_TRUE(form.Checked(257));
  form.Select(270, 7);  // list position 8: scene 14, a flat table
  SkatDisplayCommand(form, 270, rooms, ids);
  EXPECT_TRUE(form.Checked(263));
  form.SetText(228, "x");
  EXPECT_FALSE(StoreSkatDisplay(form, session, currency, sizeof(currency), rooms, true, ids).stored);
  EXPECT_EQ(session.animationsOn, 1) << "a refused OK stores nothing";
  // "Anwenden" does not read the pauses: everything else is stored.
  ASSERT_TRUE(StoreSkatDisplay(form, session, currency, sizeof(currency), rooms, false, ids).stored);
  EXPECT_EQ(session.sceneChoice, 14);
  EXPECT_EQ(session.sceneChoicePerGame[kGameSchaf], 14);
  EXPECT_EQ(session.animationsOn, 0);
  EXPECT_EQ(session.biggerTableCards, 1);
}

// The edits count from 201, so 210 is key 9 and 201 is key 0. A refused read leaves the table as
// it was, which the copy taken beforehand proves. An accepted one also writes the left key into
// the Skat table.
TEST(FourPlayerKeys, OneCharacterPerCommandAndTheDirectionsGoToSkatToo) {
  SessionState session;
  session.SetDefaults(1024);
  DokoSettings doko{};
  SetDokoDefaults(doko);
  DialogForm form;
  ShowFourPlayerKeys(form, doko.dokoKeys);
  form.SetText(210, "ab");  // "Weiter:"
  char before[kFourPlayerKeyCount];
  std::memcpy(before, doko.dokoKeys, sizeof(before));
  EXPECT_FALSE(ReadFourPlayerKeys(form, doko.dokoKeys, session.skatKeys));
  ASSERT_FALSE(TestServices().alerts.empty());
  EXPECT_EQ(TestServices().alerts.back().index, 5);
  EXPECT_EQ(std::memcmp(before, doko.dokoKeys, sizeof(before)), 0);
  form.SetText(210, "");
  form.SetText(201, "a");
  ASSERT_TRUE(ReadFourPlayerKeys(form, doko.dokoKeys, session.skatKeys));
  EXPECT_EQ(doko.dokoKeys[9], '\0');
  EXPECT_EQ(doko.dokoKeys[0], 'a');
  EXPECT_EQ(session.skatKeys[0], 'a') << "the left key of the Skat table too";
  // "&Default" gives each game's own table: "s" for "Ich spiele:" in Schafkopf, "v" for "Vorbehalt:" in
  // Doppelkopf; in English "p" for "I play:", "r" for "Reservation:".
  const struct {
    int game;
    bool english;
    const char* first;
  } defaults[] = {{kGameSchaf, false, "s"}, {kGameDoko, false, "v"}, {kGameSchaf, true, "p"}, {kGameDoko, true, "r"}};
  for (const auto& d : defaults) {
    DialogForm keys;
    ShowFourPlayerDefaultKeys(keys, d.game, d.english);
    EXPECT_EQ(keys.Text(205), d.first) << d.game << d.english;
  }
}

// In both languages each game's keys at the first start are those its "Default" brings back, they pass
// the dialog's own check, and no key stands for two commands of the table.
TEST(DefaultKeys, EachGameStartsWithItsDefaultTableAndNoKeyServesTwoCommands) {
  for (bool english : {false, true}) {
    // Has to be set before the defaults are made, because the start tables depend on the language.
    EnglishInterface = english;
    SessionState session;
    session.SetDefaults(1024);
    DokoSettings doko{};
    SetDokoDefaults(doko);
    SchafSettings schaf{};
    SetSchafDefaults(schaf);
    DialogForm skatDefault, dokoDefault, schafDefault;
    ShowSkatDefaultKeys(skatDefault, english);
    ShowFourPlayerDefaultKeys(dokoDefault, kGameDoko, english);
    ShowFourPlayerDefaultKeys(schafDefault, kGameSchaf, english);
    SkatKeyTable skatKeys{};
    char dokoKeys[kFourPlayerKeyCount], schafKeys[kFourPlayerKeyCount];
    EXPECT_TRUE(ReadSkatKeys(skatDefault, skatKeys)) << english;
    // Passing nullptr for the Skat table leaves out the copying of the direction keys, so the Skat
    // keys compared below stay unaffected.
    EXPECT_TRUE(ReadFourPlayerKeys(dokoDefault, dokoKeys, nullptr)) << english;
    EXPECT_TRUE(ReadFourPlayerKeys(schafDefault, schafKeys, nullptr)) << english;
    EXPECT_EQ(std::string(skatKeys, kSkatKeyCount), std::string(session.skatKeys, kSkatKeyCount)) << english;
    EXPECT_EQ(std::string(dokoKeys, kFourPlayerKeyCount), std::string(doko.dokoKeys, kFourPlayerKeyCount)) << english;
    EXPECT_EQ(std::string(schafKeys, kFourPlayerKeyCount), std::string(schaf.schafKeys, kFourPlayerKeyCount))
        << english;
    for (const std::string& table : {std::string(skatKeys, kSkatKeyCount), std::string(dokoKeys, kFourPlayerKeyCount),
                                    std::string(schafKeys, kFourPlayerKeyCount)})
      for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(table.find(table[i]), i) << "'" << table[i] << "' twice in " << table << (english ? " (English)" : "");
    EXPECT_TRUE(TestServices().alerts.empty()) << english;
  }
  // Puts the global back, so that later tests run in German again.
  EnglishInterface = false;
}

// The four-player dialogs' calls box is the same session switch: unticked in the Doppelkopf dialog, the
// Schafkopf dialog shows it unticked too, and the calls are silent at both tables. Each dialog's record keeps
// its copy; the other game's copy stays.
TEST(FourPlayerSound, TheCallsBoxIsTheSessionsSwitchAtEveryTable) {
  SessionState session;
  session.SetDefaults(1024);
  DokoSettings doko{};
  SchafSettings schaf{};
  // Both copies start at 1, so the one that changes can be told from the one that has to stay.
  doko.announcementSounds = 1;
  schaf.announcementSounds = 1;
  DialogForm form = ShowSound(session, kFourPlayerSoundSwitch);
  EXPECT_TRUE(form.Checked(203));
  form.Check(kFourPlayerSoundSwitch, true);
  form.Check(203, false);
  // The record's fields are passed as pointers, which lets one function serve the dialogs of
  // different games. The Schafkopf record is not among them, so its copy cannot change here.
  StoreSound(form, session, {&doko.soundOnCopy, &doko.announcementSounds, &doko.settingsTouched},
             kFourPlayerSoundSwitch);
  EXPECT_EQ(session.soundCategories[1], 0);
  EXPECT_FALSE(ShowSound(session, kFourPlayerSoundSwitch).Checked(203)) << "the Schafkopf dialog shows it too";
  EXPECT_EQ(doko.announcementSounds, 0);
  EXPECT_EQ(schaf.announcementSounds, 1) << "the Schafkopf copy stays";
  EXPECT_EQ(session.soundsOn, 1);
  EXPECT_EQ(doko.soundOnCopy, 1);
  EXPECT_EQ(doko.settingsTouched, 1);
}

}  // namespace
