// The game session: the one object that organises play beyond a single table. It keeps the participants,
// the pairing list of a league or cup with its game days, the standings, the tables it hosts (each with its
// own table controller), answers the result windows' queries, changes the game day (simulating the tables
// where only computer participants sit) and relays the own seat's steps: as host to its own seat
// operations, as club client to the transport.
//
// The operations live in several files, one per topic:
//   game_session.cpp           set-up, reset, the queries and their blocks, the relays
//   session_league.cpp         league pairings and game days, standings and the end rule
//   session_cup.cpp            cup rounds, the Hoffnungslauf and the game-day change
//   session_participants.cpp   participants, joins, the computer participants, table assignment, leaving
//   session_tables.cpp         opening and closing hosted tables, the simulation of computer-only tables
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "club/game_session_link.h"
#include "club/net_transport.h"
#include "club/session_frame_link.h"
#include "club/session_list.h"
#include "club/session_records.h"
#include "club/session_table.h"
#include "club/session_view.h"
#include "frame/geometry.h"

class SessionState;
class TableController;

constexpr int kResultMarks = 50;
constexpr int kSavedSettings = 16;
constexpr int kMaxLeagueParticipants = 50;

// Session-command kinds.
enum SessionCommandKind : std::int16_t {
  kCommandAnswer = 1,
  kCommandLeaveTable = 3,
  kCommandNextGameDay = 4,
  kCommandKontraRe = 5,
  kCommandText = 6,
};

// Message kinds of NotifyMessage.
enum SessionMessageKind : std::int16_t {
  kMessageAnswer = 1,
  kMessageText = 2,  // a text of list 1501
  kMessageKontraRe = 5,
  kMessageChat = 6,
};

// Items of list 1501 that the session tells.
enum SessionText : std::int32_t {
  kTextNoDayChange = 105,
  kTextDayChanging = 106,
  kTextNoPairing = 108,
  kTextDayChangeRunning = 131,
  kTextHoffnungslaufStarts = 132,
  kTextCupOver = 133,
  kTextLeagueOver = 134,
  kTextNoHumanInHoffnungslauf = 154,
  kTextEndedForDayChange = 172,
  // Texts of this program's own, in the same list.
  kTextNoMemory = 270,
  kTextNoPairingInCup = 271,
  kTextJoinNoMemory = 272,
  kTextJoinFull = 273,
  kTextJoinNotServer = 274,
  kTextJoinStarted = 275,
  kTextJoinAlreadyIn = 276,
  kTextJoinWrongVersion = 277,
};
inline constexpr int kSessionTextList = 1501;

// The bids of the hosted Skat tables' seats as the seat operations and the notifications carry them: the
// next value asked, held, passed; from kFirstBid on the values of the ladder. A given-up game marks its
// declarer with kGivenUpMark plus the seat.
inline constexpr std::int16_t kBidNext = 14;
inline constexpr std::int16_t kBidHold = 16;
inline constexpr std::int16_t kBidPass = 17;
inline constexpr std::int16_t kFirstBid = 18;
inline constexpr std::int16_t kGivenUpMark = 200;

// Join results.
enum JoinResult : std::int16_t {
  kJoined = 0,
  kJoinNoMemory = 1,
  kJoinFull = 2,
  kJoinNotServer = 3,
  kJoinStarted = 4,
  kJoinAlreadyIn = 6,
  kJoinWrongVersion = 7,
};

class GameSession : public RootObject {
 public:
  GameSession();
  ~GameSession() override;
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // The frame's side of the session; none runs headless.
  void BindFrame(SessionFrameLink* link) { frame_ = link != nullptr ? link : &headlessFrame_; }
  SessionFrameLink& Frame() { return *frame_; }
  // The games' side: tables to host and simulate, and the score lists' layout; none opens no table.
  void BindGames(SessionGames* games) { games_ = games != nullptr ? games : &noGames_; }
  SessionGames& Games() { return *games_; }
  // The transport, made by the first Init; tests may give their own before it.
  void SetTransport(std::unique_ptr<NetTransport> transport);
  NetTransport& Transport() { return *transport; }

