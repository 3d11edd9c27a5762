// The Skat rules dialog and its two sub-dialogs: what they show, what a click changes, what OK stores
// and what it refuses, and the switch of the session kind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "club/league_rounds.h"
#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "resources/skat_dialog_ids.h"
#include "tables/skat_extras_dialog.h"
#include "tables/skat_play_styles.h"
#include "tables/skat_rules_dialog.h"
#include "tables/skat_styles_dialog.h"
#include "tests/support/fake_services.h"

namespace {

// Drives the rules dialog without a window: ShowSkatRules builds a form from session and facts,
// the click helpers change it, and AcceptSkatRules writes it back. googletest builds a fresh
// fixture for each test, so these members don't carry over between tests, but rows of a case table
// inside one test share them. The recorded alerts and beeps live outside the fixture, so tests
// that count them per case call TestServices().Reset() first.
class SkatRules : public ::testing::Test {
 protected:
  // Tests that loop over cases may call this again to bring the session back to its defaults
  // between rows.
  void SetUp() override { session.SetDefaults(1024); }

  // OK, expecting a refusal that changes nothing.
  void ExpectRefused(const DialogForm& form) {
    // Comparing the whole settings image, not single fields, also catches a refusal that comes
    // after some fields were already written.
    const SettingsImageBytes before = session.ImageBytes();
    bool switched = true;
    EXPECT_FALSE(AcceptSkatRules(form, session, facts, switched));
    EXPECT_TRUE(session.ImageBytes() == before);
  }
  bool Accept(const DialogForm& form) {
    // Starts as false, so a true in lastSwitched can only have been set by AcceptSkatRules itself.
    bool switched = false;
    const bool accepted = AcceptSkatRules(form, session, facts, switched);
    lastSwitched = switched;
    return accepted;
  }
  // Returns null when nothing was recorded. Otherwise the pointer leads into the recorded list and
  // is not a copy, so read it before the next Reset.
  const AlertRequest* LastAlert() const {
    const auto& alerts = TestServices().alerts;
    return alerts.empty() ? nullptr : &alerts.back();
  }
  // A click as the dialog sees it: the control changed first, then the command.
  static void Click(DialogForm& form, int id, bool checked) {
    // SkatRulesCommand receives just the id and has to read the new state from the form, so the
    // box must be set before the call.
    form.Check(id, checked);
    SkatRulesCommand(form, id);
  }
  static void ClickRadio(DialogForm& form, int id) {
    // All four session kinds are listed so that choosing one clears the other three;
    // SessionKindOfForm then finds a single answer.
    form.CheckRadio({IDC_RULES_MODE_TABLE, IDC_RULES_MODE_LEARNING, IDC_RULES_MODE_LEAGUE, IDC_RULES_MODE_CUP}, id);
    SkatRulesCommand(form, id);
  }

