/*
 * Plays one seeded game with all three seats and judges each card by rules of its own.
 * PlaySimpleTable shuffles, deals and fills the record, then runs ten rounds of three Turn calls,
 * each round closed by CompleteTrick. Turn copies the seat's stored hand into the working copies,
 * lets the player choose, compares the result with the hand as it was, and stores the working copy
 * back. The shared record carries everything between turns, and CompleteTrick must empty the trick
 * places before the next lead.
 */
#include "players/simple/tests/simple_table.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "frame/random.h"
#include "games/skat/skat_game_record.h"
#include "players/simple/simple_skat_player.h"
#include "players/simple/tests/simple_position.h"

namespace simple_test {

namespace {

// One past the four suits 0 to 3, so it can't collide with a suit number.
constexpr int kTrumpClass = 4;

int Suit(int card) { return (card - 1) / 8; }
// An empty place also has zero in its low three bits, hence the first test.
bool IsJack(int card) { return card != 0 && (card & 7) == 0; }

struct Table {
  SkatGameRecord rec{};
  TableGame game = TableGame::Grand;
  bool natural = false;
  int trump = 5;
  TableOutcome outcome;

  void Fault(const std::string& text) {
    // Only the first fault's text is kept, as later ones often follow from it; the count goes on.
    if (outcome.faults++ == 0) outcome.firstFault = text;
  }

  // Jacks are tested before suits, so a jack follows trumps and not its printed suit. With trump
  // suit 2, cards 8 and 17 are both class 4, while card 1 stays class 0.
  int ClassOf(int card) const {
    if (natural) return Suit(card);
    if (IsJack(card)) return kTrumpClass;
    if (game == TableGame::SuitGame && Suit(card) == trump) return kTrumpClass;
    return Suit(card);
  }

  // A led card of 0 means the seat itself leads, so anything goes. Otherwise a card of another
  // class is legal only if no place of the hand holds the led class.
  bool Legal(const SkatSeatRecord& hand, int card, int led) const {
    if (led == 0 || ClassOf(card) == ClassOf(led)) return true;
    for (int p = 2; p < 12; ++p)
      if (hand.cards[p] != 0 && ClassOf(hand.cards[p]) == ClassOf(led)) return false;
    return true;
  }

  // Strength of a card in the trick: trumps first, then the led suit, other cards never win.
  int Strength(int card, int led) const {
    if (natural) return Suit(card) == Suit(led) ? card : -1;
    // Codes end at 32, so the steps of 100 keep the groups apart: the lowest jack, card 8, scores
    // 208 and beats trump card 23 with 123, which beats any plain card.
    if (IsJack(card)) return 200 + card;
    if (game == TableGame::SuitGame && Suit(card) == trump) return 100 + card;
    return Suit(card) == Suit(led) ? card : -1;
  }

  // Refreshes only the ace, ten and jack figures from the cards left. The counting goes through a
  // scratch record because SetHand would clear the hand's trump suit and flags.
  static void Recount(SkatSeatRecord& hand) {
    std::vector<std::uint8_t> cards;
    for (int p = 2; p < 12; ++p)
      if (hand.cards[p] != 0) cards.push_back(hand.cards[p]);
    SkatSeatRecord counted;
    SetHand(counted, cards);
    hand.aceMask = counted.aceMask;
    hand.tenMask = counted.tenMask;
    hand.jackMask = counted.jackMask;
    hand.aceCount = counted.aceCount;
    hand.tenCount = counted.tenCount;
    hand.jackCount = counted.jackCount;
  }

  SimpleMove Choose(int seat) {
    // In Ramsch rec.declarer is 0, but seat 0 plays as one of three equals, so the game is tested
    // first.
    const bool declarer = game != TableGame::Ramsch && seat == rec.declarer;
    if (natural) return declarer ? ChooseSimpleDeclarerNullCard(rec) : ChooseSimpleDefenderNullCard(rec);
    if (game == TableGame::Ramsch) return ChooseSimpleRamschCard(rec);
    if (game == TableGame::Grand)
      return declarer ? ChooseSimpleDeclarerGrandCard(rec) : ChooseSimpleDefenderGrandCard(rec);
    return declarer ? ChooseSimpleDeclarerSuitCard(rec) : ChooseSimpleDefenderSuitCard(rec);
  }

