#include "games/skat/skat_game_file.h"

#include <algorithm>

#include "frame/blocks.h"
#include "games/skat/skat_declaration_word.h"
#include "games/skat/skat_score_list.h"
#include "games/skat/skat_table_controller.h"

namespace {

constexpr int kCards = 32;
// No bid of the ladder comes near this (Grand Ouvert Hand with every matador at the highest base).
constexpr std::int16_t kHighestBid = 1000;
// The player codes a seat can have, the suggestion codes of seat 0 shifted up included.
constexpr std::uint8_t kHighestSkatPlayerCode = 99;

bool FailSkat(std::string& why, const std::string& what) {
  why = "skat: " + what;
  return false;
}

bool IsCardOrNone(std::uint8_t card) { return card <= kCards; }
bool IsSkatSeatOrNone(std::int16_t seat) { return seat >= -1 && seat <= 2; }

// A declaration word the table can hold: none, all passed, Ramsch, or a game the declaration decodes.
bool IsDeclarationWord(std::int16_t word) {
  if (word == 0 || word == kDeclareAllPassed || word == kDeclareRamsch) return true;
  std::uint8_t flags = 0, nullVariant = 0, trumpSuit = 0;
  return SkatTableController::DecodeSkatDeclaration(word, flags, nullVariant, trumpSuit);
}

// The set of cards of a hand read in one of the record's orders, as engine cards.
std::uint64_t EngineSet(const std::uint8_t* cards, int count, bool fromNatural) {
  std::uint64_t set = 0;
  for (int i = 0; i < count; ++i) {
    if (cards[i] == 0 || cards[i] > kCards) continue;
    const std::uint8_t trumpOrder = fromNatural ? SkatCardFromDisplayOrder(cards[i]) : cards[i];
    set |= std::uint64_t{1} << SkatTableController::ToEngineOrder(trumpOrder);
  }
  return set;
}

}  // namespace

bool SkatScoreListSound(const void* list, std::string& why) {
  if (list == nullptr) return true;
  return SkatScoreBytesSound(static_cast<const std::uint8_t*>(list), GetBlockSize(const_cast<void*>(list)), why);
}

bool SkatScoreBytesSound(const std::uint8_t* list, std::size_t size, std::string& why) {
  if (size < kSkatScoreHeaderSize) return FailSkat(why, "score list shorter than its header");
  const SkatScoreHeader header = ReadSkatScoreHeader(list);
  if (header.entryCount < 0 ||
      static_cast<std::size_t>(header.entryCount) > (size - kSkatScoreHeaderSize) / kSkatScoreEntrySize)
    return FailSkat(why, "score list count");
  for (std::int32_t i = 0; i < header.entryCount; ++i) {
    const SkatScoreEntry entry = ReadSkatScoreEntry(list + kSkatScoreHeaderSize + kSkatScoreEntrySize * i);
    if (!IsDeclarationWord(static_cast<std::int16_t>(entry.declarationWord)) || entry.scoredSeat < 0 ||
        entry.scoredSeat > 2 || entry.dealer < 0 || entry.dealer > 2 || entry.won < 0 || entry.won > 1 ||
        entry.marks > 31)
      return FailSkat(why, "score list entry");
  }
  return true;
}

