// The declaration: the declaration word, taking the Skat and laying away, Hand, the human's and the computer
// declarer's declaration, Ramsch, Kontra and Re, and the start of card play in every engine.
#include <algorithm>
#include <cstring>

#include "builds/skat_b_facade.h"
#include "builds/skat_v4_facade.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "games/skat/skat_table_controller.h"
#include "players/skat/skat_engine.h"

namespace {

constexpr std::int16_t kHandWords = kDeclareHand | kDeclareNullHand | kDeclareNullOuvertHand;
constexpr std::int16_t kSuitWords = kDeclareKaro | kDeclareHerz | kDeclarePik | kDeclareKreuz;
// A declared Null sets both marks, but a test against this mask is already true when one of them
// is set.
constexpr std::uint8_t kDeclaredNull = kGameNull | kGameNullPossible;
// What survives of a trump game once the Skat is taken. The Null-possible mark stays in, which is
// why StartPlayInEngines has to clear the Null bits of a trump game.
constexpr std::uint8_t kTrumpGameBits = kGameSuit | kGameGrand | kGameNullPossible;
constexpr std::int16_t kFirstPlanDiscardCode = 9;
constexpr std::int16_t kNullValue = 23;
constexpr std::int16_t kNullOuvertValue = 46;

// Trumps of a hand in a suit game: its Buben and the plain cards of the trump suit.
int TrumpsOf(const SkatSeatRecord& hand, int trumpSuit) {
  // Counting starts at place 2, so Skat cards in places 0 and 1 are left out. The hand must be in
  // trump-game order, where a card number divisible by 8 is a Bube.
  int trumps = 0;
  for (int p = 2; p < 12; ++p) {
    const std::uint8_t card = hand.cards[p];
    if (card == 0) continue;
    if ((card & 7) == 0 || RecordSuitOf(card) == trumpSuit) ++trumps;
  }
  return trumps;
}

int CountRank(const SkatSeatRecord& hand, int rankPlace) {
  // rankPlace is the card number modulo 8 in trump-game order, so 0 counts the Buben.
  int n = 0;
  for (int p = 2; p < 12; ++p)
    if (hand.cards[p] != 0 && (hand.cards[p] & 7) == rankPlace) ++n;
  return n;
}

}  // namespace

// ---- The declaration word.

void SkatTableController::EncodeSkatDeclaration(std::int16_t& word, std::uint8_t flags, std::uint8_t nullVariant,
                                                std::uint8_t trumpSuit, bool handFlag) {
  // Null is settled first and its word carries no other bits. The hand flag adds Hand to a Null,
  // so Null Ouvert becomes Null Ouvert Hand.
  if ((flags & kDeclaredNull) != 0) {
    if (handFlag) {
      word = (nullVariant & kNullVariantOuvert) != 0 ? kDeclareNullOuvertHand : kDeclareNullHand;
      return;
    }
    switch (nullVariant & 3) {
      case 1: word = kDeclareNullHand; break;
      case 2: word = kDeclareNullOuvert; break;
      case 3: word = kDeclareNullOuvertHand; break;
      default: word = kDeclareNull; break;
    }
    return;
  }
  std::int16_t w = 0;
  // A trump game's word is built up bit by bit. Hand counts whether it comes from the flags or
  // from the caller.
  if ((flags & kGameHand) != 0 || handFlag) w |= kDeclareHand;
  if ((flags & kGameSchneiderAnnounced) != 0) w |= kDeclareSchneider;
  if ((flags & kGameSchwarzAnnounced) != 0) w |= kDeclareSchwarz;
  if ((flags & kGameOuvert) != 0) w |= kDeclareOuvert;
  if ((flags & kGameGrand) != 0) w |= kDeclareGrand;
  if ((flags & kGameSuit) != 0) {
    if (trumpSuit <= 3) {
      // The trump suit's number is its bit: suit 2 adds 4 to the word. DecodeSkatDeclaration reads
      // it back the same way.
      w = static_cast<std::int16_t>(w | (1 << trumpSuit));
    } else {
      PlayBeep();
    }
  }
  word = w;
}