  // Both the source of each shown form and the target of OK; SetUp fills it before each test.
  SessionState session;
  // What the dialog needs to know from outside the session: the story mode, the kind of pub and
  // the kinds of the seated figures.
  SkatRulesFacts facts;
  // Whether the latest Accept changed the server mode; it is overwritten on each call, refused or
  // not.
  bool lastSwitched = false;
};

TEST_F(SkatRules, OfficialRulesSetTheirValuesLockTheBlockAndAreStored) {
  // The two rule sets differ in three stored values: the 1999 box gives rules 2, Grand Ouvert 24
  // and a doubled lost hand game, the 1998 box gives rules 1, Grand Ouvert 36 and no doubling.
  struct Case {
    int box;
    bool from1999;
    int ouvertButton;
    std::int16_t storedRules, storedOuvert, storedHandLost;
  } const cases[] = {
      {IDC_RULES_OFFICIAL_99, true, IDC_RULES_OUVERT_24, 2, 24, 1},
      {IDC_RULES_OFFICIAL_98, false, IDC_RULES_OUVERT_36, 1, 36, 0},
  };
  for (const Case& c : cases) {
    // The first row stores the 1999 rules in the session, so the second row needs the defaults
    // again to start with an unlocked block.
    SetUp();
    // These fields get values that differ from what the official rules demand, for example
    // skatGrandValue24 is 0 here and must end as 1. A value that OK merely left alone would
    // therefore fail below.
    session.skatGrandValue24 = 0;
    session.skatSchneider91 = 1;
    session.skatKontraAlways = 1;
    session.skatJungfrauZero = 1;
    session.skatRuleOptionA = 5;
    session.skatRuleOptionB = 6;
    DialogForm form = ShowSkatRules(session, facts);
    EXPECT_TRUE(form.Enabled(IDC_RULES_RAMSCH));
    Click(form, c.box, true);
    EXPECT_TRUE(form.Checked(IDC_RULES_PERFORMANCE)) << c.box;
    for (int off : {IDC_RULES_RAMSCH, IDC_RULES_JUNGFRAU_ZERO, IDC_RULES_POINTS_AS_LOSS, IDC_RULES_KONTRA_RE,
                    IDC_RULES_KONTRA_ALWAYS})
      EXPECT_FALSE(form.Checked(off)) << off;
    EXPECT_TRUE(form.Checked(IDC_RULES_GRAND_24));
    EXPECT_TRUE(form.Checked(IDC_RULES_SCHNEIDER_90));
    EXPECT_TRUE(form.Checked(c.ouvertButton));
    EXPECT_EQ(form.Checked(IDC_RULES_HAND_LOST_DOUBLE), c.from1999);
    // Walks the ids as a range, which relies on the block's ids from IDC_RULES_PERFORMANCE to
    // IDC_RULES_SCHNEIDER_91 being numbered in a row. A control inserted between them joins the
    // check and must be locked too, as the discarded-cards box is the one exception.
    for (int id = IDC_RULES_PERFORMANCE; id <= IDC_RULES_SCHNEIDER_91; ++id)
      EXPECT_EQ(form.Enabled(id), id == IDC_RULES_DISCARDED_LOST) << id;

    ASSERT_TRUE(Accept(form));
    EXPECT_EQ(session.skatOfficialRules, c.storedRules);
    EXPECT_EQ(session.skatGrandOuvertValue, c.storedOuvert);
    EXPECT_EQ(session.skatHandLostDouble, c.storedHandLost);
    EXPECT_EQ(session.performanceRating, 1);
    EXPECT_EQ(session.skatRamsch, 0);
    EXPECT_EQ(session.skatKontraRe, 0);
    EXPECT_EQ(session.skatKontraAlways, 0);
    EXPECT_EQ(session.skatJungfrauZero, 0);
    EXPECT_EQ(session.skatGrandValue24, 1);
    EXPECT_EQ(session.skatSchneider91, 0);
    // The two options have no control in the checks above, yet OK resets them from 5 and 6 to 0
    // under official rules.
    EXPECT_EQ(session.skatRuleOptionA, 0);
    EXPECT_EQ(session.skatRuleOptionB, 0);

    // Shown again, the stored rules come back locked.
    const DialogForm again = ShowSkatRules(session, facts);
    // The lock is not stored as such: it is derived again from skatOfficialRules when the form is
    // built.
    EXPECT_TRUE(again.Checked(c.box));
    EXPECT_FALSE(again.Enabled(IDC_RULES_KONTRA_RE));
  }
}

TEST_F(SkatRules, OneOfficialBoxClearsTheOtherAndUncheckingFreesTheBlockWithItsValues) {
  DialogForm form = ShowSkatRules(session, facts);
  Click(form, IDC_RULES_OFFICIAL_98, true);
  // Clicking the second box while the first is still checked is the case under test: the 1999
  // values have to replace those of 1998, so Grand Ouvert moves from 36 to 24.
  Click(form, IDC_RULES_OFFICIAL_99, true);
  EXPECT_FALSE(form.Checked(IDC_RULES_OFFICIAL_98));
  EXPECT_TRUE(form.Checked(IDC_RULES_OUVERT_24));
  // Unchecking removes the lock but does not bring back what was set before the official box was
  // clicked.
  Click(form, IDC_RULES_OFFICIAL_99, false);
  EXPECT_TRUE(form.Enabled(IDC_RULES_RAMSCH));
  EXPECT_TRUE(form.Enabled(IDC_RULES_OUVERT_30));
  EXPECT_TRUE(form.Checked(IDC_RULES_OUVERT_24));  // the values stay
  EXPECT_TRUE(form.Checked(IDC_RULES_HAND_LOST_DOUBLE));
  // What hangs on Ramsch and Kontra/Re stays locked while those are off.
  EXPECT_FALSE(form.Enabled(IDC_RULES_JUNGFRAU_ZERO));
  EXPECT_FALSE(form.Enabled(IDC_RULES_KONTRA_ALWAYS));
  // Each of the two boxes opens its own dependants: Ramsch opens points-as-loss here, and
  // Kontra/Re governs the always-Kontra box below.
  Click(form, IDC_RULES_RAMSCH, true);
  EXPECT_TRUE(form.Enabled(IDC_RULES_POINTS_AS_LOSS));
  Click(form, IDC_RULES_KONTRA_RE, true);
  // Set without a command, since this just prepares the state. Switching Kontra/Re off must then
  // clear the box as well as lock it, or OK could store always-Kontra without Kontra/Re.
  form.Check(IDC_RULES_KONTRA_ALWAYS);
  Click(form, IDC_RULES_KONTRA_RE, false);
  EXPECT_FALSE(form.Checked(IDC_RULES_KONTRA_ALWAYS));
  EXPECT_FALSE(form.Enabled(IDC_RULES_KONTRA_ALWAYS));
  ASSERT_TRUE(Accept(form));
  // 0 stands for neither official set, although the values taken over from the 1999 rules are
  // still in the form.
  EXPECT_EQ(session.skatOfficialRules, 0);
}

TEST_F(SkatRules, TheSessionKindSwitchesWhatCanBeTyped) {
  DialogForm form = ShowSkatRules(session, facts);
  EXPECT_TRUE(form.Checked(IDC_RULES_MODE_TABLE));
  // At a plain table each seat has its own style list and the styles button is locked. A league or
  // cup turns this round, because its players come from a common choice of styles.
  EXPECT_TRUE(form.Enabled(IDC_RULES_STYLE_1));
  EXPECT_FALSE(form.Enabled(IDC_RULES_STYLES));
  ClickRadio(form, IDC_RULES_MODE_LEAGUE);
  EXPECT_TRUE(form.Enabled(IDC_RULES_PARTICIPANTS));
  EXPECT_TRUE(form.Enabled(IDC_RULES_GAMES_PER_PAIRING));
  // A league's rounds follow from its number of players, so they cannot be typed; a cup works the
  // other way and locks the participants.
  EXPECT_FALSE(form.Enabled(IDC_RULES_ROUNDS));
  EXPECT_FALSE(form.Enabled(IDC_RULES_NAME_1));
  EXPECT_FALSE(form.Enabled(IDC_RULES_STYLE_2));
  EXPECT_TRUE(form.Enabled(IDC_RULES_STYLES));
  // A cup without a sensible number of days proposes 4 days of 24 players.
  form.SetText(IDC_RULES_ROUNDS, "28");
  // 28 lies outside the 2 to 10 days a cup accepts, so the click replaces it with 4 and derives
  // the players: 3 x 2^(4-1) = 24.
  ClickRadio(form, IDC_RULES_MODE_CUP);
  EXPECT_EQ(form.Text(IDC_RULES_ROUNDS), "4");
  EXPECT_EQ(form.Text(IDC_RULES_PARTICIPANTS), "24");
  EXPECT_TRUE(form.Enabled(IDC_RULES_ROUNDS));
  EXPECT_FALSE(form.Enabled(IDC_RULES_PARTICIPANTS));
  // 6 is within the range, so clicking the cup button again must leave the typed number alone.
  form.SetText(IDC_RULES_ROUNDS, "6");
  ClickRadio(form, IDC_RULES_MODE_CUP);
  EXPECT_EQ(form.Text(IDC_RULES_ROUNDS), "6");
  EXPECT_EQ(SessionKindOfForm(form), kCup);
  // The learning mode opens the seats again, as at a plain table, and locks the games per pairing.
  ClickRadio(form, IDC_RULES_MODE_LEARNING);
  EXPECT_EQ(SessionKindOfForm(form), kLearningMode);
  EXPECT_TRUE(form.Enabled(IDC_RULES_PERSON_1));
  EXPECT_FALSE(form.Enabled(IDC_RULES_GAMES_PER_PAIRING));
}

TEST_F(SkatRules, ACupHasThreeTimesTwoToTheDaysLessOnePlayers) {
  // The players are 3 x 2^(days - 1): 2 days give 3 x 2 = 6, 4 days give 3 x 8 = 24 and 10 days
  // give 3 x 512 = 1536. The first and last rows are the smallest and largest number of days
  // accepted.
  struct Case {
    const char* days;
    std::int16_t players;
  } const cases[] = {{"2", 6}, {"4", 24}, {"10", 1536}};
  StoryMode = true;  // no server-mode note in the way
  facts.storyMode = true;
  for (const Case& c : cases) {
    DialogForm form = ShowSkatRules(session, facts);
    ClickRadio(form, IDC_RULES_MODE_CUP);
    // Typed after the click and without a further command, so OK has to work out the players from
    // the days and cannot rely on the number shown in the participants edit.
    form.SetText(IDC_RULES_ROUNDS, c.days);
    ASSERT_TRUE(Accept(form)) << c.days;
    EXPECT_EQ(session.leagueParticipants, c.players);
    EXPECT_EQ(session.leagueRounds, std::stoi(c.days));
    EXPECT_EQ(session.sessionMode, kCup);
    EXPECT_EQ(session.gameEndMode, 1);
  }
}

TEST_F(SkatRules, LeagueAndCupSizesOutOfRangeAreRefusedWithTheirMessage) {
  // A refusal takes one of three forms: a number out of range brings a message, text that is not a
  // usable number brings a beep, and a malformed number of games per pairing brings neither. The
  // rows sit just outside the limits, such as 3 and 51 players or 1 and 11 days.
  struct Case {
    int mode;
    int edit;
    const char* text;
    int list, index;  // -1: no message
    int beeps;
  } const cases[] = {
      {IDC_RULES_MODE_LEAGUE, IDC_RULES_PARTICIPANTS, "3", 192, 2, 0},
      {IDC_RULES_MODE_LEAGUE, IDC_RULES_PARTICIPANTS, "51", 192, 2, 0},
      {IDC_RULES_MODE_LEAGUE, IDC_RULES_PARTICIPANTS, "neun", -1, -1, 1},
      {IDC_RULES_MODE_LEAGUE, IDC_RULES_PARTICIPANTS, "", -1, -1, 1},
      {IDC_RULES_MODE_LEAGUE, IDC_RULES_GAMES_PER_PAIRING, "3", 192, 3, 0},
      {IDC_RULES_MODE_LEAGUE, IDC_RULES_GAMES_PER_PAIRING, "1001", 192, 3, 0},
      {IDC_RULES_MODE_LEAGUE, IDC_RULES_GAMES_PER_PAIRING, "15x", -1, -1, 0},  // silently
      {IDC_RULES_MODE_CUP, IDC_RULES_ROUNDS, "1", 192, 6, 0},
      {IDC_RULES_MODE_CUP, IDC_RULES_ROUNDS, "11", 192, 6, 0},
      {IDC_RULES_MODE_CUP, IDC_RULES_ROUNDS, "-4", -1, -1, 1},
      {IDC_RULES_MODE_CUP, IDC_RULES_GAMES_PER_PAIRING, "0", 192, 3, 0},
  };
  for (const Case& c : cases) {
    // Beeps and alerts add up across calls, so each row has to start from zero. The session needs
    // no such step, because a refusal leaves it unchanged.
    TestServices().Reset();
    DialogForm form = ShowSkatRules(session, facts);
    ClickRadio(form, c.mode);
    // The text goes in after the mode click, since that click may itself rewrite the edits: a cup
    // replaces an unusable number of days.
    form.SetText(c.edit, c.text);
    ExpectRefused(form);
    EXPECT_EQ(TestServices().beeps, c.beeps) << c.text;
    if (c.list < 0) {
      EXPECT_TRUE(TestServices().alerts.empty()) << c.text;
    } else {
      // An ASSERT rather than an EXPECT, because LastAlert() returns null on an empty list and is
      // dereferenced next.
      ASSERT_EQ(TestServices().alerts.size(), 1u) << c.text;
      EXPECT_EQ(LastAlert()->list, c.list);
      EXPECT_EQ(LastAlert()->index, c.index);
      EXPECT_EQ(LastAlert()->title, "Stop");
    }
  }
}

TEST_F(SkatRules, ALeagueCountsItsRoundsFromItsPlayers) {
  std::int32_t combinations = 0;
  // Every group of three players meets once: 9 x 8 x 7 / 6 = 84 tables. Nine players fill 3 tables
  // a round, so 84 / 3 = 28 rounds.
  EXPECT_EQ(CountLeagueRounds(9, combinations), 28);
  EXPECT_EQ(combinations, 84);
  // Four players make 4 groups of three but fill one table a round, so one player sits out each
  // time and 4 rounds are needed.
  EXPECT_EQ(CountLeagueRounds(4, combinations), 4);
  EXPECT_EQ(CountLeagueRounds(50, combinations), 1225);  // 19600 tables, 16 a round
  // Two players cannot fill a table. Both results must be 0, and combinations has to be
  // overwritten here too, not left at 19600 from the call before.
  EXPECT_EQ(CountLeagueRounds(2, combinations), 0);
  EXPECT_EQ(combinations, 0);

  DialogForm form = ShowSkatRules(session, facts);
  ClickRadio(form, IDC_RULES_MODE_LEAGUE);
  form.SetText(IDC_RULES_PARTICIPANTS, "12");
  form.SetText(IDC_RULES_GAMES_PER_PAIRING, "20");
  form.SetText(IDC_RULES_ROUNDS, "");  // not used by a league
  ASSERT_TRUE(Accept(form));
  EXPECT_EQ(session.leagueParticipants, 12);
  EXPECT_EQ(session.gamesPerPairing, 20);
  EXPECT_EQ(session.leagueRounds, 55);  // 220 tables, 4 a round
}

TEST_F(SkatRules, ChangingTheSessionKindSwitchesTheServerMode) {
  // A league outside the story mode needs the server mode.
  DialogForm form = ShowSkatRules(session, facts);
  // The defaults hold a plain table, so this is a change of kind; OK compares the form with the
  // stored session mode to notice it.
  ClickRadio(form, IDC_RULES_MODE_LEAGUE);
  ASSERT_TRUE(Accept(form));
  EXPECT_TRUE(lastSwitched);
  EXPECT_EQ(session.serverMode, 1);
  EXPECT_EQ(session.sessionMode, kLeague);
  ASSERT_NE(LastAlert(), nullptr);
  EXPECT_EQ(LastAlert()->list, 1501);
  EXPECT_EQ(LastAlert()->index, 97);

  // Leaving it for the learning mode switches it off again.
  TestServices().Reset();
  // The form has to be built anew from the stored league, so that the next OK sees a change from
  // league to learning mode.
  form = ShowSkatRules(session, facts);
  ClickRadio(form, IDC_RULES_MODE_LEARNING);
  ASSERT_TRUE(Accept(form));
  EXPECT_TRUE(lastSwitched);
  EXPECT_EQ(session.serverMode, 0);
  EXPECT_EQ(session.sessionMode, kLearningMode);
  // Reset ran before this OK, so the one alert belongs to switching the server mode off.
  ASSERT_EQ(TestServices().alerts.size(), 1u);
  EXPECT_EQ(LastAlert()->index, 99);

  // Unchanged kind: nothing switches.
  TestServices().Reset();
  // The form now shows the learning mode that is already stored. OK still stores the form but
  // neither touches the server mode nor raises an alert.
  form = ShowSkatRules(session, facts);
  ASSERT_TRUE(Accept(form));
  EXPECT_FALSE(lastSwitched);
  EXPECT_TRUE(TestServices().alerts.empty());
}

TEST_F(SkatRules, InTheStoryModeNeitherTheServerSwitchNorTheVoiceNotesHappen) {
  StoryMode = true;
  facts.storyMode = true;
  // 1 is a woman's figure and 2 a man's. The same figures and the same choice for the first person
  // do raise note 198 outside the story mode, as the test after this one shows.
  facts.seatFigureKinds = {1, 1, 2};
  DialogForm form = ShowSkatRules(session, facts);
  ClickRadio(form, IDC_RULES_MODE_LEAGUE);
  form.Select(IDC_RULES_PERSON_1, 4);  // "2.Mann" for a woman's place
  ASSERT_TRUE(Accept(form));
  EXPECT_FALSE(lastSwitched);
  EXPECT_EQ(session.serverMode, 0);
  EXPECT_TRUE(TestServices().alerts.empty());
}

TEST_F(SkatRules, AVoiceThatDoesNotFitTheFigureIsNoted) {
  // The first entry of figures is held against person1 and the last against person2; the middle
  // one is 1 in every row and raises no note. Note 198 means a man's voice for a woman's figure,
  // 199 a woman's voice for a man's figure.
  struct Case {
    std::array<int, 3> figures;
    int person1, person2;  // list positions: 0..2 women, 3..5 men
    std::vector<int> notes;
  } const cases[] = {
      {{1, 1, 2}, 0, 3, {}},
      {{1, 1, 2}, 4, 3, {198}},
      {{2, 1, 2}, 1, 3, {199}},
      {{1, 1, 1}, 0, 5, {198}},  // seat 2's place is tested whatever seat 1 is
      {{2, 1, 1}, 2, 5, {199, 198}},
  };
  for (const Case& c : cases) {
    TestServices().Reset();
    facts.seatFigureKinds = c.figures;
    DialogForm form = ShowSkatRules(session, facts);
    form.Select(IDC_RULES_PERSON_1, c.person1);
    form.Select(IDC_RULES_PERSON_2, c.person2);
    // A mismatch is a remark and no refusal: OK succeeds and the chosen voices are stored as they
    // are.
    ASSERT_TRUE(Accept(form));
    // Collected in the order they were raised, so the last row also fixes that the first person's
    // note comes before the second's.
    std::vector<int> notes;
    for (const AlertRequest& a : TestServices().alerts) {
      EXPECT_EQ(a.list, 1400);
      notes.push_back(a.index);
    }
    EXPECT_EQ(notes, c.notes) << c.person1 << " " << c.person2;
    // The lists work with positions while the session keeps codes, hence the conversion. The
    // second person's code goes to index 3, not 2.
    EXPECT_EQ(session.personCodes[1], PersonCodeOfPosition(c.person1));
    EXPECT_EQ(session.personCodes[3], PersonCodeOfPosition(c.person2));
  }
}

TEST_F(SkatRules, TheStyleListsChooseTheSeatsPlayerCodes) {
  DialogForm form = ShowSkatRules(session, facts);
  // The defaults: both seats code 20 ("Normal (Expert)"), suggestions 26 ("Leichtsinnig (Profi)").
  EXPECT_EQ(form.Selection(IDC_RULES_STYLE_1), 9);
  // The text is checked along with the position, so a shifted label table cannot pass by accident.
  EXPECT_EQ(form.entries.at(IDC_RULES_STYLE_1)[9], "Normal (Expert)");
  EXPECT_EQ(form.Selection(IDC_RULES_SUGGESTION), 16);
  EXPECT_EQ(form.entries.at(IDC_RULES_SUGGESTION).size(), 36u);
  EXPECT_EQ(form.entries.at(IDC_RULES_PERSON_2)[3], "1.Mann");

  // The simple player's styles for both computer seats.
  form.Select(IDC_RULES_STYLE_1, 0);
  form.Select(IDC_RULES_STYLE_2, 5);
  form.Select(IDC_RULES_SUGGESTION, 0);
  form.SetText(IDC_RULES_NAME_1, "Anna");
  form.SetText(IDC_RULES_OWN_NAME, std::string(300, 'x'));  // cut to the field
  ASSERT_TRUE(Accept(form));
  // Position 0 maps to code 9 and position 5 to code 15, not 14, because code 13 has no label and
  // is skipped. Entry 1 of the codes belongs to the first style list and entry 2 to the second.
  EXPECT_EQ(session.skatPlayerCodes[0], 9);
  EXPECT_EQ(session.skatPlayerCodes[1], 9);
  EXPECT_EQ(session.skatPlayerCodes[2], 15);
  // Suggestions use codes of their own: position 0 is 6 here, while the same position in a seat
  // list is 9.
  EXPECT_EQ(session.skatSuggestionCode, 6);
  EXPECT_STREQ(session.playerNames[1], "Anna");
  // Of the 300 characters typed, 255 remain in front of the terminating null.
  EXPECT_EQ(std::strlen(session.playerNames[0]), 255u);
}

TEST_F(SkatRules, EveryLabelShowsAndStoresItsOwnCodeWhereverTheListsBegin) {
  // In the better pubs of the story mode the lists leave out the weakest labels, so a position is
  // the label minus start. With start 4, label 10 stands at position 6. Outside the story mode the
  // pub kind is ignored, as the first row shows with pub 7.
  struct Case {
    bool story;
    int pubKind;
    int start;
  } const cases[] = {{false, 7, 0}, {true, 1, 0}, {true, 5, 4}, {true, 6, 4}, {true, 8, 12}};
  for (const Case& c : cases) {
    facts.storyMode = c.story;
    facts.pubKind = c.pubKind;
    EXPECT_EQ(SkatStyleListStart(c.story, c.pubKind), c.start);
    // Begins at start because the labels below it are not in the list and could not be selected.
    for (int label = c.start; label < kSkatStyleLabelCount; ++label) {
      // Each label is written as its code, shown, and accepted without any change. A wrong offset
      // in showing or in storing would move the code by some labels, and the two checks on the
      // form tell which side is at fault.
      session.skatPlayerCodes[1] = SeatCodeOfStyleLabel(label);
      session.skatSuggestionCode = static_cast<std::int16_t>(SuggestionCodeOfStyleLabel(label));
      DialogForm form = ShowSkatRules(session, facts);
      ASSERT_EQ(form.entries.at(IDC_RULES_STYLE_1).size(), static_cast<std::size_t>(36 - c.start));
      EXPECT_EQ(form.entries.at(IDC_RULES_STYLE_1)[form.Selection(IDC_RULES_STYLE_1)], SkatStyleLabel(label));
      EXPECT_EQ(form.Selection(IDC_RULES_SUGGESTION), label - c.start);
      ASSERT_TRUE(Accept(form));
      EXPECT_EQ(session.skatPlayerCodes[1], SeatCodeOfStyleLabel(label)) << label;
      EXPECT_EQ(session.skatSuggestionCode, SuggestionCodeOfStyleLabel(label)) << label;
    }
  }
  // Codes 9..52 of the seats, and the labels' ends.
  EXPECT_EQ(SeatCodeOfStyleLabel(0), 9);
  // The 36 labels spread over the 44 codes from 9 to 52, so eight codes have no label and the
  // conversion cannot be a plain addition.
  EXPECT_EQ(SeatCodeOfStyleLabel(35), 52);
  EXPECT_EQ(SkatStyleLabel(0), "Leichtsinnig (Heimspieler)");
  EXPECT_EQ(SkatStyleLabel(19), "Sehr Vorsichtig (Profi)");
  EXPECT_EQ(SkatStyleLabel(20), "Dreier 6: Leichtsinnig (P-L.)");
  EXPECT_EQ(SkatStyleLabel(35), "Dreier 6 Gold: Sehr vorsichtig (P)");
  // A code without a label, and codes outside the labels, show a label nearby.
  EXPECT_EQ(StyleLabelOfSeatCode(13), 4);
  // Codes below the first label or above the last one are held at the ends, so a list always has a
  // valid selection.
  EXPECT_EQ(StyleLabelOfSeatCode(0), 0);
  EXPECT_EQ(StyleLabelOfSeatCode(99), 35);
}

TEST_F(SkatRules, StoredRulesComeBackWhenTheDialogOpensAgain) {
  DialogForm form = ShowSkatRules(session, facts);
  // These four checks fix the defaults, so that each change made below really differs from what
  // was stored before.
  EXPECT_TRUE(form.Checked(IDC_RULES_RAMSCH));
  EXPECT_FALSE(form.Checked(IDC_RULES_SURE_CARDS));  // the default hides the sure-cards line
  EXPECT_TRUE(form.Checked(IDC_RULES_OUVERT_36));
  EXPECT_TRUE(form.Checked(IDC_RULES_OWN_WOMAN));
  form.Check(IDC_RULES_SURE_CARDS);
  form.CheckRadio({IDC_RULES_OUVERT_24, IDC_RULES_OUVERT_30, IDC_RULES_OUVERT_36}, IDC_RULES_OUVERT_30);
  form.CheckRadio({IDC_RULES_SCHNEIDER_90, IDC_RULES_SCHNEIDER_91}, IDC_RULES_SCHNEIDER_91);
  form.Check(IDC_RULES_OWN_WOMAN, false);
  form.Check(IDC_RULES_DISCARDED_LOST);
  ASSERT_TRUE(Accept(form));
  // The box says show while the field says don't show, so a checked box is stored as 0.
  EXPECT_EQ(session.noSureCardsDisplay, 0);
  EXPECT_EQ(session.skatGrandOuvertValue, 30);
  EXPECT_EQ(session.skatSchneider91, 1);
  // The own voice has a box instead of a list; unchecked, it stores code 5 for person 0.
  EXPECT_EQ(session.personCodes[0], 5);
  EXPECT_EQ(session.skatDiscardedLost, 1);
  const DialogForm again = ShowSkatRules(session, facts);
  for (int id : {IDC_RULES_SURE_CARDS, IDC_RULES_OUVERT_30, IDC_RULES_SCHNEIDER_91, IDC_RULES_DISCARDED_LOST})
    EXPECT_TRUE(again.Checked(id)) << id;
  EXPECT_FALSE(again.Checked(IDC_RULES_OWN_WOMAN));
  // A Grand Ouvert value of its own shows as 36; rounds of 0 as an empty edit.
  session.skatGrandOuvertValue = 48;
  session.leagueRounds = 0;
  const DialogForm odd = ShowSkatRules(session, facts);
  // 48 matches none of the three buttons, and without a fallback the group would be shown with
  // nothing chosen.
  EXPECT_TRUE(odd.Checked(IDC_RULES_OUVERT_36));
  EXPECT_EQ(odd.Text(IDC_RULES_ROUNDS), "");
}

TEST_F(SkatRules, TheStylesButtonHandsTheLeagueOrTheCupStyles) {
  // All four values differ, so a mix-up of league and cup, or of mask and table type, shows up in
  // the checks.
  session.leagueStyleMask = 0x111;
  session.leagueTableType = 4;
  session.cupStyleMask = 0x222;
  session.cupTableType = 8;
  DialogForm form = ShowSkatRules(session, facts);
  ClickRadio(form, IDC_RULES_MODE_LEAGUE);
  EXPECT_EQ(StylesForForm(form, session).styleMask, 0x111);
  // The kind is taken from the radio buttons of the form, not from session.sessionMode: OK has not
  // been pressed, so the session still holds a plain table.
  StoreStylesForForm(form, session, {0x40, 1});
  EXPECT_EQ(session.leagueStyleMask, 0x40);
  EXPECT_EQ(session.leagueTableType, 1);
  ClickRadio(form, IDC_RULES_MODE_CUP);
  EXPECT_EQ(StylesForForm(form, session).tableType, 8);
  StoreStylesForForm(form, session, {0x80, 2});
  EXPECT_EQ(session.cupStyleMask, 0x80);
  // Storing the cup's styles must leave the league's as they were set above.
  EXPECT_EQ(session.leagueStyleMask, 0x40);
}

// ---- the playing styles of a league or cup (1910) ----

TEST(SkatStyles, AtLeastThreeStylesOfTheLevelsAreNeeded) {
  // The box at offset k stands for bit k + 6 of the mask: 0x3C000 is bits 14 to 17, so boxes 8 to
  // 11, and 0x3C00000 is bits 22 to 25, so boxes 16 to 19. The low six bits, 0x3F, have no box
  // among these.
  SkatStyleChoice choice{0x3F | 0x3C000 | 0x3C00000, 2};  // the defaults
  DialogForm form = ShowSkatStyles(choice, false, 0);
  for (int box = IDC_STYLES_FIRST; box <= IDC_STYLES_LAST; ++box) {
    const int k = box - IDC_STYLES_FIRST;
    EXPECT_EQ(form.Checked(box), (k >= 8 && k <= 11) || k >= 16) << box;
  }
  EXPECT_TRUE(form.Checked(IDC_STYLES_BUILD_FIRST + 1));
  EXPECT_FALSE(form.Checked(IDC_STYLES_BUILD_FIRST));

  // After this loop two boxes are checked, one fewer than OK demands, and the first box checked
  // further down makes the third.
  for (int box = IDC_STYLES_FIRST; box <= IDC_STYLES_LAST; ++box) form.Check(box, false);
  form.Check(IDC_STYLES_FIRST + 2);
  form.Check(IDC_STYLES_LAST);
  const SkatStyleChoice before = choice;
  EXPECT_FALSE(AcceptSkatStyles(form, choice));
  EXPECT_EQ(choice.styleMask, before.styleMask);
  ASSERT_EQ(TestServices().alerts.size(), 1u);
  EXPECT_EQ(TestServices().alerts[0].list, 1503);
  EXPECT_EQ(TestServices().alerts[0].index, 56);

  form.Check(IDC_STYLES_FIRST);
  form.Check(IDC_STYLES_BUILD_LAST);
  form.Check(IDC_STYLES_BUILD_FIRST + 7);
  ASSERT_TRUE(AcceptSkatStyles(form, choice));
  // Rebuilt from the boxes alone: the low bits of the old mask are gone.
  EXPECT_EQ(choice.styleMask, 0x40 | 0x100 | 0x2000000);
  // The box at offset 1 is still checked from the start and gives 0x2; the two checked above add
  // 0x100 and 0x100000. The bit does not simply follow the offset, as offset 7 would then give
  // 0x80.
  EXPECT_EQ(choice.tableType, 0x2 | 0x100 | 0x100000);
}

// The steps match the start of the style lists in the rules dialog: 4 labels are withheld in pubs
// 5 and 6, and 12 in pub 8. The row with pub 8 outside the story mode shows that the pub alone
// locks nothing.
TEST(SkatStyles, TheBetterPubsOfTheStoryModeLockTheWeakestLevels) {
  struct Case {
    bool story;
    int pubKind;
    int lockedUpTo;  // boxes 200 .. 200 + n - 1 are disabled
  } const cases[] = {{true, 5, 4}, {true, 6, 4}, {true, 7, 12}, {true, 8, 12}, {true, 4, 0}, {false, 8, 0}};
  for (const Case& c : cases) {
    // An empty choice is enough here, because the locks are checked for each box whether or not it
    // is selected.
    const DialogForm form = ShowSkatStyles({}, c.story, c.pubKind);
    for (int box = IDC_STYLES_FIRST; box <= IDC_STYLES_LAST; ++box)
      EXPECT_EQ(form.Enabled(box), box - IDC_STYLES_FIRST >= c.lockedUpTo) << c.pubKind << " " << box;
  }
}

// ---- the extra settings (1903) ----

class SkatExtras : public ::testing::Test {
 protected:
  void SetUp() override { session.SetDefaults(800); }
  // A negative list means a beep without a message. Otherwise exactly one alert is expected, and a
  // non-empty argument must appear in its text between single quotes; an empty one skips that
  // check.
  void ExpectRefused(const DialogForm& form, int list, int index, const std::string& argument) {
    const SettingsImageBytes before = session.ImageBytes();
    // Clears what earlier rows recorded, so that the counts below belong to this one call.
    TestServices().Reset();
    EXPECT_FALSE(AcceptSkatExtras(form, session));
    EXPECT_TRUE(session.ImageBytes() == before);
    if (list < 0) {
      EXPECT_EQ(TestServices().beeps, 1);
      EXPECT_TRUE(TestServices().alerts.empty());
      return;
    }
    ASSERT_EQ(TestServices().alerts.size(), 1u);
    EXPECT_EQ(TestServices().alerts[0].list, list);
    EXPECT_EQ(TestServices().alerts[0].index, index);
    if (!argument.empty()) {
      EXPECT_NE(TestServices().alerts[0].text.find("'" + argument + "'"), std::string::npos);
    }
  }
  // The extras tests work on the session directly, since AcceptSkatExtras needs neither facts nor
  // a switch flag.
  SessionState session;
};

TEST_F(SkatExtras, NumbersOutOfRangeAreRefusedAndNothingIsStored) {
  // Numbers that can be read but break a rule bring a message: the Bierlachs limit has to be
  // negative, so 0 and 12 fail. Text that cannot be read as a number of its field brings a beep,
  // which covers an empty edit, the letter O in 3O, and 40000, which does not fit a signed 16-bit
  // number.
  struct Case {
    int edit;
    const char* text;
    int list, index;
  } const cases[] = {
      {IDC_EXTRA_BIERLACHS_LIMIT, "0", 1501, 156},
      {IDC_EXTRA_BIERLACHS_LIMIT, "12", 1501, 156},
      {IDC_EXTRA_TIME_MINUTES, "0", 1501, 157},
      {IDC_EXTRA_COMPULSORY_COUNT, "31", 1600, 107},  // more than the 30 games
      {IDC_EXTRA_BOCK_GAMES, "-1", -1, -1},           // not a number of its field: a beep
      {IDC_EXTRA_TARGET_POINTS, "", -1, -1},
      {IDC_EXTRA_END_AFTER_GAMES, "3O", -1, -1},
      {IDC_EXTRA_TIME_MINUTES, "40000", -1, -1},
      {IDC_EXTRA_BIERLACHS_LIMIT, "-99999999999", -1, -1},
  };
  for (const Case& c : cases) {
    DialogForm form = ShowSkatExtras(session, kPlainTable);
    // The Bock row is tested with Bock rounds switched on. The limit and time rows are refused
    // although this test selects neither the Bierlachs end nor a time limit.
    form.Check(IDC_EXTRA_BOCK);
    form.SetText(c.edit, c.text);
    // The rejected text is looked for just in the messages of list 1501, which quote it.
    ExpectRefused(form, c.list, c.index, c.list == 1501 ? c.text : "");
  }
}

TEST_F(SkatExtras, OkStoresEveryField) {
  DialogForm form = ShowSkatExtras(session, kLearningMode);
  EXPECT_TRUE(form.Checked(IDC_EXTRA_END_NEVER));
  EXPECT_TRUE(form.Checked(IDC_EXTRA_NO_TIME_LIMIT));
  EXPECT_FALSE(form.Enabled(IDC_EXTRA_TIME_MINUTES));
  EXPECT_FALSE(form.Enabled(IDC_EXTRA_BOCK_GAMES));
  form.Check(IDC_EXTRA_BOCK);
  // Checking a box does not unlock its dependants by itself; the command does that, as in the
  // running dialog.
  SkatExtrasCommand(form, IDC_EXTRA_BOCK);
  EXPECT_TRUE(form.Enabled(IDC_EXTRA_BOCK_KONTRA_LOST));
  form.Check(IDC_EXTRA_BOCK_60);
  form.Check(IDC_EXTRA_BOCK_KONTRA_LOST);
  form.Check(IDC_EXTRA_BOCK_DEFENDERS_SCHNEIDER);
  form.SetText(IDC_EXTRA_BOCK_GAMES, "5");
  form.CheckRadio({IDC_EXTRA_END_NEVER, IDC_EXTRA_END_BIERLACHS, IDC_EXTRA_END_TARGET, IDC_EXTRA_END_GAMES},
                  IDC_EXTRA_END_GAMES);
  SkatExtrasCommand(form, IDC_EXTRA_END_GAMES);
  EXPECT_TRUE(form.Enabled(IDC_EXTRA_COMPULSORY));
  form.Check(IDC_EXTRA_COMPULSORY);
  // The largest count accepted here: 31 is refused in the test on ranges.
  form.SetText(IDC_EXTRA_COMPULSORY_COUNT, "30");
  // The largest limit that is accepted, as 0 is refused. It is stored even though the series ends
  // after a number of games and not by Bierlachs.
  form.SetText(IDC_EXTRA_BIERLACHS_LIMIT, "-1");
  form.CheckRadio({IDC_EXTRA_TIME_LIMIT, IDC_EXTRA_NO_TIME_LIMIT}, IDC_EXTRA_TIME_LIMIT);
  SkatExtrasCommand(form, IDC_EXTRA_TIME_LIMIT);
  EXPECT_TRUE(form.Enabled(IDC_EXTRA_TIME_MINUTES));
  // Spaces around a number are tolerated, unlike letters inside it.
  form.SetText(IDC_EXTRA_TIME_MINUTES, " 45 ");
  ASSERT_TRUE(AcceptSkatExtras(form, session));
  // The four boxes checked above give one bit each, 389 in all.
  EXPECT_EQ(session.bockFlags, 1 | 4 | 256 | 128);
  EXPECT_EQ(session.bockGames, 5);
  EXPECT_EQ(session.gameEndMode, 8);
  EXPECT_EQ(session.compulsorySolos, 1);
  EXPECT_EQ(session.compulsorySoloCount, 30);
  EXPECT_EQ(session.bierlachsLimit, -1);
  EXPECT_EQ(session.timeLimitMode, 2);
  EXPECT_EQ(session.timeLimitMinutes, 45);

  // Shown again; without Bock rounds the triggers are cleared and the flags 0.
  form = ShowSkatExtras(session, kPlainTable);
  EXPECT_TRUE(form.Checked(IDC_EXTRA_BOCK_KONTRA_LOST));
  EXPECT_TRUE(form.Checked(IDC_EXTRA_TIME_LIMIT));
  // The command has to clear the triggers too, because a trigger left checked under a locked group
  // could still reach the stored flags.
  form.Check(IDC_EXTRA_BOCK, false);
  SkatExtrasCommand(form, IDC_EXTRA_BOCK);
  EXPECT_FALSE(form.Checked(IDC_EXTRA_BOCK_KONTRA_LOST));
  ASSERT_TRUE(AcceptSkatExtras(form, session));
  EXPECT_EQ(session.bockFlags, 0);
}

TEST_F(SkatExtras, CompulsorySolosBelongToASeriesOfAFixedNumberOfGames) {
  // Compulsory solos are on and the series ends after a number of games, so the count is open as
  // soon as the form is shown, before any command.
  session.gameEndMode = 8;
  session.compulsorySolos = 1;
  DialogForm form = ShowSkatExtras(session, kPlainTable);
  EXPECT_TRUE(form.Enabled(IDC_EXTRA_COMPULSORY_COUNT));
  form.CheckRadio({IDC_EXTRA_END_NEVER, IDC_EXTRA_END_BIERLACHS, IDC_EXTRA_END_TARGET, IDC_EXTRA_END_GAMES},
                  IDC_EXTRA_END_TARGET);
  // Choosing another end both clears and locks the solos, so OK cannot store them for a series
  // without a fixed number of games.
  SkatExtrasCommand(form, IDC_EXTRA_END_TARGET);
  EXPECT_FALSE(form.Checked(IDC_EXTRA_COMPULSORY));
  EXPECT_FALSE(form.Enabled(IDC_EXTRA_COMPULSORY));
  EXPECT_FALSE(form.Enabled(IDC_EXTRA_COMPULSORY_COUNT));
}

TEST_F(SkatExtras, TheEndOfASeriesBelongsToAPlainTableOrTheLearningMode) {
  // With these values the edits for time and solos are open at a plain table, as the end of the
  // test shows, so the locks in the loop come from the session kind alone.
  session.gameEndMode = 8;
  session.timeLimitMode = 2;
  for (int kind : {kLeague, kCup}) {
    const DialogForm form = ShowSkatExtras(session, kind);
    for (int id : {IDC_EXTRA_END_NEVER, IDC_EXTRA_END_GAMES, IDC_EXTRA_BIERLACHS_LIMIT, IDC_EXTRA_TIME_LIMIT,
                   IDC_EXTRA_TIME_MINUTES, IDC_EXTRA_NO_TIME_LIMIT, IDC_EXTRA_COMPULSORY, IDC_EXTRA_COMPULSORY_COUNT})
      EXPECT_FALSE(form.Enabled(id)) << kind << " " << id;
    EXPECT_TRUE(form.Enabled(IDC_EXTRA_BOCK));
  }
  const DialogForm table = ShowSkatExtras(session, kPlainTable);
  EXPECT_TRUE(table.Enabled(IDC_EXTRA_TIME_MINUTES));
  EXPECT_TRUE(table.Enabled(IDC_EXTRA_COMPULSORY));
}

TEST_F(SkatExtras, DefaultShowsTheNumbersOfANewInstallationAndStoresNothing) {
  // Taken before the form is built, so the comparison covers showing the form as well as the
  // default button. The new numbers reach the session when OK is pressed.
  const SettingsImageBytes before = session.ImageBytes();
  DialogForm form = ShowSkatExtras(session, kPlainTable);
  SkatExtrasCommand(form, IDC_EXTRA_DEFAULT);
  EXPECT_TRUE(session.ImageBytes() == before);
  EXPECT_EQ(form.Text(IDC_EXTRA_BIERLACHS_LIMIT), "-501");
  EXPECT_EQ(form.Text(IDC_EXTRA_TIME_MINUTES), "100");
  EXPECT_EQ(form.Text(IDC_EXTRA_END_AFTER_GAMES), "24");
  EXPECT_EQ(form.Text(IDC_EXTRA_TARGET_POINTS), "100");
  EXPECT_EQ(form.Text(IDC_EXTRA_BOCK_GAMES), "3");
}

}  // namespace
