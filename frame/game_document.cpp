/*
 * Saves games to a file and reads them back, with checks on what a file brings. A save writes
 * format number, header, game block, session block and settings image to a new file beside the
 * target and then moves it into place. Reading has two phases: ReadGameFile parses everything into
 * pending members and read blocks of the table and session, then TakeReadFile applies them or
 * DropReadFile discards them. Writer and reader each keep an ok flag that stays false after the
 * first failure. The four-player rules have check and copy functions of their own for callers to
 * pair.
 */
#include "frame/game_document.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/main_loop_rules.h"
#include "frame/record_layout.h"
#include "frame/services.h"
#include "frame/session_state.h"
#include "frame/settings_ranges.h"
#include "frame/strings.h"

SavedGameDocument* GlobalDocument = nullptr;

namespace {

// "Wie soll die Datei heißen?" is list 1501 item 36; the document's own messages follow in the same list.
constexpr int kFileList = 1501;
constexpr int kRefusedFileItem = 290;  // the file cannot be read as a game file
constexpr int kWriteFailedItem = 291;  // the file could not be written, without a text of the system
constexpr char kErrorTitle[] = "Fehler/Error";
// The request kind of the stream's lazy open that opens the file or makes it.
constexpr int kLazyOpenOrCreate = 0;
// The name the new file has beside the old one until it takes the old one's place.
constexpr char kNewFileSuffix[] = "~";

// The session block's row lists: rows of 36 bytes from byte 8, their count in the second word (the
// game session's own layout of its pairing list).
constexpr std::uint32_t kRowListHeader = 8;
constexpr std::uint32_t kRowListRow = 36;

// Putting the word together byte by byte makes it independent of the machine's byte order and of
// alignment: 04 03 02 01 gives 0x01020304.
std::uint32_t LittleWord(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// A row list and the block of each of its rows.
bool ReadRowList(GameFileReader& in, const char* what) {
  void* list = nullptr;
  if (!in.HandleBlock(list)) return false;
  // An absent list has no rows, so no row blocks follow it in the file.
  if (list == nullptr) return true;
  const std::size_t size = GetBlockSize(list);
  std::uint32_t rows = 0;
  // The header must be there before the count is read from byte 4; a shorter block would also make
  // the subtraction below wrap round.
  bool sound = size >= kRowListHeader;
  if (sound) {
    rows = LittleWord(static_cast<const std::uint8_t*>(list) + 4);
    // Dividing the space instead of multiplying the count avoids an overflow with a huge count. A
    // list of 80 bytes has room for (80 - 8) / 36 = 2 rows, so a count of 3 is refused.
    sound = rows <= (size - kRowListHeader) / kRowListRow;
  }
  // Only the count is needed from here on, so one release serves every way out below.
  FreeBlock(list);
  if (!sound) return in.Refuse(std::string(what) + ": rows beyond the list");
  for (std::uint32_t row = 0; row < rows; ++row)
    if (!in.SkipBlock()) return false;
  return true;
}

// Looks for the zero within the array itself; a text that lacks it would send later string
// functions past the array's end.
bool IsZeroEnded(const char* text, std::size_t size) { return std::memchr(text, 0, size) != nullptr; }

bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) { return value >= low && value <= high; }

// Whether every value is a switch's: 0 or 1.
template <class... Values>
bool AreSwitches(Values... values) {
  return ((values == 0 || values == 1) && ...);
}

// Refuses a value of a record a file brought: says which ("rules: a tariff") and answers false.
class Refusal {
 public:
  // Holds a reference and a pointer, no copies: the text and the record name must outlive the
  // object, which the checks below keep as a local.
  Refusal(std::string& why, const char* record) : why_(why), record_(record) {}
  bool operator()(const char* what) const {
    why_ = std::string(record_) + ": " + what;
    return false;
  }

 private:
  std::string& why_;
  const char* record_;
};

}  // namespace

// ---- The header.

GameFileHeader EmptyGameFileHeader() {
  // The braces set everything to zero, but zero is Skat's game kind, so a header without a game
  // needs kNoGameKind set explicitly. The seat, the winners and the view state likewise start at
  // -1 instead of 0.
  GameFileHeader h{};
  h.declarerSeat = -1;
  for (auto& winner : h.trickWinners) winner = -1;
  h.viewState = -1;
  h.gameKind = kNoGameKind;
  return h;
}

// Any number other than 1 and 2 gets the Skat name, and the language matters for game 2 only.
std::string DefaultGameFileName(int game, bool english) {
  switch (game) {
    case 1: return "Vierer3.dat";
    case 2: return english ? "Sheep.dat" : "Schaf.dat";
    default: return "Skat.dat";
  }
}

// ---- Writing.

void GameFileWriter::Bytes(const void* data, std::size_t count) {
  // After a failure nothing more is written, so a caller can write a whole sequence and look at ok
  // once at the end. An empty part is no failure.
  if (!ok || count == 0) return;
  std::uint32_t written = 0;
  stream_.Write(data, static_cast<std::uint32_t>(count), written);
  if (written != count || stream_.lastError != kStreamOk) ok = false;
}

void GameFileWriter::Int32(std::int32_t value) {
  std::uint8_t bytes[4];
  LayoutWriter(bytes, 4).Field(0, value);
  Bytes(bytes, 4);
}

void GameFileWriter::Int16(std::int16_t value) {
  std::uint8_t bytes[2];
  LayoutWriter(bytes, 2).Field(0, value);
  Bytes(bytes, 2);
}

void GameFileWriter::HandleBlock(const void* block) {
  if (block == nullptr) {
    AbsentBlock();
    return;
  }
  // The cast is there for the parameter type of GetBlockSize.
  SizedBlock(block, GetBlockSize(const_cast<void*>(block)));
}

