// The play primitive: a whole Doppelkopf deal replayed card by card, the legality rule, the trick winner
// with its specials, the hooks around a computer card, the trial mode, and play without allocations.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/engine_image.h"
#include "engine/tests/engine_fixture.h"
#include "tests/support/fake_services.h"

// Every allocation of this test program is counted, so a test can prove that a stretch of play makes none.
namespace {
// Counts for the whole program, the test framework included, so tests compare the values before
// and after a stretch instead of expecting zero. It is atomic so that allocations on several
// threads would not lose a count.
std::atomic<long> g_heapAllocations{0};
}  // namespace

// Replaces the global allocation function of this program. malloc(0) may return null without being
// out of memory, so a request for no bytes asks for one. A real failure throws, as callers of
// operator new expect.
void* operator new(std::size_t bytes) {
  ++g_heapAllocations;
  if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
  throw std::bad_alloc();
}
// Forwards to the single-object form, so an array is counted once and not twice.
void* operator new[](std::size_t bytes) { return operator new(bytes); }
// Memory from the replaced operator new comes from malloc, so each form of delete, the sized ones
// included, has to hand it to free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// Offers two ways to fill a trick. LayTrick writes the cards straight into their places and needs
// no hands, which suits tests of the winner rules. PlayTrick goes through PlayCard and needs dealt
// hands and a set trick leader; it leaves the trick open, so the caller closes it.
class PlayTest : public StartedEngineTest<TrickEngine> {
 protected:
  // Lays cards into the current trick from the leader on without any bookkeeping.
  void LayTrick(std::int16_t leader, std::string_view cards) {
    // The trick places are indexed by seat, not by order of play: with leader 2, the cards "PT K9
    // PA" go to places 2, 3 and 0. A place that gets no card keeps what it held.
    engine.image.trickLeader = leader;
    std::int16_t seat = leader;
    for (std::int16_t card : Cards(cards)) {
      engine.image.play.trickCards[seat] = card;
      seat = engine.NextSeat(seat);
    }
  }
  // Plays the cards of a trick from its leader on as the table does, each checked as legal first.
  void PlayTrick(std::string_view cards, std::int16_t reason = kReasonHumanCard) {
    // The seat to move is set before each card, because this helper stands in for the table that
    // would pass the turn on. A failed ASSERT leaves only this helper, not the test that called
    // it.
    std::int16_t seat = engine.image.trickLeader;
    for (std::int16_t card : Cards(cards)) {
      engine.image.play.seatToMove = seat;
      ASSERT_EQ(engine.IsLegalCard(seat, card), 1) << CardName(card) << " of seat " << seat;
      ASSERT_TRUE(engine.PlayCard(seat, card, reason)) << CardName(card) << " of seat " << seat;
      seat = engine.NextSeat(seat);
    }
  }
};

// A fixed deal of all 48 cards and a legal play of its twelve tricks (cards from the leader on).
constexpr const char* kDeal[kMaxSeats] = {
    "HT XD XD PD PD HD KA KT / PA PA PT PT",
    "HT HD KD KD XB XB KA KT / PK PK P9 P9",
    "PB PB HB HB KB KB KK KK / XA XA XT XT",
    "K9 K9 / HA HA HK HK H9 H9 / XK XK X9 X9",
};
// The cards are listed from the leader on, so the first is not seat 0's unless seat 0 leads. The
// points are the values of the four cards together.
struct ScriptedTrick {
  const char* cards;
  std::int16_t leader;
  std::int16_t winner;
  std::int16_t points;
};
// Each leader is the winner of the row before. In the first trick Pik As 11, Pik 9 0, Karo König 4
// and Kreuz 9 0 make 15 points, and seat 2 wins because its Karo König is a trump. In the third
// the first Herz 10 holds against the second, so seat 1 keeps the lead.
constexpr ScriptedTrick kTricks[kMaxTricks] = {
    {"PA P9 KK X9", 0, 2, 15}, {"XA X9 KT KA", 2, 1, 32}, {"HT KB K9 HT", 1, 1, 22},
    {"PK PB HA PT", 1, 2, 27}, {"XT XK XD XB", 2, 0, 19}, {"XD KD HB K9", 0, 0, 8},
    {"PA P9 KB HK", 0, 2, 17}, {"XA XK PD KT", 2, 0, 28}, {"PT PK XT H9", 0, 0, 24},
    {"KA XB KK HA", 0, 1, 28}, {"HD PB H9 PD", 1, 0, 8},  {"HD KD HB HK", 0, 0, 12},
};

