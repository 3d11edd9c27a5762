// Whole games at the Skat table, played through the view as a person would: seeded deals from every
// dealer, the human passing or bidding and declaring the suggested game, every trick taken away, the
// result panel with the booked points, the next deal; and the declaration controls, laying away, the keys,
// "Weiter" by the timer, Kontra, replay and the menus on the way.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frame/frame_values.h"
#include "frame/game_document.h"
#include "frame/game_settings.h"
#include "frame/rooms.h"
#include "frame/strings.h"
#include "games/skat/skat_money.h"
#include "games/skat/skat_score_list.h"
#include "players/skat/skat_engine.h"
#include "tables/skat/skat_layout.h"
#include "tables/skat/skat_texts.h"
#include "tables/open_cards_pane.h"
#include "tables/settings_menu.h"
#include "tables/skat/tests/skat_view_fixture.h"
#include "tables/tests/no_libraries.h"
#include "tables/world_panel.h"
#include "world/sound_manager.h"

namespace skat_view_test {
namespace {

class SkatGames : public SkatViewTest {
 protected:
  void SetUp() override { OpenTable(0); }

  // Deals a seeded game by the dealer given.
  void Deal(std::uint32_t seed, std::int16_t dealer) {
    services.SeedRandom(seed);
    table.dealer = static_cast<std::int16_t>((dealer + 2) % 3);  // the deal moves the dealer on
    view.Command(kSkatDeal);
  }
  // Seed 7 dealt by seat 1: the human bids to seat 2 with the bid set and takes the Skat.
  void TakeTheSkat() {
    Deal(7, 1);
    view.Command(kSkatHigher);
    for (int step = 0; step < 40 && view.tableState == kStateDeal; ++step)
      view.Command(controls.Usable(kSkatTakeSkat) ? kSkatTakeSkat : kSkatPass);
    ASSERT_EQ(view.tableState, kStateAfterBidding);
    controls.controls[kSkatGameList].value = 6;  // Grand
  }
  // ... and declares the Grand, laying away the first two cards with the arrow key (one-click play) and
  // pressing "Drücken" with Enter; seat 2 leads and plays at once.
  void DeclareGrand() {
    TakeTheSkat();
    if (HasFatalFailure()) return;
    view.Key(29);
    view.Key(29);
    view.Key(13);
    ASSERT_EQ(view.tableState, kStateCardPlay);
  }
  std::string BookedLine() const {
    const std::string prefix = "Es werden folgende Punkte gebucht: ";
    std::string line;
    for (const FakeToolbox::Drawn& d : toolbox.drawn)
      if (d.what == "text" && d.text.rfind(prefix, 0) == 0) line = d.text.substr(prefix.size());
    return line;
  }
};

TEST_F(SkatGames, SeededGamesFromEveryDealerArePlayedToTheResultPanelAndBooked) {
  int declared = 0;
  for (std::uint32_t seed = 1; seed <= 24; ++seed) {
    const std::int32_t entries = SkatScoreEntryCount(table.scoreList);
    const int booked = frame.booked;
    Deal(seed, static_cast<std::int16_t>(seed % 3));
    ASSERT_EQ(view.tableState, kStateDeal) << seed;
    // Every third game the human bids on and declares what the table suggests.
    const bool bids = seed % 3 == 0;
    PlayToGameEnd(bids ? 48 : 0);
    if (view.tableState == kStateDeal) continue;  // all passed: dealt again
    ASSERT_EQ(view.tableState, kStateGameEnd) << seed;
    if (table.record->declarer == 0 && table.record->gameClass != kSkatClassRamsch) ++declared;
    EXPECT_EQ(SkatScoreEntryCount(table.scoreList), entries + 1) << seed;
    EXPECT_EQ(frame.booked, booked + 1) << seed;
    // The result panel names the points that the score list holds.
    toolbox.drawn.clear();
    view.Paint({});
    EXPECT_EQ(BookedLine(), std::to_string(table.LastEntryResult())) << seed;
    EXPECT_TRUE(controls.Usable(kSkatDeal)) << seed;
    // The sums are the entries added up.
    SkatScoreHeader header;
    ASSERT_TRUE(GetSkatScoreHeader(table.scoreList, header));
    std::int32_t sums[3] = {};
    for (std::int32_t i = 0; i < header.entryCount; ++i) {
      SkatScoreEntry entry;
      ASSERT_TRUE(GetSkatScoreEntry(table.scoreList, i, entry));
      for (int s = 0; s < 3; ++s) sums[s] += entry.values[s];
    }
    for (int s = 0; s < 3; ++s) EXPECT_EQ(header.sums[s], sums[s]) << seed << " seat " << s;
  }
  EXPECT_GT(declared, 0);
}

// A lost Hand game's "verloren:" line counts the multiplier steps of the value that was booked: the byte the
// game value is kept in stands for 264, 300 and 360 alike.
TEST_F(SkatGames, TheResultPanelCountsALostHandGameByTheValueBooked) {
  Deal(1, 0);
  SkatGameRecord& r = *table.record;
  r.gameClass = kSkatClassGrand;
  r.declarer = 1;
  r.withTopJack = 1;
  r.matadors = 4;
  table.declarationWord = kDeclareGrand | kDeclareHand;
  table.trumpResult.value = 264;
  r.work.gameLevel = 11;
  r.work.bidLimit = SkatTableController::EncodeBidByte(264);
  table.AppendScoreEntry(1, -264, 0);
  view.SetStateByte(kStateGameEnd);
  const std::size_t from = toolbox.drawn.size();
  view.Paint({});
  const std::vector<std::string> texts = TextsSince(from);
  const auto lost = std::find(texts.begin(), texts.end(), "verloren:");
  ASSERT_NE(lost, texts.end());
  ASSERT_NE(lost + 1, texts.end());
  EXPECT_EQ(*(lost + 1), "-11");  // -264 / (264 / 11), not -264 / (360 / 11)
  EXPECT_EQ(BookedLine(), "-264");
}

// The table a file brings back opens on a game of its series: its result panel names no pairing whose last
// game was reached (the line of a league's or cup's table, which a table opened before its deal assumes).
TEST_F(SkatGames, AGameBroughtBackByAFileEndsNoPairing) {
  const std::string pairingEnd = LoadListString(1501, 110);
  Deal(3, 0);
  PlayToGameEnd(0);
  ASSERT_EQ(view.tableState, kStateGameEnd);
  SkatTableWindow saved;
  saved.OpenSaved(&table, &session, kPanel, nullptr);
  saved.ResumeSaved(kStateGameEnd);
  toolbox.drawn.clear();
  saved.Paint({});
  EXPECT_EQ(BookedLine(), std::to_string(table.LastEntryResult())) << "no result panel";
  const std::vector<std::string> texts = TextsSince(0);
  EXPECT_EQ(std::find(texts.begin(), texts.end(), pairingEnd), texts.end());
}

// The table a file brings back goes on from the file's play time (6:44 here), where a table opened anew
// starts at 0.
TEST_F(SkatGames, ATableFromAFileGoesOnFromItsPlayTime) {
  Deal(3, 0);
  services.clockMs = (services.clockMs / 1000 + 10) * 1000;
  table.playTime = 404;
  SkatTableWindow saved;
  saved.OpenSaved(&table, &session, kPanel, nullptr);
  saved.ResumeSaved(kStateDeal);
  EXPECT_EQ(table.playTime, 404);
  services.clockMs += 5'000;
  table.AddElapsedTime(table.playTime);
  EXPECT_EQ(table.playTime, 409);
  saved.Open(&table, &session, kPanel, nullptr);
  EXPECT_EQ(table.playTime, 0);
}

// Leaving the pub's place for the plain table by the settings takes the pub's controls away.
class CountingSidePanel : public WorldPanel {
 public:
  void HideWorldControls() override { ++hidden; }
  void ShowWorldControls() override {}
  void LoadPictures() override {}
  int hidden = 0;
};

TEST_F(SkatGames, ThePlainTableChosenInThePubShowsNoneOfThePubsControls) {
  CountingSidePanel side;
  view.owner = &side;
  view.SetStateByte(kStateEntrance);
  StoryMode = false;
  view.ApplySettings();
  view.owner = nullptr;
  EXPECT_EQ(view.tableState, kStateBeforeDeal);
  EXPECT_GT(side.hidden, 0);
}

// A game file goes on in its own way of play, whichever the program was in (TakePlayMode): a plain table's
// game opened in the pub comes back at its result panel as the plain table, with its rules and its choice of
// game and no "Zum Empfang"; a pub room's game opened at the plain table comes back in its room, whose menus
// are the pub's.
TEST_F(SkatGames, AGameFromAFileComesBackInTheWayItWasPlayed) {
  Deal(3, 0);
  PlayToGameEnd(0);
  ASSERT_EQ(view.tableState, kStateGameEnd);
  const std::int32_t entries = SkatScoreEntryCount(table.scoreList);
  constexpr std::int16_t kLeisureRoom = 2;
  struct Case {
    const char* what;
    std::int16_t saved, now;
    bool rules, gameChoice, reception;
  } const cases[] = {
      {"a plain table's game in the pub", kTablePlay, kStoryPlay, true, true, false},
      {"a pub room's game at the plain table", kStoryPlay, kTablePlay, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SettingsImage file = static_cast<const SettingsImage&>(session);
    file.playMode = c.saved;
    session.playMode = c.now;
    StoryMode = c.now == kStoryPlay;
    table.sceneKind = kLeisureRoom;
    SavedGameDocument document;
    GlobalDocument = &document;
    document.fileFromStory = c.saved == kStoryPlay;
    TakePlayMode(file, session);

    CountingSidePanel side;
    SkatTableWindow opened;
    opened.OpenSaved(&table, &session, kPanel, &side);
    opened.ResumeSaved(kStateGameEnd);
    EXPECT_EQ(opened.tableState, kStateGameEnd);
    EXPECT_EQ(SkatScoreEntryCount(table.scoreList), entries);
    frame.menuEnabled.clear();
    opened.UpdateMenus();
    EXPECT_EQ(frame.menuEnabled[kSettingsMenuRules], c.rules);
    EXPECT_EQ(frame.menuEnabled[kSettingsMenuGameChoice], c.gameChoice);
    EXPECT_EQ(frame.menuEnabled[kMenuReception], c.reception);
    EXPECT_EQ(frame.menuEnabled[kMenuRestaurant], c.reception);
    GlobalDocument = nullptr;
  }
  StoryMode = false;
  StakePerPoint = 0;
}

// Before the first deal "Neuausteilen" stands on the result panel's place: also when the side panel takes
// the table as it opens (and hides the table's controls), and when the table is laid out while its panel
// still has the dialog's first size.
TEST_F(SkatGames, BeforeTheFirstDealNeuausteilenStandsOnTheResultPanelsPlace) {
  ASSERT_EQ(view.tableState, kStateBeforeDeal);
  view.HidePanelControls(0);
  EXPECT_TRUE(controls.Usable(kSkatDeal));
  const RectRecord onTheTable = controls.controls[kSkatDeal].rect;
  toolbox.client = {0, 0, 636, 437};
  view.Layout(false);
  const RectRecord place = controls.controls[kSkatDeal].rect;
  EXPECT_EQ(place.left, onTheTable.left);
  EXPECT_EQ(place.top, onTheTable.top);
}

// The Ramsch column of the result panel: "Berechnung: " ends where the rows begin, 55 pixels left of the
// calculation column of a trump game (x_r = the panel's middle + 150); the points right-aligned 130 further
// on, "(kein Stich)" 132 further on.
TEST_F(SkatGames, TheRamschColumnOfTheResultPanel) {
  Deal(1, 0);
  SkatGameRecord& r = *table.record;
  r.gameClass = kSkatClassRamsch;
  r.declarer = 1;
  const std::uint8_t points[3] = {30, 60, 0};
  for (int s = 0; s < 3; ++s) {
    r.cardPoints[s] = points[s];
    r.tookTrick[s] = points[s] > 0 ? 1 : 0;
  }
  table.declarationWord = kDeclareRamsch;
  table.AppendScoreEntry(1, -150, 0);
  view.SetStateByte(kStateGameEnd);
  const std::size_t from = toolbox.drawn.size();
  view.Paint({});
  const RectRecord panel =
      ResultPanelPlace(toolbox.ClientRect(kPanel), toolbox.PictureBounds(view.resultPanelPicture));
  const std::int32_t xm = panel.left + (panel.right - panel.left) / 2 + 150 - 55;
  std::string name;
  table.GetSeatNameText(name, 1);
  bool calculation = false, row = false, noTrick = false, skatPoints = false;
  for (std::size_t i = from; i < toolbox.drawn.size(); ++i) {
    const FakeToolbox::Drawn& d = toolbox.drawn[i];
    if (d.what != "text") continue;
    if (d.text == "Berechnung: ") calculation = d.rect.right == xm;
    if (d.text == name) row = d.rect.left == xm;
    if (d.text == "(kein Stich)") noTrick = d.rect.left == xm + 132;
    if (d.text == "30") skatPoints = d.rect.right == xm + 130;  // 120 - 30 - 60 - 0 lay in the Skat
  }
  EXPECT_TRUE(calculation);
  EXPECT_TRUE(row);
  EXPECT_TRUE(noTrick);
  EXPECT_TRUE(skatPoints);
}

TEST_F(SkatGames, TheHumanDeclaresAfterLayingAwayTwoCardsChosenByClicks) {
  for (std::uint32_t seed = 1; seed < 200; ++seed) {
    Deal(seed, 2);  // the human is forehand and answers
    while (view.tableState == kStateDeal && controls.Usable(kSkatHold)) view.Command(kSkatHold);
    if (view.tableState == kStateDeal && controls.Usable(kSkatTakeSkat)) view.Command(kSkatTakeSkat);
    if (view.tableState == kStateAfterBidding) break;
    PlayToGameEnd(0);
  }
  ASSERT_EQ(view.tableState, kStateAfterBidding);
  EXPECT_TRUE(controls.controls[kSkatPush].visible);
  EXPECT_FALSE(controls.Usable(kSkatPush));
  EXPECT_EQ(controls.controls[kSkatGameList].entries.front(), "***");

  // "Drücken" without a game, and with a game but without two cards.
  view.Command(kSkatPush);
  EXPECT_EQ(services.alerts.back().index, 10);
  controls.controls[kSkatGameList].value = 6;  // Grand
  view.Command(kSkatPush);
  EXPECT_EQ(services.alerts.back().index, 29);

  // One click on each Skat card marks it for laying away (one-click play is on).
  view.PlayCardAt(0, 0, kSkatPosition1, true);
  view.PlayCardAt(0, 0, kSkatPosition2, true);
  EXPECT_NE(view.pushedCards[0], 0);
  EXPECT_NE(view.pushedCards[1], 0);
  EXPECT_TRUE(controls.Usable(kSkatPush));
  // A third card starts the choice again.
  view.PlayCardAt(0, 0, 1, true);
  SeatCards cards{};
  table.GetSeatCards(cards, 0);
  EXPECT_EQ(view.pushedCards[0], cards[0]);
  EXPECT_EQ(view.pushedCards[1], 0);
  view.PlayCardAt(0, 0, 2, true);
  EXPECT_EQ(view.pushedCards[1], cards[1]);

  view.Suggest();
  if (view.tableState == kStateAfterBidding) view.Command(kSkatPush);
  if (view.tableState == kStateAfterBidding) GTEST_SKIP() << "the suggestion was refused";
  EXPECT_EQ(view.tableState, kStateCardPlay);
  EXPECT_EQ(table.record->declarer, 0);
  EXPECT_NE(table.declarationWord, 0);
}

TEST_F(SkatGames, TheGameListLeavesOutTheNullGamesBelowTheBid) {
  struct Case {
    std::int16_t bid;
    bool hand;
    std::vector<std::string> nulls;
  } cases[] = {
      {18, false, {"Null", "Null Ouvert"}},          {24, false, {"Null Ouvert"}},     {48, false, {}},
      {18, true, {"Null Hand", "Null Ouvert Hand"}}, {40, true, {"Null Ouvert Hand"}}, {60, true, {}}};
  for (const Case& c : cases) {
    table.currentBid = c.bid;
    table.BeginGameRecord(0, c.hand ? 1 : 0);
    view.SetTableState(kStateAfterBidding, 0);
    std::vector<std::string> entries = controls.controls[kSkatGameList].entries;
    entries.erase(entries.begin(), entries.begin() + 6);
    EXPECT_EQ(entries, c.nulls) << c.bid << " " << c.hand;
    EXPECT_EQ(controls.controls[kSkatHandBox].checked, c.hand);
    EXPECT_EQ(controls.controls[c.hand ? kSkatBegin : kSkatPush].visible, true);
    EXPECT_EQ(controls.IsEnabled(kPanel, kSkatOpenBox), c.hand);
  }
}

TEST_F(SkatGames, WeiterComesByTheTimerAfterTheCollectPause) {
  session.collectPauseOn = 1;
  session.collectPause = 20;
  for (std::uint32_t seed = 1; seed < 50 && view.continueArmed == 0; ++seed) {
    Deal(seed, 1);
    PlayToGameEnd(0);
    if (view.tableState != kStateGameEnd) continue;
    Deal(seed + 1000, 1);
    // Play the first card of the human only.
    while (view.tableState == kStateDeal && controls.Usable(kSkatPass)) view.Command(kSkatPass);
    for (std::int16_t p = 1; p <= 10 && view.tableState == kStateCardPlay && view.continueArmed == 0; ++p)
      view.PlayCardAt(0, 0, p, true);
  }
  ASSERT_EQ(view.continueArmed, 1);
  const std::int16_t trick = table.record->trickNumber;
  view.Tick(1000, false);  // the wait starts at the first tick
  view.Tick(1080, false);  // 80 ticks: not yet
  EXPECT_EQ(table.record->trickNumber, trick);
  view.Tick(1081, false);
  EXPECT_NE(table.record->trickNumber, trick);
}

// The first trick's cards of the seats before the human are shown with the table's paint (their films and
// pauses hold the input): the human is asked for a card (the journal's turn) only once they are on the table.
// A card clicked while a wait holds the input or a character speaks is refused with a beep, never let go
// without a sign; clicked afterwards it is played.
TEST_F(SkatGames, TheFirstTrickAsksForTheCardOnceTheCardsBeforeItAreShown) {
  frame.journalKept = true;
  // Dealt by the human: seats 1 and 2 play before the human in the first trick.
  for (std::uint32_t seed = 1; seed < 30 && view.tableState != kStateCardPlay; ++seed) {
    Deal(seed, 0);
    while (view.tableState == kStateDeal && controls.Usable(kSkatPass)) view.Command(kSkatPass);
  }
  ASSERT_EQ(view.tableState, kStateCardPlay);
  auto turns = [&] {
    return std::count_if(frame.journal.begin(), frame.journal.end(),
                         [](const std::string& line) { return line.rfind("skat turn ", 0) == 0; });
  };
  EXPECT_EQ(turns(), 0) << "asked before the cards of seats 1 and 2 were shown";
  // The pause before seat 2's card lets the screen show it: still no turn then.
  std::vector<long> turnsAtWaits;
  frame.onWait = [&](std::int32_t) { turnsAtWaits.push_back(static_cast<long>(turns())); };
  view.Paint({});
  EXPECT_EQ(turnsAtWaits, std::vector<long>{0});
  ASSERT_EQ(turns(), 1);
  EXPECT_EQ(frame.journal.back().rfind("skat turn 1 state 3 trick 1 ", 0), 0u) << frame.journal.back();
  view.Paint({});
  EXPECT_EQ(turns(), 1) << "asked twice";

  // A legal card of the hand, clicked at its middle.
  std::int16_t position = 0;
  SeatCards cards{};
  table.GetSeatCards(cards, 0);
  for (std::int16_t p = 1; p <= 10 && position == 0; ++p) {
    const std::int16_t card = cards[static_cast<std::size_t>(p - 1)];
    if (card != 0 && table.engine->IsLegalCard(0, SkatTableController::ToEngineOrder(SkatCardFromDisplayOrder(
                                                     static_cast<std::uint8_t>(card)))) == 1)
      position = p;
  }
  ASSERT_NE(position, 0);
  const RectRecord& place = view.placeRects[static_cast<std::size_t>(position - 1)];
  const std::int32_t v = (place.top + place.bottom) / 2, h = (place.left + place.right) / 2;
  struct Hold {
    const char* why;
    std::function<void(int)> add;
  } holds[] = {{"a wait runs", [](int n) { NestedWaits += n; }},
               {"a character speaks", [](int n) { SoundBusyCount = static_cast<std::int16_t>(SoundBusyCount + n); }}};
  for (const Hold& hold : holds) {
    SCOPED_TRACE(hold.why);
    const int beeps = services.beeps;
    hold.add(1);
    view.Click(v, h, false);
    hold.add(-1);
    EXPECT_EQ(frame.journal.back(), std::string("skat card refused: ") + hold.why);
    EXPECT_EQ(services.beeps, beeps + 1);
    EXPECT_EQ(view.continueArmed, 0) << "the card was played";
  }
  view.Click(v, h, false);
  EXPECT_EQ(view.continueArmed, 1) << "the card was not played";
}

// The human's card in the trick is drawn as the trick holds it: laid out again (as after a settings
// dialog), which clears the selection that played it, the table still shows it at the human's place.
TEST_F(SkatGames, TheHumansTrickCardStaysDrawnWhenThePanelIsLaidOutAgain) {
  for (std::uint32_t seed = 1; seed < 50 && view.continueArmed == 0; ++seed) {
    Deal(seed, 1);
    while (view.tableState == kStateDeal && controls.Usable(kSkatPass)) view.Command(kSkatPass);
    for (std::int16_t p = 1; p <= 10 && view.tableState == kStateCardPlay && view.continueArmed == 0; ++p)
      view.PlayCardAt(0, 0, p, true);
  }
  ASSERT_EQ(view.continueArmed, 1);
  std::int16_t own = 0;
  table.GetTrickCard(0, own);
  ASSERT_GT(own, 0);
  RectRecord place;
  view.GetTrickPlaceRect(place, 0);
  view.HidePanelControls(0);
  ASSERT_LE(view.selection, 0) << "laying the panel out clears the selection";
  toolbox.drawn.clear();
  view.Paint({});
  const bool drawn = std::any_of(toolbox.drawn.begin(), toolbox.drawn.end(), [&](const FakeToolbox::Drawn& d) {
    return d.what == "picture" && d.rect.left == place.left && d.rect.top == place.top;
  });
  EXPECT_TRUE(drawn) << "the human's card is missing from the trick";
}

TEST_F(SkatGames, KeysBidDeclareAndPlayByTheSessionsKeyTable) {
  // The session's keys stand for the built-in ones: "4682" the arrows, then "p" Passe, "h" Habe ich,
  // "n" Höher, "a" Aufnehmen, "l" Liegenlassen, "d" Drücken, "b" Beginn.
  auto press = [this](char builtIn) {
    const std::string keys(session.skatKeys, kSkatKeyCount);
    view.Key(static_cast<std::int16_t>(static_cast<unsigned char>(session.skatKeys[keys.find(builtIn)])));
  };
  Deal(7, 1);  // the human bids to seat 2 with the bid set
  ASSERT_TRUE(controls.Usable(kSkatHigher));
  const std::int16_t before = table.currentBid;
  press('n');
  EXPECT_GT(table.currentBid, before);
  for (int step = 0; step < 40 && view.tableState == kStateDeal; ++step) {
    if (controls.Usable(kSkatTakeSkat)) {
      press('a');
    } else {
      press('p');
    }
  }
  if (view.tableState == kStateAfterBidding) {
    // With one-click play an arrow key that moves the selection lays the card away at once (the keypad's
    // digits stand for the arrows only in the card play).
    controls.controls[kSkatGameList].value = 6;  // Grand
    view.Key(29);
    view.Key(29);
    EXPECT_NE(view.pushedCards[1], 0);
    view.Key(13);  // Enter: "Drücken"
  }
  ASSERT_EQ(view.tableState, kStateCardPlay);
  // The arrows select a card, Enter plays it; Enter again takes the trick away.
  for (int trick = 0; trick < 10 && view.tableState == kStateCardPlay; ++trick) {
    for (int tries = 0; tries < 12 && view.continueArmed == 0 && view.tableState == kStateCardPlay; ++tries) {
      press('6');
      view.Key(13);
    }
    if (view.tableState == kStateCardPlay) view.Key(13);
  }
  EXPECT_EQ(view.tableState, kStateGameEnd);
  view.Key(13);
  EXPECT_EQ(view.tableState, kStateDeal);
}

TEST_F(SkatGames, EnterLaysTheSelectedCardAwayWithDoubleClickPlay) {
  session.oneClickPlay = 0;
  TakeTheSkat();
  ASSERT_FALSE(HasFatalFailure());
  // Neither "Drücken" nor "Beginn" can be pressed yet: Enter lays the selected card away.
  for (int pushed = 0; pushed < 2; ++pushed) {
    view.Key(29);
    EXPECT_EQ(view.pushedCards[pushed], 0);
    view.Key(13);
    EXPECT_NE(view.pushedCards[pushed], 0) << pushed;
  }
  view.Key(13);  // now "Drücken"
  EXPECT_EQ(view.tableState, kStateCardPlay);
}

TEST_F(SkatGames, TheInformationBoxOfASeatInTheCardPlay) {
  DeclareGrand();
  ASSERT_FALSE(HasFatalFailure());
  auto boxLines = [this] {
    const std::size_t from = toolbox.drawn.size();
    view.Command(kCommandInfoBoxSeat0);
    view.Paint({});
    const std::vector<std::string> texts = TextsSince(from);
    std::string name;
    table.GetSeatNameText(name, 0);
    return std::vector<std::string>(std::find(texts.begin(), texts.end(), name), texts.end());
  };
  // The trumps gone and the trumps of the game: the four Buben of a Grand.
  int jacksGone = 0;
  for (int suit = 0; suit < 4; ++suit) jacksGone += table.engine->IsCardGone(CardOf(suit, kRankBube), false) ? 1 : 0;
  std::vector<std::string> lines = boxLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ESP"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), LoadListString(1600, 189) + "  " + std::to_string(jacksGone) + "/4"), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "Kapital:"), lines.end());

  // In the story mode seat 0's box closes with the money and the stake.
  SchafSettings schaf;
  SetSchafDefaults(schaf);
  GlobalSchafSettings = &schaf;
  StoryMode = true;
  session.moneyTenths = 1234;
  session.moneyCents = 5;
  session.entranceValue = 250;
  lines = boxLines();
  StoryMode = false;
  GlobalSchafSettings = nullptr;
  const auto capital = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.rfind("Kapital:", 0) == 0; });
  ASSERT_NE(capital, lines.end());
  EXPECT_EQ(*capital, "Kapital:  123.45 " + std::string(schaf.currencyName));
  ASSERT_NE(capital + 1, lines.end());
  EXPECT_EQ(*(capital + 1), "mein Einsatz:    2.50");