void GameFileWriter::SizedBlock(const void* data, std::size_t size) {
  // An empty block is written like a missing one, because the reader turns length zero into a null
  // block.
  if (data == nullptr || size == 0) {
    AbsentBlock();
    return;
  }
  Int32(static_cast<std::int32_t>(size));
  Bytes(data, size);
}

// ---- Reading.

bool GameFileReader::Refuse(const std::string& why) {
  // The first reason is kept, as later refusals tend to follow from it. The fixed answer false
  // lets a check end with "return Refuse(...)".
  if (ok) fault = why;
  ok = false;
  return false;
}

bool GameFileReader::Bytes(void* data, std::size_t count) {
  if (!ok) return false;
  if (count == 0) return true;
  // Asking for more than is left is refused before the stream is touched.
  if (count > static_cast<std::size_t>(BytesLeft())) return Refuse("the file ends early");
  std::uint32_t got = 0;
  stream_.Read(data, static_cast<std::uint32_t>(count), got);
  if (got != count) return Refuse("the file ends early");
  // The position moves after a complete read only, so it counts exactly the bytes handed out.
  position_ += static_cast<std::int32_t>(count);
  return true;
}

bool GameFileReader::Int32(std::int32_t& value) {
  std::uint8_t bytes[4];
  if (!Bytes(bytes, 4)) return false;
  LayoutReader(bytes, 4).Field(0, value);
  return true;
}

bool GameFileReader::Int16(std::int16_t& value) {
  std::uint8_t bytes[2];
  if (!Bytes(bytes, 2)) return false;
  LayoutReader(bytes, 2).Field(0, value);
  return true;
}

bool GameFileReader::Length(std::uint32_t& length, std::uint32_t largest) {
  std::int32_t word = 0;
  if (!Int32(word)) return false;
  length = static_cast<std::uint32_t>(word);
  // A word of -1 would be 4294967295 as an unsigned length, so the sign is tested as well. The
  // test comes before any caller allocates, so a wrong length cannot claim memory the file has no
  // bytes for.
  if (word < 0 || length > static_cast<std::uint32_t>(BytesLeft())) return Refuse("a block longer than the file");
  if (length > largest) return Refuse("a block longer than it can be");
  return true;
}

// On success the caller owns the block, which is null for length zero. On failure block is null
// and nothing stays allocated.
bool GameFileReader::HandleBlock(void*& block, std::uint32_t largest) {
  block = nullptr;
  std::uint32_t length = 0;
  if (!Length(length, largest)) return false;
  if (length == 0) return true;
  void* made = AllocBlock(length);
  if (made == nullptr) return Refuse("no memory for a block");
  if (!Bytes(made, length)) {
    FreeBlock(made);
    return false;
  }
  block = made;
  return true;
}

// True with present false means that the block is absent and data is untouched, so a caller has to
// look at both. A block that is there must have exactly the given size.
bool GameFileReader::FixedBlock(std::uint8_t* data, std::size_t size, bool& present) {
  present = false;
  std::uint32_t length = 0;
  if (!Length(length)) return false;
  if (length == 0) return true;
  if (length != size) return Refuse("a block of the wrong size");
  present = true;
  return Bytes(data, size);
}

bool GameFileReader::SkipBlock() {
  std::uint32_t length = 0;
  if (!Length(length)) return false;
  std::uint8_t buffer[512];
  while (length > 0) {
    // Reading in parts through Bytes instead of seeking keeps the reader's position right: a block
    // of 1200 bytes goes by as 512, 512 and 176.
    const std::uint32_t part = std::min<std::uint32_t>(length, sizeof buffer);
    if (!Bytes(buffer, part)) return false;
    length -= part;
  }
  return true;
}

// ---- The game session's block without a session.

void GameFileSession::WriteSessionBlock(GameFileWriter& out) {
  // Without a session the state bytes are zeros, but they keep their place, since ReadSessionBlock
  // reads the same number of them.
  const std::uint8_t state[kSessionStateBytes] = {};
  out.Bytes(state, sizeof state);
  // The pairing list, the name list, the next list, the standings, the cup qualification, the second row
  // list: all absent.
  for (int list = 0; list < 6; ++list) out.AbsentBlock();
}

// Passes over the block in the order WriteSessionBlock uses and keeps nothing of it. The first and
// the last list are row lists with one further block for each row; the four between are single
// blocks. One block skipped too few would shift everything read after it.
bool GameFileSession::ReadSessionBlock(GameFileReader& in) {
  std::uint8_t state[kSessionStateBytes];
  if (!in.Bytes(state, sizeof state)) return false;
  if (!ReadRowList(in, "pairing list")) return false;
  for (int list = 0; list < 4; ++list)
    if (!in.SkipBlock()) return false;
  return ReadRowList(in, "row list");
}

// ---- The document base.

GameDocumentBase::~GameDocumentBase() { CloseIfOpen(); }

void GameDocumentBase::Bind(GameFileTable* skat, GameFileTable* doko, GameFileTable* schaf,
                            SessionState* sessionState) {
  // Closing comes first and also clears hasFile, so the next save asks for a name. The tables, the
  // session and the score list are plain pointers, replaced here without being freed.
  CloseIfOpen();
  formatNumber = kGameFileFormat;
  skatController = skat;
  dokoController = doko;
  schafController = schaf;
  session = sessionState;
  scoreList = nullptr;
  header = EmptyGameFileHeader();
  reserved[0] = reserved[1] = 0;
}

// The members are reset even when nothing was open. The path itself stays, but with hasFile false
// a save does not use it; a caller that wants to keep a file name sets hasFile again afterwards.
void GameDocumentBase::CloseIfOpen() {
  if (isOpen) Close();
  isOpen = false;
  mode = kNotOpened;
  hasFile = false;
}

