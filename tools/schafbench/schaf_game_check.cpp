/*
 * Follows a Schafkopf deal beside the table and its engine, reckons hands, sides, legal cards,
 * trick winners and points by itself, and records where the two disagree. Dealt starts afresh and
 * takes over the hands, Settled then fixes the kind of game, the trumps and the sides, CardPlayed
 * and TrickCompleted carry the play forward, and Scored holds the booked entry to the result. The
 * order matters, because each step reads what the earlier ones left in the shared members. The
 * ranks set by RankCards decide the classes of the cards, the trick winners and the Laufende
 * alike. A disagreement does not stop the check: it is counted and the play goes on.
 */
#include "tools/schafbench/schaf_game_check.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "frame/settings_records.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tools/benchlib/four_player_cards.h"
#include "games/schaf/schaf_table_controller.h"

namespace {

// Scored asks for this sum with the short deck as well as the full one, so the ranks left out of
// the short deck must count no points.
constexpr int kAllPoints = 120;
// Rank codes within a suit (the engine's card = 8 x suit + rank; the As is 8).
constexpr int kBube = 4;
constexpr int kDame = 5;
constexpr int kKoenig = 6;
constexpr int kAs = 8;
// Suit 3 and rank 5 give card 29.
constexpr int kCheckKreuzDame = 8 * 3 + kDame;
// The kind bits of the check (the masked kind word).
constexpr std::int32_t kRuf = 1;
constexpr std::int32_t kBetteln = 128;
constexpr std::int32_t kHochzeit = 0x2000;
// This bit, kAllPassed and kTout lie outside the mask 0x23FFF that yields kind_, while kRuf,
// kBetteln, kHochzeit and kSie lie inside it. Code that asks for one of the three must therefore
// look at kindWord_, not kind_.
constexpr std::int32_t kSoloistLeads = 0x4000;
constexpr std::int32_t kAllPassed = 0x8000;
constexpr std::int32_t kTout = 0x10000;
constexpr std::int32_t kSie = 0x20000;
// Score items.
constexpr int kCheckItemGame = 0;
constexpr int kCheckItemSchneider = 4;
constexpr int kCheckItemSchwarz = 5;
constexpr int kCheckItemLaufende = 8;
constexpr int kCheckItemPot = 9;
constexpr int kCheckItemBock = 17;
// The levels of the doublings in their order: Kontra, Re, Supra, Resupra.
constexpr int kDoublingOrder[4] = {0, 1, 8, 9};

// A 0 in `ranks` marks an unused place and is skipped.
bool IsRankTrump(int rank, const int (&ranks)[4]) {
  for (int r : ranks)
    if (r != 0 && r == rank) return true;
  return false;
}

std::string SeatText(int seat) { return "seat " + std::to_string(seat); }

}  // namespace

// The text of the first breach is kept and later ones only raise the count, so the message names
// the point where table and rules first parted.
void SchafGameCheck::Breach(const std::string& what) {
  if (breaches_++ == 0) firstBreach_ = what;
}

// Fills trumpRank_, plainRank_ and classCards_ from kind_ and trumpSuit_, which must be set before
// the call. After any change to those two it has to run again, or the tables describe the old
// game.
void SchafGameCheck::RankCards() {
  // The orders follow from the kind and the trump suit alone; every deal asks for the same few.
  struct KeptOrders {
    // Without this flag an unused slot, all zeros, would pass for the stored orders of kind 0 with
    // trump suit 0.
    bool valid = false;
    std::int32_t kind = 0;
    int trumpSuit = 0;
    // 33 places let the card codes 1 to 32 serve as the index directly; place 0 belongs to no
    // card.
    int trumpRank[33] = {};
    int plainRank[33] = {};
    std::uint32_t classCards[5] = {};
  };
  // Each thread has its own 16 slots, so checks running in parallel need no lock.
  thread_local KeptOrders kept[16];
  // Different games can share a slot: kind 1 with suit 1 gives 32 and kind 128 with suit 0 gives
  // 3968, both slot 0. The stored kind and suit are therefore compared before use, and a mismatch
  // simply overwrites the slot. The unsigned arithmetic keeps the index within 0 to 15 for any
  // input.
  KeptOrders& k = kept[(static_cast<std::uint32_t>(kind_) * 31u + static_cast<std::uint32_t>(trumpSuit_)) & 15u];
  if (k.valid && k.kind == kind_ && k.trumpSuit == trumpSuit_) {
    std::copy(std::begin(k.trumpRank), std::end(k.trumpRank), trumpRank_);
    std::copy(std::begin(k.plainRank), std::end(k.plainRank), plainRank_);
    std::copy(std::begin(k.classCards), std::end(k.classCards), classCards_);
    return;
  }
  RankByKind();
  std::fill(std::begin(classCards_), std::end(classCards_), 0);
  for (int card = 1; card <= 32; ++card) classCards_[ClassOf(card)] |= Bit(card);
  k.valid = true;
  k.kind = kind_;
  k.trumpSuit = trumpSuit_;
  std::copy(std::begin(trumpRank_), std::end(trumpRank_), k.trumpRank);
  std::copy(std::begin(plainRank_), std::end(plainRank_), k.plainRank);
  std::copy(std::begin(classCards_), std::end(classCards_), k.classCards);
}

