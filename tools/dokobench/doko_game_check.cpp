/*
 * Follows a game of Doppelkopf in a model of its own and notes a breach wherever the table, its
 * main engine or the optional V4 build departs from it. Dealt resets the model, Exchanged and
 * Settled bring in the poverty swap, the trumps, the leader and the parties, and CardPlayed and
 * TrickCompleted then advance it. The calls must come in game order, because each step builds on
 * the state the previous one left. hands_ and packed_ hold the same cards in two forms and must
 * change together. Scored comes last and recomputes the result from the recorded tricks, parties
 * and announced levels.
 */
#include "tools/dokobench/doko_game_check.h"

#include <algorithm>
#include <cstring>

#include "builds/doko_v4_facade.h"
#include "builds/v4/doko_v4_engine.h"
#include "engine/four_player_engine.h"
#include "frame/settings_records.h"
#include "games/doko/doko_table_controller.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tools/benchlib/four_player_cards.h"

namespace {

constexpr int kAllPoints = 240;
// Suits count from 0 in the order Karo, Herz, Pik, Kreuz, so the Herz 10 is 8 x 1 + 7 = 15, the
// Karo As 8 x 0 + 8 = 8 and the Kreuz Dame 8 x 3 + 5 = 29.
constexpr int kDolle = 15;
constexpr int kCheckKaroAs = 8;
constexpr int kCheckKreuzDame = 29;
constexpr int kCheckKreuzBube = 28;
// Rank codes within a suit (the engine's card = 8 x suit + rank; the As is 8).
constexpr int kBube = 4;
constexpr int kDame = 5;
constexpr int kKoenig = 6;

// The kinds in which card 15 is the top trump. Kind 0 is what the mask in Settled leaves of a bare
// 0x8000; kind 4 is also what TrickCompleted sets for a Hochzeit without a partner.
bool HerzTenIsTrump(std::int32_t kind) { return kind == 0 || kind == 1 || kind == 4 || kind == 0x2000; }

}  // namespace

// Keeps the text of the first breach and just counts the later ones, which often follow from it.
// Dealt does not reset either, so they add up over the games of one object.
void DokoGameCheck::Breach(const std::string& what) {
  if (breaches_++ == 0) firstBreach_ = what;
}

// Rebuilds rank_ from kind_, trumpSuit_ and the Sau flags, so it must run again whenever one of
// these changes. A rank of 0 means no trump, and IsTrump, ClassOf and Beats all rest on that.
void DokoGameCheck::RankTrumps() {
  int ranks[4];
  CheckTrumpRanksOfKind(kind_, ranks);
  rank_[0] = 0;
  for (int card = 1; card <= 32; ++card) {
    int rank = 0;
    const int suit = CheckSuitOf(card);
    // The list ends at the first 0. Its first rank gives 90 to 93 by suit and its second 80 to 83,
    // so the rank outweighs the suit: a Kreuz card of the second rank (83) stays below a Karo card
    // of the first (90).
    for (int i = 0; i < 4 && ranks[i] != 0 && rank == 0; ++i)
      if (CheckRankOf(card) == ranks[i]) rank = 90 - 10 * i + suit;
    // Plain trump-suit cards get 11 to 18, below the listed ranks (60 at the least). The test for
    // 0 keeps a listed card of the trump suit, such as its Dame, at its higher rank.
    if (rank == 0 && CheckKindHasTrumpSuit(kind_) && suit == trumpSuit_) rank = 10 + CheckRankOf(card);
    if (card == kDolle && HerzTenIsTrump(kind_)) rank = 100;
    rank_[card] = rank;
  }
  // Set last so that it overrides the ranks above: 200 lifts the Karo As over the Herz 10 (100),
  // and 210 puts the Supersau over both.
  if (sau_) rank_[kCheckKaroAs] = 200;
  if (sau_ && supersau_ && supersauCard_ >= 1 && supersauCard_ <= 32) rank_[supersauCard_] = 210;
}

// Not symmetric: the arguments must come in playing order, because between two equal cards the
// earlier one stands.
bool DokoGameCheck::Beats(int later, int best) const {
  const int a = TrumpRank(later);
  const int b = TrumpRank(best);
  if (a > 0 || b > 0) {
    // The one pair of equal cards where the later may win, depending on the rule read in Dealt.
    if (later == kDolle && best == kDolle && a > 0) return secondHerzTenBeats_;
    return a > b;
  }
  // Within a suit the card code rises with strength: 24 beats 23, a second 24 does not beat the
  // first, and a card of another suit never takes the trick.
  return CheckSuitOf(later) == CheckSuitOf(best) && later > best;
}

bool DokoGameCheck::HoldsClass(int seat, int cardClass) const {
  for (int card = 1; card <= 32; ++card)
    if (hands_[seat][card] > 0 && ClassOf(card) == cardClass) return true;
  return false;
}

