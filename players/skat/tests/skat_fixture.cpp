/*
 * Translates between card text and the engine's card numbers, and writes hands, played cards and
 * contracts straight into the engine's image. Text goes through SkatCards into a seat's hand
 * places, and LastSkatMove turns the move log back into text for comparison. Deal and
 * DealShortSkatHand sort for the running game, so the game kind has to be set before them.
 * TestSkatEngine lets the real analysis run and then replaces chosen results with a test's
 * estimates.
 */
#include "players/skat/tests/skat_fixture.h"

#include <cstring>

namespace {
// A letter's position is its suit index, and likewise for ranks below. The two strings are
// searched separately because K is Karo as a suit but König as a rank: "XB" gives suit 3, rank 4.
constexpr char kSuitLetters[] = "KHPX";
constexpr char kRankLetters[] = "A789BDKT";  // by rank index
}  // namespace

std::int16_t SkatCard(std::string_view name) {
  // strchr also finds the terminating null, so a null character would otherwise pass as an index
  // beyond the last letter.
  if (name.size() != 2 || name[0] == 0 || name[1] == 0) return 0;
  const char* suit = std::strchr(kSuitLetters, name[0]);
  const char* rank = std::strchr(kRankLetters, name[1]);
  if (suit == nullptr || rank == nullptr) return 0;
  return CardOf(static_cast<int>(suit - kSuitLetters), static_cast<int>(rank - kRankLetters));
}

std::vector<std::int16_t> SkatCards(std::string_view text) {
  std::vector<std::int16_t> cards;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ' || text[i] == '/') {
      ++i;
      continue;
    }
    // An unknown name or a lone last letter becomes 0 and still takes a place in the list. Blanks
    // are optional, since two characters are consumed at a time.
    cards.push_back(SkatCard(text.substr(i, 2)));
    i += 2;
  }
  return cards;
}

std::string SkatCardName(std::int16_t card) {
  // 0 is an empty place; other numbers that are no card are shown as they are, such as "?-1".
  if (!IsCard(card)) return card == 0 ? "--" : "?" + std::to_string(card);
  return std::string{kSuitLetters[SuitOf(card)], kRankLetters[RankOf(card)]};
}

std::string SkatHandText(const EngineSeatBlock& block) {
  std::string text;
  for (std::uint8_t card : block.hand) {
    if (card == 0) continue;
    if (!text.empty()) text += ' ';
    text += SkatCardName(card);
  }
  return text;
}

void DealShortSkatHand(EngineRoot& engine, std::int16_t seat, std::string_view cards, std::int16_t code) {
  EngineSeatBlock& block = engine.image.seats[seat];
  const std::vector<std::int16_t> list = SkatCards(cards);
  // Places beyond the list are cleared so that no card of an earlier hand survives.
  for (int p = 0; p < kHandPlaces; ++p)
    block.hand[p] = p < static_cast<int>(list.size()) ? static_cast<std::uint8_t>(list[p]) : 0;
  engine.ComputeRankMasks(block);
  engine.SortAndCountHand(block, static_cast<std::int16_t>(list.size()), engine.image.gameKind.trumpSuit,
                          engine.image.gameKind.flags, seat);
  block.row[kRowStrength] = code;
}

void PlaceSkatHands(EngineRoot& engine, const char* const hands[3]) {
  for (std::int16_t s = 0; s < 3; ++s) {
    const auto cards = SkatCards(hands[s]);
    EngineSeatBlock& block = engine.image.seats[s];
    for (int p = 0; p < kHandPlaces; ++p)
      block.hand[p] = p < static_cast<int>(cards.size()) ? static_cast<std::uint8_t>(cards[p]) : 0;
    block.row[kRowStrength] = 2;
  }
}

void MarkSkatCardsGone(EngineRoot& engine, std::string_view cards) {
  // Each rank has one mask with two bits per suit, of which the lower is set: a Pik card, suit 2,
  // sets bit 4. Marks from earlier calls remain.
  for (std::int16_t card : SkatCards(cards))
    engine.image.playedMasks[RankOf(card)] |= static_cast<std::int16_t>(1 << (2 * SuitOf(card)));
}

std::string LastSkatMove(const EngineRoot& engine, std::int16_t seat) {
  const MoveLog* log = engine.SeatMoveLog(seat);
  if (log == nullptr || log->count == 0) return "none";
  const MoveLogEntry& entry = log->entries[log->count - 1];
  return SkatCardName(entry.card) + " " + std::to_string(entry.reason);
}

SkatEngineTest::SkatEngineTest() {
  settings.skatRamsch = 1;
  settings.skatGrandValue24 = 1;
  settings.skatGrandOuvertValue = 36;
  engine.BindSettings(&settings);
  engine.NewGame(false);
  engine.image.play.trickNumber = 1;
}

// Takes the flags first, unlike Contract and the record itself, which start with the trump suit.
void SkatEngineTest::Game(std::int32_t flags, std::int32_t trumpSuit) {
  engine.image.gameKind = {trumpSuit, flags};
}

void SkatEngineTest::Deal(std::int16_t seat, std::string_view cards) {
  EngineSeatBlock& block = Block(seat);
  const std::vector<std::int16_t> list = SkatCards(cards);
  for (int p = 0; p < kHandPlaces; ++p)
    block.hand[p] = p < static_cast<int>(list.size()) ? static_cast<std::uint8_t>(list[p]) : 0;
  engine.ComputeRankMasks(block);
  const GameKindRecord kind = engine.image.gameKind;
  // Counts over all twelve places, empty ones included, where DealShortSkatHand passes the number
  // of cards.
  engine.SortAndCountHand(block, kHandPlaces, kind.trumpSuit, kind.flags, seat);
}

// Sorts the cards already in the hand, so deal first. The running game is not changed.
void SkatEngineTest::Contract(std::int16_t seat, std::int32_t trumpSuit, std::int32_t flags) {
  EngineSeatBlock& block = Block(seat);
  block.SetKind({trumpSuit, flags});
  engine.SortAndCountHand(block, kHandPlaces, trumpSuit, flags, seat);
}

std::int16_t TestSkatEngine::EvaluateHand(EngineSeatBlock& block, std::int32_t trumpSuit, std::int32_t kindFlags,
                                          std::int16_t seat, bool full) {
  // The real evaluation runs first and its return value is kept; only the estimate words in the
  // row are replaced afterwards.
  const std::int16_t result = SkatEngine::EvaluateHand(block, trumpSuit, kindFlags, seat, full);
  if (!fixed && !fixedPlainSuits) return result;
  for (int c = 0; c < 4; ++c) {
    // Four words per suit, so suit 2 starts at offset 8. The second and fourth both receive
    // sureHigh.
    std::int16_t* words = &block.row[kRowTrickEstimates + 4 * c];
    words[0] = estimates.sure[c];
    words[1] = estimates.sureHigh[c];
    words[2] = estimates.probable[c];
    words[3] = estimates.sureHigh[c];
  }
  return result;
}

// Only fixed replaces the trump tricks; with fixedPlainSuits alone they stay the engine's.
// trumpCount and rounds always come from the real cards.
void TestSkatEngine::AnalyseTrumps(std::int16_t seat, std::int16_t& sureTricks, std::int16_t& probableTricks,
                                   std::int16_t& trumpCount, std::int16_t& rounds) {
  SkatEngine::AnalyseTrumps(seat, sureTricks, probableTricks, trumpCount, rounds);
  if (!fixed) return;
  sureTricks = estimates.sureTrumps;
  probableTricks = estimates.probableTrumps;
}