// Lists the trumps from strongest to weakest and numbers them from n down to 1; the other cards
// get a plain rank from 8 down to 1 within their suit. A card has one of the two ranks and 0 in
// the other, which is what lets Beats tell trumps from plain cards.
void SchafGameCheck::RankByKind() {
  std::fill(std::begin(trumpRank_), std::end(trumpRank_), 0);
  std::fill(std::begin(plainRank_), std::end(plainRank_), 0);
  int ranks[4];
  CheckTrumpRanksOfKind(kind_, ranks);
  const bool withSuit = CheckKindHasTrumpSuit(kind_);
  if (kind_ == kBetteln) {
    // Betteln: no trumps; the 10 ranks between the Bube and the 9.
    static constexpr int kOrder[8] = {kAs, kKoenig, kDame, kBube, 7, 3, 2, 1};
    for (int suit = 0; suit < 4; ++suit)
      for (int i = 0; i < 8; ++i) plainRank_[8 * suit + kOrder[i]] = 8 - i;
    return;
  }
  int order[32];
  int n = 0;
  // Within one rank suit 3 is the strongest: the four Damen are listed as 29, 21, 13, 5.
  for (int r : ranks)
    if (r != 0)
      for (int suit = 3; suit >= 0; --suit) order[n++] = 8 * suit + r;
  // Here strength simply falls with the rank code, from 8 to 1. Betteln needs its own order
  // because rank 7, the 10, drops below the Bube there.
  static constexpr int kSuitOrder[8] = {kAs, 7, kKoenig, kDame, kBube, 3, 2, 1};
  // The rest of the trump suit follows the rank trumps. A card already listed by its rank must be
  // skipped, or it would be numbered a second time with a lower value. With Damen and Buben as
  // rank trumps this makes 8 + 6 = 14 trumps.
  if (withSuit)
    for (int r : kSuitOrder)
      if (!IsRankTrump(r, ranks)) order[n++] = 8 * trumpSuit_ + r;
  for (int i = 0; i < n; ++i) trumpRank_[order[i]] = n - i;
  for (int suit = 0; suit < 4; ++suit)
    for (int i = 0; i < 8; ++i) {
      const int card = 8 * suit + kSuitOrder[i];
      // Trumps keep the plain rank 0, so gaps can remain in a suit; only the order within the suit
      // matters.
      if (trumpRank_[card] == 0) plainRank_[card] = 8 - i;
    }
}

// A plain card has trump rank 0, so the one comparison settles trump against plain as well as
// trump against trump. Between two plain cards the later one must be of the same suit, so a
// discard cannot win however high it is.
bool SchafGameCheck::Beats(int later, int best) const {
  const int a = trumpRank_[later];
  const int b = trumpRank_[best];
  if (a > 0 || b > 0) return a > b;
  return CheckSuitOf(later) == CheckSuitOf(best) && plainRank_[later] > plainRank_[best];
}

// A suit outside 0 to 3, such as the -1 that stands for no call, gives 0 and does not reach the
// array.
int SchafGameCheck::CountOfSuit(int seat, int suit) const {
  return suit >= 0 && suit <= 3 ? std::popcount(hands_[seat] & classCards_[suit]) : 0;
}

// Compares the deal buffer and the engine's hands with hands_, seat by seat as bit masks. Without
// an engine hands_ stands in for its side, so that comparison finds nothing.
void SchafGameCheck::CheckHands(const SchafTableController& table, const char* when) {
  const SchafEngine* engine = table.Schaf();
  // The bit of every byte a place may hold (none for an empty place or a code outside the cards).
  static const struct Bits {
    std::uint32_t of[256] = {};
    Bits() {
      for (int card = 1; card <= 32; ++card) of[card] = Bit(card);
    }
  } kBits;
  // Four places a step, each into a word of its own: the loop's count and the chain of ORs stay short.
  auto mask = [](const std::uint8_t* places) {
    std::uint32_t m[4] = {};
    for (int p = 0; p < 12; p += 4) {
      m[0] |= kBits.of[places[p]];
      m[1] |= kBits.of[places[p + 1]];
      m[2] |= kBits.of[places[p + 2]];
      m[3] |= kBits.of[places[p + 3]];
    }
    return (m[0] | m[1]) | (m[2] | m[3]);
  };
  for (int seat = 0; seat < 4; ++seat) {
    const std::uint32_t deal = mask(table.deck + 12 * seat);
    const std::uint32_t held = engine != nullptr ? mask(engine->image.seats[seat].hand) : hands_[seat];
    // Equal masks settle the usual case; the cards are gone through one by one just to name those
    // that differ.
    if (deal == hands_[seat] && held == hands_[seat]) continue;
    for (int card = 1; card <= 32; ++card) {
      const bool own = (hands_[seat] & Bit(card)) != 0;
      if (((deal & Bit(card)) != 0) != own)
        Breach(std::string(when) + ": " + SeatText(seat) + ": the deal buffer " + (own ? "lacks " : "holds ") +
               CheckCardName(card));
      if (((held & Bit(card)) != 0) != own)
        Breach(std::string(when) + ": " + SeatText(seat) + ": the engine " + (own ? "lacks " : "holds ") +
               CheckCardName(card));
    }
  }
}