TEST_F(PlayTest, AWholeDealReplayedThroughThePlayPrimitive) {
  std::string sorted[kMaxSeats];
  // The sorted hand text is kept here and compared at the end with the places that the played
  // cards went back to.
  for (int s = 0; s < kMaxSeats; ++s) {
    DealHand(engine, s, kDeal[s]);
    sorted[s] = SeatHand(engine, s);
  }
  // The plain suits come first and the trumps last, each class from low to high. The Karo 9
  // therefore stands behind the Kreuz cards.
  EXPECT_EQ(sorted[3], "H9 H9 HK HK HA HA X9 X9 XK XK K9 K9");
  // The row starts with the number of cards in each class. Seat 0 holds four Pik cards and eight
  // trumps, and the Herz 10 and the Damen count as trumps, not in their suits.
  EXPECT_EQ(std::vector<std::int16_t>(engine.image.seats[0].row, engine.image.seats[0].row + 5),
            (std::vector<std::int16_t>{0, 0, 4, 0, 8}));

  int totalPoints = 0;
  for (int t = 0; t < kMaxTricks; ++t) {
    SCOPED_TRACE(testing::Message() << "trick " << t + 1);
    const ScriptedTrick& trick = kTricks[t];
    // CloseTrick gives the lead to the winner, so a wrong winner in one trick stops the replay at
    // the start of the next.
    ASSERT_EQ(engine.image.trickLeader, trick.leader);
    PlayTrick(trick.cards);
    // The seat before the leader plays last, so asking through that seat judges all four cards.
    // This is asked while the trick still lies open.
    EXPECT_EQ(engine.WinningSeatThrough(engine.PreviousSeat(trick.leader)), trick.winner);
    const std::int16_t pointsBefore = engine.image.play.pointsTaken[trick.winner];
    CloseTrick(engine);
    EXPECT_EQ(engine.image.play.pointsTaken[trick.winner] - pointsBefore, trick.points);
    EXPECT_EQ(engine.image.play.tricks[t].leader, trick.leader);
    totalPoints += trick.points;

    if (t == 0) {
      // A rank mask has two bits per suit, one for each copy, with Karo in the lowest pair. Pik is
      // the third pair, so one Pik As sets 0x10 and both set 0x30.
      EXPECT_EQ(engine.image.playedMasks[kRankAce], 0x10);  // one Pik As out
      EXPECT_EQ(engine.image.seats[1].row[kPik], 3);
      EXPECT_EQ(engine.image.seats[0].row[kRowRankMasks + 0], 0x11);  // Karo As, one Pik As left
      EXPECT_EQ(engine.image.seats[0].row[kRowRankCounts + 0], 2);
      EXPECT_EQ(engine.image.seats[1].row[kRowRankCounts + 0], 1);  // a nine leaves the rank counts alone
    }
    if (t == 6) {
      EXPECT_EQ(engine.image.playedMasks[kRankAce] & 0x30, 0x30);  // both Pik As out
      EXPECT_EQ(engine.image.seats[0].row[kRowRankMasks + 0] & 0x30, 0);
    }
  }
  // One copy of a suit is worth 11 + 10 + 4 + 3 + 2 = 30 points, and eight such sets make the 240
  // of the whole deck.
  EXPECT_EQ(totalPoints, 240);

  const EngineImage& im = engine.image;
  EXPECT_EQ(im.play.tricksWon[0], 6);
  EXPECT_EQ(im.play.tricksWon[1], 3);
  EXPECT_EQ(im.play.tricksWon[2], 3);
  // A full mask of 0xFF means that both copies in all four suits have been played. The deck of 48
  // has no sevens, so that mask stays 0.
  for (int r : {kRankNine, kRankBube, kRankDame, kRankKoenig, kRankTen, kRankAce})
    EXPECT_EQ(im.playedMasks[r], 0xFF) << "rank " << r;
  EXPECT_EQ(im.playedMasks[kRankSeven], 0);
  for (int s = 0; s < kMaxSeats; ++s) {
    SCOPED_TRACE(testing::Message() << "seat " << s);
    const EngineSeatBlock& block = im.seats[s];
    int played = 0;
    // The counts of cards held run down to zero while the counts of cards played run up, and over
    // the classes they add up to the twelve cards of a seat.
    for (int c = 0; c < kClassCount; ++c) {
      EXPECT_EQ(block.row[kRowClassCounts + c], 0);
      played += im.playedByClass[s][c];
    }
    EXPECT_EQ(played, 12);
    for (int r = 0; r < 5; ++r) {
      EXPECT_EQ(block.row[kRowRankMasks + r], 0);
      EXPECT_EQ(block.row[kRowRankCounts + r], 0);
    }
    EXPECT_EQ(SeatHand(engine, s), "");
    // Every card went back to the place it had in the dealt, sorted hand.
    EXPECT_EQ(HandText(im.seatPlaces[s].places, kHandPlaces), sorted[s]);
    // Each seat has its own log with one entry per trick, in the order of play, so entry t must
    // match the card this seat has in the stored trick t.
    const MoveLog& log = *engine.moveLogs[s];
    ASSERT_EQ(log.count, 12);
    for (int t = 0; t < kMaxTricks; ++t) {
      EXPECT_EQ(log.entries[t].card, im.play.tricks[t].cards[s]);
      EXPECT_EQ(log.entries[t].reason, kReasonHumanCard);
      EXPECT_EQ(log.index[t], t);
    }
  }
  EXPECT_EQ(im.playedByClass[3][kHerz], 6);
  EXPECT_EQ(im.playedByClass[3][kTrumpClass], 2);
}

struct LegalityCase {
  const char* name;
  std::int32_t kind;
  std::int32_t trumpSuit;
  const char* led;   // the leader's card, seat 0
  const char* hand;  // seat 1
  const char* legal;
  const char* illegal;
};

