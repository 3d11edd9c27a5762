// The Doppelkopf table of the program: the Doppelkopf controller that also records the deal and the end of
// each game into the saved-game document, and writes and reads the Doppelkopf block of a game file.
//
// The Doppelkopf block: the tag "2Doppel", the score list, the rules record (1112 bytes), the controller's
// blocks A and B (204 and 164 bytes), the main engine's image and move logs, and the V4 build's snapshot
// (absent when it could not be made).
#pragma once

#include <memory>
#include <string>

#include "frame/game_document.h"
#include "games/doko/doko_table_controller.h"

struct DokoBlockRead;

class DokoRecordingController : public DokoTableController, public GameFileTable {
 public:
  DokoRecordingController();
  ~DokoRecordingController() override;

  void GetTableTitle(std::string& text) override;
  void StartNewGame(bool replay) override;
  void BeginGameRecord(std::int16_t, std::int16_t) override {}
  bool Declare(std::int16_t, std::int16_t, std::int16_t) override { return false; }
  void GameFinished() override;
  void GameEndScoring(std::int16_t givenUp, std::int16_t noDeclarerAdjust) override;

  // Binds the document, sets the table up with its rules record and statistics, and hands the document
  // the score list. False when the table could not be set up.
  virtual bool BindDocument(SessionState* session, DokoSettings* settings, GameDocumentBase* newDocument);

  void WriteGameBlock(GameFileWriter& out) override;
  bool ReadGameBlock(GameFileReader& in, const GameFileHeader& header) override;
  void TakeReadBlock() override;
  void DropReadBlock() override;
  void* ScoreListOfTable() override { return scoreList; }

  GameDocumentBase* document = nullptr;

 private:
  std::unique_ptr<DokoBlockRead> read_;
};