// The assignment wipes everything known of the previous deal, its breaches included, so the caller
// must read those before it calls this. The saved deck is then checked for completeness and the
// deal buffer gives the hands.
void SchafGameCheck::Dealt(const SchafTableController& table) {
  *this = SchafGameCheck{};
  const SchafSettings* rules = table.schafRules;
  if (table.Schaf() == nullptr || rules == nullptr) {
    Breach("no engine");
    return;
  }
  // Kept for Scored, which compares the pot's movement over the whole deal with the values of the
  // seats.
  potMoneyAtDeal_ = table.Schaf()->state.potMoney;
  const bool shortDeck = rules->shortDeck != 0;
  cardsPerSeat_ = shortDeck ? 6 : 8;
  // The short deck starts at rank 3: six ranks in four suits are 24 cards, 6 for each seat. The
  // full deck has 32, 8 for each.
  lowestRank_ = shortDeck ? 3 : 1;
  mode_ = rules->partnershipMode;
  callerMayNotLead_ = rules->callerMayNotLeadCalledSuit != 0;
  int count[33] = {};
  for (int p = 0; p < 48; ++p) {
    const int card = table.savedDeck[p];
    if (card >= 1 && card <= 32) {
      ++count[card];
    } else if (card != 0) {
      Breach("deal place " + std::to_string(p) + " holds " + std::to_string(card));
    }
  }
  for (int card = 1; card <= 32; ++card) {
    // A rank left out of the short deck is expected 0 times, so a stray one is reported like a
    // missing or doubled card.
    const int expected = CheckRankOf(card) >= lowestRank_ ? 1 : 0;
    if (count[card] != expected) Breach(CheckCardName(card) + " dealt " + std::to_string(count[card]) + " times");
  }
  for (int seat = 0; seat < 4; ++seat) {
    int n = 0;
    for (int p = 0; p < 12; ++p) {
      const int card = table.deck[12 * seat + p];
      if (card >= 1 && card <= 32) {
        hands_[seat] |= Bit(card);
        // hands_ loses cards during play, while dealt_ stays whole: who held the called card and
        // how long the run of Laufende is must still be answerable at the end.
        dealt_[seat] |= Bit(card);
        ++n;
      } else if (card != 0) {
        Breach(SeatText(seat) + " holds the code " + std::to_string(card));
      }
    }
    if (n != cardsPerSeat_) Breach(SeatText(seat) + " was dealt " + std::to_string(n) + " cards");
  }
  // The game is not yet known here, so the ranks of a Rufspiel with the rules' trump suit apply
  // until Settled replaces them.
  kind_ = kRuf;
  trumpSuit_ = rules->trumpHearts & 0xFF;
  RankCards();
  CheckHands(table, "deal");
}

// Counts the unbroken run of highest trumps on one side, positive for the declarer's side and
// negative for the other. If the declarer's side holds 29 and 21 but not 13, the result is 2; if
// it lacks 29 and 21 but holds 13, it is -2. A game without trumps gives 0.
int SchafGameCheck::CountLaufende() const {
  if (allPassed_ || hochzeit_ || declarer_ < 0) return 0;
  int order[32];
  int n = 0;
  for (int card = 1; card <= 32; ++card)
    if (trumpRank_[card] > 0 && CheckRankOf(card) >= lowestRank_) order[n++] = card;
  std::sort(order, order + n, [&](int a, int b) { return trumpRank_[a] > trumpRank_[b]; });
  // Asks who was dealt a card, not who holds it now, so that Scored gets the same count after the
  // play as Settled before it.
  auto side = [&](int card) {
    for (int s = 0; s < 4; ++s)
      if (Dealt(s, card)) return declarerSide_[s];
    return false;
  };
  int run = 0;
  while (run < n && side(order[run])) ++run;
  // Reached with 0 when the other side has the highest trump; the second loop then counts that
  // side's run from the top.
  if (run > 0) return run;
  while (run < n && !side(order[run])) ++run;
  return -run;
}

