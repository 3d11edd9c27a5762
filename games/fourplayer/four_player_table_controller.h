// The base of the Doppelkopf and Schafkopf tables: four seats (0 the human at the bottom, then 1 to 3 in
// playing order), their player codes and computer flags, the dealer, the deal buffer of 48 places, the
// score list, the money and the claim bookkeeping. The card-play engine and everything that drives a game
// through it come with DokoTableController (games/doko/), from which the Schafkopf table derives.
//
// Two stretches of the fields go into the game file byte for byte (blocks A and B); WriteBlockA and
// ReadBlockA lay them down field by field.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/table_controller.h"

struct FourPlayerStatistics;

constexpr int kFourSeats = 4;
constexpr int kDealPlaces = 48;
constexpr int kPlacesPerSeat = 12;
// A deal place without a card (Doppelkopf without nines) holds 0; before the first deal they hold 33.
constexpr std::uint8_t kNoDealCard = 33;
constexpr int kFourPlayerShuffleSwaps = 650;
constexpr std::size_t kBlockABytes = 204;
constexpr int kBlockAReservedWords = 20;

// The fields of block A by their names, without the play time (the table's, kept by TableController): the
// controller holds them, and a file's block A is read into them to be checked before it reaches a table.
struct FourPlayerBlockA {
  std::uint8_t savedDeck[kDealPlaces] = {};
  std::uint8_t deck[kDealPlaces] = {};  // seat s owns places 12s .. 12s + 11, engine order, 0 empty
  std::int16_t playerCodes[kFourSeats] = {};
  std::int16_t dealer = 0;
  std::int16_t kindSettled = 0;
  std::int16_t gameCounter = 0;
  std::int16_t trickPending = 0;
  std::int16_t leader = -1;
  std::int16_t previousLeader = -1;
  std::int16_t solosPlayed[kFourSeats] = {};
  std::int16_t bockGamesLeft = 0;
  std::int16_t claimFlag = 0;
  std::int16_t claimSeat = -1;
  std::int16_t pointsOutAtClaim = 0;
  std::int16_t reservedA[2] = {};
  std::int16_t compulsorySoloGame = 0;
  std::int16_t povertySeat = -1;
  std::int16_t povertyTrumps = 0;
  std::uint8_t povertyCards[4] = {};
  std::int16_t povertyTaker = -1;
  std::int16_t throwInSeat = -1;
  std::int16_t sauSeat = -1;
  std::int16_t supersauSeat = -1;
  std::int16_t announcementPause = 0;
  std::int16_t roomType = 0;
  std::int16_t resultMark = -1;
  std::int16_t reservedB[kBlockAReservedWords] = {};
};

class FourPlayerTableController : public TableController, public FourPlayerBlockA {
 public:
  FourPlayerTableController() = default;
  ~FourPlayerTableController() override;

  // ---- Interface operations (TableController).
  void SetPlayTime(std::int32_t seconds) override;
  void StartNewGame(bool replay) override;
  void SetSeatPlayer(std::int16_t code, std::int16_t seat) override;
  void NewSession() override;
  // 650 exchanges of two places; places without a card never move.
  void Shuffle() override;
  void GetDealer(std::int16_t& seat) override;
  void AdvanceDealer() override;
  void GetSeatCards(SeatCards& cards, std::int16_t seat) override;
  std::int16_t LastEntryResult() override;
  bool LastEntryWon() override;
  void RegisterClaim(std::int16_t flag, std::int16_t seat) override;
  void GiveUp(std::int16_t seat, std::int16_t flags) override;
  // A fresh list of the header and room for one entry; the quit request when memory runs out.
  void NewScoreList() override;
  void* GetScoreList() override { return scoreList; }
  void SetScoreList(void* list) override;
  using TableController::PlayComputerSeat;
  using TableController::PlayNextComputerSeat;

  // A table of four is never played through the game session's relays: its computer seats play at the
  // table itself (a league of four hosted here plays its own table at the view). Only a joined club table
  // is a network table.
  bool IsNetworkTable(std::int16_t seat) override;
  // A seat of a pairing of the game session shows the participant's name.
  void GetSeatNameText(std::string& text, std::int16_t seat) override;

  // ---- Own operations, in the order of the table.
  virtual void Init(SessionState* session, bool statsFlag, std::int16_t cardsPerSeat);
  using TableController::Init;
  virtual bool IsGameEndByPoints();
  virtual bool CheckTimeLimit(bool& compulsoryPending);
  virtual void SetComputerSeats(bool seat0, bool seat1, bool seat2, bool seat3);
  virtual void ResetTrickState();
  virtual void GetSeatPlayer(std::int16_t& code, std::int16_t seat);
  // The main engine's took-a-trick word of the seat; -1 here.
  virtual std::int16_t SeatTookTrick(std::int16_t seat);
  // The cards each seat still holds; nothing here.
  virtual void GetCardsLeft(std::int16_t (&counts)[4]);
  // One computer seat's card (false for a human seat): `announced` when it announced, `changed` when a
  // later announcement followed, `claim` when it can take every remaining trick.
  virtual bool PlayComputerSeat(std::int16_t seat, bool& announced, bool& changed, bool& claim);
  virtual void RemoveCardFromDeal(std::int16_t seat);
  // The trick on the table has been looked at: the statistics play-out, and with `clear` the trick is
  // cleared.
  virtual void TrickShown(bool clear);
  // One step of the computer seats before the human's card: false when a seat played (call again), true
  // when it is the human's turn or the trick is full. `claimSeat` names a seat that can take the rest.
  virtual bool PlayNextComputerSeat(bool& announced, bool& changed, std::int16_t& claimSeat);
  virtual void CompleteTrickAndLead(std::int16_t seat);
  virtual std::int16_t FindSeatOfOtherParty(std::int16_t seat);
  // The story mode's money after a game; false when the human's money is gone.
  virtual bool SettleGameMoney(std::int16_t seat, std::int32_t amount, bool useFirstTotal);
  virtual bool SettleRoomGameEnd(std::int16_t seat, std::int16_t endType, std::int16_t roomType, std::int32_t amount);
  virtual void SetResultMark(std::int16_t mark);
  virtual bool NextPossibleAnnouncement(std::int16_t seat, std::int16_t& level);
  // The deal: shuffled (or the last shuffle again with `replay`), and each hand to the engine.
  virtual void StartDeal(bool replay);

