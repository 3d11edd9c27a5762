// The Doppelkopf engine: six levels over the four-player base. None of them adds fields, and the
// Doppelkopf constants are the root level's own, so a Doppelkopf engine is exactly the core engine object.
// The levels fill in the Doppelkopf card choice, game set-up, trick completion and scoring.
//
//   doko_hooks.cpp      the hooks the table runs a game through: forced solo, turn start, the card choice
//                       with its dispatch by phase and solo group, game set-up, trick completion
//   doko_scoring.cpp    the scoring of a finished game
#pragma once

#include <cstdint>

#include "engine/four_player_engine.h"
#include "engine/game_score_record.h"

class DokoEngineLevel1 : public FourPlayerEngine {
 public:
  // A soloist without the led class after the late-phase bound; the card now winning the trick.
  virtual bool PlaySoloistWhenVoidLate(std::int16_t winningCard);
};

class DokoEngineLevel2 : public DokoEngineLevel1 {};

class DokoEngineLevel3 : public DokoEngineLevel2 {
 public:
  // The end-game trump rules; `following` is set when the seat does not lead.
  virtual bool PlayTrumpEndgameShort(std::int16_t seat, std::int16_t card, bool following);
  virtual bool PlayTrumpEndgameLong(std::int16_t seat, std::int16_t card, bool following);
};

class DokoEngineLevel4 : public DokoEngineLevel3 {
 public:
  // The normal game's card choice, each true when it played a card: the Hochzeit whose partner is still
  // open, the lead, and the three phases (opening to trick 3, middle to the late-phase bound, end).
  virtual bool ChooseCardPartnerOpen(std::int16_t seat);
  virtual bool ChooseLeadCard(std::int16_t seat);
  virtual bool ChooseOpeningCard(std::int16_t seat);
  virtual bool ChooseMiddleCard(std::int16_t seat);
  virtual bool ChooseEndCard(std::int16_t seat);
};

class DokoEngineLevel5 : public DokoEngineLevel4 {
 public:
  // ---- The hooks of the trick level (doko_hooks.cpp, doko_scoring.cpp).
  void ForceSolo(std::int16_t seat) override;
  void BeginSeatTurn(std::int16_t seat) override;
  void ChooseAndPlayCard(std::int16_t seat, bool& claim) override;
  void SetUpGame(std::int16_t declarer, bool declared, bool sortDeclarer) override;
  void CompleteTrick(bool& partiesChanged) override;
  void AddScoreItem(GameScoreRecord& record, std::int16_t kind, std::int16_t value) override;
  void ScoreGame(GameScoreRecord& record) override;

  // ---- The solo dispatch of the three phases: a normal game or a Hochzeit goes to the level below.
  bool ChooseOpeningCard(std::int16_t seat) override;
  bool ChooseMiddleCard(std::int16_t seat) override;
  bool ChooseEndCard(std::int16_t seat) override;

  // ---- The group choosers of the solos, for the seat to move; each true when it played a card.
  virtual bool PlaySoloistCard();
  virtual bool PlaySoloistCardLate();
  virtual bool PlayFleischlosSoloistCard();
  virtual bool PlayDefenderCard();
  virtual bool PlayDefenderCardInLongTrumpSolo();
  virtual bool PlayFleischlosDefenderCard();

  // ---- Scoring helpers (doko_scoring.cpp).
  // The catches of the finished game (Kreuz Buben and Füchse caught by the other party) appended to the
  // special tricks.
  virtual void MarkCaughtSpecialCards();
  virtual void AddPointLevelItems(GameScoreRecord& record, std::int16_t points);
  virtual void AddAnnouncementItems(GameScoreRecord& record, std::int16_t otherLevel, std::int16_t points);
  virtual void AddSpecialTrickItem(GameScoreRecord& record);
  virtual std::int16_t SumScoreItems(const GameScoreRecord& record);
  static void CopyGameScore(GameScoreRecord& to, const GameScoreRecord& from) { to = from; }

  // The solo group of the running kind: 'A' to 'D', or 0 for a kind no group plays.
  char SoloGroup() const;

  // Special-trick kinds of the special tricks list.
  static constexpr std::int16_t kFoxCaught = 1;
  static constexpr std::int16_t kFoxLastTrick = 2;
  static constexpr std::int16_t kClubJackLastTrick = 4;
  static constexpr std::int16_t kClubJackCaught = 8;
  static constexpr std::int16_t kFourFull = 16;
  static constexpr std::int16_t kHeartsGoRound = 32;

 protected:
  // The phase choosers of the normal game and the solos both end in the solo dispatch.
  bool DispatchPhase(std::int16_t seat, int phase);
  // The seat is one of the record's seats.
  static bool RecordHolds(const GameScoreRecord& record, std::int16_t seat);
  // A normal game's parties from the deal: the seats that were dealt a Kreuz Dame are the first party (one
  // seat alone when it held both), whatever the play showed of them.
  void SettleNormalGameParties();
  void ScoreTail(GameScoreRecord& record, std::int16_t points, std::int16_t ownLevel, std::int16_t otherLevel);
};

class DokoEngine : public DokoEngineLevel5 {};

// Card points of a trick of four cards.
std::int16_t TrickCardPoints(const std::int16_t (&cards)[4]);
