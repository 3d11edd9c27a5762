/*
 * Runs the Doppelkopf table on two engines: the main engine, which holds the state of the game,
 * and an optional V4 build that can decide for seats with high player codes. Setup creates both;
 * StartNewGame then fills the deck, starts the deal, prepares the seats and copies the hands into
 * the engines. The deck holds the hands as they are displayed, with 0 for an empty place, while
 * the engines sort copies of their own. Queries about the game answer neutral values such as -1 or
 * 0 while there is no main engine, and the V4 engine, reached through AlternativeEngine, may be
 * null at any time.
 */
#include "games/doko/doko_table_controller.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "builds/doko_v4_facade.h"
#include "builds/v4/doko_v4_engine.h"
#include "engine/four_player_engine.h"
#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/main_loop_rules.h"
#include "frame/record_layout.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "frame/ticks.h"
#include "games/fourplayer/four_player_rule_words.h"
#include "players/doko/doko_engine.h"

// The engine of the table that was set up last. It does not own the engine; the table does.
FourPlayerEngine* CurrentDokoEngine = nullptr;

namespace {

// The deck before the shuffle: six places per suit, the ranks Neun (Bube without nines) to As.
constexpr int kPlacesPerSuit = 6;
// The player-code word above which a seat plays with the V4 build.
constexpr std::int16_t kLastMainEngineCode = 30;

}  // namespace

DokoTableController::DokoTableController() = default;

DokoTableController::~DokoTableController() {
  // Cleared only while it still names this table's engine, since another table may have been set
  // up meanwhile and its pointer must survive.
  if (CurrentDokoEngine == engine) CurrentDokoEngine = nullptr;
  delete engine;
  engine = nullptr;
  delete alternative;
  alternative = nullptr;
  if (missSnapshot != nullptr) FreeBlock(missSnapshot);
  missSnapshot = nullptr;
}

std::uint8_t DokoTableController::GameIndex() { return kGameDoko; }

// The result tells whether there is a main engine. If it cannot be allocated, the program is asked
// to quit and false is returned. A V4 facade that cannot be allocated is no failure: alternative
// stays null and the main engine decides for every seat. With createEngine false the engine
// pointer is left as it is.
bool DokoTableController::Setup(SessionState* newSession, DokoSettings* rulesRecord, bool statsFlag,
                                bool createEngine) {
  rules = rulesRecord;
  if (createEngine) {
    auto* doko = new (std::nothrow) DokoEngine;
    if (doko == nullptr) {
      RequestQuit();
      return false;
    }
    engine = doko;
    engine->Init();
    engine->BindRules(DokoRulesView(rules));
    CurrentDokoEngine = engine;
  }
  phase = 0;
  resultMark = -1;
  if (GameIndex() == kGameDoko) {
    alternative = new (std::nothrow) DokoV4Facade;
    // The build's engine is made now; it follows a game once one of its seats plays.
    if (alternative != nullptr) alternative->StartGame(false, computerFlags, rules);
  }
  FourPlayerTableController::Init(newSession, statsFlag, kPlacesPerSeat);
  for (std::int16_t& w : reservedWords) w = 0;
  return engine != nullptr;
}

void DokoTableController::AfterNewSession() {
  if (engine == nullptr) return;
  engine->BindRules(DokoRulesView(rules));
  PrepareEngines();
}

// Carries what outlasts a single deal into both engines: the game count, the series length, the
// players and the announcers. The series length is -1 unless the rules end the series after a
// fixed number of games.
void DokoTableController::PrepareEngines() {
  if (engine == nullptr) return;
  engine->image.gamesPlayed = gameCounter;
  engine->image.seriesLength =
      rules != nullptr && rules->gameEndMode == kGameEndAfterGames ? static_cast<std::int16_t>(rules->endAfterGames) : -1;
  // A computer flag of 0 marks a human seat. With four computer seats the player codes stay as
  // they are instead of being taken from the settings again.
  bool anyHuman = false;
  for (std::uint8_t flag : computerFlags) anyHuman = anyHuman || flag == 0;
  if (anyHuman && rules != nullptr)
    for (std::int16_t s = 0; s < kFourSeats; ++s) SetSeatPlayer(SeatCodeOfSettings(s, rules->playerCodes[s]), s);
  engine->SetSauAnnouncer(sauSeat);
  engine->SetSupersauAnnouncer(supersauSeat);
  if (FourPlayerEngine* other = AlternativeEngine()) {
    other->image.gamesPlayed = engine->image.gamesPlayed;
    other->image.seriesLength = engine->image.seriesLength;
    other->SetSauAnnouncer(sauSeat);
    other->SetSupersauAnnouncer(supersauSeat);
  }
}