// The score list is copied as a pointer, so both documents then refer to the same list. Tables,
// session and file stay as they were.
void GameDocumentBase::CopyHeader(const GameDocumentBase& other) {
  scoreList = other.scoreList;
  header = other.header;
}

void GameDocumentBase::NewDeal(const std::uint8_t* cards) {
  // The game kind must be set before the deal, since it decides how much is read from cards: 32
  // bytes for kind 0, kHeaderDealBytes for the others.
  if (header.gameKind == 0) {
    std::memcpy(header.dealCards, cards, 32);
    // For kind 0 the first three bytes of the first ten tricks are cleared; the winners are not
    // touched in either branch.
    for (int trick = 0; trick < 10; ++trick) std::memset(header.trickCards[trick], 0, 3);
  } else {
    std::memcpy(header.dealCards, cards, kHeaderDealBytes);
    std::memset(header.trickCards, 0, sizeof header.trickCards);
  }
}

void GameDocumentBase::SetBidRecord(std::int32_t value, std::int16_t hand) {
  header.bidValue = value;
  header.bidHand = hand;
}

void GameDocumentBase::SetPutAwayCards(std::uint8_t card1, std::uint8_t card2) {
  header.putAwayCards[0] = card1;
  header.putAwayCards[1] = card2;
}

void GameDocumentBase::RecordTrick(int n, const std::uint8_t* cards, std::int16_t winner) {
  // Tricks count from 1. The cards lie at n - 1 but the winner at n, so trick 1 fills
  // trickCards[0] and trickWinners[1]. Numbers outside the arrays are ignored.
  if (n < 1 || n >= kHeaderTricks) return;
  std::memcpy(header.trickCards[n - 1], cards, 3);
  header.trickWinners[n] = winner;
}

bool GameDocumentBase::OpenPath(const char* newPath, std::uint32_t access) {
  Open(newPath, access);
  // The stream opens lazily; forcing the open here lets isOpen tell the outcome at once instead of
  // at the first write.
  EnsureOpen(kLazyOpenOrCreate, kWriting);
  if (!isOpen) {
    // Nothing opened: the document names no file, and a save asks for a name again.
    CloseIfOpen();
    return false;
  }
  hasFile = true;
  return true;
}

void GameDocumentBase::ImportDeal(const std::uint8_t (&record)[kDealRecordSize], bool withFlag) {
  // The record is unpacked into a local one first and then copied field by field. Header fields
  // not named below, such as the game kind, keep their values.
  DealRecord deal{};
  LayoutReader layout(record, kDealRecordSize);
  VisitDealRecord(layout, deal);
  std::memcpy(header.dealCards, deal.dealCards, sizeof deal.dealCards);
  header.declarationWord = deal.declarationWord;
  header.bidValue = deal.bidValue;
  header.bidHand = deal.bidHand;
  header.declarerSeat = deal.declarerSeat;
  std::memcpy(header.putAwayCards, deal.putAwayCards, sizeof deal.putAwayCards);
  // The record keeps no winners: tricks 1-10 come without one.
  for (int trick = 1; trick <= kDealRecordTricks; ++trick) {
    std::memcpy(header.trickCards[trick - 1], deal.trickCards[trick - 1], 3);
    header.trickWinners[trick] = -1;
  }
  // Without withFlag the record's own mark is disregarded and the game counts as unfinished.
  header.gameFinished = withFlag ? deal.gameFinished : 0;
  header.viewState = deal.viewState;
}

// Widens the entries in place from kNarrowScoreEntry to kWideScoreEntry bytes and fills in each
// participant's pairings. On true the caller must go on with the new pointer, as the block may
// have moved; on false the pointer is unchanged.
bool GameDocumentBase::ConvertScoreList(void*& list) {
  if (list == nullptr) return false;
  const std::size_t size = GetBlockSize(list);
  // The head has to be complete before the count is read from it.
  if (size < kScoreListHead) return false;
  std::uint16_t count = 0;
  LayoutReader(static_cast<const std::uint8_t*>(list), size).Field(kScoreListCountAt, count);
  // The count comes with the list: entries it names beyond the block's end are not there to widen.
  if (size < kScoreListHead + std::size_t{count} * kNarrowScoreEntry) return false;
  void* wide = ResizeBlock(list, kScoreListHead + std::size_t{count} * kWideScoreEntry);
  if (wide == nullptr) {
    RequestQuit();
    return false;
  }
  list = wide;
  auto* bytes = static_cast<std::uint8_t*>(wide);
  // From the last entry down, so that no entry is overwritten before it has moved.
  for (std::size_t i = count; i-- > 0;) {
    std::uint8_t* entry = bytes + kScoreListHead + i * kWideScoreEntry;
    // The old and the new place of an entry can overlap, and for entry 0 they are the same, so
    // this has to be memmove.
    std::memmove(entry, bytes + kScoreListHead + i * kNarrowScoreEntry, kNarrowScoreEntry);
    std::int32_t participant = 0;
    // The entry starts with the participant's number, by which the session is asked for the value
    // of the added field.
    LayoutReader(entry, kWideScoreEntry).Field(0, participant);
    LayoutWriter(entry, kWideScoreEntry).Field(kWideEntryPairingsAt, SessionBlock().PairingsOf(participant));
  }
  return true;
}

// The answer is null for a number without a game and for a table that was not bound, so callers
// have to test it.
GameFileTable* GameDocumentBase::TableOfGame(int game) const {
  switch (game) {
    case 0: return skatController;
    case 1: return dokoController;
    case 2: return schafController;
    default: return nullptr;
  }
}

// ---- The reader level: the earlier platform's big-endian data.