namespace {

// A hand of twelve places as packed counts; cards outside 1..32 are left out.
struct PackedBits {
  // Sized for every value a byte can have, so Packed needs no range check: 0 and codes above 32
  // add nothing.
  std::uint64_t of[256] = {};
  PackedBits() {
    for (int card = 1; card <= 32; ++card) of[card] = std::uint64_t{1} << (2 * (card - 1));
  }
};
const PackedBits kPackedBits;

// The sum does not depend on the order of the places, so hands sorted differently compare equal.
// Two bits count up to 3; a fourth equal card would carry into the next card's count.
std::uint64_t Packed(const std::uint8_t* places) {
  std::uint64_t packed = 0;
  for (int p = 0; p < 12; ++p) packed += kPackedBits.of[places[p]];
  return packed;
}

// Names the lowest card whose counts differ. The 32 cards fill all 64 bits, so "?" can only come
// from equal values.
std::string Difference(std::uint64_t held, std::uint64_t expected) {
  for (int card = 1; card <= 32; ++card) {
    const auto a = static_cast<int>(held >> (2 * (card - 1)) & 3u);
    const auto b = static_cast<int>(expected >> (2 * (card - 1)) & 3u);
    if (a != b) return std::to_string(a) + " x " + CheckCardName(card) + " (not " + std::to_string(b) + ")";
  }
  return "?";
}

}  // namespace

// Compares the deal buffer and whichever engines exist with packed_. As CardPlayed takes a played
// card out of packed_, all of them must have dropped it from their twelve places by the time this
// runs.
void DokoGameCheck::CheckHands(const DokoTableController& table, const char* when) {
  const FourPlayerEngine* engine = table.Engine();
  const DokoV4Facade* alternative = table.Alternative();
  const DokoV4Engine* build = alternative != nullptr ? alternative->Engine() : nullptr;
  for (int seat = 0; seat < 4; ++seat) {
    // A lambda, so that the text is built only when there is a breach.
    auto where = [&] { return std::string(when) + ": seat " + std::to_string(seat) + ": "; };
    const std::uint64_t deal = Packed(table.deck + 12 * seat);
    if (deal != packed_[seat]) Breach(where() + "the deal buffer holds " + Difference(deal, packed_[seat]));
    if (engine != nullptr) {
      const std::uint64_t main = Packed(engine->image.seats[seat].hand);
      if (main != packed_[seat]) Breach(where() + "the main engine holds " + Difference(main, packed_[seat]));
    }
    if (build != nullptr) {
      const std::uint64_t held = Packed(build->image.seats[seat].hand);
      if (held != packed_[seat]) Breach(where() + "the V4 build holds " + Difference(held, packed_[seat]));
    }
  }
}

void DokoGameCheck::Dealt(const DokoTableController& table) {
  const FourPlayerEngine* engine = table.Engine();
  if (engine == nullptr) {
    Breach("no engine");
    return;
  }
  // The two rule queries are called through a non-const reference, while Engine() hands out a
  // const one.
  auto& e = const_cast<FourPlayerEngine&>(*engine);
  const bool withoutNines = e.IsWithoutNines();
  cardsPerSeat_ = withoutNines ? 10 : 12;
  secondHerzTenBeats_ = e.SecondHerzTenBeatsFirst();
  kind_ = 1;
  trumpSuit_ = 0;
  RankTrumps();
  std::uint8_t count[33] = {};
  int empty = 0;
  for (int p = 0; p < 48; ++p) {
    const int card = table.savedDeck[p];
    if (card == 0) {
      ++empty;
    } else if (card >= 1 && card <= 32) {
      ++count[card];
    } else {
      // Appended, not "..." + std::to_string(p): GCC 12 takes a literal put before a temporary string for an
      // overlapping copy once it inlines the insert (-Wrestrict, the 32-bit build).
      Breach(std::string("deal place ").append(std::to_string(p)).append(" holds ").append(std::to_string(card)));
    }
  }
  if (empty != (withoutNines ? 8 : 0)) Breach("the deal has " + std::to_string(empty) + " empty places");
  for (int card = 1; card <= 32; ++card) {
    const int rank = CheckRankOf(card);
    // Ranks 3 to 8 in four suits, twice each, make 48 cards; from the Bube (4) up they make 40,
    // which leaves the 8 empty places.
    const bool inDeck = rank >= (withoutNines ? kBube : 3);
    if (count[card] != (inDeck ? 2 : 0)) Breach(CheckCardName(card) + " dealt " + std::to_string(count[card]) + " times");
  }
  for (int seat = 0; seat < 4; ++seat) {
    std::fill(std::begin(hands_[seat]), std::end(hands_[seat]), 0);
    // The reference is taken from the deal buffer itself, so the CheckHands at the end of this
    // method really measures the engines against that buffer.
    packed_[seat] = Packed(table.deck + 12 * seat);
    int n = 0;
    for (int p = 0; p < 12; ++p) {
      const int card = table.deck[12 * seat + p];
      if (card >= 1 && card <= 32) {
        ++hands_[seat][card];
        ++n;
      }
    }
    if (n != cardsPerSeat_) Breach("seat " + std::to_string(seat) + " was dealt " + std::to_string(n) + " cards");
  }
  // hands_ shrinks as cards are played, while this copy stays. ThrownIn, Settled and ExpectedScore
  // need the hand as dealt, for instance to find who had the Kreuz Damen.
  std::memcpy(dealt_, hands_, sizeof(dealt_));
  std::fill(std::begin(party_), std::end(party_), -1);
  soloist_ = hochzeit_ = -1;
  hochzeitTrick_ = 0;
  announcementsSeen_ = 0;
  levels_[0] = levels_[1] = -1;
  sau_ = supersau_ = false;
  std::fill(std::begin(played_), std::end(played_), 0);
  std::fill(std::begin(points_), std::end(points_), 0);
  tricks_ = 0;
  inTrick_ = 0;
  cardsPlayed_ = 0;
  CheckHands(table, "deal");
}