  // ---- Virtual operations, in the order of their slots.
  virtual bool Init(TableController* skatTable, SessionState* settings, SessionView* tableView);
  virtual void ClearNameList();
  virtual bool BuildLeaguePairings();
  virtual void BuildCupTables();
  virtual bool BuildSingleTable();
  virtual void ResetSession();
  virtual void Stop();
  virtual void ClearTables();
  virtual bool IsPairingEnded(const void* scoreList);
  virtual bool OpenSkatTable(const std::int32_t (&participants)[3], std::uint8_t* freeFlags, std::int32_t row,
                             SessionList<PairingRecord>& list);
  virtual bool OpenFourPlayerTable(const std::int32_t (&participants)[4], std::uint8_t* freeFlags, std::int32_t row,
                                   SessionList<PairingRecord>& list);
  virtual void SetPendingValues(std::int32_t value32, std::int16_t value16);
  virtual std::int32_t ChooseComputerPlayer(bool noHumans, std::int32_t participant, std::uint32_t mask1,
                                            std::uint32_t mask2, NameListEntry& entry);
  virtual void GetAllowedPlayerMasks(std::uint32_t& mask1, std::uint32_t& mask2);
  virtual void Start(bool flag);
  // Places by scores: a permutation of 2, 1, 0 (four seats: 3 to 0).
  virtual void RankSeats(const std::int32_t* scores, std::int16_t* places);
  virtual void BookFinishedTable(OpenTableRecord& table);
  // One step of a hosted Skat table; true when the table may close.
  virtual bool StepSkatTable(int table);
  // The timer's step: autosave and two table steps.
  virtual void Tick();
  // ---- Seat operations (participant first).
  virtual void NewGame(std::int32_t participant, bool flag);
  virtual bool StartHoffnungslauf();
  virtual void StartNextCupRound();
  virtual bool MayChangeGameDay(bool currentDayOnly, std::int32_t participant, std::int32_t table);
  virtual void RemoveParticipant(std::int32_t participant);
  virtual void Declare(std::int32_t participant, std::int16_t word, std::int16_t card1, std::int16_t card2);
  virtual void PlayCard(std::int32_t participant, std::int16_t card);
  virtual void Continue(std::int32_t participant);
  virtual void Redeal(std::int32_t participant);
  // A copy of the score list of the participant's table turned to its seat; the turns, -1 without a table.
  virtual std::int16_t QueryTableScoreList(std::int32_t participant, void*& block);
  virtual void SayKontraOrRe(std::int32_t participant, int table);
  virtual void AnswerClaim(std::int32_t participant, int table, bool yes);
  virtual void SessionCommand(std::int32_t participant, std::int16_t kind, std::int32_t data, bool fromNetwork,
                              const std::string& text = {});
  virtual void NotifyNoPairing(std::int32_t participant);
  virtual void RestoreOwnSettings();
  // ---- The notifications of a seat: the own seat through its handlers (the table view), a remote one
  // through the transport. A seat other than the receiver's is given relative to it.
  virtual void NotifySeatLeft(std::int32_t participant, std::int32_t leaver, std::int16_t seat);
  virtual void NotifyGameResult(std::int32_t participant, const SessionGameResult& result);
  virtual void NotifyPairingEnded(std::int32_t participant);
  virtual void NotifyTrickWinner(std::int32_t participant, std::int16_t seat);
  virtual void NotifyGiveUp(std::int32_t participant, std::int16_t seat, std::int16_t flag);
  virtual void NotifyDeclaration(std::int32_t participant, std::int16_t seat, std::int16_t word, std::int16_t card1,
                                 std::int16_t card2);
  virtual void NotifyCardPlayed(std::int32_t participant, std::int16_t seat, std::int16_t card);
  virtual void NotifyContinue(std::int32_t participant);
  virtual void NotifyMessage(std::int32_t participant, std::int16_t kind, std::int32_t data, const std::string& text);
  virtual void NotifyBid(std::int32_t participant, std::int16_t seat, std::int16_t value);
  virtual void NotifyTableState(std::int32_t participant, int table, std::int16_t flags);
  // ---- The own seat's handlers.
  virtual void ShowOwnSeatLeft(std::int32_t leaver, std::int16_t seat);
  virtual void ShowOwnMessage(std::int16_t kind, std::int32_t data, const std::string& text);
  virtual void ShowOwnTableState(int table, std::int16_t flags);
  virtual void ParticipantName(std::string& name, std::int32_t participant);
  virtual bool SimulateComputerTables(const std::int32_t (&codes)[4], std::int32_t games, std::int32_t* pointSums,
                                      std::int32_t* ratingSums, bool flag);
  virtual bool ChangeGameDay(std::int32_t day, std::int32_t participant, bool flag);
  virtual void Leave();
  virtual void FinishGameDayChange() {}
  virtual std::int32_t CountRounds(std::int32_t participants, std::int32_t& pairingCount);

