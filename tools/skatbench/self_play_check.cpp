#include "tools/skatbench/self_play_check.h"

#include <bit>
#include <utility>
#include <vector>

#include "builds/skat_b_facade.h"
#include "builds/skat_v4_facade.h"
#include "games/skat/skat_declaration_word.h"
#include "games/skat/skat_score_list.h"
#include "games/skat/skat_table_controller.h"
#include "players/skat/skat_engine.h"

namespace {

constexpr int kTrumps = 4;       // the class of the trumps
constexpr int kNaturalBube = 5;  // rank place of the Bube in the natural order
constexpr int kAllPoints = 120;
constexpr int kTricks = 10;

int SuitOfCard(int card) { return (card - 1) / 8; }
std::uint64_t Bit(int card) { return std::uint64_t{1} << card; }
int CountOf(std::uint64_t cards) { return std::popcount(cards); }
// Card points and the engine's card codes of the natural-order cards, worked out once.
struct CardFacts {
  int points[33] = {};
  int naturalOfEngine[256] = {};
  CardFacts() {
    for (int card = 1; card <= 32; ++card) {
      const std::uint8_t trumpOrder = SkatCardFromDisplayOrder(static_cast<std::uint8_t>(card));
      points[card] = SkatRecordCardPoints(trumpOrder);
      naturalOfEngine[SkatTableController::ToEngineOrder(trumpOrder)] = card;
    }
  }
};
const CardFacts kFacts;

int PointsOf(int naturalCard) {
  return naturalCard >= 1 && naturalCard <= 32 ? kFacts.points[naturalCard] : 0;
}

int PointsOfAll(std::uint64_t cards) {
  int points = 0;
  for (; cards != 0; cards &= cards - 1) points += kFacts.points[std::countr_zero(cards)];
  return points;
}

std::string Name(int card) {
  static const char kSuits[] = "KHPX";
  static const char kRanks[] = "A789TBDK";  // natural rank places 0..7
  if (card < 1 || card > 32) return "--";
  return std::string{kSuits[SuitOfCard(card)], kRanks[card & 7]};
}

// The hand of a seat record (places 2..11) as natural-order cards.
std::uint64_t HandOf(const SkatSeatRecord& hand, bool natural) {
  std::uint64_t cards = 0;
  for (int p = 2; p < 12; ++p) {
    const std::uint8_t card = hand.cards[p];
    if (card != 0) cards |= Bit(natural ? card : SkatCardToDisplayOrder(card));
  }
  return cards;
}

}  // namespace

void SkatGameCheck::Breach(const std::string& what) {
  if (breaches_++ == 0) firstBreach_ = what;
}

int SkatGameCheck::ClassOf(int card) const {
  if (game_ == Game::Null) return SuitOfCard(card);
  if ((card & 7) == kNaturalBube) return kTrumps;
  if (game_ == Game::Suit && SuitOfCard(card) == trumpSuit_) return kTrumps;
  return SuitOfCard(card);
}

void SkatGameCheck::SortCardsIntoClasses() {
  for (std::uint64_t& cards : classCards_) cards = 0;
  for (int card = 1; card <= 32; ++card) classCards_[ClassOf(card)] |= Bit(card);
}

// How strongly a card holds the trick against the led card: trumps first (the Buben by suit above the trump
// suit's cards), then the led suit, a card of another suit never wins.
int SkatGameCheck::Strength(int card, int led) const {
  if (game_ == Game::Null) return SuitOfCard(card) == SuitOfCard(led) ? card : -1;
  const int inTrumpOrder = SkatCardFromDisplayOrder(static_cast<std::uint8_t>(card));
  if ((card & 7) == kNaturalBube) return 200 + card;
  if (ClassOf(card) == kTrumps) return 100 + inTrumpOrder;
  return SuitOfCard(card) == SuitOfCard(led) ? inTrumpOrder : -1;
}

