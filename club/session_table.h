// What the game session needs of the games: a table it hosts or simulates, made and driven through its
// game's controller, and the layout of the games' score lists. The session stands beside the games and
// reaches them only through this link; the games' side fills it (tables/skat/skat_session_table.h for
// Skat), the program binds it at start-up, benches and tests bind their own. Without one the session
// opens no table and simulates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "club/session_view.h"

class SessionState;
class TableController;

// Seats are numbered as at the table (0 to 2 at tables of three, 0 to 3 at four); cards are the table's
// display order, 0 none.
class SessionTable {
 public:
  virtual ~SessionTable() = default;

  // The controller behind it: the frame's current table while a simulation plays on it.
  virtual TableController* Controller() { return nullptr; }
  // The table is the one the own player plays at its table view (a table of four of a league): the view
  // deals and plays it, and the session books it. LeaveOwnView keeps what the table holds (its score list)
  // and lets the view go, when another table of the own player opens on it.
  virtual bool PlaysAtOwnView() { return false; }
  virtual void LeaveOwnView() {}
  // The own view's pairing is booked: the list the table reports stays as it is now, whatever the view
  // deals next.
  virtual void KeepScoreList() {}

  // ---- Seats and deals.
  virtual void SetSeatPlayer(std::int16_t code, std::int16_t seat) {}
  virtual void SetComputerSeats(const std::uint8_t (&computer)[4]) {}
  virtual void NewDeal() {}
  virtual std::int16_t Dealer() { return 0; }
  // The deal as it was dealt: ten places per seat, then the Skat.
  virtual void Deal(std::uint8_t (&deck)[32]) {}
  // The seat's cards in hand (up to twelve places).
  virtual void SeatCards(std::int16_t seat, std::uint8_t (&cards)[12]) {}

  // ---- The score list: a block of the block table that the table owns.
  virtual void* ScoreList() { return nullptr; }
  // Frees the list held and takes the one given (none: the table keeps no list).
  virtual void SetScoreList(void* list) {}
  virtual void NewScoreList() {}
  virtual std::int32_t ScoreListGames() { return 0; }

  // ---- Bidding: per seat a value (a computer seat's bid limit, a human seat's last value) and the bid.
  virtual std::int16_t BidValue(std::int16_t seat) { return 0; }
  virtual void SetBidValue(std::int16_t seat, std::int16_t value) {}
  virtual std::int16_t CurrentBid() { return 0; }
  virtual void SetCurrentBid(std::int16_t value) {}
  // The ladder's next value after this one; 0 at its end.
  virtual std::int16_t NextBidValue(std::int16_t after) { return 0; }
  // A value of the ladder above the current bid.
  virtual bool IsLadderValueAbove(std::int16_t value) { return false; }

  // ---- Declaration.
  virtual void BeginGameRecord(std::int16_t declarer, bool hand) {}
  // Whether the game record was begun for this deal.
  virtual bool GameRecordBegun() { return false; }
  virtual std::int16_t Declarer() { return 0; }
  // A human declaration (word and the two cards laid away, none in Hand) is checked and taken; with
  // word -1 the computer declarer chooses. False: refused, or the computer found no game.
  virtual bool Declare(std::int16_t word, std::int16_t card1, std::int16_t card2) { return false; }
  virtual bool TakesDeclaration(std::int16_t declarer, std::int16_t word, std::int16_t card1, std::int16_t card2) { return false; }
  virtual std::int16_t DeclarationWord() { return 0; }
  virtual bool IsHandGame() { return false; }
  virtual void SkatCards(std::int16_t& card1, std::int16_t& card2) {}
  // The two cards the declarer laid away (the Skat in a Hand game).
  virtual void LaidAwayCards(std::int16_t& card1, std::int16_t& card2) {}
  virtual void AllPassed() {}

  // ---- Card play.
  // Each trick starts with this (the first after the declaration too).
  virtual void StartTrick() {}
  virtual std::int16_t Leader() { return 0; }
  virtual std::int16_t TrickCard(std::int16_t seat) { return 0; }
  // The computer seat plays; its card, 0 when its player gave none.
  virtual std::int16_t PlayComputerSeat(std::int16_t seat) { return 0; }
  virtual bool MayPlayCard(std::int16_t seat, std::int16_t card) { return false; }
  // A card for a seat, checked by the rules: false (nothing booked) when the seat may not play it now.
  virtual bool PlaySeatCard(std::int16_t seat, std::int16_t card) { return false; }
  // Completes the full trick; the seat that took it.
  virtual std::int16_t CompleteTrick() { return 0; }
  virtual bool IsGameDecided() { return false; }
  virtual bool GameScored() { return false; }
  virtual void ScoreGame(bool givenUp) {}
  // The last scored game as its score entry and the record hold it; false without one.
  virtual bool LastGameResult(SessionGameResult& result) { return false; }
  virtual bool EndGameByClaim(std::int16_t seat) { return false; }
  virtual bool EndGameEarly(std::int16_t seat) { return false; }
  virtual void AnswerClaim(bool yes, std::int16_t seat) {}
  virtual void SayKontraOrRe(std::int16_t seat) {}

