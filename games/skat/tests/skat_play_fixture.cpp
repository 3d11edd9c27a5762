/*
 * Lays out chosen Skat deals, plays whole games with computer seats and checks them against rules
 * written out here. A deck text becomes random numbers that lead the controller's own shuffle to
 * that deck, so the script has to be filled before the game is dealt. The record and the engines
 * number cards differently, so their played cards are turned into sets of natural-order cards
 * before they are compared. The game runner does this after each trick and at the end checks the
 * scoring and the card points.
 */
#include "games/skat/tests/skat_play_fixture.h"

#include <algorithm>
#include <cstring>

#include "builds/skat_b_facade.h"
#include "builds/skat_v4_facade.h"
#include "frame/frame_values.h"
#include "games/skat/skat_score_list.h"
#include "players/skat/skat_engine.h"

namespace skat_test {

namespace {
constexpr int kNaturalBube = 5;

// Grand and Ramsch have only the four Buben as trumps, a suit game adds its trump suit, and Null
// has none.
bool IsTrumpCard(std::uint8_t card, const TestGame& game) {
  if (game.gameClass == kSkatClassNull) return false;
  if ((card & 7) == kNaturalBube) return true;
  return game.gameClass == kSkatClassSuit && (card - 1) / 8 == game.trumpSuit;
}

// Trumps form a class 4 beside the suits 0 to 3. The Herz Bube is card 13: in a Grand it is class
// 4 and does not follow a led Herz, in Null it is class 1 and does.
int ClassOf(std::uint8_t card, const TestGame& game) { return IsTrumpCard(card, game) ? 4 : (card - 1) / 8; }
}  // namespace

int ScriptedRandomServices::RandomNumber() {
  if (script.empty()) return FakeServices::RandomNumber();
  const int n = script.front();
  script.pop_front();
  return n;
}

// A hand without a card of the led class may play anything, so the whole hand comes back instead
// of an empty list.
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

// The installed services are a member of the fixture and end with it, so the shared ones are put
// back first.
SkatPlayTest::~SkatPlayTest() { InstallServices(&TestServices()); }

// Step i looks up the wanted card in a working copy and swaps it into place i, which later steps
// leave alone. For a deck starting with HA (card 16, at place 15) the first pair is 0, 15, and
// card 1 moves to place 15. The text must name each of the 32 cards once.
void SkatPlayTest::ScriptShuffle(std::string_view deckText) {
  const std::vector<std::uint8_t> target = NaturalCards(deckText);
  ASSERT_EQ(target.size(), 32u);
  // The swaps that turn the ordered deck into the target; the rest of the 600 exchange a place with itself.
  std::uint8_t deck[32];
  for (int p = 0; p < 32; ++p) deck[p] = static_cast<std::uint8_t>(p + 1);
  int swaps = 0;
  for (int i = 0; i < 32; ++i, ++swaps) {
    const int j = static_cast<int>(std::find(deck, deck + 32, target[i]) - deck);
    std::swap(deck[i], deck[j]);
    services.script.push_back(i);
    services.script.push_back(j);
  }
  // Fills up to 600 pairs, 1200 numbers in all. The count must match what the shuffle draws, or
  // the number that Deal adds for the redeal would be read at the wrong moment.
  for (; swaps < 600; ++swaps) {
    services.script.push_back(0);
    services.script.push_back(0);
  }
}

void SkatPlayTest::Deal(std::string_view deckText, std::int16_t dealerBefore) {
  // Numbers left from an earlier deal would shift all the draws that follow.
  services.script.clear();
  ScriptShuffle(deckText);
  services.script.push_back(0);  // no redeal
  table.dealer = dealerBefore;
  table.StartNewGame(false);
  const std::vector<std::uint8_t> target = NaturalCards(deckText);
  // Shows that the script and the controller's draws stayed in line.
  ASSERT_EQ(0, std::memcmp(table.storedDeck, target.data(), 32));
}

// Reads places 2 to 11 and skips empty ones (0). In Null the record already holds natural-order
// cards, so only the other games need converting.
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
        // Rank place 0 stands for the eighth card of a suit. Rank 0 with suit 1 gives card 16,
        // which is the Herz Bube in trump-game order but the Herz As in Null.
        const auto card = static_cast<std::uint8_t>(suit * 8 + (rank == 0 ? 8 : rank));
        played.insert(table.record->gameClass == kSkatClassNull ? card : SkatCardToDisplayOrder(card));
      }
  return played;
}

std::set<std::uint8_t> SkatPlayTest::PlayedByEngine() const { return PlayedByBuild(table.engine); }