// Takes the new hands of the two seats from the deal buffer, tests them against the old ones and
// only then adopts them. The other two seats keep their counts, so the closing CheckHands also
// shows a change to their hands.
void DokoGameCheck::Exchanged(const DokoTableController& table, int giver, int taker, int count) {
  const FourPlayerEngine* engine = table.Engine();
  if (engine == nullptr || giver < 0 || giver > 3 || taker < 0 || taker > 3 || giver == taker) {
    Breach("a poverty exchange between seats " + std::to_string(giver) + " and " + std::to_string(taker));
    return;
  }
  const int limit = table.rules != nullptr ? table.rules->trumpPovertyMax : 3;
  if (count < 0 || count > limit) Breach("a poverty exchange of " + std::to_string(count) + " cards");
  std::uint8_t after[4][33] = {};
  for (int seat : {giver, taker})
    for (int p = 0; p < 12; ++p) {
      const int card = table.deck[12 * seat + p];
      if (card >= 1 && card <= 32) ++after[seat][card];
    }
  // The giver hands over all its trumps of the normal game: Damen, Buben, the Karo suit and the Herz 10s.
  int giverTrumps = 0;
  for (int card = 1; card <= 32; ++card) {
    const int rank = CheckRankOf(card);
    if (rank == kDame || rank == kBube || CheckSuitOf(card) == 0 || card == kDolle) giverTrumps += hands_[giver][card];
  }
  if (giverTrumps != count || giverTrumps > limit)
    Breach("a poverty of " + std::to_string(giverTrumps) + " trumps gave " + std::to_string(count) + " cards");
  int moved = 0;
  for (int card = 1; card <= 32; ++card) {
    if (after[giver][card] + after[taker][card] != hands_[giver][card] + hands_[taker][card])
      Breach("the poverty exchange lost or doubled " + CheckCardName(card));
    // Counts the net gain of the taker. If it returns a card equal to one it received, the two
    // cancel: three cards given and one equal card returned give 2. That is why only more than
    // count is a breach.
    moved += std::max(0, after[taker][card] - hands_[taker][card]);
  }
  if (moved > count) Breach("the poverty exchange moved " + std::to_string(moved) + " cards, not " + std::to_string(count));
  for (int seat : {giver, taker}) {
    std::memcpy(hands_[seat], after[seat], sizeof(hands_[seat]));
    // Rebuilt from the same counts as hands_, so that the two forms stay in step.
    packed_[seat] = 0;
    for (int card = 1; card <= 32; ++card) packed_[seat] += std::uint64_t{after[seat][card]} << (2 * (card - 1));
  }
  CheckHands(table, "exchange");
}

void DokoGameCheck::ThrownIn(const DokoTableController& table, int seat) {
  if (seat < 0 || seat > 3 || table.rules == nullptr) {
    Breach("a throw-in of seat " + std::to_string(seat));
    return;
  }
  const DokoSettings& r = *table.rules;
  int koenige = 0;
  int nines = 0;
  for (int card = 1; card <= 32; ++card) {
    if (CheckRankOf(card) == kKoenig) koenige += dealt_[seat][card];
    if (CheckRankOf(card) == 3) nines += dealt_[seat][card];
  }
  const bool enoughKoenige = koenige >= r.throwInKings;
  const bool enoughNines = nines >= r.throwInNines;
  // With throwInAnd at 1 both counts must be met, otherwise one is enough. If both limits were 5,
  // a hand of five Könige and no nines would pass only in the second case.
  const bool may = r.throwIn != 0 && (r.throwInAnd == 1 ? enoughKoenige && enoughNines : enoughKoenige || enoughNines);
  if (!may)
    Breach("seat " + std::to_string(seat) + " threw in with " + std::to_string(koenige) + " Könige and " +
           std::to_string(nines) + " nines");
}

