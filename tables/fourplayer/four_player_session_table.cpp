/*
 * Gives the game session one interface to a Doppelkopf or Schafkopf controller, either created and
 * owned here or borrowed from an open table view. Calls go to the controller through table_;
 * schaf_ points to the same object for Schafkopf and selects the steps that differ there. A
 * borrowed table gets its seat codes from the pairing and is given back once through ReleaseView,
 * by LeaveOwnView or the destructor. KeepScoreList must copy its list before that, and from then
 * on the score list calls work on the copy.
 */
#include "tables/fourplayer/four_player_session_table.h"

#include <cstring>

#include "engine/four_player_engine.h"
#include "frame/blocks.h"
#include "frame/game_settings.h"
#include "frame/settings_records.h"
#include "games/doko/doko_table_controller.h"
#include "games/fourplayer/four_player_score_list.h"
#include "games/schaf/schaf_table_controller.h"

namespace {

// The Schafkopf questions' steps: far more than any deal of computer seats needs.
constexpr int kMostBiddingSteps = 12;

}  // namespace

// Any game kind other than 2 makes a Doppelkopf table. The controller is kept even when Setup
// fails, so the caller has to ask Ready() before using it.
FourPlayerSessionTable::FourPlayerSessionTable(std::int32_t gameKind, SessionState* settings) {
  if (gameKind == 2) {
    auto schaf = std::make_unique<SchafTableController>();
    ready_ = schaf->Setup(settings, GlobalSchafSettings, GlobalDokoSettings, false);
    // The typed pointer is taken before the move, which leaves the local unique_ptr empty.
    schaf_ = schaf.get();
    owned_ = std::move(schaf);
  } else {
    owned_ = std::make_unique<DokoTableController>();
    ready_ = owned_->Setup(settings, GlobalDokoSettings, false, true);
  }
  table_ = owned_.get();
}

// The cast gives null for a Doppelkopf table, so schaf_ also tells the game. owned_ stays empty,
// which keeps the destructor from deleting the view's controller.
FourPlayerSessionTable::FourPlayerSessionTable(DokoTableController& ownView)
    : table_(&ownView), schaf_(dynamic_cast<SchafTableController*>(&ownView)), ready_(true), ownView_(true) {}

// A view not yet left is released here, so its controller must outlive this object unless
// LeaveOwnView came first. The kept list belongs to this object and is freed in either case.
FourPlayerSessionTable::~FourPlayerSessionTable() {
  if (ownView_ && !left_) ReleaseView();
  if (keptList_ != nullptr) FreeBlock(keptList_);
}

void FourPlayerSessionTable::ReleaseView() {
  for (std::int16_t seat = 0; seat < 4; ++seat) {
    table_->hostedSeatCodes[seat] = 0;
    table_->hostedSeatNames[static_cast<std::size_t>(seat)].clear();
  }
  // The seats take the settings' players again, as after the settings were applied.
  table_->AfterNewSession();
}

// Copies the view's list once, so that what the view plays afterwards does not change the booked
// result. listKept_ is set even when there was no list or no memory: ScoreList then answers null
// instead of falling back to the view's running list.
void FourPlayerSessionTable::KeepScoreList() {
  if (!ownView_ || left_ || listKept_) return;
  if (void* list = table_->GetScoreList()) {
    const std::size_t size = GetBlockSize(list);
    keptList_ = AllocBlock(size);
    if (keptList_ != nullptr) std::memcpy(keptList_, list, size);
  }
  listKept_ = true;
}

// The list has to be kept first, because KeepScoreList reads it from the table and does nothing
// once left_ is set.
void FourPlayerSessionTable::LeaveOwnView() {
  if (!ownView_ || left_) return;
  KeepScoreList();
  ReleaseView();
  left_ = true;
}

TableController* FourPlayerSessionTable::Controller() { return left_ ? nullptr : table_; }

void FourPlayerSessionTable::SetSeatPlayer(std::int16_t code, std::int16_t seat) {
  if (left_ || seat < 0 || seat > 3) return;
  if (ownView_) {
    // Seat 0 is the person at the view; the others play with their participants' codes.
    if (seat == 0) return;
    // At a borrowed table the code is also stored as a hosted code, which ReleaseView sets back to
    // 0.
    table_->hostedSeatCodes[seat] = code;
  }
  table_->SetSeatPlayer(code, seat);
}