  // ---- Hooks the game controllers fill in (four do nothing, one answers false).
  virtual void AfterNewSession() {}
  virtual void HandToEngine(std::int16_t) {}
  virtual bool ComputerCard(std::int16_t, bool& announced, bool& changed, bool& claim);
  virtual void AfterCard(std::int16_t, std::int32_t) {}
  virtual void PlayOutTrickForStatistics() {}

  // ---- The persistent block A (204 bytes, little-endian).
  void WriteBlockA(std::uint8_t (&bytes)[kBlockABytes]) const;
  void ReadBlockA(const std::uint8_t (&bytes)[kBlockABytes]);
  template <class Layout, class Table>
  static void VisitBlockA(Layout& l, Table& t);

  // The score list's entries, and the header's total of a seat.
  std::int32_t ScoreEntryCount() const;
  // Appends an entry when the list can grow; false (the list unchanged) when it cannot.
  bool CopyScoreEntry(const void* entryImage);
  void RemoveLastEntryBlock();

  static bool IsSeat(std::int16_t seat) { return seat >= 0 && seat < kFourSeats; }
  std::int16_t NextSeatOf(std::int16_t seat) const { return static_cast<std::int16_t>((seat + 1) & 3); }
  std::int16_t Forehand() const { return NextSeatOf(dealer); }

  // ---- Fields (block A's are in FourPlayerBlockA).
  std::int16_t cardsPerSeat = kPlacesPerSeat;  // places per seat; the deck always has 48
  void* scoreList = nullptr;
  std::uint8_t computerFlags[kFourSeats] = {};
  std::uint8_t keepScoreList = 1;
  // The trick is shown while this and the display settings are on; a table played through unseen has it
  // off.
  std::uint8_t showTricks = 1;
  void SetShowTricks(bool show) { showTricks = show ? 1 : 0; }
  std::int16_t reservedC = 0;
  std::uint8_t endedEarly = 0;
  std::uint8_t statisticsOn = 0;
  std::uint8_t gameRecorded = 0;
  // The player codes of the computer participants of the game session's pairing at this table (a league of
  // four played at the own view), kept over the settings' codes; 0: the settings' code.
  std::int16_t hostedSeatCodes[kFourSeats] = {};
  std::int16_t SeatCodeOfSettings(std::int16_t seat, std::int16_t settingsCode) const {
    return IsSeat(seat) && hostedSeatCodes[seat] != 0 ? hostedSeatCodes[seat] : settingsCode;
  }

 protected:
  // The four-player games' full deck (2 Doppelkopf, 2 Schafkopf): the card points of a whole game.
  virtual std::int16_t DeckPoints() { return 240; }
  // The card points the four seats have taken; 0 here.
  virtual std::int16_t PointsTaken() { return 0; }
  // The total booked against the human who leaves a money game in a pub room.
  virtual std::int32_t AbandonedPoints() { return -13; }
};

// The human's place at the end of a session booked on a game's statistics (resultKind 8 cup, 1 table, else
// league) when the session keeps its own statistics.
void CountFourPlayerSessionResult(FourPlayerStatistics& statistics, std::int16_t place, std::int16_t resultKind);

template <class Layout, class Table>
void FourPlayerTableController::VisitBlockA(Layout& l, Table& t) {
  l.Field(0, t.savedDeck);
  l.Field(48, t.deck);
  l.Field(96, t.playTime);
  l.Field(100, t.playerCodes);
  l.Field(108, t.dealer);
  l.Field(110, t.kindSettled);
  l.Field(112, t.gameCounter);
  l.Field(114, t.trickPending);
  l.Field(116, t.leader);
  l.Field(118, t.previousLeader);
  l.Field(120, t.solosPlayed);
  l.Field(128, t.bockGamesLeft);
  l.Field(130, t.claimFlag);
  l.Field(132, t.claimSeat);
  l.Field(134, t.pointsOutAtClaim);
  l.Field(136, t.reservedA);
  l.Field(140, t.compulsorySoloGame);
  l.Field(142, t.povertySeat);
  l.Field(144, t.povertyTrumps);
  l.Field(146, t.povertyCards);
  l.Field(150, t.povertyTaker);
  l.Field(152, t.throwInSeat);
  l.Field(154, t.sauSeat);
  l.Field(156, t.supersauSeat);
  l.Field(158, t.announcementPause);
  l.Field(160, t.roomType);
  l.Field(162, t.resultMark);
  l.Field(164, t.reservedB);
}