void SkatGameCheck::Dealt(const SkatTableController& table) {
  std::uint64_t all = 0;
  for (int place = 0; place < kDeckPlaces; ++place) {
    const int card = table.deck[place];
    // Appended, not "..." + std::to_string(place): GCC 12 takes a literal put before a temporary string for an
    // overlapping copy once it inlines the insert (-Wrestrict, the 32-bit build).
    if (card < 1 || card > 32 || (all & Bit(card)) != 0)
      Breach(std::string("deal: place ").append(std::to_string(place)).append(" holds ").append(Name(card)));
    all |= Bit(card);
  }
  for (int seat = 0; seat < 3; ++seat) {
    dealtHands_[seat] = 0;
    for (int i = 0; i < 10; ++i) dealtHands_[seat] |= Bit(table.deck[10 * seat + i]);
    hands_[seat] = dealtHands_[seat];
  }
  skat_ = Bit(table.deck[kSkatPlace1]) | Bit(table.deck[kSkatPlace2]);
  if (CountOf(all) != 32) Breach("deal: not every card dealt once");
}

void SkatGameCheck::Declared(const SkatTableController& table) {
  const SkatGameRecord& r = *table.record;
  const std::int16_t word = table.declarationWord;
  ouvert_ = (word & (kDeclareOuvert | kDeclareNullOuvert | kDeclareNullOuvertHand)) != 0;
  if ((word & kDeclareRamsch) != 0) {
    game_ = Game::Ramsch;
  } else if ((word & kDeclareNullBits) != 0) {
    game_ = Game::Null;
  } else if ((word & kDeclareGrand) != 0) {
    game_ = Game::Grand;
  } else if ((word & kDeclareSuitBits) != 0) {
    game_ = Game::Suit;
    trumpSuit_ = std::countr_zero(static_cast<unsigned>(word & kDeclareSuitBits));
  } else {
    Breach("declaration: word " + std::to_string(word) + " names no game");
    return;
  }
  SortCardsIntoClasses();
  const bool natural = game_ == Game::Null;
  declarer_ = game_ == Game::Ramsch ? -1 : r.declarer;
  leader_ = r.leader;
  for (int seat = 0; seat < 3; ++seat) {
    const std::uint64_t held = HandOf(r.seats[seat], natural);
    if (seat != declarer_) {
      if (held != dealtHands_[seat])
        Breach("declaration: seat " + std::to_string(seat) + " holds other cards");
      continue;
    }
    const std::uint64_t twelve = dealtHands_[seat] | skat_;
    if (CountOf(held) != 10 || (held & ~twelve) != 0)
      Breach("declaration: the declarer's hand is not ten of its twelve cards");
    if (r.handGame == 1 && held != dealtHands_[seat]) Breach("declaration: a Hand game changed the hand");
    hands_[seat] = held;
    skat_ = twelve & ~held;  // what the declarer laid away
  }
  // The laid-away cards count for the declarer from the start; the Skat of a Hand game and of a Ramsch is
  // counted apart.
  skatBooked_ = game_ != Game::Ramsch && r.handGame != 1;
  const int startPoints = skatBooked_ ? PointsOfAll(skat_) : 0;
  if (r.cardPoints[0] != startPoints)
    Breach("declaration: the declarer starts with " + std::to_string(r.cardPoints[0]) + " points, not " +
           std::to_string(startPoints));
  points_[0] = startPoints;
  CheckSeatRecords(table);
  CheckEngineHands(table);
}

