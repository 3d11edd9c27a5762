/*
 * Runs a table of four on fakes and drives it through the view's own commands. The constructor
 * installs the fakes, gives the toolbox a size for each picture id and prepares the session; the
 * destructor uninstalls the fakes again. View(), Table() and AnswerQuestions() come from the
 * derived fixture, so the steps here work for either game. A test deals before it calls
 * PlayToGameEnd, and the text checks read what the toolbox has recorded.
 */
#include "tables/fourplayer/tests/four_player_view_fixture.h"

#include <tuple>

#include "frame/frame_values.h"

namespace four_player_view_test {

FourPlayerViewTest::FourPlayerViewTest(std::int16_t gameKind, int firstResultSmall, int firstResultLarge) {
  skat_view_test::InstallViewFakes(toolbox, controls, frame, world, gameKind);
  for (const auto& [id, w, h] : std::vector<std::tuple<int, int, int>>{
           {3042, 792, 346}, {3097, 520, 22},  {3096, 420, 20},  {3098, 660, 26},  {3095, 64, 20},
           {1504, 540, 280}, {3055, 640, 330}, {3007, 110, 140}, {1506, 120, 170}, {1507, 16, 16},
           {3010, 89, 20},   {3011, 10, 10},   {3012, 10, 6},    {3013, 8, 8},     {3020, 16, 16},
           {3021, 16, 16},   {3022, 16, 16},   {3023, 16, 16},   {3040, 24, 24},   {3041, 24, 24},
           {firstResultSmall, 240, 110},     {firstResultSmall + 1, 240, 110}, {firstResultSmall + 2, 260, 200},
           {firstResultLarge, 300, 130},     {firstResultLarge + 1, 300, 130}, {firstResultLarge + 2, 320, 240},
           {3210, 120, 60},  {3211, 60, 60}})
    toolbox.Add(id, w, h);
  skat_view_test::SetQuietSession(session, decks);
  session.ownStatistics = 0;
}

FourPlayerViewTest::~FourPlayerViewTest() { skat_view_test::UninstallViewFakes(); }

void FourPlayerViewTest::SizeTable(int screenClass) { skat_view_test::SizeTable(session, toolbox, screenClass); }

void FourPlayerViewTest::DealSeeded(std::uint32_t seed, std::int16_t dealer) {
  services.SeedRandom(seed);
  // For dealer 0 the table is set to 3, and the deal's step brings it to 0; adding 3 instead of
  // subtracting 1 keeps the remainder from going negative.
  Table().dealer = static_cast<std::int16_t>((dealer + 3) % 4);  // the deal moves the dealer on
  View().Command(kFourDeal);
}

int FourPlayerViewTest::PlayToGameEnd() {
  FourPlayerTableView& view = View();
  int tricks = 0;
  if (!AnswerQuestions()) return tricks;
  // Taking a trick away uses a step as well, so 80 steps cover 40 tricks and end a game that never
  // leaves the card play.
  for (int step = 0; step < 80 && view.tableState == kStateCardPlay; ++step) {
    if (view.trickShown != 0) {
      view.Command(kFourContinue);
      continue;
    }
    bool played = false;
    for (std::int16_t position = 1; position <= kFourHandPlaces && !played; ++position) {
      const SeatCards cards = view.OwnCards();
      if (cards[static_cast<std::size_t>(position - 1)] == 0) continue;
      const std::size_t before = services.alerts.size();
      view.PlayCardAt(0, 0, position, true);
      // A refused card shows as a new alert. Without one, the play counts only if a finished trick
      // is on show or the card play is over, so each success is one whole trick.
      played = services.alerts.size() == before && (view.trickShown != 0 || view.tableState != kStateCardPlay);
    }
    if (!played) {
      ADD_FAILURE() << "no card of the hand was taken in trick " << Table().TrickNumber();
      return tricks;
    }
    ++tricks;
  }
  return tricks;
}

std::vector<std::string> FourPlayerViewTest::TextsSince(std::size_t from) const {
  return skat_view_test::DrawnTexts(toolbox, from);
}

bool FourPlayerViewTest::Drawn(const std::string& text) const {
  for (const FakeToolbox::Drawn& d : toolbox.drawn)
    if (d.what == "text" && d.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace four_player_view_test
