// The entrance of a pub room: what each room and game shows, the stake and gain texts, the refusals and
// the throw-out, the typed numbers, league and cup once they can be played, the random deck and the
// smallest number of games.
#include "tables/entrance_dialog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/charset.h"
#include "frame/frame_values.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "games/skat/skat_money.h"
#include "resources/pub_dialog_ids.h"
#include "tables/stakes.h"
#include "tables/table_view_base.h"
#include "tests/support/fake_services.h"

namespace {

// A table that plays per point or not, and turns a stake into its gain as every table does.
class StakeView : public TableViewBase {
 public:
  // Ignores the game index, so a test switches the whole table between per-point and lump-sum play
  // by setting perPoint, even while a dialog is open.
  bool PlaysPerPoint(std::int16_t) override { return perPoint; }
  bool perPoint = false;
};

// Decks without pictures: the random choice only needs their kinds.
class Decks : public RoomSet {
 public:
  void SelectScene(std::int16_t&) override {}
  std::string GetSceneName(int) override { return {}; }
};

// Holds the session, rules and view that a dialog works on through pointers. A test sets these
// members first, builds a dialog from Context, calls Open for the form, edits the form and then
// reports each edit with Command, since changing a control alone does not tell the dialog. Enter
// runs the final checks and gives the step; its effects are read from the session, from
// StakePerPoint and from the recorded alerts.
class EntranceTest : public ::testing::Test {
 protected:
  EntranceTest() {
    session.SetDefaults(800);
    session.moneyTenths = 400;  // 40.00
    // Money is split into tenths and one further cents digit, so an amount in cents is moneyTenths
    // * 10 + moneyCents: 400 and 0 make 4000 cents.
    session.moneyCents = 0;
    session.gameEndMode = 2;
    session.sessionMode = kPlainTable;
    SetDokoDefaults(doko);
    SetSchafDefaults(schaf);
    view.Init(nullptr, &session, nullptr, nullptr);
    // StakePerPoint lives outside the fixture, so it is cleared both here and in the destructor to
    // keep one test's stake from reaching the next.
    StakePerPoint = 0;
  }
  ~EntranceTest() override { StakePerPoint = 0; }

  // Copies sessionsPlayable and rooms as they are at the call, so a test must set them before it
  // asks for the context. The settings and the view go in as pointers, and later changes to them
  // remain visible to the dialog.
  EntranceContext Context(int room, int game = 0) {
    EntranceContext c;
    c.session = &session;
    c.doko = &doko;
    c.schaf = &schaf;
    c.view = &view;
    c.game = game;
    c.roomType = room;
    c.sessionsPlayable = sessionsPlayable;
    c.currency = "EUR";
    c.rooms = rooms;
    return c;
  }
  // Packs each alert into one number, list * 1000 + index, so 1400058 is entry 58 of list 1400.
  // Comparing the whole vector also checks how many alerts came and in what order.
  std::vector<int> AlertIndexes() const {
    std::vector<int> out;
    for (const AlertRequest& a : TestServices().alerts) out.push_back(a.list * 1000 + a.index);
    return out;
  }

