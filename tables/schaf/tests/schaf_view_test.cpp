// The Schafkopf table driven through its view as a person would: the questions of each partnership rule
// with the controller, the called As, the declarations, whole seeded games to the result panel.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/tests/engine_fixture.h"
#include "frame/game_settings.h"
#include "frame/strings.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tables/schaf/tests/schaf_view_fixture.h"
#include "tables/text_lists.h"

namespace schaf_view_test {
namespace {

// Weak hands for the computer seats: none of them wants to play.
constexpr std::string_view kWeak1 = "PD HB H9 X9 XK X8 X7 K8";
constexpr std::string_view kWeak2 = "HD PB HK XT XA PT KT K9";
constexpr std::string_view kWeak3 = "KD XB P9 HT PA KA KK K7";
// The human's hand: its only plain cards are Pik without the As, so that only the Pik As may be called.
constexpr std::string_view kPikHand = "XD KB H7 H8 P7 P8 HA PK";

TEST_F(SchafViewTest, WithFixedPartnersNothingIsAskedAndCardPlayStarts) {
  rules.partnershipMode = 0;
  OpenTable(0);
  DealSeeded(1, 3);
  EXPECT_EQ(view.tableState, kStateCardPlay);
  for (int id : {kSchafPlay, kSchafPass, kSchafContinue, kSchafDone, kSchafGameList}) EXPECT_FALSE(controls.Usable(id)) << id;
}

TEST_F(SchafViewTest, WithTwoPartnerCardsAComputerThatPlaysEndsTheQuestion) {
  rules.partnershipMode = 1;
  OpenTable(0);
  int ended = 0;
  for (std::uint32_t seed = 1; seed <= 40 && ended == 0; ++seed) {
    DealSeeded(seed, 0);  // seat 1 answers first
    bool computerPlays = false;
    for (std::int16_t s = 1; s < 4; ++s) computerPlays = computerPlays || table.answers[s] == kSchafPlays;
    if (!computerPlays) {
      PlayToGameEnd();
      continue;
    }
    // The question ended without the human: its buttons are gone.
    EXPECT_NE(table.phase, kSchafPhasePlay) << seed;
    EXPECT_FALSE(controls.Usable(kSchafPlay)) << seed;
    ++ended;
    PlayToGameEnd();
  }
  EXPECT_EQ(ended, 1);
}

TEST_F(SchafViewTest, OneCallableAsIsCalledWithoutTheSuitBoxes) {
  rules.everyAceCallable = 0;
  OpenTable(0);
  DealCards({kPikHand, kWeak1, kWeak2, kWeak3}, 3);
  ASSERT_EQ(table.phase, kSchafPhasePlay);
  ASSERT_TRUE(controls.Usable(kSchafPlay));
  view.Command(kSchafPlay);
  // A computer seat dealt: "Weiter" waits for the human.
  ASSERT_TRUE(controls.Usable(kSchafContinue));
  view.Command(kSchafContinue);
  // Nobody else plays: the human declares its game from the list.
  ASSERT_EQ(view.tableState, kStateAfterBidding);
  ASSERT_TRUE(controls.Usable(kSchafGameList));
  const std::vector<std::int16_t> map(view.choiceMap.begin(), view.choiceMap.end());
  const auto partner = std::find(map.begin(), map.end(), kGamePartner);
  ASSERT_NE(partner, map.end());
  controls.SetComboValue(kSchafPanel, kSchafGameList, static_cast<std::int32_t>(partner - map.begin()) + 1);
  view.Command(kSchafGameList);
  view.Command(kSchafDone);
  EXPECT_EQ(view.tableState, kStateCardPlay);
  EXPECT_EQ(table.Schaf()->state.currentCall.suit, 2);
  for (int box = kSchafKaro; box < kSchafKaro + 4; ++box) EXPECT_FALSE(controls.Usable(box));
}

TEST_F(SchafViewTest, ADeclarationWithoutASuitAndNoGameBeep) {
  OpenTable(0);
  DealCards({kPikHand, kWeak1, kWeak2, kWeak3}, 3);
  view.Command(kSchafPlay);
  view.Command(kSchafContinue);
  ASSERT_TRUE(controls.Usable(kSchafDone));
  const int beeps = services.beeps;
  // "***" in the calling game.
  controls.SetComboValue(kSchafPanel, kSchafGameList, 1);
  view.Command(kSchafDone);
  EXPECT_EQ(services.beeps, beeps + 1);
  // A Farbsolo without a suit.
  const auto& map = view.choiceMap;
  const auto solo = std::find(map.begin(), map.end(), kGameSuitSolo);
  ASSERT_NE(solo, map.end());
  controls.SetComboValue(kSchafPanel, kSchafGameList, static_cast<std::int32_t>(solo - map.begin()) + 1);
  view.Command(kSchafGameList);
  view.Command(kSchafDone);
  EXPECT_EQ(services.beeps, beeps + 2);
  EXPECT_EQ(view.tableState, kStateAfterBidding);
  // With a suit the solo is declared and played.
  view.Command(kSchafKaro + 3);
  view.Command(kSchafDone);
  EXPECT_EQ(view.tableState, kStateCardPlay);
  EXPECT_EQ(table.engine->image.gameKind.flags & kFourPlayerKindMask, 0x4);
  EXPECT_EQ(table.engine->image.gameKind.trumpSuit, 3);
}

TEST_F(SchafViewTest, ALaterDeclarationThatDoesNotOutrankIsShownAsGut) {
  OpenTable(0);
  DealCards({"X7 X8 X9 P9 H7 H8 K7 K8", "XD PD HD KD XB PB HB KB", "XA XT XK PA PT PK HA HT", "HK H9 KA KT KK K9 P7 P8"},
            3);
  // Seat 1 declares a Farbsolo, seat 2 a Wenz: the Wenz does not outrank it.
  table.phase = kSchafPhaseContinue;
  table.answers[0] = kSchafPasses;
  table.answers[1] = kSchafPlays;
  table.answers[2] = kSchafPlays;
  table.answers[3] = kSchafPasses;
  table.firstBidder = 1;
  table.engine->image.seats[1].SetKind(GameKindRecord{3, 0x4});
  table.engine->image.seats[2].SetKind(GameKindRecord{0, 0x8});
  for (std::int16_t s : {1, 2}) table.engine->image.seats[s].row[kRowChoiceMade] = 1;
  const std::size_t from = toolbox.drawn.size();
  view.DrawSeatAnswer(1);
  view.DrawSeatAnswer(2);
  EXPECT_EQ(table.answers[2], kSchafGood);
  const std::vector<std::string> texts = TextsSince(from);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Gut"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), LoadListString(kSchafTextList, 11)), texts.end());
}

// The play question's buttons come with their box after the deal: while the deal's films run, none of them
// stands on the bare table.
TEST_F(SchafViewTest, ThePlayQuestionComesWithItsBoxAfterTheDealFilms) {
  struct FilmWorld : RecordingWorld {
    explicit FilmWorld(FakeControls& c) : controls(c) {}
    bool PlayEventFilm(WindowHandle, int, int, int, int, bool, bool) override {
      bool shown = false;
      for (int id : {kSchafPlay, kSchafPass, kSchafStock, kSchafContinue}) shown = shown || controls.controls[id].visible;
      buttonsDuringFilms.push_back(shown);
      return true;
    }
    FakeControls& controls;
    std::vector<bool> buttonsDuringFilms;
  } films(controls);
  rules.withStock = 1;
  session.animationsOn = 1;
  OpenTable(0);
  // The buttons of the last question are still up when the next deal begins.
  DealCards({kPikHand, kWeak1, kWeak2, kWeak3}, 3);
  ASSERT_TRUE(controls.controls[kSchafPlay].visible);
  InstallPubWorld(&films);
  const std::size_t from = toolbox.drawn.size();
  view.tableState = kStateGameEnd;
  DealSeeded(1, 3);
  InstallPubWorld(&world);
  ASSERT_EQ(table.phase, kSchafPhasePlay);
  ASSERT_FALSE(films.buttonsDuringFilms.empty());
  for (bool shown : films.buttonsDuringFilms) EXPECT_FALSE(shown);
  EXPECT_TRUE(controls.Usable(kSchafPlay));
  EXPECT_TRUE(controls.controls[kSchafStock].visible);
  const std::vector<std::string> texts = TextsSince(from);
  EXPECT_NE(std::find(texts.begin(), texts.end(), LoadListString(kSchafTextList, 3)), texts.end()) << "the question";
}

TEST_F(SchafViewTest, SeededGamesOfEachRuleArePlayedToTheResultPanelAndBooked) {
  for (std::int16_t mode : {2, 1, 0}) {
    rules.partnershipMode = mode;
    for (std::int16_t allPass : {0, 2}) {
      rules.allPassMode = allPass;
      OpenTable(mode == 1 ? 2 : 0);
      for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("mode " + std::to_string(mode) + " all passed " + std::to_string(allPass) + " seed " +
                     std::to_string(seed));
        const std::int32_t entries = ScoreListEntries(table.scoreList);
        DealSeeded(seed, static_cast<std::int16_t>(seed % 4));
        PlayToGameEnd();
        ASSERT_EQ(view.tableState, kStateGameEnd);
        const bool redealt = (table.engine->image.gameKind.flags & kKindAllPassed) != 0 && allPass == 0;
        if (!redealt) {
          EXPECT_EQ(ScoreListEntries(table.scoreList), entries + 1);
        }
        EXPECT_TRUE(controls.Usable(kFourDeal));
        toolbox.drawn.clear();
        view.Paint({});
        EXPECT_TRUE(Drawn("Gewonnen") || Drawn("Verloren") || Drawn("Niemand")) << "no result line";
      }
    }
  }
}

// The result of a partnership game names both winners, the second one underlined right after the first
// line's text; the player box shows the doublings under their heading ("Ansagen"), clear of its frame.
TEST_F(SchafViewTest, TheResultPanelUnderlinesTheSecondWinnerAndHeadsTheDoublings) {
  for (int screenClass : {0, 2}) {
    SCOPED_TRACE("screen class " + std::to_string(screenClass));
    OpenTable(screenClass);
    DealSeeded(1, 3);
    PlayToGameEnd();
    ASSERT_EQ(view.tableState, kStateGameEnd);
    // Seats 1 and 3 won a Rufspiel against seat 2's Kontra.
    FourPlayerEngine& engine = *table.engine;
    engine.image.gameKind = GameKindRecord{kHerz, kKindRufspiel};
    engine.image.declarerSeat = -1;
    engine.image.play.firstTeam[0] = 1;
    engine.image.play.firstTeam[1] = 3;
    for (std::int16_t s = 0; s < 4; ++s) engine.image.seats[s].row[kRowOwnParty] = s == 1 || s == 3 ? 1 : 0;
    engine.image.announcements.count = 1;
    engine.image.announcements.entries[0] = AnnouncementEntry{kLevelKontra, 2, 1, 0, 1};
    GameScoreRecord& record = table.scoreRecord;
    record.winners[0] = 1;
    record.winners[1] = 3;
    record.winners[2] = -1;
    record.winnerPoints = 75;
    toolbox.drawn.clear();
    view.Paint({});

    std::string first, second;
    table.GetSeatNameText(first, 1);
    table.GetSeatNameText(second, 3);
    const std::string line = LoadListString(kGeneralList, 65) + first + LoadListString(kGeneralList, 66);
    const auto& drawn = toolbox.drawn;
    const auto text = [&](const std::string& t, std::size_t from = 0) {
      for (std::size_t i = from; i < drawn.size(); ++i)
        if (drawn[i].what == "text" && drawn[i].text == t) return static_cast<int>(i);
      return -1;
    };
    const int lineAt = text(line);
    ASSERT_GE(lineAt, 0) << line;
    EXPECT_EQ(drawn[lineAt].style & 4, 0) << "the first winner is not underlined";
    const int secondAt = text(second, static_cast<std::size_t>(lineAt));
    ASSERT_GE(secondAt, 0) << second;
    EXPECT_EQ(drawn[secondAt].style, 1 | 4) << "bold and underlined";
    EXPECT_EQ(drawn[secondAt].rect.left, drawn[lineAt].rect.right);
    EXPECT_EQ(drawn[secondAt].rect.top, drawn[lineAt].rect.top);

    RectRecord box{};
    for (const auto& d : drawn)
      if (d.what == "picture" && d.id == (screenClass >= 2 ? 3208 : 3205)) box = d.rect;
    ASSERT_GT(box.right, box.left) << "no player box";
    const auto inBox = [&](const std::string& t) {
      for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].what == "text" && drawn[i].text == t && drawn[i].rect.left >= box.left &&
            drawn[i].rect.right <= box.right && drawn[i].rect.top >= box.top && drawn[i].rect.top <= box.bottom)
          return static_cast<int>(i);
      return -1;
    };
    const int heading = inBox(LoadListString(kGeneralList, 72));
    const int kontra = inBox(LoadListString(kGeneralList, 51));
    ASSERT_GE(heading, 0) << "no heading over the doublings";
    ASSERT_GE(kontra, 0) << "no Kontra in the player box";
    EXPECT_EQ(drawn[kontra].rect.left, drawn[heading].rect.left) << "Kontra stands under its heading";
    EXPECT_GT(drawn[kontra].rect.top, drawn[heading].rect.top);
    EXPECT_LE(drawn[kontra].rect.right, box.right - 12) << "clear of the frame";
    EXPECT_LE(drawn[heading].rect.right, box.right - 12) << "clear of the frame";
  }
}

