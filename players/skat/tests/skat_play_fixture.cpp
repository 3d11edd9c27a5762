/*
 * Scripts the engine's answers and writes Skat positions straight into its state, without playing
 * the earlier tricks. Game comes first, because it starts a new deal and drops what was fixed or
 * scripted before. Hand, Gone, Earlier and Trick then fill in the cards, and Move names the seat
 * to play and empties the call list. After the test has run a routine on the engine, Played and
 * Calls read back the card and the route to it.
 */
#include "players/skat/tests/skat_play_fixture.h"

// --- The test engine.

void PlayTestEngine::CountSureTrumps(std::int16_t seat, std::int16_t partner, std::int16_t& own, std::int16_t& other) {
  // One optional fixes both counts together: {3, 1} gives the seat 3 and its partner 1, whichever
  // seats are passed in.
  if (!sureTrumps) return SkatEngine::CountSureTrumps(seat, partner, own, other);
  own = (*sureTrumps)[0];
  other = (*sureTrumps)[1];
}

bool PlayTestEngine::IsOpponentStillToPlay() {
  return opponentStillToPlay ? *opponentStillToPlay : SkatEngine::IsOpponentStillToPlay();
}

bool PlayTestEngine::IsPartnerWinningTrick() {
  return partnerWinning ? *partnerWinning : SkatEngine::IsPartnerWinningTrick();
}

bool PlayTestEngine::IsPartnerStillToPlay() {
  return partnerStillToPlay ? *partnerStillToPlay : SkatEngine::IsPartnerStillToPlay();
}

bool PlayTestEngine::CanPartnerTakeFullCard(std::int16_t seat, std::int16_t card) {
  return partnerTakesFullCard ? *partnerTakesFullCard : SkatEngine::CanPartnerTakeFullCard(seat, card);
}

bool PlayTestEngine::PartnerHoldsTopTrump() {
  return partnerHoldsTopTrump ? *partnerHoldsTopTrump : SkatEngine::PartnerHoldsTopTrump();
}

bool PlayTestEngine::FindSuitPartnerVoid(std::int16_t, std::int16_t& out) {
  calls.emplace_back("FindSuitPartnerVoid");
  // Both -1 and 0 set out to 0, so the return value tells them apart: -1 is no suit, 0 is a suit
  // found with none of its cards out.
  out = partnerVoidSuitOut < 0 ? 0 : partnerVoidSuitOut;
  return partnerVoidSuitOut >= 0;
}

void PlayTestEngine::FindLikelyRunningSuits(std::int16_t, std::int16_t& count, std::int16_t& first,
                                            std::int16_t& second) {
  first = runningSuits[0];
  second = runningSuits[1];
  // Class 0 counts as a suit. Fill the first slot first: {2, -1} gives count 1 with first 2, but
  // {-1, 2} gives count 1 with first -1.
  count = static_cast<std::int16_t>((first >= 0 ? 1 : 0) + (second >= 0 ? 1 : 0));
}

bool PlayTestEngine::LeadLowestNineToKing(std::int16_t seat, std::int16_t excluded) {
  // The number is part of the name, so a card scripted for excluded 2 needs the key
  // "LeadLowestNineToKing 2".
  return Rule(("LeadLowestNineToKing " + std::to_string(excluded)).c_str(), seat);
}

bool PlayTestEngine::PlayHighTrumpOnly(std::int16_t seat) {
  calls.emplace_back("PlayHighTrumpOnly");
  const EngineSeatBlock& block = image.seats[seat];
  const int buben = block.row[kRowRankCounts + 3];
  if (buben == 0) return false;
  // Counts back from the last trump place, with the Buben at the end of the trumps: an end of 5
  // and 2 Buben give 5 - 2 + 1 = 4, the lower one.
  const int place = ClassEndInHand(seat, kTrumpClass) - buben + 1;
  ApplyPlay(seat, static_cast<std::int16_t>(place), 39);
  return true;
}

bool PlayTestEngine::Rule(const char* name, std::int16_t seat) {
  calls.emplace_back(name);
  const auto it = plays.find(name);
  // An unscripted rule declines, and a scripted one still returns false if PlayCard does.
  return it != plays.end() && PlayCard(seat, it->second, kStubReason);
}

// --- The fixture.

SkatPlayTest::SkatPlayTest() {
  settings.skatGrandValue24 = 1;
  engine.BindSettings(&settings);
  Game(kSkatSuitGame, kKreuz);
}