int SkatGameCheck::CardPlayed(const SkatTableController& table, int seat) {
  const SkatGameRecord& r = *table.record;
  const int card = game_ == Game::Null ? r.trickCardNatural[seat] : SkatCardToDisplayOrder(r.trickCard[seat]);
  auto where = [&] { return "trick " + std::to_string(tricks_ + 1) + " seat " + std::to_string(seat) + " "; };
  const int previous = inTrick_ == 0 ? -1 : trick_[inTrick_ - 1] >> 8;
  const int expected = inTrick_ == 0 ? leader_ : (previous + 1) % 3;
  if (seat != expected) Breach(where() + "played out of turn");
  if (card < 1 || card > 32) {
    Breach(where() + "placed no card");
    return 0;
  }
  ++cardsPlayed_;
  if ((played_ & Bit(card)) != 0) Breach(where() + Name(card) + " played twice");
  if (!Holds(seat, card)) Breach(where() + Name(card) + " is not in its hand");
  if (inTrick_ > 0) {
    const int led = trick_[0] & 0xFF;
    const int ledClass = ClassOf(led);
    if (ClassOf(card) != ledClass && (hands_[seat] & classCards_[ledClass]) != 0)
      Breach(where() + Name(card) + " does not follow " + Name(led));
  }
  hands_[seat] &= ~Bit(card);
  played_ |= Bit(card);
  if (inTrick_ < 3) trick_[inTrick_++] = seat << 8 | card;
  return card;
}

void SkatGameCheck::Claimed(const SkatTableController&, int seat) {
  if (game_ == Game::Null || game_ == Game::None || seat == claimant_) return;
  claimant_ = seat;
  ++claims_;
}

void SkatGameCheck::TrickCompleted(const SkatTableController& table) {
  const SkatGameRecord& r = *table.record;
  auto where = [&] { return "trick " + std::to_string(tricks_ + 1) + " "; };
  if (inTrick_ != 3) {
    Breach(where() + "completed with " + std::to_string(inTrick_) + " cards");
    inTrick_ = 0;
    return;
  }
  const int led = trick_[0] & 0xFF;
  int best = 0;
  int points = 0;
  for (int i = 0; i < 3; ++i) {
    points += PointsOf(trick_[i] & 0xFF);
    if (Strength(trick_[i] & 0xFF, led) > Strength(trick_[best] & 0xFF, led)) best = i;
  }
  const int winner = trick_[best] >> 8;
  // A claim in a game with a declarer is for the claimant's side; in Ramsch for the claimant alone.
  auto sideOf = [&](int seat) { return game_ == Game::Ramsch ? seat : (seat == declarer_ ? 0 : 1); };
  if (claimant_ >= 0 && sideOf(winner) != sideOf(claimant_)) {
    ++refutedClaims_;
    claimant_ = -1;
  }
  if (r.leader != winner)
    Breach(where() + "went to seat " + std::to_string(r.leader) + ", not " + std::to_string(winner));
  const int side = game_ == Game::Ramsch ? winner : (winner == declarer_ ? 0 : 1);
  points_[side] += points;
  // After the last trick the game is scored, and the scoring gives the Skat of a Hand game (or a Ramsch) to
  // the side it belongs to.
  const bool last = tricks_ + 1 == kTricks || table.gameScored != 0;
  for (int s = 0; s < 3 && last && !skatBooked_; ++s) {
    if (r.cardPoints[s] == points_[s] + PointsOfAll(skat_) && PointsOfAll(skat_) > 0) {
      points_[s] += PointsOfAll(skat_);
      skatBooked_ = true;
    }
  }
  // A Hand game that ends before its tenth trick (an Ouvert game broken early) gives the declarer all the
  // points nobody took, the cards still in hand included.
  const bool endedEarly = table.gameScored != 0 && tricks_ + 1 < kTricks;
  if (endedEarly && game_ != Game::Ramsch && game_ != Game::Null && r.handGame == 1 && !restBooked_) {
    const int rest = kAllPoints - points_[0] - points_[1];
    if (rest > 0 && r.cardPoints[0] == points_[0] + rest) {
      points_[0] += rest;
      restBooked_ = true;
    }
  }
  for (int s = 0; s < 3; ++s)
    if (r.cardPoints[s] != points_[s])
      Breach(where() + "card points of side " + std::to_string(s) + " disagree");
  ++tricks_;
  leader_ = winner;
  inTrick_ = 0;
  CheckSeatRecords(table);
  CheckEngineHands(table);
}

