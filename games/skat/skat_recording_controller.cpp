/*
 * Puts recording and the game file on top of the Skat table controller. The overrides for game
 * events run the controller's own step first and then copy the resulting state into the document,
 * if one is bound. Writing and reading go through the same pieces in the same fixed order, so a
 * change to one side needs the same change on the other. Reading has two stages: ReadGameBlock
 * checks everything into read_ without touching the table, then TakeReadBlock moves it into the
 * live table or DropReadBlock discards it.
 */
#include "games/skat/skat_recording_controller.h"

#include <cstring>

#include "builds/skat_b_facade.h"
#include "builds/skat_build_facades.h"
#include "builds/skat_v4_facade.h"
#include "engine/engine_game_file.h"
#include "engine/engine_image.h"
#include "frame/blocks.h"
#include "frame/game_settings.h"
#include "frame/record_layout.h"
#include "games/skat/skat_game_file.h"
#include "players/skat/skat_engine.h"
#include "players/skat/skat_engine_file.h"

// A Skat block read from a file and checked, kept as its bytes until it is taken or dropped.
struct SkatRecordingController::ReadBlock {
  // Owned here until TakeReadBlock hands it to the table and clears this pointer.
  void* scoreList = nullptr;
  std::uint8_t record[kSkatRecordImageSize] = {};
  std::uint8_t table[kSkatTableImageSize] = {};
  EngineBlockRead engine;
  void* snapshots[2] = {};  // V4, B; none where the file holds none
  std::uint8_t level[kSkatLevelImageSize] = {};

  // Frees whatever has not been handed over. The early returns of ReadGameBlock rely on this,
  // because a half-filled block dies there with its unique_ptr.
  ~ReadBlock() {
    if (scoreList != nullptr) FreeBlock(scoreList);
    for (void* snapshot : snapshots)
      if (snapshot != nullptr) FreeBlock(snapshot);
  }
};

namespace {

const SkatSnapshotShape& ShapeOfBuild(int build) { return build == 0 ? kSkatV4Snapshot : kSkatBSnapshot; }

}  // namespace

// Constructor and destructor are defined here, where ReadBlock is complete; the unique_ptr in the
// header sees it only as a forward declaration and could not delete it.
SkatRecordingController::SkatRecordingController() = default;
SkatRecordingController::~SkatRecordingController() = default;

// The document is set before Setup runs, so overrides reached from Setup already see it. When
// Setup fails, the document stays set but the value keeps its old content. The table does not own
// the document.
bool SkatRecordingController::BindDocument(SessionState* newSession, GameDocumentBase* newDocument,
                                           std::int32_t newValue) {
  document = newDocument;
  if (!Setup(newSession, true)) return false;
  value = newValue;
  if (document != nullptr) document->SetScoreList(scoreList);
  return true;
}

// ---- Recording.

void SkatRecordingController::GetTableTitle(std::string& text) {
  if (document != nullptr && document->hasFile) {
    text = document->path;
    return;
  }
  SkatTableController::GetTableTitle(text);
}

void SkatRecordingController::StartNewGame(bool replay) {
  SkatTableController::StartNewGame(replay);
  if (document == nullptr) return;
  // The base call has to come first: the deck passed on is the one it leaves behind.
  document->NewDeal(deck);
  document->SetFinished(0);
}

void SkatRecordingController::BeginGameRecord(std::int16_t declarerWord, std::int16_t handFlag) {
  SkatTableController::BeginGameRecord(declarerWord, handFlag);
  if (document == nullptr || record == nullptr) return;
  // The declarer comes from the record that the base call has filled, not from the argument.
  document->SetDeclarer(record->declarer);
  document->SetBidRecord(currentBid, handFlag);
}

bool SkatRecordingController::Declare(std::int16_t card1, std::int16_t card2, std::int16_t word) {
  const bool result = SkatTableController::Declare(card1, card2, word);
  if (document != nullptr) {
    // The document gets the table's own fields as they stand after the call, not the arguments,
    // and gets them even when the result is false. The put-away cards are converted to the
    // engine's card order on the way.
    document->SetDeclarationWord(declarationWord);
    document->SetPutAwayCards(ToEngineOrder(putAwayCards[0]), ToEngineOrder(putAwayCards[1]));
  }
  return result;
}

// The table declares through DeclareGame: the declaration is recorded there too.
bool SkatRecordingController::DeclareGame(std::int16_t card1, std::int16_t card2, std::int16_t word) {
  const bool result = SkatTableController::DeclareGame(card1, card2, word);
  if (document != nullptr) {
    document->SetDeclarationWord(declarationWord);
    document->SetPutAwayCards(ToEngineOrder(putAwayCards[0]), ToEngineOrder(putAwayCards[1]));
  }
  return result;
}