// Must run before the first card: it sets the trump ranks, the leader and the parties that
// CardPlayed, CheckAnnouncements and TrickCompleted rely on.
void DokoGameCheck::Settled(const DokoTableController& table) {
  const FourPlayerEngine* engine = table.Engine();
  if (engine == nullptr) return;
  // The mask drops 0x4000, the poverty bit 0x8000 and the throw-in bit 0x10000. Those two are read
  // from the unmasked word below.
  kind_ = engine->image.gameKind.flags & 0x23FFF;
  trumpSuit_ = engine->image.gameKind.trumpSuit;
  // Without rules this is 0, which RankTrumps takes as no Supersau card. With trump suit 3 and
  // rank 3 it would be 8 x 3 + 3 = 27.
  supersauCard_ = table.rules != nullptr ? 8 * trumpSuit_ + table.rules->superSauRank : 0;
  RankTrumps();
  // The leader comes from the engine just this once. From here on it is the winner the check finds
  // itself, so a wrong leader in a later trick shows up.
  leader_ = engine->image.trickLeader;
  std::fill(std::begin(party_), std::end(party_), -1);
  soloist_ = hochzeit_ = -1;
  const std::int32_t word = engine->image.gameKind.flags;
  // A thrown-in game has no parties; they stay at -1.
  if (word == 0x10000) return;
  if ((word & 0x8000) != 0) {
    for (int seat = 0; seat < 4; ++seat)
      party_[seat] = seat == table.povertySeat || seat == table.povertyTaker ? 1 : 0;
    if (table.povertySeat < 0 || table.povertyTaker < 0) Breach("a poverty game without its pair");
  } else if (kind_ == 0x2000) {
    // party_ stays at -1 for all seats until TrickCompleted finds the partner or turns the game
    // into a solo. The test for a negative seat must come first, as the seat then indexes dealt_.
    hochzeit_ = static_cast<int>(engine->image.declarerSeat);
    if (hochzeit_ < 0 || dealt_[hochzeit_][kCheckKreuzDame] != 2) Breach("a Hochzeit of a seat without both Kreuz Damen");
  } else if (IsSolo()) {
    soloist_ = static_cast<int>(engine->image.declarerSeat);
    if (soloist_ < 0) Breach("a solo without a soloist");
    for (int seat = 0; seat < 4; ++seat) party_[seat] = seat == soloist_ ? 1 : 0;
  } else {
    // If one seat was dealt both Kreuz Damen, it is alone in party 1; ExpectedScore then treats
    // the game as a solo.
    for (int seat = 0; seat < 4; ++seat) party_[seat] = dealt_[seat][kCheckKreuzDame] > 0 ? 1 : 0;
  }
  CheckHands(table, "settled");
}

bool DokoGameCheck::IsSolo() const { return kind_ > 1 && kind_ < 0x2000; }