  // The English interface marks the declarer "*S*" and reads its texts from the English table.
  EnglishInterface = true;
  lines = boxLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "*S*"), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "ESP"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), LoadListString(1600, 189) + "  " + std::to_string(jacksGone) + "/4"),
            lines.end());
  EXPECT_EQ(LoadListString(1600, 189), "Trumps: ");
}

// "Reizwert:" in a seat's information box names a bid: "---" while the seat holds none (the person before
// any bid, a seat that will not bid, whose limit is 17), the value from 18 on.
TEST_F(SkatGames, TheInformationBoxShowsNoBidValueBeforeABid) {
  Deal(7, 1);
  ASSERT_EQ(view.tableState, kStateDeal);
  auto bidLine = [this](int command) {
    const std::size_t from = toolbox.drawn.size();
    view.Command(command);
    for (const std::string& text : TextsSince(from))
      if (text.rfind(LoadListString(1501, 8), 0) == 0) return text;
    return std::string();
  };
  const std::string label = LoadListString(1501, 8);
  EXPECT_EQ(table.bidLimits[0], 0);
  EXPECT_EQ(bidLine(kCommandInfoBoxSeat0), label + "---");
  for (const auto& [limit, shown] : {std::pair<std::int16_t, const char*>{17, "---"}, {18, "18"}, {23, "23"}}) {
    table.bidLimits[1] = limit;
    view.Command(kCommandInfoBoxSeat0);  // another box first: a box already shown is not drawn again
    EXPECT_EQ(bidLine(kCommandInfoBoxSeat1), label + shown) << limit;
  }
}

