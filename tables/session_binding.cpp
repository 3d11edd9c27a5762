#include "tables/session_binding.h"

#include <cstring>

#include "club/four_player_league.h"
#include "club/net/club_connections.h"
#include "club/settings/club_server_role.h"
#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "games/doko/doko_table_controller.h"
#include "games/schaf/schaf_table_controller.h"
#include "games/skat/skat_score_list.h"
#include "games/skat/skat_statistics.h"
#include "games/skat/skat_table_controller.h"
#include "tables/skat/skat_table_view.h"
#include "tables/table_frame_link.h"
#include "tables/table_view_base.h"

namespace {

constexpr std::int16_t kDealState = 1;
constexpr std::int16_t kLeagueKind = 2;

// The program's test journal: what the session told the own table.
void JournalRelay(const std::string& what, std::initializer_list<int> values) {
  TableFrameLink& frame = FrameLink();
  if (!frame.JournalKept()) return;
  std::string line = "session " + what;
  for (int v : values) line += " " + std::to_string(v);
  frame.Journal(line);
}

SkatTableController* SkatOfView(TableViewBase* view) {
  return view != nullptr ? dynamic_cast<SkatTableController*>(view->controller) : nullptr;
}

}  // namespace

// ---- The own table view.

void TableSessionView::ShowTableState(const SessionTableState& state) {
  JournalRelay("table-state", {state.dealer, state.flags});
  if (view_ == nullptr) return;
  if (state.seats == 4) {
    // A table of four plays at the view itself: a new pairing begins there.
    if ((state.flags & kStateNewDealBit) != 0) view_->StartHostedPairing(state.names);
    return;
  }
  SkatTableController* skat = SkatOfView(view_);
  if (skat == nullptr) return;
  // The host's deal becomes the view's: its controller deals it again (as a replay of the given cards).
  std::memcpy(skat->storedDeck, state.deck, sizeof(skat->storedDeck));
  for (int s = 0; s < 3; ++s) skat->hostedSeatNames[s] = state.names[s];
  skat->dealer = state.dealer;
  view_->SetRemoteDriven((state.flags & kStateTurnBit) != 0);
  if ((state.flags & kStateNewDealBit) != 0) {
    view_->SetTableState(kDealState, 1);
    // The view deals the given cards as it deals a game played again, which takes the last entry off its
    // score list: the host's list, seen from the own seat, holds every game of the pairing.
    if (void* list = TheGameSession().GetTableScoreList()) skat->SetScoreList(list);
  }
  if (TheGameSession().ModeWord() == kSessionLeague && (state.flags & kStateNewDealBit) != 0 && state.bidValue >= 18)
    skat->currentBid = state.bidValue;
  view_->UpdateTitle();
}

void TableSessionView::RelayedGiveUp(std::int16_t seat, std::int16_t flag) {
  JournalRelay("give-up", {seat, flag});
  if (view_ != nullptr) view_->GiveUp(seat, true, flag);
}

void TableSessionView::RelayedFinishGame(bool yes, std::int16_t seat) {
  if (view_ != nullptr) view_->FinishGame(yes ? 1 : 0, seat);
}

void TableSessionView::RelayedGameResult(const SessionGameResult& r) {
  if (view_ != nullptr)
    view_->RelayedGameResult(r.declarer, r.value, r.withTopJack, r.schneider, r.schwarz, r.matadors, r.grandBase24,
                             r.bockGames);
  // With the series' sums as the own table shows them.
  SkatScoreHeader header;
  SkatTableController* skat = SkatOfView(view_);
  if (skat != nullptr) GetSkatScoreHeader(skat->scoreList, header);
  JournalRelay("result", {r.declarer, r.value, header.entryCount, header.sums[0], header.sums[1], header.sums[2]});
}

void TableSessionView::RelayedPairingEnd() {
  JournalRelay("pairing-end", {});
  if (view_ != nullptr) view_->RelayedPairingEnd();
}

void TableSessionView::RelayedTrickLead(std::int16_t seat) {
  JournalRelay("trick-lead", {seat});
  if (view_ != nullptr) view_->RelayedTrickLead(seat);
}

void TableSessionView::RelayedDeclaration(std::int16_t seat, std::int16_t word, std::int16_t card1,
                                          std::int16_t card2) {
  if (view_ != nullptr) view_->RelayedDeclaration(card1, card2, word, seat);
  SkatTableController* skat = SkatOfView(view_);
  JournalRelay("declaration", {seat, word, card1, card2, skat != nullptr ? skat->declarationWord : -1,
                               skat != nullptr && skat->record != nullptr ? skat->record->leader : -1,
                               skat != nullptr ? skat->dealer : -1});
}