  // ---- Queries; the blocks handed out are the caller's to free (frame/blocks.h).
  void QueryParticipants(std::int32_t participant, void*& block);
  void QueryStandings(std::int32_t participant, void*& block);
  void QuerySchedule(std::int32_t participant, void*& block, std::int32_t limit);
  void QueryGameDayResults(std::int32_t participant, void*& block, std::int32_t day);
  void QuerySessionInfo(std::int32_t participant, void*& block);
  void FillSchedule(std::uint8_t* block, const SessionList<PairingRecord>& list, bool fromHoffnungslauf,
                    std::int32_t limit, std::int32_t capacity);

  // ---- Participants and joins.
  std::int16_t Join(std::int32_t number, const std::string& name, std::int32_t& participant, std::int16_t localMark,
                    std::int32_t connection, bool force);
  // 0 nothing shown, 1 success, 2 an alert was shown.
  std::int16_t ShowJoinRefusal(std::int16_t result);
  bool SetTableView(SessionView* view, bool force);
  void AssignTables(std::int32_t participant);
  bool IsHumanParticipant(std::int32_t participant) const {
    return participant >= 0 && participant < humanCount;
  }
  int FindNameListEntry(std::int32_t participant) const;
  // The participant's name in the name list, else as ParticipantName gives it.
  std::string NameOf(std::int32_t participant);
  int FindParticipantByConnection(std::int32_t connection) const;
  int FindParticipantByAccount(std::int32_t account) const;
  int FindParticipantRecord(std::int32_t participant) const;
  void RemoveParticipantRecord(std::int32_t participant);
  void ClearParticipants();

  // ---- The club server (session_club.cpp). The database server's verdict on the login of `nickname` waiting
  // on the connection (the one it was asked about, and no other): the new participant's number, or -1 with the
  // club state that refuses it.
  std::int32_t ConfirmLogin(std::int16_t& state, std::int32_t connection, std::int32_t account, bool pFlag,
                            std::int32_t memberValue, const std::string& nickname);
  void AddOnlineMember(std::int32_t connection, std::int32_t memberValue, const std::string& nickname,
                       std::int32_t account);
  // A server-side connection died: its participant leaves as if it had said so.
  void ConnectionLost(std::int32_t connection);
  // On a client: the server's answer to the own login.
  void OnLoginAnswer(std::int16_t seat, std::int16_t state);
  // 3 when the login went out on the club connection, 0 when there is none.
  std::int16_t SendJoin(const std::string& nickname, const std::string& password);
  // A new human entry of the name list, behind the human entries before it.
  bool InsertHumanEntry(const std::string& name, std::int32_t account, std::int32_t& number);
  // The human entry of a club account (its identifier not 0), or -1.
  int FindHumanEntryOfAccount(std::int32_t account) const;

  // ---- League, standings, cup.
  bool LoadPairingTable(SessionList<PairingRecord>& list, std::int32_t participants);
  void AddStandingsResult(std::int32_t participant, std::int16_t placeByPoints, std::int16_t placeByRating,
                          std::int32_t points, std::int32_t ratingPoints);
  void SortStandings();
  std::int32_t DrawParticipant(SessionList<std::int32_t>& pool);
  // The session command for the next game day (kind 4).
  void NextGameDayCommand(std::int32_t participant);

  // ---- Hosted tables.
  // Every human seat of the table is sent the table's state, after its per-seat bytes were reset for a
  // new deal; UpdateTables does so for every table from that index on.
  void UpdateTable(int table, bool newDeal);
  void UpdateTables(int from);
  // A table whose pairing is finished and whose every seat is a computer seat or has left.
  bool TableMayClose(int table) const;
  // The participant's record is this program's own player.
  bool IsOwnParticipant(std::int32_t participant) const;
  // A seat as another seat sees it: 0 itself, 1 the next, 2 the one after.
  static std::int16_t RelativeSeat(std::int16_t seat, std::int16_t receiver) {
    return static_cast<std::int16_t>((seat - receiver + 3) % 3);
  }
  void CloseTable(int table);
  void ClearOpenTables();
  bool CloseFinishedTables();
  void CollectTableResults();
  int FindTableOfParticipant(std::int32_t participant) const;
  std::int16_t SeatOfParticipant(std::int32_t participant, const OpenTableRecord& table) const;
  void MarkSeatLeft(int table, std::int32_t participant);

