// The game session bound into the program: the link through which the frame and the table views reach
// it (GameSessionLink), the controllers' side of it (TableSessionLink), and the own table view as the
// session tells it the steps of the other seats (SessionView over the table view).
#pragma once

#include <memory>

#include "club/game_session_link.h"
#include "club/league_session.h"
#include "club/session_view.h"
#include "games/table_controller.h"
#include "tables/skat/skat_session_table.h"

class TableViewBase;

// The own table view as the session sees it.
class TableSessionView : public SessionView {
 public:
  void Bind(TableViewBase* view) { view_ = view; }
  TableViewBase* View() const { return view_; }

  bool HasTableWindow() override { return view_ != nullptr; }
  void ShowTableState(const SessionTableState& state) override;
  void RelayedGiveUp(std::int16_t seat, std::int16_t flag) override;
  void RelayedFinishGame(bool yes, std::int16_t seat) override;
  void RelayedGameResult(const SessionGameResult& result) override;
  void RelayedPairingEnd() override;
  void RelayedTrickLead(std::int16_t seat) override;
  void RelayedDeclaration(std::int16_t seat, std::int16_t word, std::int16_t card1, std::int16_t card2) override;
  void RelayedCard(std::int16_t seat, std::int16_t card) override;
  void RelayedContinue() override;
  void RelayedBid(std::int16_t seat, std::int16_t value) override;
  void RelayedHoldOrPass(std::int16_t seat, bool pass) override;
  void RelayedKontra(std::int16_t seat) override;
  void ShowSeatDecision(std::int16_t seat, std::int16_t code, std::int16_t state) override;
  void CountFinalPlace(std::int16_t place, bool cup) override;
  void ShowFinalRanking(const std::int16_t (&places)[3], const std::string (&names)[3], int kind) override;
  void ShowEndDialog(const std::string (&names)[3], int kind) override;
  void CloseTableWindow() override;
  std::string SeatName(std::int16_t seat) override;

 private:
  TableViewBase* view_ = nullptr;
};

class SessionBinding : public GameSessionLink, public TableSessionLink {
 public:
  explicit SessionBinding(LeagueSession& session);
  LeagueSession& Session() { return session_; }

  // ---- GameSessionLink.
  bool Exists() override { return true; }
  std::int16_t ModeWord() override { return session_.mode; }
  void SetModeWord(std::int16_t mode) override { session_.mode = mode; }
  bool PlaysSessionAtPlayersTable() override { return true; }
  bool Repechage() override { return session_.hoffnungslaufRunning != 0; }
  std::int16_t CurrentGameDay() override { return static_cast<std::int16_t>(session_.currentGameDay); }
  std::int16_t NumberOfGameDays() override { return static_cast<std::int16_t>(session_.rounds); }
  std::int16_t OwnSeat() override { return session_.ownSeat; }
  bool IsCupFinal() override;
  bool AwaitsOwnPairing(std::int16_t game) override;
  void HandleMessage(std::int16_t kind, std::int32_t code) override { session_.ShowOwnMessage(kind, code, {}); }
  void SetTableView(TableViewBase* view, bool force) override;
  void ClearNameList() override { session_.ClearNameList(); }
  // The session is made again for the game at the table: a league started at the Doppelkopf or Schafkopf
  // table is a league of that game at tables of four, any other session one of Skat.
  void Reset() override;
  void Leave() override { session_.Leave(); }
  void SetTableValues(std::int16_t a, std::int16_t b) override { session_.SetPendingValues(a, b); }
  void Start(bool flag) override { session_.Start(flag); }
  void SendSessionCommand(std::int16_t kind, std::int32_t data) override { session_.SendSessionCommand(kind, data); }
  void* GetSessionInfo() override { return session_.GetSessionInfo(); }
  void* GetTableScoreList() override { return session_.GetTableScoreList(); }
  void* GetGameDayResults(std::int16_t day) override { return session_.GetGameDayResults(day); }
  void* GetStandings() override { return session_.GetStandings(); }
  void* GetParticipantList() override { return session_.GetParticipantList(); }
  void* GetSchedule(std::int16_t limit) override { return session_.GetSchedule(limit); }
  void Tick() override { session_.Tick(); }
  bool IsRoomGameFinished(const TableController* table, std::int16_t gameIndex) override;
  void SendBid(std::int16_t seat, std::int16_t value) override { session_.SendBid(seat, value); }
  void SendRaiseBid(std::int16_t seat) override { session_.SendRaiseBid(seat); }
  void SendHoldOrPass(std::int16_t seat, std::int16_t hold) override { session_.SendHoldOrPass(seat, hold); }
  void SendRedeal() override { session_.SendRedeal(); }
  void SendDeclaration(std::int16_t word, std::int16_t card1, std::int16_t card2) override {
    session_.SendDeclaration(word, card1, card2);
  }
  void SendCardPlayed(std::int16_t card) override { session_.SendCardPlayed(card); }
  void SendContinue() override { session_.SendContinue(); }
  void SendNewGame(std::int16_t kind) override { session_.SendNewGame(kind != 0); }
  void ContinueOwnTable(std::int16_t command) override { session_.ContinueOwnTable(command); }

  // The club server and the network poll (club/net, club/settings).
  void PollNetwork() override;
  bool IsClubServerRunning() override;
  void StopClubServer() override;
  bool IsClubServerTable() override;

  // ---- TableSessionLink: the series of a table ends by the session's end rule.
  bool IsSeriesOver(const void* scoreList, std::int16_t game) override;

 private:
  LeagueSession& session_;
  TableSessionView view_;
};
