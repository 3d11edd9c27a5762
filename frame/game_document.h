// The saved-game document: the one object that writes game files ("Spieldatei", *.dat) and reads them back.
//
// A game file is, in this order and little-endian: the format number 118 (32-bit), the 138-byte game header
// that the recording controllers fill while a game runs, the block of the table's game (its tag, then what
// the game's recording controller writes: score list, records, engine state and the further engines'
// snapshots), the game session's block, and the stored part of the session state (3532 bytes). A block of
// variable size is a 32-bit length and that many bytes; an absent block is the length 0 and nothing else.
//
// A save never destroys the last good file: the new file is written beside it, flushed, and put in its place
// in one step; anything that fails on the way removes the new file, keeps the old one and says why. Reading
// trusts nothing: every length is checked against the bytes left before anything is allocated, every record
// against the ranges the game allows, and only a file read whole and found sound replaces the running
// table.
//
// The frame cannot see the games: each game's recording controller reaches the document through
// GameFileTable, the game session through GameFileSession, and the file dialogs through GameFileDialogs,
// which the program fills with the system's dialogs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/settings_image.h"
#include "frame/settings_records.h"
#include "frame/stream.h"

class SessionState;

// What ReadSizedBlock reports when a block claims more bytes than the file has left.
constexpr std::int16_t kSizedBlockBeyondFile = kOpenFailed;

constexpr std::int32_t kGameFileFormat = 118;
constexpr std::size_t kGameFileHeaderSize = 138;
constexpr int kHeaderDealBytes = 48;
constexpr int kHeaderTricks = 12;
// The game indexes a file can hold; -1 holds no game.
constexpr std::int16_t kNoGameKind = -1;
constexpr std::int16_t kLastGameKind = 2;
// Each game block starts with its tag of seven characters and a zero byte.
constexpr std::size_t kGameTagSize = 8;
// The game session's state at the head of its block.
constexpr std::size_t kSessionStateBytes = 140;
// No block of a game file comes near this: a longer one is refused before anything is allocated.
constexpr std::uint32_t kLargestGameFileBlock = 1u << 24;

// The header of a game file (138 bytes at file offset 4). Skat fills the deal, the bidding, the declaration
// and each trick; the four-player games fill the deal (48 bytes) and the finished mark.
struct GameFileHeader {
  std::uint8_t dealCards[kHeaderDealBytes];       // 0: Skat 32 card places, four-player games 48
  std::int16_t declarationWord;                   // 48
  std::int32_t bidValue;                          // 50: the bid reached
  std::int16_t bidHand;                           // 54: the declarer's Hand flag at the bid
  std::int16_t declarerSeat;                      // 56: -1 none
  std::uint8_t putAwayCards[2];                   // 58: engine order
  std::uint8_t trickCards[kHeaderTricks][4];      // 60: trick n at n-1, the three cards by seat, then 0
  std::int16_t trickWinners[kHeaderTricks];       // 108: word n the winner of trick n; word 0 stays -1
  std::int16_t viewState;                         // 132: the table view's state byte when saved
  std::int16_t gameFinished;                      // 134
  std::int16_t gameKind;                          // 136: the game index the file holds, -1 none
};

template <class Layout, class Header>
void VisitGameFileHeader(Layout& l, Header& h) {
  l.Field(0, h.dealCards);
  l.Field(48, h.declarationWord);
  l.Field(50, h.bidValue);
  l.Field(54, h.bidHand);
  l.Field(56, h.declarerSeat);
  l.Field(58, h.putAwayCards);
  l.Field(60, h.trickCards);
  l.Field(108, h.trickWinners);
  l.Field(132, h.viewState);
  l.Field(134, h.gameFinished);
  l.Field(136, h.gameKind);
}

// The header as Bind leaves it: everything 0 but the declarer, the winners, the view state and the kind.
GameFileHeader EmptyGameFileHeader();

// The deal record of the earlier platform's game files (77 bytes): a Skat game as the header keeps it, with
// the first ten tricks' cards but not their winners, then the view's state and the finished mark.
constexpr std::size_t kDealRecordSize = 77;
constexpr int kDealRecordCards = 32;
constexpr int kDealRecordTricks = 10;
struct DealRecord {
  std::uint8_t dealCards[kDealRecordCards];          // 0
  std::int16_t declarationWord;                      // 32: with the four words below, header bytes 48-57
  std::int32_t bidValue;                             // 34
  std::int16_t bidHand;                              // 38
  std::int16_t declarerSeat;                         // 40
  std::uint8_t putAwayCards[2];                      // 42
  std::uint8_t trickCards[kDealRecordTricks][3];     // 44: trick n at n-1, the three cards by seat
  std::int16_t viewState;                            // 74
  std::uint8_t gameFinished;                         // 76
};