// Takes the chosen game from the engine and derives the ranks, the declarer and the sides. It must
// run before the first card, since LegalCode and Doublings rely on these members.
void SchafGameCheck::Settled(const SchafTableController& table) {
  const SchafEngine* engine = table.Schaf();
  const SchafSettings* rules = table.schafRules;
  if (engine == nullptr || rules == nullptr) return;
  kindWord_ = engine->image.gameKind.flags;
  kind_ = kindWord_ & 0x23FFF;
  allPassed_ = (kindWord_ & kAllPassed) != 0;
  hochzeit_ = kind_ == kHochzeit;
  trumpSuit_ = engine->image.gameKind.trumpSuit;
  // These games play with the rules' trump suit, so the suit in the engine's kind word is set
  // aside. This must happen before RankCards.
  if (allPassed_ || kind_ == kRuf || hochzeit_ || kind_ == 0) trumpSuit_ = rules->trumpHearts & 0xFF;
  // A passed-out deal is ranked like a Rufspiel; allPassed_ still tells the two apart wherever
  // sides or called suits matter.
  if (allPassed_) kind_ = kRuf;
  RankCards();
  leader_ = engine->image.trickLeader;
  partnerCards_[0] = rules->partnerKindA;
  partnerCards_[1] = rules->partnerKindB;
  std::fill(std::begin(declarerSide_), std::end(declarerSide_), false);
  declarer_ = -1;
  caller_ = -1;
  partner_ = -1;
  calledSuit_ = -1;
  calledCard_ = 0;
  auto holderOf = [&](int card) {
    for (int s = 0; s < 4; ++s)
      if (card >= 1 && card <= 32 && Dealt(s, card)) return s;
    return -1;
  };

  if (allPassed_) {
    // Ramsch and Leaster: every seat alone.
  } else if (kind_ == kRuf) {
    caller_ = engine->image.play.firstTeam[0];
    calledSuit_ = engine->state.currentCall.suit;
    // A valid suit means a call was made. Without one, mode_ decides between fixed partners (0)
    // and the holders of the two partner cards (1).
    if (calledSuit_ >= 0 && calledSuit_ <= 3) {
      const int rank = engine->state.currentCall.rank;
      // A rank outside 1 to 8 is taken as the As: suit 2 with rank 0 gives 8 x 2 + 8 = 24.
      calledCard_ = 8 * calledSuit_ + (rank >= 1 && rank <= 8 ? rank : kAs);
      partner_ = holderOf(calledCard_);
      if (calledSuit_ == trumpSuit_) Breach("the call names the trump suit");
      if (caller_ < 0 || caller_ > 3) {
        Breach("a call without a caller");
      } else {
        // The callable suits: the caller lacks the As and holds a card of the suit, or every As.
        bool callable[4] = {};
        bool any = false;
        for (int suit = 0; suit < 4; ++suit) {
          if (suit == trumpSuit_) continue;
          callable[suit] = rules->everyAceCallable != 0 ||
                           (!Dealt(caller_, 8 * suit + kAs) && [&] {
                             // Only a plain card makes the suit callable; a Dame of that suit is
                             // no help where Damen are trumps.
                             for (int card = 8 * suit + 1; card <= 8 * suit + 8; ++card)
                               if (Dealt(caller_, card) && trumpRank_[card] == 0) return true;
                             return false;
                           }());
          any = any || callable[suit];
        }
        // When no suit at all is callable, the choice is not held against the caller.
        if (any && !callable[calledSuit_])
          Breach(SeatText(caller_) + " called the " + CheckCardName(calledCard_) + ", which it may not call");
      }
      declarer_ = caller_;
      // If the caller was dealt the called card itself, partner_ is the same seat and the side has
      // one member.
      if (caller_ >= 0 && caller_ <= 3) declarerSide_[caller_] = true;
      if (partner_ >= 0) declarerSide_[partner_] = true;
    } else if (mode_ == 0) {
      // The seat after the dealer, wrapping from 3 to 0. The search for the Kreuz Dame starts
      // there, and the partner is the seat opposite: first seat 3 plays with seat 1.
      const int forehand = (table.dealer + 1) & 3;
      int first = -1;
      for (int k = 0; k < 4 && first < 0; ++k)
        if (Dealt((forehand + k) & 3, kCheckKreuzDame)) first = (forehand + k) & 3;
      if (first >= 0) {
        declarerSide_[first] = declarerSide_[(first + 2) & 3] = true;
        declarer_ = first;
      }
      if (caller_ != first) Breach("the fixed partners' first seat is " + std::to_string(caller_));
    } else if (mode_ == 1) {
      // One seat may hold both cards and then plays alone. The holder of the first card found is
      // taken as the declarer.
      for (int card : partnerCards_) {
        const int holder = holderOf(card);
        if (holder >= 0) {
          declarerSide_[holder] = true;
          if (declarer_ < 0) declarer_ = holder;
        }
      }
    } else {
      Breach("a Rufspiel without a call");
    }
  } else if (hochzeit_) {
    // Just the declarer's own seat is known now; Scored reads the partner from the engine's first
    // team after the play.
    declarer_ = static_cast<int>(engine->image.declarerSeat);
    if (declarer_ >= 0 && declarer_ <= 3) declarerSide_[declarer_] = true;
  } else {
    declarer_ = static_cast<int>(engine->image.declarerSeat);
    if (declarer_ < 0 || declarer_ > 3) {
      Breach("a game of kind " + std::to_string(kindWord_) + " without a declarer");
      declarer_ = -1;
    } else {
      declarerSide_[declarer_] = true;
    }
    const bool forced = (kindWord_ & kSoloistLeads) != 0;
    if (!forced && kind_ != kSie && (kind_ & rules->soloKinds) == 0)
      Breach("the solo kind " + std::to_string(kind_) + " is not allowed");
    if ((kindWord_ & kTout) != 0 && rules->withTout == 0) Breach("a Tout without the Tout rule");
    if (kind_ == kSie && rules->withTout == 0) Breach("a Sie without the Tout rule");
  }
  // Counted after the sides are fixed, because the run is measured against declarerSide_.
  const int laufende = CountLaufende();
  if (engine->state.laufende != laufende)
    Breach("the engine counts " + std::to_string(engine->state.laufende) + " Laufende, the rules " +
           std::to_string(laufende));
  CheckHands(table, "settled");
}

