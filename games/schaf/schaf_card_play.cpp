// The tricks of a Schafkopf game: the computer seats' cards and doublings, the human's card and doubling,
// when a game is decided before its last trick, claims, and the engine state around a hint.
#include <algorithm>
#include <new>

#include "engine/move_reasons.h"
#include "frame/blocks.h"
#include "frame/settings_records.h"
#include "games/fourplayer/four_player_rule_words.h"
#include "games/fourplayer/four_player_score_list.h"
#include "games/schaf/schaf_table_controller.h"

namespace {

// What a hint or the statistics play-out puts back besides the four-player engine state.
struct SchafSavedState {
  // The pointer that the Doppelkopf level's own save returned. This struct carries it until
  // RestoreEngineState hands it back to that level.
  void* base = nullptr;
  SchafLevelState state;
  std::int32_t refusedCards = 0;
  std::int32_t unplacedCards = 0;
};

}  // namespace

// ---- Doublings.

bool SchafTableController::PollComputerDoublings(std::int16_t fromSeat) {
  // Doublings are taken only while trick 1 is being played. The result says whether any level was
  // added, which the caller passes on as its announced flag.
  SchafEngine* e = Schaf();
  if (e == nullptr || e->image.play.trickNumber != 1 || !IsSeat(fromSeat)) return false;
  bool made = false;
  // Each added level may call for the next one: ask again while one is added (four levels at most).
  for (int round = 0; round < 5; ++round) {
    bool added = false;
    for (int k = 0; k < kFourSeats; ++k) {
      // The seats are asked in playing order with wrap-around: from seat 2 the order is 2, 3, 0,
      // 1.
      const auto seat = static_cast<std::int16_t>((fromSeat + k) & 3);
      if (!EngineDoubles(seat) || !e->MayAnnounceNow(seat)) continue;
      bool wait = false;
      if (e->DecideAnnouncementForSeat(seat, wait)) added = true;
    }
    made = made || added;
    if (!added) break;
  }
  return made;
}

// Seat 0 is the human's. The number of announcements already made decides which level is open: 0
// allows Kontra, 1 Re, 2 Supra, 3 Resupra. A level asked for out of turn or by the wrong side
// returns false without reaching the engine.
bool SchafTableController::HumanAnnounces(std::int16_t level) {
  SchafEngine* e = Schaf();
  if (e == nullptr || !e->MayAnnounceNow(0)) return false;
  // Kontra, Re, Supra and Resupra in this order, each by its side.
  const bool declarerSide = e->image.seats[0].row[kRowOwnParty] != 0;
  const std::int16_t made = e->image.announcements.count;
  bool open = false;
  switch (level) {
    case kLevelKontra:
      open = !declarerSide && made == 0 && !e->IsBetteln();
      break;
    case kLevelRe:
      open = declarerSide && made == 1;
      break;
    case kLevelSupra:
      open = !declarerSide && made == 2 && e->WithSupra();
      break;
    case kLevelResupra:
      open = declarerSide && made == 3 && e->WithSupra();
      break;
    default:
      break;
  }
  return open && e->MakeAnnouncement(0, level);
}

bool SchafTableController::CountsRunners() {
  return Rule(&SchafSettings::withRunners) != 0 || Rule(&SchafSettings::reserved94) != 0;
}

// ---- Cards.

std::int16_t SchafTableController::LegalLastResortCard(std::int16_t seat) {
  // Tries the preferred card first, then takes the first legal card in hand order. When nothing is
  // legal it still returns the preferred card, which may be kNoCard, so the caller has to look
  // whether the card was really played.
  SchafEngine* e = Schaf();
  if (e == nullptr || !IsSeat(seat)) return kNoCard;
  const std::int16_t preferred = LastResortCard(seat);
  if (preferred != kNoCard && e->IsLegalCard(seat, preferred) == kCardLegal) return preferred;
  const EngineSeatBlock& block = e->image.seats[seat];
  for (int p = 0; p < kHandPlaces; ++p) {
    const std::int16_t card = block.hand[p];
    if (IsCard(card) && e->IsLegalCard(seat, card) == kCardLegal) return card;
  }
  return preferred;
}