// Both engines receive the mapped strength, whichever of them decides for the seat, so neither
// keeps the values of an earlier player.
void DokoTableController::SetSeatPlayer(std::int16_t code, std::int16_t seat) {
  FourPlayerTableController::SetSeatPlayer(code, seat);
  if (engine == nullptr || !IsSeat(seat)) return;
  engine->image.seats[seat].row[kRowStrength] = DokoV4Facade::MapPlayerCode(code);
  engine->LoadSeatParameters(seat);
  if (FourPlayerEngine* other = AlternativeEngine()) {
    other->image.seats[seat].row[kRowStrength] = DokoV4Facade::MapPlayerCode(code);
    other->LoadSeatParameters(seat);
  }
}

// Goes by the player code alone: 30 still belongs to the main engine, 31 to the V4 build. Whether
// the build really chooses is settled in ChoosesByAlternativeEngine.
bool DokoTableController::IsAlternativeSeat(std::int16_t seat) {
  return IsSeat(seat) && playerCodes[seat] > kLastMainEngineCode;
}

// A code above 30 is not enough: the facade must exist and report that it chooses for seats.
// Otherwise the main engine decides, even for a seat with code 31.
bool DokoTableController::ChoosesByAlternativeEngine(std::int16_t seat) {
  return alternative != nullptr && alternative->ChoosesForSeats() && IsAlternativeSeat(seat);
}

// A human seat gets the main engine even if its player code is above 30. EngineOfSeatDecisions
// differs in that it does not look at the computer flag.
EngineRoot* DokoTableController::EngineOfSeat(std::int16_t seat) {
  return IsSeat(seat) && computerFlags[seat] != 0 ? EngineOfSeatDecisions(seat) : MainEngine();
}

FourPlayerEngine* DokoTableController::AlternativeEngine() const {
  return alternative != nullptr ? alternative->Engine() : nullptr;
}

FourPlayerEngine* DokoTableController::EngineOfSeatDecisions(std::int16_t seat) {
  return ChoosesByAlternativeEngine(seat) ? AlternativeEngine() : engine;
}

// The engine that decides for the seat is the one whose block counts, so the direction of the copy
// depends on the seat. Exchanging the branches would overwrite the decider's block with the other
// engine's.
void DokoTableController::ShareSeatBlock(std::int16_t seat) {
  FourPlayerEngine* other = AlternativeEngine();
  if (engine == nullptr || other == nullptr || !IsSeat(seat)) return;
  if (ChoosesByAlternativeEngine(seat)) {
    EngineSeatBlock::Assign(engine->image.seats[seat], other->image.seats[seat]);
  } else {
    EngineSeatBlock::Assign(other->image.seats[seat], engine->image.seats[seat]);
  }
}

// Unlike ShareSeatBlock this goes one way only, from the main engine to the V4 engine, no matter
// who decides for a seat. The main engine is therefore the place where answers and game kind must
// be up to date before the call.
void DokoTableController::ShareQuestionWords() {
  FourPlayerEngine* other = AlternativeEngine();
  if (engine == nullptr || other == nullptr) return;
  for (int s = 0; s < kFourSeats; ++s) {
    other->image.seatDeclarations[s] = engine->image.seatDeclarations[s];
    other->image.reservationAnswers[s] = engine->image.reservationAnswers[s];
    other->image.seats[s].row[kRowReservation] = engine->image.seats[s].row[kRowReservation];
  }
  other->image.gameKind = engine->image.gameKind;
}

void DokoTableController::SetComputerSeats(bool seat0, bool seat1, bool seat2, bool seat3) {
  // Goes first because the loop below reads computerFlags and not the four arguments.
  FourPlayerTableController::SetComputerSeats(seat0, seat1, seat2, seat3);
  if (engine == nullptr) return;
  for (FourPlayerEngine* e : {engine, AlternativeEngine()}) {
    if (e == nullptr) continue;
    for (int s = 0; s < kFourSeats; ++s) {
      e->image.seats[s].row[kRowComputerPlayed] = computerFlags[s];
      e->image.seats[s].row[kRowUsesConventions] = computerFlags[s];
    }
  }
}