// Seat 1 is tested as a follower and then seat 0 as the leader with the same hand, so the cards
// that were refused for seat 1 must all be allowed for seat 0.
TEST_F(PlayTest, LegalityMatrix) {
  const LegalityCase cases[] = {
      {"trump led forces a trump", kKindNormal, kKaro, "XD", "K9 HT PA HA", "K9 HT", "PA HA"},
      {"plain led forces the suit, not a trump of it", kKindNormal, kKaro, "HA", "HK HT PA K9", "HK",
       "HT PA K9"},
      {"void in the led suit may play anything", kKindNormal, kKaro, "PA", "HK HT XA K9", "HK HT XA K9", ""},
      {"a Dame is no Pik card in a Damensolo", kKindDamenSolo, 4, "PA", "PD PB HA", "PB", "PD HA"},
      {"a Pik Dame follows trumps in a Damensolo", kKindDamenSolo, 4, "XD", "PD PB HA", "PD", "PB HA"},
      {"cards not held are refused", kKindNormal, kKaro, "PA", "PK", "PK", "P9 XA"},
  };
  for (const LegalityCase& c : cases) {
    SCOPED_TRACE(c.name);
    // NewGame comes first so that nothing of the previous case remains. The kind is set before the
    // hands are dealt, because it decides the class of a card: a Pik Dame is a trump in a
    // Damensolo, while a Pik Bube is then a plain Pik card.
    engine.NewGame(false);
    engine.image.gameKind = {c.trumpSuit, c.kind};
    DealHand(engine, 1, c.hand);
    LayTrick(0, c.led);
    engine.image.play.seatToMove = 1;
    for (std::int16_t card : Cards(c.legal)) EXPECT_EQ(engine.IsLegalCard(1, card), 1) << CardName(card);
    for (std::int16_t card : Cards(c.illegal)) EXPECT_EQ(engine.IsLegalCard(1, card), 0) << CardName(card);
    // The leader may play any card it holds.
    EXPECT_EQ(engine.IsLegalCard(0, Card(c.led)), 0);  // seat 0 holds nothing yet
    // Seat 0's trick place still holds the led card, but being the leader it is bound by no suit,
    // not even by its own card on the table.
    DealHand(engine, 0, c.hand);
    for (std::int16_t card : Cards(c.hand)) EXPECT_EQ(engine.IsLegalCard(0, card), 1) << CardName(card);
  }
}

struct WinnerCase {
  const char* name;
  bool sau;
  bool supersau;
  bool secondDolleBeats;
  const char* cards;  // seats 0..3, seat 0 leads
  std::int16_t winner;
};

TEST_F(PlayTest, TrickWinnerWithHerzTenSauAndSupersau) {
  const WinnerCase cases[] = {
      {"Herz 10 over every other trump", false, false, false, "XD HT KA PD", 1},
      {"Sau over the Herz 10", true, false, false, "XD HT KA PD", 2},
      {"first Sau holds against the second", true, false, false, "KA XD KA HT", 0},
      {"Supersau over the Sau", true, true, false, "KA KT HT XD", 1},
      {"first Herz 10 holds", false, false, false, "HT XD HT PD", 0},
      {"second Herz 10 wins under the rule", false, false, true, "HT XD HT PD", 2},
      {"a trump takes a plain lead", false, false, false, "PA PT K9 PK", 2},
      {"highest of the led suit", false, false, false, "PK PT HA PA", 3},
      {"equal cards: the first holds", false, false, false, "PA PT PK PA", 0},
      {"a plain card of another suit never wins", false, false, false, "P9 XA HA PK", 3},
  };
  // Makes the Karo 10 the Supersau card, which is why "KA KT HT XD" goes to seat 1 once the
  // Supersau is announced.
  rules.settings.superSauRank = kRankTen;
  for (const WinnerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // An announcer of -1 means that nobody announced. Seat 3 stands in for the announcer in these
    // cases although other seats play the Karo Asse, which shows that the announcement raises the
    // card whoever plays it.
    engine.sauAnnouncer = c.sau ? 3 : -1;
    engine.supersauAnnouncer = c.supersau ? 3 : -1;
    rules.settings.secondDolleBeats = c.secondDolleBeats ? 1 : 0;
    // All four places are overwritten, so no card of the previous case is left in the trick.
    LayTrick(0, c.cards);
    EXPECT_EQ(engine.WinningSeatThrough(3), c.winner);
  }
  LayTrick(0, "XD HT KA PD");
  // Only the cards from the leader through the given seat are judged. All four lie on the table,
  // yet through seat 0 the Kreuz Dame wins, and through seat 1 the Herz 10 does.
  EXPECT_EQ(engine.WinningSeatThrough(0), 0);
  EXPECT_EQ(engine.WinningSeatThrough(1), 1);
}

TEST_F(PlayTest, TrickQueries) {
  engine.image.trickLeader = 2;
  // With no card in the trick both queries return 0 instead of a card.
  EXPECT_EQ(engine.WinningCardOfTrick(), 0);
  EXPECT_EQ(engine.HighestLedClassCard(), 0);
  // Led by seat 2, a Pik 10 is trumped by the Karo 9 before the Pik As falls. The highest card of
  // the led class and the winning card therefore differ; in the next trick trumps are led and they
  // are the same.
  LayTrick(2, "PT K9 PA");
  EXPECT_EQ(engine.HighestLedClassCard(), Card("PA"));  // the trump is left aside
  EXPECT_EQ(engine.WinningCardOfTrick(), Card("K9"));
  LayTrick(2, "KK KB HT");
  EXPECT_EQ(engine.HighestLedClassCard(), Card("HT"));
  EXPECT_EQ(engine.WinningCardOfTrick(), Card("HT"));
  engine.image.play.seatToMove = 1;
  EXPECT_TRUE(engine.HasPlayedInTrick(2));
  EXPECT_TRUE(engine.HasPlayedInTrick(0));
  EXPECT_FALSE(engine.HasPlayedInTrick(1));
  // Making the leader the seat to move means that nobody has played yet, although cards still lie
  // in the trick. The answer comes from the order of seats, not from the places.
  engine.image.play.seatToMove = 2;
  EXPECT_FALSE(engine.HasPlayedInTrick(2));
  // Positions count from 1 at the leader. With seat 2 leading, the order is 2, 3, 0, 1, so seat 0
  // is third and seat 1 last.
  EXPECT_EQ(engine.PositionInTrick(2), 1);
  EXPECT_EQ(engine.PositionInTrick(0), 3);
  EXPECT_EQ(engine.PositionInTrick(1), 4);
}

