// The rules dialogs of the four-player games: what OK stores and what it refuses (a refusal stores
// nothing), the presets of the official rules and of the partnership, the play conventions' expectations,
// and the values the Schafkopf sub-dialogs stored, which the rules dialog keeps on OK as on Cancel.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "resources/fourplayer_dialog_ids.h"
#include "tables/doko_rules_dialog.h"
#include "tables/schaf_rules_dialog.h"
#include "tests/support/fake_services.h"

namespace {

class FourPlayerRules : public ::testing::Test {
 protected:
  void SetUp() override {
    session.SetDefaults(1024);
    SetDokoDefaults(doko);
    SetSchafDefaults(schaf);
  }
  const AlertRequest* LastAlert() const {
    const auto& alerts = TestServices().alerts;
    return alerts.empty() ? nullptr : &alerts.back();
  }

  SessionState session;
  DokoSettings doko{};
  SchafSettings schaf{};
  FourPlayerRulesFacts facts;
};

TEST_F(FourPlayerRules, StyleAndCharacterListsSkipTheCodesThatDoNotOccur) {
  struct Case {
    int entry, code;
  } styles[] = {{0, 1}, {3, 4}, {4, 6}, {7, 9}, {8, 11}, {35, 44}};
  for (const Case& c : styles) {
    EXPECT_EQ(FourPlayerCodeOfEntry(c.entry), c.code) << c.entry;
    EXPECT_EQ(FourPlayerEntryOfCode(c.code), c.entry) << c.code;
  }
  const Case characters[] = {{0, 1}, {2, 3}, {3, 5}, {5, 7}};
  for (const Case& c : characters) {
    EXPECT_EQ(CharacterCodeOfEntry(c.entry), c.code) << c.entry;
    EXPECT_EQ(CharacterEntryOfCode(c.code), c.entry) << c.code;
  }
}

// Every code a rules dialog can set shows a label that names the dialog's style (its level and its risk),
// each style its own; a code no list offers (the multiples of 5, beyond the game's list) names none.
TEST_F(FourPlayerRules, EachCodeOfAStyleListShowsTheLabelOfItsStyle) {
  struct Case {
    int code;
    const char* doko;
    const char* schaf;
  } known[] = {{0, "", ""},
               {1, "Leicht.", "Leicht."},
               {5, "", ""},
               {7, "Normal(E)", "Normal(E)"},
               {11, "Leicht.(E-A)", "Leicht.(E-A)"},
               {18, "Vors.(P-L)", "Vors.(P-L)"},
               {19, "Sehr V.(P-L)", "Sehr V.(P-L)"},
               {20, "", ""},
               {22, "Normal(P-LA)", ""},
               {29, "Sehr V.(P)", ""},
               {30, "", ""},
               {31, "Vr3-Leicht.(P-L)", ""},
               {44, "Vr3-Sehr V.(P)", ""},
               {45, "", ""},
               {46, "", ""}};
  auto label = [](int code, bool schafkopf) {
    const int style = PlayingStyle(code, schafkopf);
    return style >= 0 ? LoadListString(1600, style) : std::string();
  };
  for (const Case& c : known) {
    EXPECT_EQ(label(c.code, false), c.doko) << c.code;
    EXPECT_EQ(label(c.code, true), c.schaf) << c.code;
  }
  for (const bool schafkopf : {false, true}) {
    const int count = schafkopf ? kSchafStyleCount : kDokoStyleCount;
    std::set<std::string> labels;
    for (int entry = 0; entry < count; ++entry) {
      const int code = FourPlayerCodeOfEntry(entry);
      const std::string text = label(code, schafkopf);
      EXPECT_FALSE(text.empty()) << code;
      labels.insert(text);
      // The style's risk opens both texts: "Leichtsinnig", "Normal", "Vorsichtig", "Sehr Vorsichtig".
      const std::string listed = LoadListString(3500, entry + 1);
      const std::string risk = listed.substr(listed.find(':') == std::string::npos ? 0 : listed.find(':') + 2);
      EXPECT_EQ(text.substr(text.rfind("Vr", 0) == 0 ? 4 : 0, 4), risk.substr(0, 4)) << code << " " << listed;
    }
    EXPECT_EQ(static_cast<int>(labels.size()), count);
    for (int code = 0; code <= 60; ++code) {
      if (code % 5 != 0 && FourPlayerEntryOfCode(code) < count) continue;
      EXPECT_EQ(label(code, schafkopf), "") << code;
    }
  }
}

TEST_F(FourPlayerRules, DokoRulesStoreTheFormAndRefuseACountWithoutStoringAnything) {
  DialogForm form = ShowDokoRules(doko, session);
  form.Check(IDC_DR_WITHOUT_NINES);
  form.Check(IDC_DR_THROW_IN);
  DokoRulesCommand(form, IDC_DR_THROW_IN, doko);
  EXPECT_TRUE(form.Enabled(IDC_DR_THROW_KINGS));
  form.Select(IDC_DR_STYLE_2, 8);
  form.SetText(IDC_DR_NAME_1, "Berta");
  // "Königen" 7: the edit shows 6 with a beep, the dialog stays open, and nothing is stored yet.
  form.SetText(IDC_DR_THROW_KINGS, "7");
  const DokoSettings before = doko;
  const int beeps = TestServices().beeps;
  EXPECT_FALSE(AcceptDokoRules(form, doko, session, facts));
  EXPECT_EQ(form.Text(IDC_DR_THROW_KINGS), "6");
  EXPECT_EQ(TestServices().beeps, beeps + 1);
  EXPECT_EQ(std::memcmp(&before, &doko, sizeof(doko)), 0);
  EXPECT_STRNE(session.playerNames[1], "Berta");
  // A negative count is refused with its alert.
  form.SetText(IDC_DR_POVERTY_MAX, "-2");
  EXPECT_FALSE(AcceptDokoRules(form, doko, session, facts));
  ASSERT_NE(LastAlert(), nullptr);
  EXPECT_EQ(LastAlert()->index, 157);
  form.SetText(IDC_DR_POVERTY_MAX, "2");
  // Corrected, OK stores everything.
  EXPECT_TRUE(AcceptDokoRules(form, doko, session, facts));
  EXPECT_EQ(doko.withoutNines, 1);
  EXPECT_EQ(doko.throwIn, 1);
  EXPECT_EQ(doko.throwInKings, 6);
  EXPECT_EQ(doko.trumpPovertyMax, 2);
  EXPECT_EQ(doko.playerCodes[2], 11);
  EXPECT_STREQ(session.playerNames[1], "Berta");
}

TEST_F(FourPlayerRules, ALeagueOfFourIsChosenAtTheTableOfItsGame) {
  // Doppelkopf: "Liga" with its players and games per pairing; out of range they are refused and nothing of
  // the session is stored.
  session.serverMode = 0;
  DialogForm form = ShowDokoRules(doko, session);
  EXPECT_FALSE(form.Enabled(IDC_DR_LEAGUE_PLAYERS));
  form.CheckRadio({IDC_DR_MODE_TABLE, IDC_DR_MODE_LEARNING, IDC_DR_MODE_LEAGUE}, IDC_DR_MODE_LEAGUE);
  DokoRulesCommand(form, IDC_DR_MODE_LEAGUE, doko);
  EXPECT_TRUE(form.Enabled(IDC_DR_LEAGUE_PLAYERS));
  EXPECT_TRUE(form.Enabled(IDC_DR_LEAGUE_GAMES));
  struct Refused {
    const char* players;
    const char* games;
    int item;  // of list 192: 2 the players, 3 the games
  } refused[] = {{"3", "4", 2}, {"51", "4", 2}, {"8", "3", 3}, {"8", "1001", 3}};
  for (const Refused& r : refused) {
    form.SetText(IDC_DR_LEAGUE_PLAYERS, r.players);
    form.SetText(IDC_DR_LEAGUE_GAMES, r.games);
    EXPECT_FALSE(AcceptDokoRules(form, doko, session, facts)) << r.players << " " << r.games;
    ASSERT_NE(LastAlert(), nullptr);
    EXPECT_EQ(LastAlert()->list, 192);
    EXPECT_EQ(LastAlert()->index, r.item);
    EXPECT_EQ(session.sessionMode, kPlainTable);
  }
  form.SetText(IDC_DR_LEAGUE_PLAYERS, "8");
  form.SetText(IDC_DR_LEAGUE_GAMES, "4");
  RestartRequested = false;
  EXPECT_TRUE(AcceptDokoRules(form, doko, session, facts));
  EXPECT_EQ(session.sessionMode, kLeague);
  EXPECT_EQ(session.leagueParticipants, 8);
  EXPECT_EQ(session.gamesPerPairing, 4);
  EXPECT_EQ(session.leagueRounds, 35);
  // A league needs the server mode: it is switched on with its note, and the table starts again.
  EXPECT_EQ(session.serverMode, 1);
  EXPECT_EQ(LastAlert()->index, 97);
  EXPECT_TRUE(RestartRequested);

  // Schafkopf shows the league, and "4 Personen" ends it.
  SchafRulesForm schafForm = ShowSchafRules(schaf, session, false);
  EXPECT_TRUE(schafForm.form.Checked(IDC_SR_MODE_LEAGUE));
  EXPECT_EQ(schafForm.form.Text(IDC_SR_LEAGUE_PLAYERS), "8");
  schafForm.form.CheckRadio({IDC_SR_MODE_TABLE, IDC_SR_MODE_LEARNING, IDC_SR_MODE_LEAGUE}, IDC_SR_MODE_TABLE);
  SchafRulesCommand(schafForm, IDC_SR_MODE_TABLE);
  EXPECT_FALSE(schafForm.form.Enabled(IDC_SR_LEAGUE_GAMES));
  RestartRequested = false;
  EXPECT_TRUE(AcceptSchafRules(schafForm, schaf, session, facts));
  EXPECT_EQ(session.sessionMode, kPlainTable);
  EXPECT_TRUE(RestartRequested);

  // A cup set at the Skat table is not offered here: "4 Personen" shows, and OK leaves the cup to Skat.
  session.sessionMode = kCup;
  form = ShowDokoRules(doko, session);
  EXPECT_TRUE(form.Checked(IDC_DR_MODE_TABLE));
  EXPECT_FALSE(form.Checked(IDC_DR_MODE_LEAGUE));
  RestartRequested = false;
  EXPECT_TRUE(AcceptDokoRules(form, doko, session, facts));
  EXPECT_EQ(session.sessionMode, kCup);
  EXPECT_FALSE(RestartRequested);
}

TEST_F(FourPlayerRules, DokoOfficialRulesLockTheirBoxesAndSetTheExtrasAtOnce) {
  doko.soloKinds = 2;
  doko.gameEndMode = 1;
  DialogForm form = ShowDokoRules(doko, session);
  form.Check(IDC_DR_SAU);
  form.Check(IDC_DR_OFFICIAL);
  DokoRulesCommand(form, IDC_DR_OFFICIAL, doko);
  EXPECT_FALSE(form.Checked(IDC_DR_SAU));
  EXPECT_TRUE(form.Checked(IDC_DR_KONTRA_RE));
  EXPECT_FALSE(form.Enabled(IDC_DR_SAU));
  EXPECT_FALSE(form.Enabled(IDC_DR_MORE));
  // Set without OK: Cancel keeps them.
  EXPECT_EQ(doko.soloKinds, 157);
  EXPECT_EQ(doko.gameEndMode, 8);
}

TEST_F(FourPlayerRules, DokoExtrasStoreEveryValueTheyShow) {
  DialogForm form = ShowDokoExtras(doko, false);
  form.Check(IDC_DX_BOCK);
  DokoExtrasCommand(form, IDC_DX_BOCK);
  form.Check(IDC_DX_BOCK_LOST_SOLO);
  form.SetText(IDC_DX_BOCK_GAMES, "5");
  form.Check(IDC_DX_PURE_SUIT);
  form.Check(IDC_DX_KOENIG);
  form.Check(IDC_DX_HEARTS_ROUND);
  form.CheckRadio({IDC_DX_END_NEVER, IDC_DX_END_POINTS, IDC_DX_END_GAMES}, IDC_DX_END_GAMES);
  DokoExtrasCommand(form, IDC_DX_END_GAMES);
  form.Check(IDC_DX_COMPULSORY);
  form.SetText(IDC_DX_COMPULSORY_COUNT, "2");
  form.SetText(IDC_DX_GAMES, "30");
  form.SetText(IDC_DX_POINTS, "150");
  form.SetText(IDC_DX_MINUTES, "45");
  form.Check(IDC_DX_FOUR_FULL, false);
  ASSERT_TRUE(AcceptDokoExtras(form, doko));
  EXPECT_NE(doko.bockFlags & 4, 0);
  EXPECT_EQ(doko.bockGames, 5);
  EXPECT_NE(doko.soloKinds & 2, 0) << "reines Farbsolo is kept";
  EXPECT_NE(doko.soloKinds & 2048, 0);
  EXPECT_EQ(doko.heartsGoRound, 1);
  EXPECT_EQ(doko.compulsorySoloCount, 2);
  EXPECT_EQ(doko.endAfterGames, 30);
  EXPECT_EQ(doko.targetPoints, 150);
  EXPECT_EQ(doko.timeLimitMinutes, 45);
  EXPECT_EQ(doko.specialPoints[4], 0);
  // The checks of the Schafkopf extras: more compulsory solos than games, and no minutes.
  form.SetText(IDC_DX_COMPULSORY_COUNT, "40");
  const DokoSettings before = doko;
  EXPECT_FALSE(AcceptDokoExtras(form, doko));
  EXPECT_EQ(LastAlert()->index, 107);
  form.SetText(IDC_DX_COMPULSORY_COUNT, "1");
  form.SetText(IDC_DX_MINUTES, "0");
  EXPECT_FALSE(AcceptDokoExtras(form, doko));
  EXPECT_EQ(LastAlert()->index, 157);
  // More compulsory solos than the record's word holds, within the games: refused with a beep, not cut.
  form.SetText(IDC_DX_MINUTES, "45");
  form.SetText(IDC_DX_GAMES, "100000");
  form.SetText(IDC_DX_COMPULSORY_COUNT, "70000");
  const int beeps = TestServices().beeps;
  EXPECT_FALSE(AcceptDokoExtras(form, doko));
  EXPECT_EQ(TestServices().beeps, beeps + 1);
  EXPECT_EQ(std::memcmp(&before, &doko, sizeof(doko)), 0);
}

// The Bock rounds are stored as their triggers: "mit Bockrunden" without a trigger stores none, and the
// dialog opens again unchecked.
TEST_F(FourPlayerRules, DokoExtrasStoreTheBockTriggersOnly) {
  struct Case {
    const char* name;
    bool bock;
    bool lostSolo;
    std::int32_t stored;
  };
  const Case cases[] = {
      {"with a trigger", true, true, 4},
      {"checked without a trigger", true, false, 0},
      {"unchecked", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doko.bockFlags = 0;
    DialogForm form = ShowDokoExtras(doko, false);
    form.Check(IDC_DX_BOCK, c.bock);
    DokoExtrasCommand(form, IDC_DX_BOCK);
    form.Check(IDC_DX_BOCK_LOST_SOLO, c.lostSolo);
    ASSERT_TRUE(AcceptDokoExtras(form, doko));
    EXPECT_EQ(doko.bockFlags, c.stored);
    EXPECT_EQ(ShowDokoExtras(doko, false).Checked(IDC_DX_BOCK), c.stored != 0);
  }
}

TEST_F(FourPlayerRules, ConventionExpectationsFollowTheSwitchesOnlyWhenAdaptedOrChanged) {
  doko.conventions[28] = 0;  // the spade queen lead off, expectation 0
  doko.conventions[29] = 0;
  ConventionsForm c = ShowDokoConventions(doko);
  c.form.Check(IDC_DC_SPADE_QUEEN);
  ASSERT_TRUE(AcceptDokoConventions(c, doko));
  EXPECT_EQ(doko.conventions[28], 1);
  EXPECT_EQ(doko.conventions[29], 0) << "its Ja box is unchecked";
  c = ShowDokoConventions(doko);
  DokoConventionsCommand(c, IDC_DC_ADAPT);
  ASSERT_TRUE(AcceptDokoConventions(c, doko));
  for (int at : {1, 4, 8, 10, 12, 14, 15, 16, 18, 20, 21, 23, 24, 26, 27, 29, 31, 33, 35, 37})
    EXPECT_EQ(doko.conventions[at], 5) << at;
  EXPECT_EQ(doko.conventions[6], 0) << "the silent Kontra query stays off";
  // A waiting time above 100 is refused and shown as stored.
  c = ShowDokoConventions(doko);
  c.form.SetText(IDC_DC_WAIT, "101");
  EXPECT_FALSE(AcceptDokoConventions(c, doko));
  EXPECT_EQ(LastAlert()->index, 15);
  EXPECT_EQ(c.form.Text(IDC_DC_WAIT), "20");
}

TEST_F(FourPlayerRules, SchafPartnershipPresetsAndPartnerCards) {
  SchafRulesForm r = ShowSchafRules(schaf, session, false);
  r.form.CheckRadio({IDC_SR_FIXED, IDC_SR_TWO_CARDS, IDC_SR_CALLING}, IDC_SR_TWO_CARDS);
  SchafRulesCommand(r, IDC_SR_TWO_CARDS);
  EXPECT_TRUE(r.form.Checked(IDC_SR_EVERY_ACE));
  EXPECT_FALSE(r.form.Enabled(IDC_SR_OFFICIAL));
  r.form.Select(IDC_SR_PARTNER_A, 8);  // "As"
  r.form.CheckRadio({IDC_SR_TRUMP_KARO, IDC_SR_TRUMP_HERZ}, IDC_SR_TRUMP_HERZ);
  ASSERT_TRUE(AcceptSchafRules(r, schaf, session, facts));
  EXPECT_EQ(schaf.partnershipMode, 1);
  EXPECT_EQ(schaf.soloKinds, 0);
  EXPECT_EQ(schaf.compulsorySolos, 0);
  EXPECT_EQ(schaf.partnerKindA, 16);
  r = ShowSchafRules(schaf, session, false);
  EXPECT_EQ(r.form.Selection(IDC_SR_PARTNER_A), 8);
  r.form.CheckRadio({IDC_SR_TRUMP_KARO, IDC_SR_TRUMP_HERZ}, IDC_SR_TRUMP_KARO);
  ASSERT_TRUE(AcceptSchafRules(r, schaf, session, facts));
  EXPECT_EQ(schaf.partnerKindA, 8);
  // The learning mode ends the game never.
  r = ShowSchafRules(schaf, session, false);
  r.form.CheckRadio({IDC_SR_MODE_TABLE, IDC_SR_MODE_LEARNING}, IDC_SR_MODE_LEARNING);
  session.gameEndMode = 8;
  ASSERT_TRUE(AcceptSchafRules(r, schaf, session, facts));
  EXPECT_EQ(session.gameEndMode, 1);
}

// The partner card lists between the rule's buttons start a group of their own, so a click on one button
// leaves the button checked before it: the window reports two. The clicked one is the rule.
TEST_F(FourPlayerRules, SchafPartnershipIsTheClickedButtonThoughTheWindowKeepsTheOldOneChecked) {
  const int buttons[] = {IDC_SR_FIXED, IDC_SR_TWO_CARDS, IDC_SR_CALLING};
  for (int from = 0; from < 3; ++from)
    for (int to = 0; to < 3; ++to) {
      if (from == to) continue;
      SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
      schaf.partnershipMode = static_cast<std::int16_t>(from);
      SchafRulesForm r = ShowSchafRules(schaf, session, false);
      ASSERT_TRUE(r.form.Checked(buttons[from]));
      r.form.Check(buttons[to]);  // what the window reads back after the click
      SchafRulesCommand(r, buttons[to]);
      for (int b = 0; b < 3; ++b) EXPECT_EQ(r.form.Checked(buttons[b]), b == to) << b;
      ASSERT_TRUE(AcceptSchafRules(r, schaf, session, facts));
      EXPECT_EQ(schaf.partnershipMode, to);
    }
}

// The partner cards "As" to "7" are cards of the trump suit: with the trump changed in the same dialog
// they are the new trump suit's cards, not those of the trump the dialog opened with.
TEST_F(FourPlayerRules, SchafPartnerCardsAreCodedWithTheTrumpChosenInTheDialog) {
  const struct {
    std::int16_t openedHerz;
    int chosen;
    std::int16_t as, seven;
  } rows[] = {{1, IDC_SR_TRUMP_KARO, 8, 1}, {0, IDC_SR_TRUMP_HERZ, 16, 9}};
  for (const auto& row : rows) {
    schaf.officialRules = 0;
    schaf.partnershipMode = 1;
    schaf.trumpHearts = row.openedHerz;
    SchafRulesForm r = ShowSchafRules(schaf, session, false);
    r.form.Select(IDC_SR_PARTNER_A, 8);   // "As"
    r.form.Select(IDC_SR_PARTNER_B, 13);  // "7"
    r.form.CheckRadio({IDC_SR_TRUMP_KARO, IDC_SR_TRUMP_HERZ}, row.chosen);
    ASSERT_TRUE(AcceptSchafRules(r, schaf, session, facts));
    EXPECT_EQ(schaf.trumpHearts, row.openedHerz == 0 ? 1 : 0);
    EXPECT_EQ(schaf.partnerKindA, row.as) << "opened with trumpHearts " << row.openedHerz;
    EXPECT_EQ(schaf.partnerKindB, row.seven) << "opened with trumpHearts " << row.openedHerz;
  }
}

// The compulsory solo belongs to the calling game: in the other partnerships its boxes stay off when "Ende
// nach" is chosen, as the dialog opened them, so that no compulsory solo is stored for a game that plays
// none. "nie" and "wer erreicht zuerst" clear the box in every partnership.
TEST_F(FourPlayerRules, SchafCompulsorySoloBoxesOnlyInTheCallingGame) {
  const std::initializer_list<int> ends = {IDC_SX_END_NEVER, IDC_SX_END_POINTS, IDC_SX_END_GAMES};
  for (std::int16_t mode : {0, 1, 2}) {
    schaf.partnershipMode = mode;
    schaf.gameEndMode = 1;
    schaf.compulsorySolos = 0;
    DialogForm extras = ShowSchafExtras(schaf, false);
    EXPECT_EQ(extras.Enabled(IDC_SX_COMPULSORY), mode == 2) << mode;
    extras.CheckRadio(ends, IDC_SX_END_GAMES);
    SchafExtrasCommand(extras, IDC_SX_END_GAMES);
    EXPECT_EQ(extras.Enabled(IDC_SX_COMPULSORY), mode == 2) << mode;
    EXPECT_EQ(extras.Enabled(IDC_SX_COMPULSORY_COUNT), mode == 2) << mode;
    extras.Check(IDC_SX_COMPULSORY, mode == 2);
    ASSERT_TRUE(AcceptSchafExtras(extras, schaf));
    EXPECT_EQ(schaf.compulsorySolos, mode == 2 ? 1 : 0) << mode;
    extras.CheckRadio(ends, IDC_SX_END_NEVER);
    SchafExtrasCommand(extras, IDC_SX_END_NEVER);
    EXPECT_FALSE(extras.Checked(IDC_SX_COMPULSORY)) << mode;
    EXPECT_FALSE(extras.Enabled(IDC_SX_COMPULSORY)) << mode;
  }
}

TEST_F(FourPlayerRules, WhatTheSchafSubDialogsStoredSurvivesTheRulesDialogsOk) {
  schaf.officialRules = 0;
  SchafRulesForm r = ShowSchafRules(schaf, session, false);
  // "Tarif..." and "Mehr..." store into the settings while the rules dialog is open.
  DialogForm tariffs = ShowSchafTariffs(schaf);
  tariffs.SetText(IDC_ST_SOLO, "80");
  ASSERT_TRUE(AcceptSchafTariffs(tariffs, schaf));
  KeepTariffsInCopy(r, schaf);
  DialogForm extras = ShowSchafExtras(schaf, false);
  extras.Check(IDC_SX_TOUT, false);
  extras.SetText(IDC_SX_COMPULSORY_COUNT, "3");
  ASSERT_TRUE(AcceptSchafExtras(extras, schaf));
  KeepExtrasInCopy(r, schaf);
  EXPECT_EQ(schaf.withTout, 0) << "the extras store Tout";
  EXPECT_EQ(schaf.compulsorySoloCount, 3) << "and the compulsory-solo count";
  ASSERT_TRUE(AcceptSchafRules(r, schaf, session, facts));
  EXPECT_EQ(schaf.tariffs[3], 80);
  EXPECT_EQ(schaf.withTout, 0);
  EXPECT_EQ(schaf.compulsorySoloCount, 3);
}

TEST_F(FourPlayerRules, SchafTariffsAndExtrasStoreNothingOnARefusal) {
  const SchafSettings before = schaf;
  DialogForm tariffs = ShowSchafTariffs(schaf);
  tariffs.SetText(IDC_ST_BASE, "12");
  tariffs.SetText(IDC_ST_BETTEL, "1000");
  EXPECT_FALSE(AcceptSchafTariffs(tariffs, schaf));
  EXPECT_EQ(LastAlert()->index, 92);
  tariffs.SetText(IDC_ST_BETTEL, "30");
  tariffs.SetText(IDC_ST_RUNNERS_FROM, "7");
  EXPECT_FALSE(AcceptSchafTariffs(tariffs, schaf));
  EXPECT_EQ(std::memcmp(&before, &schaf, sizeof(schaf)), 0) << "the base value was not stored";
  // "&Default" leaves "mit Laufenden Spitzen" as it is.
  tariffs.Check(IDC_ST_WITH_RUNNERS, true);
  SchafTariffsCommand(tariffs, IDC_ST_DEFAULT, schaf);
  EXPECT_TRUE(tariffs.Checked(IDC_ST_WITH_RUNNERS));
  EXPECT_EQ(tariffs.Text(IDC_ST_RUNNERS_FROM), "3");

  DialogForm extras = ShowSchafExtras(schaf, false);
  extras.SetText(IDC_SX_COMPULSORY_COUNT, "5");
  extras.SetText(IDC_SX_GAMES, "3");
  EXPECT_FALSE(AcceptSchafExtras(extras, schaf));
  EXPECT_EQ(LastAlert()->index, 107);
  extras.SetText(IDC_SX_COMPULSORY_COUNT, "1");
  extras.SetText(IDC_SX_MINUTES, "0");
  EXPECT_FALSE(AcceptSchafExtras(extras, schaf));
  EXPECT_EQ(LastAlert()->index, 157);
  EXPECT_EQ(std::memcmp(&before, &schaf, sizeof(schaf)), 0);
}

}  // namespace