// True only for a series without a set end that is played outside league and cup; without rules or
// session the answer is no.
bool DokoTableController::IsMoneyGame() {
  if (rules == nullptr || session == nullptr) return false;
  return rules->gameEndMode == kGameEndNever && session->sessionMode != kLeague && session->sessionMode != kCup;
}

void DokoTableController::StartNewGame(bool replay) {
  if (engine == nullptr) return;
  resultMark = -1;
  phase = kPhaseReservation;
  announcementPause = 0;
  scoreRecord = GameScoreRecord{};
  for (std::int16_t& a : answers) a = kAnswerNone;
  sauSeat = -1;
  supersauSeat = -1;

  const bool withoutNines = engine->IsWithoutNines();
  // A card's code is 8 * suit + rank, and every card lies in the deck twice, 24 places apart. For
  // suit 2, k = 1 fills places 13 and 37. Without nines the ranks start at Bube and each suit's
  // sixth place becomes 0, which leaves 40 cards and 8 empty places among the 48.
  for (int suit = 0; suit < 4; ++suit) {
    for (int k = 0; k < kPlacesPerSuit; ++k) {
      const int rank = withoutNines ? kRankBube + k : kRankNine + k;
      std::uint8_t card = static_cast<std::uint8_t>(8 * suit + rank);
      if (withoutNines && k == kPlacesPerSuit - 1) card = 0;
      deck[kPlacesPerSuit * suit + k] = card;
      deck[kPlacesPerSuit * suit + k + 24] = card;
    }
  }

  engine->NewGame(replay);
  engine->SetSauAnnouncer(-1);
  engine->SetSupersauAnnouncer(-1);
  engine->thinkingTimeSkipSeat = 0;
  for (int s = 0; s < kFourSeats; ++s) {
    engine->image.seats[s].row[kRowComputerPlayed] = computerFlags[s];
    engine->image.seats[s].row[kRowUsesConventions] = computerFlags[s];
  }
  StartDeal(replay);
  PrepareEngines();
  if (alternative != nullptr) {
    // Must follow PrepareEngines, which may have changed the player codes tested here. The series
    // words and strengths are handed over again after StartGame, because those written by
    // PrepareEngines went into the build before this start.
    bool builds = false;
    for (std::int16_t s = 0; s < kFourSeats; ++s) builds = builds || IsAlternativeSeat(s);
    alternative->StartGame(builds, computerFlags, rules);
    if (FourPlayerEngine* other = AlternativeEngine()) {
      other->image.gamesPlayed = engine->image.gamesPlayed;
      other->image.seriesLength = engine->image.seriesLength;
      for (std::int16_t s = 0; s < kFourSeats; ++s) {
        other->image.seats[s].row[kRowStrength] = DokoV4Facade::MapPlayerCode(playerCodes[s]);
        other->LoadSeatParameters(s);
      }
    }
  }
  // Stands last because it copies the dealt deck and the final player codes into the engines. Only
  // the low byte of compulsorySolos switches the flag: 0x0100 counts as off, 0x0001 as on.
  HandsToEngines(rules != nullptr ? rules->compulsorySoloCount : 0,
                 rules != nullptr && (rules->compulsorySolos & 0xFF) != 0);
}