template <class Layout, class Record>
void VisitDealRecord(Layout& l, Record& r) {
  l.Field(0, r.dealCards);
  l.Field(32, r.declarationWord);
  l.Field(34, r.bidValue);
  l.Field(38, r.bidHand);
  l.Field(40, r.declarerSeat);
  l.Field(42, r.putAwayCards);
  l.Field(44, r.trickCards);
  l.Field(74, r.viewState);
  l.Field(76, r.gameFinished);
}

// The session's lists of the earlier platform have a 4-byte head whose second 16-bit word counts 16-byte
// entries, each led by its participant's 32-bit number. Widened, an entry keeps its 16 bytes and carries
// behind them, as a 32-bit word, the number of the session's pairings in which its participant plays.
constexpr std::size_t kScoreListHead = 4;
constexpr std::size_t kNarrowScoreEntry = 16;
constexpr std::size_t kWideScoreEntry = 20;
constexpr std::size_t kScoreListCountAt = 2;
constexpr std::size_t kWideEntryPairingsAt = 16;

// Writes a game file's values in order. After the first write that comes out short nothing more is
// written, and `ok` stays false.
class GameFileWriter {
 public:
  explicit GameFileWriter(Stream& stream) : stream_(stream) {}
  void Bytes(const void* data, std::size_t count);
  void Int32(std::int32_t value);
  void Int16(std::int16_t value);
  // A memory block (frame/blocks.h) with its length; none is the absent block.
  void HandleBlock(const void* block);
  // Bytes whose size is given: the length and the bytes; none (or size 0) is the absent block.
  void SizedBlock(const void* data, std::size_t size);
  void AbsentBlock() { Int32(0); }
  // A fixed record: its byte image written by the record's layout into `size` zeroed bytes.
  template <class Fill>
  void Record(std::size_t size, Fill fill);

  bool ok = true;

 private:
  Stream& stream_;
};

// Reads a game file's values in order from a stream of known size. Nothing read is taken on trust: a read
// beyond the end, a length beyond the bytes left, a block of the wrong size fail, and `fault` names what
// was wrong. After the first failure every read fails.
class GameFileReader {
 public:
  GameFileReader(Stream& stream, std::int32_t fileSize) : stream_(stream), size_(fileSize) {}
  bool Bytes(void* data, std::size_t count);
  bool Int32(std::int32_t& value);
  bool Int16(std::int16_t& value);
  // A block's 32-bit length, checked against the bytes left and against `largest`.
  bool Length(std::uint32_t& length, std::uint32_t largest = kLargestGameFileBlock);
  // A variable block into a new memory block (none for the absent block); the caller frees it.
  bool HandleBlock(void*& block, std::uint32_t largest = kLargestGameFileBlock);
  // A block that is absent or exactly `size` bytes long; `present` tells which.
  bool FixedBlock(std::uint8_t* data, std::size_t size, bool& present);
  // Skips a block whatever its contents (still checked against the bytes left).
  bool SkipBlock();
  // Marks the file as refused with the reason (the first reason stays).
  bool Refuse(const std::string& why);
  std::int32_t BytesLeft() const { return size_ - position_; }
  std::int32_t Position() const { return position_; }

  bool ok = true;
  std::string fault;

 private:
  Stream& stream_;
  std::int32_t size_;
  std::int32_t position_ = 0;
};

template <class Fill>
void GameFileWriter::Record(std::size_t size, Fill fill) {
  std::vector<std::uint8_t> bytes(size, 0);
  fill(bytes.data());
  Bytes(bytes.data(), size);
}

// A table's part of the game file. The recording controller of each game implements it.
class GameFileTable {
 public:
  virtual ~GameFileTable() = default;
  // The game's block: its tag first, then the game's records, engine state and snapshots.
  virtual void WriteGameBlock(GameFileWriter& out) = 0;
  // Reads and checks the game's block (after its tag) into a copy of its own; the running table does not
  // change. False refuses the file (the reader's fault says why).
  virtual bool ReadGameBlock(GameFileReader& in, const GameFileHeader& header) = 0;
  // The copy read last takes the place of the running game; DropReadBlock forgets it.
  virtual void TakeReadBlock() = 0;
  virtual void DropReadBlock() = 0;
  // The table's score list, which the document writes (a memory block or none).
  virtual void* ScoreListOfTable() = 0;
};