// The outputs are cleared first, so a refused word leaves no game behind. Null outranks a suit and
// a suit outranks Grand; with several suit bits the lowest wins, so a word of 6 gives suit 1.
bool SkatTableController::DecodeSkatDeclaration(std::int16_t word, std::uint8_t& flags, std::uint8_t& nullVariant,
                                                std::uint8_t& trumpSuit) {
  flags = 0;
  nullVariant = 0;
  trumpSuit = kRecordNoTrumpSuit;
  if (word <= 0) return false;
  if ((word & (kDeclareNull | kDeclareNullHand | kDeclareNullOuvert | kDeclareNullOuvertHand)) != 0) {
    flags = kDeclaredNull;
    if ((word & kDeclareNullOuvertHand) != 0) {
      nullVariant = 3;
    } else if ((word & kDeclareNullOuvert) != 0) {
      nullVariant = 2;
    } else if ((word & kDeclareNullHand) != 0) {
      nullVariant = 1;
    }
    return true;
  }
  if ((word & kSuitWords) != 0) {
    flags = kGameSuit;
    for (std::uint8_t suit = 0; suit < 4; ++suit) {
      if ((word & (1 << suit)) != 0) {
        trumpSuit = suit;
        break;
      }
    }
  } else if ((word & kDeclareGrand) != 0) {
    flags = kGameGrand;
  } else {
    // Announcements without a suit, Grand or Null do not make a game.
    return false;
  }
  if ((word & kDeclareHand) != 0) flags |= kGameHand;
  if ((word & kDeclareSchneider) != 0) flags |= kGameSchneiderAnnounced;
  if ((word & kDeclareSchwarz) != 0) flags |= kGameSchwarzAnnounced;
  if ((word & kDeclareOuvert) != 0) flags |= kGameOuvert;
  return true;
}

bool SkatTableController::IsValidDeclaration(std::int16_t card1, std::int16_t card2, std::int16_t word) {
  if (record == nullptr || record->declarer > 2) return false;
  return IsValidDeclarationOf(record->declarer, card1, card2, word);
}

// Takes the declarer as an argument so that TakesDeclarationOf can ask before the game record
// names one. Cards are compared in display order, as the deck holds them, and the two may come in
// either order.
bool SkatTableController::IsValidDeclarationOf(std::int16_t declarer, std::int16_t card1, std::int16_t card2,
                                               std::int16_t word) {
  if (!IsSeat(declarer)) return false;
  std::uint8_t flags = 0, variant = 0, trump = 0;
  if (!DecodeSkatDeclaration(word, flags, variant, trump)) return false;
  const std::uint8_t skat1 = deck[kSkatPlace1];
  const std::uint8_t skat2 = deck[kSkatPlace2];
  if ((word & kHandWords) != 0) {
    // A Hand game lays the Skat away as it lies.
    return (card1 == skat1 && card2 == skat2) || (card1 == skat2 && card2 == skat1);
  }
  if (card1 == card2) return false;
  const std::uint8_t* row = deck + 10 * declarer;
  auto held = [&](std::int16_t card) {
    // The range test also keeps out 0, the mark for an empty place.
    if (card < 1 || card > 32) return false;
    return card == skat1 || card == skat2 || std::find(row, row + 10, card) != row + 10;
  };
  return held(card1) && held(card2);
}

// Answers in display order. With no card in the first trick place nothing has been laid away, and
// the Skat in the deck is the answer.
void SkatTableController::GetPushedSkat(std::int16_t& card1, std::int16_t& card2) {
  if (record == nullptr || record->trickCard[0] == 0) {
    card1 = deck[kSkatPlace1];
    card2 = deck[kSkatPlace2];
    return;
  }
  // The trick places hold the laid-away cards in the trump-game order in every game.
  card1 = SkatCardToDisplayOrder(record->trickCard[0]);
  card2 = SkatCardToDisplayOrder(record->trickCard[1]);
}

bool SkatTableController::FoundNoGameToPlay() { return record != nullptr && record->handGame == kHandGameNoGame; }

// ---- Bidding's end and the declaration.

bool SkatTableController::ComputerChoosesDeclaration(std::int16_t declarer, std::int16_t word) {
  // A peer's seat is a computer here, but its declaration comes over the network unless it leaves the choice.
  return computerSeat[declarer] != 0 && (!IsNetworkTable(declarer) || word < 0);
}