// Gives 1 for a card that may be played, 0 for one not held or not following the led class, and 2
// to 5 for the rules around the called suit. It judges the hand before the card leaves it, so
// CardPlayed must ask first and remove the card afterwards.
int SchafGameCheck::LegalCode(int seat, int card) const {
  if (!Holds(seat, card)) return 0;
  const bool leads = inTrick_ == 0;
  const int led = leads ? 0 : trick_[leader_];
  const int ledClass = leads ? -1 : ClassOf(led);
  if (!leads && ClassOf(card) != ledClass && HoldsClass(seat, ledClass)) return 0;
  if (kind_ != kRuf || allPassed_ || calledSuit_ < 0) return 1;
  const bool ofCalled = ClassOf(card) == calledSuit_;
  // tricks_ counts finished tricks, so with 8 cards the last trick is the one played when it
  // stands at 7. With a single card left, the limits on the called suit have to lapse.
  const bool lastTrick = tricks_ + 1 == cardsPerSeat_;
  const bool suitLed = (ledSuits_ >> calledSuit_ & 1) != 0 || lastTrick;
  const int held = CountOfSuit(seat, calledSuit_);
  if (callerMayNotLead_ && seat == caller_ && leads && ofCalled && !suitLed) {
    // A caller whose whole hand is of the called suit has nothing else to lead and is let through.
    if (std::popcount(hands_[seat]) != held) return 3;
  }
  if (!ofCalled) return 1;
  // The called As goes on another suit only once its suit was led (or in the last trick).
  if (!leads && card == calledCard_ && !HoldsClass(seat, ledClass)) return suitLed ? 1 : 4;
  // Outside mode 2 the caller must keep its last card of the called suit until that suit has been
  // led, and may not throw it on another one.
  if (!leads && mode_ != 2 && seat == caller_ && ledClass != calledSuit_ && !suitLed && held == 1) return 5;
  if (!leads && ledClass != calledSuit_) return 1;
  // The holder of the called card must play it when its suit is led, and must lead it if it leads
  // that suit. In mode 2 a holder of four or more cards of the suit is free to play a lower one.
  if (held != 1 && (held < 4 || mode_ != 2) && card != calledCard_ && Holds(seat, calledCard_)) return 2;
  return 1;
}

// Gives as a mask the cards LegalCode would answer with 1, and narrows by the led class first so
// that few cards need asking.
std::uint32_t SchafGameCheck::LegalCards(int seat) const {
  std::uint32_t cards = Hand(seat);
  // A seat that can follow the led class must: LegalCode refuses every other card.
  if (inTrick_ != 0) {
    const std::uint32_t led = classCards_[ClassOf(trick_[leader_])];
    if ((cards & led) != 0) cards &= led;
  }
  // Only the called-suit rules of a Rufspiel refuse more; there each card is asked.
  if (kind_ != kRuf || allPassed_ || calledSuit_ < 0) return cards;
  std::uint32_t legal = 0;
  // Clears the lowest set bit at each turn. Card n sits at bit n - 1: the mask 10010 in binary
  // yields cards 2 and 5.
  for (std::uint32_t left = cards; left != 0; left &= left - 1) {
    const int card = std::countr_zero(left) + 1;
    if (LegalCode(seat, card) == 1) legal |= Bit(card);
  }
  return legal;
}

