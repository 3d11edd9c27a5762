// The first Schafkopf level: the binding of the settings, the per-game reset, and the card model of every
// Schafkopf kind (trumps, class sizes, the lowest cards, trump grades, the Betteln order and its trick
// winner), the solo test and the points a side still needs.
#include <algorithm>
#include <cstring>

#include "players/schaf/schaf_engine.h"

namespace {

// Kinds whose trump suit adds its plain ranks below the rank trumps (kind 0, no game yet, as the Rufspiel).
bool HasTrumpSuit(std::int32_t kind) { return kind == 0 || KindHasTrumpSuit(kind); }

// Betteln strength by the natural rank position (7, 8, 9, Bube, Dame, König, 10, As) and the rank values
// from the weakest card up.
constexpr std::int16_t kBettelnStrength[8] = {1, 2, 3, 5, 6, 7, 4, 8};
// The inverse of kBettelnStrength: index strength - 1 gives the rank value. Strength 4 gives rank
// value 7, the 10, and that rank has strength 4 in the table above. A change to one table needs
// the matching change to the other.
constexpr std::int16_t kBettelnOrderUp[8] = {1, 2, 3, 7, 4, 5, 6, 8};

}  // namespace

// --- Settings.

bool SchafEngineRules::HasCompulsorySolos() { return (Rule(&SchafSettings::compulsorySolos) & 0xFF) != 0; }
// Only the low byte of the setting counts, so a stored value of 256 would read as off.
bool SchafEngineRules::ScoresFoxCaught() { return (Rule(&SchafSettings::foxCaught) & 0xFF) != 0; }
std::int16_t SchafEngineRules::SoloistAlwaysLeads() { return SoloistLeadsWord(); }

// The limit applied is a stored strength of at least 11, read for the seat to move and not for a
// seat handed in. Without a valid seat to move the answer is false.
bool SchafEngineRules::IsMoverStrengthAbove15() {
  const std::int16_t mover = image.play.seatToMove;
  return IsSeat(mover) && image.seats[mover].row[kRowStrength] >= 11;
}

// Asks about the given seat, with a limit of at least 6 on the same row that
// IsMoverStrengthAbove15 reads.
bool SchafEngineRules::IsSeatStrongerThan5(std::int16_t seat) {
  return IsSeat(seat) && image.seats[seat].row[kRowStrength] >= 6;
}

// Cards are numbered 8 * suit + rank value, so rank value 8 in suit 2 is card 24. Neither part is
// range checked here.
std::int16_t SchafEngineRules::CardOfTrumpSuit(std::int16_t rankValue) {
  return static_cast<std::int16_t>(rankValue + 8 * RulesTrumpSuit());
}

// Gives kNoCard when the current call names no suit or a rank outside 1 to 8. A valid call maps to
// cards 1 to 32, for example suit 3 with rank 8 to card 32.
std::int16_t SchafEngineRules::CalledCard() const {
  const SchafBidEntry& call = state.currentCall;
  if (!IsSuitNumber(call.suit) || call.rank < 1 || call.rank > 8) return kNoCard;
  return static_cast<std::int16_t>(8 * call.suit + call.rank);
}

// --- Life cycle.

void SchafEngineRules::BindSchafRules(SchafSettings* settings) {
  // Only the pointer is kept, so the settings must outlive these rules. It is stored before Init()
  // runs, and the fields below are written afterwards, so that their values hold whatever Init()
  // leaves behind.
  schafRules = settings;
  Init();
  state.spareWord = 0;
  state.seatCount = 4;
  state.pot = 0;
  state.potMoney = 0;
  state.potMoneyKept = 1;
  for (SchafCallRecord& record : state.callRecords)
    for (std::int16_t& w : record.words) w = 0;
  for (std::int16_t& w : state.spareBlock) w = 0;
}