bool GameDocumentReader::ReadBigEndian(void* value, int size) {
  if (size < 0) return false;
  std::uint32_t got = 0;
  Read(value, static_cast<std::uint32_t>(size), got);
  if (got != static_cast<std::uint32_t>(size)) return false;
  // Values of 2 and 4 bytes are turned round, and other sizes stay plain bytes. The bytes 01 02
  // become 258. The copies through a local variable spare value any demand on its alignment.
  if (size == 2) {
    std::uint16_t v;
    std::memcpy(&v, value, 2);
    v = Swap16(v);
    std::memcpy(value, &v, 2);
  } else if (size == 4) {
    std::uint32_t v;
    std::memcpy(&v, value, 4);
    v = Swap32(v);
    std::memcpy(value, &v, 4);
  }
  return true;
}

// Reads a value of size bytes from a field of total bytes and passes over the rest. With total 300
// and size 4 the remaining 296 bytes go as 256 and 40. The rest is read even when the value was
// incomplete, and true needs both.
bool GameDocumentReader::ReadBigEndianPadded(void* value, int total, int size) {
  const bool valueComplete = ReadBigEndian(value, size);
  bool restComplete = true;
  std::uint8_t skipped[256];
  for (int rest = total - size; rest > 0;) {
    const auto part = static_cast<std::uint32_t>(rest < 256 ? rest : 256);
    std::uint32_t got = 0;
    Read(skipped, part, got);
    if (got != part) {
      restComplete = false;
      break;
    }
    rest -= static_cast<int>(part);
  }
  return valueComplete && restComplete;
}

std::int32_t GameDocumentReader::BytesLeft() {
  const std::int32_t here = Seek(SeekMethod::Current, 0);
  if (here < 0) return -1;
  // The length is found by seeking to the end and back, so the position is the same afterwards. A
  // failed seek to the end gives -1, which is below here and so also answers -1.
  const std::int32_t end = Seek(SeekMethod::End, 0);
  Seek(SeekMethod::Begin, here);
  return end < here ? -1 : end - here;
}

// Reuses the block passed in: length zero frees it, another length resizes or replaces it. A false
// answer can still leave a block behind, for instance after a short read, and the caller goes on
// owning it.
bool GameDocumentReader::ReadSizedBlock(void*& block) {
  std::uint32_t length = 0;
  if (!ReadBigEndian(&length, 4)) {
    PlayBeep();
    return false;
  }
  if (length == 0) {
    if (block != nullptr) FreeBlock(block);
    block = nullptr;
    return true;
  }
  // The length comes from the file: a block longer than what is left of it cannot be there, and taking
  // it at its word would let a few bytes of a damaged file claim gigabytes.
  const std::int32_t left = BytesLeft();
  if (left < 0 || length > static_cast<std::uint32_t>(left)) {
    SetError(kOpRead, kSizedBlockBeyondFile);
    return false;
  }
  if (block != nullptr) {
    void* resized = ResizeBlock(block, length);
    if (resized == nullptr) {
      // The old bytes are about to be overwritten anyway, so when resizing fails the old block can
      // go first to make room for a new one.
      FreeBlock(block);
      resized = AllocBlock(length);
    }
    block = resized;
  } else {
    block = AllocBlock(length);
  }
  if (block == nullptr) return false;
  std::uint32_t got = 0;
  Read(block, length, got);
  return got == length;
}

// ---- Saving.

bool SavedGameDocument::Save(std::int16_t viewState, bool, bool) {
  header.viewState = viewState;
  std::string target;
  // A document that has a file is saved to it without a question. Otherwise the game's default
  // name is offered, and a cancelled dialog ends the save with nothing written.
  if (hasFile) {
    target = path;
  } else {
    const int game = dialogGame != nullptr ? dialogGame() : 0;
    target = DefaultGameFileName(game, EnglishInterface);
    if (!dialogs_->AskSavePath(target, game)) return false;
  }
  return WriteGameFile(target);
}

// Writes everything to a new file beside the target, flushes and closes it, and only then moves it
// over the target, so a failure at any step leaves the old file as it was. Each failure puts the
// former path back, shows a message and answers false.
bool SavedGameDocument::WriteGameFile(const std::string& target) {
  FileApi& files = Files();
  const std::string fresh = target + kNewFileSuffix;
  const std::string previous = path;
  // The name with the suffix is the longest one used, and it must fit the path with its end zero.
  // Testing it here refuses the save before anything has been closed.
  if (fresh.size() >= kStreamPathSize) {
    ShowWriteFailure(target, {});
    return false;
  }
  // This stream is about to carry the new file. The document's own file must be closed as well
  // because Windows does not replace a file that is held open this way.
  if (isOpen) Close();
  isOpen = false;
  OpenFile(fresh.c_str(), kOpenOrCreate, kGenericWrite);
  if (!isOpen) {
    // The error text is fetched at once, here and below, since the next file call could replace
    // the system's last error.
    const std::string failure = files.LastErrorText();
    SetPath(previous);
    ShowWriteFailure(target, failure);
    return false;
  }
  bool written = WriteContents();
  std::string failure;
  if (!written) failure = files.LastErrorText();
  // A flush that fails loses what the system still held: the file is not saved.
  if (written && !files.Flush(handle)) {
    written = false;
    failure = files.LastErrorText();
  }
  Close();
  // Closing can still fail after sound writes, so its outcome, read from lastError, counts as part
  // of the save.
  const bool closed = lastError == kStreamOk;
  if (written && !closed) failure = files.LastErrorText();
  written = written && closed;
  isOpen = false;
  mode = kNotOpened;
  // The move comes after the close, as Windows would refuse to move a file still open without the
  // right to delete it being shared.
  if (written && !files.Replace(fresh.c_str(), target.c_str())) {
    written = false;
    failure = files.LastErrorText();
  }
  if (!written) {
    files.Delete(fresh.c_str());
    // The document goes on naming the file it named before, which is as it was.
    SetPath(previous);
    ShowWriteFailure(target, failure);
    return false;
  }
  // From here on the document names the target and no longer the "~" file that the stream had
  // opened.
  SetPath(target);
  hasFile = true;
  return true;
}