bool SkatRecordSound(const SkatGameRecord& r, std::string& why) {
  const std::uint8_t classes[] = {kSkatClassNull, kSkatClassGrand, kSkatClassSuit, kSkatClassRamsch,
                                  kSkatClassNone};
  if (std::find(std::begin(classes), std::end(classes), r.gameClass) == std::end(classes))
    return FailSkat(why, "game class");
  if (r.trickNumber > 11) return FailSkat(why, "trick number");
  if (r.leader > 2 || r.declarer > 2 || r.seatToMove > 2) return FailSkat(why, "a seat of the record");
  for (std::uint8_t points : r.cardPoints)
    if (points > kAllCardPoints) return FailSkat(why, "card points");
  for (const SkatSeatRecord* hand : {&r.work, &r.work2, &r.seats[0], &r.seats[1], &r.seats[2]}) {
    for (std::uint8_t card : hand->cards)
      if (!IsCardOrNone(card)) return FailSkat(why, "a card of a hand");
    // The trump suit is 0..3, kRecordNoTrumpSuit in a Grand, and 7 in a defender's copy during a Null game.
    if (hand->nullVariant > 3 || hand->trumpSuit > 7) return FailSkat(why, "a hand's game");
  }
  // Each seat's hand holds a card once; the seats' hands are held against the engine's, whose order is
  // the same for every seat (SkatHandsAgree).
  for (const SkatSeatRecord& hand : r.seats) {
    int held[kCards + 1] = {};
    for (std::uint8_t card : hand.cards)
      if (card != 0 && ++held[card] > 1) return FailSkat(why, "a card twice in a hand");
  }
  for (int s = 0; s < 3; ++s)
    if (!IsCardOrNone(r.trickCard[s]) || !IsCardOrNone(r.trickCardNatural[s])) return FailSkat(why, "a trick card");
  return true;
}

bool SkatTableFieldsSound(const SkatTableFields& t, std::string& why) {
  int stored[kCards + 1] = {};
  int dealt[kCards + 2] = {};
  for (int p = 0; p < kCards; ++p) {
    // A place of the deck is empty (0 or the mark of an empty place) or holds a card.
    if (!IsCardOrNone(t.storedDeck[p]) || t.deck[p] > kEmptyDeckPlace) return FailSkat(why, "a card of the deck");
    ++stored[t.storedDeck[p]];
    // The Skat's places show what was laid away, which may be a card shown in its row too.
    if (p < kSkatPlace1) ++dealt[t.deck[p]];
  }
  // The deal as shuffled is every card once, or nothing before the first deal.
  const bool noDeal = stored[0] == kCards;
  for (int card = 1; card <= kCards; ++card) {
    if ((!noDeal && stored[card] != 1) || dealt[card] > 1) return FailSkat(why, "a card of the deck");
  }
  if (t.dealer < 0 || t.dealer > 2) return FailSkat(why, "dealer");
  if (t.currentBid < 0 || t.currentBid > kHighestBid) return FailSkat(why, "bid");
  for (std::int16_t limit : t.bidLimits)
    if (limit < 0 || limit > kHighestBid) return FailSkat(why, "bid limit");
  for (std::int16_t card : t.lastTrick)
    if (card < 0 || card > kCards) return FailSkat(why, "last trick");
  for (std::uint8_t card : t.putAwayCards)
    if (!IsCardOrNone(card)) return FailSkat(why, "Skat cards");
  if (!IsDeclarationWord(t.declarationWord)) return FailSkat(why, "declaration word");
  if (!IsSkatSeatOrNone(t.nextLeader) || !IsSkatSeatOrNone(t.lastLeader) || !IsSkatSeatOrNone(t.claimSeat) ||
      !IsSkatSeatOrNone(t.kontraSeat))
    return FailSkat(why, "a seat of the table");
  for (std::int16_t flag : {t.kontraSaid, t.reSaid, t.gameUnderWay, t.claimPending})
    if (flag != 0 && flag != 1) return FailSkat(why, "a switch of the table");
  for (int s = 0; s < 3; ++s) {
    if (t.computerSeat[s] > 1) return FailSkat(why, "computer seat");
    if (t.playerCode[s] > kHighestSkatPlayerCode) return FailSkat(why, "player code");
  }
  if (t.gamesDealt < 0 || t.bockGamesLeft < 0 || t.playTime < 0) return FailSkat(why, "a count of the table");
  return true;
}

bool SkatHandsAgree(const SkatGameRecord& r, const std::uint8_t (&engineHands)[3][12], std::string& why) {
  for (int s = 0; s < 3; ++s) {
    std::uint64_t engine = 0;
    for (std::uint8_t card : engineHands[s])
      if (card != 0 && card <= kCards) engine |= std::uint64_t{1} << card;
    const std::uint8_t* cards = r.seats[s].cards;
    if (engine != EngineSet(cards, 12, false) && engine != EngineSet(cards, 12, true))
      return FailSkat(why, "the engine's hands are not the table's");
  }
  return true;
}
