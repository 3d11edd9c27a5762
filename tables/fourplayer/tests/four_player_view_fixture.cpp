#include "tables/fourplayer/tests/four_player_view_fixture.h"

#include <tuple>

#include "frame/drawing_ports.h"
#include "frame/frame_values.h"
#include "tables/scene_layout.h"

namespace four_player_view_test {

FourPlayerViewTest::FourPlayerViewTest(std::int16_t gameKind, int firstResultSmall, int firstResultLarge) {
  InstallPaneToolbox(&toolbox);
  InstallPanelControls(&controls);
  InstallTableFrameLink(&frame);
  InstallPubWorld(&world);
  ResetDrawingState();
  CurrentGameKind = gameKind;
  const struct {
    int base, width, height;
  } sets[] = {{1000, 101, 80}, {1100, 76, 60}, {1200, 80, 112}, {2000, 118, 94}, {2200, 100, 140}};
  for (const auto& set : sets)
    for (int i = 0; i <= 32; ++i) toolbox.Add(set.base + i, set.width, set.height);
  for (const auto& [id, w, h] : std::vector<std::tuple<int, int, int>>{
           {3042, 792, 346}, {3097, 520, 22},  {3096, 420, 20},  {3098, 660, 26},  {3095, 64, 20},
           {1504, 540, 280}, {3055, 640, 330}, {3007, 110, 140}, {1506, 120, 170}, {1507, 16, 16},
           {3010, 89, 20},   {3011, 10, 10},   {3012, 10, 6},    {3013, 8, 8},     {3020, 16, 16},
           {3021, 16, 16},   {3022, 16, 16},   {3023, 16, 16},   {3040, 24, 24},   {3041, 24, 24},
           {firstResultSmall, 240, 110},     {firstResultSmall + 1, 240, 110}, {firstResultSmall + 2, 260, 200},
           {firstResultLarge, 300, 130},     {firstResultLarge + 1, 300, 130}, {firstResultLarge + 2, 320, 240},
           {3210, 120, 60},  {3211, 60, 60}})
    toolbox.Add(id, w, h);
  session.SetDefaults(800);
  session.BindDeckPictures(&decks);
  session.sceneBackground = 0;
  session.fullSizeOwnCards = 0;
  session.oneClickPlay = 1;
  session.reduceByTaskbar = 0;
  session.playMode = 1;
  session.soundsOn = 0;
  session.animationsOn = 0;
  session.ownStatistics = 0;
}

FourPlayerViewTest::~FourPlayerViewTest() {
  InstallPaneToolbox(nullptr);
  InstallPanelControls(nullptr);
  InstallTableFrameLink(nullptr);
  InstallPubWorld(nullptr);
}

void FourPlayerViewTest::SizeTable(int screenClass) {
  session.screenClass = static_cast<std::int16_t>(screenClass);
  session.Apply();
  const RectRecord size = TableSizeFor(screenClass);
  toolbox.client = {0, 0, size.right, size.bottom + 1};
}

void FourPlayerViewTest::DealSeeded(std::uint32_t seed, std::int16_t dealer) {
  services.SeedRandom(seed);
  Table().dealer = static_cast<std::int16_t>((dealer + 3) % 4);  // the deal moves the dealer on
  View().Command(kFourDeal);
}

int FourPlayerViewTest::PlayToGameEnd() {
  FourPlayerTableView& view = View();
  int tricks = 0;
  if (!AnswerQuestions()) return tricks;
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
  std::vector<std::string> texts;
  for (std::size_t i = from; i < toolbox.drawn.size(); ++i)
    if (toolbox.drawn[i].what == "text") texts.push_back(toolbox.drawn[i].text);
  return texts;
}

bool FourPlayerViewTest::Drawn(const std::string& text) const {
  for (const FakeToolbox::Drawn& d : toolbox.drawn)
    if (d.what == "text" && d.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace four_player_view_test
