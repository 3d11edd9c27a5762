// The Schafkopf card model: trumps and card orders of every kind checked against a plain reference, the
// Betteln order, class sizes and lowest cards with both decks, the solo test, the per-game reset and the
// saved layout of the level state.
#include <random>

#include "frame/record_layout.h"
#include "players/schaf/tests/schaf_fixture.h"

namespace {

// The reference: each kind's trumps from the highest down and its plain order from the highest down, as
// the rules of the game list them.
struct KindOrder {
  std::int32_t kind;
  std::string trumps;  // rank letters with suits, e.g. "XD PD ..."; "t" expands the trump suit's ranks
  // Ranks of the trump suit that rank below the listed trumps, from the highest down. An empty
  // string marks a kind without a trump suit, which the winner test relies on.
  std::string trumpSuitRanks;
  std::string plainRanks;
};

// A rank that is trump in all suits is missing from the plain order, so the Rufspiel lists neither
// D nor B there. Betteln has no trumps at all and places the ten below the Bube.
const KindOrder kOrders[] = {
    {kKindRufspiel, "XD PD HD KD XB PB HB KB", "ATK987", "ATK987"},
    {kKindPureSuitSolo, "", "ATKDB987", "ATKDB987"},
    {kKindSuitSolo, "XD PD HD KD XB PB HB KB", "ATK987", "ATK987"},
    {kKindBubenSolo, "XB PB HB KB", "", "ATKD987"},
    {kKindDamenSolo, "XD PD HD KD", "", "ATKB987"},
    {kKindSuitBubenSolo, "XB PB HB KB", "ATKD987", "ATKD987"},
    {kKindSuitDamenSolo, "XD PD HD KD", "ATKB987", "ATKB987"},
    {kKindBetteln, "", "", "AKDBT987"},
    {kKindBubenKoenigSolo, "XB PB HB KB XK PK HK KK", "", "ATD987"},
    {kKindDamenBubenSolo, "XD PD HD KD XB PB HB KB", "", "ATK987"},
    {kKindBubenDamenSolo, "XB PB HB KB XD PD HD KD", "", "ATK987"},
    {kKindKoenigSolo, "XK PK HK KK", "", "ATDB987"},
    {kKindDameBubeKoenigSolo, "XD PD HD KD XB PB HB KB XK PK HK KK", "", "AT987"},
    {kKindSie, "XD PD HD KD XB PB HB KB", "ATK987", "ATK987"},
};

// Indexed by suit code in the failure message, so the letters must stay in the order of the suit
// codes.
constexpr char kSuitLetters[] = "KHPX";

// Rank of the card among the kind's trumps (0 highest), or -1 for a plain card.
int TrumpIndex(const KindOrder& order, std::int32_t trumpSuit, std::int16_t card) {
  // The listed trumps are searched first, because a Herz Dame must count as a Dame and not as a
  // card of the trump suit.
  const std::vector<std::int16_t> trumps = Cards(order.trumps);
  for (std::size_t i = 0; i < trumps.size(); ++i)
    if (trumps[i] == card) return static_cast<int>(i);
  // Any code outside 0 to 3 means no trump suit; the tests pass 4 for that.
  if (trumpSuit < 0 || trumpSuit > 3 || SuitOf(card) != trumpSuit) return -1;
  std::string ranks;
  for (char r : order.trumpSuitRanks)
    if (r != ' ') ranks += r;
  // Suit trumps are numbered after the listed ones. In a Rufspiel with Herz, eight cards are
  // listed, so the Herz As gets 8 + 0 = 8 and the Herz 7 gets 8 + 5 = 13.
  const std::size_t at = ranks.find(CardName(card)[1]);
  return at == std::string::npos ? -1 : static_cast<int>(trumps.size() + at);
}

// Lower means stronger. The rank must occur in the plain order, which holds because the winner
// check asks only about cards that are not trumps.
int PlainIndex(const KindOrder& order, std::int16_t card) {
  return static_cast<int>(order.plainRanks.find(CardName(card)[1]));
}

// Walks round the table from the leader and keeps the best seat so far. A plain card can replace
// only a lower one of the same suit, so until a trump falls the best card stays in the led suit
// and discards never win.
int ReferenceWinner(const KindOrder& order, std::int32_t trumpSuit, const std::int16_t* cards, int leader) {
  int best = leader;
  for (int i = 1; i < 4; ++i) {
    const int s = (leader + i) % 4;
    const int t = TrumpIndex(order, trumpSuit, cards[s]);
    const int bestT = TrumpIndex(order, trumpSuit, cards[best]);
    if (t >= 0) {
      if (bestT < 0 || t < bestT) best = s;
    } else if (bestT < 0 && SuitOf(cards[s]) == SuitOf(cards[best]) &&
               PlainIndex(order, cards[s]) < PlainIndex(order, cards[best])) {
      best = s;
    }
  }
  return best;
}

}  // namespace

