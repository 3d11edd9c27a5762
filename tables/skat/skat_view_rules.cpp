/*
 * Answers the Skat table's questions from the values passed in and keeps no state between calls.
 * The game list ties three functions together: NullEntriesBelowBid says which entries go,
 * DeclarationOfEntry turns the choice from the shortened list into a declaration word, and
 * GameEntryOfDeclaration leads from a word back to an entry of the full list. Both hand moves run
 * through Seek, which leaves the single move to Step. The menu function returns an ordered list of
 * steps for the caller to apply.
 */
#include "tables/skat/skat_view_rules.h"

#include <algorithm>

#include "frame/strings.h"
#include "games/skat/skat_declaration_word.h"
#include "tables/settings_menu.h"
#include "tables/skat/skat_panel.h"
#include "tables/text_lists.h"

namespace {

// BidSuggestionTexts adds 0 to 8 to this number, so texts 11 to 19 must keep the order of its
// cases, from Karo to Null Ouvert Hand.
constexpr int kFirstSuitName = 11;  // "Karo" .. "Kreuz", then "Grand", "Null", ...
constexpr int kPasseText = 20;
constexpr int kHandText = 23;
// The games the suggestion names: the declaration word's game bits.
constexpr std::int16_t kSuggestionGameBits = 32287;

}  // namespace

std::int16_t BiddingOutcomeOf(bool seat0Passed, bool seat1Passed, bool seat2Passed) {
  // A winner needs two passes. Seats 1 and 2 passed gives 0, seats 0 and 1 passed gives 2, and
  // seat 1 alone leaves the bidding running.
  if (seat1Passed && seat2Passed) return seat0Passed ? -1 : 0;
  if (seat1Passed) return seat0Passed ? 2 : -2;
  if (seat2Passed) return seat0Passed ? 1 : -2;
  return -2;
}

int LadderPosition(const std::int16_t* ladder, int count, std::int16_t value) {
  for (int i = 0; i < count; ++i)
    if (ladder[i] == value) return i;
  // The same answer as for a match at the first entry, so a caller cannot tell the two apart.
  return 0;
}

int NextFirstRoundPosition(int position, int bidderPosition, int answererPosition, int steps) {
  if (steps <= 0) return position;
  // The remaining distance is split over the remaining steps. From 2 towards 10 with 4 steps left
  // this gives 4, then 6, 8 and 10 as steps falls to 1. The check above also keeps the division
  // from a zero.
  int next = position + (bidderPosition - position) / steps;
  // With the answerer at 2, a computed 4 is cut to 3; with the answerer at 3 it stands.
  if (answererPosition < next - 1) next = answererPosition + 1;
  return next;
}

int GameEntryOfDeclaration(std::int16_t word) {
  // The mask keeps bits 0 to 4 and 9 to 12, so a word that carries other bits as well still finds
  // its entry. The suggestion's mask also keeps bits 13 and 14.
  switch (word & 7711) {
    case kDeclareKaro: return 2;
    case kDeclareHerz: return 3;
    case kDeclarePik: return 4;
    case kDeclareKreuz: return 5;
    case kDeclareGrand: return kGameEntryGrand;
    case kDeclareNull: return kGameEntryNull;
    case kDeclareNullHand: return kGameEntryNullHand;
    case kDeclareNullOuvert: return kGameEntryNullOuvert;
    case kDeclareNullOuvertHand: return kGameEntryNullOuvertHand;
    default: return kGameEntryNone;
  }
}

std::int16_t DeclarationOfEntry(std::int32_t selection, const std::string& entryText,
                                const DeclarationBoxes& boxes, const std::string (&nullNames)[3]) {
  std::int16_t word = 0;
  if (selection == kGameEntryNone) return -1;
  if (selection >= kGameEntryFirstSuit && selection < kGameEntryGrand) {
    // The suits' bits follow the list order: entry 2 gives 1, entry 5 gives 8.
    word = static_cast<std::int16_t>(1 << (selection - kGameEntryFirstSuit));
  } else if (selection == kGameEntryGrand) {
    word = kDeclareGrand;
  } else if (selection >= kGameEntryNull && selection <= kGameEntryNullOuvertHand) {
    // The Null entries left in the list after those below the bid were removed: told apart by their text.
    if (entryText == nullNames[0]) return kDeclareNull;
    if (entryText == nullNames[1]) return kDeclareNullHand;
    if (entryText == nullNames[2]) return kDeclareNullOuvert;
    // Whatever matches none of the three names counts as this game, so nullNames must hold Null,
    // Null Hand and Null Ouvert in that order. For a bid of 24 without Hand only Null Ouvert
    // remains, now at entry 7, where the position alone would say Null.
    return kDeclareNullOuvertHand;
  } else {
    return -2;
  }
  // Only suit games and Grand get here, as the Null games have returned. The boxes are not checked
  // against each other.
  if (boxes.hand) word = static_cast<std::int16_t>(word + kDeclareHand);
  if (boxes.offen) word = static_cast<std::int16_t>(word + kDeclareOuvert);
  if (boxes.schneider) word = static_cast<std::int16_t>(word + kDeclareSchneider);
  if (boxes.schwarz) word = static_cast<std::int16_t>(word + kDeclareSchwarz);
  return word;
}