void SavedGameDocument::SetPath(const std::string& newPath) {
  // strncpy adds no zero to a name that fills its limit; clearing the array first leaves the last
  // byte zero in any case.
  std::memset(path, 0, sizeof path);
  std::strncpy(path, newPath.c_str(), kStreamPathSize - 1);
}

// Writes the parts in the order in which ReadContents expects them, so a change to one needs the
// same change in the other. Failures gather in out.ok, which is why the single steps are not
// tested.
bool SavedGameDocument::WriteContents() {
  GameFileWriter out(*this);
  out.Int32(formatNumber);
  out.Record(kGameFileHeaderSize, [this](std::uint8_t* bytes) {
    LayoutWriter layout(bytes, kGameFileHeaderSize);
    // The same visitor serves the reading side with a LayoutReader, so both directions share one
    // description of the header.
    VisitGameFileHeader(layout, header);
  });
  // A header without a game finds no table and gets no game block; ReadContents expects none for
  // that kind either.
  if (GameFileTable* table = TableOfGame(header.gameKind)) table->WriteGameBlock(out);
  SessionBlock().WriteSessionBlock(out);
  if (session != nullptr) {
    const SettingsImageBytes image = SettingsImageToBytes(*session);
    out.Bytes(image.data(), image.size());
  } else {
    // The reader demands an image of full size, so zeros fill its place when no session is bound.
    const SettingsImageBytes empty{};
    out.Bytes(empty.data(), empty.size());
  }
  return out.ok;
}

void SavedGameDocument::ShowWriteFailure(const std::string& target, const std::string& systemText) {
  AlertRequest request;
  request.icon = AlertIcon::Stop;
  request.title = kErrorTitle;
  // The system's text goes out as it is. Without one the list's own text is used, with the target
  // put in for its parameter 1.
  if (systemText.empty()) {
    std::string text = LoadListString(kFileList, kWriteFailedItem);
    SubstituteParam('1', text, target);
    request.text = text;
    request.list = kFileList;
    request.index = kWriteFailedItem;
  } else {
    request.text = systemText;
  }
  Services().ShowAlert(request);
}

// ---- Reading.

GameFileOpen SavedGameDocument::Open(bool) {
  const int game = dialogGame != nullptr ? dialogGame() : 0;
  std::string source = DefaultGameFileName(game, EnglishInterface);
  // Cancelling has a result of its own, apart from a refusal. A file read earlier stays pending
  // then, since it is ReadGameFile that drops it.
  if (!dialogs_->AskOpenPath(source, game)) return GameFileOpen::kCancelled;
  return ReadGameFile(source);
}

// Parses and checks the whole file while the running game stays as it is. After kRead the caller
// goes on with TakeReadFile or DropReadFile; after kRefused nothing is pending.
GameFileOpen SavedGameDocument::ReadGameFile(const std::string& source) {
  // An earlier file that was not taken is dropped first, while readTable_ still names the table
  // holding its block.
  DropReadFile();
  refusal_.clear();
  // A stream of its own: the document's file stays as it is until the file read is taken.
  Stream file(Files());
  if (source.size() >= kStreamPathSize) {
    Refuse(source, "the name is too long");
    return GameFileOpen::kRefused;
  }
  file.OpenFile(source.c_str(), kOpenExistingOnly, kGenericRead);
  if (!file.isOpen) {
    Refuse(source, "the file cannot be opened");
    return GameFileOpen::kRefused;
  }
  const std::int32_t size = file.Seek(SeekMethod::End, 0);
  file.Seek(SeekMethod::Begin, 0);
  // The reader gets the size up front to judge lengths by. A failed seek gives -1: the reader then
  // gets 0, and the test below refuses the file without reading it.
  GameFileReader in(file, size < 0 ? 0 : size);
  const bool sound = size >= 0 && ReadContents(in);
  file.Close();
  if (!sound) {
    // Reading may have stopped at any point, so the blocks are dropped directly. DropReadFile
    // would do nothing here, as readPending_ is not set yet.
    if (readTable_ != nullptr) readTable_->DropReadBlock();
    SessionBlock().DropReadBlock();
    readTable_ = nullptr;
    Refuse(source, in.fault.empty() ? "the file is not sound" : in.fault);
    return GameFileOpen::kRefused;
  }
  readPath_ = source;
  readPending_ = true;
  return GameFileOpen::kRead;
}