// Compares 14 kinds, 3 trump suits and 400 random tricks each, 16,800 in all, with the reference.
// The fixed seed and the plain modulo draw repeat the same tricks on every run, so a failure can
// be reproduced.
TEST_F(SchafTest, TrickWinnerOfEveryKindFollowsTheReference) {
  std::mt19937 random(27);
  for (const KindOrder& order : kOrders) {
    for (std::int32_t trumpSuit : {kKaro, kHerz, kKreuz}) {
      const bool suited = !order.trumpSuitRanks.empty();
      // Kinds without a trump suit get 4 and simply run three times with different random tricks.
      Game(order.kind, suited ? trumpSuit : 4);
      for (int round = 0; round < 400; ++round) {
        std::int16_t cards[4];
        for (int i = 0; i < 4; ++i) {
          bool fresh;
          do {
            // Card codes run from 1 to 32. A card already in the trick is drawn again, since one
            // deck cannot hold it twice.
            cards[i] = static_cast<std::int16_t>(random() % 32 + 1);
            fresh = true;
            for (int j = 0; j < i; ++j) fresh = fresh && cards[j] != cards[i];
          } while (!fresh);
        }
        const int leader = static_cast<int>(random() % 4);
        engine.image.trickLeader = static_cast<std::int16_t>(leader);
        // The table is indexed by seat, not by order of play, so the leader has to be set
        // separately.
        for (int s = 0; s < 4; ++s) engine.image.play.trickCards[s] = cards[s];
        const int expected = ReferenceWinner(order, suited ? trumpSuit : 4, cards, leader);
        // The last seat to play is three after the leader: with leader 2 it is (2 + 3) % 4 = 1.
        // Asking through that seat covers the full trick.
        ASSERT_EQ(engine.WinningSeatThrough(static_cast<std::int16_t>((leader + 3) % 4)), expected)
            << "kind " << order.kind << " trump suit " << kSuitLetters[trumpSuit] << ": " << CardName(cards[0])
            << " " << CardName(cards[1]) << " " << CardName(cards[2]) << " " << CardName(cards[3]) << " led by "
            << leader;
      }
    }
  }
}

TEST_F(SchafTest, BettelnRanksTheTenBelowTheBubeAndNoSuitBeatsTheLedOne) {
  Game(kKindBetteln, 4);
  EXPECT_EQ(CardName(engine.HigherCard(Card("HT"), Card("HB"))), "HB");
  EXPECT_EQ(CardName(engine.HigherCard(Card("HA"), Card("X7"))), "HA");
  engine.image.trickLeader = 0;
  const std::vector<std::int16_t> trick = Cards("H9 HK HT XA");
  for (int s = 0; s < 4; ++s) engine.image.play.trickCards[s] = trick[s];
  // The Herz König of seat 1 beats the 9 and the ten, and the Kreuz As does not follow suit. Asked
  // only through seat 0, the same table gives the leader, as later cards are left out.
  EXPECT_EQ(engine.WinningSeatThrough(3), 1);
  EXPECT_EQ(engine.WinningSeatThrough(0), 0);
}

TEST_F(SchafTest, BettelnSortsEachSuitUpInItsOwnOrder) {
  Game(kKindBetteln, 4);
  Deal(0, "HA HT H7 XB XT K8 PD H9");
  // The ten stands between the 9 and the As, and in Kreuz directly below the Bube, which is the
  // Betteln order and not the usual one.
  EXPECT_EQ(SeatHand(engine, 0), "K8 H7 H9 HT HA PD XT XB");
  // The deck rule has to change before NewDeal, and the kind is set again for the new deal before
  // the cards are given out.
  rules.shortDeck = 1;
  NewDeal();
  Game(kKindBetteln, 4);
  Deal(1, "HA HT XB XT PD H9");
  // Six cards fill the places 0 to 5, the places of the 7s and 8s stay empty.
  EXPECT_EQ(HandText(engine.image.seats[1].hand, 6), "H9 HT HA PD XT XB");
  EXPECT_EQ(engine.image.seats[1].hand[6], 0);
  EXPECT_EQ(engine.image.seats[1].hand[7], 0);
  EXPECT_EQ(engine.CardsPerHand(), 6);
  EXPECT_EQ(engine.LowestRankCode(), kRankNine);
}