// The game session's part of the game file. The base is the file without a session: 140 zero bytes and six
// absent lists; its reader checks the block's structure and keeps nothing.
class GameFileSession {
 public:
  virtual ~GameFileSession() = default;
  virtual void WriteSessionBlock(GameFileWriter& out);
  virtual bool ReadSessionBlock(GameFileReader& in);
  virtual void TakeReadBlock() {}
  virtual void DropReadBlock() {}
  // The pairings of the session in which the participant plays; none without a session.
  virtual std::int32_t PairingsOf(std::int32_t participant) { return 0; }
};

// The file dialogs; the program fills them with the system's. The base asks nothing and answers Cancel.
class GameFileDialogs {
 public:
  virtual ~GameFileDialogs() = default;
  // The name to save under, prefilled with the game's default name; false on Cancel.
  virtual bool AskSavePath(std::string& path, int game) { return false; }
  // An existing file to open; false on Cancel.
  virtual bool AskOpenPath(std::string& path, int game) { return false; }
};

// The default name of a game's file: "Skat.dat", "Vierer3.dat", "Schaf.dat" ("Sheep.dat" in English).
std::string DefaultGameFileName(int game, bool english);

class GameDocumentBase : public FileStream {
 public:
  using FileStream::FileStream;
  ~GameDocumentBase() override;

  // No file, format 118, the three tables and the session state, no score list, the empty header.
  void Bind(GameFileTable* skat, GameFileTable* doko, GameFileTable* schaf, SessionState* sessionState);
  // The game session's part of the file; none is the file without a session.
  void BindSession(GameFileSession* block) { sessionBlock_ = block != nullptr ? block : &noSession_; }
  // Closes the document's file: it names no file any more.
  void CloseIfOpen();
  // Opens the document's file at `path` with the access given, or, where that fails, opens or makes it for
  // writing (the stream's lazy open). True when the document's file is open; it then names that file.
  bool OpenPath(const char* path, std::uint32_t access);
  // A deal record into the header: the deal's 32 places, the declaration, bid and declarer, the two cards
  // laid away, tricks 1-10 with no winner, the view's state, and with `withFlag` the finished mark (else 0).
  void ImportDeal(const std::uint8_t (&record)[kDealRecordSize], bool withFlag);
  // Widens a list of 16-byte entries to 20 bytes in place (the block resized to count x 20 + 4) and counts
  // each entry's pairings. False when the list is none or shorter than its count says (nothing changed),
  // and when the block cannot grow: then the quit request is raised and the list stays as it was.
  bool ConvertScoreList(void*& list);

  void SetGameKind(std::int16_t kind) { header.gameKind = kind; }
  void CopyHeader(const GameDocumentBase& other);
  void SetFinished(std::int16_t flag) { header.gameFinished = flag; }
  void SetDeclarationWord(std::int16_t word) { header.declarationWord = word; }
  // Skat (kind 0): the 32 card places, the first three bytes of tricks 1-10 cleared; the four-player games
  // the 48 places and every trick byte cleared.
  void NewDeal(const std::uint8_t* cards);
  void SetBidRecord(std::int32_t value, std::int16_t hand);
  void SetDeclarer(std::int16_t seat) { header.declarerSeat = seat; }
  void SetPutAwayCards(std::uint8_t card1, std::uint8_t card2);
  // Trick n (1..12): its three cards and its winner.
  void RecordTrick(int n, const std::uint8_t* cards, std::int16_t winner);
  void SetScoreList(void* block) { scoreList = block; }
  // The table of a game index, none for another.
  GameFileTable* TableOfGame(int game) const;

  std::int32_t formatNumber = kGameFileFormat;
  GameFileTable* skatController = nullptr;
  GameFileTable* dokoController = nullptr;
  GameFileTable* schafController = nullptr;
  SessionState* session = nullptr;
  void* scoreList = nullptr;
  GameFileHeader header = EmptyGameFileHeader();
  std::uint8_t reserved[2] = {};
  // The document names a file: its path is `path`; a save rewrites it without asking.
  bool hasFile = false;

 protected:
  GameFileSession& SessionBlock() const { return *sessionBlock_; }

 private:
  GameFileSession noSession_;
  GameFileSession* sessionBlock_ = &noSession_;
};

class GameDocumentReader : public GameDocumentBase {
 public:
  using GameDocumentBase::GameDocumentBase;

  // Reads `size` bytes into `value`; a 2- or 4-byte value is turned from big-endian into the machine's
  // order. True when all bytes came.
  bool ReadBigEndian(void* value, int size);
  // ReadBigEndian of `size` bytes, then skips the rest of a field of `total` bytes.
  bool ReadBigEndianPadded(void* value, int total, int size);
  // A big-endian 32-bit length n and n bytes into a memory block: n = 0 frees the block (null), otherwise
  // the block is resized or made for n bytes. True when the whole block came. A length beyond the bytes
  // left in the file is refused before anything is allocated: false, `lastError` -2, the block as it was.
  bool ReadSizedBlock(void*& block);