std::vector<int> NullEntriesBelowBid(std::int16_t bid, bool hand) {
  std::vector<int> removed;
  // Entries of the other kind, Hand or not, always go. The rest go once the bid exceeds their
  // value, so a bid of exactly 23 keeps Null and 24 removes it.
  if (!hand) {
    removed.push_back(kGameEntryNullOuvertHand);
    if (bid > 46) removed.push_back(kGameEntryNullOuvert);
    removed.push_back(kGameEntryNullHand);
    if (bid > 23) removed.push_back(kGameEntryNull);
  } else {
    if (bid > 59) removed.push_back(kGameEntryNullOuvertHand);
    removed.push_back(kGameEntryNullOuvert);
    if (bid > 35) removed.push_back(kGameEntryNullHand);
    removed.push_back(kGameEntryNull);
  }
  return removed;
}

namespace {

constexpr int kRowLength = 5;
constexpr int kHandLength = 10;

std::int16_t Step(std::int16_t position, bool jump, bool forward, int lastPosition) {
  if (jump && position >= 1 && position <= kHandLength) {
    // Five places on in a ring of ten is the same move both ways: 3 goes to 8, and 8 back to 3.
    // The Skat places 11 and 12 take a single step instead.
    const int shifted = (position - 1 + kRowLength) % kHandLength;
    return static_cast<std::int16_t>(shifted + 1);
  }
  int next = position + (forward ? 1 : -1);
  if (next > lastPosition) next = 1;
  if (next < 1) next = lastPosition;
  return static_cast<std::int16_t>(next);
}

std::int16_t Seek(std::int16_t position, bool jump, bool forward, const bool (&held)[13], int lastPosition) {
  // A start outside the range is moved to the far end, so that a single step forward lands on 1
  // and one backward on lastPosition.
  if (position < 1 || position > lastPosition)
    position = forward ? static_cast<std::int16_t>(lastPosition) : 1;
  std::int16_t next = Step(position, jump, forward, lastPosition);
  // Empty places are stepped over one by one in the direction of the move.
  for (int tries = 0; tries < lastPosition; ++tries) {
    if (held[next]) return next;
    next = Step(next, false, forward, lastPosition);
  }
  return 0;
}

}  // namespace

std::int16_t NextHandPosition(std::int16_t position, bool jump, const bool (&held)[13], int lastPosition) {
  return Seek(position, jump, true, held, lastPosition);
}

std::int16_t PreviousHandPosition(std::int16_t position, bool jump, const bool (&held)[13],
                                  int lastPosition) {
  return Seek(position, jump, false, held, lastPosition);
}

bool MayAnnounceKontraRe(const KontraReFacts& f) {
  if (!f.kontraReRule || f.tableState != 3 || f.trickNumber >= 2) return false;
  // A defender may say Kontra once, and unless kontraAlways is set must have bid at least 18 or be
  // the dealer. The declarer may only answer a Kontra, once, with Re.
  if (!f.humanDeclares) {
    if (f.kontraSaid) return false;
    if (f.kontraAlways) return true;
    return f.humanBid >= 18 || f.humanDeals;
  }
  return f.kontraSaid && !f.reSaid;
}