void DokoGameCheck::CheckAnnouncements(const DokoTableController& table) {
  const FourPlayerEngine* engine = table.Engine();
  if (engine == nullptr) return;
  const auto& list = engine->image.announcements;
  // announcementsSeen_ persists between calls, so an entry is judged once, at the first call after
  // it appears, with the parties and levels of that moment.
  for (; announcementsSeen_ < list.count && announcementsSeen_ < 12; ++announcementsSeen_) {
    const auto& entry = list.entries[announcementsSeen_];
    const int seat = entry.seat;
    const int level = entry.level;
    const std::string what = "announcement " + std::to_string(level) + " of seat " + std::to_string(seat);
    if (seat < 0 || seat > 3 || level < 0 || level > 5) {
      Breach(what + " is no announcement");
      continue;
    }
    // Made while the rules switch them off: a breach of its own; the game is still judged with it.
    if (table.rules != nullptr && table.rules->kontraRe == 0) Breach(what + " while the announcements are off");
    if (hochzeit_ >= 0) {
      Breach(what + " while the Hochzeit is open");
      continue;
    }
    const int party = party_[seat];
    if (party < 0) {
      Breach(what + " by a seat of no known party");
      continue;
    }
    // Level 1 belongs to party 1 and level 0 to party 0. Levels from 2 up are open to both, but
    // must rise within the party.
    if ((level == 1 && party != 1) || (level == 0 && party != 0)) Breach(what + " by the wrong party");
    if (level <= levels_[party]) Breach(what + " not above its party's " + std::to_string(levels_[party]));
    // The deadline: the cards the seat still held (as with nines) when it announced, before or after its
    // card of the announcement's trick, shifted by the Hochzeit.
    if (entry.trick < tricks_ + 1 || entry.trick > tricks_ + 1) Breach(what + " is dated in trick " + std::to_string(entry.trick));
    // Counted from 12 even without nines, so the deadlines fall in the same tricks with either
    // deck. In trick 2 a seat that has not yet played holds 11, afterwards 10.
    const int held = 12 - (entry.trick - 1) - (entry.beforeOwnCard != 0 ? 0 : 1);
    // A Hochzeit decided in trick 1 shifts nothing, as in a normal game; decided in trick 3 it
    // allows every announcement two cards later.
    const int shift = std::max(1, hochzeitTrick_);
    bool inTime = false;
    if (level <= 1) {
      // Level 0 or 1 needs 11 cards. As a reply to the other party it may come later: with 10
      // cards to any announcement, with 9 if the other side has reached level 2, and so on down to
      // 6 against level 5.
      const int c = held + shift - 1;
      const int other = levels_[1 - party];
      inTime = c >= 11 || (other != -1 && (c >= 10 || (c == 9 && other > 1) || (c == 8 && other > 2) ||
                                           (c == 7 && other > 3) || (c == 6 && other == 5)));
    } else {
      // Without a shift level 2 needs 10 cards, level 3 needs 9, level 4 needs 8 and level 5 needs
      // 7.
      inTime = held >= 13 - level - shift;
    }
    if (!inTime) Breach(what + " after its deadline with " + std::to_string(held) + " cards");
    // Raised even after a breach above, so later announcements and the score are judged by what
    // the table accepted.
    levels_[party] = std::max(levels_[party], level);
  }
}

// Reads the card from the engine's trick, so the engine must have placed it already. When it
// returns 0 the model has not changed.
int DokoGameCheck::CardPlayed(const DokoTableController& table, int seat) {
  const FourPlayerEngine* engine = table.Engine();
  if (engine == nullptr || seat < 0 || seat > 3) return 0;
  const int card = engine->image.play.trickCards[seat];
  auto who = [&] { return "trick " + std::to_string(tricks_ + 1) + " seat " + std::to_string(seat); };
  if (card < 1 || card > 32) {
    Breach(who() + " played no card");
    return 0;
  }
  // An announced Sau or Supersau changes the trump order in mid-game. The ranks are redone before
  // the follow-suit test, which depends on which cards are trumps.
  const bool sau = engine->sauAnnouncer != -1;
  const bool supersau = engine->supersauAnnouncer != -1;
  if (sau != sau_ || supersau != supersau_) {
    sau_ = sau;
    supersau_ = supersau;
    RankTrumps();
  }
  // Seats wrap at 4: with leader 3 and two cards in the trick, (3 + 2) & 3 = 1 is to play.
  const int expected = (leader_ + inTrick_) & 3;
  if (seat != expected) Breach(who() + " played out of turn (seat " + std::to_string(expected) + " was to play)");
  if (hands_[seat][card] == 0) {
    Breach(who() + " played " + CheckCardName(card) + " which it does not hold");
  } else if (inTrick_ > 0) {
    const int ledClass = ClassOf(trick_[leader_]);
    // The card is still in hands_ here, but that cannot distort the result: its own class differs
    // from the one searched for.
    if (ClassOf(card) != ledClass && HoldsClass(seat, ledClass))
      Breach(who() + " played " + CheckCardName(card) + " and did not follow " + CheckCardName(trick_[leader_]));
  }
  // A card the seat does not hold was reported above and must not be taken off: the byte count
  // would wrap, and packed_ would borrow from the bits of other cards.
  if (hands_[seat][card] > 0) {
    --hands_[seat][card];
    packed_[seat] -= std::uint64_t{1} << (2 * (card - 1));
  }
  if (++played_[card] > 2) Breach(CheckCardName(card) + " played a third time");
  trick_[seat] = card;
  ++inTrick_;
  ++cardsPlayed_;
  return card;
}

