// The game flow of the Schafkopf engine: the forced solo, the start of the chosen game with its parties
// and Laufende, the start of each seat's turn, and the completion of a trick with the disclosure of the
// called partner and the settling of a Hochzeit.
#include <algorithm>

#include "players/schaf/schaf_engine.h"

void SchafEngine::ForceSolo(std::int16_t seat) {
  if (!IsSeat(seat)) return;
  EngineSeatBlock& block = image.seats[seat];
  EvaluateGameKinds(seat, block, true);
  GameKindRecord kind = block.Kind();
  const std::int32_t chosen = kind.flags & kFourPlayerKindMask;
  if (chosen == 0 || chosen == kKindRufspiel || chosen == kKindHochzeit) {
    // No solo came out: a Farbsolo in the suit with the most cards, Karo counted without its Damen and Buben.
    SortAndCountHand(block, kHandPlaces, kKaro, kKindSuitSolo, seat);
    std::int16_t value[4];
    value[kKaro] = static_cast<std::int16_t>(block.row[kRowClassCounts + kTrumpClass] -
                                             block.row[kRowRankCounts + 2] - block.row[kRowRankCounts + 3]);
    for (int suit = kHerz; suit <= kKreuz; ++suit) value[suit] = block.row[kRowClassCounts + suit];
    std::int16_t best = kKaro;
    for (std::int16_t suit = kHerz; suit <= kKreuz; ++suit)
      if (value[suit] > value[best]) best = suit;
    kind = GameKindRecord{best, kKindSuitSolo};
    SortAndCountHand(block, kHandPlaces, best, kKindSuitSolo, seat);
  }
  kind.flags |= kKindSoloistLeads;
  block.SetKind(kind);
}

void SchafEngine::StartGame(std::int16_t declarer, bool playedAlone, bool sortDeclarer, std::int16_t caller) {
  EnginePlayState& play = image.play;
  const std::int32_t trumpSuit = image.gameKind.trumpSuit;
  const std::int32_t flags = image.gameKind.flags;
  if (playedAlone && IsSeat(declarer)) {
    for (std::int16_t s = 0; s < kMaxSeats; ++s)
      if (s != declarer || sortDeclarer)
        SortAndCountHand(image.seats[s], MaxHandSize(), trumpSuit, flags, s);
    play.firstTeam[0] = declarer;
    image.declarerSeat = declarer;
    if (MaskedKind() == kKindHochzeit) {
      // The parties stay open until the partner takes a trick; no Laufende, the leader stays.
      SortAndCountHand(image.seats[declarer], MaxHandSize(), trumpSuit, flags, declarer);
    } else {
      int next = 0;
      for (std::int16_t s = 0; s < kMaxSeats; ++s) {
        image.seats[s].row[kRowOwnParty] = s == declarer ? 1 : 0;
        if (s != declarer && next < 3) play.secondTeam[next++] = s;
      }
      if (IsBetteln())
        for (SeatKnowledgeRow& row : image.knowledge) row.voidLikelihood[kTrumpClass] = 100;
      state.currentCall = SchafBidEntry{};
      state.laufende = CountLaufende(declarer, -1);
      if ((flags & kKindSoloistLeads) != 0 || SoloistAlwaysLeads() != 0) image.trickLeader = declarer;
    }
  } else {
    image.declarerSeat = -1;
    for (std::int16_t s = 0; s < kMaxSeats; ++s) SortAndCountHand(image.seats[s], MaxHandSize(), trumpSuit, flags, s);
    if (!IsSeat(caller)) {
      // Two partner cards in two hands: the parties stay hidden, their Laufende count all the same.
      std::int16_t side[2] = {-1, -1};
      for (std::int16_t s = 0, n = 0; s < kMaxSeats && n < 2; ++s)
        if (image.seats[s].row[kRowOwnParty] != 0) side[n++] = s;
      const bool partnerCards = PartnershipMode() == 1 && (flags & kKindAllPassed) == 0 && IsSeat(side[0]);
      state.laufende = partnerCards ? CountLaufendeOfSide(side[0], side[1]) : 0;
    } else {
      play.firstTeam[0] = caller;
      // Without a call (fixed partners, two partner cards) the table has set the partner's party word.
      const std::int16_t called = CalledCard();
      std::int16_t partner = -1;
      for (std::int16_t s = 0; s < kMaxSeats && called == kNoCard; ++s)
        if (s != caller && image.seats[s].row[kRowOwnParty] != 0) partner = s;
      state.laufende = called != kNoCard ? CountLaufende(caller, CalledSuit()) : CountLaufendeOfSide(caller, partner);
      image.seats[caller].row[kRowOwnParty] = 1;
      if (called != kNoCard)
        for (std::int16_t s = 0; s < kMaxSeats; ++s)
          if (s != caller) image.seats[s].row[kRowOwnParty] = SeatHoldsCard(s, called) ? 1 : 0;
    }
  }
  play.trickNumber = 1;
  for (std::int16_t s = 0; s < kMaxSeats; ++s) ResetSeatCardRanges(s);
}

