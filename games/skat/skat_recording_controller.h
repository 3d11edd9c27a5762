// The Skat table of the program: the Skat controller that also records the game into the saved-game
// document (the deal, the bidding, the declaration, every trick, the end of the game) and writes and reads
// the Skat block of a game file.
//
// The Skat block: the tag "1Skat  ", the score list, the game record (250 bytes), the controller's state
// (160 bytes), the main engine's image (2556 bytes) and its four move logs, the snapshots of the two further
// builds (V4, then B; absent when one could not be made), and the Skat level's state (244 bytes).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frame/game_document.h"
#include "games/skat/skat_table_controller.h"

class SkatRecordingController : public SkatTableController, public GameFileTable {
 public:
  SkatRecordingController();
  ~SkatRecordingController() override;

  // ---- Recording (the interface operations, each after the controller's own).
  // The document's file when it names one, else the controller's title.
  void GetTableTitle(std::string& text) override;
  void StartNewGame(bool replay) override;
  void BeginGameRecord(std::int16_t declarerWord, std::int16_t handFlag) override;
  bool Declare(std::int16_t card1, std::int16_t card2, std::int16_t word) override;
  bool DeclareGame(std::int16_t card1, std::int16_t card2, std::int16_t word) override;
  void GameFinished() override;
  void GameEndScoring(std::int16_t givenUp, std::int16_t noDeclarerAdjust) override;
  void AllPassed() override;
  void CompleteTrick() override;

  // Binds the document, sets the table up with statistics on, keeps the value and hands the document the
  // score list. False when the table could not be set up.
  virtual bool BindDocument(SessionState* session, GameDocumentBase* newDocument, std::int32_t newValue);

  // ---- The game file (GameFileTable).
  void WriteGameBlock(GameFileWriter& out) override;
  bool ReadGameBlock(GameFileReader& in, const GameFileHeader& header) override;
  void TakeReadBlock() override;
  void DropReadBlock() override;
  void* ScoreListOfTable() override { return scoreList; }

  GameDocumentBase* document = nullptr;
  std::int32_t value = 0;

 private:
  struct ReadBlock;
  std::unique_ptr<ReadBlock> read_;
};