// The result speaks of the person at the table as "Sie" (a name like "Ich" is no subject), with the verb
// that goes with it, and its total names the currency: "Summe in Pfennig:".
TEST_F(SchafViewTest, TheResultSpeaksToThePersonAndItsTotalNamesTheCurrency) {
  OpenTable(0);
  DealSeeded(1, 3);
  PlayToGameEnd();
  ASSERT_EQ(view.tableState, kStateGameEnd);
  FourPlayerEngine& engine = *table.engine;
  GameScoreRecord& record = table.scoreRecord;
  std::string own, partner;
  table.GetSeatNameText(own, 0);
  table.GetSeatNameText(partner, 2);
  ASSERT_FALSE(own.empty());
  // A call game won by the person and seat 2; then a solo the person lost.
  engine.image.gameKind = GameKindRecord{kHerz, kKindRufspiel};
  engine.image.declarerSeat = -1;
  record.winners[0] = 0;
  record.winners[1] = 2;
  record.winners[2] = -1;
  record.winnerPoints = 70;
  toolbox.drawn.clear();
  view.Paint({});
  EXPECT_TRUE(Drawn("Gewonnen haben Sie und ")) << "the person as one of the winners";
  EXPECT_TRUE(Drawn(partner));
  EXPECT_FALSE(Drawn("Gewonnen haben " + own));
  ASSERT_NE(rules.currencyName[0], '\0');
  EXPECT_TRUE(Drawn("Summe in " + std::string(rules.currencyName) + ":"));
  engine.image.gameKind = GameKindRecord{kHerz, kKindSuitSolo};
  engine.image.declarerSeat = 0;
  record.winners[0] = 1;
  toolbox.drawn.clear();
  view.Paint({});
  EXPECT_TRUE(Drawn("Verloren haben Sie mit einem ")) << "the person's own lost solo";
}

