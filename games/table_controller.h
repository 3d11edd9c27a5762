// The one interface through which the table views, the information windows, the frame and the game session
// drive a game: seat names, the deal, bidding and declaration, the card play of human and computer seats,
// the trick completion, early ends, scoring and the score sheet. The three games' controllers override
// what they need; the base answers neutrally (nothing happens, "no", "none").
//
// The virtual operations are declared in the order of the interface's slots: RootObject's Idle, the
// destructor and Notify come first, then Init and the rest as listed here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/geometry.h"

class EngineRoot;
class SessionState;

// A name as the earlier platform kept it: a length byte, then the text.
using CountedName = std::array<std::uint8_t, 256>;
// The cards a view shows for a seat: Skat fills ten places, the four-player games their cards per seat.
using SeatCards = std::array<std::uint8_t, 12>;

constexpr int kSeatNamePlaces = 6;
constexpr std::uint8_t kBaseGameIndex = 255;

// What a controller needs to know of the game session and the network layer. The club code binds its own;
// without one a table is local: no club table joined, this program hosting only when the frame's host flag
// says so, and no series ending by the session's rules.
class TableSessionLink {
 public:
  virtual ~TableSessionLink() = default;
  // The network layer's club-table flag: a club-server table is joined.
  virtual bool IsClubTableJoined() { return false; }
  // This program hosts the game session.
  virtual bool IsSessionHost();
  // The series at this table is over by the session's end rules (game 0 Skat, 1 Doppelkopf, 2 Schafkopf).
  virtual bool IsSeriesOver(const void* scoreList, std::int16_t game) { return false; }
};

class TableController : public RootObject {
 public:
  TableController() = default;
  ~TableController() override = default;
  TableController(const TableController&) = delete;
  TableController& operator=(const TableController&) = delete;

  virtual void Init(SessionState* session);
  // Place numbers 0..5; while Skat is the current game seats 2 and 3 read each other's place.
  virtual void GetSeatName(CountedName& name, std::int16_t seat);
  virtual void GetSeatNameText(std::string& text, std::int16_t seat);
  // The setters write the place of the number given, without the Skat exchange.
  virtual void SetSeatName(const CountedName& name, std::int16_t seat);
  virtual void SetSeatNameText(const std::string& text, std::int16_t seat);
  virtual void GetTableTitle(std::string& text);
  virtual std::uint8_t GameIndex();
  virtual void SetPlayTime(std::int32_t seconds);
  virtual bool IsMoneyGame();
  virtual void StartNewGame(bool replay);
  virtual void BeginGameRecord(std::int16_t declarerWord, std::int16_t handFlag);
  virtual bool Declare(std::int16_t card1, std::int16_t card2, std::int16_t word);
  virtual void GameFinished();
  virtual void SetSeatPlayer(std::int16_t code, std::int16_t seat);
  virtual void ApplySettings(SessionState* session);
  virtual void NewSession();
  virtual void Shuffle();
  virtual void GetDealer(std::int16_t& seat);
  virtual void AdvanceDealer();
  virtual std::int16_t GetEngineSeat();
  virtual void SetEngineSeat(std::int16_t seat);
  virtual std::int16_t DeclarerSeat();
  virtual bool ComputerDeclarerSaysRe();
  virtual bool SeatSaysKontra(std::int16_t seat);
  virtual bool IsHandGame();
  virtual void GetSeatCards(SeatCards& cards, std::int16_t seat);
  virtual std::int16_t TrickNumber();
  virtual bool IsGameDecided();
  // `claim` is set when the seat's player declares the rest of the game decided.
  virtual void ComputerDeclarerCard(std::int16_t seat, std::int16_t thisSeat, bool& claim);
  virtual void ComputerDefenderCard(std::int16_t seat, std::int16_t thisSeat, bool& claim);
  virtual bool PlayNextComputerSeat(std::int16_t seat, bool& claim);
  virtual bool PlayComputerSeat(std::int16_t seat, bool& claim);
  // A club table, a running club server or a hosted session (the seat is not used).
  virtual bool IsNetworkTable(std::int16_t seat);
  virtual void ClearTrick();
  virtual bool StartCardPlay(std::int16_t& seatToShow, std::int16_t& seatWaiting);
  virtual bool HumanCard(std::int16_t card, std::int16_t& seatWaiting);
  virtual std::int16_t ReservedQuery(std::int16_t a, std::int16_t b, std::int16_t c);
  // A card the game session relays for a seat. False when the table refuses it: nothing is booked then,
  // and the game session decides what to do with the peer.
  virtual bool NetworkSeatCard(std::int16_t card, std::int16_t seat);
  virtual bool WillSeatZeroLead();
  virtual void CompleteTrick();
  virtual std::int16_t HintCard(bool& claim);
  virtual bool CompulsorySoloDue(std::int16_t& seat);
  virtual std::int16_t LastEntryResult();
  virtual bool LastEntryWon();
  virtual bool EndGameByClaim(std::int16_t seat, std::int16_t flag, std::int16_t value);
  virtual bool EndGameEarly(std::int16_t seat);
  virtual void RegisterClaim(std::int16_t flag, std::int16_t seat);
  virtual void GiveUp(std::int16_t seat, std::int16_t value);
  virtual void ComputeGameResult(std::int16_t givenUp, std::int16_t noAdjust);
  virtual void SettleDeclarerResult();
  virtual void GameEndScoring(std::int16_t givenUp, std::int16_t noDeclarerAdjust);
  virtual void AllPassed();
  virtual void NewScoreList();
  virtual void AppendScoreEntry(std::int16_t seat, std::int16_t value, std::int16_t flag);
  virtual void RecordGameResult(std::int16_t seat, std::int16_t value, std::int16_t flag);
  virtual std::int16_t GameValueOfRecord();