void DokoGameCheck::TrickCompleted(const DokoTableController& table) {
  const FourPlayerEngine* engine = table.Engine();
  if (engine == nullptr) return;
  auto which = [&] { return "trick " + std::to_string(tricks_ + 1); };
  if (inTrick_ != 4) Breach(which() + " completed with " + std::to_string(inTrick_) + " cards");
  int winner = leader_;
  // Goes round in playing order from the leader, as Beats requires; trick_ itself is indexed by
  // seat.
  for (int k = 1; k < 4; ++k) {
    const int seat = (leader_ + k) & 3;
    if (Beats(trick_[seat], trick_[winner])) winner = seat;
  }
  int points = 0;
  for (int card : trick_) points += CheckCardPoints(card);
  points_[winner] += points;
  if (tricks_ < 12) {
    trickPoints_[tricks_] = points;
    trickWinner_[tricks_] = winner;
    trickLeader_[tricks_] = leader_;
    std::copy(std::begin(trick_), std::end(trick_), trickCards_[tricks_]);
  }
  if (hochzeit_ >= 0) {
    if (tricks_ < 3 && winner != hochzeit_) {
      // The first other seat to take one of the first three tricks is the partner.
      for (int seat = 0; seat < 4; ++seat) party_[seat] = seat == hochzeit_ || seat == winner ? 1 : 0;
      // tricks_ still counts the tricks before this one, so the first trick gives 1. This number
      // is the shift of the deadlines in CheckAnnouncements.
      hochzeitTrick_ = tricks_ + 1;
      hochzeit_ = -1;
    } else if (tricks_ >= 3) {
      // No partner: the Hochzeit player's solo.
      soloist_ = hochzeit_;
      // Reached when the fourth trick completes, as tricks_ is then 3. hochzeitTrick_ stays at 0,
      // so the deadlines get no shift.
      for (int seat = 0; seat < 4; ++seat) party_[seat] = seat == hochzeit_ ? 1 : 0;
      kind_ = 4;
      hochzeit_ = -1;
    }
  }
  // The engine must already have passed the lead to the winner and credited the points when this
  // method is called.
  if (engine->image.trickLeader != winner)
    Breach(which() + ": the table gives it to seat " + std::to_string(engine->image.trickLeader) + ", the rules to " +
           std::to_string(winner));
  for (int seat = 0; seat < 4; ++seat)
    if (engine->image.play.pointsTaken[seat] != points_[seat])
      Breach(which() + ": seat " + std::to_string(seat) + " has " + std::to_string(engine->image.play.pointsTaken[seat]) +
             " points, the rules " + std::to_string(points_[seat]));
  // Raised only now, because the messages, the trick records and the Hochzeit test above use the
  // number of tricks completed before.
  ++tricks_;
  leader_ = winner;
  inTrick_ = 0;
  std::fill(std::begin(trick_), std::end(trick_), 0);
  CheckHands(table, "trick");
}