// With the Stock, a deal in which no seat has a game, dealt by the seat given.
class SchafStockTest : public SchafViewTest {
 protected:
  void DealWithoutGames(std::int16_t dealer) {
    rules.withStock = 1;
    OpenTable(0);
    DealCards({"XD KB H7 H8 X7 X8 P7 KK", "PD HB H9 X9 XK P8 P9 K8", "HD PB HK XT XA PT KT K9", "KD XB HA HT PA KA PK K7"},
              dealer);
  }
};

// The dealer who is asked last, after everybody passed and without a game of its own, may put into the Stock.
TEST_F(SchafStockTest, TheDealerPutsIntoTheStockWhenNobodyPlays) {
  DealWithoutGames(0);
  ASSERT_EQ(table.phase, kSchafPhasePlay);
  for (std::int16_t s = 1; s < 4; ++s) ASSERT_EQ(table.answers[s], kSchafPasses) << "seat " << s << " plays";
  ASSERT_TRUE(controls.Usable(kSchafStock));
  const std::size_t from = toolbox.drawn.size();
  view.Command(kSchafStock);
  EXPECT_EQ(table.answers[0], kSchafNo);
  const std::vector<std::string> texts = TextsSince(from);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Stock"), texts.end());
  // The human dealt: the question ends without a "Weiter"; everybody passed, the cards are dealt again.
  EXPECT_EQ(view.tableState, kStateGameEnd);
}