  // ---- What the information windows read of a table (not part of the slot order). The four-player
  // controller answers them; the base answers as a table without card play.
  // The cards of the last completed trick by seat, in the engine's order (0 none); left alone by the base.
  virtual void GetLastTrick(std::int16_t& card1, std::int16_t& card2, std::int16_t& card3, std::int16_t& card4) {}
  // Who led and who took the last completed trick, -1 none.
  virtual std::int16_t GetLastTrickLeader() { return -1; }
  virtual std::int16_t GetLastTrickWinner() { return -1; }
  // Card play of the game has started (the game kind is settled).
  virtual bool CardPlayStarted() { return false; }
  // Sorts the seat's cards of the deal for display.
  virtual void ArrangeSeatForDisplay(std::int16_t seat) {}
  // The main card-play engine: its trick history and its move logs.
  virtual EngineRoot* MainEngine() { return nullptr; }
  // The engine whose move log holds the reasons of the seat's cards: the main engine, or the further
  // engine build that plays the seat.
  virtual EngineRoot* EngineOfSeat(std::int16_t) { return MainEngine(); }
  // The score list block the table owns; SetScoreList frees the list held and takes the one given.
  virtual void* GetScoreList() { return nullptr; }
  virtual void SetScoreList(void* list) {}
  // Clears the human's statistics of the game.
  virtual void ResetStatistics() {}

  // ---- Not part of the slot order.

  // The table clock: StartClock restarts it at play time 0, AddElapsedTime adds the seconds since the
  // last reading to `total` (the views pass `playTime` on every tick).
  void StartClock();
  void AddElapsedTime(std::int32_t& total);

  // The game session's side of the table; none binds the local default.
  void BindSessionLink(TableSessionLink* link);
  TableSessionLink& SessionLink() const { return *sessionLink; }

  // ---- Fields.
  SessionState* session = nullptr;
  std::uint32_t clockStart = 0;  // seconds since system start at the last reading
  std::int32_t playTime = 0;     // play time of the table in seconds
  // The participants at a hosted table of a league or cup, by seat; while the table is a network table a
  // seat with a name here shows it instead of the settings' name.
  std::array<std::string, 4> hostedSeatNames;

 protected:
  // The session place that a seat number names, -1 (after the fault report) for a number outside 0..5.
  int NamePlace(std::int16_t seat) const;

 private:
  TableSessionLink* sessionLink = &localLink;
  TableSessionLink localLink;
};