// Sizes follow from the trump lists: a Rufspiel has 8 Damen and Buben plus 6 Herz cards, which
// makes 14. The short deck takes two cards from each suit, so kinds whose trumps are only picture
// cards keep their size.
TEST_F(SchafTest, ClassSizesAndLowestCardsOfBothDecks) {
  struct Row {
    std::int32_t kind;
    std::int16_t cardClass;
    int full;
    int shortDeck;
  };
  // Trump suit Herz; class 1 is the trump suit.
  const Row rows[] = {
      {kKindRufspiel, kTrumpClass, 14, 12}, {kKindRufspiel, kKaro, 6, 4},   {kKindRufspiel, kHerz, 14, 12},
      {kKindPureSuitSolo, kTrumpClass, 8, 6}, {kKindPureSuitSolo, kPik, 8, 6}, {kKindBubenSolo, kTrumpClass, 4, 4},
      {kKindBubenSolo, kKreuz, 7, 5},       {kKindSuitDamenSolo, kTrumpClass, 11, 9},
      {kKindSuitDamenSolo, kPik, 7, 5},     {kKindBetteln, kTrumpClass, 0, 0}, {kKindBetteln, kKaro, 8, 6},
      {kKindBubenKoenigSolo, kTrumpClass, 8, 8}, {kKindBubenKoenigSolo, kPik, 6, 4},
      {kKindDameBubeKoenigSolo, kTrumpClass, 12, 12}, {kKindDameBubeKoenigSolo, kKaro, 5, 3},
      {kKindSie, kTrumpClass, 14, 12},
  };
  // Only the rule is switched, without a new deal, so these functions have to follow the rule
  // itself.
  for (int deck = 0; deck < 2; ++deck) {
    rules.shortDeck = static_cast<std::int16_t>(deck);
    for (const Row& row : rows)
      EXPECT_EQ(engine.ClassSize(row.cardClass, kHerz, row.kind), deck == 0 ? row.full : row.shortDeck)
          << "kind " << row.kind << " class " << row.cardClass << (deck ? " short deck" : "");
    // The lowest trump of a suited kind and the bottom card of a plain suit lose their 7 with the short deck.
    EXPECT_EQ(CardName(engine.LowestTrumpOfKind(kHerz, kKindRufspiel)), deck == 0 ? "H7" : "H9");
    EXPECT_EQ(CardName(engine.BottomCardOfClass(kHerz, kKindRufspiel, kPik)), deck == 0 ? "P7" : "P9");
    // Without a trump suit the lowest trump is the Karo Bube or König, the same in both decks.
    EXPECT_EQ(CardName(engine.LowestTrumpOfKind(kHerz, kKindBubenSolo)), "KB");
    EXPECT_EQ(CardName(engine.LowestTrumpOfKind(kHerz, kKindKoenigSolo)), "KK");
  }
}

TEST_F(SchafTest, OutstandingCardsOfTheShortDeckLeaveOutTheSevensAndEights) {
  rules.shortDeck = 1;
  NewDeal();
  Game(kKindRufspiel, kHerz);
  Deal(0, "PA P9 HD HA KK K9");
  Deal(1, "PK XD XB XA XT XK");
  Deal(2, "PT KD KB KA KT HK");
  Deal(3, "HB PD PB X9 HT H9");
  // The count is taken from the view of the seat to move and leaves out that seat's own cards.
  engine.image.play.seatToMove = 0;
  // Pik: As, 10, König, 9 in play; the seat holds two of them.
  EXPECT_EQ(engine.CountOutstandingOfClass(kPik), 2);
  // Trumps: four Damen, four Buben, Herz As, 10, König, 9: twelve, two of them held.
  EXPECT_EQ(engine.CountOutstandingOfClass(kTrumpClass), 10);
  // Seats 1, 2, 3 and 0 play in turn, which uses up every Pik card but the As held by seat 0. That
  // leaves none outstanding.
  PlayTrick(1, "PK PT HB P9");
  engine.image.play.seatToMove = 0;
  EXPECT_EQ(engine.CountOutstandingOfClass(kPik), 0);
}