// A computer dealer that has no game passes with "Weiter": only a seat that put its stake into the pot says
// "Stock", and the computer seats put none.
TEST_F(SchafStockTest, AComputerDealerWithoutAGameSaysWeiter) {
  DealWithoutGames(3);
  ASSERT_EQ(table.phase, kSchafPhasePlay);
  ASSERT_TRUE(controls.Usable(kSchafPass));
  const std::size_t from = toolbox.drawn.size();
  view.Command(kSchafPass);
  for (std::int16_t s = 1; s < 4; ++s) ASSERT_EQ(table.answers[s], kSchafPasses) << "seat " << s << " plays";
  const std::vector<std::string> texts = TextsSince(from);
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Stock"), texts.end());
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Weiter"), 4);
  EXPECT_EQ(table.Schaf()->state.stockSeats, 0);
}

// The result panel shows a seat's stake as the "(Stock)" row, its value in parentheses 18 pixels from the
// score box's right edge, and leaves it out of the sum.
TEST_F(SchafViewTest, TheStockRowStandsEighteenPixelsFromTheScoreBoxsEdge) {
  OpenTable(0);
  DealSeeded(1, 3);
  PlayToGameEnd();
  ASSERT_EQ(view.tableState, kStateGameEnd);
  GameScoreRecord& record = table.scoreRecord;
  ASSERT_GE(record.winners[0], 0);
  ASSERT_LT(record.count, kMaxScoreItems);
  record.items[record.count++] = ScoreItem{static_cast<std::int16_t>(kSchafItemPot + 512 * 3), -40};
  toolbox.drawn.clear();
  view.Paint({});
  RectRecord box{};
  for (const auto& d : toolbox.drawn)
    if (d.what == "picture" && d.id == 3206) box = d.rect;
  ASSERT_GT(box.right, box.left) << "no score box";
  bool shown = false;
  for (const auto& d : toolbox.drawn)
    if (d.what == "text" && d.text == "(-40)") {
      shown = true;
      EXPECT_EQ(d.rect.right, box.right - 18);
    }
  EXPECT_TRUE(shown);
}