void SchafEngineRules::NewGame(bool keepPreviousTricks) {
  // The general reset runs first; the Schafkopf values set below would otherwise be at its mercy.
  FourPlayerEngine::NewGame(keepPreviousTricks);
  state.spareWord = 0;
  state.allPassMode = Rule(&SchafSettings::allPassMode);
  image.gameKind.trumpSuit = RulesTrumpSuit();
  // Kind 0 means that no game has been chosen yet. Together with the trump suit from the settings,
  // the card model below treats it like a Rufspiel, so hands can be judged before the bidding.
  image.gameKind.flags = 0;
  state.laufende = 0;
  image.declarerSeat = -1;
  state.currentCall = SchafBidEntry{};
  // Clamping keeps the loop inside the seat arrays even if seatCount holds a value out of range.
  const int seats = std::clamp<int>(state.seatCount, 0, kMaxSeats);
  for (int s = 0; s < seats; ++s) {
    SchafCallRecord& record = state.callRecords[s];
    record.gameWord = 0;
    // The marker for no call is -1, since 0 is a real suit number (cards 1 to 8).
    record.call.suit = -1;
    record.call.rank = -1;
    image.seats[s].row[kRowChoiceMade] = 0;
  }
}

// --- Per-game constants.

bool SchafEngineRules::SeatHasLead(std::int16_t seat) {
  // Widens the general answer: the seat that plays last to the trick also counts as having the
  // lead.
  if (FourPlayerEngine::SeatHasLead(seat)) return true;
  return PositionInTrick(seat) == state.seatCount;
}

// The first argument is not used. All-passed games and a Sie count whatever their kind; the rest
// is a range test, so it depends on the numeric order of the kind constants, with kKindHochzeit
// just outside.
bool SchafEngineRules::IsSoloKind(std::int32_t, std::int32_t kindFlags) {
  if ((kindFlags & (kKindAllPassed | kKindSie)) != 0) return true;
  const std::int32_t kind = kindFlags & kFourPlayerKindMask;
  return kind >= kKindPureSuitSolo && kind < kKindHochzeit;
}

bool SchafEngineRules::AreTeamsGiven() { return IsSoloKind(0, image.gameKind.flags); }

// --- Card model.

bool SchafEngineRules::IsTrump(std::int16_t card) {
  // Only the low byte names the card. The IsCard check that follows also keeps the shift by card -
  // 1 between 0 and 31.
  card &= 0xFF;
  if (!IsCard(card)) return false;
  // The answers for the 32 cards are worked out once per running kind: the cascades ask for every card.
  const GameKindRecord& kind = image.gameKind;
  // Comparing both trump suit and flags makes any change of the running kind refill the table at
  // the next question, so code that changes the kind need not reset it.
  if (kind.trumpSuit != trumpBitsKind_.trumpSuit || kind.flags != trumpBitsKind_.flags) return IsTrumpOfNewKind(card);
  return (trumpBits_ >> (card - 1) & 1u) != 0;
}

// Kept out of IsTrump (and reached by a tail call), so that the question asked for every card stays a few
// instructions without a frame.
bool SchafEngineRules::IsTrumpOfNewKind(std::int16_t card) {
  // Expects a card already masked and checked by IsTrump, because the shift below does no checking
  // of its own.
  FillTrumpBits();
  return (trumpBits_ >> (card - 1) & 1u) != 0;
}

void SchafEngineRules::FillTrumpBits() {
  const GameKindRecord& kind = image.gameKind;
  // Storing the kind marks the bits as valid for it; without this IsTrump would refill them at
  // every call.
  trumpBitsKind_ = kind;
  trumpBits_ = 0;
  std::int16_t ranks[kTrumpRankListSize];
  std::int16_t count = 0;
  TrumpRankList(kind.flags, ranks, count);
  // A card is trump through its suit or through its rank, and the two tests are joined. In a
  // Rufspiel with trump suit 2, cards 17 to 24 are set by suit and the listed ranks of the other
  // suits are added.
  const bool suitTrumps = HasTrumpSuit(kind.flags & kFourPlayerKindMask);
  for (std::int16_t c = 1; c <= 32; ++c)
    if ((suitTrumps && SuitOf(c) == kind.trumpSuit) || IsRankInList(c, ranks)) trumpBits_ |= std::uint32_t{1} << (c - 1);
}