// Works from the check's own tricks, parties and levels; from the table it takes the rules, the
// kind of game and the throw-in seat. Unused places in winners stay at -1, and the Bock doubling
// is left to Scored.
bool DokoGameCheck::ExpectedScore(const DokoTableController& table, int& value, int (&winners)[3]) const {
  const FourPlayerEngine* engine = table.Engine();
  const DokoSettings* r = table.rules;
  std::fill(std::begin(winners), std::end(winners), -1);
  value = 0;
  if (engine == nullptr || r == nullptr) return false;
  const std::int32_t word = engine->image.gameKind.flags;
  if (word == 0x10000) {
    // The seat that threw in is entered as winner of a negative value, so it pays: if it is also
    // the declarer, Scored expects -3 for it and +1 for each other seat.
    winners[0] = table.throwInSeat;
    value = r->threeMinusPoints != 0 ? -1 : 0;
    return true;
  }
  if (word == 0x8000) return true;  // a poverty nobody took: nobody wins
  // The parties at the end: a normal game whose Kreuz Damen were dealt to one seat is its silent solo.
  int party[4];
  std::copy(std::begin(party_), std::end(party_), party);
  bool solo = IsSolo();
  if (!solo && kind_ == 1 && (word & 0x8000) == 0) {
    for (int seat = 0; seat < 4; ++seat) {
      if (dealt_[seat][kCheckKreuzDame] != 2) continue;
      solo = true;
      for (int s = 0; s < 4; ++s) party[s] = s == seat ? 1 : 0;
    }
  }
  for (int p : party)
    if (p < 0) return false;
  int reP = 0;
  for (int seat = 0; seat < 4; ++seat)
    if (party[seat] == 1) reP += points_[seat];
  const int rl = levels_[1];
  const int kl = levels_[0];
  // Points a side needs for its level. Level 2 needs 151, which leaves the other side at most 240
  // - 151 = 89.
  auto targetOf = [](int level) {
    switch (level) {
      case 2: return 151;
      case 3: return 181;
      case 4: return 211;
      case 5: return 240;
      default: return 121;
    }
  };
  // True when `side` took every recorded trick. Points alone would not show this, since a trick
  // can be worth nothing and still count as taken.
  auto otherWonNoTrick = [&](int side) {
    for (int t = 0; t < tricks_ && t < 12; ++t)
      if (party[trickWinner_[t]] != side) return false;
    return true;
  };
  // A side reaches its target by points, an announced Schwarz by every trick.
  auto reaches = [&](int side, int level, int q, int target) { return level == 5 ? otherWonNoTrick(side) : q >= target; };
  // Re needs 121, but 120 is enough if it announced nothing and Kontra did.
  const int reTarget = rl >= 1 ? targetOf(rl) : (kl == -1 ? 121 : 120);
  int outcome = 1;  // 1 Re wins, 0 Kontra wins, -1 neither
  if (!reaches(1, rl, reP, reTarget)) {
    int kontraTarget = targetOf(kl);
    if (kl == 0) kontraTarget = rl != -1 ? 120 : 121;
    if (kl == -1 || kl == 1) kontraTarget = 120;
    outcome = 0;
    // Kontra can also miss its target. With kl = 2, rl = -1 and 100 points for Re, Re misses 120
    // and Kontra's 140 misses 151, so Re wins. If Re had announced level 2 as well, neither side
    // would win.
    if (!reaches(0, kl, 240 - reP, kontraTarget) && kl >= 1) outcome = rl == -1 || rl == 1 ? 1 : -1;
  }
  // Special tricks, in games that are no solo: + for the first party, - for the other.
  int specials = 0;
  if (!solo) {
    const bool sau = sau_;
    for (int t = 0; t < tricks_ && t < 12; ++t) {
      const int w = trickWinner_[t];
      int count = 0;
      bool allHerz = true;
      // A Herz card that is a trump, such as the Herz 10 in a normal game, spoils the heart round.
      for (int card : trickCards_[t]) allHerz = allHerz && CheckSuitOf(card) == 1 && !IsTrump(card);
      if (r->heartsGoRound != 0 && allHerz) ++count;
      if (r->specialPoints[4] != 0 && trickPoints_[t] >= 40) ++count;
      if (t == tricks_ - 1) {
        if (r->specialPoints[2] != 0 && trickCards_[t][w] == kCheckKreuzBube) ++count;
        if (r->specialPoints[1] != 0 && !sau && trickCards_[t][w] == kCheckKaroAs) ++count;
      }
      for (int j = 0; j < 4; ++j) {
        // Cards caught from the other party count, one by one; those of the winner and its partner
        // do not.
        if (j == w || party[j] == party[w]) continue;
        if (r->specialPoints[3] != 0 && trickCards_[t][j] == kCheckKreuzBube) ++count;
        if (r->specialPoints[0] != 0 && trickCards_[t][j] == kCheckKaroAs) ++count;
      }
      specials += party[w] == 1 ? count : -count;
    }
  }
  // The value of one side's record with its points q, its own level and the other side's level.
  auto sideValue = [&](int side, int q, int own, int other, bool won, bool levelItems) {
    int v = 1;
    if (won && side == 0 && !solo) ++v;
    if (rl >= 1) v += 2;
    if (kl >= 0) v += 2;
    v += (q >= 151) + (q >= 181) + (q >= 211) + (q >= 240 && otherWonNoTrick(side));
    if (levelItems) v += std::max(0, own - 1) + std::max(0, other - 1);
    for (int i = 2; i <= other; ++i)
      v += (i == 2 && q >= 120) || (i == 3 && q > 90) || (i == 4 && q > 60) || (i == 5 && q > 30);
    v += side == 1 ? specials : -specials;
    return v;
  };
  auto winnersOf = [&](int side) {
    int n = 0;
    for (int seat = 0; seat < 4 && n < 3; ++seat)
      if (party[seat] == side) winners[n++] = seat;
  };
  if (outcome == 1) {
    value = sideValue(1, reP, rl, kl, true, true);
    winnersOf(1);
  } else if (outcome == 0) {
    value = sideValue(0, 240 - reP, kl, rl, true, true);
    winnersOf(0);
  } else {
    // Neither side reached its target: both are valued without the winner's extra, and the levels
    // count only in a solo. The higher value is booked, and a tie goes to Kontra.
    const int re = sideValue(1, reP, rl, kl, false, solo);
    const int kontra = sideValue(0, 240 - reP, kl, rl, false, solo);
    value = re > kontra ? re : kontra;
    winnersOf(re > kontra ? 1 : 0);
  }
  return true;
}