// Changes nothing, so a caller can test a declaration before BeginGameRecord overwrites the
// record. Ramsch and a computer's own choice need no cards or word from outside and pass at once.
bool SkatTableController::TakesDeclarationOf(std::int16_t declarer, std::int16_t card1, std::int16_t card2,
                                             std::int16_t word) {
  if (record == nullptr || !IsSeat(declarer)) return false;
  // The same test as DeclareGame's, at the bid the game record would be begun with.
  const bool ramsch = EncodeBidByte(currentBid) <= kNoBid;
  if (ramsch || ComputerChoosesDeclaration(declarer, word)) return true;
  return IsValidDeclarationOf(declarer, card1, card2, word);
}

// Must run before DeclareGame, which takes declarer, leader and highest bid from here. The engine
// and both builds get the bid as a plain number, the record gets it as a bid byte.
void SkatTableController::BeginGameRecord(std::int16_t declarerWord, std::int16_t handFlag) {
  if (record == nullptr) return;
  record->gameClass = kSkatClassNone;
  record->highestBid = EncodeBidByte(currentBid);
  engine->skat.currentBid = currentBid;
  v4Facade->SetBid(currentBid);
  bFacade->SetBid(currentBid);
  record->handGame = static_cast<std::uint8_t>(handFlag);
  // The record needs a seat even when nobody declares, so anything else becomes 0. Ramsch is told
  // by the bid, not by this field.
  record->declarer = static_cast<std::uint8_t>(IsSeat(declarerWord) ? declarerWord : 0);
  record->leader = static_cast<std::uint8_t>(NextSeatOfThree(dealer));
}