// After a game played to its end the last-trick window still shows its tenth trick (Ramsch, suit games
// and Null alike); the next deal clears it.
TEST_F(SkatGames, TheLastTrickStaysAfterTheGameUntilTheNextDeal) {
  int played = 0;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    Deal(seed, static_cast<std::int16_t>(seed % 3));
    PlayToGameEnd(0);
    ASSERT_EQ(view.tableState, kStateGameEnd) << seed;
    if (table.record->trickNumber != 11 || table.endedEarly != 0) continue;
    ++played;
    std::int16_t cards[3] = {};
    table.GetLastTrick(cards[0], cards[1], cards[2]);
    for (std::int16_t card : cards) EXPECT_TRUE(card >= 1 && card <= 32) << seed;
    EXPECT_TRUE(cards[0] != cards[1] && cards[1] != cards[2] && cards[0] != cards[2]) << seed;
    EXPECT_GE(table.GetLastTrickLeader(), 0) << seed;
  }
  EXPECT_GT(played, 3);
  Deal(1, 1);
  std::int16_t cards[3] = {-1, -1, -1};
  table.GetLastTrick(cards[0], cards[1], cards[2]);
  EXPECT_EQ(cards[0] + cards[1] + cards[2], 0);
}

// A computer's Null Ouvert claimed at the first trick opens the declarer's cards; once the claim has ended
// the game its window would show no card, and the table has the empty windows closed at the game's end.
TEST_F(SkatGames, TheDeclarersWindowShowsNoCardOnceAClaimEndedTheGame) {
  Deal(8, 2);  // seat 2 declares Null Ouvert and claims the first trick
  PlayToGameEnd(0);
  ASSERT_EQ(view.tableState, kStateGameEnd);
  ASSERT_EQ(table.declarationWord & kDeclareNullOuvert, kDeclareNullOuvert) << "the seed's game changed";
  ASSERT_FALSE(frame.openCards.empty());
  SkatOpenCardsPane pane;
  pane.Setup(&table, static_cast<std::int16_t>(frame.openCards.back()), &session, &view, 10);
  EXPECT_FALSE(pane.ShowsAnyCard());
  EXPECT_EQ(frame.emptyOpenCardsClosed, 1);
  // A hand in play shows its cards.
  Deal(8, 2);
  pane.Setup(&table, 1, &session, &view, 10);
  EXPECT_TRUE(pane.ShowsAnyCard());
}