// Called once the engine shows the card in the trick. A wrong card is reported but still entered,
// so the check's hands and trick stay in step with the table; the return value is 0 when there is
// no card to enter.
int SchafGameCheck::CardPlayed(const SchafTableController& table, int seat) {
  const SchafEngine* engine = table.Schaf();
  if (engine == nullptr || seat < 0 || seat > 3) return 0;
  const int card = engine->image.play.trickCards[seat];
  auto who = [&] { return "trick " + std::to_string(tricks_ + 1) + " " + SeatText(seat); };
  if (card < 1 || card > 32) {
    Breach(who() + " played no card");
    return 0;
  }
  // Doublings made before this card (the table asks before each card of the first trick).
  Doublings(table);
  // With seat 2 leading and two cards down, (2 + 2) & 3 makes it seat 0's turn.
  const int expected = (leader_ + inTrick_) & 3;
  if (seat != expected) Breach(who() + " played out of turn (seat " + std::to_string(expected) + " was to play)");
  if (played_[card]) Breach(CheckCardName(card) + " played twice");
  if (!Holds(seat, card)) {
    Breach(who() + " played " + CheckCardName(card) + " which it does not hold");
  } else {
    const int code = LegalCode(seat, card);
    if (code != 1)
      Breach(who() + " played " + CheckCardName(card) + (inTrick_ > 0 ? " on " + CheckCardName(trick_[leader_]) : std::string(" as lead")) +
             ", which the rules refuse (code " + std::to_string(code) + ")");
  }
  hands_[seat] &= ~Bit(card);
  played_[card] = true;
  trick_[seat] = card;
  // Doublings reads this count to tell whether a seat has played yet, which is why it is called
  // before the card is entered.
  ++seatCards_[seat];
  ++inTrick_;
  ++cardsPlayed_;
  return card;
}

// doublingsSeen_ carries over between calls, so an announcement is judged once although this runs
// before each card.
void SchafGameCheck::Doublings(const SchafTableController& table) {
  const SchafEngine* engine = table.Schaf();
  const SchafSettings* rules = table.schafRules;
  if (engine == nullptr || rules == nullptr) return;
  const AnnouncementList& list = engine->image.announcements;
  for (; doublingsSeen_ < list.count && doublingsSeen_ < kMaxAnnouncements; ++doublingsSeen_) {
    const AnnouncementEntry& entry = list.entries[doublingsSeen_];
    const int seat = entry.seat;
    ++doublings_;
    const std::string what = "doubling " + std::to_string(entry.level) + " by " + SeatText(seat);
    if (seat < 0 || seat > 3) {
      Breach(what);
      // Such a seat must not reach the arrays below; the loop still moves on to the next entry.
      continue;
    }
    // The position in the list must match the level: 0, 1, 8, 9. A fifth entry is refused by the
    // first test, before the order table is read.
    if (doublingsSeen_ >= 4 || entry.level != kDoublingOrder[doublingsSeen_])
      Breach(what + " out of the order Kontra, Re, Supra, Resupra");
    if (seatCards_[seat] > 0) Breach(what + " after its first card");
    // Re and Resupra belong to the declarer's side, Kontra and Supra to the other, so exactly one
    // side may make each level.
    const bool declarerLevel = entry.level == 1 || entry.level == 9;
    if (allPassed_ || hochzeit_) Breach(what + " in a game without doublings");
    if (kind_ == kBetteln && entry.level == 0) Breach(what + ": Kontra in a Betteln");
    if (declarerSide_[seat] != declarerLevel) Breach(what + " by the wrong side");
    if (rules->kontraRe == 0 || (entry.level >= 8 && rules->supResup == 0)) Breach(what + " without its rule");
  }
}

// Finds the winner and the points by the check's own ranks and compares them with the engine,
// which must already have made the winner its trick leader.
void SchafGameCheck::TrickCompleted(const SchafTableController& table) {
  const SchafEngine* engine = table.Schaf();
  if (engine == nullptr) return;
  auto which = [&] { return "trick " + std::to_string(tricks_ + 1); };
  if (inTrick_ != 4) Breach(which() + " completed with " + std::to_string(inTrick_) + " cards");
  // The lead counts as best at first and the others are tried in playing order, so a plain card
  // must match the lead's suit to win.
  int winner = leader_;
  for (int k = 1; k < 4; ++k) {
    const int seat = (leader_ + k) & 3;
    if (Beats(trick_[seat], trick_[winner])) winner = seat;
  }
  int points = 0;
  for (int card : trick_) points += CheckCardPoints(card);
  points_[winner] += points;
  tookTrick_[winner] = true;
  const int lead = trick_[leader_];
  // A led trump opens no suit, even when the card carries the sign of the called one. LegalCode
  // looks up this bit to see whether the called suit has been led.
  if (!IsTrump(lead)) ledSuits_ |= 1 << CheckSuitOf(lead);
  if (engine->image.trickLeader != winner)
    Breach(which() + ": the table gives it to " + SeatText(engine->image.trickLeader) + ", the rules to " +
           SeatText(winner));
  for (int seat = 0; seat < 4; ++seat)
    if (engine->image.play.pointsTaken[seat] != points_[seat])
      Breach(which() + ": " + SeatText(seat) + " has " + std::to_string(engine->image.play.pointsTaken[seat]) +
             " points, the rules " + std::to_string(points_[seat]));
  const EnginePlayState& play = engine->image.play;
  auto inFirstTeam = [&](int seat) { return play.firstTeam[0] == seat || play.firstTeam[1] == seat; };
  // The partner is known to everybody once the called As has fallen.
  if (calledCard_ != 0 && played_[calledCard_] && partner_ >= 0 && partner_ != caller_ && !inFirstTeam(partner_))
    Breach(which() + ": the called " + CheckCardName(calledCard_) + " fell, its holder is not in the first team");
  if (kind_ == kRuf && calledSuit_ < 0 && mode_ == 1 && !allPassed_) {
    // A partner card outside 1 to 32 counts as not played, which leaves the test below out.
    bool bothPlayed = true;
    for (int card : partnerCards_) bothPlayed = bothPlayed && card >= 1 && card <= 32 && played_[card];
    if (bothPlayed)
      for (int s = 0; s < 4; ++s)
        if (declarerSide_[s] && !inFirstTeam(s))
          Breach(which() + ": both partner cards fell, " + SeatText(s) + " is not in the first team");
  }
  // Advanced only after the comparisons, whose messages number the current trick as tricks_ + 1.
  ++tricks_;
  leader_ = winner;
  inTrick_ = 0;
  std::fill(std::begin(trick_), std::end(trick_), 0);
  CheckHands(table, "trick");
}