// A computer seat declared a solo before the human, who wanted to play: "Gut" accepts it and the solo is
// played.
TEST_F(SchafViewTest, GutAcceptsTheGameDeclaredBefore) {
  OpenTable(0);
  DealCards({"XA XT XK X9 X8 X7 PA PT", "XD PD HD KD XB PB HB K7", "PK P9 P8 P7 HA HT HK H9", "H8 H7 KA KT KK K9 K8 KB"},
            0);
  ASSERT_EQ(table.answers[1], kSchafPlays);
  view.Command(kSchafPlay);
  for (int step = 0; step < 4 && table.phase == kSchafPhaseCompulsory; ++step)
    view.Command(controls.Usable(kSchafNoButton) ? kSchafNoButton : kSchafSoloContinue);
  ASSERT_EQ(view.tableState, kStateAfterBidding);
  ASSERT_TRUE(controls.Usable(kSchafGoodButton));
  const std::int32_t declared = table.engine->image.seats[1].Kind().flags;
  // A plain Wenz, which the list no longer offers below the Tout, does not take the Tout over when "Fertig"
  // is pressed on it all the same.
  view.choiceMap[1] = 16;
  controls.SetComboValue(kSchafPanel, kSchafGameList, 2);
  const int beeps = services.beeps;
  view.Command(kSchafDone);
  EXPECT_EQ(services.beeps, beeps + 1);
  EXPECT_EQ(table.answers[0], kSchafPlays);
  ASSERT_EQ(view.tableState, kStateAfterBidding);
  view.Command(kSchafGoodButton);
  EXPECT_EQ(table.answers[0], kSchafGood);
  // The Tout of seat 1 is played (its seat may claim the tricks at once: the human gives up).
  EXPECT_TRUE(view.tableState == kStateCardPlay || view.tableState == kStateGameEnd);
  EXPECT_EQ(table.engine->image.declarerSeat, 1);
  EXPECT_EQ(table.engine->image.gameKind.flags & kFourPlayerKindMask, declared & kFourPlayerKindMask);
}