// A seat's information box lies over the computer seats' hands: when the hands are drawn again as a seat
// plays, the box shown is drawn again over them, whole.
TEST_F(SkatGames, TheInformationBoxStaysOverTheComputerHandsWhenTheyAreDrawnAgain) {
  Deal(7, 1);
  ASSERT_EQ(view.tableState, kStateDeal);
  view.Command(kCommandInfoBoxSeat1);
  std::string name;
  table.GetSeatNameText(name, 1);
  const std::size_t from = toolbox.drawn.size();
  view.DrawComputerHands();
  const std::vector<std::string> texts = TextsSince(from);
  EXPECT_NE(std::find(texts.begin(), texts.end(), name), texts.end());
}

// A scene with the raised layout, in which the table draws the computer seats' hands itself.
class RaisedSkatGames : public SkatGames {
 protected:
  void SetUp() override {
    rooms_ = std::make_unique<RoomManager>(files_);
    rooms_->activeGame = [] { return 0; };
    GlobalRoomManager = rooms_.get();
    SkatGames::SetUp();
    KeepRaised();
  }
  // The room chosen at the table's opening (and again as the settings are applied) has the raised layout.
  void KeepRaised() {
    rooms_->currentFlagA = 1;
    view.Layout(true);
  }
  void TearDown() override { GlobalRoomManager = nullptr; }