void SkatRecordingController::GameFinished() {
  SkatTableController::GameFinished();
  // A game can end here, in GameEndScoring or in AllPassed; each of them marks the document as
  // finished.
  if (document != nullptr) document->SetFinished(1);
}

void SkatRecordingController::GameEndScoring(std::int16_t givenUp, std::int16_t noDeclarerAdjust) {
  SkatTableController::GameEndScoring(givenUp, noDeclarerAdjust);
  if (document != nullptr) document->SetFinished(1);
}

void SkatRecordingController::AllPassed() {
  SkatTableController::AllPassed();
  if (document != nullptr) document->SetFinished(1);
}

void SkatRecordingController::CompleteTrick() {
  // The number of the trick being completed: a failed claim ends the game at once and moves the record's
  // trick number to the end, which would put this trick in the last place.
  const int number = record != nullptr ? record->trickNumber : 0;
  SkatTableController::CompleteTrick();
  if (document == nullptr || record == nullptr) return;
  document->RecordTrick(number, record->trickCard, record->leader);
}

// ---- Writing.

void SkatRecordingController::WriteGameBlock(GameFileWriter& out) {
  // The sequence of writes from here on is the file format. ReadGameBlock starts behind this tag,
  // with the score list.
  out.Bytes(kSkatGameTag, sizeof kSkatGameTag);
  out.HandleBlock(scoreList);
  // Without a game record an empty one is written, so the block keeps its size and the pieces
  // behind it their places.
  SkatGameRecord emptyRecord{};
  const SkatGameRecord& r = record != nullptr ? *record : emptyRecord;
  out.Record(kSkatRecordImageSize, [&r](std::uint8_t* bytes) {
    LayoutWriter layout(bytes, kSkatRecordImageSize);
    VisitSkatRecordImage(layout, r);
  });
  // The play time up to this moment, not to the view's last tick.
  AddElapsedTime(playTime);
  out.Record(kSkatTableImageSize, [this](std::uint8_t* bytes) {
    LayoutWriter layout(bytes, kSkatTableImageSize);
    VisitSkatTableImage(layout, static_cast<const SkatTableController&>(*this));
  });

  // The main engine: its image and its four move logs.
  if (engine != nullptr) {
    WriteEngineBlock(out, *engine);
  } else {
    // Without an engine the image still takes its full length, and each move log is replaced by an
    // absent block.
    out.Record(kEngineImageBytes, [](std::uint8_t*) {});
    for (int seat = 0; seat < kMaxSeats; ++seat) out.AbsentBlock();
  }

  // The further builds, V4 first: a snapshot that cannot be made is an absent block, so that every block
  // after it stays in its place.
  SkatBuildFacade* facades[2] = {v4Facade, bFacade};
  for (int build = 0; build < 2; ++build) {
    void* snapshot = nullptr;
    std::int32_t size = 0;
    const bool made = facades[build] != nullptr &&
                      facades[build]->SaveSnapshotImage(snapshot, size, ShapeOfBuild(build), session,
                                                        GlobalDokoSettings);
    out.HandleBlock(made ? snapshot : nullptr);
    // SaveSnapshotImage may leave a block behind even when it reports failure, so the pointer
    // decides about freeing, not the result.
    if (snapshot != nullptr) FreeBlock(snapshot);
  }

  // Starts as zeros, so that the full length is written even without an engine.
  std::uint8_t level[kSkatLevelImageSize] = {};
  if (engine != nullptr) WriteSkatLevelImage(*engine, level);
  out.Bytes(level, sizeof level);
}

// ---- Reading.

