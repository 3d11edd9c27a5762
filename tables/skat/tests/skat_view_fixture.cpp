/*
 * Puts recording fakes behind the program's global links for drawing, controls, frame and pub
 * world, so that the Skat view runs without a window and tests can read what it drew, waited for
 * and announced. The fixture's constructor installs them, registers picture sizes and sets up the
 * table; a test must then call OpenTable before it uses the view. From there StartBidding restarts
 * the bidding with chosen limits, and PlayToGameEnd plays the person's part through the same
 * commands as the controls. The links are global, so one fixture at a time can hold them.
 */
#include "tables/skat/tests/skat_view_fixture.h"

#include <algorithm>

#include "frame/drawing_ports.h"
#include "frame/frame_values.h"
#include "games/skat/skat_score_list.h"
#include "tables/skat/skat_texts.h"

namespace skat_view_test {

// Entries count from 1, as the list's values do; 0 or a value past the end gives an empty text.
std::string FakeControls::ComboText(WindowHandle, int item, std::int32_t value) {
  const std::vector<std::string>& entries = controls[item].entries;
  return value >= 1 && value <= static_cast<std::int32_t>(entries.size())
             ? entries[static_cast<std::size_t>(value - 1)]
             : std::string{};
}

// Later entries move down by one, so after value 1 is deleted the former second entry answers to
// 1. Values outside the list change nothing.
void FakeControls::DeleteComboEntry(WindowHandle, int item, std::int32_t value) {
  std::vector<std::string>& entries = controls[item].entries;
  if (value >= 1 && value <= static_cast<std::int32_t>(entries.size()))
    entries.erase(entries.begin() + (value - 1));
}

// Seats come in the order of the events, and a seat appears again for each repeat, which Count
// relies on.
std::vector<int> RecordingWorld::SeatsOf(int event) const {
  std::vector<int> seats;
  for (const auto& [e, seat] : events)
    if (e == event) seats.push_back(seat);
  return seats;
}

int RecordingWorld::Count(int event) const { return static_cast<int>(SeatsOf(event).size()); }

// The number itself serves as the handle, so a drawn picture can be recognised by its number. It
// points to nothing and must not be dereferenced.
CardPictureHandle FakeDecks::GetDeckPicture(int id) {
  return reinterpret_cast<CardPictureHandle>(static_cast<std::intptr_t>(id));
}

// The links keep plain pointers to the caller's fakes, so UninstallViewFakes must run before those
// are destroyed.
void InstallViewFakes(FakeToolbox& toolbox, FakeControls& controls, RecordingFrameLink& frame, RecordingWorld& world,
                      std::int16_t gameKind) {
  InstallPaneToolbox(&toolbox);
  InstallPanelControls(&controls);
  InstallTableFrameLink(&frame);
  InstallPubWorld(&world);
  ResetDrawingState();
  CurrentGameKind = gameKind;
  const struct {
    int base, width, height;
  } sets[] = {{1000, 101, 80}, {1100, 76, 60}, {1200, 80, 112}, {2000, 118, 94}, {2200, 100, 140}};
  // Each set takes 33 numbers, the base itself and one for each of 32 cards: 1000 to 1032 are 101
  // by 80. The sizes match those used in the layout's tests.
  for (const auto& set : sets)
    for (int i = 0; i <= 32; ++i) toolbox.Add(set.base + i, set.width, set.height);
}

void UninstallViewFakes() {
  InstallPaneToolbox(nullptr);
  InstallPanelControls(nullptr);
  InstallTableFrameLink(nullptr);
  InstallPubWorld(nullptr);
}

// The defaults come first, since they would overwrite the values set below. With sounds and films
// off and one click to play a card, a test's steps stay short; a test may switch films on
// afterwards.
void SetQuietSession(SessionState& session, FakeDecks& decks) {
  session.SetDefaults(800);
  session.BindDeckPictures(&decks);
  session.sceneBackground = 0;
  session.fullSizeOwnCards = 0;
  session.oneClickPlay = 1;
  session.reduceByTaskbar = 0;
  session.playMode = 1;
  session.soundsOn = 0;
  session.animationsOn = 0;
}

void SizeTable(SessionState& session, FakeToolbox& toolbox, int screenClass) {
  session.screenClass = static_cast<std::int16_t>(screenClass);
  session.Apply();
  const RectRecord size = TableSizeFor(screenClass);
  // The client area is one pixel higher than the table's bottom, 557 for 556 in class 0, as the
  // layout's tests assume.
  toolbox.client = {0, 0, size.right, size.bottom + 1};
}

// Pass the number of drawings noted before a step to get only the texts of that step, in drawing
// order.
std::vector<std::string> DrawnTexts(const FakeToolbox& toolbox, std::size_t from) {
  std::vector<std::string> texts;
  for (std::size_t i = from; i < toolbox.drawn.size(); ++i)
    if (toolbox.drawn[i].what == "text") texts.push_back(toolbox.drawn[i].text);
  return texts;
}

// The fakes and pictures must be in place before the table is set up, and the player codes are set
// after SetQuietSession, whose defaults would replace them.
SkatViewTest::SkatViewTest() {
  InstallViewFakes(toolbox, controls, frame, world, kGameSkat);
  // The table's pictures.
  for (const auto& [id, w, h] : std::vector<std::tuple<int, int, int>>{
           {3042, 792, 346}, {3097, 520, 22},  {3096, 420, 20},  {3098, 660, 26},  {3095, 64, 20},
           {1504, 540, 280}, {3054, 640, 330}, {3007, 110, 140}, {3053, 120, 170}, {1508, 260, 115},
           {1505, 180, 170}, {3050, 230, 230}, {3010, 89, 20},   {3011, 10, 10},   {3012, 10, 6},
           {3013, 8, 8},     {3020, 16, 16},   {3021, 16, 16},   {3022, 16, 16},   {3023, 16, 16},
           {3040, 24, 24},   {3041, 24, 24},   {3210, 120, 60},  {3211, 60, 60},   {1500, 72, 29},
           {1501, 72, 29},   {1502, 112, 29},  {1503, 112, 29}})
    toolbox.Add(id, w, h);
  SetQuietSession(session, decks);
  // The simple player plays both computer seats: its games are quick and need no engine's card play.
  session.skatPlayerCodes[1] = session.skatPlayerCodes[2] = 10;
  session.skatSuggestionCode = 6;
  table.Setup(&session, true);
  table.ApplySettings(&session);
}

// Runs while the fakes are still alive, as members are destroyed only after the destructor's body.
SkatViewTest::~SkatViewTest() { UninstallViewFakes(); }

void SkatViewTest::OpenTable(int screenClass) {
  SizeTable(session, toolbox, screenClass);
  view.Open(&table, &session, kPanel, nullptr);
}

// Starts from a real deal, then replaces its dealer, limits and bid, and returns how the bidding
// stopped when no human action is given. The dealer is used as an index and must be 0 to 2.
std::int16_t SkatViewTest::StartBidding(std::int16_t dealer, std::int16_t limit0, std::int16_t limit1,
                                        std::int16_t limit2) {
  view.SetTableState(kStateDeal, 0);
  // The deal is done; the bidding starts again with the dealer and limits of the test.
  table.dealer = dealer;
  table.bidLimits[0] = limit0;
  table.bidLimits[1] = limit1;
  table.bidLimits[2] = limit2;
  table.currentBid = kNoBid;
  view.ResetBidding();
  // Seat 0's limit is written again after ResetBidding, so the test's value holds whatever the
  // reset leaves there.
  table.bidLimits[0] = limit0;
  view.tableState = kStateDeal;
  view.drawBidTexts = 1;
  view.firstRound[static_cast<std::size_t>(dealer)] = 1;
  for (int id : {kSkatTakeSkat, kSkatLeaveSkat}) {
    controls.Show(kPanel, id, true);
    controls.Enable(kPanel, id, false);
  }
  for (int id : {kSkatBidList, kSkatPass, kSkatHigher, kSkatHold}) controls.Enable(kPanel, id, true);
  // Drops what the deal recorded, so the lists hold only events and waits of this bidding.
  world.events.clear();
  frame.waits.clear();
  view.showBidTexts = 0;
  const std::int16_t outcome = view.ContinueBidding(kNoHumanAction);
  view.showBidTexts = 1;
  return outcome;
}

std::vector<std::string> SkatViewTest::TextsSince(std::size_t from) const { return DrawnTexts(toolbox, from); }

// Returns the number of the person's cards that were taken. The person holds bids up to humanBids
// and raises only below it: with 20, a bid of 20 is held but not raised. With 0 passing is tried
// first. The step limits turn a stuck game into an end of the loop.
int SkatViewTest::PlayToGameEnd(std::int16_t humanBids) {
  int tricks = 0;
  for (int step = 0; step < 200 && view.tableState == kStateDeal; ++step) {
    if (controls.Usable(kSkatTakeSkat)) {
      view.Command(kSkatTakeSkat);
    } else if (humanBids == 0 && controls.Usable(kSkatPass)) {
      view.Command(kSkatPass);
    } else if (controls.Usable(kSkatHold) && table.currentBid <= humanBids) {
      view.Command(kSkatHold);
    } else if (controls.Usable(kSkatHigher) && table.currentBid < humanBids) {
      view.Command(kSkatHigher);
    } else if (controls.Usable(kSkatPass)) {
      view.Command(kSkatPass);
    } else {
      ADD_FAILURE() << "no bidding control to use";
      return tricks;
    }
  }
  if (view.tableState == kStateAfterBidding) {
    view.Suggest();
    if (view.tableState == kStateAfterBidding)
      view.Command(controls.Usable(kSkatBegin) ? kSkatBegin : kSkatPush);
    // A suggestion that the rules refuse leaves the human to give up.
    if (view.tableState == kStateAfterBidding) {
      // The answer is queued before GiveUp, which asks its question during the call.
      services.alertAnswers.push_back(AlertResult::Ok);
      view.GiveUp(0, false, 0);
    }
  }
  // A finished trick may wait for Continue; it must be confirmed before the next card, and that
  // step counts no trick.
  for (int step = 0; step < 60 && view.tableState == kStateCardPlay; ++step) {
    if (view.continueArmed != 0) {
      view.Command(kSkatContinue);
      continue;
    }
    const std::size_t alertsBefore = services.alerts.size();
    bool played = false;
    for (std::int16_t position = 1; position <= 10 && !played; ++position) {
      SeatCards cards{};
      table.GetSeatCards(cards, 0);
      if (cards[static_cast<std::size_t>(position - 1)] == 0) continue;
      const std::size_t before = services.alerts.size();
      view.PlayCardAt(0, 0, position, true);
      // A refused card shows itself by a new alert, and the next position is tried. A card counts
      // as taken only if no alert came and the table now waits for Continue or has left the card
      // play.
      played =
          services.alerts.size() == before && (view.continueArmed != 0 || view.tableState != kStateCardPlay);
    }
    if (!played) {
      ADD_FAILURE() << "no card of the hand was taken; alerts " << services.alerts.size() - alertsBefore;
      return tricks;
    }
    ++tricks;
  }
  return tricks;
}

}  // namespace skat_view_test