  void Turn(int seat) {
    const bool declarer = game != TableGame::Ramsch && seat == rec.declarer;
    SkatSeatRecord& stored = rec.seats[seat];
    // A copy, since stored is overwritten below and the checks need the hand before the card left
    // it.
    const SkatSeatRecord before = stored;
    // The declarer's copy is loaded for a defender's turn as well; the defender's own hand goes
    // into work2.
    rec.work = rec.seats[rec.declarer];
    if (!declarer) rec.work2 = stored;
    rec.seatToMove = static_cast<std::uint8_t>(seat);
    const int led = natural ? rec.trickCardNatural[rec.leader] : rec.trickCard[rec.leader];
    const SimpleMove move = Choose(seat);
    SkatSeatRecord& working = declarer ? rec.work : rec.work2;
    const int card = natural ? rec.trickCardNatural[seat] : rec.trickCard[seat];
    const std::string where = "seat " + std::to_string(seat) + " trick " + std::to_string(rec.trickNumber) +
                              ": " + Describe(move, natural);
    ++outcome.cards;
    // The entry point must both return the card and lay it in the seat's trick place, and the two
    // must agree.
    if (card == 0 || card != move.card) Fault(where + " placed no card or another one");
    int held = 0;
    int left = 0;
    for (int p = 2; p < 12; ++p) {
      held += before.cards[p] == card ? 1 : 0;
      left += working.cards[p] != 0 ? 1 : 0;
    }
    int had = 0;
    for (int p = 2; p < 12; ++p) had += before.cards[p] != 0 ? 1 : 0;
    if (held != 1) Fault(where + " played a card it does not hold");
    // With eight cards before the turn, exactly seven places may be filled after it.
    if (left != had - 1)
      Fault(where + " left " + std::to_string(left) + " of " + std::to_string(had) + " cards");
    if (!Legal(before, card, rec.leader == seat ? 0 : led)) Fault(where + " does not follow suit");
    if (move.reason == SimpleReason::LegalCardInstead || move.reason == SimpleReason::None)
      Fault(where + " came from no rule");
    stored = working;
    if (!natural) Recount(stored);
    // CompleteTrick counts points from trickCard in the trump-game order, so a Null declarer's
    // card is converted from the natural order here.
    if (natural && declarer) rec.trickCard[seat] = SkatCardFromDisplayOrder(rec.trickCard[seat]);
    rec.NoteVoidAfterCard();
  }