// Betteln is over once the declarer takes a trick, Tout and Sie once anyone else does. Other
// games, and a passed-out deal, run through all tricks.
bool SchafGameCheck::MayEndNow() const {
  if (tricks_ >= cardsPerSeat_) return true;
  if (declarer_ < 0 || allPassed_) return false;
  if (kind_ == kBetteln) return tookTrick_[declarer_];
  if ((kindWord_ & kTout) != 0 || kind_ == kSie)
    for (int s = 0; s < 4; ++s)
      if (s != declarer_ && tookTrick_[s]) return true;
  return false;
}

// The caller must note the number of entries and the totals before the table scores the deal. With
// `booked` false nothing may have changed; otherwise exactly one entry must have been added.
void SchafGameCheck::Scored(const SchafTableController& table, std::int32_t entriesBefore,
                            const std::int32_t (&totalsBefore)[4], bool booked) {
  const SchafEngine* engine = table.Schaf();
  const SchafSettings* rules = table.schafRules;
  if (engine == nullptr || rules == nullptr) return;
  const std::int32_t entries = ScoreListEntries(table.scoreList);
  const FourPlayerScoreHeader header = ScoreListHeader(table.scoreList);
  if (!booked) {
    if (entries != entriesBefore) Breach("a deal dealt again booked an entry");
    for (int seat = 0; seat < 4; ++seat)
      if (header.totals[seat] != totalsBefore[seat]) Breach("a deal dealt again moved the totals");
    return;
  }
  // Without exactly one new entry the last one need not belong to this deal, so nothing further is
  // compared.
  if (entries != entriesBefore + 1) {
    Breach("the score list went from " + std::to_string(entriesBefore) + " to " + std::to_string(entries) + " entries");
    return;
  }
  FourPlayerScoreEntry entry;
  if (!ReadScoreListEntry(table.scoreList, entries - 1, entry)) {
    Breach("the new entry cannot be read");
    return;
  }
  const GameScoreRecord& record = table.scoreRecord;
  const bool redeal = (kindWord_ & kAllPassed) != 0 && (engine->image.gameKind.trumpSuit & 0xFF) == 0xFF;
  if (!redeal) {
    if (!MayEndNow()) Breach("the game ended after " + std::to_string(tricks_) + " tricks");
    // A game that ended early leaves cards untaken, so the sum is tested just for a full set of
    // tricks.
    if (tricks_ == cardsPerSeat_) {
      int sum = 0;
      for (int p : points_) sum += p;
      if (sum != kAllPoints) Breach("the tricks hold " + std::to_string(sum) + " points");
    }
  }
  // The seat values sum to what the pot paid out less what it took in (a stake paid in is worth four
  // Rufspiel tariffs, and the pot keeps that money): the totals and the pot's money together never change.
  // The totals move by the values alone.
  int values = 0;
  for (std::int16_t v : entry.seatValues) values += v;
  const int stakeWorth = 4 * rules->tariffs[0];
  // With a tariff of 10, a seat paying one stake has -40 and the pot gains 40, which makes 0; a
  // pot paying out 40 gives the same with the signs turned.
  const int potTookIn = engine->state.potMoney - potMoneyAtDeal_;
  if (values + potTookIn != 0)
    Breach("the entry's seat values sum to " + std::to_string(values) + ", the pot took in " +
           std::to_string(potTookIn));
  for (int seat = 0; seat < 4; ++seat)
    if (header.totals[seat] != totalsBefore[seat] + entry.seatValues[seat])
      Breach("the total of " + SeatText(seat) + " is not the sum of its entries");
  if (entry.itemCount < 0 || entry.itemCount > kMaxScoreItems || record.count > kMaxScoreItems)
    Breach("the entry has " + std::to_string(entry.itemCount) + " items");

  int items = 0;
  int pots = 0;
  bool bock = false;
  bool schneider = false;
  bool schwarz = false;
  // -1 stands for no such item.
  int laufendeItem = -1;
  for (int i = 0; i < std::min<int>(record.count, kMaxScoreItems); ++i) {
    const int kind = record.items[i].kind;
    const int value = record.items[i].value;
    if ((kind & 0xFF) == kCheckItemPot) {
      // The game's own pot movement first, then a stake for each seat that said "Stock".
      if (pots == 0 && record.stockFlag != 0) {
        if (value != record.stockAmount) Breach("the pot item differs from the Stock amount");
      } else if (value != -stakeWorth) {
        Breach("a stake of the Stock is not worth four Rufspiel tariffs");
      }
      ++pots;
      continue;
    }
    items += value;
    bock = bock || kind == kCheckItemBock;
    schneider = schneider || kind == kCheckItemSchneider;
    schwarz = schwarz || kind == kCheckItemSchwarz;
    if (kind == kCheckItemLaufende) laufendeItem = value;
  }
  // One bit for each seat: 0101 in binary means two stakes, and the pot's own movement, if
  // flagged, adds a third item.
  const int stakes = std::popcount(static_cast<unsigned>(engine->state.stockSeats & 0xF));
  if (pots != (record.stockFlag != 0 ? 1 : 0) + stakes) Breach("the Stock is not booked once");
  if (!bock && items != record.value && std::abs(items) < 10922)
    Breach("the items sum to " + std::to_string(items) + ", the value is " + std::to_string(record.value));
  for (int seat = 0; seat < 4; ++seat)
    if (entry.cardPoints[seat] != points_[seat]) Breach("the entry's card points of " + SeatText(seat));
  if (redeal || allPassed_ || declarer_ < 0) return;

  // Schneider at 91 (90 for the other side), Schwarz, the Laufende.
  const EnginePlayState& play = engine->image.play;
  bool side[4];
  // In a Hochzeit declarerSide_ knows the declarer alone, so the engine's first team supplies both
  // partners.
  for (int s = 0; s < 4; ++s)
    side[s] = hochzeit_ ? play.firstTeam[0] == s || play.firstTeam[1] == s : declarerSide_[s];
  if (hochzeit_ && (engine->image.gameKind.flags & 0x23FFF) != kHochzeit) return;  // became another game
  int p = 0;
  bool otherTook = false;
  bool sideTook = false;
  for (int s = 0; s < 4; ++s) {
    if (side[s]) {
      p += points_[s];
      sideTook = sideTook || tookTrick_[s];
    } else {
      otherTook = otherTook || tookTrick_[s];
    }
  }
  const bool alone = (kindWord_ & kTout) != 0 || kind_ == kSie;
  if (kind_ == kBetteln || alone) return;
  if (tricks_ != cardsPerSeat_) return;
  const bool won = p >= 61;
  // At 60 to 60 fixed partners have no winner; in the other modes the declarer's side has simply
  // lost.
  if (!won && p == 60 && mode_ == 0) {
    if (record.value != 0 || record.winners[0] != -1) Breach("fixed partners at 60 all are scored");
    return;
  }
  // A losing side with 30 leaves 90 to its opponents, so they need one point less than a winning
  // declarer's side.
  const bool expectSchneider = won ? p >= 91 : p <= 30;
  if (schneider != expectSchneider) Breach("Schneider at " + std::to_string(p) + " points");
  // Asks for tricks and not points, because a side can take a trick that is worth nothing.
  const bool expectSchwarz = won ? !otherTook : !sideTook;
  if (schwarz != expectSchwarz) Breach("Schwarz " + std::string(schwarz ? "scored" : "missed"));
  const bool winnerSide = record.winners[0] >= 0 && record.winners[0] < 4 && side[record.winners[0]];
  if (winnerSide != won) Breach("the winners are the wrong side at " + std::to_string(p) + " points");
  if (rules->withRunners != 0) {
    // The length counts alike for either side, so the sign is dropped.
    const int laufende = std::abs(CountLaufende());
    const bool soloGame = declarer_ >= 0 && (engine->image.gameKind.flags & 0x23FFF) != kRuf;
    const int minimum = soloGame ? rules->runnersFromSolo : rules->runnersFrom;
    // With a minimum of 3 and a tariff of 5, three Laufende must book 15, while two give -1,
    // meaning no item may appear.
    const int expected = laufende != 0 && laufende >= minimum ? laufende * rules->tariffs[8] : -1;
    if (expected >= 0 && laufendeItem != expected && std::abs(record.value) < 10922)
      Breach("the Laufende item is " + std::to_string(laufendeItem) + ", the rules " + std::to_string(expected));
    if (expected < 0 && laufendeItem >= 0) Breach("a Laufende item below the minimum");
  }
}