  // ---- Tables of four: the Doppelkopf reservation round (round states 1, 2, 4, 8, 16, 32, 64, 128).
  virtual std::int16_t RoundState() { return 0; }
  virtual std::int16_t SeatReservationAnswer(std::int16_t seat) { return 0; }
  virtual std::int16_t SeatAnnouncementWord(std::int16_t seat) { return 0; }
  virtual std::int16_t PoorSeat() { return -1; }
  // The round's next step ("Weiter"; at a Schafkopf table the bidding of its computer seats up to the game
  // it settles); its result.
  virtual std::int16_t RoundStep(std::int16_t seat) { return 0; }
  virtual void ResolveRound() {}
  virtual void ExchangePovertyCards() {}
  // The rules play a poverty out when nobody takes it.
  virtual bool ExchangeGameOn() { return false; }

  // ---- Tables of four played through by the session, step by step (LeagueSession::
  // SimulateFourPlayerGames): the score record keeps only its totals, every seat asks its player.
  virtual void SetKeepScoreEntries(bool keep) {}
  // The table's trick display (off: nobody sees the table).
  virtual void SetShowTricks(bool show) {}
  // The computer seats of the game just dealt play without the waiting conventions: an announcement they
  // would save for a later moment is made at once.
  virtual void PlayWithoutWaiting() {}
  // A Schafkopf seat's bid: its answer to "Wollen Sie spielen?".
  virtual std::int16_t SeatBid(std::int16_t seat) { return 0; }
  // A poverty's taker asked for from the trick's leader on; the seat that takes it, -1 none.
  virtual std::int16_t FindNextDeclaringSeat() { return -1; }
  // The Schafkopf bidding settled into the game; false when nobody plays (the cards are dealt again).
  virtual bool ResolveBidding() { return false; }
  // The engine's game-kind flag word, the number of its current trick (1 the first) and the cards each
  // seat was dealt (the tricks of a game).
  virtual std::int32_t GameKindFlags() { return 0; }
  virtual std::int16_t TrickNumber() { return 0; }
  virtual std::int16_t CardsPerHand() { return 0; }
  // A trick begins: the one before leaves the table.
  virtual void BeginTrick() {}
  // The card the seat just played leaves its hand, and the engines learn what the seat's card tells.
  virtual void TakeCardFromHand(std::int16_t seat) {}
  virtual void BookCardInEngines(std::int16_t seat) {}
  // Computer seats whose player gave no card and played the table's card for it.
  virtual std::int64_t MissCount() { return 0; }

  // ---- Simulation: plays `games` games with computer seats of these codes on a fresh score list; a
  // seat whose player gave no card gets its first legal card, counted in `misses`.
  virtual void SimulateGames(const std::int32_t (&codes)[4], std::int32_t games, std::int64_t& misses) {}
};

// A score list's header as the session reads it: games and per seat the summed points and rating points.
struct ScoreSums {
  std::int32_t games = 0;
  std::int32_t points[4] = {};
  std::int32_t ratings[4] = {};
};

class SessionGames {
 public:
  virtual ~SessionGames() = default;
  // A table of the game kind (0 Skat, 1 Doppelkopf, 2 Schafkopf) set up with the settings; none when it
  // cannot be made.
  virtual std::unique_ptr<SessionTable> MakeTable(std::int32_t gameKind, SessionState* settings) { return nullptr; }
  // The table of the game kind that the own player's table view plays, for a pairing of the own player;
  // none where the session hosts that pairing at a table of its own.
  virtual std::unique_ptr<SessionTable> MakeOwnTable(std::int32_t gameKind, SessionState* settings) { return nullptr; }
  // The sums of a score list of the game kind (bytes of a block or a row's copy); false when it is none.
  virtual bool ReadScoreSums(std::int32_t gameKind, const std::uint8_t* list, std::size_t size, ScoreSums& sums) {
    return false;
  }
  // Whether a score list read from a file is one of the game kind, whole and within its ranges; by
  // default, one whose sums the games can read.
  virtual bool ScoreListSound(std::int32_t gameKind, const std::uint8_t* list, std::size_t size) {
    ScoreSums sums;
    return ReadScoreSums(gameKind, list, size, sums);
  }
  // A score list without games that holds these sums.
  virtual std::vector<std::uint8_t> SumsOnlyList(std::int32_t gameKind, const ScoreSums& sums) { return {}; }
  // Turns a score list block so that the seat `turns` places on becomes seat 0.
  virtual void TurnScoreList(std::int32_t gameKind, void* list, int turns) {}
};