// Rearranges the seat's places in the deck for display, by the trumps of the game kind now in the
// engine. The engine's own copy of the hand is not written here; HandsToEngines does that.
void DokoTableController::HandToEngine(std::int16_t seat) {
  if (engine == nullptr || !IsSeat(seat)) return;
  std::uint8_t* places = deck + kPlacesPerSeat * seat;
  const GameKindRecord& kind = engine->image.gameKind;
  const bool suitOrder = session == nullptr || session->suitOrderClubsFirst != 0;
  const bool sortLeft = session != nullptr && session->sortLeft != 0;
  std::uint8_t sorted[kPlacesPerSeat];
  // Sorting works on a copy, as the unsorted order is still needed below when sortCards is 0.
  std::memcpy(sorted, places, sizeof sorted);
  engine->SortHand(sorted, kPlacesPerSeat, kind.trumpSuit, kind.flags, suitOrder, true);
  // Karo at the side the player asked for, as at the Skat table: sorted, the plain suits run from Karo on
  // the left to Kreuz beside the trumps, and sorting to the left turns the whole row round.
  if (session != nullptr && (session->diamondsLeft != 0) == sortLeft) ReverseSuitBlocks(sorted);
  // Turning the row also turns the order of the suits, which is why the test above compares
  // diamondsLeft with sortLeft. If both are set, the blocks are reversed first and this turn
  // brings Karo back to the left of the plain cards.
  if (sortLeft) std::reverse(sorted, sorted + kPlacesPerSeat);
  if (seat == 0 && session != nullptr && session->sortCards == 0) {
    // Without sorting the player's cards keep their order and only close up into the places a sorted hand
    // takes, so that the hand lies where the sorted one would.
    std::uint8_t kept[kPlacesPerSeat];
    int n = 0;
    for (int p = 0; p < kPlacesPerSeat; ++p)
      if (places[p] != 0) kept[n++] = places[p];
    // The sorted row serves only as a pattern of filled and empty places. With places 5, 0, 9 and
    // sorted 0, 9, 5 the result is 0, 5, 9: the pattern of the sorted row, the order of the old
    // one.
    int next = 0;
    for (int p = 0; p < kPlacesPerSeat; ++p) places[p] = sorted[p] != 0 && next < n ? kept[next++] : 0;
    return;
  }
  std::memcpy(places, sorted, sizeof sorted);
}

// Trumps and empty places stay where they are, and the order within a suit is kept. Karo, Karo,
// trump, Pik, Kreuz becomes Kreuz, Pik, trump, Karo, Karo. The cards of a suit must already lie
// together among the plain cards, as they do after sorting, or one suit would be moved as several
// blocks. The caller must have checked the engine.
void DokoTableController::ReverseSuitBlocks(std::uint8_t (&places)[kPlacesPerSeat]) {
  // The plain cards and their places, in order; then the suits' blocks, the last first, into those places.
  int at[kPlacesPerSeat];
  std::uint8_t plain[kPlacesPerSeat];
  int n = 0;
  for (int p = 0; p < kPlacesPerSeat; ++p) {
    if (places[p] == 0 || engine->IsTrump(places[p])) continue;
    at[n] = p;
    plain[n++] = places[p];
  }
  int written = 0;
  // Walks from the last plain card back. Each round finds where the suit ending at end begins,
  // writes that block forwards into the next free places, and goes on in front of it.
  for (int end = n; end > 0;) {
    int begin = end - 1;
    while (begin > 0 && SuitOf(plain[begin - 1]) == SuitOf(plain[end - 1])) --begin;
    for (int k = begin; k < end; ++k) places[at[written++]] = plain[k];
    end = begin;
  }
}

void DokoTableController::HandToEngineAsNormalGame(std::int16_t seat) {
  if (engine == nullptr) return;
  if (kindSettled != 0) {
    HandToEngine(seat);
    return;
  }
  // HandToEngine and IsTrump take the trumps from the engine, so the game kind is exchanged for
  // the length of one sort. It must be put back afterwards, or the engine would go on with a
  // normal game in place of the kind it had.
  const GameKindRecord running = engine->image.gameKind;
  engine->image.gameKind = {kKaro, kKindNormal};
  HandToEngine(seat);
  engine->image.gameKind = running;
}

// Sets the forehand as leader and first to move, then fills each seat's block from the deck. The
// deck must be dealt and the player codes settled before the call. count is the number of solos
// each seat owes, and it matters only with compulsoryFlag set.
void DokoTableController::HandsToEngines(std::int16_t count, bool compulsoryFlag) {
  if (engine == nullptr) return;
  trickPending = 1;
  const std::int16_t forehand = Forehand();
  engine->image.play.seatToMove = forehand;
  engine->image.trickLeader = forehand;
  for (std::int16_t s = 0; s < kFourSeats; ++s) {
    engine->image.solosPlayed[s] = solosPlayed[s];
    // Filled in place: nothing below reads the seat's block but through `block`.
    EngineSeatBlock& block = engine->image.seats[s];
    std::memcpy(block.hand, deck + kPlacesPerSeat * s, kPlacesPerSeat);
    block.row[kRowStrength] = DokoV4Facade::MapPlayerCode(playerCodes[s]);
    // Sorted and counted as the normal game, the game of every deal until the questions settle another.
    engine->SortHand(block.hand, kPlacesPerSeat, kKaro, kKindNormal, true, true);
    // Has to come after the sort's hand is in place and before the party is set below, which reads
    // the Dame bits out of these masks. A seat with both Kreuz Damen is alone in its party.
    engine->ComputeRankMasks(block);
    engine->CountHandByClass(block.hand, kPlacesPerSeat, kKaro, kKindNormal, &block.row[kRowClassCounts]);
    // With count 1 and the flag set, a seat that has played no solo gets 1 and a seat that has
    // played one gets 0.
    block.row[kRowLead] = compulsoryFlag && solosPlayed[s] < count ? 1 : 0;
    // The Re party of a normal game: the seats holding a Kreuz Dame.
    block.row[kRowOwnParty] = (block.row[kRowRankMasks + 2] & kKreuzDameBits) != 0 ? 1 : 0;
    if (alternative != nullptr) alternative->SetHand(playerCodes[s], s, engine->image.seats[s].hand);
  }
  // Waits for the end of the loop, so that the main engine it is given holds all four hands.
  if (alternative != nullptr) alternative->RefreshComputerSeats(*engine, playerCodes, solosPlayed, count, compulsoryFlag);
}