// Reads the parts in the order of WriteContents and stops at the first one that fails. Results go
// into the pending members and the read blocks, and the header and the settings of the document
// stay untouched.
bool SavedGameDocument::ReadContents(GameFileReader& in) {
  std::int32_t format = 0;
  if (!in.Int32(format)) return false;
  if (format != kGameFileFormat) return in.Refuse("not a game file of this program");
  std::uint8_t bytes[kGameFileHeaderSize];
  if (!in.Bytes(bytes, sizeof bytes)) return false;
  GameFileHeader h = EmptyGameFileHeader();
  LayoutReader layout(bytes, sizeof bytes);
  VisitGameFileHeader(layout, h);
  // The kind comes from the file and is used as an index into the tags below, so its range has to
  // be tested first.
  if (h.gameKind < kNoGameKind || h.gameKind > kLastGameKind) return in.Refuse("a game this program does not know");
  readHeader_ = h;
  readTable_ = nullptr;
  if (h.gameKind != kNoGameKind) {
    static const char* const kTags[] = {"1Skat  ", "2Doppel", "3Schaf "};
    char tag[kGameTagSize];
    if (!in.Bytes(tag, sizeof tag)) return false;
    // The tag was read without an end zero, so it is compared by its length. WriteContents writes
    // no tag itself; it has to come from the table's WriteGameBlock.
    if (std::memcmp(tag, kTags[h.gameKind], kGameTagSize) != 0) return in.Refuse("the game's tag is wrong");
    GameFileTable* table = TableOfGame(h.gameKind);
    if (table == nullptr) return in.Refuse("no table of this game");
    // Set before the block is read, so that ReadGameFile can have a half-read block dropped.
    readTable_ = table;
    if (!table->ReadGameBlock(in, h)) return false;
  }
  if (!SessionBlock().ReadSessionBlock(in)) return false;
  SettingsImageBytes image{};
  if (!in.Bytes(image.data(), image.size())) return false;
  // The settings image is the last part, so anything after it shows that the file does not have
  // this layout.
  if (in.BytesLeft() != 0) return in.Refuse("bytes after the end");
  readSettings_ = SettingsImageFromBytes(image);
  std::string why;
  // The settings are judged while still pending, so a value out of range refuses the file before
  // it can reach the session.
  if (!GameSettingsSound(readSettings_, why)) return in.Refuse(why);
  return in.ok;
}

// The exact reason is kept in refusal_, while the message shown names just the file.
void SavedGameDocument::Refuse(const std::string& source, const std::string& why) {
  refusal_ = why;
  ShowStopAlert(kFileList, kRefusedFileItem, source);
}

void SavedGameDocument::TakeReadFile() {
  // Clearing the mark makes a second call do nothing, so a file is taken at most once.
  if (!readPending_) return;
  readPending_ = false;
  if (readTable_ != nullptr) readTable_->TakeReadBlock();
  SessionBlock().TakeReadBlock();
  fileFromStory = readSettings_.playMode == kStoryPlay;
  if (session != nullptr) {
    TakeGameSettings(readSettings_, *session);
    // The game goes on where it was played: a plain table's at the plain table, a pub room's in the pub.
    TakePlayMode(readSettings_, *session);
    // The stake belongs to a pub room, so a plain table's file leaves the one in the session
    // alone.
    if (fileFromStory) TakeRoomStake(readSettings_, *session);
  }
  header = readHeader_;
  // The list is asked for after the table has taken its read block, and it replaces the pointer
  // held until now.
  if (readTable_ != nullptr) scoreList = readTable_->ScoreListOfTable();
  readTable_ = nullptr;
  // CloseIfOpen clears hasFile, so it has to come before the new path is set. In the other order
  // the next save would ask for a name again.
  CloseIfOpen();
  SetPath(readPath_);
  hasFile = true;
}

// The counterpart of TakeReadFile: the table and the session give up what they read, and the
// document keeps its header, settings and file.
void SavedGameDocument::DropReadFile() {
  if (!readPending_) return;
  readPending_ = false;
  if (readTable_ != nullptr) readTable_->DropReadBlock();
  SessionBlock().DropReadBlock();
  readTable_ = nullptr;
}

// ---- The settings a file brings back.

void TakeGameSettings(const SettingsImage& from, SettingsImage& to) {
  // Copied field by field, so whatever is not named here stays the person's own. The play mode and
  // the stake have their own functions below. A new rule field needs a line here and a test in
  // GameSettingsSound, or a loaded game would be played by the old value.
  std::memcpy(to.playerNames, from.playerNames, sizeof to.playerNames);
  std::memcpy(to.personCodes, from.personCodes, sizeof to.personCodes);
  std::memcpy(to.skatPlayerCodes, from.skatPlayerCodes, sizeof to.skatPlayerCodes);
  to.skatSuggestionCode = from.skatSuggestionCode;
  // The rules.
  to.skatOfficialRules = from.skatOfficialRules;
  to.skatRamsch = from.skatRamsch;
  to.skatGrandValue24 = from.skatGrandValue24;
  to.skatKontraRe = from.skatKontraRe;
  to.skatHandLostDouble = from.skatHandLostDouble;
  to.skatDiscardedLost = from.skatDiscardedLost;
  to.skatRuleOptionA = from.skatRuleOptionA;
  to.skatRuleOptionB = from.skatRuleOptionB;
  to.skatSchneider91 = from.skatSchneider91;
  to.skatGrandOuvertValue = from.skatGrandOuvertValue;
  to.skatKontraAlways = from.skatKontraAlways;
  to.skatJungfrauZero = from.skatJungfrauZero;
  to.skatPointsAsLoss = from.skatPointsAsLoss;
  // The extras: the end of a series, Bock, the time limit, compulsory solos, the performance rating.
  to.gameEndMode = from.gameEndMode;
  to.bierlachsLimit = from.bierlachsLimit;
  to.endAfterGames = from.endAfterGames;
  to.targetPoints = from.targetPoints;
  to.bockFlags = from.bockFlags;
  to.bockGames = from.bockGames;
  to.timeLimitMode = from.timeLimitMode;
  to.timeLimitMinutes = from.timeLimitMinutes;
  to.compulsorySolos = from.compulsorySolos;
  to.compulsorySoloCount = from.compulsorySoloCount;
  to.performanceRating = from.performanceRating;
  to.showCardsOnGiveUp = from.showCardsOnGiveUp;
  // The session's kind and sizes.
  to.sessionMode = from.sessionMode;
  to.leagueParticipants = from.leagueParticipants;
  to.gamesPerPairing = from.gamesPerPairing;
  to.leagueRounds = from.leagueRounds;
  to.leagueStyleMask = from.leagueStyleMask;
  to.cupStyleMask = from.cupStyleMask;
  to.leagueTableType = from.leagueTableType;
  to.cupTableType = from.cupTableType;
}