std::int16_t SchafEngineRules::CountHandByClass(const std::uint8_t* places, std::int16_t placeCount,
                                                std::int32_t trumpSuit, std::int32_t kindFlags,
                                                std::int16_t* counts) {
  // Before a game is chosen the hand is counted as in a Rufspiel, which keeps the counts in step
  // with IsTrump for kind 0.
  if ((kindFlags & kFourPlayerKindMask) == 0) kindFlags |= kKindRufspiel;
  return FourPlayerEngine::CountHandByClass(places, placeCount, trumpSuit, kindFlags, counts);
}

// Strengths run from 1 to 8, and 0 stands for no card. The suit plays no part, so callers compare
// suits themselves.
std::int16_t SchafEngineRules::BettelnStrength(std::int16_t card) {
  return IsCard(card) ? kBettelnStrength[(card - 1) & 7] : 0;
}

void SchafEngineRules::SortHand(std::uint8_t* places, std::int16_t placeCount, std::int32_t trumpSuit,
                                std::int32_t kindFlags, bool suitOrderFlag, bool compactFlag) {
  if (placeCount <= 0 || placeCount > kHandPlaces) return;
  if ((kindFlags & kFourPlayerKindMask) != kKindBetteln) {
    FourPlayerEngine::SortHand(places, placeCount, trumpSuit, kindFlags, suitOrderFlag, compactFlag);
  } else {
    // Betteln: no trumps; each suit from its strongest card (As, König, Dame, Bube, 10, 9, 8, 7) down.
    std::uint8_t sorted[kHandPlaces] = {};
    int empty = 0;
    for (int p = 0; p < placeCount; ++p) empty += places[p] == 0 ? 1 : 0;
    // Filling starts at the top place and runs down. With the short deck up to two empty places
    // are left free above: 8 places with 2 empty start at 5, and the six cards end at place 0.
    int next = placeCount - 1 - (IsShortDeck() ? std::min(empty, 2) : 0);
    // The suits are listed from the top of the hand downwards, so Kreuz ends highest and Karo
    // lowest; the flag only swaps Pik and Herz.
    const int suitOrder[4] = {kKreuz, suitOrderFlag ? kPik : kHerz, suitOrderFlag ? kHerz : kPik, kKaro};
    for (int suit : suitOrder) {
      for (int i = 7; i >= 0; --i) {
        const int card = 8 * suit + kBettelnOrderUp[i];
        for (int p = 0; p < placeCount && next >= 0; ++p) {
          if (places[p] != card) continue;
          sorted[next--] = static_cast<std::uint8_t>(card);
          // Clearing the source place keeps the same copy from being taken twice.
          places[p] = 0;
          break;
        }
      }
    }
    for (int p = 0; p < placeCount; ++p) places[p] = sorted[p];
  }
  // The sort fills the places from the top: a hand of fewer cards than places starts at place 0 again,
  // so that its classes follow one another from the first place as the counts say.
  if (!compactFlag) return;
  int first = 0;
  while (first < kHandPlaces && places[first] == 0) ++first;
  // Nothing has to move if the first place is filled already, or if the hand is empty.
  if (first == 0 || first == kHandPlaces) return;
  // The two ranges overlap, hence memmove. With two empty places in front, place 2 moves to 0 and
  // the last two places are cleared. The shift covers kHandPlaces entries whatever placeCount
  // says, so the array must be that long.
  std::memmove(places, places + first, static_cast<std::size_t>(kHandPlaces - first));
  std::memset(places + (kHandPlaces - first), 0, static_cast<std::size_t>(first));
}

// In Betteln the order of the arguments matters: b wins only in the same suit and with more
// strength, so for cards of different suits the answer is a, the card played earlier.
std::int16_t SchafEngineRules::HigherCard(std::int16_t a, std::int16_t b) {
  if (!IsBetteln()) return FourPlayerEngine::HigherCard(a, b);
  a &= 0xFF;
  b &= 0xFF;
  if (IsCard(a) && IsCard(b) && SuitOf(a) == SuitOf(b) && BettelnStrength(b) > BettelnStrength(a)) return b;
  return a;
}