// Settles the game in the work hand by one of three ways, Ramsch, the computer's choice or the
// given word, then writes it to the declarer's seat, asks for Kontra, resets the trick state and
// starts the engines. It returns false for a declaration that cannot be made or when the computer
// finds no game; card play has not started then.
bool SkatTableController::DeclareGame(std::int16_t card1, std::int16_t card2, std::int16_t word) {
  if (record == nullptr || record->declarer > 2) return false;
  SkatGameRecord& r = *record;
  const std::int16_t declarer = r.declarer;
  const bool ramsch = r.highestBid <= kNoBid;
  const bool computerDeclares = !ramsch && ComputerChoosesDeclaration(declarer, word);
  // A declaration given by a person or a peer must be one the declarer can make; else nothing changes.
  if (!ramsch && !computerDeclares && !IsValidDeclaration(card1, card2, word)) return false;

  // Has to come before the laying away, which marks cards as played and books points. Later only
  // playedMaskB and jacksPlayedB are cleared again, so playedMaskA keeps the marks made for the
  // laid-away cards.
  std::memset(r.playedMaskA, 0, sizeof(r.playedMaskA));
  std::memset(r.playedMaskB, 0, sizeof(r.playedMaskB));
  r.jacksPlayedA = r.jacksPlayedB = 0;
  r.cardPoints[0] = 0;
  r.work = r.seats[declarer];

  if (ramsch) {
    word = kDeclareRamsch;
    r.work.gameFlags = 0;
  } else if (computerDeclares) {
    ComputerDeclares(declarer, card1, card2);
    // Leaves before the seat record is written, so the declarer's stored hand is still the one
    // from before the attempt.
    if (FoundNoGameToPlay()) {
      declarationWord = 0;
      return false;
    }
    EncodeSkatDeclaration(word, r.work.gameFlags, r.work.nullVariant, r.work.trumpSuit, false);
    // An empty first trick place means nothing was laid away, and the Skat passed in stays as it
    // is. Otherwise the engines must be told the cards laid away, not those picked up.
    if (r.trickCard[0] != 0) {
      card1 = SkatCardToDisplayOrder(r.trickCard[0]);
      card2 = SkatCardToDisplayOrder(r.trickCard[1]);
      // The Skat places show what was laid away, as they do for a human declarer.
      deck[kSkatPlace1] = static_cast<std::uint8_t>(card1);
      deck[kSkatPlace2] = static_cast<std::uint8_t>(card2);
    }
  } else {
    // A Hand game goes through PushCards as well: validation has made sure the two cards are the
    // Skat, so they are picked up and put straight back and the ten cards stay the same.
    r.handGame = (word & kHandWords) != 0 ? 1 : 0;
    DecodeSkatDeclaration(word, r.work.gameFlags, r.work.nullVariant, r.work.trumpSuit);
    // Needed before PushCards, which asks the class whether the game is a Null and in which order
    // to mark and count the cards.
    r.gameClass = GameClassOfFlags(r.work.gameFlags);
    PushCards(card1, card2);
  }

  declarationWord = word;
  r.work.cards[0] = 0;
  r.work.cards[1] = 0;
  r.gameClass = GameClassOfFlags(r.work.gameFlags);
  RecountWorkHand();
  r.seats[declarer] = r.work;

  // Kontra is asked for only when the declarer's seat is not a network one, the rule is on and
  // nobody has said it yet.
  if (!IsNetworkTable(declarer) && kontraSaid == 0 && session != nullptr && session->skatKontraRe != 0) {
    const std::int16_t first = NextSeatOfThree(declarer);
    const std::int16_t second = NextSeatOfThree(first);
    // The human is never asked here: a computer-played seat 0 is asked last.
    auto mayAsk = [this](std::int16_t seat) { return seat != 0 || computerSeat[0] != 0; };
    // The chain ends at the first seat that says Kontra. With declarer 1 the others are 2 and 0:
    // seat 2 is asked first, seat 0 only if a computer plays it.
    if (declarer == 0) {
      kontraSaid = SeatSaysKontra(1) || SeatSaysKontra(2);
    } else {
      const std::int16_t other = first == 0 ? second : first;
      kontraSaid = SeatSaysKontra(other) || (mayAsk(0) && SeatSaysKontra(0));
    }
  }

  r.simpleLeadMark = kSimpleLeadMarkDeclared;
  std::memset(r.voidMask, 0, sizeof(r.voidMask));
  // Entry 0 is left alone because it already holds the points of the laid-away cards.
  r.cardPoints[1] = 0;
  r.cardPoints[2] = 0;
  std::memset(r.tookTrick, 0, sizeof(r.tookTrick));
  std::memset(r.playedMaskB, 0, sizeof(r.playedMaskB));
  r.jacksPlayedB = 0;
  r.trickNumber = 1;

  if (r.gameClass == kSkatClassNull) {
    // From the declaration on every Null hand is kept in the natural order; a computer declarer arranged its
    // own hand when it declared.
    const SkatSeatRecord declarerCopy = r.work;
    for (std::int16_t seat = 0; seat < 3; ++seat) {
      // Converting a hand twice would spoil it. The record's conversion only reaches the work
      // hand, so each seat passes through it and the declarer's copy is put back afterwards.
      if (seat == declarer && computerDeclares) continue;
      r.work = r.seats[seat];
      r.WorkHandToDisplayOrder();
      r.SortWorkHand();
      r.seats[seat] = r.work;
    }
    r.work = declarerCopy;
  } else if (r.gameClass == kSkatClassRamsch) {
    // Both Skat cards are marked as played, since in Ramsch nobody holds them and they cannot come
    // up in a trick.
    for (int place : {kSkatPlace1, kSkatPlace2}) {
      r.argCard = SkatCardFromDisplayOrder(deck[place]);
      r.MarkCardPlayed();
    }
  }

  r.work = r.seats[declarer];
  for (SkatSeatRecord& seat : r.seats) seat.cards[0] = seat.cards[1] = 0;
  gameUnderWay = 1;
  // Comes last because it reads the finished state: the seats' hands in their final order, the
  // game class, the leader and the points laid away.
  StartPlayInEngines(card1, card2);
  return true;
}