TEST_F(PlayTest, CompletedTricksRememberWhoPlayedWhat) {
  DealHand(engine, 0, "PA PT");
  DealHand(engine, 1, "P9 PK");
  DealHand(engine, 2, "XA XT");
  DealHand(engine, 3, "X9 XK");
  PlayTrick("PA P9 XA X9");
  CloseTrick(engine);  // seat 0 wins and leads
  // The second trick stays open with two cards, so that the queries can be asked about a card that
  // lies on the table but belongs to no completed trick.
  PlayTrick("PT PK");
  EXPECT_TRUE(engine.WasCardPlayedBy(0, Card("PA")));
  // The last argument limits the search to tricks the seat led. Seat 0 led its Pik As, while seat
  // 2 threw its Kreuz As on that same trick.
  EXPECT_TRUE(engine.FindTrickOfPlayedCard(0, Card("PA"), true));
  EXPECT_FALSE(engine.FindTrickOfPlayedCard(2, Card("XA"), true));  // seat 2 did not lead it
  EXPECT_FALSE(engine.WasCardPlayedBy(0, Card("PT")));              // the current trick is not completed
  EXPECT_FALSE(engine.WasCardPlayedBy(1, Card("PA")));
}

TEST_F(PlayTest, RemovingAHandPlaceShiftsTheCardsAbove) {
  // Each value is its place plus one, so a shift shows directly. The cards stay together from
  // place 0 on and zero marks an empty place: removing the last card only clears its place, while
  // removing the first moves all the others down.
  std::array<std::uint8_t, kHandPlaces> places = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  engine.RemoveHandCard(places.data(), 11);
  EXPECT_EQ(places, (std::array<std::uint8_t, kHandPlaces>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}));
  engine.RemoveHandCard(places.data(), 0);
  EXPECT_EQ(places, (std::array<std::uint8_t, kHandPlaces>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0}));
}

TEST_F(PlayTest, PlayingACardNotHeldChangesNothing) {
  DealHand(engine, 1, "PA PT");
  // The engine's state is written out as bytes before and after, so a change in any stored field
  // shows up, not only in those a test would think of. The move logs are reached through separate
  // pointers and are checked on their own.
  std::uint8_t before[kEngineImageBytes] = {};
  WriteEngineImage(engine.image, before);
  EXPECT_FALSE(engine.PlayCard(1, Card("XA"), kReasonHumanCard));
  std::uint8_t after[kEngineImageBytes] = {};
  WriteEngineImage(engine.image, after);
  EXPECT_EQ(std::memcmp(before, after, kEngineImageBytes), 0);
  EXPECT_EQ(engine.moveLogs[1]->count, 0);
}

// An engine whose card hooks answer as a game level's may, and which counts their calls.
class HookedEngine : public TrickEngine {
 public:
  // Leaves both output arguments untouched and only counts the call.
  void ShowPartnerCard(std::int16_t, std::int16_t&, std::int16_t&) override { ++hookCalls; }
  // Returning -1 means that no other card is wanted and the chosen one stays.
  std::int16_t SubstituteCardBeforePlay(std::int16_t, std::int16_t, std::int16_t&, std::int16_t) override {
    ++hookCalls;
    return -1;
  }
  // With `substituteFrom` set: the card one place above it in the hand.
  std::int16_t SubstituteCardAfterPlay(std::int16_t seat, std::int16_t, std::int16_t) override {
    // Searches the hand for the first place holding `substituteFrom` and returns its neighbour. A
    // value of 0 switches the search off, and the bound p + 1 keeps the neighbour inside the hand.
    ++hookCalls;
    for (int p = 0; substituteFrom != 0 && p + 1 < kHandPlaces; ++p)
      if (image.seats[seat].hand[p] == substituteFrom) return image.seats[seat].hand[p + 1];
    return -1;
  }
  // Agrees at all times and is not counted, so a test can see the announcement itself without
  // changing the number of hook calls.
  bool CanAnnounceSau(std::int16_t) override { return true; }

  int hookCalls = 0;
  std::int16_t substituteFrom = 0;
};

class PlayHooksTest : public StartedEngineTest<HookedEngine> {
 protected:
};