// The caller may not lead the called suit before it was led: the table names the rule and keeps the card;
// a trump is taken.
TEST_F(SchafViewTest, TheCalledSuitRulesRefuseACardWithTheirText) {
  rules.callerMayNotLeadCalledSuit = 1;
  rules.everyAceCallable = 0;
  OpenTable(0);
  DealCards({kPikHand, kWeak1, kWeak2, kWeak3}, 3);
  view.Command(kSchafPlay);
  view.Command(kSchafContinue);
  const std::vector<std::int16_t> map(view.choiceMap.begin(), view.choiceMap.end());
  const auto partner = std::find(map.begin(), map.end(), kGamePartner);
  ASSERT_NE(partner, map.end());
  controls.SetComboValue(kSchafPanel, kSchafGameList, static_cast<std::int32_t>(partner - map.begin()) + 1);
  view.Command(kSchafDone);
  ASSERT_EQ(view.tableState, kStateCardPlay);
  std::int16_t trick[4] = {}, leader = -1;
  view.GetTrick(trick, leader);
  ASSERT_EQ(leader, 0);
  const SeatCards hand = view.OwnCards();
  const auto pik7 = std::find(hand.begin(), hand.end(), Card("P7"));
  ASSERT_NE(pik7, hand.end());
  const std::size_t alerts = services.alerts.size();
  view.PlayCardAt(0, 0, static_cast<std::int16_t>(pik7 - hand.begin() + 1), true);
  ASSERT_EQ(services.alerts.size(), alerts + 1);
  EXPECT_EQ(services.alerts.back().list, kSchafTextList);
  EXPECT_EQ(services.alerts.back().index, 103);  // "Sie dürfen die Ruffarbe nicht nehmen!"
  EXPECT_EQ(view.OwnCards(), hand);
  const auto ober = std::find(hand.begin(), hand.end(), Card("XD"));
  view.PlayCardAt(0, 0, static_cast<std::int16_t>(ober - hand.begin() + 1), true);
  EXPECT_NE(view.OwnCards(), hand);
}

// The keys of the Schafkopf key table ("4682sgjnfwkhpre-+"): "s" says "Ich spiele", Return is "Weiter", "+"
// steps the game list, "r" the Kreuz box, "f" "Fertig"; the right button presses the first usable answer.
TEST_F(SchafViewTest, TheQuestionsByKeysAndTheRightButton) {
  OpenTable(0);
  DealCards({kPikHand, kWeak1, kWeak2, kWeak3}, 3);
  ASSERT_EQ(std::string(rules.schafKeys, kFourPlayerKeyCount), "4682sgjnfwkhpre-+");
  view.Key('s');
  EXPECT_EQ(table.answers[0], kSchafPlays);
  view.Key(13);
  ASSERT_EQ(view.tableState, kStateAfterBidding);
  const std::vector<std::int16_t> map(view.choiceMap.begin(), view.choiceMap.end());
  const auto solo = std::find(map.begin(), map.end(), kGameSuitSolo);
  ASSERT_NE(solo, map.end());
  while (view.SelectedGame() != kGameSuitSolo) {
    const std::int32_t before = controls.ComboValue(kSchafPanel, kSchafGameList);
    view.Key('+');
    ASSERT_GT(controls.ComboValue(kSchafPanel, kSchafGameList), before);
  }
  view.Key('r');
  EXPECT_TRUE(controls.IsChecked(kSchafPanel, kSchafKaro + 3));
  view.Key('f');
  EXPECT_EQ(view.tableState, kStateCardPlay);
  EXPECT_EQ(table.engine->image.gameKind.trumpSuit, 3);

  // The next deal: the right button says "Ich spiele", the first usable answer of the play question.
  view.tableState = kStateGameEnd;
  DealCards({kPikHand, kWeak1, kWeak2, kWeak3}, 3);
  view.RightClick({});
  EXPECT_EQ(table.answers[0], kSchafPlays);
}