  SessionState session;
  DokoSettings doko{};
  SchafSettings schaf{};
  StakeView view;
  bool sessionsPlayable = false;
  RoomSet* rooms = nullptr;
};

TEST_F(EntranceTest, WhatEachRoomOffersAtTheFirstStart) {
  struct Case {
    int room, game;
    bool playable;
    int kind;              // the radio button checked
    bool soulChecked, soulEnabled;
    bool forcedOptions;    // 138, 140, 142 checked and disabled
    bool houseRules;       // 144 checked and disabled
    bool sessionsEnabled;  // 128 and 129
  } const cases[] = {
      {2, 0, false, IDC_ENTRY_SINGLE, false, false, false, false, false},
      {5, 0, false, IDC_ENTRY_SINGLE, false, true, false, false, false},
      {5, 0, true, IDC_ENTRY_LEAGUE, false, true, false, false, true},
      {6, 0, false, IDC_ENTRY_SINGLE, false, true, false, false, false},
      {7, 0, false, IDC_ENTRY_SINGLE, true, false, true, false, false},
      {7, 0, true, IDC_ENTRY_CUP, true, false, true, false, true},
      {8, 0, false, IDC_ENTRY_SINGLE, true, false, true, true, false},
      {7, 1, false, IDC_ENTRY_SINGLE, true, false, true, false, false},
      {8, 2, true, IDC_ENTRY_CUP, true, false, true, true, false},
      {5, 2, false, IDC_ENTRY_SINGLE, false, true, false, false, false},
  };
  // The session is shared by all rows and not reset between them, so Open has to clear what an
  // earlier room forced as well as set its own. Room 8 leaves surchargeBits at 15, and the room 7
  // row after it expects 7; the last row expects a plain table and 0 right after a cup with all
  // four bits.
  for (const Case& c : cases) {
    SCOPED_TRACE("room " + std::to_string(c.room) + " game " + std::to_string(c.game));
    sessionsPlayable = c.playable;
    EntranceDialog dialog(Context(c.room, c.game));
    const DialogForm form = dialog.Open();
    EXPECT_EQ(form.CheckedOf({IDC_ENTRY_SINGLE, IDC_ENTRY_CUP, IDC_ENTRY_LEAGUE}), c.kind);
    EXPECT_EQ(form.Checked(IDC_ENTRY_SOUL), c.soulChecked);
    EXPECT_EQ(form.Enabled(IDC_ENTRY_SOUL), c.soulEnabled);
    for (int box : {IDC_ENTRY_DISCARDED, IDC_ENTRY_WRONG_TIME, IDC_ENTRY_NO_SUGGESTION}) {
      EXPECT_EQ(form.Checked(box), c.forcedOptions) << box;
      EXPECT_EQ(form.Enabled(box), !c.forcedOptions) << box;
    }
    EXPECT_EQ(form.Checked(IDC_ENTRY_HOUSE_RULES), c.houseRules);
    EXPECT_EQ(form.Enabled(IDC_ENTRY_LEAGUE), c.sessionsEnabled);
    EXPECT_EQ(form.Enabled(IDC_ENTRY_CUP), c.sessionsEnabled);
    const bool single = c.kind == IDC_ENTRY_SINGLE;
    EXPECT_EQ(form.Visible(IDC_ENTRY_GAMES), !single);
    EXPECT_EQ(form.Visible(IDC_ENTRY_PLAYERS), !single);
    EXPECT_EQ(session.sessionMode, single ? kPlainTable : c.kind == IDC_ENTRY_LEAGUE ? kLeague : kCup);
    EXPECT_EQ(session.stakeTimesFive, c.soulChecked ? 1 : 0);
    // The three forced options hold bits 0 to 2, together 7, and the house rules hold bit 3, so
    // room 7 gives 7 and room 8 gives 7 | 8 = 15.
    const std::int16_t forcedBits = (c.forcedOptions ? 7 : 0) | (c.houseRules ? 8 : 0);
    EXPECT_EQ(session.surchargeBits, forcedBits);
  }
}

TEST_F(EntranceTest, GainRaisesAndHouseRulesAreShown) {
  EntranceDialog dialog(Context(5, 1));
  const DialogForm form = dialog.Open();
  EXPECT_EQ(form.Text(IDC_ENTRY_DISCARDED_PCT), "5 %");
  EXPECT_EQ(form.Text(IDC_ENTRY_HOUSE_RULES_PCT), "15 %");
  EXPECT_EQ(form.Text(IDC_ENTRY_DECKS_B_PCT), "25 %");
  // Index 3 of the percentages belongs to the same raise as bit 3 (value 8) of surchargeBits, the
  // house rules.
  EXPECT_EQ(session.surchargePercent[3], 15);
  EXPECT_EQ(form.Text(IDC_ENTRY_HOUSE_RULES_TEXT),
            "(ohne Sau/Supersau, 1. Herz 10 sticht immer, ohne Trumpfarmut/Kartentausch)");
  EXPECT_EQ(form.Text(IDC_ENTRY_CAPITAL), "   40.00 EUR");
}

// The proposed stake is the middle of the range in both modes: (0.10 + 0.40) / 2 = 0.25 per point
// and (30 + 100) / 2 = 65 as a lump sum. Without raises the lump sum gains twice the stake, 130.
TEST_F(EntranceTest, StakeTextsPerPointAndAsALumpSum) {
  view.perPoint = true;
  EntranceDialog perPoint(Context(3));
  DialogForm form = perPoint.Open();
  EXPECT_EQ(form.Text(IDC_ENTRY_MINIMUM), "    0.10");
  EXPECT_EQ(form.Text(IDC_ENTRY_MAXIMUM), "    0.40");
  EXPECT_EQ(form.Text(IDC_ENTRY_STAKE), "0.25");
  EXPECT_EQ(form.Text(IDC_ENTRY_GAIN_LABEL), "(pro Punkt)");
  EXPECT_EQ(form.Text(IDC_ENTRY_GAIN), "0");

  view.perPoint = false;
  EntranceDialog lump(Context(2));
  form = lump.Open();
  EXPECT_EQ(form.Text(IDC_ENTRY_MINIMUM), "30");
  EXPECT_EQ(form.Text(IDC_ENTRY_MAXIMUM), "100");
  EXPECT_EQ(form.Text(IDC_ENTRY_STAKE), "65");
  EXPECT_EQ(form.Text(IDC_ENTRY_GAIN_LABEL), "(Gewinn)");
  EXPECT_EQ(form.Text(IDC_ENTRY_GAIN), "130");
  // A gain raise raises the gain at once; a stake typed outside the range gains nothing.
  form.Check(IDC_ENTRY_NO_SUGGESTION);
  // The box adds 20 percent: 130 * 1.2 = 156. The gain changes only through this call, as Check by
  // itself just marks the control.
  lump.Command(form, IDC_ENTRY_NO_SUGGESTION);
  EXPECT_EQ(form.Text(IDC_ENTRY_GAIN), "156");
  form.SetText(IDC_ENTRY_STAKE, "101");
  lump.Command(form, IDC_ENTRY_STAKE);
  EXPECT_EQ(form.Text(IDC_ENTRY_GAIN), "0");
  form.Check(IDC_ENTRY_SOUL);
  form.SetText(IDC_ENTRY_STAKE, "100");
  // One command is enough although the stake changed too, because the gain is worked out from the
  // stake field as it now stands; with the former 101 it would still be 0. The sum is 100 * 2 =
  // 200, plus 20 percent = 240, times five = 1200, shown with a space between the thousands.
  lump.Command(form, IDC_ENTRY_SOUL);
  EXPECT_EQ(form.Text(IDC_ENTRY_GAIN), "1 200");
}

TEST_F(EntranceTest, StakesAreReadStrictly) {
  view.perPoint = true;
  // The texts fail for different reasons: no number at all, notations such as an exponent, a
  // second comma, or a value outside the room's 0.10 to 0.40. "0,5" is well formed and fails only
  // on the range. Every one must give the same single alert and leave result at 0.
  for (const char* wrong : {"", "nan", "1e9", "1,5,3", "0,5", "0,015", "-0,2"}) {
    TestServices().alerts.clear();
    EntranceDialog dialog(Context(3));
    DialogForm form = dialog.Open();
    form.SetText(IDC_ENTRY_STAKE, wrong);
    EXPECT_EQ(dialog.Enter(form), EntranceStep::Stay) << wrong;
    EXPECT_EQ(AlertIndexes(), std::vector<int>{1400058}) << wrong;
    EXPECT_EQ(dialog.result, 0);
  }
  EntranceDialog dialog(Context(3));
  DialogForm form = dialog.Open();
  // A comma is taken as the decimal sign. The value is chosen for its rounding: 0.29 * 100 falls
  // just below 29 in double arithmetic, so plain truncation to cents would store 28.
  form.SetText(IDC_ENTRY_STAKE, "0,29");
  EXPECT_EQ(dialog.Enter(form), EntranceStep::Entered);
  EXPECT_EQ(session.entranceValue, 29) << "cents of the stake";
  EXPECT_EQ(StakePerPoint, 29);
  EXPECT_EQ(dialog.result, 1);
}

TEST_F(EntranceTest, ALumpSumPaysNothingPerPointAndIsCutToTheCapitalWithANote) {
  struct Case {
    int room;
    std::int32_t tenths;
    std::int16_t cents;
    const char* stake;
    std::int32_t entranceValue;
    bool told;
  } const cases[] = {
      {3, 950, 0, "200", 9500, true},    // 95.00 in hand
      {2, 393, 1, "65", 3931, true},     // 39.31 in hand, the cents digit too
      {3, 950, 0, "95", 9500, false},    // exactly the money: nothing to tell
      {3, 2000, 0, "150", 15000, false},  // enough money
  };
  for (const Case& c : cases) {
    TestServices().alerts.clear();
    // The money is set anew for each row before the dialog is built. The second row has 393 * 10 +
    // 1 = 3931 cents, above the minimum of 30 but below the stake of 65, so the player enters with
    // 39.31 instead of being refused.
    session.moneyTenths = c.tenths;
    session.moneyCents = c.cents;
    EntranceDialog dialog(Context(c.room));
    DialogForm form = dialog.Open();
    form.SetText(IDC_ENTRY_STAKE, c.stake);
    EXPECT_EQ(dialog.Enter(form), EntranceStep::Entered) << c.stake;
    // entranceValue is in cents and holds the smaller of stake and money: 200 typed with 95.00 in
    // hand gives 9500, while 150 with 200.00 in hand stays 15000.
    EXPECT_EQ(session.entranceValue, c.entranceValue) << c.stake;
    // A lump sum must leave the per-point stake at zero, otherwise the same entrance would count
    // in both ways.
    EXPECT_EQ(StakePerPoint, 0);
    if (!c.told) {
      EXPECT_TRUE(TestServices().alerts.empty()) << c.stake;
      continue;
    }
    // ASSERT rather than EXPECT, because the text check below reads alerts[0] and needs that entry
    // to exist.
    ASSERT_EQ(AlertIndexes(), std::vector<int>{1400 * 1000 + 241}) << c.stake;
    const std::string money = c.tenths == 950 ? "95.00 EUR" : "39.31 EUR";
    EXPECT_NE(TestServices().alerts[0].text.find(money), std::string::npos) << TestServices().alerts[0].text;
  }
}

TEST_F(EntranceTest, TwoRefusalsThenTheThrowOut) {
  session.moneyTenths = 200;  // 20.00, below the 30 of room 2
  EntranceDialog dialog(Context(2));
  DialogForm form = dialog.Open();
  EXPECT_FALSE(dialog.MoneyReachesMinimum());
  EXPECT_EQ(dialog.Enter(form), EntranceStep::Refused);
  EXPECT_EQ(dialog.Enter(form), EntranceStep::Refused);
  EXPECT_EQ(dialog.result, 0);
  // The count of refusals is kept in the dialog object, so all three attempts must go through the
  // same one. The third attempt without enough money turns the step into ThrownOut and result from
  // 0 into -1.
  EXPECT_EQ(dialog.Enter(form), EntranceStep::ThrownOut);
  EXPECT_EQ(dialog.result, -1);
  EXPECT_EQ(dialog.refusals, 3);
}

TEST_F(EntranceTest, APlayerWhoCanPayAfterRefusalsEnters) {
  session.moneyTenths = 200;
  EntranceDialog dialog(Context(2));
  DialogForm form = dialog.Open();
  EXPECT_EQ(dialog.Enter(form), EntranceStep::Refused);
  EXPECT_EQ(dialog.Enter(form), EntranceStep::Refused);
  // The rules changed the table to play per point: the smallest stake is now within the money.
  view.perPoint = true;
  // The dialog must be told that the rules changed before the next attempt. That attempt would be
  // the third refusal and so the throw-out, but the money check passes now, and earlier refusals
  // do not count against a player who can pay.
  dialog.AfterRules(form);
  EXPECT_TRUE(dialog.MoneyReachesMinimum());
  EXPECT_EQ(dialog.Enter(form), EntranceStep::Entered);
  EXPECT_EQ(dialog.result, 1);
}

// Checks both edges of each range. Games per pairing run from 4 to 5000, cup days up to 10, and a
// league refuses 3 and 51 players. A cup's field doubles with each further day, 3 * 2^(days - 1):
// 2 days need 6 participants, 4 need 24 and 10 need 1536. In a league the typed number is stored
// both as participants and as rounds.
TEST_F(EntranceTest, LeagueAndCupNumbersOnceTheyCanBePlayed) {
  sessionsPlayable = true;
  struct Case {
    int kind;
    const char* games;
    const char* players;
    EntranceStep step;
    int alert;  // list * 1000 + index, 0 none
    std::int16_t participants;
    std::int32_t rounds;
  } const cases[] = {
      {IDC_ENTRY_CUP, "15", "2", EntranceStep::Entered, 0, 6, 2},
      {IDC_ENTRY_CUP, "15", "10", EntranceStep::Entered, 0, 1536, 10},
      {IDC_ENTRY_CUP, "15", "11", EntranceStep::Stay, 192006, 0, 0},
      {IDC_ENTRY_CUP, "3", "4", EntranceStep::Stay, 192009, 0, 0},
      {IDC_ENTRY_CUP, "5000", "4", EntranceStep::Entered, 0, 24, 4},
      {IDC_ENTRY_CUP, "5001", "4", EntranceStep::Stay, 192009, 0, 0},
      {IDC_ENTRY_LEAGUE, "5000", "4", EntranceStep::Entered, 0, 4, 4},
      {IDC_ENTRY_LEAGUE, "5001", "4", EntranceStep::Stay, 192009, 0, 0},
      {IDC_ENTRY_CUP, "4x", "4", EntranceStep::Stay, 192009, 0, 0},
      {IDC_ENTRY_LEAGUE, "1000", "51", EntranceStep::Stay, 192002, 0, 0},
      {IDC_ENTRY_LEAGUE, "4", "3", EntranceStep::Stay, 192002, 0, 0},
      {IDC_ENTRY_LEAGUE, "4", "4", EntranceStep::Entered, 0, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.games) + " " + c.players);
    TestServices().alerts.clear();
    // Per-point play with 100.00 in hand keeps the stake out of the way, so an alert in this loop
    // can come only from the games or players fields.
    view.perPoint = true;
    session.moneyTenths = 1000;
    EntranceDialog dialog(Context(5));
    DialogForm form = dialog.Open();
    form.CheckRadio({IDC_ENTRY_SINGLE, IDC_ENTRY_CUP, IDC_ENTRY_LEAGUE}, c.kind);
    // Reporting the radio button switches the dialog to the chosen kind, which also changes the
    // label of the second number: players in a league, match days in a cup.
    dialog.Command(form, c.kind);
    EXPECT_EQ(form.Text(IDC_ENTRY_PLAYERS_LABEL), c.kind == IDC_ENTRY_LEAGUE ? "Spieler:" : "Spieltage:");
    form.SetText(IDC_ENTRY_GAMES, c.games);
    form.SetText(IDC_ENTRY_PLAYERS, c.players);
    EXPECT_EQ(dialog.Enter(form), c.step);
    EXPECT_EQ(AlertIndexes(), c.alert == 0 ? std::vector<int>{} : std::vector<int>{c.alert});
    if (c.step == EntranceStep::Entered) {
      EXPECT_EQ(session.gamesPerPairing, std::stoi(c.games));
      EXPECT_EQ(session.leagueParticipants, c.participants);
      EXPECT_EQ(session.leagueRounds, c.rounds);
      EXPECT_EQ(session.gameEndMode, 1) << "league and cup have no end rule of their own";
    }
  }
}