std::int16_t SchafEngineRules::WinningSeatThrough(std::int16_t seat) {
  const std::int16_t leader = image.trickLeader;
  if (seat == leader || !IsSeat(leader)) return leader;
  if (!IsBetteln()) return FourPlayerEngine::WinningSeatThrough(seat);
  std::int16_t best = image.play.trickCards[leader];
  std::int16_t winner = leader;
  std::int16_t s = leader;
  // Walks from the leader's neighbour up to and including seat, replacing the best card only by a
  // stronger one of its suit. After a led 10 (strength 4) a Bube of that suit (5) takes over,
  // while a discard from another suit does not.
  for (int i = 1; i < kMaxSeats; ++i) {
    s = NextSeat(s);
    const std::int16_t card = image.play.trickCards[s];
    if (IsCard(card) && IsCard(best) && SuitOf(card) == SuitOf(best) &&
        BettelnStrength(card) > BettelnStrength(best)) {
      best = card;
      winner = s;
    }
    if (s == seat) break;
  }
  return winner;
}

std::int16_t SchafEngineRules::NextLowerCardOfClass(std::int16_t card) {
  if (!IsBetteln()) return FourPlayerEngine::NextLowerCardOfClass(card);
  card &= 0xFF;
  if (!IsCard(card)) return -1;
  const std::int16_t strength = BettelnStrength(card);
  // The lowest card has none below it, which also keeps the index in range. A Bube has strength 5,
  // reads index 3 and yields rank value 7, the 10 of its suit.
  if (strength <= LowestRankCode()) return -1;
  return static_cast<std::int16_t>(8 * SuitOf(card) + kBettelnOrderUp[strength - 2]);
}

std::int16_t SchafEngineRules::WinningCardOfTrick() {
  if (!IsBetteln()) return FourPlayerEngine::WinningCardOfTrick();
  const std::int16_t leader = image.trickLeader;
  if (!IsSeat(leader)) return kNoCard;
  std::int16_t last = leader;
  // Finds the last seat that has played by walking on from the leader to the first empty place or
  // once round the table, so that WinningSeatThrough sees just the cards on the table.
  for (std::int16_t s = NextSeat(leader); s != leader && image.play.trickCards[s] != kNoCard; s = NextSeat(s)) last = s;
  return image.play.trickCards[WinningSeatThrough(last)];
}

// In Betteln the winning card is always of the led suit, so the highest card of the led class and
// the winner are the same.
std::int16_t SchafEngineRules::HighestLedClassCard() {
  return IsBetteln() ? WinningCardOfTrick() : FourPlayerEngine::HighestLedClassCard();
}

std::int16_t SchafEngineRules::LowestTrumpOfKind(std::int32_t trumpSuit, std::int32_t kindFlags) {
  switch (kindFlags & kFourPlayerKindMask) {
    case kKindRufspiel:
    case kKindPureSuitSolo:
    case kKindSuitSolo:
    case kKindSuitBubenSolo:
    case kKindSuitDamenSolo:
    case kKindHochzeit:
    case kKindSie:
      // The 7 of the trump suit, the 9 with the short deck.
      return IsSuitNumber(trumpSuit) ? CardOf(trumpSuit, IsShortDeck() ? kRankNine : kRankSeven) : kNoCard;
    // Where only ranks are trumps, the lowest trump is the Karo card of the weakest trump rank. In
    // kKindDamenBubenSolo that is the Bube, in kKindBubenDamenSolo the Dame.
    case kKindBubenSolo:
    case kKindDamenBubenSolo:
      return CardOf(kKaro, kRankBube);
    case kKindDamenSolo:
    case kKindBubenDamenSolo:
      return CardOf(kKaro, kRankDame);
    case kKindBubenKoenigSolo:
    case kKindKoenigSolo:
    case kKindDameBubeKoenigSolo:
      return CardOf(kKaro, kRankKoenig);
    default:
      return kNoCard;
  }
}

