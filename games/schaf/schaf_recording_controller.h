// The Schafkopf table of the program: the Schafkopf controller that writes and reads the Schafkopf block of
// a game file (it records nothing into the document's header).
//
// The Schafkopf block: the tag "3Schaf ", the score list, the controller's blocks A and B (204 and 164
// bytes), the main engine's image and move logs, the Doppelkopf table's V4 snapshot (the file format keeps
// it in both games), the rules record (912 bytes), the Schafkopf controller's 12 bytes (the first bidder and
// the human's game) and the Schafkopf level's 356 bytes.
#pragma once

#include <memory>
#include <string>

#include "frame/game_document.h"
#include "games/schaf/schaf_table_controller.h"

struct SchafBlockRead;

class SchafRecordingController : public SchafTableController, public GameFileTable {
 public:
  SchafRecordingController();
  ~SchafRecordingController() override;

  void GetTableTitle(std::string& text) override;

  // Binds the document and sets the table up with both records and statistics; it sets no score list.
  // `dokoTable` is the Doppelkopf table whose build's snapshot the file keeps.
  virtual bool BindDocument(SessionState* session, SchafSettings* schafSettings, DokoSettings* dokoSettings,
                            GameDocumentBase* newDocument, DokoTableController* dokoTable);

  void WriteGameBlock(GameFileWriter& out) override;
  bool ReadGameBlock(GameFileReader& in, const GameFileHeader& header) override;
  void TakeReadBlock() override;
  void DropReadBlock() override;
  void* ScoreListOfTable() override { return scoreList; }

  GameDocumentBase* document = nullptr;
  DokoTableController* doppelkopfTable = nullptr;

 private:
  std::unique_ptr<SchafBlockRead> read_;
};