void TableSessionView::RelayedCard(std::int16_t seat, std::int16_t card) {
  if (view_ != nullptr) view_->RelayedCard(card, seat);
  SkatTableController* skat = SkatOfView(view_);
  const bool taken = skat != nullptr && skat->record != nullptr && seat >= 0 && seat < 3 && skat->record->trickCard[seat] != 0;
  JournalRelay("card", {seat, card, taken ? 1 : 0, skat != nullptr && skat->record != nullptr ? skat->record->leader : -1});
}

void TableSessionView::RelayedContinue() {
  JournalRelay("continue", {});
  if (view_ != nullptr) view_->RelayedContinue();
}

void TableSessionView::RelayedBid(std::int16_t seat, std::int16_t value) {
  JournalRelay("bid", {seat, value});
  if (view_ != nullptr) view_->RelayedBid(seat, value);
}

void TableSessionView::RelayedHoldOrPass(std::int16_t seat, bool pass) {
  JournalRelay("hold-or-pass", {seat, pass ? 1 : 0});
  if (view_ != nullptr) view_->RelayedHoldOrPass(seat, pass);
}

void TableSessionView::RelayedKontra(std::int16_t seat) {
  if (view_ != nullptr) view_->RelayedKontra(seat);
}

void TableSessionView::ShowSeatDecision(std::int16_t seat, std::int16_t code, std::int16_t state) {
  if (view_ != nullptr) view_->ShowSeatDecision(seat, code, state);
}

void TableSessionView::CountFinalPlace(std::int16_t place, bool cup) {
  const bool among = place >= 0 && place < 3;
  // A league of four counts in the statistics of its game.
  const int game = view_ != nullptr ? view_->GetGameIndex() : 0;
  if (game == 1)
    CountDokoSessionResult(among ? place : -1, kLeagueKind);
  else if (game == 2)
    CountSchafSessionResult(among ? place : -1, kLeagueKind);
  else
    CountSkatGameInStatistics(among ? place : -1, cup ? static_cast<std::int16_t>(kSeriesCup) : kLeagueKind);
  if (view_ != nullptr && among) view_->SetControllerValue(place + 1);
}

void TableSessionView::ShowFinalRanking(const std::int16_t (&places)[3], const std::string (&names)[3], int kind) {
  FrameLink().ShowFinalRanking(places, names, kind);
}

void TableSessionView::ShowEndDialog(const std::string (&names)[3], int kind) { FrameLink().ShowEndDialog(names, kind); }

void TableSessionView::CloseTableWindow() { FrameLink().CloseTableWindow(); }

std::string TableSessionView::SeatName(std::int16_t seat) {
  std::string name;
  if (view_ != nullptr && view_->controller != nullptr) view_->controller->GetSeatNameText(name, seat);
  return name;
}

// ---- The session bound into the program.

SessionBinding::SessionBinding(LeagueSession& session) : session_(session) {}

bool SessionBinding::IsCupFinal() {
  return session_.mode == kSessionCup && session_.hoffnungslaufRunning == 0 && session_.pairingList.Count() == 1 &&
         session_.participants <= session_.playersPerTable;
}

bool SessionBinding::AwaitsOwnPairing(std::int16_t game) {
  if (session_.gameKind != game || session_.mode != kSessionLeague) return false;
  // No table, or the pairing at it is over: the next one comes with the game day.
  const int table = session_.FindTableOfParticipant(session_.ownSeat);
  return table < 0 || session_.openTables[table].phase == kPhasePairingFinished;
}

void SessionBinding::Reset() {
  const std::int16_t mode =
      session_.settings != nullptr ? session_.settings->sessionMode : static_cast<std::int16_t>(kPlainTable);
  session_.SetGameKind(SessionGameKindFor(CurrentGameKind, mode));
  session_.ResetSession();
}

void SessionBinding::SetTableView(TableViewBase* view, bool force) {
  view_.Bind(view);
  session_.SetTableView(view != nullptr ? &view_ : nullptr, force);
}

bool SessionBinding::IsRoomGameFinished(const TableController* table, std::int16_t gameIndex) {
  if (table == nullptr || gameIndex != 0) return false;
  return session_.IsPairingEnded(const_cast<TableController*>(table)->GetScoreList());
}

// A table of four of a league hosted here ends its series once the pairing is played.
bool SessionBinding::IsSeriesOver(const void* scoreList, std::int16_t game) {
  return session_.IsFourPlayerPairingEnded(scoreList, game) || session_.IsOwnPairingPlayed(scoreList, game);
}

// ---- The club server.

void SessionBinding::PollNetwork() { ::PollNetwork(); }
bool SessionBinding::IsClubServerRunning() { return ::IsClubServerRunning(); }
void SessionBinding::StopClubServer() { ::StopClubServer(); }
// A club-server table is played while this program serves the club or plays at a club server's table.
bool SessionBinding::IsClubServerTable() { return ::IsClubServerRunning() || NetworkTableActive; }