  // The cards drawn on the places of a computer seat's hand since `from`, by picture.
  std::vector<int> CardsOnHandPlaces(std::int16_t seat, std::size_t from) const {
    std::vector<int> pictures;
    for (std::size_t i = from; i < toolbox.drawn.size(); ++i) {
      const FakeToolbox::Drawn& d = toolbox.drawn[i];
      if (d.what != "picture" && d.what != "stretched") continue;
      for (int p = 0; p < 10; ++p) {
        const RectRecord& place = view.computerHandRects[static_cast<std::size_t>((seat == 1 ? 0 : 10) + p)];
        if (d.rect.left == place.left && d.rect.top == place.top) pictures.push_back(d.id);
      }
    }
    return pictures;
  }
  std::size_t CardsHeld(std::int16_t seat) const {
    std::size_t n = 0;
    for (std::uint8_t card : table.engine->image.seats[seat].hand) n += card != 0 ? 1 : 0;
    return n;
  }

 private:
  NoLibraries files_;
  std::unique_ptr<RoomManager> rooms_;
};

// The information box of the seat that plays stays over its hand as its card goes to the trick.
TEST_F(RaisedSkatGames, TheInformationBoxStaysOverTheHandOfASeatThatPlays) {
  DeclareGrand();
  view.Command(kCommandInfoBoxSeat1);
  std::string name;
  table.GetSeatNameText(name, 1);
  const std::size_t from = toolbox.drawn.size();
  // The human plays a card; seat 1 follows at once.
  for (int tries = 0; tries < 12 && view.continueArmed == 0; ++tries) {
    view.Key(29);
    view.Key(13);
  }
  ASSERT_NE(view.continueArmed, 0);
  std::size_t lastCard = 0, lastName = 0;
  for (std::size_t i = from; i < toolbox.drawn.size(); ++i) {
    const FakeToolbox::Drawn& d = toolbox.drawn[i];
    if (d.what == "text" && d.text == name) lastName = i;
    for (int p = 0; p < 10; ++p)
      if ((d.what == "picture" || d.what == "stretched") && d.rect.left == view.computerHandRects[p].left &&
          d.rect.top == view.computerHandRects[p].top)
        lastCard = i;
  }
  ASSERT_GT(lastCard, 0u);
  EXPECT_GT(lastName, lastCard);
}