// The games a person may still declare after each kind of game declared before, by the rank of the
// declarations: the Toutes first, then "Sie", then the plain solos, then Betteln, then the Rufspiel, which
// only opens the declarations; the solos among themselves (and the Toutes likewise) in the order Farbsolo,
// Bubensolo, Damensolo, Königsolo, Damen-Bubensolo, Buben-Königsolo, Buben-Damensolo, D-B-K-Solo,
// Farb-Bubensolo, Farb-Damensolo, reines Farbsolo. The list offers exactly these; "Fertig" takes exactly
// these and beeps at any other; a computer seat declares exactly these and leaves any other with "Gut".
TEST_F(SchafViewTest, TheGameListAfterEachDeclaration) {
  using Names = std::vector<std::string>;
  const Names toutes = {"Farbsolo Tout",        "Bubensolo Tout",       "Damensolo Tout",  "K\xF6nigsolo Tout",
                        "Buben-Damensolo Tout", "Buben-K\xF6nigsolo Tout", "Damen-Bubensolo Tout", "D-B-K-Solo Tout",
                        "Farb-Bubensolo Tout",  "Farb-Damensolo Tout",  "reines Farbsolo Tout"};
  const Names solos = {"Farbsolo",        "Bubensolo",       "Damensolo",  "K\xF6nigsolo",
                       "Buben-Damensolo", "Buben-K\xF6nigsolo", "Damen-Bubensolo", "D-B-K-Solo",
                       "Farb-Bubensolo",  "Farb-Damensolo",  "reines Farbsolo"};
  auto join = [](std::initializer_list<Names> parts) {
    Names all;
    for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const struct {
    const char* declared;
    std::int32_t kind;
    Names games;  // after "***"
  } cases[] = {
      {"nothing", 0, join({{"Rufspiel (mit Partner)", "Sie"}, toutes, solos, {"Betteln"}})},
      {"a Rufspiel", 0x1, join({{"Sie"}, toutes, solos, {"Betteln"}})},
      {"Betteln", 0x80, join({{"Sie"}, toutes, solos})},
      {"a Bubensolo", 0x8, join({{"Sie"}, toutes, {"Farbsolo"}})},
      {"a Farbsolo", 0x4, join({{"Sie"}, toutes})},
      {"a Buben-Damensolo", 0x400,
       join({{"Sie"}, toutes, {"Farbsolo", "Bubensolo", "Damensolo", "K\xF6nigsolo", "Buben-K\xF6nigsolo", "Damen-Bubensolo"}})},
      {"Sie", 0x20000, toutes},
      {"a reines Farbsolo Tout", 0x10002, Names(toutes.begin(), toutes.end() - 1)},
      {"a Königsolo Tout", 0x10800, {"Farbsolo Tout", "Bubensolo Tout", "Damensolo Tout"}},
      {"a Farbsolo Tout", 0x10004, {}},
  };
  OpenTable(0);
  // The person (seat 0) wants to play after seats 1 to 3, who passed; seat 1 then stands for the seat that
  // declared before it.
  auto reachTheDeclaration = [&](std::int32_t declared) {
    DealCards({kPikHand, kWeak1, kWeak2, kWeak3}, 0);
    view.Command(kSchafPlay);
    ASSERT_EQ(view.tableState, kStateAfterBidding);
    table.answers[1] = declared != 0 ? kSchafPlays : kSchafPasses;
    table.firstBidder = declared != 0 ? 1 : -1;
    table.engine->image.seats[1].SetKind(GameKindRecord{3, declared});
    table.engine->image.seats[1].row[kRowChoiceMade] = 1;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.declared);
    GameChoiceFacts facts;
    facts.best = c.kind;
    facts.soloKinds = 0x1FFE | 0x80;
    facts.withTout = true;
    facts.humanMayCall = true;
    Names listed;
    for (const GameChoiceEntry& e : GameChoiceEntries(facts)) listed.push_back(LoadListString(kGameChoiceList, e.textIndex));
    EXPECT_EQ(listed, join({{"***"}, c.games}));

    bool atTheDeclaration = false;
    for (std::int16_t game = kGamePartner; game <= kGameBetteln; ++game) {
      SchafChoice choice;
      ASSERT_TRUE(ReadGameChoiceOf(game, 3, 2, 1, choice));
      const std::string name = LoadListString(kGameChoiceList, game);
      const bool expected = std::find(c.games.begin(), c.games.end(), name) != c.games.end();
      SCOPED_TRACE(name);
      if (!atTheDeclaration) reachTheDeclaration(c.kind);

      // A computer seat after the declaration, with this game; then the table as it was.
      table.answers[2] = kSchafPlays;
      table.engine->image.seats[2].SetKind(GameKindRecord{3, choice.kind});
      table.DeclareComputerSeat(2);
      EXPECT_EQ(table.answers[2] != kSchafGood, expected) << "the computer seat";
      table.answers[1] = c.kind != 0 ? kSchafPlays : kSchafPasses;
      table.answers[2] = kSchafPasses;
      table.firstBidder = c.kind != 0 ? 1 : -1;

      // The person chooses this game and presses "Fertig": a game taken goes on to be played.
      view.choiceMap[1] = game;
      controls.SetComboValue(kSchafPanel, kSchafGameList, 2);
      controls.Check(kSchafPanel, kSchafKaro + 3, true);
      const int beeps = services.beeps;
      view.Command(kSchafDone);
      EXPECT_EQ(services.beeps == beeps, expected) << "Fertig";
      if (expected) {
        EXPECT_EQ(table.humanKind.flags, choice.kind);
      }
      atTheDeclaration = services.beeps != beeps;
    }
  }
}

