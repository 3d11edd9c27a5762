/*
 * Saves and loads the Schafkopf table's part of a game file. Writing goes straight from the live
 * table, while loading has two stages: ReadGameBlock parses into a pending block, then
 * TakeReadBlock applies it or DropReadBlock discards it.
 */
#include "games/schaf/schaf_recording_controller.h"

#include "games/schaf/schaf_game_file.h"

namespace {

// Seven characters plus the terminating zero fill the 8 bytes, all of which are written.
constexpr char kSchafGameTag[8] = "3Schaf ";

}  // namespace

SchafRecordingController::SchafRecordingController() = default;
// Defined here because unique_ptr needs the complete SchafBlockRead to delete it.
SchafRecordingController::~SchafRecordingController() = default;

bool SchafRecordingController::BindDocument(SessionState* newSession, SchafSettings* schafSettings,
                                            DokoSettings* dokoSettings, GameDocumentBase* newDocument,
                                            DokoTableController* dokoTable) {
  // Both pointers stay set even when Setup fails.
  document = newDocument;
  doppelkopfTable = dokoTable;
  return Setup(newSession, schafSettings, dokoSettings, true);
}

void SchafRecordingController::GetTableTitle(std::string& text) {
  if (document != nullptr && document->hasFile) {
    text = document->path;
    return;
  }
  SchafTableController::GetTableTitle(text);
}

void SchafRecordingController::WriteGameBlock(GameFileWriter& out) {
  out.Bytes(kSchafGameTag, sizeof kSchafGameTag);
  WriteSchafBlock(out, *this, doppelkopfTable);
}

bool SchafRecordingController::ReadGameBlock(GameFileReader& in, const GameFileHeader&) {
  read_.reset();
  auto block = std::make_unique<SchafBlockRead>();
  // A failed read leaves nothing pending and the table unchanged.
  if (!ReadSchafBlock(in, *block)) return false;
  read_ = std::move(block);
  return true;
}

void SchafRecordingController::TakeReadBlock() {
  if (read_ == nullptr) return;
  TakeSchafBlock(*read_, *this);
  // Makes a second call do nothing.
  read_.reset();
}

void SchafRecordingController::DropReadBlock() { read_.reset(); }