// The three "before" values must be taken before the table books the game, as they are compared
// with the list and header after it.
void DokoGameCheck::Scored(const DokoTableController& table, std::int32_t entriesBefore,
                           const std::int32_t (&totalsBefore)[4], std::int16_t bockGamesBefore) {
  const FourPlayerEngine* engine = table.Engine();
  if (engine == nullptr) return;
  const std::int32_t word = engine->image.gameKind.flags;
  // Both are compared with the whole word: a poverty that was taken carries further bits and
  // counts as a played game.
  const bool unplayed = word == 0x10000 || word == 0x8000;
  if (tricks_ != (unplayed ? 0 : cardsPerSeat_)) Breach("the game ended after " + std::to_string(tricks_) + " tricks");
  int sum = 0;
  for (int p : points_) sum += p;
  if (sum != (unplayed ? 0 : kAllPoints)) Breach("the tricks hold " + std::to_string(sum) + " points");

  const std::int32_t entries = ScoreListEntries(table.scoreList);
  if (entries != entriesBefore + 1) {
    Breach("the score list went from " + std::to_string(entriesBefore) + " to " + std::to_string(entries) + " entries");
    return;
  }
  FourPlayerScoreEntry entry;
  if (!ReadScoreListEntry(table.scoreList, entries - 1, entry)) {
    Breach("the new entry cannot be read");
    return;
  }
  int values = 0;
  for (std::int16_t v : entry.seatValues) values += v;
  if (values != 0) Breach("the entry's seat values sum to " + std::to_string(values));
  const FourPlayerScoreHeader header = ScoreListHeader(table.scoreList);
  for (int seat = 0; seat < 4; ++seat)
    if (header.totals[seat] != totalsBefore[seat] + entry.seatValues[seat])
      Breach("the total of seat " + std::to_string(seat) + " is not the sum of its entries");
  if (entry.itemCount < 0 || entry.itemCount > kMaxScoreItems || table.scoreRecord.count > kMaxScoreItems)
    Breach("the entry has " + std::to_string(entry.itemCount) + " items");
  int items = 0;
  // Limited to the size of the item array, so an excessive count is reported above but not
  // followed here.
  for (int i = 0; i < std::min<int>(table.scoreRecord.count, kMaxScoreItems); ++i)
    items += table.scoreRecord.items[i].value;
  if (!unplayed && items != table.scoreRecord.value) Breach("the items sum to " + std::to_string(items) + ", the value is " +
                                               std::to_string(table.scoreRecord.value));
  for (int seat = 0; seat < 4; ++seat)
    if (entry.cardPoints[seat] != points_[seat]) Breach("the entry's card points of seat " + std::to_string(seat));

  // The score by the check's own rules.
  int value = 0;
  int winners[3];
  if (!ExpectedScore(table, value, winners)) {
    Breach("the parties of the game cannot be told");
    return;
  }
  // Bock doubles what the engine scored; a throw-in's points come after it and stay single.
  if (bockGamesBefore > 0 && !unplayed) value *= 2;
  if (table.scoreRecord.value != value)
    Breach("the game is worth " + std::to_string(value) + ", the table booked " + std::to_string(table.scoreRecord.value));
  int expectedWinners[3];
  // Sorted copies, since the order of the winners does not matter. The original order is kept
  // because winners[0] is read below to tell whether the soloist won.
  std::copy(std::begin(winners), std::end(winners), expectedWinners);
  std::int16_t booked[3];
  std::copy(std::begin(table.scoreRecord.winners), std::end(table.scoreRecord.winners), booked);
  std::sort(std::begin(expectedWinners), std::end(expectedWinners));
  std::sort(std::begin(booked), std::end(booked));
  for (int i = 0; i < 3; ++i)
    if (booked[i] != expectedWinners[i]) {
      Breach("the winners are not the rules' winners");
      break;
    }
  // A solo counts three times for the soloist.
  const bool solo = word == 0x10000 || ((word & 0x23FFF) > 1 && (word & 0x23FFF) < 0x2000);
  const int soloist = static_cast<int>(engine->image.declarerSeat);
  for (int seat = 0; seat < 4; ++seat) {
    const bool won = std::find(std::begin(winners), std::end(winners), seat) != std::end(winners);
    const bool soloWon = solo && winners[0] == soloist;
    // The soloist is the seat whose result matches soloWon. With a value of 2, a won solo gives +6
    // and three times -2, a lost one -6 and three times +2.
    const int factor = solo && (won == soloWon) ? 3 : 1;
    const int expected = (won ? 1 : -1) * factor * value;
    if (entry.seatValues[seat] != expected)
      Breach("seat " + std::to_string(seat) + " booked " + std::to_string(entry.seatValues[seat]) + ", not " +
             std::to_string(expected));
  }
  // The engine's teams at the end are the rules' parties.
  if (!unplayed) {
    const auto& play = engine->image.play;
    for (int seat = 0; seat < 4; ++seat) {
      const bool first = seat == play.firstTeam[0] || seat == play.firstTeam[1];
      const bool inWinners = std::find(std::begin(winners), std::end(winners), seat) != std::end(winners);
      const bool firstWon = std::find(std::begin(winners), std::end(winners), play.firstTeam[0]) != std::end(winners);
      // A seat must have won exactly when it is on the same side as firstTeam[0] and that side
      // won, or on the other side and that side lost. So it does not matter which party the engine
      // lists first.
      if (inWinners != (first == firstWon)) {
        Breach("the engine's team lists are not the rules' parties (seat " + std::to_string(seat) + ")");
        break;
      }
    }
  }
}