BidSuggestionText BidSuggestionTexts(std::int16_t value, std::int16_t word) {
  BidSuggestionText texts;
  texts.value = value < 18 ? LoadListString(kTableList, kPasseText) : NumberToText(value);
  int index = -1;
  // The masked word must match a case exactly; otherwise index stays -1 and no game name is
  // loaded.
  switch (word & kSuggestionGameBits) {
    case kDeclareKaro: index = kFirstSuitName; break;
    case kDeclareHerz: index = kFirstSuitName + 1; break;
    case kDeclarePik: index = kFirstSuitName + 2; break;
    case kDeclareKreuz: index = kFirstSuitName + 3; break;
    case kDeclareGrand: index = kFirstSuitName + 4; break;
    case kDeclareNull: index = kFirstSuitName + 5; break;
    case kDeclareNullHand: index = kFirstSuitName + 6; break;
    case kDeclareNullOuvert: index = kFirstSuitName + 7; break;
    case kDeclareNullOuvertHand: index = kFirstSuitName + 8; break;
    default: break;
  }
  if (index >= 0) texts.game = LoadListString(kTableList, index);
  if ((word & kDeclareHand) != 0) texts.game += " " + LoadListString(kTableList, kHandText);
  return texts;
}

std::vector<MenuStep> SkatViewMenuSteps(const SkatMenuFacts& f) {
  std::vector<MenuStep> steps;
  auto enable = [&steps](int id, bool on) { steps.push_back({MenuStep::Enable, id, on}); };
  auto check = [&steps](int id, bool on) { steps.push_back({MenuStep::Check, id, on}); };
  const int state = f.tableState;
  const bool remote = f.clientMode || f.hostFlag;
  const bool learning = f.sessionMode == 4 && state != 0;

  // The anteroom and the cemetery hold no game to save.
  enable(kMenuSave, !f.clientMode && state != 0 && state != 7 && state != 9 && f.gameChanged);
  enable(kMenuSaveAs, !f.clientMode && state != 0);
  AppendSettingsMenuSteps(steps, {f.tableState, f.storyMode, f.roomType, f.clientMode, f.f4Held});

  // State 9 ends here, so the network item gets no step; state 7 still reaches it at the end.
  if (state == 9) {
    for (int id : {701, 703, 704, 705, 706, 707, 709, 710, 712, 713, 714,
                   802, 803, 804, 805, 807, 808, 809, 810, 811, 814, 815})
      enable(id, false);
    return steps;
  }
  if (state == 7) {
    for (int id : {701, 703, 704, 705, 706, 707, 708, 709, 710, 712, 714, 803,
                   804, 805, 806, 807, 808, 809, 810, 811, 814, 815, 817})
      enable(id, false);
    enable(kMenuRestaurant, true);
  } else {
    enable(kMenuClaimRest,
           state == 3 && !f.claimPending && !f.ramschGame && (f.continueArmed || f.humanLeads));
    enable(kMenuUnused708, false);
    enable(kMenuRamschOnly, !f.storyMode && !remote);
    check(kMenuRamschOnly, f.ramschOnly);
    enable(kMenuReception, f.storyMode);
    enable(kMenuRestaurant, f.storyMode);
    // At a remote table the two manual deal items get no step in this block.
    if (!remote) {
      const bool dealWindow = !f.storyMode || f.roomType == 1;
      enable(kMenuManualDealAlt, dealWindow && state >= 1 && state <= 3);
      enable(kMenuManualDeal, dealWindow && state == 1);
    }
    enable(kMenuNewDeal, state == 0 || ((state == 4 || state == 10) && f.dealButtonUsable));
    enable(kMenuSort, state != 0 && state != 4 && state != 10);
    check(kMenuSort, f.sortByOptions);
    // In story mode bit 2 of surchargeBits enables this item whatever the Kontra rules say, while
    // bit 4 bars the suggestion below; a value of 6 does both.
    enable(kMenuKontraRe, (f.storyMode && (f.surchargeBits & 2) != 0) || f.mayAnnounceKontraRe);
    const bool suggestBarred = f.storyMode && (f.surchargeBits & 4) != 0;
    enable(kMenuSuggest,
           !suggestBarred && !remote && (state == 1 || state == 2 || (state == 3 && !f.continueArmed)));
    enable(kMenuGiveUp, state == 2 || state == 3);
    enable(kMenuReplay, learning);
    enable(kMenuNextPairing, remote && f.sessionStarted && f.pairingFinished);
    enable(kMenuNextGameDay, remote && f.sessionStarted);
    // A learning session shows the cards in every state that reaches this line except 0, other
    // sessions only in state 3 for an open game of that seat.
    enable(kMenuOpenCards1, state != 0 && (learning || (state == 3 && f.openDeclarerSeat1)));
    enable(kMenuOpenCards2, state != 0 && (learning || (state == 3 && f.openDeclarerSeat2)));
    enable(kMenuLastTrick, state != 0);
    enable(kMenuResults, state != 0);
    enable(kMenuPlayedCards, learning);
  }
  enable(kMenuNetwork, !f.storyMode && !f.clientMode);
  return steps;
}