// The kind can combine several bits. Tout alone does not turn a Rufspiel into a solo, while the
// all-passed bit makes it one even beside the Rufspiel bit. The thresholds also pin that a
// negative value comes back as 0.
TEST_F(SchafTest, SoloTestAndThresholds) {
  const struct {
    std::int32_t kind;
    bool solo;
  } kinds[] = {{kKindRufspiel, false},  {kKindRufspiel | kKindTout, false},
               {kKindHochzeit, false},  {0, false},
               {kKindAllPassed, true},  {kKindSie, true},
               {kKindSuitSolo | kKindTout, true}, {kKindBetteln, true},
               {kKindAllPassed | kKindRufspiel, true}};
  for (const auto& k : kinds) EXPECT_EQ(engine.IsSoloKind(0, k.kind), k.solo) << k.kind;
  const int thresholds[][2] = {{14, 8}, {15, 8}, {1, 1}, {-3, 0}};
  for (const auto& t : thresholds) EXPECT_EQ(engine.ScalePointThreshold(static_cast<std::int16_t>(t[0])), t[1]);
}

// Seat 0 plays alone against the other three. In a Tout it needs all 120 points, so 120 - 40 = 80
// remain, while one point is enough for a defender. In the ordinary solo the targets are 61 and
// 60: 61 - 40 = 21 and 60 - 25 = 35.
TEST_F(SchafTest, DefendersOfAToutNeedOnePointWhateverTheyHold) {
  Game(kKindSuitSolo | kKindTout, kHerz);
  engine.image.play.firstTeam[0] = 0;
  engine.image.play.secondTeam[0] = 1;
  engine.image.play.secondTeam[1] = 2;
  engine.image.play.secondTeam[2] = 3;
  engine.image.seats[0].row[kRowOwnParty] = 1;
  engine.positionAnalysis.firstGroup[0] = 0;
  // The -1 closes the group, so seat 0 has no partner in it.
  engine.positionAnalysis.firstGroup[1] = -1;
  engine.image.play.pointsTaken[0] = 40;
  engine.image.play.pointsTaken[2] = 25;
  EXPECT_EQ(engine.PointsToNextTarget(2), 1);
  EXPECT_EQ(engine.PointsToNextTarget(0), 80);
  Game(kKindSuitSolo, kHerz);
  EXPECT_EQ(engine.PointsToNextTarget(2), 35);
  EXPECT_EQ(engine.PointsToNextTarget(0), 21);
}

// Pot, calls, choice marks and rules are filled with unusual values first, so that a field NewGame
// forgets to reset, or wrongly clears, shows up.
TEST_F(SchafTest, NewGameKeepsThePotAndTheRulesAndStartsWithoutAGame) {
  engine.ValuePotAtTariff(3);
  engine.state.currentCall = SchafBidEntry{kPik, 1, kCalledRankAce};
  engine.state.callRecords[2].call = SchafBidEntry{kKaro, 0, kCalledRankAce};
  engine.image.seats[2].row[kRowChoiceMade] = 1;
  rules.allPassMode = 3;
  rules.trumpHearts = 0;
  engine.NewGame(false);
  EXPECT_EQ(engine.state.pot, 3);
  EXPECT_EQ(engine.state.potMoney, 3 * 40);
  EXPECT_EQ(engine.schafRules, &rules);
  EXPECT_EQ(engine.image.gameKind.flags, 0);
  EXPECT_EQ(engine.image.gameKind.trumpSuit, kKaro);
  EXPECT_EQ(engine.image.declarerSeat, -1);
  // The mode set in the rules has to arrive in the level state through NewGame.
  EXPECT_EQ(engine.state.allPassMode, 3);
  EXPECT_EQ(engine.state.currentCall.suit, -1);
  EXPECT_EQ(engine.state.callRecords[2].call.suit, -1);
  EXPECT_EQ(engine.state.callRecords[2].call.rank, -1);
  EXPECT_EQ(engine.image.seats[2].row[kRowChoiceMade], 0);
}

// The visitor reports each field to the coverage check, and a first fault equal to the full size
// means the saved bytes are covered without a gap or overlap. A change to the state's fields must
// keep the visitor and the byte count in step.
TEST(SchafLevelStateLayout, FieldsTileTheSavedBytes) {
  LayoutCoverage coverage(kSchafLevelStateBytes);
  SchafLevelState state;
  VisitSchafLevelState(coverage, state);
  EXPECT_EQ(coverage.FirstFault(), kSchafLevelStateBytes);
}