// Sets the stored mode and the program-wide StoryMode together, so that they agree. Any value
// other than kStoryPlay counts as the plain table.
void TakePlayMode(const SettingsImage& from, SettingsImage& to) {
  to.playMode = from.playMode == kStoryPlay ? kStoryPlay : kTablePlay;
  StoryMode = to.playMode == kStoryPlay;
}

void TakeRoomStake(const SettingsImage& from, SettingsImage& to) {
  to.entranceValue = from.entranceValue;
  to.stakeTimesFive = from.stakeTimesFive;
  to.surchargeBits = from.surchargeBits;
  std::memcpy(to.surchargePercent, from.surchargePercent, sizeof to.surchargePercent);
}

// Every rule value within what its dialog allows (frame/settings_ranges.h): a file can bring no value that
// no dialog would have stored.
bool GameSettingsSound(const SettingsImage& s, std::string& why) {
  // The first value out of range ends the check, and why then names it, as in "settings: a person
  // code".
  const Refusal fail(why, "settings");
  for (const auto& name : s.playerNames)
    if (!IsZeroEnded(name, sizeof name)) return fail("a name without its end");
  for (std::int32_t code : s.personCodes)
    if (!InRange(code, 0, 7)) return fail("a person code");
  for (std::int32_t code : s.skatPlayerCodes)
    if (!InRange(code, 0, 52)) return fail("a player code");
  if (!InRange(s.skatSuggestionCode, 0, 52)) return fail("the suggestion code");
  if (!AreSwitches(s.skatRamsch, s.skatGrandValue24, s.skatKontraRe, s.skatHandLostDouble, s.skatDiscardedLost,
                   s.skatSchneider91, s.skatKontraAlways, s.skatJungfrauZero, s.skatPointsAsLoss, s.performanceRating,
                   s.showCardsOnGiveUp, s.compulsorySolos))
    return fail("a rule switch");
  if (!InRange(s.skatOfficialRules, 0, 2)) return fail("the official rules");
  if (s.skatGrandOuvertValue != 24 && s.skatGrandOuvertValue != 30 && s.skatGrandOuvertValue != 36)
    return fail("the Grand Ouvert value");
  // The extras.
  if (!IsGameEndMode(s.gameEndMode, true)) return fail("the end of a series");
  if (!kBierlachsLimitRange.Holds(s.bierlachsLimit)) return fail("the Bierlachs limit");
  if (!kEndAfterGamesRange.Holds(s.endAfterGames) || !kTargetPointsRange.Holds(s.targetPoints) ||
      !kBockGamesRange.Holds(s.bockGames))
    return fail("a count of the extras");
  if (!IsSkatBockFlags(s.bockFlags)) return fail("the Bock switches");
  if (!kTimeLimitModeRange.Holds(s.timeLimitMode) || !kSkatTimeLimitMinutesRange.Holds(s.timeLimitMinutes))
    return fail("the time limit");
  // Besides its own range the count is held to the length of the series: 4 solos in a series of 3
  // games are refused.
  if (!kCompulsorySoloCountRange.Holds(s.compulsorySoloCount) || s.compulsorySoloCount > s.endAfterGames)
    return fail("the compulsory solos");
  // The session's kind and sizes, and the computer players of a league or cup.
  if (s.sessionMode != kPlainTable && s.sessionMode != kLeague && s.sessionMode != kLearningMode &&
      s.sessionMode != kCup)
    return fail("the session kind");
  if (!IsSessionParticipantCount(s.leagueParticipants)) return fail("the participants");
  if (!kEntranceGamesPerPairingRange.Holds(s.gamesPerPairing)) return fail("the games per pairing");
  if (!InRange(s.leagueRounds, 0, 1000000)) return fail("the rounds");
  // Masking with the complement leaves just the bits that are not allowed. If 0x0F were allowed,
  // 0x13 would leave 0x10 and be refused.
  if ((s.leagueStyleMask & ~kSkatStyleMaskBits) != 0 || (s.cupStyleMask & ~kSkatStyleMaskBits) != 0)
    return fail("a style mask");
  if ((s.leagueTableType & ~kSkatBuildStyleBits) != 0 || (s.cupTableType & ~kSkatBuildStyleBits) != 0)
    return fail("a table kind");
  // The way of play, as the display dialog stores it.
  if (s.playMode != kStoryPlay && s.playMode != kTablePlay) return fail("the way of play");
  // The stake of a pub room, as the entrance takes it.
  if (!InRange(s.entranceValue, 0, kMostStakeCents) || !InRange(s.stakeTimesFive, 0, 1) ||
      (s.surchargeBits & ~kAllEntranceOptions) != 0)
    return fail("the stake");
  for (std::int16_t percent : s.surchargePercent)
    if (!InRange(percent, 0, kMostGainRaisePercent)) return fail("a gain raise");
  return true;
}

// ---- The four-player rules records.