// The hands are arranged again when the settings change during the play: the places left empty are no cards.
TEST_F(RaisedSkatGames, AComputerHandShowsWhatItHoldsAfterTheSettingsChange) {
  DeclareGrand();
  ASSERT_EQ(CardsHeld(2), 9u);  // seat 2 led
  view.ApplySettings();
  KeepRaised();
  const std::size_t from = toolbox.drawn.size();
  view.DrawComputerHands();
  EXPECT_EQ(CardsOnHandPlaces(1, from).size(), 10u);
  EXPECT_EQ(CardsOnHandPlaces(2, from).size(), 9u);
}

// An Ouvert declarer's hand shows its cards, and no back among them for the places already played.
TEST_F(RaisedSkatGames, AnOpenComputerHandShowsNoBack) {
  DeclareGrand();
  table.record->declarer = 2;
  table.declarationWord = kDeclareNullOuvert;
  view.ApplySettings();
  KeepRaised();
  // Seat 1's hand stays closed: its places show the back.
  const std::size_t from = toolbox.drawn.size();
  view.DrawComputerHands();
  const std::vector<int> closed = CardsOnHandPlaces(1, from);
  ASSERT_FALSE(closed.empty());
  const int back = closed.front();
  const std::vector<int> shown = CardsOnHandPlaces(2, from);
  EXPECT_EQ(shown.size(), 9u);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), back), 0);
}