bool SkatRecordingController::ReadGameBlock(GameFileReader& in, const GameFileHeader&) {
  // A block still waiting from an earlier read is dropped first. If this read then fails, read_
  // stays empty and TakeReadBlock does nothing.
  read_.reset();
  auto block = std::make_unique<ReadBlock>();
  std::string why;
  if (!in.HandleBlock(block->scoreList)) return false;
  if (!SkatScoreListSound(block->scoreList, why)) return in.Refuse(why);

  if (!in.Bytes(block->record, sizeof block->record)) return false;
  // Decoded into a local record just for the checks. The raw bytes are kept and decoded again into
  // the live record by TakeReadBlock.
  SkatGameRecord r{};
  LayoutReader recordLayout(block->record, sizeof block->record);
  VisitSkatRecordImage(recordLayout, r);
  if (!SkatRecordSound(r, why)) return in.Refuse(why);

  if (!in.Bytes(block->table, sizeof block->table)) return false;
  // The same visitor fills this plain set of fields here and the live controller later, so the
  // check sees exactly the fields that will be taken.
  SkatTableFields table;
  LayoutReader tableLayout(block->table, sizeof block->table);
  VisitSkatTableImage(tableLayout, table);
  if (!SkatTableFieldsSound(table, why)) return in.Refuse(why);

  if (!ReadEngineBlock(in, block->engine, 3, 1)) return false;
  EngineImage image;
  ReadEngineImage(block->engine.image, image);
  // The cards are held twice in the file, in the record and in the engine image; a file in which
  // the two disagree is refused.
  std::uint8_t hands[3][12];
  for (int s = 0; s < 3; ++s) std::memcpy(hands[s], image.seats[s].hand, 12);
  if (!SkatHandsAgree(r, hands, why)) return in.Refuse(why);

  for (int build = 0; build < 2; ++build) {
    const SkatSnapshotShape& shape = ShapeOfBuild(build);
    // A reference into the block, so a snapshot belongs to it as soon as it is read and is freed
    // if a later check fails.
    void*& snapshot = block->snapshots[build];
    if (!in.HandleBlock(snapshot, static_cast<std::uint32_t>(SkatSnapshotSize(shape)))) return false;
    // An absent snapshot is valid: the writer leaves one out when it could not be made.
    if (snapshot == nullptr) continue;
    if (!SnapshotBlockSound(snapshot, shape.engineBytes, 3, 1, why)) return in.Refuse(why);
  }

  if (!in.Bytes(block->level, sizeof block->level)) return false;
  SkatLevelState level;
  // Three fields of the level are checked: exactly 3 seats, a bid from 0 to 1000 and an illegal
  // choice from -1 to 32.
  std::int16_t illegalChoice = 0;
  LayoutReader levelLayout(block->level, sizeof block->level);
  levelLayout.Field(0, level.seatCount);
  levelLayout.Field(26, level.currentBid);
  levelLayout.Field(44, illegalChoice);
  if (level.seatCount != 3 || level.currentBid < 0 || level.currentBid > 1000 || illegalChoice < -1 ||
      illegalChoice > 32)
    return in.Refuse("skat: the engine's Skat level");
  // Reached after the last check, so read_ never holds a block that was refused.
  read_ = std::move(block);
  return true;
}

// Has no way to report failure, which is why the checks are all done beforehand. Without a waiting
// block the table stays as it is.
void SkatRecordingController::TakeReadBlock() {
  if (read_ == nullptr) return;
  ReadBlock& block = *read_;
  // The score list: the file's block becomes the table's.
  if (scoreList != nullptr) FreeBlock(scoreList);
  scoreList = block.scoreList;
  // The table owns the list now; left in place, this pointer would make the destructor free it a
  // second time.
  block.scoreList = nullptr;
  // A file may hold no score list; the table then starts a new one.
  if (scoreList == nullptr) NewScoreList();

  if (record != nullptr) {
    LayoutReader layout(block.record, sizeof block.record);
    VisitSkatRecordImage(layout, *record);
  }
  LayoutReader tableLayout(block.table, sizeof block.table);
  VisitSkatTableImage(tableLayout, static_cast<SkatTableController&>(*this));

  if (engine != nullptr) {
    TakeEngineBlock(block.engine, *engine);
    ReadSkatLevelImage(block.level, *engine);
  }

  SkatBuildFacade* facades[2] = {v4Facade, bFacade};
  for (int build = 0; build < 2; ++build) {
    // A build without a facade, or one whose snapshot is absent, is skipped and not restored.
    if (facades[build] == nullptr) continue;
    if (block.snapshots[build] != nullptr) {
      facades[build]->RestoreSnapshotImage(block.snapshots[build], ShapeOfBuild(build), session,
                                           GlobalDokoSettings);
    }
  }
  // The engine pointers are fetched again after the restore, so none from before it stays in use.
  v4Engine = v4Facade != nullptr ? v4Facade->Engine() : nullptr;
  bEngine = bFacade != nullptr ? bFacade->Engine() : nullptr;
  // Hints worked out for the previous position must not be shown for the one just loaded.
  hintCache = HintCache{};
  // Frees the snapshots and the rest; the reference block is dead from here on.
  read_.reset();
}

void SkatRecordingController::DropReadBlock() { read_.reset(); }