// The engine masks give each suit two bits, so suit 3 is tested at bit 6. Cards go from engine
// order to the record's trump-game order and then to natural order, whatever the game class.
std::set<std::uint8_t> SkatPlayTest::PlayedByBuild(const SkatEngine* build) const {
  std::set<std::uint8_t> played;
  for (int rank = 0; rank < 8; ++rank)
    for (int suit = 0; suit < 4; ++suit)
      if ((build->image.playedMasks[rank] & (1 << (2 * suit))) != 0)
        played.insert(SkatCardToDisplayOrder(SkatTableController::FromEngineOrder(CardOf(suit, rank))));
  return played;
}

// Copies the raw bytes one after another, so Same notices a change in any field. Both facades must
// have an engine here.
SkatPlayTest::TableImage SkatPlayTest::Image() const {
  TableImage image;
  auto append = [&image](const void* object, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(object);
    image.bytes.insert(image.bytes.end(), bytes, bytes + size);
  };
  append(table.record, sizeof(SkatGameRecord));
  append(&table.engine->image, sizeof(EngineImage));
  append(&table.v4Facade->Engine()->image, sizeof(EngineImage));
  append(&table.bFacade->Engine()->image, sizeof(EngineImage));
  return image;
}

bool SkatPlayTest::Same(const TableImage& a, const TableImage& b) { return a.bytes == b.bytes; }

std::uint8_t SkatPlayTest::LedCard() const {
  const SkatGameRecord& r = *table.record;
  const std::uint8_t card = r.trickCard[r.leader];
  if (card == 0) return 0;
  return r.gameClass == kSkatClassNull ? r.trickCardNatural[r.leader] : SkatCardToDisplayOrder(card);
}

std::uint8_t SkatPlayTest::TrickCardOf(std::int16_t seat) {
  std::int16_t card = 0;
  table.GetTrickCard(seat, card);
  return static_cast<std::uint8_t>(card);
}

void SkatPlayTest::ExpectEnginesInStep(const char* when) {
  const SkatGameRecord& r = *table.record;
  // In Ramsch the record counts the Skat as played from the start; the engines know it as the Skat.
  std::set<std::uint8_t> byRecord = PlayedByRecord();
  if (r.gameClass == kSkatClassRamsch) {
    byRecord.erase(table.deck[kSkatPlace1]);
    byRecord.erase(table.deck[kSkatPlace2]);
  }
  EXPECT_EQ(byRecord, PlayedByEngine()) << when;
  // Every build (that could be made) knows the same cards gone and holds the hands the main engine holds.
  for (const SkatEngine* build : {table.v4Facade->Engine(), table.bFacade->Engine()}) {
    if (build == nullptr) continue;
    EXPECT_EQ(byRecord, PlayedByBuild(build)) << when;
    for (int seat = 0; seat < 3; ++seat) {
      // Multisets ignore the place a card has in the hand but still show a card held twice.
      std::multiset<std::uint8_t> inEngine, inBuild;
      for (int p = 0; p < kHandPlaces; ++p) {
        if (table.engine->image.seats[seat].hand[p] != 0) inEngine.insert(table.engine->image.seats[seat].hand[p]);
        if (build->image.seats[seat].hand[p] != 0) inBuild.insert(build->image.seats[seat].hand[p]);
      }
      EXPECT_EQ(inEngine, inBuild) << when << " seat " << seat;
    }
  }
  const EnginePlayState& play = table.engine->image.play;
  EXPECT_EQ(r.trickNumber, play.trickNumber) << when;
  // In Ramsch the record keeps points by seat. In the other games place 0 is the declarer's side
  // and place 1 both defenders together.
  if (r.gameClass == kSkatClassRamsch) {
    for (int s = 0; s < 3; ++s) EXPECT_EQ(r.cardPoints[s], play.pointsTaken[s]) << when;
    return;
  }
  const int d = r.declarer;
  int defenders = 0;
  for (int s = 0; s < 3; ++s)
    if (s != d) defenders += play.pointsTaken[s];
  // The engine keeps the Skat's points apart from those taken in tricks: 50 in tricks and 11 in
  // the Skat must stand as 61 in the record.
  EXPECT_EQ(r.cardPoints[0], play.pointsTaken[d] + table.engine->skat.skatPoints) << when;
  EXPECT_EQ(r.cardPoints[1], defenders) << when;
}