TEST_F(SkatGames, ReplayingAFinishedGameTakesItsEntryBackAndDealsTheSameCards) {
  Deal(3, 0);
  PlayToGameEnd(0);
  ASSERT_EQ(view.tableState, kStateGameEnd);
  const std::int32_t entries = SkatScoreEntryCount(table.scoreList);
  std::uint8_t deck[32];
  std::copy(std::begin(table.storedDeck), std::end(table.storedDeck), deck);
  view.ReplayGame(false);
  EXPECT_EQ(SkatScoreEntryCount(table.scoreList), entries - 1);
  EXPECT_TRUE(std::equal(std::begin(deck), std::end(deck), std::begin(table.storedDeck)));
}

TEST_F(SkatGames, KontraIsOfferedOnlyInTheFirstTrickAndOnlyAfterABid) {
  session.skatKontraRe = 1;
  for (std::uint32_t seed = 1; seed < 100; ++seed) {
    Deal(seed, 0);  // the human is rearhand and bids in the second round
    while (view.tableState == kStateDeal && controls.Usable(kSkatHigher) && table.currentBid < 18)
      view.Command(kSkatHigher);
    while (view.tableState == kStateDeal && controls.Usable(kSkatPass)) view.Command(kSkatPass);
    if (view.tableState == kStateCardPlay && table.record->declarer != 0 &&
        table.record->gameClass != kSkatClassRamsch && table.kontraSaid == 0)
      break;
    PlayToGameEnd(0);
  }
  ASSERT_EQ(view.tableState, kStateCardPlay);
  view.UpdateMenus();
  EXPECT_EQ(frame.menuEnabled[kMenuKontraRe], table.bidLimits[0] >= 18);
  table.bidLimits[0] = 18;
  view.UpdateMenus();
  EXPECT_TRUE(frame.menuEnabled[kMenuKontraRe]);
  view.SayKontraRe();
  EXPECT_NE(table.kontraSaid, 0);
  view.UpdateMenus();
  EXPECT_FALSE(frame.menuEnabled[kMenuKontraRe]);
}

