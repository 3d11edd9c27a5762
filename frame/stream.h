// Streams: a named file with open modes, sequential and positioned reads and writes, and the last
// operation and its error code kept in the object instead of exceptions. Callers test `isOpen`, the
// byte counts or `lastError`. FileStream adds the byte swapping of big-endian data.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/files/file_api.h"
#include "frame/geometry.h"

// The access rights of an open, with the values of the system's constants.
constexpr std::uint32_t kGenericRead = 0x80000000u;
constexpr std::uint32_t kGenericWrite = 0x40000000u;

// Open kinds: 2 opens only an existing file; any other kind lets a write open create or empty it.
constexpr int kOpenOrCreate = 0;
constexpr int kOpenExistingOnly = 2;
// Request kind of EnsureOpen that never opens a stream by itself.
constexpr int kRefuseLazyOpen = 2;

// The operation that reported last.
enum StreamOperation : std::uint8_t {
  kOpNone = 0,
  kOpLazyOpen = 1,
  kOpClose = 2,
  kOpCreate = 3,
  kOpDelete = 4,
  kOpRead = 7,
  kOpWrite = 8,
  kOpSetEnd = 9,
};

enum StreamError : std::int16_t {
  kStreamOk = 0,
  kOpenFailed = -2,
  kCloseFailed = -3,
  kLazyOpenRefused = -4,
  kReadFailed = -5,
  kWriteFailed = -6,
  kTruncateFailed = -7,
  kDeleteFailed = -8,
  kShortExactRead = -1100,
  kShortExactWrite = -1101,
};

enum StreamMode : std::uint8_t { kNotOpened = 0, kReading = 1, kWriting = 2 };

constexpr std::size_t kStreamPathSize = 256;  // room for the path and its terminator

class Stream : public RootObject {
 public:
  explicit Stream(FileApi& files = PlatformFiles()) : files_(&files) {}
  // Closes a handle that is still open, without reporting.
  ~Stream() override;
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  virtual int Kind() { return 0; }
  virtual void Open(const char* path, std::uint32_t access) { OpenFile(path, kOpenOrCreate, access); }
  virtual void OpenExisting(const char* path, std::uint32_t access) {
    OpenFile(path, kOpenExistingOnly, access);
  }
  virtual void OpenForReading(const char* path, int openKind) { OpenFile(path, openKind, kGenericRead); }
  // Opens `path`: for writing it is created or emptied unless the open kind is 2; every other open needs
  // an existing file. A failed open leaves `isOpen` false and `mode` 0 and reports the close of the
  // invalid handle (operation 2, -3). A path too long for the stream is not opened at all.
  virtual void OpenFile(const char* path, int openKind, std::uint32_t access);
  // Creates (or empties) the file at `path` with the access of the mode; operation 3.
  virtual void Create();
  virtual void Beep(int, int, int, int);
  // Deletes the file at `path`; operation 4.
  virtual void Delete();
  virtual void SetError(std::uint8_t operation, std::int16_t code);
  // Lazy open: with a mode already set nothing happens; a library (".dll") is never opened as a file;
  // request kind 2 refuses (operation 1, -4); otherwise the file is opened or created (operation 1).
  virtual void EnsureOpen(int requestKind, std::uint8_t newMode);
  // Closes the handle (operation 2, -3 when there is none); `mode` and `isOpen` stay as they are.
  virtual void Close();
  // A stream that was never opened shows the program-fault alert ("File not open"), reports the failure
  // of the operation and touches no file.
  virtual void Read(void* buffer, std::uint32_t count, std::uint32_t& bytesRead);
  virtual void ReadExactly(void* buffer, std::uint32_t count);
  virtual void ReadAt(std::int32_t position, void* buffer, std::uint32_t count, std::uint32_t& bytesRead);
  virtual void ReadExactlyAt(std::int32_t position, void* buffer, std::uint32_t count);
  virtual void Write(const void* buffer, std::uint32_t count, std::uint32_t& bytesWritten);
  virtual void WriteExactly(const void* buffer, std::uint32_t count);
  virtual void WriteAt(std::int32_t position, const void* buffer, std::uint32_t count,
                       std::uint32_t& bytesWritten);
  virtual void WriteExactlyAt(std::int32_t position, const void* buffer, std::uint32_t count);
  // Ends the file at `position`; operation 9.
  virtual void TruncateAt(std::int32_t position);
  virtual std::int32_t Size() { return -1; }
  // The new position, -1 when the seek fails; nothing is reported.
  virtual std::int32_t Seek(SeekMethod method, std::int32_t distance);
  virtual std::int32_t Flags() { return 0; }
  // Read without reporting an error (the not-open check still alerts).
  void ReadPlain(void* buffer, std::uint32_t count, std::uint32_t& bytesRead);

  char path[kStreamPathSize] = {};
  FileHandle handle = kNullFile;
  std::uint8_t lastOperation = kOpNone;
  std::int16_t lastError = kStreamOk;
  std::uint8_t mode = kNotOpened;
  std::uint8_t openState = 0;  // 3 while an open is in progress
  bool isOpen = false;

 protected:
  FileApi& Files() { return *files_; }

 private:
  // The not-open check: true (after the alert) when the stream was never opened.
  bool NotOpened();
  void CopyPath(const char* newPath);
  void CloseQuietly();

  FileApi* files_;
};

class FileStream : public Stream {
 public:
  using Stream::Stream;

  static std::uint32_t Swap32(std::uint32_t value) {
    return (value >> 24) | ((value >> 8) & 0xff00u) | ((value << 8) & 0xff0000u) | (value << 24);
  }
  static std::uint16_t Swap16(std::uint16_t value) {
    return static_cast<std::uint16_t>((value >> 8) | (value << 8));
  }
  // The earlier platform's table held the 16-bit swap twice; its callers keep both names.
  static std::uint16_t Swap16B(std::uint16_t value) { return Swap16(value); }
  // Game files are written in the machine's own order, so the order conversions of the earlier platform
  // give their argument back.
  static std::uint32_t ToFileOrder(std::uint32_t value) { return value; }
  static std::uint32_t FromFileOrder(std::uint32_t value) { return value; }
  static std::uint16_t FromFileOrder16(std::uint16_t value) { return value; }

  // A word of the file stream's own, cleared when it is made; nothing in the program reads it.
  std::int32_t streamWord = 0;
};

// The folder look-up of the earlier platform: there is no such folder here.
inline int FindMacFolder(const char*) { return -1; }