// Returns true only when a card of the seat lies in the trick. The three flags are cleared before
// the first check, so they are valid on a false return too.
bool SchafTableController::ComputerCard(std::int16_t seat, bool& announced, bool& changed, bool& claim) {
  announced = changed = claim = false;
  SchafEngine* e = Schaf();
  if (e == nullptr || !IsSeat(seat)) return false;
  EnginePlayState& play = e->image.play;
  announced = PollComputerDoublings(seat);
  // The declarer seat is remembered from before the card because playing it may name a soloist. A
  // change from -1 to a seat is counted in solosPlayed below, and a soloist known earlier is not
  // counted twice.
  const auto soloistBefore = static_cast<std::int16_t>(e->image.declarerSeat);
  e->BeginSeatTurn(seat);
  e->ChooseAndPlayCard(seat, claim);
  if (play.trickCards[seat] == kNoCard) {
    // The engine played nothing: a legal card of the seat, counted as a miss.
    ++misses;
    e->BeginSeatTurn(seat);
    e->PlayCard(seat, LegalLastResortCard(seat), move_reason::kBookedCard);
    // If the fallback card was not accepted either, the seat has no card in the trick, and the
    // solo count stays as it was.
    if (play.trickCards[seat] == kNoCard) return false;
  }
  const auto soloistNow = static_cast<std::int16_t>(e->image.declarerSeat);
  if (soloistBefore == -1 && IsSeat(soloistNow)) ++solosPlayed[soloistNow];
  return true;
}

// The unnamed flag is ignored; the base class is given false whatever the caller passed.
std::int16_t SchafTableController::HumanCard(std::int16_t card, std::int16_t seat, bool) {
  SchafEngine* e = Schaf();
  if (e == nullptr || !IsSeat(seat)) return 0;
  // The computer seats double before each card of the first trick, the human's too.
  PollComputerDoublings(seat);
  return DokoTableController::HumanCard(card, seat, false);
}

// ---- The end of the play.

bool SchafTableController::IsGameDecided() {
  SchafEngine* e = Schaf();
  if (e == nullptr) return false;
  const EnginePlayState& play = e->image.play;
  const std::int32_t kind = e->image.gameKind.flags;
  const std::int32_t masked = kind & kFourPlayerKindMask;
  const auto soloist = static_cast<std::int16_t>(e->image.declarerSeat);
  // A soloist's contract can be broken before the last trick: one trick of its own ends a Betteln,
  // one trick of another seat ends a Tout or a Sie.
  if (IsSeat(soloist)) {
    if (masked == kKindBetteln && play.tricksWon[soloist] > 0) return true;
    if ((kind & kKindTout) != 0 || masked == kKindSie)
      for (std::int16_t s = 0; s < kFourSeats; ++s)
        if (s != soloist && play.tricksWon[s] > 0) return true;
  }
  // The trick number counts from 1, so with eight cards a hand the game is over when it reaches 9.
  return play.trickNumber > e->CardsPerHand();
}

// Ends the play by giving all points not yet taken to one seat. Outside Betteln and the all-passed
// games the claim goes against `seat`: a seat of the other party gets the rest.
bool SchafTableController::EndGameByClaim(std::int16_t seat, std::int16_t, std::int16_t) {
  SchafEngine* e = Schaf();
  if (e == nullptr || !IsSeat(seat)) return true;
  EnginePlayState& play = e->image.play;
  // With 120 points in the deck and 70 taken, the rest is 50.
  const auto rest = static_cast<std::int16_t>(DeckPoints() - PointsTaken());
  auto takesRest = [&](std::int16_t taker) {
    play.pointsTaken[taker] = static_cast<std::int16_t>(play.pointsTaken[taker] + rest);
    // The taker is left with at least one trick, so that it does not hold points without a trick.
    // A count of 0 becomes 1, a count of 3 stays 3.
    play.tricksWon[taker] = std::max<std::int16_t>(play.tricksWon[taker], 1);
  };
  const std::int32_t kind = e->image.gameKind.flags;
  const std::int16_t allPass = Rule(&SchafSettings::allPassMode);
  if ((kind & kKindBetteln) != 0) {
    takesRest(seat);
    return true;
  }
  if ((kind & kKindAllPassed) != 0 && (allPass == 2 || allPass == 3)) {
    // Everybody plays alone: the conceding seat takes the rest, and no Durchmarsch comes of it.
    int takers = 0;
    for (std::int16_t s = 0; s < kFourSeats; ++s) takers += play.tricksWon[s] > 0 ? 1 : 0;
    // If the conceding seat holds every trick so far, the next seat is credited with one trick but
    // no points, so two seats have tricks when the game is scored.
    if (takers == 1 && play.tricksWon[seat] > 0) {
      const std::int16_t next = NextSeatOf(seat);
      play.tricksWon[next] = std::max<std::int16_t>(play.tricksWon[next], 1);
    }
    takesRest(seat);
    return true;
  }
  const std::int16_t other = FindSeatOfOtherParty(seat);
  if (IsSeat(other)) takesRest(other);
  // The parties as their words say, the declarer first in its list.
  const std::int16_t declarer = play.firstTeam[0];
  std::int16_t first[3] = {-1, -1, -1};
  std::int16_t second[3] = {-1, -1, -1};
  int nFirst = 0;
  int nSecond = 0;
  // The declarer is put in front only if its party word agrees. The loop skips it only in that
  // case, so no seat is listed twice.
  if (IsSeat(declarer) && e->image.seats[declarer].row[kRowOwnParty] != 0) first[nFirst++] = declarer;
  for (std::int16_t s = 0; s < kFourSeats; ++s) {
    if (s == declarer && nFirst > 0) continue;
    if (e->image.seats[s].row[kRowOwnParty] != 0) {
      if (nFirst < 3) first[nFirst++] = s;
    } else if (nSecond < 3) {
      second[nSecond++] = s;
    }
  }
  // firstTeam takes two seats and secondTeam three, and -1 marks a free place. A lone declarer 1
  // gives 1, -1 against 0, 2, 3.
  for (int i = 0; i < 2; ++i) play.firstTeam[i] = first[i];
  for (int i = 0; i < 3; ++i) play.secondTeam[i] = second[i];
  return true;
}