TEST_F(PlayHooksTest, AHumanCardIsBookedUnchangedAndAComputerCardPassesTheHooks) {
  DealHand(engine, 0, "KA KA XD HT PA");
  engine.PlayCard(0, Card("KA"), kReasonHumanCard);
  EXPECT_EQ(engine.hookCalls, 0);
  EXPECT_EQ(engine.sauAnnouncer, -1);

  // Clears seat 0's place in the trick so that it can play its second Karo As there, this time
  // with a computer's reason. Three calls mean one for each counting hook, and the Sau is
  // announced along with the card.
  engine.image.play.trickCards[0] = 0;
  engine.PlayCard(0, Card("KA"), 11);
  EXPECT_EQ(engine.hookCalls, 3);
  EXPECT_EQ(engine.sauAnnouncer, 0);
}

TEST_F(PlayHooksTest, SubstitutionAfterPlayMovesThePlayOnePlaceUp) {
  DealHand(engine, 2, "K9 KK KT");
  // The hand is K9, KK, KT, so asking for the Karo König makes the hook answer with the Karo 10
  // above it. The trick, the log and the dealt place must then all show the Karo 10, the König
  // stays in the hand, and reason 29 is kept.
  engine.substituteFrom = Card("KK");
  engine.PlayCard(2, Card("KK"), 29);
  EXPECT_EQ(SeatHand(engine, 2), "K9 KK");
  EXPECT_EQ(engine.image.play.trickCards[2], Card("KT"));
  EXPECT_EQ(engine.moveLogs[2]->entries[0].card, Card("KT"));
  EXPECT_EQ(engine.moveLogs[2]->entries[0].reason, 29);
  EXPECT_EQ(engine.image.seatPlaces[2].places[2], Card("KT"));
}

TEST_F(PlayTest, TrialModeTouchesOnlyTheTrickPlaceAndTheTrialWords) {
  for (int s = 0; s < kMaxSeats; ++s) DealHand(engine, s, kDeal[s]);
  PlayTrick("PA P9");
  engine.image.play.seatToMove = 2;
  std::uint8_t before[kEngineImageBytes] = {};
  WriteEngineImage(engine.image, before);
  // The logs are copied whole because they are not part of the state written to bytes.
  MoveLog logsBefore[kMaxSeats];
  for (int s = 0; s < kMaxSeats; ++s) logsBefore[s] = *engine.moveLogs[s];

  engine.BeginTrial();
  ASSERT_TRUE(engine.PlayCard(2, Card("KK"), 29));
  EXPECT_EQ(engine.image.play.trickCards[2], Card("KK"));
  EXPECT_EQ(engine.trialReason, 29);
  // The trial notes a place in the hand, not a card, and the card still lies there because a trial
  // does not take it out.
  EXPECT_EQ(engine.image.seats[2].hand[engine.trialPlace], Card("KK"));
  EXPECT_EQ(engine.WinningCardOfTrick(), Card("KK"));  // the tentative card lies in the trick

  std::uint8_t during[kEngineImageBytes] = {};
  WriteEngineImage(engine.image, during);
  // The state is stored in words of two bytes. The trick places begin at word 14 of the play
  // state, so the place of seat 2 is word 16, at byte offset 32. The loop skips its two bytes and
  // expects all others to be unchanged.
  const std::size_t trickPlace = engine_image::kPlayState + 2 * (14 + 2);
  for (std::size_t i = 0; i < kEngineImageBytes; ++i)
    if (i != trickPlace && i != trickPlace + 1) { ASSERT_EQ(before[i], during[i]) << "byte " << i; }

  // Ending the trial takes the tentative card off the table again, so the written state must equal
  // the first one byte for byte, now including the trick place.
  engine.EndTrial(2);
  std::uint8_t after[kEngineImageBytes] = {};
  WriteEngineImage(engine.image, after);
  EXPECT_EQ(std::memcmp(before, after, kEngineImageBytes), 0);
  for (int s = 0; s < kMaxSeats; ++s)
    EXPECT_EQ(std::memcmp(&logsBefore[s], engine.moveLogs[s], sizeof(MoveLog)), 0);
  EXPECT_EQ(engine.trialReason, 29);  // the trial words keep their last values

  // Committing the noted play books it as usual.
  engine.ApplyPlay(2, engine.trialPlace, engine.trialReason);
  // ApplyPlay took the place and the reason noted in the trial, so the choice was not worked out
  // again. Seat 2 was dealt eight trumps and now has seven.
  EXPECT_EQ(engine.image.play.trickCards[2], Card("KK"));
  EXPECT_EQ(engine.moveLogs[2]->count, 1);
  EXPECT_EQ(engine.image.seats[2].row[kTrumpClass], 7);
}

// Frame services that count the memory blocks asked for.
class CountingServices : public FakeServices {
 public:
  // Counts the request and leaves the work to the base class, so the engine gets real memory and
  // runs as usual.
  void* AllocateMemory(std::size_t bytes) override {
    ++blockRequests;
    return FakeServices::AllocateMemory(bytes);
  }
  void* ResizeMemory(void* memory, std::size_t bytes) override {
    ++blockRequests;
    return FakeServices::ResizeMemory(memory, bytes);
  }
  int blockRequests = 0;
};

// The bound engine in a new game of the fixed deal, and the cards of its scripted tricks in the order of
// play, read before anything is counted.
void DealTheScript(TrickEngine& engine, std::int16_t (&cards)[kMaxTricks][kMaxSeats]) {
  engine.NewGame(false);
  engine.image.play.trickNumber = 1;
  for (int s = 0; s < kMaxSeats; ++s) DealHand(engine, s, kDeal[s]);
  for (int t = 0; t < kMaxTricks; ++t) {
    // Cards returns a vector, which takes heap memory. Copying its cards into a plain array keeps
    // that out of the loops being measured.
    const std::vector<std::int16_t> trick = Cards(kTricks[t].cards);
    for (int i = 0; i < kMaxSeats; ++i) cards[t][i] = trick[i];
  }
}