std::int16_t DokoTableController::CardsLeftOfSeat(std::int16_t seat) {
  if (engine == nullptr || !IsSeat(seat)) return 0;
  return engine->CardsLeftInHand(seat, engine->MaxHandSize());
}

void DokoTableController::PlayWithoutWaiting() {
  if (engine != nullptr) engine->image.noWaitingMode = 1;
}

void DokoTableController::GetCardsLeft(std::int16_t (&counts)[4]) {
  const bool withoutNines = engine != nullptr && GameIndex() == kGameDoko && engine->IsWithoutNines();
  for (std::int16_t s = 0; s < kFourSeats; ++s) {
    const std::int16_t n = CardsLeftOfSeat(s);
    // Without nines the 48 places hold only 40 cards, so two are taken off each seat's count: 12
    // becomes 10, and 1 becomes 0 rather than -1.
    counts[s] = static_cast<std::int16_t>(withoutNines ? std::max(0, n - 2) : n);
  }
}

// Answers how many tricks the seat has won, not a yes or no. Without an engine or for an invalid
// seat it is -1, which a plain test for truth would take as yes.
std::int16_t DokoTableController::SeatTookTrick(std::int16_t seat) {
  if (engine == nullptr || !IsSeat(seat)) return -1;
  return engine->image.play.tricksWon[seat];
}

std::int16_t DokoTableController::EngineLeader() const { return engine != nullptr ? engine->image.trickLeader : -1; }

std::int16_t DokoTableController::GetEngineSeat() { return EngineLeader(); }

// Leader and seat to move change together, because whoever leads a trick is also the first to play
// to it.
void DokoTableController::SetEngineSeat(std::int16_t seat) {
  if (engine == nullptr || !IsSeat(seat)) return;
  engine->image.trickLeader = seat;
  engine->image.play.seatToMove = seat;
}

std::int16_t DokoTableController::DeclarerSeat() {
  return engine != nullptr ? static_cast<std::int16_t>(engine->image.declarerSeat) : -1;
}

std::int16_t DokoTableController::TrickNumber() { return engine != nullptr ? engine->image.play.trickNumber : -1; }

// Trick numbers start at 1, so a game of 12 cards a hand is over once the number reaches 13.
bool DokoTableController::IsGameDecided() {
  return engine != nullptr && engine->image.play.trickNumber > engine->CardsPerHand();
}

std::int16_t DokoTableController::TrickCardOfSeat(std::int16_t seat) {
  return engine != nullptr && IsSeat(seat) ? engine->image.play.trickCards[seat] : 0;
}

void DokoTableController::PartySeats(std::int16_t& first, std::int16_t& second) {
  first = engine != nullptr ? engine->image.play.firstTeam[0] : -1;
  second = engine != nullptr ? engine->image.play.firstTeam[1] : -1;
}

// Answers the lowest seat whose party word differs, so with several opponents it is the one with
// the smallest number, and -1 if all four seats have the same word.
std::int16_t DokoTableController::FindSeatOfOtherParty(std::int16_t seat) {
  if (engine == nullptr || !IsSeat(seat)) return -1;
  const std::int16_t own = engine->image.seats[seat].row[kRowOwnParty];
  for (std::int16_t s = 0; s < kFourSeats; ++s)
    if (engine->image.seats[s].row[kRowOwnParty] != own) return s;
  return -1;
}