  // A bidding step of a seat: position 0 its own seat, 1 the next, 2 the previous; 14 asks the seat for
  // the next value, 16 and 17 pass, 18 and more bid.
  void Bid(std::int32_t participant, std::int16_t position, std::int16_t value);

  // ---- The relays of the own seat (host: the own operation; client: the transport).
  void SendNewGame(bool flag);
  void SendLeave();
  void SendBid(std::int16_t position, std::int16_t value);
  void SendRaiseBid(std::int16_t position);
  // The own seat passes: 1 as the one who answered (16), 0 as the one who bid (17).
  void SendHoldOrPass(std::int16_t position, std::int16_t hold);
  void SendDeclaration(std::int16_t word, std::int16_t card1, std::int16_t card2);
  void SendCardPlayed(std::int16_t card);
  void SendContinue();
  void SendRedeal();
  void SendSessionCommand(std::int16_t kind, std::int32_t data, const std::string& text = {});
  // The query relays: a block the caller frees, or none.
  void* GetParticipantList();
  void* GetTableScoreList();
  void* GetStandings();
  void* GetSchedule(std::int32_t limit);
  void* GetGameDayResults(std::int32_t day);
  void* GetSessionInfo();

  // ---- Fields, in the order the game file keeps the session's state.
  SessionList<PairingRecord> pairingList;
  SessionList<NameListEntry> nameList;
  std::int32_t humanCount = 0;  // the name list's first header word: its human entries come first
  SessionList<StandingsRow> standings;
  std::int32_t gameKind = 0;
  std::int16_t lastResultMarks[kResultMarks] = {};
  std::int32_t maximumParticipants = 1;
  std::int16_t started = 0;
  std::int16_t mode = 1;
  std::int32_t currentGameDay = 1;
  std::int32_t rounds = 1;
  std::int32_t pairings = 0;
  std::int16_t tablesPerRound = 0;
  std::int16_t gamesPerPairing = 0;
  std::int16_t hoffnungslaufRunning = 0;
  std::int32_t participants = 0;
  SessionList<std::int32_t> qualifiedList;
  SessionList<PairingRecord> savedRoundList;
  std::int32_t pendingValue32 = 0;
  std::int16_t pendingValue16 = 0;
  std::int16_t playersPerTable = 3;
  SessionList<ParticipantRecord> participantList;
  SessionList<OnlineEntry> onlineList;
  SessionState* settings = nullptr;
  SessionList<OpenTableRecord> openTables;
  TableController* skatTable = nullptr;
  std::uint8_t tablesChanged = 1;
  std::uint8_t dayChangeRunning = 0;
  std::int16_t ownSeat = -1;
  SessionView* tableView = nullptr;
  std::int16_t stepCursor = -1;
  std::int16_t tableInHand = -1;
  std::int32_t dayChangeCursor = -1;
  std::int32_t gamesOfPairing = -1;
  std::int32_t rowsDone = -1;
  std::int32_t lastSaveTime = 0;
  std::int16_t savedSettings[kSavedSettings] = {};
  std::unique_ptr<NetTransport> transport;

  // Counted where the program would otherwise stop at a box: a simulated seat that gave no card and
  // had its first legal card played for it.
  std::int64_t simulationMisses = 0;

 protected:
  // A row's seats that the session fills: 3, or 4 at tables of four.
  int SeatsPerRow() const { return playersPerTable == 4 ? 4 : 3; }
  bool PerformanceRating() const;
  // The sums of a score list of the session's game (a block of a table, or a row's copy).
  bool ReadScoreSums(const std::uint8_t* list, std::size_t size, ScoreSums& sums);
  // The row takes a copy of the block (a row keeps its list in memory of its own); false without memory.
  static bool CopyListToRow(const void* block, PairingRecord& row);
  static std::size_t ScoreListSize(const void* list);
  void FreeRowScoreLists(SessionList<PairingRecord>& list);
  // The row's computer-seat bytes from the name list.
  void MarkComputerSeats(PairingRecord& row) const;
  bool StartHoffnungslaufInto(bool& humanPlays);
  void SimulateRow(PairingRecord& row);
  SessionTable* SimulationTable();

  std::unique_ptr<SessionTable> simulationTable_;
  std::int64_t simulationSteps_ = 0;

 private:
  SessionFrameLink headlessFrame_;
  SessionFrameLink* frame_ = &headlessFrame_;
  SessionGames noGames_;
  SessionGames* games_ = &noGames_;
};