void SchafEngine::BeginSeatTurn(std::int16_t seat) {
  if (!IsSeat(seat)) return;
  image.play.seatToMove = seat;
  trialMode = 0;
  EngineSeatBlock& block = image.seats[seat];
  image.positionReading = block.row[kRowStrength] >= 6 ? 1 : 0;
  EvaluateHand(block, image.gameKind.trumpSuit, image.gameKind.flags, seat, true);
}

void SchafEngine::CompleteTrick(bool& partiesChanged) {
  partiesChanged = false;
  const std::int16_t leader = image.trickLeader;
  if (!IsSeat(leader)) return;
  EnginePlayState& play = image.play;
  const std::int16_t winner = WinningSeatThrough(PreviousSeat(leader));
  if (!IsSeat(winner)) return;
  play.tricksWon[winner] = 1;
  const std::int16_t points = TrickPoints(true);
  const std::int16_t called = CalledSuit();
  if (!AreTeamsKnown() && IsRufspiel() && called != -1 && CardClass(play.trickCards[leader]) == called &&
      !ExtraSwitch())
    DiscloseParties();
  play.pointsTaken[winner] = static_cast<std::int16_t>(play.pointsTaken[winner] + points);
  const std::int16_t trick = play.trickNumber;
  if (trick >= 1 && trick <= kMaxTricks) play.tricks[trick - 1].winner = winner;
  image.trickLeader = winner;
  if (IsHochzeitOpen()) {
    const std::int16_t declarer = static_cast<std::int16_t>(image.declarerSeat);
    if (trick >= kFirstTrickWithoutPartner) {
      // Nobody took a trick from the Hochzeit: its declarer plays alone, a Farbsolo and nothing more.
      image.gameKind.flags = kKindSuitSolo;
      play.firstTeam[0] = declarer;
      int next = 0;
      for (std::int16_t s = 0; s < kMaxSeats; ++s)
        if (s != declarer && next < 3) play.secondTeam[next++] = s;
      partiesChanged = true;
    } else if (winner != declarer) {
      play.hochzeitSettledTrick = trick;
      image.gameKind.flags = kKindRufspiel;
      play.firstTeam[0] = declarer;
      play.firstTeam[1] = winner;
      int next = 0;
      for (std::int16_t s = 0; s < kMaxSeats; ++s)
        if (s != declarer && s != winner) play.secondTeam[next++] = s;
      play.secondTeam[2] = -1;
      image.seats[winner].row[kRowOwnParty] = 1;
      image.declarerSeat = -1;
      partiesChanged = true;
    }
  }
  ++play.trickNumber;
}

bool SchafEngine::SeatHoldsCard(std::int16_t seat, std::int16_t card) {
  if (!IsSeat(seat) || !IsCard(card)) return false;
  const int n = std::min<int>(CardsPerHand(), kHandPlaces);
  for (int p = 0; p < n; ++p)
    if (image.seats[seat].hand[p] == card) return true;
  return false;
}

bool SchafEngine::ScoresSpecialPoints() {
  return Rule(&SchafSettings::withRunners) != 0 || ExtraSwitch() || ScoresFoxCaught();
}
