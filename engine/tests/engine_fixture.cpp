/*
 * Turns two-letter card names into card codes and back, and puts hands and trick ends into an
 * engine's image without a running game. Text passes through Cards and Card into codes, DealHand
 * stores these as hand bytes and lets the engine sort and count them, and SeatHand reads the
 * result back as text for comparison. The sort uses the game kind already in the image, so a test
 * sets that before dealing. CloseTrick expects the trick's cards on the table and a trick number
 * of at least 1, and leaves the image ready for the next lead.
 */
#include "engine/tests/engine_fixture.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr char kSuits[] = "KHPX";
constexpr char kRanks[] = "A789BDKT";  // by rank index
}  // namespace

std::int16_t Card(std::string_view name) {
  if (name.size() != 2) return 0;
  const char* suit = std::strchr(kSuits, name[0]);
  const char* rank = std::strchr(kRanks, name[1]);
  // strchr also matches the terminating zero, so without the last two tests a zero character would
  // pass as suit 4 or rank 8. "HT" gives suit 1 and rank 7.
  if (suit == nullptr || rank == nullptr || name[0] == 0 || name[1] == 0) return 0;
  return CardOf(static_cast<int>(suit - kSuits), static_cast<int>(rank - kRanks));
}

std::vector<std::int16_t> Cards(std::string_view text) {
  std::vector<std::int16_t> cards;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '/') {
      ++i;
      continue;
    }
    // A name with an unknown letter, or cut short at the end of the text, enters the list as 0.
    cards.push_back(Card(text.substr(i, 2)));
    i += 2;
  }
  return cards;
}

std::string CardName(std::int16_t card) {
  if (!IsCard(card)) return card == 0 ? "--" : "?" + std::to_string(card);
  return std::string{kSuits[SuitOf(card)], kRanks[RankOf(card)]};
}

std::string DokoDealOfThree(const std::string& seat0, const std::string& seat1, const std::string& seat2) {
  std::vector<std::int16_t> rest;
  for (const char* suit : {"K", "H", "P", "X"})
    for (const char* rank : {"9", "B", "D", "K", "T", "A"})
      for (int copy = 0; copy < 2; ++copy) rest.push_back(Card(std::string(suit) + rank));
  for (const std::string* hand : {&seat0, &seat1, &seat2})
    for (std::int16_t card : Cards(*hand)) {
      const auto found = std::find(rest.begin(), rest.end(), card);
      EXPECT_NE(found, rest.end()) << CardName(card) << " dealt three times";
      // Each match takes one copy out of the 48, so a third "KA" finds none, fails the test and
      // leaves the rest as it is.
      if (found != rest.end()) rest.erase(found);
    }
  std::string text = seat0 + " " + seat1 + " " + seat2;
  for (std::int16_t card : rest) text += " " + CardName(card);
  return text;
}

std::string HandText(const std::uint8_t* places, int count) {
  std::string text;
  for (int p = 0; p < count; ++p) {
    if (places[p] == 0) continue;
    if (!text.empty()) text += ' ';
    text += CardName(places[p]);
  }
  return text;
}

std::string SeatHand(const EngineRoot& engine, int seat) {
  return HandText(engine.image.seats[seat].hand, kHandPlaces);
}

void DealHand(EngineRoot& engine, int seat, std::string_view text) {
  EngineSeatBlock& block = engine.image.seats[seat];
  const std::vector<std::int16_t> cards = Cards(text);
  for (int p = 0; p < kHandPlaces; ++p)
    block.hand[p] = p < static_cast<int>(cards.size()) ? static_cast<std::uint8_t>(cards[p]) : 0;
  engine.ComputeRankMasks(block);
  // The sort fills the places from the top down: it is given as many places as the hand has cards (and
  // the two places of the left-out nines), so that a short test hand starts at place 0.
  const int places =
      std::min<int>(kHandPlaces, static_cast<int>(cards.size()) + (engine.IsWithoutNines() ? 2 : 0));
  engine.SortAndCountHand(block, static_cast<std::int16_t>(places), engine.image.gameKind.trumpSuit,
                          engine.image.gameKind.flags, static_cast<std::int16_t>(seat));
}

std::int16_t CloseTrick(TrickEngine& engine) {
  EngineImage& im = engine.image;
  const std::int16_t last = engine.PreviousSeat(im.trickLeader);
  const std::int16_t winner = engine.WinningSeatThrough(last);
  TrickRecord& record = im.play.tricks[im.play.trickNumber - 1];
  record.winner = winner;
  int points = 0;
  // The winner was worked out from these cards above, so they may be cleared only now.
  for (std::int16_t& card : im.play.trickCards) {
    points += CardPoints(card);
    card = 0;
  }
  ++im.play.tricksWon[winner];
  im.play.pointsTaken[winner] = static_cast<std::int16_t>(im.play.pointsTaken[winner] + points);
  ++im.play.trickNumber;
  im.trickLeader = winner;
  im.play.seatToMove = winner;
  return winner;
}

int CardPoints(std::int16_t card) { return CardPointsOf(card); }