namespace {

// The person's own parts of a four-player record, kept over the one a file brings.
template <class Record>
void KeepPersonsOwn(const Record& own, Record& taken) {
  // The values go from the person's record into the one read, so a field forgotten here would be
  // replaced by the file's.
  taken.soundOnCopy = own.soundOnCopy;
  taken.announcementSounds = own.announcementSounds;
  taken.statistics = own.statistics;
  std::memcpy(taken.furtherStatistics, own.furtherStatistics, sizeof taken.furtherStatistics);
  taken.expectedSoloistTricks = own.expectedSoloistTricks;
  taken.expectedPlayerTricks = own.expectedPlayerTricks;
  taken.expectedSoloistPoints = own.expectedSoloistPoints;
  taken.expectedPlayerPoints = own.expectedPlayerPoints;
  taken.totalPoints = own.totalPoints;
}

// The switches, codes and counts both four-player records share, within what their dialogs allow.
template <class Record>
bool CommonRulesSound(const Record& r, int styles, std::string& why) {
  // The two records share field names but need no common base, hence the template. The number of
  // styles differs between the games, so the caller passes it.
  const Refusal fail(why, "rules");
  if (!AreSwitches(r.kontraRe, r.compulsorySolos, r.discardedLost, r.ruleHints, r.officialRules))
    return fail("a rule switch");
  for (std::int16_t code : r.playerCodes)
    if (!IsFourPlayerStyleCode(code, styles)) return fail("a player code");
  if (!IsGameEndMode(r.gameEndMode, false)) return fail("the end of a series");
  if (!kEndAfterGamesRange.Holds(r.endAfterGames) || !kTargetPointsRange.Holds(r.targetPoints) ||
      !kBockGamesRange.Holds(r.bockGames))
    return fail("a count");
  if (!kCompulsorySoloCountRange.Holds(r.compulsorySoloCount) || r.compulsorySoloCount > r.endAfterGames)
    return fail("the compulsory solos");
  if (!kTimeLimitModeRange.Holds(r.timeLimitMode) || !kFourPlayerTimeLimitMinutesRange.Holds(r.timeLimitMinutes))
    return fail("the time limit");
  if ((r.bockFlags & ~kFourPlayerBockTriggers) != 0) return fail("the Bock switches");
  if ((r.soloKinds & ~kFourPlayerSoloKinds) != 0) return fail("the solo kinds");
  return true;
}

}  // namespace

void TakeDokoRules(const DokoSettings& from, DokoSettings& to) {
  // The result is put together in a local copy, because the old record is still needed as the
  // source of the parts that stay. Anything not restored below comes from the file.
  DokoSettings taken = from;
  KeepPersonsOwn(to, taken);
  std::memcpy(taken.dokoKeys, to.dokoKeys, sizeof taken.dokoKeys);
  std::memcpy(taken.thinkingTimeStats, to.thinkingTimeStats, sizeof taken.thinkingTimeStats);
  to = taken;
}

// Works like TakeDokoRules, but besides the shared personal parts only the keys are restored from
// the old record.
void TakeSchafRules(const SchafSettings& from, SchafSettings& to) {
  SchafSettings taken = from;
  KeepPersonsOwn(to, taken);
  std::memcpy(taken.schafKeys, to.schafKeys, sizeof taken.schafKeys);
  to = taken;
}

bool DokoRulesSound(const DokoSettings& r, std::string& why) {
  // The shared checks come first and have already set why when they fail, so this just passes the
  // answer on.
  if (!CommonRulesSound(r, kDokoStyleCount, why)) return false;
  const Refusal fail(why, "rules");
  if (!AreSwitches(r.secondDolleBeats, r.trumpPoverty, r.withSau, r.withSuperSau, r.throwIn, r.withoutNines,
                   r.heartsGoRound, r.soloistLeads, r.nobodyTakesPlayOn, r.threeMinusPoints, r.throwInAnd))
    return fail("a Doppelkopf switch");
  for (std::int16_t special : r.specialPoints)
    if (!InRange(special, 0, 1)) return fail("a special point");
  if (!kThrowInCountRange.Holds(r.throwInKings) || !kThrowInCountRange.Holds(r.throwInNines) ||
      !kTrumpPovertyMaxRange.Holds(r.trumpPovertyMax))
    return fail("a Doppelkopf count");
  if (r.superSauRank != kSuperSauNines && r.superSauRank != kSuperSauKings && r.superSauRank != kSuperSauTens)
    return fail("the Supersau");
  // A convention is not a plain switch: it has a third permitted value besides 0 and 1, so
  // AreSwitches cannot test it.
  for (std::int16_t word : r.conventions)
    if (word != 0 && word != 1 && word != kConventionExpected) return fail("a play convention");
  if (!kConventionWaitRange.Holds(r.conventionWait)) return fail("the pause of the play conventions");
  return true;
}

bool SchafRulesSound(const SchafSettings& r, std::string& why) {
  if (!CommonRulesSound(r, kSchafStyleCount, why)) return false;
  const Refusal fail(why, "rules");
  if (!InRange(r.partnershipMode, 0, 2) || !InRange(r.allPassMode, 0, 3) ||
      !IsZeroEnded(r.currencyName, sizeof r.currencyName))
    return fail("a Schafkopf rule");
  if (!AreSwitches(r.supResup, r.withTout, r.hiddenOption, r.trumpHearts, r.withRunners, r.withStock,
                   r.everyAceCallable, r.withColourSolo, r.withHochzeit, r.callerMayNotLeadCalledSuit, r.foxCaught,
                   r.shortDeck))
    return fail("a Schafkopf switch");
  // A negative entry means that the card is not among the possible partner cards; both kinds must
  // have one.
  if (PartnerEntryOfCard(r.partnerKindA) < 0 || PartnerEntryOfCard(r.partnerKindB) < 0)
    return fail("a partner card");
  for (std::int16_t tariff : r.tariffs)
    if (!kSchafTariffRange.Holds(tariff)) return fail("a tariff");
  // This tariff is stored outside the array, so the loop above does not reach it.
  if (!kSchafTariffRange.Holds(r.tariffDurchmarsch)) return fail("a tariff");
  if (!kSchafRunnersFromRange.Holds(r.runnersFrom) || !kSchafRunnersFromRange.Holds(r.runnersFromSolo))
    return fail("the Laufende");
  return true;
}