TEST(PlayMemoryTest, PlayAllocatesNothingAfterInit) {
  CountingServices services;
  InstallServices(&services);
  {
    // The inner block ends the life of the engine before the usual services return, so whatever
    // its destructor does still meets the services it was started with.
    TestRules rules;
    TrickEngine engine;
    engine.Init();
    // Init asks for exactly one block per seat. The counter is then set back to 0, so that
    // anything more is charged to play.
    EXPECT_EQ(services.blockRequests, kMaxSeats);
    engine.BindRules(rules.Record());
    std::int16_t cards[kMaxTricks][kMaxSeats];
    DealTheScript(engine, cards);

    services.blockRequests = 0;
    const long heapBefore = g_heapAllocations;
    int played = 0;
    for (int t = 0; t < kMaxTricks; ++t) {
      std::int16_t seat = engine.image.trickLeader;
      for (int i = 0; i < kMaxSeats; ++i) {
        engine.image.play.seatToMove = seat;
        // Each card is tried in a trial and then played for real. If the trial left a trace, the
        // real play could fail, and the count of played cards would miss 48.
        engine.BeginTrial();
        engine.PlayCard(seat, cards[t][i], 11);
        engine.EndTrial(seat);
        if (engine.IsLegalCard(seat, cards[t][i]) == 1 && engine.PlayCard(seat, cards[t][i], 11)) ++played;
        engine.WinningCardOfTrick();
        seat = engine.NextSeat(seat);
      }
      CloseTrick(engine);
    }
    // Starting another game belongs to the measured stretch too. The difference is taken before
    // the first check, so that the checks themselves cannot add to it.
    engine.NewGame(true);
    const long heapDuring = g_heapAllocations - heapBefore;
    EXPECT_EQ(played, 48);
    EXPECT_EQ(heapDuring, 0);
    EXPECT_EQ(services.blockRequests, 0);
  }
  // The counting services are a local object, so the shared ones must be installed again before
  // the test ends. The checks above do not leave the test early, so this line is reached even when
  // one fails.
  InstallServices(&TestServices());
}

// Every elementary, Sau and trump move, tried for each seat before each card of the deal, allocates
// nothing: the moves only read the engine and note their card in trial mode.
TEST(PlayMemoryTest, MovesAllocateNothing) {
  TestRules rules;
  // Sau, Supersau and all special points are switched on so that the moves depending on these
  // rules do more than return at once.
  rules.settings.withSau = 1;
  rules.settings.withSuperSau = 1;
  rules.settings.superSauRank = kRankNine;
  for (std::int16_t& rule : rules.settings.specialPoints) rule = 1;
  TrickEngine engine;
  engine.Init();
  engine.BindRules(rules.Record());
  std::int16_t cards[kMaxTricks][kMaxSeats];
  DealTheScript(engine, cards);
  const std::int16_t places[] = {0, 1, 2};
  const std::int16_t suits[] = {kHerz, kPik, kKreuz};

  const long heapBefore = g_heapAllocations;
  int played = 0;
  for (int t = 0; t < kMaxTricks; ++t) {
    std::int16_t seat = engine.image.trickLeader;
    for (int i = 0; i < kMaxSeats; ++i) {
      engine.image.play.seatToMove = seat;
      // For the leader no card lies in the trick and this is 0. The moves that take a winning card
      // are called with that value as well.
      const std::int16_t winning = engine.WinningCardOfTrick();
      // Gives each move a trial of its own, so the next one does not find the tentative card of
      // the last in the trick. The move comes in as a template parameter rather than a
      // std::function, which might allocate by itself.
      auto trial = [&](auto move) {
        engine.BeginTrial();
        move();
        engine.EndTrial(seat);
      };
      for (std::int16_t c = 0; c < kClassCount; ++c) {
        trial([&] { return engine.PlayHighestOfClass(seat, c); });
        trial([&] { return engine.PlaySecondHighestOfClass(seat, c); });
        trial([&] { return engine.PlayLowestOfClass(seat, c); });
      }
      trial([&] { return engine.PlayLowTrump(seat); });
      trial([&] { return engine.PlaySingleAce(seat); });
      trial([&] { return engine.PlaySingleAceEarly(seat, false); });
      trial([&] { return engine.PlayDealtSingleton(seat); });
      trial([&] { return engine.PlayLowestOfSelection(seat, 3, suits, places); });
      trial([&] { return engine.PlayHighestOfSelection(seat, 3, suits, places); });
      trial([&] { return engine.PlayLowestNineToKing(seat); });
      trial([&] { return engine.PlayLowestPlainCard(seat); });
      trial([&] { return engine.PlaySafestPlainCard(seat, true); });
      trial([&] { return engine.PlaySureCard(seat, true); });
      trial([&] { return engine.PlayHighGradeTrump(seat, winning, true); });
      trial([&] { return engine.PlayHighGradeTrumpOver(seat, winning, false); });
      trial([&] { return engine.PlayMiddleTrump(seat, winning); });
      trial([&] { return engine.PlaySmallTrump(seat, true); });
      trial([&] { return engine.TakeTrickWithFatTrump(seat, winning); });
      trial([&] { return engine.TakeBecauseWeWin(seat, winning); });
      trial([&] { return engine.TrumpTrick(seat, winning, true); });
      trial([&] { return engine.PlayTopValueTrump(seat, true); });
      trial([&] { return engine.PlayCheaperOfLastTwoTrumps(seat, 0); });
      trial([&] { return engine.PlayTopValueTrumpThird(seat, 0); });
      trial([&] { return engine.TakeWithSureTrumps(seat, winning); });
      // These judgements choose no card and so need no trial. Their answers are dropped, since
      // here only the allocations count.
      std::int16_t flags = 0;
      engine.IsSpecialCardAtRisk(flags);
      engine.ShouldAnnounceSau(seat);
      engine.ShouldAnnounceSupersau(seat);
      engine.AnnouncementHeadroom();
      trial([&] { return engine.LeadSpecialPointCard(seat, 15); });
      trial([&] { return engine.PlaySpecialPointCardOver(seat, winning, 9); });
      // After all the trials the scripted card is played for real. It is still legal and still
      // held only if the moves left the hand and the trick as they were.
      if (engine.IsLegalCard(seat, cards[t][i]) == 1 && engine.PlayCard(seat, cards[t][i], 11)) ++played;
      seat = engine.NextSeat(seat);
    }
    CloseTrick(engine);
  }
  EXPECT_EQ(played, 48);
  EXPECT_EQ(g_heapAllocations - heapBefore, 0);
}