std::int16_t SchafEngineRules::BottomCardOfClass(std::int32_t trumpSuit, std::int32_t kindFlags,
                                                 std::int16_t cardClass) {
  // The trump suit's own number is accepted as another name for the trump class, as in ClassSize.
  if (cardClass == kTrumpClass || cardClass == trumpSuit) return LowestTrumpOfKind(trumpSuit, kindFlags);
  return CardOf(cardClass, IsShortDeck() ? kRankNine : kRankSeven);
}

std::int16_t SchafEngineRules::ClassSize(std::int16_t cardClass, std::int32_t trumpSuit, std::int32_t kindFlags) {
  const bool trumps = cardClass == kTrumpClass || cardClass == trumpSuit;
  int size;
  bool suitInClass = true;  // the class holds plain ranks of a suit, so the short deck takes its 7 and 8
  switch (kindFlags & kFourPlayerKindMask) {
    case 0:
    case kKindRufspiel:
    case kKindSuitSolo:
    case kKindHochzeit:
    case kKindSie:
      // Four Damen, four Buben and the six other cards of the trump suit make 14; each plain suit
      // keeps 6 of its 8 cards.
      size = trumps ? 14 : 6;
      break;
    case kKindBubenSolo:
    case kKindDamenSolo:
    case kKindKoenigSolo:
      // Four cards of one rank are trumps and every suit loses one card to them. The test ignores
      // trumpSuit, since no suit is trump here.
      size = cardClass == kTrumpClass ? 4 : 7;
      suitInClass = cardClass != kTrumpClass;
      break;
    case kKindSuitBubenSolo:
    case kKindSuitDamenSolo:
      // The eight cards of the trump suit and the three cards of the trump rank in the other suits
      // make 11.
      size = trumps ? 11 : 7;
      break;
    case kKindBubenKoenigSolo:
    case kKindDamenBubenSolo:
    case kKindBubenDamenSolo:
      size = cardClass == kTrumpClass ? 8 : 6;
      suitInClass = cardClass != kTrumpClass;
      break;
    case kKindDameBubeKoenigSolo:
      // Three ranks of four cards make 12 trumps, which leaves five cards in each suit.
      size = cardClass == kTrumpClass ? 12 : 5;
      suitInClass = cardClass != kTrumpClass;
      break;
    case kKindPureSuitSolo:
      size = 8;
      break;
    default:  // Betteln and the kinds without trumps
      size = cardClass == kTrumpClass ? 0 : 8;
      suitInClass = cardClass != kTrumpClass;
      break;
  }
  // Without the 7s and 8s a class that holds the plain ranks of a suit has two cards less.
  if (IsShortDeck() && suitInClass) size -= 2;
  // For a Rufspiel the short deck thus gives 12 trumps and 4 cards in a plain suit, while pure
  // rank trumps keep their full number.
  return static_cast<std::int16_t>(size);
}

std::int16_t SchafEngineRules::TrumpGrade(std::int16_t card) {
  card &= 0xFF;
  const std::int16_t rank = RankOf(card);
  const bool low = rank == kRankSeven || rank == kRankEight || rank == kRankNine;
  switch (MaskedKind()) {
    case 0:
    case kKindRufspiel:
    case kKindSuitSolo:
    case kKindSie:
      // Grades run from 1 to 3. Here the Damen are 3, the Buben 2 and the cards of the trump suit
      // below them 1, even its As and 10.
      return rank == kRankDame ? 3 : (rank == kRankBube ? 2 : 1);
    case kKindPureSuitSolo:
      // Without rank trumps the As and 10 lead the suit with grade 3, König, Dame and Bube have
      // grade 2, and 7, 8 and 9 grade 1.
      return rank == kRankAce || rank == kRankTen ? 3 : (low ? 1 : 2);
    case kKindSuitBubenSolo:
      return rank == kRankBube ? 3 : (low ? 1 : 2);
    case kKindSuitDamenSolo:
      return rank == kRankDame ? 3 : (low ? 1 : 2);
    default:
      return FourPlayerEngine::TrumpGrade(card);
  }
}