// Depends on gameClass being set: in a Null it counts plain suits with the Buben in their own
// suit, in a trump game aces, tens, Buben and trumps.
void SkatTableController::RecountWorkHand() {
  SkatGameRecord& r = *record;
  r.SortWorkHand();
  if (r.gameClass == kSkatClassNull) {
    std::memset(r.work.suitCount, 0, sizeof(r.work.suitCount));
    for (std::uint8_t card : r.work.cards)
      if (card != 0) ++r.work.suitCount[RecordSuitOf(card)];
    return;
  }
  r.CountAcesAndTens();
  r.CountJacks();
  if (r.gameClass == kSkatClassSuit && r.work.trumpSuit <= 3) {
    r.MarkTrumpAceAndTen();
    r.work.trumpCount = static_cast<std::uint8_t>(TrumpsOf(r.work, r.work.trumpSuit));
  } else {
    // Without a trump suit the Buben are the only trumps.
    r.work.trumpCount = r.work.jackCount;
  }
}

// Lays away the two cards a person or a peer named, given in display order. It marks and books
// them, takes the Skat into places 0 and 1, pulls the two cards out of the twelve, and writes the
// ten that remain back to the deck.
void SkatTableController::PushCards(std::int16_t card1, std::int16_t card2) {
  SkatGameRecord& r = *record;
  const bool null = r.gameClass == kSkatClassNull;
  const std::uint8_t away[2] = {SkatCardFromDisplayOrder(static_cast<std::uint8_t>(card1)),
                                SkatCardFromDisplayOrder(static_cast<std::uint8_t>(card2))};
  for (int i = 0; i < 2; ++i) {
    // The mark uses the order the game is played in, display order for Null and trump-game order
    // otherwise, while trickCard and putAwayCards hold the trump-game order in either case.
    r.argCard = null ? static_cast<std::uint8_t>(i == 0 ? card1 : card2) : away[i];
    r.MarkCardPlayed();
    r.trickCard[i] = away[i];
    putAwayCards[i] = away[i];
  }
  r.argCount = 1;
  r.argSide = 0;
  r.BookTrickPoints();

  r.work.cards[0] = SkatCardFromDisplayOrder(deck[kSkatPlace1]);
  r.work.cards[1] = SkatCardFromDisplayOrder(deck[kSkatPlace2]);
  // The second card first: moving the first one to the front then puts it in place 0.
  for (int i = 1; i >= 0; --i) {
    const int place = RecordPlaceOf(r.work, away[i]);
    // A card that is not among the twelve is skipped, so nothing is moved for it.
    if (place < 0) continue;
    // Here argCard carries a place counted from 1, not a card number.
    r.argCard = static_cast<std::uint8_t>(place + 1);
    r.MoveCardToFront();
  }
  r.work.cards[0] = 0;
  r.work.cards[1] = 0;
  r.SortWorkHand();
  std::uint8_t* row = deck + 10 * r.declarer;
  // The deck row must follow the hand, as later checks of held cards read it. storedDeck is not
  // touched and still shows the deal.
  for (int p = 0; p < 10; ++p) row[p] = SkatCardToDisplayOrder(r.work.cards[2 + p]);
  deck[kSkatPlace1] = static_cast<std::uint8_t>(card1);
  deck[kSkatPlace2] = static_cast<std::uint8_t>(card2);
  RecountWorkHand();
}

// Expects the Skat in card1 and card2 and puts it into places 0 and 1, converted to the order of
// the other ten cards, so that the declaring code sees all twelve.
void SkatTableController::ComputerDeclares(std::int16_t declarer, std::int16_t card1, std::int16_t card2) {
  SkatGameRecord& r = *record;
  r.work.cards[0] = SkatCardFromDisplayOrder(static_cast<std::uint8_t>(card1));
  r.work.cards[1] = SkatCardFromDisplayOrder(static_cast<std::uint8_t>(card2));
  r.firstCardPlace = 0;
  const std::int16_t code = playerCode[declarer];
  if (code >= kFirstEngineDeclaredCode) {
    DeclareByEngine(code, declarer);
  } else {
    DeclareSkatGameSimple(*this, r, RamschRuleOn(), code, declarer);
  }
}