// The judgements every card choice leans on: trick tests, announcements and the hand evaluation.
TEST(PlayMemoryTest, JudgementsAllocateNothing) {
  TestRules rules;
  for (std::int16_t& rule : rules.settings.specialPoints) rule = 1;
  TrickEngine engine;
  engine.Init();
  engine.BindRules(rules.Record());
  std::int16_t cards[kMaxTricks][kMaxSeats];
  DealTheScript(engine, cards);
  // Gives the seats the strengths 2, 7, 12 and 17, so that the judgements run for four different
  // styles.
  for (int s = 0; s < kMaxSeats; ++s) engine.image.seats[s].row[kRowStrength] = static_cast<std::int16_t>(2 + 5 * s);
  const GameKindRecord solos[] = {{kKaro, kKindSuitSolo},       {kKreuz, kKindPureSuitSolo},
                                  {4, kKindDamenSolo},          {4, kKindDamenBubenSolo},
                                  {4, kKindDameBubeKoenigSolo}, {kHerz, kKindSuitBubenSolo},
                                  {4, kKindFleischloser}};

  const long heapBefore = g_heapAllocations;
  int played = 0;
  for (int t = 0; t < kMaxTricks; ++t) {
    std::int16_t seat = engine.image.trickLeader;
    for (int i = 0; i < kMaxSeats; ++i) {
      engine.image.play.seatToMove = seat;
      engine.AnalysePosition(seat);
      const std::int16_t winning = engine.WinningCardOfTrick();
      engine.ShouldTakeTrick(winning, false);
      engine.FollowDecision(winning);
      for (std::int16_t c = 0; c < kClassCount; ++c) {
        engine.RateClassRisk(c);
        engine.CountSureWinners(seat, c);
        engine.IsClassWorthLeading(c);
        engine.OpponentsMayHoldClass(c, 40);
        engine.HoldsSureTopCard(c);
        engine.CountSeatsMayHold(c);
      }
      engine.IsPartnerTrumpStrong();
      engine.IsTrumpLeadWorthwhile(true, kTrumpClass);
      engine.TrumpGrade(cards[t][i]);
      engine.MayPlayHerzTen(seat, kHerzTen);
      engine.IsTrickSafeForOwnSide();
      engine.HasMoreHighTrumps(seat);
      EngineSeatBlock& block = engine.image.seats[seat];
      engine.EvaluateHand(block, engine.image.gameKind.trumpSuit, engine.image.gameKind.flags, seat, true);
      for (const GameKindRecord& kind : solos) {
        // The ratings work on a scratch copy, refilled for each kind. Whatever they write there
        // reaches neither the seat's real block nor the next kind. Each rating is called with
        // every kind in the list, including kinds it is not named after.
        EngineSeatBlock::Assign(engine.scratchBlock, block);
        engine.RateSuitSolo(engine.scratchBlock, kind, true, seat);
        engine.RatePureSuitSolo(engine.scratchBlock, kind, false, seat);
        engine.RateOneRankSolo(block.row[kRowRankMasks + 2], block.row[kRowRankCounts + 2],
                               engine.scratchBlock, kind, false, seat);
        engine.RateTwoRankSolo(block.row[kRowRankMasks + 2], block.row[kRowRankCounts + 2],
                               block.row[kRowRankMasks + 3], block.row[kRowRankCounts + 3],
                               engine.scratchBlock, kind, false, seat);
        engine.RateThreeRankSolo(engine.scratchBlock, kind, false, seat);
        engine.RateRankSuitSolo(block.row[kRowRankMasks + 3], block.row[kRowRankCounts + 3],
                                engine.scratchBlock, kind, false, seat);
        engine.RateNoTrumpKind(engine.scratchBlock, kind, 0, seat);
      }
      bool last = false;
      std::int16_t level = -1;
      engine.CanAnnounceNow(seat, 1, last);
      engine.NextPossibleAnnouncement(seat, level);
      engine.RateHandForAnnouncement(seat, false);
      engine.RateAnnouncementSituation(seat);
      engine.ChooseReConventionFolded(seat, 2.0, false);
      engine.MayAnnounceNow(seat, 1, 2);
      // Makes one real announcement, by the leader of the second trick, so the rest of the deal is
      // judged with an announcement standing. The level is 1 if the seat's own-party word is set
      // and 0 otherwise, the basic level of its party.
      if (t == 1 && i == 0) engine.MakeAnnouncement(seat, engine.image.seats[seat].row[kRowOwnParty] ? 1 : 0);
      if (engine.IsLegalCard(seat, cards[t][i]) == 1 && engine.PlayCard(seat, cards[t][i], 11)) ++played;
      seat = engine.NextSeat(seat);
    }
    CloseTrick(engine);
  }
  EXPECT_EQ(played, 48);
  EXPECT_EQ(g_heapAllocations - heapBefore, 0);
}