bool DokoTableController::NextPossibleAnnouncement(std::int16_t seat, std::int16_t& level) {
  // Set before the engine is asked, so the caller has a defined level even without an engine.
  level = -1;
  return engine != nullptr && engine->NextPossibleAnnouncement(seat, level);
}

void DokoTableController::ClearTrick() {
  if (engine != nullptr)
    for (std::int16_t& card : engine->image.play.trickCards) card = kNoCard;
  if (alternative != nullptr) alternative->NewTrick();
}

bool DokoTableController::WillSeatZeroLead() {
  if (engine == nullptr) return false;
  // The seat before the leader is the last to play to a trick, so the winner reckoned through that
  // seat is the winner of the whole trick.
  return engine->WinningSeatThrough(engine->PreviousSeat(EngineLeader())) == 0;
}

std::int16_t DokoTableController::PointsTaken() {
  if (engine == nullptr) return 0;
  int sum = 0;
  for (std::int16_t points : engine->image.play.pointsTaken) sum += points;
  return static_cast<std::int16_t>(sum);
}

void DokoTableController::RemoveCardFromDeal(std::int16_t seat) {
  if (engine == nullptr || !IsSeat(seat)) return;
  const std::int16_t card = engine->image.play.trickCards[seat];
  if (card == kNoCard) return;
  std::uint8_t* places = deck + kPlacesPerSeat * seat;
  for (int p = 0; p < kPlacesPerSeat; ++p) {
    if (places[p] == card) {
      // Stops at the first match: each card exists twice, and a seat holding both must keep the
      // other. The place becomes 0 instead of being closed up, so the remaining cards do not move.
      places[p] = 0;
      return;
    }
  }
}

// ---- What the information windows read.

void DokoTableController::GetLastTrick(std::int16_t& card1, std::int16_t& card2, std::int16_t& card3,
                                       std::int16_t& card4) {
  LastTrickCards(card1, card2, card3, card4);
}

std::int16_t DokoTableController::GetLastTrickLeader() { return previousLeader; }
// The winner of a trick leads the next, so the present leader took the last one. A negative
// previousLeader means that there is no last trick yet.
std::int16_t DokoTableController::GetLastTrickWinner() { return previousLeader >= 0 ? leader : -1; }

EngineRoot* DokoTableController::MainEngine() { return engine; }

void DokoTableController::LastTrickCards(std::int16_t& c0, std::int16_t& c1, std::int16_t& c2, std::int16_t& c3) {
  c0 = c1 = c2 = c3 = 0;
  if (engine == nullptr || kindSettled == 0) return;
  const std::int16_t t = engine->image.play.trickNumber;
  // The number is that of the running trick, counted from 1, so the finished one before it lies at
  // index t - 2: during trick 5, trick 4 is at index 3. In trick 1 nothing is finished and the
  // four zeros stand.
  if (t < 2 || t - 2 >= kMaxTricks) return;
  const TrickRecord& trick = engine->image.play.tricks[t - 2];
  c0 = trick.cards[0];
  c1 = trick.cards[1];
  c2 = trick.cards[2];
  c3 = trick.cards[3];
}

// ---- Block B.

namespace {
// One list of offsets serves both writing and reading, so the two cannot drift apart. Changing an
// offset changes the layout of saved games. The gap from byte 2 to 102 belongs to the score
// record, which the callers visit separately; the four answers take bytes 102 to 109.
template <class Layout, class Table>
void VisitBlockB(Layout& l, Table& t) {
  l.Field(0, t.phase);
  l.Field(102, t.answers);
  l.Field(110, t.reservedWords);
}
}  // namespace

void DokoTableController::WriteBlockB(std::uint8_t (&bytes)[kBlockBBytes]) const {
  LayoutWriter w(bytes, kBlockBBytes);
  VisitBlockB(w, *this);
  // The score record counts offsets from its own start, hence the shift past the phase word. It
  // must fit into the 100 bytes before the answers.
  LayoutWriter record(bytes + 2, kGameScoreRecordBytes);
  VisitGameScoreRecord(record, scoreRecord);
}

void DokoTableController::ReadBlockB(const std::uint8_t (&bytes)[kBlockBBytes]) {
  LayoutReader r(bytes, kBlockBBytes);
  VisitBlockB(r, *this);
  // Must use the same shift as WriteBlockB, or each field of the score record would be read from
  // the wrong bytes.
  LayoutReader record(bytes + 2, kGameScoreRecordBytes);
  VisitGameScoreRecord(record, scoreRecord);
}