void SkatPlayTest::Game(std::int32_t flags, std::int32_t trumpSuit, std::int16_t declarer, std::int16_t trick) {
  engine.NewGame(false);
  // The record takes the trump suit first, the reverse of the parameter order; both are 32-bit
  // integers, so a swap would still compile.
  engine.image.gameKind = {trumpSuit, flags};
  engine.image.declarerSeat = declarer;
  engine.image.play.firstTeam[0] = declarer;
  engine.image.play.firstTeam[1] = -1;
  int defender = 0;
  for (std::int16_t s = 0; s < 3; ++s) {
    engine.image.seats[s].row[kSkatRowDeclarer] = s == declarer ? 1 : 0;
    // Defenders are listed in seat order and closed by -1: declarer 1 gives {0, 2, -1}.
    if (s != declarer) engine.image.play.secondTeam[defender++] = s;
  }
  engine.image.play.secondTeam[2] = -1;
  engine.image.trickLeader = 0;
  engine.image.play.trickNumber = trick;
  for (std::int16_t& card : engine.image.play.trickCards) card = kNoCard;
  // A judgement or script added to PlayTestEngine needs its reset here too, or it would carry over
  // into a second Game of the same test.
  engine.favour.reset();
  for (auto& r : engine.risk) r.reset();
  engine.losing.reset();
  for (auto& s : engine.sureTop) s.reset();
  engine.sureTrumps.reset();
  engine.opponentStillToPlay.reset();
  engine.trickSafe.reset();
  engine.partnerWinning.reset();
  engine.partnerStillToPlay.reset();
  engine.partnerTakesFullCard.reset();
  engine.partnerHoldsTopTrump.reset();
  engine.partnerVoidSuitOut = -1;
  engine.runningSuits = {-1, -1};
  engine.trumpSubstitution = -1;
  engine.trumpLeadCheap = false;
  engine.plays.clear();
  engine.refused.clear();
  engine.calls.clear();
}

void SkatPlayTest::Hand(std::int16_t seat, const char* cards, std::int16_t code) {
  DealShortSkatHand(engine, seat, cards, code);
}

void SkatPlayTest::Gone(const char* cards) { MarkSkatCardsGone(engine, cards); }

void SkatPlayTest::Earlier(int trick, std::int16_t leader, const char* cards, std::int16_t winner) {
  TrickRecord& record = engine.image.play.tricks[trick - 1];
  record.leader = leader;
  record.winner = winner;
  std::int16_t seat = leader;
  for (std::int16_t card : SkatCards(cards)) {
    record.cards[seat] = card;
    // The class counts add up, so entering the same trick twice overwrites its record but counts
    // its cards twice. The winner is taken as given, and trickNumber stays as Game set it.
    ++engine.image.playedByClass[seat][engine.CardClass(card)];
    seat = engine.NextSeat(seat);
  }
  Gone(cards);
}

void SkatPlayTest::Trick(std::int16_t leader, const char* cards) {
  engine.image.trickLeader = leader;
  for (std::int16_t& card : engine.image.play.trickCards) card = kNoCard;
  std::int16_t seat = leader;
  for (std::int16_t card : SkatCards(cards)) {
    // Slots belong to seats, not to the order of play; with no cards the leader's slot stays empty
    // and that seat is about to lead.
    engine.image.play.trickCards[seat] = card;
    seat = engine.NextSeat(seat);
  }
  Gone(cards);
}

void SkatPlayTest::Move(std::int16_t seat, bool takeFlag, bool followFlag) {
  engine.image.play.seatToMove = seat;
  PositionAnalysis& analysis = engine.positionAnalysis;
  const std::int16_t declarer = static_cast<std::int16_t>(engine.image.declarerSeat);
  // Emptied first so that a second Move from the other side leaves no stale opponent or partner
  // behind.
  for (std::int16_t& w : analysis.opponents) w = -1;
  analysis.partners[0] = analysis.partners[1] = -1;
  if (seat == declarer) {
    analysis.opponents[0] = engine.NextSeat(seat);
    analysis.opponents[1] = engine.PreviousSeat(seat);
    analysis.opponentCount = 2;
  } else {
    // One neighbour of a defender is the declarer, so the other is the partner: with declarer 0
    // and seat 1 to move, that is seat 2.
    analysis.partners[0] = engine.NextSeat(seat) == declarer ? engine.PreviousSeat(seat) : engine.NextSeat(seat);
    analysis.opponents[0] = declarer;
    analysis.opponentCount = 1;
  }
  analysis.takeFlag = takeFlag ? 1 : 0;
  analysis.followFlag = followFlag ? 1 : 0;
  engine.calls.clear();
}

void SkatPlayTest::Void(std::int16_t seat, std::int16_t cardClass, std::int16_t likelihood) {
  engine.image.knowledge[seat].voidLikelihood[cardClass] = likelihood;
}

std::string SkatPlayTest::Played(std::int16_t seat) {
  const std::int16_t card = engine.image.play.trickCards[seat];
  if (card == kNoCard) return "none";
  const MoveLog* log = engine.SeatMoveLog(seat);
  // The reason comes from the newest log entry, not from the trick slot; a card laid by Trick with
  // nothing logged reads as -1.
  const int reason = log != nullptr && log->count > 0 ? log->entries[log->count - 1].reason : -1;
  return SkatCardName(card) + " " + std::to_string(reason);
}

std::string SkatPlayTest::Calls() const {
  std::string text;
  for (const std::string& call : engine.calls) text += (text.empty() ? "" : ", ") + call;
  return text;
}