 protected:
  // Bytes from the current position to the end of the file; -1 when the file cannot tell.
  std::int32_t BytesLeft();
};

// What Open and ReadGameFile answer.
enum class GameFileOpen : std::uint8_t {
  kCancelled,  // the dialog was cancelled: nothing happened
  kRefused,    // the file cannot be read or is not sound: the message was shown, nothing changed
  kRead,       // the file was read and checked: TakeReadFile puts it in place, DropReadFile forgets it
};

class SavedGameDocument : public GameDocumentReader {
 public:
  using GameDocumentReader::GameDocumentReader;

  void BindDialogs(GameFileDialogs* dialogs) { dialogs_ = dialogs != nullptr ? dialogs : &noDialogs_; }

  // Saves the running table: the view's state goes into the header; a document with a file rewrites it,
  // otherwise the save dialog asks for the name (the game that receives input names the default). False
  // when nothing was saved (Cancel, or a failure that was shown).
  bool Save(std::int16_t viewState, bool textFlag, bool sameFileCheck);
  // The open dialog, then ReadGameFile.
  GameFileOpen Open(bool textFlag);

  // Writes the whole file to `target` safely; on success the document names that file.
  bool WriteGameFile(const std::string& target);
  // Reads and checks `source` whole; kRefused after the message.
  GameFileOpen ReadGameFile(const std::string& source);
  // The file read last replaces the running game: its table, the header, the game-defining settings, the
  // way of play (TakePlayMode) and the session; the document names the file.
  void TakeReadFile();
  void DropReadFile();
  // The game index of the file read last.
  std::int16_t ReadGameKind() const { return readHeader_.gameKind; }
  const GameFileHeader& ReadHeader() const { return readHeader_; }
  // Why the file read last was refused.
  const std::string& RefusalReason() const { return refusal_; }

  // The game index whose default name the dialogs show (the game that receives input).
  int (*dialogGame)() = nullptr;
  // The file taken last was saved in the story mode (its settings' play mode 2): the program plays in the
  // pub again (TakePlayMode), a room's table in it comes back in that room, and its room's stake came with it.
  bool fileFromStory = false;

 private:
  // Writes everything into the open stream.
  bool WriteContents();
  bool ReadContents(GameFileReader& in);
  void ShowWriteFailure(const std::string& target, const std::string& systemText);
  void SetPath(const std::string& newPath);
  void Refuse(const std::string& path, const std::string& why);

  GameFileDialogs noDialogs_;
  GameFileDialogs* dialogs_ = &noDialogs_;

  // The file read last, until it is taken or dropped.
  GameFileHeader readHeader_ = EmptyGameFileHeader();
  SettingsImage readSettings_{};
  GameFileTable* readTable_ = nullptr;
  bool readPending_ = false;
  std::string readPath_;
  std::string refusal_;
};

// The settings of the stored session state that a game file brings back: what defines the game and its
// players (names, person and player codes, rules, extras, the session's kind and sizes). The person's
// display, keys, sound, windows, deck, scene, money and statistics stay as they are.
void TakeGameSettings(const SettingsImage& from, SettingsImage& to);
// The way of play a file was saved in (its settings' play mode: 2 the pub, "spiele mit Story", 1 the plain
// table) is the one it goes on in, whichever the program was in when it opened the file: the session's play
// mode and the program's story-mode flag (StoryMode) take it. A plain table's game comes back at the plain
// table (its menus, its panel, no body gauge), a pub room's game in its room; the person changes the way of
// play in the display dialog as always.
constexpr std::int16_t kStoryPlay = 2;
constexpr std::int16_t kTablePlay = 1;
void TakePlayMode(const SettingsImage& from, SettingsImage& to);
// The stake of the pub's room that a file saved in the story mode was played for (the entry fee, the soul
// bet, the gain raises); the money stays the person's own.
void TakeRoomStake(const SettingsImage& from, SettingsImage& to);
// Whether those settings lie within the ranges their dialogs allow, the names zero-ended.
bool GameSettingsSound(const SettingsImage& image, std::string& why);

// The rules records a four-player game file brings back, all but the person's keys, sounds and statistics;
// and whether a record read from a file lies within the ranges its dialogs allow.
void TakeDokoRules(const DokoSettings& from, DokoSettings& to);
void TakeSchafRules(const SchafSettings& from, SchafSettings& to);
bool DokoRulesSound(const DokoSettings& rules, std::string& why);
bool SchafRulesSound(const SchafSettings& rules, std::string& why);

// The program's document (made at start-up); none headless.
extern SavedGameDocument* GlobalDocument;