void SkatPlayTest::PlayComputerGame() {
  // Both counts are compared as differences, so several games can be played on one table.
  const int scoringsBefore = table.scorings;
  const std::int32_t entriesBefore = SkatScoreEntryCount(table.scoreList);
  table.StartNewGame(false);
  std::int16_t best = -1;
  std::int16_t seat = NextSeatOfThree(table.dealer);
  // Goes round from the seat after the dealer. Only a higher limit replaces the best so far, so
  // with 20, 24, 24 in that order the second seat declares.
  for (int i = 0; i < 3; ++i, seat = NextSeatOfThree(seat))
    if (table.bidLimits[seat] >= 18 && (best < 0 || table.bidLimits[seat] > table.bidLimits[best])) best = seat;
  std::int16_t skat1 = 0, skat2 = 0;
  table.GetSkatCards(skat1, skat2);
  if (best < 0) {
    table.currentBid = 17;
    table.BeginGameRecord(-1, 0);
    ASSERT_TRUE(table.DeclareGame(skat1, skat2, -1));
    ASSERT_EQ(table.record->gameClass, kSkatClassRamsch);
  } else {
    table.currentBid = 18;
    table.BeginGameRecord(best, 0);
    if (!table.DeclareGame(skat1, skat2, -1)) {
      // No game to play: the declarer has overbid and the game ends as given up.
      ASSERT_TRUE(table.FoundNoGameToPlay());
      table.ScoreFinishedGame(1, 0);
      EXPECT_EQ(table.scorings, scoringsBefore + 1);
      return;
    }
  }
  const SkatGameRecord& r = *table.record;
  // The declarer's seat is looked up only in a suit game, since Ramsch has no declarer.
  game = TestGame{r.gameClass, r.gameClass == kSkatClassSuit ? r.seats[r.declarer].trumpSuit : -1};
  int tricks = 0;
  while (!table.IsGameDecided()) {
    ASSERT_LT(tricks, 10);
    ++tricks;
    // Taken before any card of the trick is played, because the check below needs the hands as
    // they were when each seat chose.
    const std::vector<std::uint8_t> hands[3] = {HandOf(0), HandOf(1), HandOf(2)};
    std::int16_t flag = 0, claimSeat = 0;
    table.StartCardPlay(flag, claimSeat);
    const std::int16_t leader = r.leader;
    std::int16_t s = leader;
    for (int i = 0; i < 3; ++i, s = NextSeatOfThree(s)) {
      bool claim = false;
      // StartCardPlay may already have put cards down, so only seats without one are asked to
      // play.
      if (TrickCardOf(s) == 0) table.PlayComputerSeat(s, claim);
      ASSERT_NE(TrickCardOf(s), 0) << "trick " << tricks << " seat " << s;
    }
    s = leader;
    for (int i = 0; i < 3; ++i, s = NextSeatOfThree(s)) {
      const std::uint8_t led = i == 0 ? 0 : TrickCardOf(leader);
      const std::vector<std::uint8_t> legal = LegalCards(hands[s], led, game);
      EXPECT_NE(std::find(legal.begin(), legal.end(), TrickCardOf(s)), legal.end())
          << "trick " << tricks << " seat " << s;
    }
    table.CompleteTrick();
    ExpectEnginesInStep(("trick " + std::to_string(tricks)).c_str());
  }
  EXPECT_EQ(table.scorings, scoringsBefore + 1);
  if (table.scores) {
    // The game is booked: one more entry, its value at the scored seat and the sums moved by it.
    ASSERT_EQ(SkatScoreEntryCount(table.scoreList), entriesBefore + 1);
    SkatScoreEntry entry;
    // Entries count from 0, so the old count is the new entry's index.
    ASSERT_TRUE(GetSkatScoreEntry(table.scoreList, entriesBefore, entry));
    EXPECT_EQ(entry.declarationWord, static_cast<std::uint16_t>(table.declarationWord));
    EXPECT_NE(entry.values[entry.scoredSeat], 0);
    EXPECT_EQ(entry.won, entry.values[entry.scoredSeat] > 0 ? 1 : 0);
  }
  // Every card once: the thirty of the hands, in Ramsch the Skat besides.
  const std::size_t played = PlayedByRecord().size();
  EXPECT_EQ(played, 3u * static_cast<std::size_t>(tricks) + (game.gameClass == kSkatClassRamsch ? 2u : 0u));
  // The 120 points are complete only after ten tricks; a game decided earlier leaves cards
  // unplayed.
  if (tricks == 10 && game.gameClass != kSkatClassRamsch) {
    EXPECT_EQ(r.cardPoints[0] + r.cardPoints[1], 120);
  } else if (tricks == 10) {
    // In Ramsch no seat's points include the Skat: with an As and a 10 lying there (21), the seats
    // share 99.
    const int skatPoints = SkatRecordCardPoints(SkatCardFromDisplayOrder(static_cast<std::uint8_t>(skat1))) +
                           SkatRecordCardPoints(SkatCardFromDisplayOrder(static_cast<std::uint8_t>(skat2)));
    EXPECT_EQ(r.cardPoints[0] + r.cardPoints[1] + r.cardPoints[2] + skatPoints, 120);
  }
}

}  // namespace skat_test