TEST_F(SkatGames, ACardPlayedFromOverlappingFullSizeCardsLeavesItsNeighbourWhole) {
  session.fullSizeOwnCards = 1;
  OpenTable(0);
  SeatCards cards{};
  for (std::size_t p = 0; p < 10; ++p) cards[p] = static_cast<std::uint8_t>(p + 1);
  cards[1] = 0;  // played
  toolbox.drawn.clear();
  view.DrawOwnHand(cards);
  ASSERT_GT(view.placeRects[0].right, view.placeRects[1].left) << "the full-size cards overlap";
  int erased = -1, neighbour = -1;
  for (std::size_t i = 0; i < toolbox.drawn.size(); ++i) {
    const FakeToolbox::Drawn& d = toolbox.drawn[i];
    if (d.what == "white" && d.rect == view.visibleRects[1]) erased = static_cast<int>(i);
    if (d.what == "picture" && d.rect.left == view.placeRects[0].left && d.rect.top == view.placeRects[0].top)
      neighbour = static_cast<int>(i);
  }
  ASSERT_GE(erased, 0) << "the empty place is erased";
  ASSERT_GE(neighbour, 0);
  EXPECT_LT(erased, neighbour) << "the erased place cuts the card beside it";
  EXPECT_EQ(view.visibleRects[0], view.placeRects[0]) << "the card beside the played one is drawn whole";
  EXPECT_EQ(view.visibleRects[2], view.VisibleHandPlace(2)) << "the others stay cut at the next card";
}

}  // namespace
}  // namespace skat_view_test