bool SchafTableController::EndGameEarly(std::int16_t seat) {
  if (engine == nullptr) return false;
  // Moving the trick number past the last trick makes IsGameDecided report the end without any
  // more cards.
  engine->image.play.trickNumber = static_cast<std::int16_t>(engine->CardsPerHand() + 1);
  endedEarly = 1;
  return EndGameByClaim(seat, 0, -1);
}

// ---- The end of the series.

bool SchafTableController::IsGameEndByPoints() {
  if (schafRules == nullptr || schafRules->gameEndMode != kGameEndByPoints) return false;
  const FourPlayerScoreHeader header = ScoreListHeader(scoreList);
  // One seat at or above the target is enough.
  for (std::int32_t total : header.totals)
    if (total >= schafRules->targetPoints) return true;
  return false;
}

// Returns true once the time is used up. compulsoryPending then tells whether compulsory solos are
// still owed and must be played before the series can end.
bool SchafTableController::CheckTimeLimit(bool& compulsoryPending) {
  compulsorySoloGame = 0;
  compulsoryPending = false;
  if (schafRules == nullptr || schafRules->timeLimitMode == kNoTimeLimit || engine == nullptr) return false;
  AddElapsedTime(playTime);
  if (playTime / 60 <= schafRules->timeLimitMinutes) return false;
  if ((Rule(&SchafSettings::compulsorySolos) & 0xFF) == 0) return true;
  const int c = std::max<int>(Rule(&SchafSettings::compulsorySoloCount), 0);
  int played = 0;
  // Each seat counts for at most c solos, so one seat's extra solos do not pay another's debt:
  // with c = 1 and solos 3, 0, 1, 0, played is 2 and two are owed.
  for (std::int16_t n : solosPlayed) played += std::min<int>(n, c);
  // Time is up: the series ends after exactly the solos still owed.
  if (engine->image.gamesPlayed + 4 * c - played - 1 < schafRules->endAfterGames) {
    const auto games = static_cast<std::int16_t>(schafRules->endAfterGames - 4 * c + played);
    gameCounter = games;
    engine->image.gamesPlayed = games;
  }
  if (played != 4 * c) {
    compulsorySoloGame = 1;
    compulsoryPending = true;
  }
  return true;
}

// ---- The engine state around a look-ahead.

void* SchafTableController::SaveEngineState() {
  void* base = DokoTableController::SaveEngineState();
  if (base == nullptr || Schaf() == nullptr) return base;
  void* block = AllocBlock(sizeof(SchafSavedState));
  if (block == nullptr) {
    // Without memory for the wrapper the base save is handed back through its own restore, and the
    // caller gets null as for any failed save.
    DokoTableController::RestoreEngineState(base);
    return nullptr;
  }
  // AllocBlock supplies plain memory, so the struct is constructed in it before its members are
  // assigned.
  auto* saved = new (block) SchafSavedState;
  saved->base = base;
  saved->state = Schaf()->state;
  saved->refusedCards = Schaf()->refusedCards;
  saved->unplacedCards = Schaf()->unplacedCards;
  return saved;
}

void SchafTableController::RestoreEngineState(void* block) {
  if (block == nullptr) return;
  if (Schaf() == nullptr) {
    DokoTableController::RestoreEngineState(block);
    return;
  }
  const auto* saved = static_cast<const SchafSavedState*>(block);
  // The base level goes first and the Schafkopf fields are written after it. The block is freed
  // last because `saved` points into it.
  DokoTableController::RestoreEngineState(saved->base);
  Schaf()->state = saved->state;
  Schaf()->refusedCards = saved->refusedCards;
  Schaf()->unplacedCards = saved->unplacedCards;
  FreeBlock(block);
}
