#include "games/skat/tests/skat_play_fixture.h"

#include <algorithm>
#include <cstring>

#include "builds/skat_build_facades.h"
#include "frame/frame_values.h"
#include "players/skat/skat_engine.h"

namespace skat_test {

namespace {
constexpr int kNaturalBube = 5;

bool IsTrumpCard(std::uint8_t card, const TestGame& game) {
  if (game.gameClass == kSkatClassNull) return false;
  if ((card & 7) == kNaturalBube) return true;
  return game.gameClass == kSkatClassSuit && (card - 1) / 8 == game.trumpSuit;
}

int ClassOf(std::uint8_t card, const TestGame& game) { return IsTrumpCard(card, game) ? 4 : (card - 1) / 8; }
}  // namespace

int ScriptedRandomServices::RandomNumber() {
  if (script.empty()) return FakeServices::RandomNumber();
  const int n = script.front();
  script.pop_front();
  return n;
}

std::vector<std::uint8_t> LegalCards(const std::vector<std::uint8_t>& hand, std::uint8_t led, const TestGame& game) {
  if (led == 0) return hand;
  std::vector<std::uint8_t> follow;
  for (std::uint8_t card : hand)
    if (ClassOf(card, game) == ClassOf(led, game)) follow.push_back(card);
  return follow.empty() ? hand : follow;
}

SkatPlayTest::SkatPlayTest() {
  InstallServices(&services);
  CurrentGameKind = kGameSkat;
  session.SetDefaults(800);
  table.Setup(&session, true);
}

SkatPlayTest::~SkatPlayTest() { InstallServices(&TestServices()); }

void SkatPlayTest::Deal(std::string_view deckText, std::int16_t dealerBefore) {
  const std::vector<std::uint8_t> target = NaturalCards(deckText);
  ASSERT_EQ(target.size(), 32u);
  // The swaps that turn the ordered deck into the target; the rest of the 600 exchange a place with itself.
  std::uint8_t deck[32];
  for (int p = 0; p < 32; ++p) deck[p] = static_cast<std::uint8_t>(p + 1);
  services.script.clear();
  int swaps = 0;
  for (int i = 0; i < 32; ++i) {
    const int j = static_cast<int>(std::find(deck, deck + 32, target[i]) - deck);
    std::swap(deck[i], deck[j]);
    services.script.push_back(i);
    services.script.push_back(j);
    ++swaps;
  }
  for (; swaps < 600; ++swaps) {
    services.script.push_back(0);
    services.script.push_back(0);
  }
  services.script.push_back(0);  // no redeal
  table.dealer = dealerBefore;
  table.StartNewGame(false);
  ASSERT_EQ(0, std::memcmp(table.storedDeck, target.data(), 32));
}

std::vector<std::uint8_t> SkatPlayTest::HandOf(std::int16_t seat) const {
  std::vector<std::uint8_t> cards;
  const bool null = table.record->gameClass == kSkatClassNull;
  for (int p = 2; p < 12; ++p) {
    const std::uint8_t card = table.record->seats[seat].cards[p];
    if (card != 0) cards.push_back(null ? card : SkatCardToDisplayOrder(card));
  }
  return cards;
}

std::set<std::uint8_t> SkatPlayTest::PlayedByRecord() const {
  std::set<std::uint8_t> played;
  for (int rank = 0; rank < 8; ++rank)
    for (int suit = 0; suit < 4; ++suit)
      if ((table.record->playedMaskB[rank] & (1 << suit)) != 0) {
        const auto card = static_cast<std::uint8_t>(suit * 8 + (rank == 0 ? 8 : rank));
        played.insert(table.record->gameClass == kSkatClassNull ? card : SkatCardToDisplayOrder(card));
      }
  return played;
}

std::set<std::uint8_t> SkatPlayTest::PlayedByEngine() const {
  std::set<std::uint8_t> played;
  for (int rank = 0; rank < 8; ++rank)
    for (int suit = 0; suit < 4; ++suit)
      if ((table.engine->image.playedMasks[rank] & (1 << (2 * suit))) != 0)
        played.insert(SkatCardToDisplayOrder(SkatTableController::FromEngineOrder(CardOf(suit, rank))));
  return played;
}

std::set<std::uint8_t> SkatPlayTest::PlayedByBuild(const SkatBuildEngine* build) const {
  std::set<std::uint8_t> played;
  for (int c = 1; c <= 32; ++c)
    if ((build->playedCards & (1u << (c - 1))) != 0)
      played.insert(SkatCardToDisplayOrder(SkatTableController::FromEngineOrder(static_cast<std::uint8_t>(c))));
  return played;
}

SkatPlayTest::TableImage SkatPlayTest::Image() const {
  TableImage image;
  auto append = [&image](const void* object, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(object);
    image.bytes.insert(image.bytes.end(), bytes, bytes + size);
  };
  append(table.record, sizeof(SkatGameRecord));
  append(&table.engine->image, sizeof(EngineImage));
  append(table.v4Facade->Engine(), sizeof(SkatBuildEngine));
  append(table.bFacade->Engine(), sizeof(SkatBuildEngine));
  return image;
}

bool SkatPlayTest::Same(const TableImage& a, const TableImage& b) { return a.bytes == b.bytes; }

}  // namespace skat_test