// A Hand game ends early and leaves the Skat alone. Otherwise the twelve cards are rated again,
// and as long as the value stays below the bid further ways are tried in turn: a new choice for
// this bid, a plain Null, bolder styles, and the game found before the Skat was taken. Only a game
// that reaches the bid gets as far as laying away.
void SkatTableController::DeclareByEngine(std::int16_t code, std::int16_t seat) {
  SkatGameRecord& r = *record;
  SkatSeatRecord& w = r.work;
  r.handGame = 0;
  if (r.DeclareEvaluatedNullHand()) return;
  const bool evaluatedNull = (w.gameFlags & kGameNull) != 0;
  if (!evaluatedNull && (w.gameFlags & kGameHand) != 0) {
    r.handGame = 1;
    r.gameClass = (w.gameFlags & kGameSuit) != 0 ? kSkatClassSuit : kSkatClassGrand;
    return;
  }

  // The Skat is taken: the twelve cards are evaluated again.
  const std::uint8_t savedFlags = w.gameFlags;
  const std::uint8_t savedTrump = w.trumpSuit;
  const std::uint8_t savedStyle = w.playStyle;
  const std::uint8_t savedLimit = w.bidLimit;
  const std::int16_t bid = DecodeBidByte(r.highestBid);
  r.gameClass = kSkatClassGrand;
  EvaluateHandByEngine(code, seat);
  // Having taken the Skat the declarer can no longer play Hand nor announce Schneider or Schwarz, and an
  // open trump game needs Hand as well: only the game itself stays.
  auto keepGameOnly = [&w]() {
    if ((w.gameFlags & kGameNull) != 0) {
      // Only the Hand bit goes: Null Ouvert Hand, variant 3, becomes Null Ouvert, variant 2.
      w.nullVariant &= static_cast<std::uint8_t>(~kNullVariantHand);
      w.gameFlags = kDeclaredNull;
    } else {
      w.gameFlags &= kTrumpGameBits;
    }
  };
  bool wasNullOuvertHand = false;
  if ((w.gameFlags & kGameNull) != 0) {
    if ((w.nullVariant & kNullVariantOuvert) != 0) r.CheckNullOuvert(*this, bid);
    // Has to be noted before keepGameOnly removes the Hand bit, after which the two Ouvert
    // variants look the same.
    wasNullOuvertHand = w.nullVariant == (kNullVariantHand | kNullVariantOuvert);
  }
  keepGameOnly();
  std::int16_t value = EvaluateGameValue(seat);
  if (bid <= kNullOuvertValue && wasNullOuvertHand) {
    w.gameFlags = kDeclaredNull;
    w.nullVariant = kNullVariantOuvert;
    value = EvaluateGameValue(seat);
  }

  if (value < bid) {
    const bool ramsch = RamschRuleOn();
    EngineSeatBlock& block = engine->image.seats[seat];
    // EvaluateGameValue put the old block back, so the twelve cards are loaded again before the
    // next choice.
    LoadHandIntoEngine(seat, w, false);
    std::int16_t chosen = 0;
    if (BuildChooses(code)) {
      SkatBuildFacade* facade = BuildFacadeOf(code);
      GameKindRecord contract;
      bool lowBid = false;
      // The choice now gets the real bid and the mark that the Skat is taken, where
      // EvaluateHandByEngine asked with kNoBid and false.
      chosen = facade->ChooseGame(contract, ramsch, MapCodeForBuilds(code), seat, r.leader, lowBid, bid, true);
      block.SetKind(contract);
      engine->SortAndCountHand(block, kHandPlaces, contract.trumpSuit, contract.flags, seat);
    } else {
      std::int16_t minimumOnly = 0;
      chosen = engine->ChooseGame(seat, block, false, true, ramsch, minimumOnly, bid, true);
    }
    // Without a new choice the earlier game and its value stay, and the next fallback starts from
    // them.
    if (chosen != 0) {
      ReadContractFromEngine(seat, chosen);
      keepGameOnly();
      value = EvaluateGameValue(seat);
    }
  }

  // Open only to a hand that was rated a Null before the Skat was taken. A bid of 23 with style 3
  // allows a plain Null; a bid of 24 needs Null Ouvert, and that takes style 2 or lower.
  if (value < bid && (savedFlags & kGameNull) != 0) {
    if (bid <= kNullValue && savedStyle <= 3) {
      w.gameFlags = kDeclaredNull;
      w.nullVariant = 0;
      value = EvaluateGameValue(seat);
    } else if (bid <= kNullOuvertValue && savedStyle <= 2) {
      w.gameFlags = kDeclaredNull;
      w.nullVariant = kNullVariantOuvert;
      value = EvaluateGameValue(seat);
    }
  }

  if (value < bid) {
    // A hand that was good for no more than 18 gives up here without trying bolder styles.
    if (savedLimit <= 18) {
      r.gameClass = kSkatClassNone;
      r.handGame = kHandGameNoGame;
      return;
    }
    // A bolder style may find a game that reaches the bid.
    const std::uint8_t style = w.playStyle;
    // Lower numbers are bolder: from style 3 it tries 2 and then 1, and stops as soon as the value
    // reaches the bid. The simple rating is used even though this code is rated by the engine
    // otherwise.
    while (value < bid && w.playStyle > 1) {
      --w.playStyle;
      EvaluateSkatHandSimple(*this, r, RamschRuleOn(), code, seat);
      keepGameOnly();
      value = EvaluateGameValue(seat);
    }
    w.playStyle = style;
    if (value < bid) {
      // The last try is the game found with ten cards, now valued on twelve. The counts are
      // renewed because the ratings before may have used another trump suit.
      w.gameFlags = savedFlags;
      w.trumpSuit = savedTrump;
      keepGameOnly();
      r.CountAcesAndTens();
      r.CountJacks();
      r.MarkTrumpAceAndTen();
      value = EvaluateGameValue(seat);
      if (value < bid) {
        r.gameClass = kSkatClassNone;
        // FoundNoGameToPlay reads this mark, and DeclareGame then returns false.
        r.handGame = kHandGameNoGame;
        return;
      }
    }
  }

  // Laying away two cards into places 0 and 1.
  if ((w.gameFlags & kGameNull) != 0) {
    r.gameClass = kSkatClassNull;
    // The hand changes to natural order before the discard is chosen. DeclareGame relies on this
    // and leaves out a computer declarer when it converts the other Null hands.
    r.WorkHandToDisplayOrder();
    r.SortWorkHand();
    if (code < kFirstPlanDiscardCode) {
      r.DiscardForNullSimple();
    } else {
      r.DiscardForNullByPlan();
    }
  } else if ((w.gameFlags & kGameSuit) != 0) {
    r.gameClass = kSkatClassSuit;
    r.SortWorkHand();
    r.DiscardForSuitGame(code);
  } else {
    r.gameClass = kSkatClassGrand;
    r.SortWorkHand();
    r.DiscardForGrand(code);
  }
  // Common to all three games and needed after the discard has put its two cards in front;
  // DeclareGame then reads the laid-away cards from the trick places.
  r.BookLaidAwayCards();
}

