/*
 * Reaches a Skat position by playing up to it through the engine. Start deals and begins the game,
 * Book plays the earlier cards, ToMove prepares a seat, and Played reports what that seat has
 * logged since. ToMove must come after Book, because it stores the log lengths that Played
 * compares with.
 */
#include "players/skat/tests/skat_position_fixture.h"

SkatPositionTest::SkatPositionTest() {
  settings.skatGrandValue24 = 1;
  settings.skatRamsch = 1;
  engine.BindSettings(&settings);
}

void SkatPositionTest::Start(GameKindRecord kind, std::int16_t declarer, const char* hand0, const char* hand1,
                         const char* hand2, const char* skat) {
  engine.NewGame(false);
  const char* hands[3] = {hand0, hand1, hand2};
  PlaceSkatHands(engine, hands);
  engine.image.trickLeader = 0;
  engine.image.play.trickNumber = 1;
  const auto skatCards = SkatCards(skat);
  const std::int16_t first = skatCards.size() > 0 ? skatCards[0] : kNoCard;
  const std::int16_t second = skatCards.size() > 1 ? skatCards[1] : kNoCard;
  // Taken from the same two cards that go to BeginSkatGame: an ace and a ten give 11 + 10 = 21.
  engine.skat.skatPoints = static_cast<std::int16_t>(CardPointsOf(first) + CardPointsOf(second));
  engine.skat.currentBid = 18;
  engine.BeginSkatGame(kind, declarer, first, second);
  // A short hand is sorted over its own places (the sort puts empty places first).
  for (std::int16_t s = 0; s < 3; ++s) {
    EngineSeatBlock& block = engine.image.seats[s];
    std::uint8_t cards[kHandPlaces] = {};
    std::int16_t n = 0;
    for (std::uint8_t card : block.hand)
      if (card != 0) cards[n++] = card;
    // Moves the cards to the front and zeroes the rest, so places {0, 7, 0, 9} become {7, 9, 0, 0}
    // with n = 2.
    for (int p = 0; p < kHandPlaces; ++p) block.hand[p] = cards[p];
    if (n > 0) engine.SortAndCountHand(block, n, kind.trumpSuit, kind.flags, s);
  }
}

void SkatPositionTest::Book(const char* cards) {
  for (std::int16_t card : SkatCards(cards)) {
    std::int16_t seat = engine.image.trickLeader;
    while (engine.image.play.trickCards[seat] != kNoCard) seat = engine.NextSeat(seat);
    engine.BeginSeatTurn(seat);
    // A failed assertion leaves Book but not the calling test.
    ASSERT_TRUE(engine.PlayCard(seat, card, kReasonHumanCard)) << SkatCardName(card) << " seat " << seat;
    // The next seat already has a card only after the third one, when it is the leader again.
    if (engine.image.play.trickCards[engine.NextSeat(seat)] != kNoCard) {
      bool ignored = false;
      engine.CompleteTrick(ignored);
      // With three full slots the search for a free seat above would not end.
      for (std::int16_t& c : engine.image.play.trickCards) c = kNoCard;
    }
  }
}

void SkatPositionTest::ToMove(std::int16_t seat, std::int16_t code) {
  EngineSeatBlock& block = engine.image.seats[seat];
  block.row[kRowStrength] = code;
  engine.BeginSeatTurn(seat);
  const GameKindRecord kind = engine.image.gameKind;
  engine.EvaluateHand(block, kind.trumpSuit, kind.flags, seat, true);
  engine.AnalysePosition(seat);
  for (std::int16_t s = 0; s < 3; ++s) {
    const MoveLog* log = engine.SeatMoveLog(s);
    logCount_[s] = log == nullptr ? 0 : log->count;
  }
}

std::string SkatPositionTest::Played(std::int16_t seat) {
  const MoveLog* log = engine.SeatMoveLog(seat);
  if (log == nullptr || log->count == logCount_[seat]) return "none";
  const MoveLogEntry& entry = log->entries[log->count - 1];
  return SkatCardName(entry.card) + " " + std::to_string(entry.reason);
}
