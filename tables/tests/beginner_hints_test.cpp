#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/four_player_engine.h"
#include "engine/tests/engine_fixture.h"
#include "frame/charset.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "games/doko/doko_table_controller.h"
#include "games/doko/tests/doko_table_fixture.h"
#include "tables/beginner_hint_game.h"
#include "tables/beginner_hint_text.h"

namespace {

// A game as the hint composition reads it, set up field by field in each test.
class FakeHintFacts : public BeginnerHintFacts {
 public:
  std::vector<HintAnnouncement> announcements;
  int party[4] = {1, 1, 0, 0};
  int personCodes[4] = {1, 5, 2, 6};
  std::string names[4] = {"Ich", "Karl", "Anna", "Otto"};
  int trick[4] = {};
  int leader = 1;
  int winner = 1;
  bool bothQueens = false;
  bool fixed = false;
  bool ownSpecial = false;
  int partnerSpecials = 0;
  bool canFollow = true;
  bool trumpLed = false;
  bool trumps = true;
  std::uint32_t kind = 1;
  int endMode = 8, compulsory = 1, endAfter = 24, played = 5;

  int AnnouncementCount() override { return static_cast<int>(announcements.size()); }
  HintAnnouncement AnnouncementAt(int index) override { return announcements.at(index); }
  int PartyWord(int seat) override { return party[seat]; }
  bool HumanHoldsBothClubQueens() override { return bothQueens; }
  int TrickLeader() override { return leader; }
  int TrickCard(int seat) override { return trick[seat]; }
  int PersonCode(int seat) override { return personCodes[seat]; }
  std::string SeatName(int seat) override { return names[seat]; }
  std::string AnnouncementName(int kind) override {
    return kind >= 0 && kind <= 5 ? LoadListString(1600, 51 + kind) : std::string();
  }
  int WinningSeatThroughHuman() override { return winner; }
  bool PartiesFixedByKind() override { return fixed; }
  bool SpecialTrickForMoversParty() override { return ownSpecial; }
  int SpecialCardsOfMoversPartners() override { return partnerSpecials; }
  bool HumanCanFollow() override { return canFollow; }
  bool LedClassIsTrump() override { return trumpLed; }
  bool GameHasTrumps() override { return trumps; }
  std::uint32_t SuggestedKindFlags() override { return kind; }
  std::string SuggestedKindName() override { return "Damen-Solo"; }
  int GameEndMode() override { return endMode; }
  int CompulsorySoloCount() override { return compulsory; }
  int EndAfterGames() override { return endAfter; }
  int GamesPlayed() override { return played; }
};

std::string W(const char* utf8) { return Utf8ToCp1252(utf8); }
std::string Item(int n) { return LoadListString(kHintList, n); }

// The item with its places filled in order.
std::string Filled(int n, std::initializer_list<std::string> values) {
  std::string text = Item(n);
  std::size_t from = 0;
  for (const std::string& v : values) {
    from = text.find('#', from);
    text.replace(from, 1, v);
    from += v.size();
  }
  return text;
}

TEST(BeginnerHints, AnnouncementsNameTheSeatWithItsTitleAndThePartyInTheSeatsGender) {
  struct Case {
    int seat, kind, personCode, humanParty;
    std::string expected;
  };
  const std::string opponent = Item(1), partner = Item(2), opponentWoman = Item(23), partnerWoman = Item(24);
  for (const Case& c : {
           // A man of the other party says Kontra: "Herr" as the subject, "er" after it.
           Case{2, 0, 5, 1, "Herr Anna sagte gerade Kontra. " + opponent},
           Case{3, 1, 7, 0, "Herr Otto sagte gerade Re. " + partner},
           // A woman: "Frau", and "sie" after it.
           Case{1, 5, 3, 1, "Frau Karl sagte gerade Schwarz. " + partnerWoman},
           Case{2, 0, 1, 1, "Frau Anna sagte gerade Kontra. " + opponentWoman},
           // The person's own announcement is theirs: "Sie sagten", and no party to explain; an unknown kind
           // leaves the place empty.
           Case{0, 1, 1, 1, "Sie sagten gerade Re. "},
           Case{0, 9, 5, 1, "Sie sagten gerade . "},
       }) {
    FakeHintFacts facts;
    facts.party[0] = c.humanParty;
    facts.personCodes[c.seat] = c.personCode;
    facts.announcements = {{1, 1, 0}, {c.kind, c.seat, 0}};
    std::string text = "old";
    BeginnerHints(kHintAnnouncement, text, facts, false, false);
    EXPECT_EQ(text, c.expected) << c.seat;
  }
}

TEST(BeginnerHints, TheClubQueenIsAddedEveryTime) {
  FakeHintFacts facts;
  facts.trick[2] = kHintClubQueenCard;
  facts.party[0] = 1;
  std::string text = "Vorher. ";
  BeginnerHints(kHintClubQueen, text, facts, false, false);
  BeginnerHints(kHintClubQueen, text, facts, false, false);
  const std::string once = "Frau Anna spielte gerade eine Kreuz Dame. " + Item(23);
  // The party's text ends on its full stop: a blank keeps the next item's first word apart.
  EXPECT_EQ(text, "Vorher. " + once + " " + once);
  // The person's own Kreuz Dame needs no explaining.
  facts.trick[2] = 0;
  facts.trick[0] = kHintClubQueenCard;
  BeginnerHints(kHintClubQueen, text, facts, false, false);
  EXPECT_EQ(text, "Vorher. " + once + " " + once);
  facts.trick[0] = 0;
  // Without a Kreuz Dame in the trick nothing is composed.
  facts.trick[2] = 0;
  BeginnerHints(kHintClubQueen, text, facts, false, false);
  EXPECT_EQ(text, "Vorher. " + once + " " + once);
}

// The seat that played the Kreuz Dame is a partner when its party is the person's: in a normal game the
// person of the Re party plays with it; in the person's own solo every other seat is an opponent, and in
// another seat's solo the other defenders are partners (the person's party word alone says neither).
TEST(BeginnerHints, TheClubQueensSeatIsPartnerOrOpponentByBothParties) {
  struct Case {
    const char* what;
    int humanParty, seatParty;
    bool partner;
  };
  for (const Case& c : {
           Case{"normal game, both Re", 1, 1, true},
           Case{"normal game, the person Kontra", 0, 1, false},
           Case{"the person's solo", 1, 0, false},
           Case{"another's solo, both defending", 0, 0, true},
       }) {
    FakeHintFacts facts;
    facts.party[0] = c.humanParty;
    facts.party[3] = c.seatParty;
    facts.trick[3] = kHintClubQueenCard;
    std::string text;
    BeginnerHints(kHintClubQueen, text, facts, false, false);
    EXPECT_EQ(text, "Herr Otto spielte gerade eine Kreuz Dame. " + Item(c.partner ? 2 : 1)) << c.what;
  }
}

TEST(BeginnerHints, SituationsThatComposeNothingKeepTheText) {
  FakeHintFacts facts;
  for (int situation : {1, 2, 5, 12, 16, 17, 19, 40}) {
    std::string text = "bleibt";
    BeginnerHints(situation, text, facts, true, false);
    EXPECT_EQ(text, "bleibt") << situation;
  }
  // The compulsory solos are explained only when the series ends after a number of games.
  facts.endMode = 1;
  std::string text = "bleibt";
  BeginnerHints(kHintCompulsorySolo, text, facts, false, false);
  EXPECT_EQ(text, "bleibt");
}

TEST(BeginnerHints, CompulsorySoloNumbersAndTheTextRunningOn) {
  FakeHintFacts facts;
  std::string text;
  BeginnerHints(kHintCompulsorySolo, text, facts, false, false);
  EXPECT_NE(text.find(W("müssen Sie 1 Pflichtsoli/s innerhalb von 24 Spielen")), std::string::npos) << text;
  EXPECT_NE(text.find("gerade das 5. Spiel"), std::string::npos) << text;
  EXPECT_NE(text.find(W("daß Sie zwangsweise ein Pflichtsoli")), std::string::npos) << text;
  EXPECT_EQ(text.find('#'), std::string::npos);
}

TEST(BeginnerHints, TheReservationQuestionSuggestsAGame) {
  struct Case {
    std::uint32_t kind;
    bool bothQueens;
    std::string last;
  };
  for (const Case& c : {Case{1, false, Item(16)}, Case{0x4000, false, Item(16)}, Case{1, true, Item(17)},
                        Case{64, false, W("Ich an Ihrer Stelle würde 'Vorbehalt' anmelden und ein Damen-Solo spielen. \n")}}) {
    FakeHintFacts facts;
    facts.kind = c.kind;
    facts.bothQueens = c.bothQueens;
    std::string text;
    BeginnerHints(kHintReservation, text, facts, false, false);
    EXPECT_EQ(text, Item(13) + Item(14) + c.last) << c.kind;
  }
}

TEST(BeginnerHints, TheHumanToPlay) {
  struct Case {
    const char* what;
    int leader;
    bool fixed, ownSpecial;
    int partnerSpecials;
    bool canFollow, trumpLed;
    std::vector<std::string> parts;
    bool trumps = true;
  };
  const std::string owner = W("Bis zu dieser Karte gehört der Stich Herrn Otto. ");
  for (const Case& c : {
           Case{"human leads", 0, false, false, 0, true, false, {Item(20)}},
           Case{"follow trump", 3, false, false, 0, true, true, {owner, Item(5)}},
           Case{"follow suit", 3, false, false, 0, true, false, {owner, Item(6)}},
           Case{"free card", 3, false, false, 0, false, false, {owner, Item(7)}},
           Case{"own special", 3, false, true, 2, true, true,
                {owner, W("In dem Stich befindet sich 1 Sonderstich für Ihre Partei. "), Item(5)}},
           Case{"partners' specials", 3, false, false, 2, false, false,
                {owner, W("In dem Stich befindet sich 2 Sonderstich für Ihren Gegner. "), Item(7)}},
           Case{"solo: no special tricks", 3, true, true, 2, false, false, {owner, Item(7)}},
           // A game without trumps (a Fleischloser) neither offers a trump nor keeps one apart from its suit.
           Case{"no trumps: follow suit", 3, true, false, 0, true, false, {owner, Item(26)}, false},
           Case{"no trumps: free card", 3, true, false, 0, false, false, {owner, Item(27)}, false},
       }) {
    FakeHintFacts facts;
    facts.leader = c.leader;
    facts.winner = 3;
    facts.fixed = c.fixed;
    facts.ownSpecial = c.ownSpecial;
    facts.partnerSpecials = c.partnerSpecials;
    facts.canFollow = c.canFollow;
    facts.trumpLed = c.trumpLed;
    facts.trumps = c.trumps;
    std::string text = "old";
    BeginnerHints(kHintHumanToPlay, text, facts, false, false);
    std::string expected;
    for (const std::string& part : c.parts) expected += part;
    EXPECT_EQ(text, expected) << c.what;
  }
}

TEST(BeginnerHints, TheHumanToPlayExplainsTheNewestAnnouncement) {
  FakeHintFacts facts;
  facts.leader = 1;
  facts.winner = 1;
  facts.trick[1] = kHintClubQueenCard;
  facts.party[0] = 1;
  // One announcement made earlier than necessary: situation 8; a second one: situation 0 of the newest.
  facts.announcements = {{2, 1, 2}};
  std::string text;
  BeginnerHints(kHintHumanToPlay, text, facts, true, false);
  const std::string owner = W("Bis zu dieser Karte gehört der Stich Herrn Karl. ");
  const std::string queen = "Herr Karl spielte gerade eine Kreuz Dame. " + Item(2);
  // The queen's party text ends on a full stop: a blank before "Sie müssen ...".
  EXPECT_NE(text.find(W("Partei. Sie müssen")), std::string::npos) << text;
  EXPECT_EQ(text, owner + queen + " " + Item(6) +
                      Filled(8, {"Herr ", "Karl", "keine 90"}) + Item(2));
  facts.announcements.push_back({0, 2, 2});
  BeginnerHints(kHintHumanToPlay, text, facts, true, false);
  EXPECT_EQ(text, owner + queen + " " + Item(6) + "Frau Anna sagte gerade Kontra. " + Item(23));
  // A woman's early announcement speaks of her as "sie"; the person's own as "Sie sagten".
  facts.announcements = {{2, 2, 2}};
  BeginnerHints(kHintHumanToPlay, text, facts, true, false);
  EXPECT_EQ(text, owner + queen + " " + Item(6) + Filled(25, {"Frau ", "Anna", "keine 90"}) + Item(23));
  facts.announcements = {{1, 0, 2}};
  BeginnerHints(kHintHumanToPlay, text, facts, true, false);
  EXPECT_EQ(text, owner + queen + " " + Item(6) + Filled(22, {"Re"}));
  // Without trumps an early announcement tells nothing of trumps: it is explained as any other.
  facts.trumps = false;
  facts.announcements = {{2, 1, 2}};
  BeginnerHints(kHintHumanToPlay, text, facts, true, false);
  EXPECT_EQ(text, owner + queen + " " + Item(26) + "Herr Karl sagte gerade keine 90. " + Item(2));
  BeginnerHints(kHintEarlyAnnouncement, text, facts, false, false);
  EXPECT_EQ(text, "Herr Karl sagte gerade keine 90. " + Item(2));
  // A soloist has no partner to tell: its early announcement is explained as any other, the person's own
  // and another seat's; an opponent of the solo has partners, and its early one is read as before.
  facts.trumps = true;
  facts.fixed = true;
  facts.party[0] = 1;
  facts.party[1] = facts.party[2] = facts.party[3] = 2;
  facts.announcements = {{1, 0, 2}};
  BeginnerHints(kHintEarlyAnnouncement, text, facts, false, false);
  EXPECT_EQ(text, Filled(21, {"Re"}));
  facts.announcements = {{2, 1, 2}};
  BeginnerHints(kHintEarlyAnnouncement, text, facts, false, false);
  EXPECT_EQ(text, Filled(8, {"Herr ", "Karl", "keine 90"}) + Item(1));
  facts.party[0] = 2;
  facts.party[1] = 1;
  facts.announcements = {{1, 1, 2}};
  BeginnerHints(kHintEarlyAnnouncement, text, facts, false, false);
  EXPECT_EQ(text, "Herr Karl sagte gerade Re. " + Item(1));
}

TEST(BeginnerHints, ATextLongerThanTheBufferLeavesOutWholeItems) {
  FakeHintFacts facts;
  facts.trick[2] = kHintClubQueenCard;
  facts.names[2] = std::string(30, '#');  // a name that holds placeholders is filled once, never again
  facts.party[2] = facts.party[0];
  std::string text;
  for (int n = 0; n < 12; ++n) BeginnerHints(kHintClubQueen, text, facts, false, false);
  const std::string once = "Frau " + facts.names[2] + " spielte gerade eine Kreuz Dame. " + Item(24);
  ASSERT_EQ(kHintTextCapacity / once.size(), 4u);
  // Four times the whole text, a blank between them; the queen's text of the fifth does not fit in what is
  // left.
  EXPECT_EQ(text, once + " " + once + " " + once + " " + once);
}

// The hints read from a Doppelkopf table as the program sets it up.
TEST(BeginnerHints, ReadFromADoppelkopfTable) {
  SessionState session;
  session.SetDefaults(800);
  session.ownStatistics = 0;
  DokoSettings rules{};
  SetDokoDefaults(rules);
  rules.gameEndMode = kHintGameEndAfterGames;
  rules.endAfterGames = 24;
  rules.compulsorySoloCount = 1;
  DokoTableController table;
  ASSERT_TRUE(table.Setup(&session, &rules, false, true));
  table.SetComputerSeats(false, true, true, true);
  table.StartNewGame(false);
  session.personCodes[2] = 6;
  std::string name;
  table.GetSeatNameText(name, 2);
  DokoHintFacts facts(table, [](std::uint32_t, std::int16_t) { return std::string("Damen-Solo"); });

  std::string text;
  BeginnerHints(kHintReservation, text, facts, false, false);
  EXPECT_EQ(text.rfind(Item(13) + Item(14), 0), 0u) << text;

  AnnouncementList& list = table.Engine()->image.announcements;
  list.entries[list.count++] = AnnouncementEntry{1, 1, 0, 0, 1};
  list.entries[list.count++] = AnnouncementEntry{0, 2, 0, 0, 1};  // the newest: Kontra of seat 2
  BeginnerHints(kHintAnnouncement, text, facts, false, false);
  const std::string party = facts.PartyWord(2) == facts.PartyWord(0) ? Item(2) : Item(1);
  EXPECT_EQ(text, "Herr " + name + " sagte gerade Kontra. " + party);

  table.Engine()->image.gamesPlayed = 7;
  BeginnerHints(kHintCompulsorySolo, text, facts, false, false);
  EXPECT_NE(text.find("1 Pflichtsoli/s innerhalb von 24 Spielen"), std::string::npos) << text;
  EXPECT_NE(text.find("das 7. Spiel"), std::string::npos) << text;
}

// The hints of a solo the person plays, read from a Doppelkopf table that deals the cards given and plays
// the cards of the computer seats chosen here.

class BeginnerHintsInASolo : public DokoTableTest {
 protected:
  // The person reserves alone and plays the solo `kind`; seat 2 leads (the dealer is seat 1). Seat 2 is a
  // man.
  void PlaySolo(const char* const (&hands)[3], std::int32_t kind) {
    rules.soloistLeads = 0;
    rules.trumpPoverty = 0;
    rules.throwIn = 0;
    session.personCodes[2] = 6;
    Deal(DokoDealOfThree(hands[0], hands[1], hands[2]), 1);
    table.SetAnswer(0, kAnswerReservation);
    for (std::int16_t seat = 1; seat < 4; ++seat) table.SeatGameKind(seat);
    table.ReservationStep(0);
    ASSERT_EQ(table.phase, kPhaseHumanSolo) << "another seat reserved too";
    table.SetHumanKind(4, kind);
    table.SettleGameKind();
    ASSERT_EQ(Engine().image.gameKind.flags & kFourPlayerKindMask, kind);
    ASSERT_EQ(table.DeclarerSeat(), 0);
    ASSERT_EQ(Engine().image.trickLeader, 2);
  }
  // Seats 2 and 3 play the cards given; then the person is to play, and the hint says so.
  std::string HintAfter(const char* seat2Card, const char* seat3Card) {
    EXPECT_TRUE(table.BookChosenCard(2, Card(seat2Card))) << seat2Card;
    EXPECT_TRUE(table.BookChosenCard(3, Card(seat3Card))) << seat3Card;
    DokoHintFacts facts(table, [](std::uint32_t, std::int16_t) { return std::string(); });
    std::string text;
    BeginnerHints(kHintHumanToPlay, text, facts, false, false);
    return text;
  }
  std::string Seat2Name() {
    std::string name;
    table.GetSeatNameText(name, 2);
    return name;
  }
};

// The case: in the person's Damen solo seat 2 leads a Kreuz Dame. Every other seat is the person's
// opponent, whatever the person's party word says.
TEST_F(BeginnerHintsInASolo, AnOpponentsKreuzDameInThePersonsSoloIsAnOpponents) {
  // Seats 1 and 2 hold a Kreuz Dame each, seat 3 no Dame.
  const char* const hands[3] = {"PD PD HD HD KD KD XA XA XT PA PA HA", "XD XB XB PB KB HT KA KT XK XK PT HK",
                                "XD K9 K9 KK X9 X9 P9 P9 H9 H9 HK PK"};
  PlaySolo(hands, kKindDamenSolo);
  if (HasFatalFailure()) return;
  const std::string text = HintAfter("XD", "HB");
  const std::string queen = "Herr " + Seat2Name() + " spielte gerade eine Kreuz Dame. " + Item(1);
  EXPECT_NE(text.find(queen), std::string::npos) << text;
  EXPECT_EQ(text.find(Item(2)), std::string::npos) << text;
  // The Damen are the trumps of the game: the person follows the trump.
  EXPECT_EQ(text.substr(text.size() - Item(5).size()), Item(5)) << text;
}

// Early announcements in the person's solo: the person's own has no partner to tell and is explained as any
// other; seat 2's, an opponent of the solo, speaks to its partners and is read as a sign of strength.
TEST_F(BeginnerHintsInASolo, TheSoloistsEarlyAnnouncementTellsNoPartner) {
  const char* const hands[3] = {"PD PD HD HD KD KD XA XA XT PA PA HA", "XD XB XB PB KB HT KA KT XK XK PT HK",
                                "XD K9 K9 KK X9 X9 P9 P9 H9 H9 HK PK"};
  PlaySolo(hands, kKindDamenSolo);
  if (HasFatalFailure()) return;
  AnnouncementList& list = Engine().image.announcements;
  list.entries[list.count++] = AnnouncementEntry{1, 0, 0, 2, 1};  // the person's Re, earlier than necessary
  DokoHintFacts facts(table, [](std::uint32_t, std::int16_t) { return std::string(); });
  std::string text;
  BeginnerHints(kHintEarlyAnnouncement, text, facts, false, false);
  EXPECT_EQ(text, Filled(21, {"Re"}));
  list.entries[0] = AnnouncementEntry{2, 2, 0, 2, 1};  // seat 2's "keine 90", earlier than necessary
  BeginnerHints(kHintEarlyAnnouncement, text, facts, false, false);
  EXPECT_EQ(text, Filled(8, {"Herr ", Seat2Name(), "keine 90"}) + Item(1));
}

// A Meatless solo has no trumps: a led Kreuz is followed as a suit, with no word of a trump of its suit, and
// a Herz the person does not hold leaves any card free, with no trump offered.
TEST_F(BeginnerHintsInASolo, AMeatlessSoloOffersNoTrump) {
  struct Case {
    const char* seat2, *seat3;
    int item;
  };
  // The person holds Kreuz and no Herz; seat 3 holds both.
  const char* const hands[3] = {"XA XT XB XB PD PD KD KD KA KA KT KB", "XD PB KB HT KT XK XK PT HK KK PA PA",
                                "XD K9 K9 X9 X9 P9 P9 H9 H9 HK PK PK"};
  for (const Case& c : {Case{"XD", "XA", 26}, Case{"H9", "HA", 27}}) {
    SCOPED_TRACE(c.seat2);
    PlaySolo(hands, kKindFleischloser);
    if (HasFatalFailure()) return;
    const std::string text = HintAfter(c.seat2, c.seat3);
    EXPECT_EQ(text.substr(text.size() - Item(c.item).size()), Item(c.item)) << text;
    EXPECT_EQ(text.find("Trumpfkarte"), std::string::npos) << text;
    if (Card(c.seat2) == kHintClubQueenCard) {
      EXPECT_NE(text.find("Kreuz Dame. " + Item(1)), std::string::npos) << text;
    }
  }
}

}  // namespace