// ---- Kontra and Re.

bool SkatTableController::SeatSaysKontra(std::int16_t seat) {
  if (!IsSeat(seat) || record == nullptr || session == nullptr) return false;
  // A seat that would not have bid stays silent, unless the session lets every seat consider
  // Kontra.
  if (bidLimits[seat] <= kNoBid && session->skatKontraAlways == 0) return false;
  const SkatGameRecord& r = *record;
  const SkatSeatRecord& hand = r.seats[seat];
  bool says = false;
  if (r.gameClass == kSkatClassGrand) {
    says = CountRank(hand, 7) >= 3 && CountRank(hand, 6) >= 2 && CountRank(hand, 0) >= 2;
  } else if (r.gameClass == kSkatClassSuit) {
    const int trumps = TrumpsOf(hand, r.seats[r.declarer].trumpSuit);
    // Seven trumps are enough alone; six need one more card of rank place 7. Null and Ramsch match
    // neither branch, so nobody says Kontra there.
    says = trumps > 6 || (trumps == 6 && CountRank(hand, 7) >= 1);
  }
  if (says) kontraSeat = seat;
  // A refusal writes 0, so asking further seats after a Kontra would wipe it out. DeclareGame
  // avoids this by stopping at the first yes.
  kontraSaid = says ? 1 : 0;
  return says;
}

bool SkatTableController::ComputerDeclarerSaysRe() {
  if (record == nullptr) return false;
  const SkatGameRecord& r = *record;
  // Re needs a Hand game or at least eight trumps in a suit game; a Grand without Hand gets no Re.
  const bool says = r.handGame == 1 ||
                    (r.gameClass == kSkatClassSuit && TrumpsOf(r.seats[r.declarer], r.seats[r.declarer].trumpSuit) > 7);
  reSaid = says ? 1 : 0;
  return says;
}