void FourPlayerSessionTable::SetComputerSeats(const std::uint8_t (&computer)[4]) {
  if (left_) return;
  table_->SetComputerSeats(computer[0] != 0, computer[1] != 0, computer[2] != 0, computer[3] != 0);
}

// The own view deals its games itself.
void FourPlayerSessionTable::NewDeal() {
  if (!ownView_) table_->StartNewGame(false);
}

std::int16_t FourPlayerSessionTable::Dealer() { return table_->dealer; }
void* FourPlayerSessionTable::ScoreList() { return listKept_ ? keptList_ : table_->GetScoreList(); }

void FourPlayerSessionTable::SetScoreList(void* list) {
  if (listKept_) {
    // The new list replaces the kept one and is freed by this object later. Passing the same
    // pointer again must not free it, or the stored pointer would be dangling.
    if (keptList_ != nullptr && keptList_ != list) FreeBlock(keptList_);
    keptList_ = list;
    return;
  }
  // The view keeps showing its series when the booked pairing's row takes a copy of it.
  if (ownView_ && list == nullptr) return;
  table_->SetScoreList(list);
}

void FourPlayerSessionTable::NewScoreList() {
  if (!listKept_) table_->NewScoreList();
}

// Counts in whichever list ScoreList answers with, the kept copy or the table's own, and gives 0
// when there is none.
std::int32_t FourPlayerSessionTable::ScoreListGames() {
  const void* list = ScoreList();
  return list != nullptr ? ReadFourPlayerScoreHeader(static_cast<const std::uint8_t*>(list)).entryCount : 0;
}

std::int16_t FourPlayerSessionTable::RoundState() { return table_->phase; }

std::int16_t FourPlayerSessionTable::SeatReservationAnswer(std::int16_t seat) {
  return static_cast<std::int16_t>(table_->SeatGameKind(seat));
}

std::int16_t FourPlayerSessionTable::SeatAnnouncementWord(std::int16_t seat) { return table_->AnswerOf(seat); }
std::int16_t FourPlayerSessionTable::PoorSeat() { return table_->povertySeat; }

// Doppelkopf takes one reservation step and passes its answer on. Schafkopf repeats BiddingStep
// for the same seat and fills in the computer seats' answers between the steps, until the phase is
// done or the step limit is reached. Both ends answer 0; RoundState tells the phase that was
// reached.
std::int16_t FourPlayerSessionTable::RoundStep(std::int16_t seat) {
  if (schaf_ == nullptr) return table_->ReservationStep(seat);
  SchafTableController& t = *schaf_;
  for (int step = 0; step < kMostBiddingSteps; ++step) {
    t.BiddingStep(seat);
    switch (t.phase) {
      case kSchafPhaseDone:
        return 0;
      case kSchafPhaseCompulsory:
        ComputerCompulsoryAnswers();
        break;
      case kSchafPhaseDeclare:
      case kSchafPhaseSettled:
      case kSchafPhaseContinue:
        ComputerDeclarations();
        break;
      default:
        break;
    }
  }
  return 0;
}

void FourPlayerSessionTable::ComputerCompulsoryAnswers() {
  SchafTableController& t = *schaf_;
  for (int k = 0; k < 4; ++k) {
    // The seats are asked in order from the forehand. With forehand 3 and k = 2 this is 5 & 3,
    // seat 1.
    const auto seat = static_cast<std::int16_t>((t.Forehand() + k) & 3);
    if (t.computerFlags[seat] == 0 || t.answers[seat] == kSchafPasses) continue;
    if ((t.SeatGameKind(seat) & kKindSoloistLeads) != 0) {
      // One seat at most takes the compulsory solo in a call, so the walk ends with the first one
      // found.
      t.SetAnswer(seat, kSchafCompulsory);
      return;
    }
  }
}

// Declares for each computer seat whose answer says that it plays. Answers below kSchafPlays,
// kSchafGood and kSchafDeclared are passed over, so a seat that has declared is not asked again
// when RoundStep comes back here.
void FourPlayerSessionTable::ComputerDeclarations() {
  SchafTableController& t = *schaf_;
  for (int k = 0; k < 4; ++k) {
    const auto seat = static_cast<std::int16_t>((t.Forehand() + k) & 3);
    const std::int16_t answer = t.answers[seat];
    if (t.computerFlags[seat] == 0 || answer < kSchafPlays || answer == kSchafGood || answer == kSchafDeclared)
      continue;
    t.DeclareComputerSeat(seat);
  }
}