// The end of a series orders the seats by their totals as the session's exchange sort does, equal totals
// included: with (0, 0, 0, 5) seat 3 comes first and the person (seat 0), who led the tie, comes last. The
// end dialog names seats 3, 1 and 2; the person's place (4) goes to the table and into its statistics.
TEST_F(SchafViewTest, TheSeriesEndOrdersEqualTotalsAsTheSessionSortsThem) {
  OpenTable(0);
  if (table.scoreList == nullptr) table.NewScoreList();
  FourPlayerScoreHeader header = ScoreListHeader(table.scoreList);
  const std::int32_t totals[4] = {0, 0, 0, 5};
  std::copy(std::begin(totals), std::end(totals), header.totals);
  StoreScoreListHeader(table.scoreList, header);
  session.ownStatistics = 1;
  SessionState* const installed = GlobalSessionState;
  GlobalSessionState = &session;
  view.OnSessionEnd();
  GlobalSessionState = installed;

  std::vector<std::string> expected(3);
  const std::int16_t firstThree[3] = {3, 1, 2};
  for (int i = 0; i < 3; ++i) table.GetSeatNameText(expected[static_cast<std::size_t>(i)], firstThree[i]);
  ASSERT_EQ(frame.endDialogs.size(), 1u);
  EXPECT_EQ(frame.endDialogs[0].first, expected);
  EXPECT_EQ(table.resultMark, 4);
  EXPECT_EQ(rules.statistics.tableResults[0], 1);
  EXPECT_EQ(rules.statistics.tableResults[4], 1) << "the person's place is the fourth";
}

// A seat's information box shows the lines of the Doppelkopf box, its playing style by the Schafkopf rules
// dialog's names among them.
TEST_F(SchafViewTest, ASeatsInformationBoxShowsItsPlayingStyle) {
  toolbox.Add(1505, 150, 150);  // the box's picture
  rules.playerCodes[2] = 13;    // "Vorsichtig (E-A)"
  OpenTable(1);
  DealSeeded(1, 3);
  const std::size_t from = toolbox.drawn.size();
  view.HandleCommand(kFourInfoBoxCommand + 2);
  const std::vector<std::string> texts = TextsSince(from);
  EXPECT_NE(std::find(texts.begin(), texts.end(), LoadListString(1600, 187) + "Vors.(E-A)"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), LoadListString(1600, 186) + "0"), texts.end());
}

// The sign of a computer seat's solo at its place stays through the card play: every paint of the table
// draws it again over the scene (what a box uncovered is painted so), until the trick is taken away and
// the table draws it anew.
TEST_F(SchafViewTest, EveryPaintOfTheCardPlayDrawsTheSoloSign) {
  OpenTable(0);
  // Seat 2 holds a Herz-Solo; nobody else plays.
  DealCards({"X7 X8 X9 P7 P8 K7 K8 K9", "XK XT XA PB P9 HD KK KD", "XD PD XB HA HT HK H9 H8", "PK PT PA HB H7 KB KT KA"},
            3);
  ASSERT_TRUE(AnswerQuestions());
  ASSERT_EQ(view.tableState, kStateCardPlay);
  ASSERT_EQ(table.engine->image.declarerSeat, 2);
  ASSERT_EQ(table.engine->image.gameKind.flags & kFourPlayerKindMask, kKindSuitSolo);
  const std::string sign = "Herz-Solo";
  const auto signs = [&](std::size_t from) {
    const std::vector<std::string> texts = TextsSince(from);
    return std::count(texts.begin(), texts.end(), sign);
  };
  EXPECT_GE(signs(0), 1) << "no sign as the card play began";
  for (int paint = 1; paint <= 2; ++paint) {
    const std::size_t from = toolbox.drawn.size();
    view.Paint({});
    EXPECT_EQ(signs(from), 1) << "paint " << paint;
  }
}

}  // namespace
}  // namespace schaf_view_test