// The first call means Kontra and a second one means Re. If the declarer is not seat 0, its answer
// is worked out at once; a declarer at seat 0 needs the second call.
void SkatTableController::SayKontraOrRe(std::int16_t seat) {
  if (kontraSaid != 0) {
    reSaid = 1;
    return;
  }
  kontraSaid = 1;
  kontraSeat = seat;
  if (record != nullptr && record->declarer != 0) reSaid = ComputerDeclarerSaysRe() ? 1 : 0;
}

// ---- Card play starts in every engine.

void SkatTableController::StartPlayInEngines(std::int16_t card1, std::int16_t card2) {
  SkatGameRecord& r = *record;
  const bool null = r.gameClass == kSkatClassNull;
  // By now Null hands are in display order and all others in trump-game order, which is just what
  // the flag says.
  for (std::int16_t seat = 0; seat < 3; ++seat) LoadHandIntoEngine(seat, r.seats[seat], null);

  const SkatSeatRecord& game = r.seats[r.declarer];
  GameKindRecord contract;
  if (r.gameClass == kSkatClassRamsch) {
    contract = {kNoTrumpSuit, kSkatRamsch};
  } else {
    contract = ContractOf(game);
    // ContractOf reads a leftover Null-possible mark as Null. Without this step a suit game
    // carrying that mark would start as a Null in the engines.
    if (!null) contract.flags &= ~(kSkatNull | kSkatNullVariants);
    if (r.gameClass == kSkatClassGrand) {
      // A Grand has no trump suit, also when the declarer's evaluation turned a suit game into it.
      contract.flags &= ~kSkatSuitGame;
      contract.trumpSuit = kNoTrumpSuit;
    }
  }

  const std::int16_t leader = r.leader;
  const std::int16_t mapped[3] = {MapCodeForBuilds(playerCode[0]), MapCodeForBuilds(playerCode[1]),
                                  MapCodeForBuilds(playerCode[2])};
  for (SkatBuildFacade* facade : {static_cast<SkatBuildFacade*>(v4Facade), static_cast<SkatBuildFacade*>(bFacade)}) {
    facade->SetLeader(leader);
    // The builds take the hands from the engine's blocks, so these must be loaded first.
    for (std::int16_t seat = 0; seat < 3; ++seat) facade->SetHand(mapped[seat], seat, engine->image.seats[seat].hand);
  }

  const bool ramsch = r.gameClass == kSkatClassRamsch;
  // In Ramsch nobody lays away: the Skat itself stays out of play.
  if (ramsch) {
    card1 = deck[kSkatPlace1];
    card2 = deck[kSkatPlace2];
  }
  // Two conversions in a row: from display order to trump-game order, and from there to the
  // engine's own order.
  const std::uint8_t skat1 = ToEngineOrder(SkatCardFromDisplayOrder(static_cast<std::uint8_t>(card1)));
  const std::uint8_t skat2 = ToEngineOrder(SkatCardFromDisplayOrder(static_cast<std::uint8_t>(card2)));
  // In Ramsch no laying away has booked any points, so the Skat's points are added up here.
  engine->skat.skatPoints =
      static_cast<std::int16_t>(ramsch ? SkatCardPoints(skat1) + SkatCardPoints(skat2) : r.cardPoints[0]);
  // Ramsch has no declarer.
  const std::int16_t declarer = ramsch ? -1 : r.declarer;
  // The engine and both builds get the same contract, declarer and Skat cards, so that they all
  // start from one game. The declarer is -1 in Ramsch although the record names a seat.
  engine->BeginSkatGame(contract, declarer, skat1, skat2);
  engine->image.trickLeader = leader;
  engine->image.play.seatToMove = leader;
  engine->image.play.trickNumber = 1;
  for (SkatBuildFacade* facade : {static_cast<SkatBuildFacade*>(v4Facade), static_cast<SkatBuildFacade*>(bFacade)})
    facade->StartPlay(contract, declarer, r.cardPoints[0], skat1, skat2);
}