// The refusal of more games per pairing than the entrance takes names the entrance's own limit, 5000, in
// either language; the rules dialogs, which take up to 1000, keep the message that names theirs.
TEST_F(EntranceTest, TheRefusalOfTooManyGamesNamesTheEntrancesLimit) {
  sessionsPlayable = true;
  const struct {
    bool english;
    const char* refusal;
    const char* rulesDialogs;
  } cases[] = {
      {false, "Es dürfen maximal 5000 Spiele pro Paarung (mindestens 4) gespielt werden!",
       "Es dürfen maximal 1000 Runden (mindestens 4) gespielt werden!"},
      {true, "You can play at most 5000 games per pairing (and at least 4)!",
       "You can play at most 1000 rounds (and at least 4)!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    EnglishInterface = c.english;
    for (const char* games : {"5001", "5000"}) {
      TestServices().alerts.clear();
      view.perPoint = true;
      session.moneyTenths = 1000;
      EntranceDialog dialog(Context(5));
      DialogForm form = dialog.Open();
      form.CheckRadio({IDC_ENTRY_SINGLE, IDC_ENTRY_CUP, IDC_ENTRY_LEAGUE}, IDC_ENTRY_LEAGUE);
      dialog.Command(form, IDC_ENTRY_LEAGUE);
      form.SetText(IDC_ENTRY_GAMES, games);
      form.SetText(IDC_ENTRY_PLAYERS, "4");
      // 5000 is the last number accepted and 5001 the first refused, so the pair pins the limit
      // itself as well as the number named in the text.
      const bool tooMany = std::string(games) == "5001";
      EXPECT_EQ(dialog.Enter(form), tooMany ? EntranceStep::Stay : EntranceStep::Entered) << games;
      ASSERT_EQ(TestServices().alerts.size(), tooMany ? 1u : 0u) << games;
      if (tooMany) {
        // The expected texts are written in UTF-8 here while the program's strings are in code
        // page 1252; without the conversion the umlauts would not compare equal.
        EXPECT_EQ(TestServices().alerts[0].text, Utf8ToCp1252(c.refusal));
      }
    }
    EXPECT_EQ(LoadListString(192, 3), Utf8ToCp1252(c.rulesDialogs));
  }
}

// The adventure rooms open on a cup: its days are ones "Eintritt" accepts (the session's 28 league rounds
// are not), and the gain shown is the stake rule's for the days in the field and the room entered, below
// the cap of the amount.
TEST_F(EntranceTest, TheCupOfTheAdventureRoomsPassesItsOwnCheck) {
  sessionsPlayable = true;
  session.moneyTenths = 3'000'000;  // 300 000.00: enough for any stake
  // Works out the expected gain with the stake rule itself instead of fixed numbers. It reads the
  // session at the time of the call, so it must run after Open, which writes the room's forced
  // surchargeBits and stakeTimesFive. The stake is cut to whole units before it goes in.
  auto expectedGain = [&](int room, std::int32_t days, double stake) {
    StakeFacts facts;
    facts.sessionMode = kCup;
    facts.leagueRounds = days;
    facts.roomType = room;
    facts.stakeTimesFive = session.stakeTimesFive;
    facts.surchargeBits = session.surchargeBits;
    for (int i = 0; i < kGainRaiseCount; ++i) facts.surchargePercent[i] = session.surchargePercent[i];
    return ComputeStake(static_cast<std::int32_t>(stake), facts);
  };
  for (int room : {7, 8}) {
    SCOPED_TRACE("room " + std::to_string(room));
    TestServices().alerts.clear();
    // Set back on each pass, because entering room 7 stores the accepted days in the session and
    // room 8 would then no longer start from a number that a cup refuses.
    session.leagueRounds = 28;
    EntranceDialog dialog(Context(room));
    DialogForm form = dialog.Open();
    ASSERT_TRUE(form.Checked(IDC_ENTRY_CUP));
    EXPECT_EQ(form.Text(IDC_ENTRY_PLAYERS), std::to_string(kProposedCupDays));
    double stake = 0;
    ASSERT_TRUE(ReadStake(form.Text(IDC_ENTRY_STAKE), stake));
    const std::int32_t gain = expectedGain(room, kProposedCupDays, stake);
    // The bound is ten below the largest 32-bit value. A gain stuck at a cap would be the same for
    // different days or rooms, and the comparisons here would prove nothing.
    EXPECT_LT(gain, 2147483637) << "the gain runs into the cap";
    EXPECT_EQ(form.Text(IDC_ENTRY_GAIN), FormatGain(gain));
    // Typed days count at once; days outside the cup's range gain nothing.
    form.SetText(IDC_ENTRY_PLAYERS, "6");
    dialog.Command(form, IDC_ENTRY_PLAYERS);
    EXPECT_EQ(form.Text(IDC_ENTRY_GAIN), FormatGain(expectedGain(room, 6, stake)));
    // One more than the ten days a cup can last. The gain drops to 0 as soon as the field is
    // reported, before any attempt to enter.
    form.SetText(IDC_ENTRY_PLAYERS, "11");
    dialog.Command(form, IDC_ENTRY_PLAYERS);
    EXPECT_EQ(form.Text(IDC_ENTRY_GAIN), "0");
    // The valid number has to be put back, since Enter would refuse the 11 still in the field.
    form.SetText(IDC_ENTRY_PLAYERS, std::to_string(kProposedCupDays));
    dialog.Command(form, IDC_ENTRY_PLAYERS);
    EXPECT_EQ(dialog.Enter(form), EntranceStep::Entered);
    EXPECT_TRUE(TestServices().alerts.empty());
    EXPECT_EQ(session.leagueRounds, kProposedCupDays);
    EXPECT_EQ(session.leagueParticipants, CupParticipants(kProposedCupDays));
  }
  // Days that a cup can last are kept.
  session.leagueRounds = 3;
  EntranceDialog dialog(Context(7));
  EXPECT_EQ(dialog.Open().Text(IDC_ENTRY_PLAYERS), "3");
}

TEST_F(EntranceTest, TooFewGamesAreRaisedWithANote) {
  session.gameEndMode = 8;
  session.endAfterGames = 4;
  EntranceDialog dialog(Context(5));
  DialogForm form = dialog.Open();
  // Set after Open, which works because Enter reads the money from the session at that moment.
  // With the fixture's 40.00 the stake of 1500 could not be paid in full, and the note about the
  // games would not be the only alert expected below.
  session.moneyTenths = 100000;  // the stake proposed, 1500, without a cut
  EXPECT_EQ(dialog.Enter(form), EntranceStep::Entered);
  EXPECT_EQ(session.endAfterGames, 6);
  ASSERT_EQ(TestServices().alerts.size(), 1u);
  EXPECT_EQ(TestServices().alerts[0].index, 160);
  EXPECT_NE(TestServices().alerts[0].text.find("auf: 6"), std::string::npos);
}

// The random deck is drawn among three decks or more, the first among them; with two or one the deck
// stays and the random options and their gain raise are off.
TEST_F(EntranceTest, TheRandomDeckIsDrawnAmongThreeDecksOrMore) {
  // All three decks get the same kind, so the choice among the standard decks has the whole set to
  // draw from and only deckCount decides whether there is a draw.
  Decks decks;
  decks.deckKinds[0] = decks.deckKinds[1] = decks.deckKinds[2] = 0;
  rooms = &decks;
  session.moneyTenths = 5000;
  // Club with a random deck among the standard decks.
  auto enterWithRandomDeck = [&] {
    EntranceDialog dialog(Context(3));
    DialogForm form = dialog.Open();
    form.Check(IDC_ENTRY_STANDARD_DECKS);
    dialog.Command(form, IDC_ENTRY_STANDARD_DECKS);
    return dialog.Enter(form);
  };
  decks.deckCount = 3;
  std::set<int> chosen;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    TestServices().SeedRandom(seed);
    // Each entry overwrites deckChoice with the deck drawn, so it goes back to 1 before the next
    // seed. Choices count from 1, hence the expected set 1, 2, 3. Fixed seeds keep the draws the
    // same in every run.
    session.deckChoice = 1;
    ASSERT_EQ(enterWithRandomDeck(), EntranceStep::Entered);
    chosen.insert(session.deckChoice);
    EXPECT_EQ(session.surchargeBits & 0x10, 0x10) << "the raise stays with a choice";
  }
  EXPECT_EQ(chosen, (std::set<int>{1, 2, 3}));
  // The session still carries bit 0x10 from the last draw among three decks. With too few decks
  // that bit has to be cleared although the box is checked again, and deckChoice has to keep the 1
  // it was given.
  for (const int count : {2, 1}) {
    SCOPED_TRACE(std::to_string(count) + " decks");
    decks.deckCount = count;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      TestServices().SeedRandom(seed);
      session.deckChoice = 1;
      ASSERT_EQ(enterWithRandomDeck(), EntranceStep::Entered);
      EXPECT_EQ(session.deckChoice, 1);
      // The mask 0x70 covers bits 4 to 6, so it checks the raise for the standard decks, 0x10, and
      // the two bits next to it at once.
      EXPECT_EQ(session.surchargeBits & 0x70, 0);
    }
  }
}

// Enter is not called here: each Command writes its rule and its raise bit into the session at
// once. The discarded option holds bit 0x01 and the house rules 0x08, so both give 0x09, and
// unchecking the first must leave 0x08 with the other rule untouched.
TEST_F(EntranceTest, OptionsWriteTheirRules) {
  // Starts from 0 so that the 1 expected later can come only from checking the house rules.
  session.performanceRating = 0;
  EntranceDialog dialog(Context(3));
  DialogForm form = dialog.Open();
  form.Check(IDC_ENTRY_DISCARDED);
  dialog.Command(form, IDC_ENTRY_DISCARDED);
  EXPECT_EQ(session.skatDiscardedLost, 1);
  form.Check(IDC_ENTRY_HOUSE_RULES);
  dialog.Command(form, IDC_ENTRY_HOUSE_RULES);
  EXPECT_EQ(session.performanceRating, 1);
  EXPECT_EQ(session.surchargeBits, 0x09);
  form.Check(IDC_ENTRY_DISCARDED, false);
  dialog.Command(form, IDC_ENTRY_DISCARDED);
  EXPECT_EQ(session.skatDiscardedLost, 0);
  EXPECT_EQ(session.surchargeBits, 0x08);
}

}  // namespace