// Every lead, follow and discard strategy of the trick level for the seat to move, in a trial: they
// note their card and leave the deal as it is.
void TryEveryStrategy(TrickEngine& e, std::int16_t seat) {
  const std::int16_t w = e.WinningCardOfTrick();
  // The class of the card that is winning now, which is the trump class when a plain lead has been
  // trumped. On an empty trick there is no card to ask about, so the trump class stands in.
  const std::int16_t c = w != kNoCard ? e.CardClass(w) : kTrumpClass;
  // One trial covers all the strategies. Each tentative card goes to the same trick place and
  // replaces the one before, so a single EndTrial takes the last one back. The winning card was
  // read before, while the seat had not yet laid anything.
  e.BeginTrial();
  e.LeadLowCard();
  e.LeadSuitLikelyToGoRound();
  e.LeadSuitPartnerCanTrump(seat);
  e.LeadForPartnerToTrump(seat);
  e.LeadSuitPartnerLacks(seat);
  e.PlayTrumpLead(seat);
  e.PlayTopTrumpsAsDeclarer(seat);
  e.LeadSureTrumpForPartner(seat);
  e.PlayLastSureTrump(seat);
  e.PlayLowTrumpIfNoTeamInfo(seat, false);
  e.DrawTrumpsWithHighTrump(seat, false, true);
  e.PlayEarlyHighTrump(seat);
  e.LeadMiddleTrump(seat, true, true);
  e.PlayPartnerCard(seat);
  e.PlayFoxToPartner(seat);
  // These strategies answer a card on the table, so they are left out when the seat leads.
  if (w != kNoCard) {
    e.ChooseFollowCard(seat, w);
    e.FollowStrategyGuarded(seat, w, true);
    e.RuffRiskySuit(seat, w);
    e.TakeEarlyTrickForAces(seat, w);
    e.TakeTrickWithTrumpLate(0, w);
    e.TakeWithTrumpOverSmallTrumps(seat, w);
    e.TakeWithJointSureTrumps(seat, c, w);
    e.TryToTakeTrick(seat, c, w);
    e.TakeTrickSensibly(seat, w);
    e.PlaySecondHighestInLongSuit(seat, c);
    e.ShowReWhenTrumpWeak(seat, w);
    e.PlayLastTrump(seat, w);
    e.CanPartnerTakeFullCard(seat, w);
  }
  e.PlayLastTrumps(seat);
  e.ChoosePlainCard(seat, false);
  e.ChoosePlainCard(seat, true);
  e.ChooseDiscard(seat);
  e.DiscardTopOfPlainSuit(seat, false);
  e.DiscardPointsToReachTarget(seat);
  e.DiscardFromSingletonSuit(seat, 0, e.PositionInTrick(seat));
  e.PlayLowNineToKingFromSuit(seat);
  e.PlayLowFromSuitChoice(seat);
  e.PlayMostPointsOfSuit(seat);
  e.ApplyRuleStrategy(seat);
  e.EndTrial(seat);
}

TEST(PlayMemoryTest, StrategiesAllocateNothing) {
  TestRules rules;
  TrickEngine engine;
  engine.Init();
  engine.BindRules(rules.Record());
  std::int16_t cards[kMaxTricks][kMaxSeats];
  DealTheScript(engine, cards);
  // The strongest style tries the most rules.
  for (int s = 0; s < kMaxSeats; ++s) engine.image.seats[s].row[kRowStrength] = 17;

  const long heapBefore = g_heapAllocations;
  int played = 0;
  for (int t = 0; t < kMaxTricks; ++t) {
    std::int16_t seat = engine.image.trickLeader;
    for (int i = 0; i < kMaxSeats; ++i) {
      engine.image.play.seatToMove = seat;
      // Lead strategies are tried for following seats too, and discards for the leader, so the
      // code also runs in positions it was not chosen for. That must neither allocate nor disturb
      // the deal.
      TryEveryStrategy(engine, seat);
      if (engine.IsLegalCard(seat, cards[t][i]) == 1 && engine.PlayCard(seat, cards[t][i], 11)) ++played;
      seat = engine.NextSeat(seat);
    }
    CloseTrick(engine);
  }
  EXPECT_EQ(g_heapAllocations - heapBefore, 0);
  // The trials changed nothing: the whole deal still went as scripted.
  EXPECT_EQ(played, 48);
}

}  // namespace