// --- Trick history.

bool SchafEngineRules::HasSuitBeenLed(std::int16_t suit) {
  const std::int16_t trick = image.play.trickNumber;
  // In the last trick the answer is true for any suit, without a look at the records.
  if (trick == CardsPerHand()) return true;
  if (trick <= 1) return false;
  // Tricks count from 1 and the running one is left out: during trick 4 the records 0 to 2 are
  // read. The minimum keeps the index within the trick array.
  const int completed = std::min<int>(trick - 1, kMaxTricks);
  for (int t = 0; t < completed; ++t) {
    const TrickRecord& record = image.play.tricks[t];
    // The class is compared, not the printed suit, so a led Dame that is trump does not count as a
    // lead of its suit.
    if (IsSeat(record.leader) && CardClass(record.cards[record.leader]) == suit) return true;
  }
  return false;
}

// Covers the same span as HasSuitBeenLed, with the same fixed true in the last trick, but looks at
// the seat's own card in each trick. A card it has put into the running trick is not counted.
bool SchafEngineRules::HasSeatPlayedClass(std::int16_t seat, std::int16_t cardClass) {
  if (!IsSeat(seat)) return false;
  const std::int16_t trick = image.play.trickNumber;
  if (trick == CardsPerHand()) return true;
  if (trick <= 1) return false;
  const int completed = std::min<int>(trick - 1, kMaxTricks);
  for (int t = 0; t < completed; ++t)
    if (CardClass(image.play.tricks[t].cards[seat]) == cardClass) return true;
  return false;
}

// --- Parties.

bool SchafEngineRules::IsDeclarerSeat(std::int16_t seat) { return IsSeat(seat) && image.play.firstTeam[0] == seat; }

std::int16_t SchafEngineRules::PointsToNextTarget(std::int16_t seat) {
  const int points = TeamPoints(seat);
  const bool alone = (image.gameKind.flags & (kKindTout | kKindSie)) != 0;
  // The first group needs 61 of the 120 points, or all 120 in a Tout or Sie. With 45 points in a
  // normal game 16 are missing, and a target already reached gives 0.
  if (IsSeatInFirstGroup(seat)) return static_cast<std::int16_t>(std::max(0, (alone ? 120 : 61) - points));
  // Against a Tout or Sie the other side gets a fixed 1, whatever it has taken.
  if (alone) return 1;
  // The other side needs only 60, because that already keeps the first group from reaching 61.
  return static_cast<std::int16_t>(std::max(0, 60 - points));
}

// Searches only the trump section of the hand, from the top down, so a plain card is not found
// even if held. This relies on the hand being sorted so that its places agree with the class
// counts.
bool SchafEngineRules::HoldsTrump(std::int16_t seat, std::int16_t card) {
  if (!IsSeat(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const int start = ClassStartInHand(seat, kTrumpClass);
  for (int p = start + block.row[kRowClassCounts + kTrumpClass] - 1; p >= start && p >= 0; --p)
    if (p < kHandPlaces && block.hand[p] == (card & 0xFF)) return true;
  return false;
}

bool SchafEngineRules::HoldsSie(const EngineSeatBlock& block) {
  // A rank has four cards in the deck, so the sum reaches 8 only when the hand holds both ranks
  // completely.
  return block.row[kRowRankCounts + 2] + block.row[kRowRankCounts + 3] == 8;
}

std::int16_t SchafEngineRules::ClassCount(std::int16_t seat, std::int16_t cardClass) const {
  // A seat or class out of range counts as holding nothing, so callers can pass a value such as -1
  // and simply compare with 0.
  if (!IsSeat(seat) || cardClass < 0 || cardClass >= kClassCount) return 0;
  return image.seats[seat].row[kRowClassCounts + cardClass];
}