void FourPlayerSessionTable::ResolveRound() { table_->SettleGameKind(); }

// The controller reports the returned cards and the taker through references; the session's
// interface has no place for them, so they are dropped.
void FourPlayerSessionTable::ExchangePovertyCards() {
  std::int16_t returned = 0;
  std::int16_t taker = -1;
  table_->ExchangePovertyCards(returned, taker);
}

bool FourPlayerSessionTable::ExchangeGameOn() { return table_->rules != nullptr && table_->rules->nobodyTakesPlayOn == 1; }

// ---- The steps of a simulated game.

void FourPlayerSessionTable::SetKeepScoreEntries(bool keep) { table_->keepScoreList = keep ? 1 : 0; }
void FourPlayerSessionTable::SetShowTricks(bool show) { table_->SetShowTricks(show); }
void FourPlayerSessionTable::PlayWithoutWaiting() { table_->PlayWithoutWaiting(); }

std::int16_t FourPlayerSessionTable::SeatBid(std::int16_t seat) {
  return schaf_ != nullptr ? static_cast<std::int16_t>(schaf_->SeatGameKind(seat)) : std::int16_t{0};
}

std::int16_t FourPlayerSessionTable::FindNextDeclaringSeat() {
  // The -1 set here is the answer when FindPovertyTaker leaves the variable as it is.
  std::int16_t seat = -1;
  table_->FindPovertyTaker(seat);
  return seat;
}

// Answers false for a Doppelkopf table or without an engine, and changes nothing then.
bool FourPlayerSessionTable::ResolveBidding() {
  if (schaf_ == nullptr || schaf_->engine == nullptr) return false;
  // The kind the bidding left in the engine is the table's, then the game is settled from it.
  schaf_->humanKind = schaf_->engine->image.gameKind;
  return schaf_->SettleGame();
}

std::int32_t FourPlayerSessionTable::GameKindFlags() {
  return table_->engine != nullptr ? table_->engine->image.gameKind.flags : 0;
}

std::int16_t FourPlayerSessionTable::TrickNumber() {
  return table_->engine != nullptr ? table_->engine->image.play.trickNumber : 0;
}

std::int16_t FourPlayerSessionTable::CardsPerHand() {
  return table_->engine != nullptr ? table_->engine->CardsPerHand() : 0;
}

void FourPlayerSessionTable::BeginTrick() {
  // The trick the last one left on the table is cleared, as the table does when its trick was looked at.
  if (table_->trickPending != 0) table_->TrickShown(true);
  table_->trickPending = 0;
}

std::int16_t FourPlayerSessionTable::Leader() {
  return table_->engine != nullptr ? table_->engine->image.trickLeader : 0;
}

// The three flags the controller fills are not passed on. The card is read back from the engine's
// trick, so 0 means that no card of the seat lies there.
std::int16_t FourPlayerSessionTable::PlayComputerSeat(std::int16_t seat) {
  bool announced = false;
  bool changed = false;
  bool claim = false;
  table_->PlayComputerSeat(seat, announced, changed, claim);
  return TrickCard(seat);
}

void FourPlayerSessionTable::TakeCardFromHand(std::int16_t seat) { table_->RemoveCardFromDeal(seat); }
void FourPlayerSessionTable::BookCardInEngines(std::int16_t seat) { table_->AfterCard(seat, -1); }

std::int16_t FourPlayerSessionTable::TrickCard(std::int16_t seat) {
  return table_->engine != nullptr && seat >= 0 && seat < 4 ? table_->engine->image.play.trickCards[seat] : 0;
}

std::int16_t FourPlayerSessionTable::CompleteTrick() {
  bool partiesChanged = false;
  table_->CompleteTrick(partiesChanged);
  // Read after the trick was completed, so the answer is the leader the engine holds from then on.
  return Leader();
}

bool FourPlayerSessionTable::IsGameDecided() { return table_->IsGameDecided(); }
void FourPlayerSessionTable::ScoreGame(bool givenUp) { table_->GameEndScoring(givenUp ? 1 : 0, 1); }
std::int64_t FourPlayerSessionTable::MissCount() { return table_->MissCount(); }