  void CompleteTrick() {
    const int leader = rec.leader;
    const int led = natural ? rec.trickCardNatural[leader] : rec.trickCard[leader];
    int winner = leader;
    for (int s = 0; s < 3; ++s) {
      const int card = natural ? rec.trickCardNatural[s] : rec.trickCard[s];
      const int best = natural ? rec.trickCardNatural[winner] : rec.trickCard[winner];
      // Starting from the leader with a strict comparison, a card that neither follows nor trumps
      // scores -1 and can't take over.
      if (Strength(card, led) > Strength(best, led)) winner = s;
    }
    int points = 0;
    for (int s = 0; s < 3; ++s) points += SkatRecordCardPoints(rec.trickCard[s]);
    // Ramsch scores each seat by itself; otherwise entry 0 is the declarer's side and entry 1 the
    // defenders'.
    const int side = game == TableGame::Ramsch ? winner : (winner == rec.declarer ? 0 : 1);
    rec.cardPoints[side] = static_cast<std::uint8_t>(rec.cardPoints[side] + points);
    rec.tookTrick[side] = 1;
    // Zero means an empty place, so old cards must go before the next trick.
    std::memset(rec.trickCard, 0, sizeof(rec.trickCard));
    std::memset(rec.trickCardNatural, 0, sizeof(rec.trickCardNatural));
    rec.leader = static_cast<std::uint8_t>(winner);
    ++rec.trickNumber;
  }
};

}  // namespace

TableOutcome PlaySimpleTable(std::uint32_t seed, TableGame game) {
  Table table;
  table.game = game;
  table.natural = game == TableGame::Null || game == TableGame::NullOuvert;
  RandomGenerator random(seed);
  std::uint8_t deck[32];
  for (int i = 0; i < 32; ++i) deck[i] = static_cast<std::uint8_t>(i + 1);
  // Each step swaps place i with a random place from 0 to i, so the deal depends on the seed
  // alone.
  for (int i = 31; i > 0; --i) std::swap(deck[i], deck[random.Next() % (i + 1)]);
  // Converted after the shuffle, so a seed deals the same cards in Null as in the other games.
  if (table.natural)
    for (std::uint8_t& card : deck) card = SkatCardToDisplayOrder(card);

  SkatGameRecord& rec = table.rec;
  rec.gameClass = table.natural                 ? kSkatClassNull
                  : game == TableGame::Grand    ? kSkatClassGrand
                  : game == TableGame::SuitGame ? kSkatClassSuit
                                                : kSkatClassRamsch;
  // Successive digits of the seed pick declarer, leader and trump suit, so these vary
  // independently. Seed 10 gives declarer 1, leader 0 and, in a suit game, trump suit 1.
  rec.declarer = game == TableGame::Ramsch ? 0 : static_cast<std::uint8_t>(seed % 3);
  rec.leader = static_cast<std::uint8_t>((seed / 3) % 3);
  rec.trickNumber = 1;
  rec.nullLeadSuit = kNoNullLeadSuit;
  rec.simpleLeadMark = kSimpleLeadMarkDeclared;
  for (int s = 0; s < 3; ++s)
    SetHand(rec.seats[s], std::vector<std::uint8_t>(deck + 10 * s, deck + 10 * s + 10));
  table.trump = game == TableGame::SuitGame ? static_cast<int>((seed / 9) % 4) : kRecordNoTrumpSuit;
  SkatSeatRecord& declarer = rec.seats[rec.declarer];
  // Set after the deal, because SetHand clears the whole seat record.
  declarer.trumpSuit = static_cast<std::uint8_t>(table.trump);
  declarer.gameFlags = table.natural              ? kGameNull | kGameNullPossible
                       : game == TableGame::Grand ? kGameGrand
                                                  : kGameSuit;
  if (game == TableGame::NullOuvert) declarer.nullVariant = kNullVariantOuvert;
  // Each seventh seed (7, 14, 21) announces Schwarz, in Ramsch too.
  if (game != TableGame::Null && game != TableGame::NullOuvert && seed % 7 == 0)
    declarer.gameFlags |= kGameSchwarzAnnounced;
  // Cards 30 and 31 of the deck were dealt to no seat: they are the Skat.
  for (int i = 30; i < 32; ++i) {
    const std::uint8_t card = deck[i];
    rec.argCard = card;
    rec.MarkCardPlayed();
    if (game != TableGame::Ramsch) {
      // The declarer's laid-away Skat: gone for the declarer only.
      rec.playedMaskB[card & 7] = static_cast<std::uint8_t>(rec.playedMaskB[card & 7] & ~(1 << Suit(card)));
      if (!table.natural && IsJack(card)) --rec.jacksPlayedB;
      // With the Skat counted for the declarer, both sides' points add up to 120 at the end of a
      // Grand or suit game.
      if (!table.natural)
        rec.cardPoints[0] = static_cast<std::uint8_t>(rec.cardPoints[0] + SkatRecordCardPoints(card));
    }
  }
  rec.work = declarer;

  for (int trick = 0; trick < 10; ++trick) {
    int seat = rec.leader;
    for (int i = 0; i < 3; ++i) {
      table.Turn(seat);
      seat = NextSeatOfThree(static_cast<std::int16_t>(seat));
    }
    table.CompleteTrick();
  }
  table.outcome.declarerPoints = rec.cardPoints[0];
  table.outcome.defenderPoints = rec.cardPoints[1];
  return table.outcome;
}

}  // namespace simple_test
