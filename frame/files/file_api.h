// The few file operations that streams need, with the meaning of the Win32 calls they stand for
// (CreateFileA, CloseHandle, ReadFile, WriteFile, SetFilePointer, SetEndOfFile, DeleteFileA,
// FlushFileBuffers, MoveFileExA, FormatMessageA). The Windows
// build implements them with those calls, the native build with POSIX files; both answer alike, so the
// portable streams and their tests behave the same on either.
#pragma once

#include <cstdint>
#include <string>

// An open file; kNullFile and kInvalidFile are never open files.
using FileHandle = std::intptr_t;
constexpr FileHandle kNullFile = 0;
constexpr FileHandle kInvalidFile = -1;
inline bool IsValidFile(FileHandle file) { return file != kNullFile && file != kInvalidFile; }

// Access bits; none opens the file without the right to read or write it.
enum FileAccess : unsigned { kFileNoAccess = 0, kFileRead = 1, kFileWrite = 2 };
enum class FileShare : std::uint8_t { None, Read };
enum class FileDisposition : std::uint8_t {
  CreateAlways,  // create, or empty an existing file
  OpenExisting,  // fail when missing
  OpenAlways,    // open, or create when missing
};
// Origins of a seek, numbered as the system numbers them.
enum class SeekMethod : std::uint8_t { Begin = 0, Current = 1, End = 2 };

class FileApi {
 public:
  virtual ~FileApi() = default;
  // kInvalidFile on failure (also for a folder).
  virtual FileHandle Open(const char* path, unsigned access, FileShare share,
                          FileDisposition disposition) = 0;
  // False for a handle that is not open.
  virtual bool Close(FileHandle file) = 0;
  // At the end of the file a read succeeds with fewer (or no) bytes.
  virtual bool Read(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t& done) = 0;
  virtual bool Write(FileHandle file, const void* buffer, std::uint32_t count, std::uint32_t& done) = 0;
  // The new position; -1 on failure (a position before the start, a handle that is not open).
  virtual std::int32_t Seek(FileHandle file, std::int32_t distance, SeekMethod method) = 0;
  // Ends the file at the current position.
  virtual bool SetEnd(FileHandle file) = 0;
  virtual bool Delete(const char* path) = 0;
  // Writes what the system still holds of the file to the disk; false when that failed.
  virtual bool Flush(FileHandle) { return false; }
  // Puts the file `from` in the place of `to` in one step (an existing `to` is replaced, never left half
  // written), the move itself written through to the disk; false when nothing moved.
  virtual bool Replace(const char* /*from*/, const char* /*to*/) { return false; }
  // The system's text for the error of the last failed call of this thread; empty when it has none.
  virtual std::string LastErrorText() { return {}; }
};

// The platform's files.
FileApi& PlatformFiles();
