/*
 * Puts an engine into a chosen position by writing its state directly and playing cards through
 * it. Game comes before Deal, because a hand is sorted for the running game, and Deal before
 * Rufspiel, which searches the dealt hands for the called As. PlayTrick builds on Play and leaves
 * the winner ready to lead the next trick.
 */
#include "players/schaf/tests/schaf_fixture.h"

void SchafTest::SetUp() {
  SetSchafDefaults(rules);
  NewDeal();
}

void SchafTest::NewDeal() {
  // Leaves the rules as the test last set them; only SetUp restores the defaults.
  engine.BindSchafRules(&rules);
  engine.BindRules(DokoRulesView(&doko));
  engine.NewGame(false);
  engine.image.play.trickNumber = 1;
  for (int s = 0; s < kMaxSeats; ++s) engine.image.seats[s].row[kRowComputerPlayed] = 1;
}

void SchafTest::Game(std::int32_t kind, std::int32_t trumpSuit) {
  engine.image.gameKind = GameKindRecord{trumpSuit, kind};
}

void SchafTest::Deal(int seat, std::string_view cards, int strength) {
  engine.image.seats[seat].row[kRowStrength] = static_cast<std::int16_t>(strength);
  DealHand(engine, seat, cards);
}

void SchafTest::Rufspiel(int caller, int suit) {
  engine.image.gameKind.flags = kKindRufspiel;
  engine.state.currentCall = SchafBidEntry{static_cast<std::int16_t>(suit), 1, kCalledRankAce};
  const std::int16_t ace = CardOf(suit, kRankAce);
  for (int s = 0; s < kMaxSeats; ++s) {
    bool holds = false;
    for (std::uint8_t card : engine.image.seats[s].hand) holds = holds || card == ace;
    // With no As dealt, the caller alone gets 1.
    engine.image.seats[s].row[kRowOwnParty] = s == caller || holds ? 1 : 0;
  }
  engine.image.play.firstTeam[0] = static_cast<std::int16_t>(caller);
  engine.image.trickLeader = static_cast<std::int16_t>(caller);
  engine.image.play.seatToMove = static_cast<std::int16_t>(caller);
}

void SchafTest::Play(int seat, std::string_view card) {
  engine.image.play.seatToMove = static_cast<std::int16_t>(seat);
  // A failed assertion leaves only this helper; the calling test runs on.
  ASSERT_TRUE(engine.PlayCard(static_cast<std::int16_t>(seat), Card(card), kReasonHumanCard))
      << "seat " << seat << " holds no " << card;
}

void SchafTest::PlayTrick(int leader, std::string_view cards) {
  engine.image.trickLeader = static_cast<std::int16_t>(leader);
  int seat = leader;
  for (std::int16_t card : Cards(cards)) {
    Play(seat, CardName(card));
    seat = (seat + 1) % 4;
  }
  // The last seat to play: leader 2 gives (2 + 3) % 4 = 1. The winner must be read before the
  // trick's cards are cleared below.
  const std::int16_t winner = engine.WinningSeatThrough(static_cast<std::int16_t>((leader + 3) % 4));
  EnginePlayState& play = engine.image.play;
  // Trick numbers start at 1, the array at 0.
  play.tricks[play.trickNumber - 1].winner = winner;
  for (std::int16_t& c : play.trickCards) c = 0;
  ++play.trickNumber;
  engine.image.trickLeader = winner;
  play.seatToMove = winner;
}
