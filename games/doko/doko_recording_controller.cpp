/*
 * Keeps a Doppelkopf table's deals and endings recorded in a bound document and moves the table's
 * state to and from a game file. The overridden game steps let the base controller act first and
 * then tell the document, so it is given the state after the step. Loading takes two steps:
 * ReadGameBlock parses into a pending block without touching the table, then TakeReadBlock applies
 * that block or DropReadBlock discards it.
 */
#include "games/doko/doko_recording_controller.h"

#include "games/doko/doko_game_file.h"

namespace {

// Seven characters and the closing zero fill the array, so sizeof puts eight bytes into the file.
constexpr char kDokoGameTag[8] = "2Doppel";

}  // namespace

DokoRecordingController::DokoRecordingController() = default;

DokoRecordingController::~DokoRecordingController() = default;

bool DokoRecordingController::BindDocument(SessionState* newSession, DokoSettings* settings,
                                           GameDocumentBase* newDocument) {
  document = newDocument;
  if (!Setup(newSession, settings, true, true)) return false;
  if (document != nullptr) document->SetScoreList(scoreList);
  return true;
}

void DokoRecordingController::GetTableTitle(std::string& text) {
  if (document != nullptr && document->hasFile) {
    text = document->path;
    return;
  }
  DokoTableController::GetTableTitle(text);
}

void DokoRecordingController::StartNewGame(bool replay) {
  DokoTableController::StartNewGame(replay);
  if (document == nullptr) return;
  // Must follow the base call, which fills the deck; earlier, the previous deal would be recorded.
  document->NewDeal(deck);
  document->SetFinished(0);
}

void DokoRecordingController::GameFinished() {
  DokoTableController::GameFinished();
  if (document != nullptr) document->SetFinished(1);
}

void DokoRecordingController::GameEndScoring(std::int16_t givenUp, std::int16_t noDeclarerAdjust) {
  DokoTableController::GameEndScoring(givenUp, noDeclarerAdjust);
  if (document != nullptr) document->SetFinished(1);
}

void DokoRecordingController::WriteGameBlock(GameFileWriter& out) {
  out.Bytes(kDokoGameTag, sizeof kDokoGameTag);
  WriteDokoBlock(out, *this);
}

bool DokoRecordingController::ReadGameBlock(GameFileReader& in, const GameFileHeader&) {
  // Dropped first, so that a failed read leaves nothing pending for TakeReadBlock.
  read_.reset();
  auto block = std::make_unique<DokoBlockRead>();
  if (!ReadDokoBlock(in, *block)) return false;
  read_ = std::move(block);
  return true;
}

void DokoRecordingController::TakeReadBlock() {
  if (read_ == nullptr) return;
  TakeDokoBlock(*read_, *this);
  read_.reset();
}

void DokoRecordingController::DropReadBlock() { read_.reset(); }