// The record keeps every hand as its players read it: the ten places sorted ascending by code, closed up,
// and the suit counts true.
void SkatGameCheck::CheckSeatRecords(const SkatTableController& table) {
  for (int seat = 0; seat < 3; ++seat) {
    const SkatSeatRecord& hand = table.record->seats[seat];
    int counts[4] = {};
    int previous = 0;
    bool sorted = true;
    for (int p = 2; p < 12; ++p) {
      const int card = hand.cards[p];
      if (card == 0) {
        previous = 33;
        continue;
      }
      if (card < previous) sorted = false;
      previous = card;
      if (card <= 32) ++counts[SuitOfCard(card)];
    }
    bool countsTrue = true;
    for (int s = 0; s < 4; ++s) countsTrue = countsTrue && counts[s] == hand.suitCount[s];
    if (!sorted || !countsTrue) {
      Breach("trick " + std::to_string(tricks_) + ": the record's hand of seat " + std::to_string(seat) +
             (sorted ? " miscounts its suits" : " is not sorted"));
      return;
    }
  }
}

// Every engine of the table that plays a seat (the main one, and a build that one of the seats' codes
// names) holds every seat's hand as the rules have it: each engine books every card, whoever chose it.
void SkatGameCheck::CheckEngineHands(const SkatTableController& table) {
  std::vector<std::pair<SkatEngine*, const char*>> engines{{table.engine, "main engine"}};
  for (SkatBuildFacade* facade : {static_cast<SkatBuildFacade*>(table.v4Facade),
                                  static_cast<SkatBuildFacade*>(table.bFacade)}) {
    bool plays = false;
    for (std::int16_t seat = 0; seat < 3; ++seat)
      plays = plays || (table.BuildFacadeOf(table.playerCode[seat]) == facade && facade->ChoosesForSeats());
    if (plays) engines.emplace_back(facade->Engine(), facade == table.v4Facade ? "V4 build" : "build B");
  }
  for (const auto& [engine, name] : engines) {
    if (engine == nullptr) continue;
    for (int seat = 0; seat < 3; ++seat) {
      std::uint64_t held = 0;
      for (std::uint8_t card : engine->image.seats[seat].hand)
        if (card != 0) held |= Bit(kFacts.naturalOfEngine[card]);
      if (held != hands_[seat]) {
        Breach("trick " + std::to_string(tricks_) + ": the " + name + "'s hand of seat " + std::to_string(seat) +
               " is out of step");
        return;
      }
    }
  }
}

void SkatGameCheck::Finished(const SkatTableController& table, std::int32_t scoreEntriesBefore, bool played) {
  const SkatGameRecord& r = *table.record;
  if (played) {
    const bool nullLost = game_ == Game::Null && r.tookTrick[0] != 0;
    const bool ouvertBroken = ouvert_ && game_ != Game::Null && r.cardPoints[1] > 0;
    if (tricks_ != kTricks && !nullLost && !ouvertBroken)
      Breach("end: " + std::to_string(tricks_) + " tricks and nothing decided");
    if (inTrick_ != 0) Breach("end: a trick left on the table");
    int sum = points_[0] + points_[1] + points_[2];
    if (!skatBooked_ && !restBooked_) sum += PointsOfAll(skat_);
    for (int seat = 0; seat < 3 && !restBooked_; ++seat) sum += PointsOfAll(hands_[seat]);
    if (sum != kAllPoints) Breach("end: the card points add up to " + std::to_string(sum));
  }
  if (table.gameScored == 0) Breach("end: the game was not scored");
  if (SkatScoreEntryCount(table.scoreList) != scoreEntriesBefore + 1)
    Breach("end: no score-list entry for the game");
}
