/*
 * Turns stream calls into calls on the FileApi the object was made with, and notes the outcome in
 * lastOperation and lastError. Reads and writes are let through by mode, not by isOpen or the
 * handle, so OpenFile or EnsureOpen has to set mode first. The positioned variants seek and then
 * hand over to the sequential ones, and the exact variants run the plain one and turn a short
 * count into an error code of their own.
 */
#include "frame/stream.h"

#include <cstring>

#include "frame/blocks.h"
#include "frame/strings.h"

namespace {

unsigned AccessBits(std::uint32_t access) {
  unsigned bits = kFileNoAccess;
  if (access & kGenericRead) bits |= kFileRead;
  if (access & kGenericWrite) bits |= kFileWrite;
  return bits;
}

// Mode kNotOpened gives no rights, so Create on a stream without a mode asks for neither reading
// nor writing.
unsigned AccessOfMode(std::uint8_t mode) {
  if (mode == kReading) return kFileRead;
  if (mode == kWriting) return kFileWrite;
  return kFileNoAccess;
}

}  // namespace

Stream::~Stream() { CloseQuietly(); }

void Stream::CloseQuietly() {
  if (IsValidFile(handle)) Files().Close(handle);
  handle = kNullFile;
}

void Stream::CopyPath(const char* newPath) {
  // A path that does not fit is dropped rather than cut: a shortened path names another file.
  const std::size_t length = newPath == nullptr ? 0 : std::strlen(newPath);
  // The terminator needs a byte too, so 255 characters are the longest path that fits.
  if (length >= kStreamPathSize) {
    path[0] = '\0';
    return;
  }
  if (length > 0) std::memcpy(path, newPath, length);
  path[length] = '\0';
}

void Stream::OpenFile(const char* newPath, int openKind, std::uint32_t access) {
  CloseQuietly();
  CopyPath(newPath);
  lastOperation = kOpNone;
  lastError = kStreamOk;
  // Cleared before the attempt, so that after a failed open a read raises the alert instead of
  // going to the invalid handle.
  mode = kNotOpened;
  openState = 3;
  // Compared for equality: read and write rights together do not count as writing here, so such an
  // open needs an existing file and ends in mode kReading.
  const FileDisposition disposition = access == kGenericWrite && openKind != kOpenExistingOnly
                                          ? FileDisposition::CreateAlways
                                          : FileDisposition::OpenExisting;
  handle =
      path[0] == '\0' ? kInvalidFile : Files().Open(path, AccessBits(access), FileShare::Read, disposition);
  isOpen = IsValidFile(handle);
  openState = 0;
  if (!isOpen) {
    Close();  // reports the failure as the close of an invalid handle
    return;
  }
  mode = access == kGenericWrite ? kWriting : kReading;
}

void Stream::Create() {
  CloseQuietly();
  handle = Files().Open(path, AccessOfMode(mode), FileShare::None, FileDisposition::CreateAlways);
  isOpen = IsValidFile(handle);
  SetError(kOpCreate, isOpen ? kStreamOk : kOpenFailed);
}

void Stream::Beep(int, int, int, int) { PlayBeep(); }

void Stream::Delete() { SetError(kOpDelete, Files().Delete(path) ? kStreamOk : kDeleteFailed); }

void Stream::SetError(std::uint8_t operation, std::int16_t code) {
  lastOperation = operation;
  lastError = code;
}

void Stream::EnsureOpen(int requestKind, std::uint8_t newMode) {
  if (mode != kNotOpened) {
    openState = 0;
    return;
  }
  // Set before the attempt, so a refused or failed open is not tried again: the next call returns
  // at the check above.
  mode = newMode;
  // A library is read through the library loader, never as a file.
  if (std::strstr(path, ".dll") != nullptr) {
    openState = 0;
    return;
  }
  if (requestKind == kRefuseLazyOpen) {
    SetError(kOpLazyOpen, kLazyOpenRefused);
    openState = 0;
    return;
  }
  CloseQuietly();
  // OpenAlways keeps the content of a file that exists, where the CreateAlways in Create empties
  // it.
  handle = Files().Open(path, AccessOfMode(mode), FileShare::None, FileDisposition::OpenAlways);
  isOpen = IsValidFile(handle);
  SetError(kOpLazyOpen, isOpen ? kStreamOk : kOpenFailed);
  openState = 0;
}

// Since mode stays set, EnsureOpen does not open the file again after this; OpenFile does.
void Stream::Close() {
  const bool closed = Files().Close(handle);
  SetError(kOpClose, closed ? kStreamOk : kCloseFailed);
  handle = kNullFile;
}

bool Stream::NotOpened() {
  if (mode != kNotOpened) return false;
  ReportProgramFault("File not open");
  return true;
}

void Stream::Read(void* buffer, std::uint32_t count, std::uint32_t& bytesRead) {
  bytesRead = 0;
  if (NotOpened()) {
    SetError(kOpRead, kReadFailed);
    return;
  }
  const bool ok = Files().Read(handle, buffer, count, bytesRead);
  SetError(kOpRead, ok ? kStreamOk : kReadFailed);
}

void Stream::ReadPlain(void* buffer, std::uint32_t count, std::uint32_t& bytesRead) {
  bytesRead = 0;
  if (NotOpened()) return;
  // The result is dropped, so lastOperation and lastError still tell of an earlier call and the
  // caller has bytesRead alone to go by.
  Files().Read(handle, buffer, count, bytesRead);
}

void Stream::ReadExactly(void* buffer, std::uint32_t count) {
  std::uint32_t bytesRead = 0;
  Read(buffer, count, bytesRead);
  // Set directly, so lastOperation stays kOpRead; a read that failed outright keeps -5. Asked for
  // 100 bytes and given 60, the code becomes -1100.
  if (lastError == kStreamOk && bytesRead < count) lastError = kShortExactRead;
}

// Positioned operations: a position the file cannot take fails the operation instead of letting it act
// at the old position.
void Stream::ReadAt(std::int32_t position, void* buffer, std::uint32_t count, std::uint32_t& bytesRead) {
  bytesRead = 0;
  // A stream that was not opened skips the seek and goes on to Read, whose check raises the alert;
  // a failed seek would end here without one.
  if (mode != kNotOpened && Seek(SeekMethod::Begin, position) < 0) {
    SetError(kOpRead, kReadFailed);
    return;
  }
  Read(buffer, count, bytesRead);
}

void Stream::ReadExactlyAt(std::int32_t position, void* buffer, std::uint32_t count) {
  if (mode != kNotOpened && Seek(SeekMethod::Begin, position) < 0) {
    SetError(kOpRead, kReadFailed);
    return;
  }
  ReadExactly(buffer, count);
}

void Stream::Write(const void* buffer, std::uint32_t count, std::uint32_t& bytesWritten) {
  bytesWritten = 0;
  if (NotOpened()) {
    SetError(kOpWrite, kWriteFailed);
    return;
  }
  const bool ok = Files().Write(handle, buffer, count, bytesWritten);
  SetError(kOpWrite, ok ? kStreamOk : kWriteFailed);
}

void Stream::WriteExactly(const void* buffer, std::uint32_t count) {
  std::uint32_t bytesWritten = 0;
  Write(buffer, count, bytesWritten);
  if (lastError == kStreamOk && bytesWritten < count) lastError = kShortExactWrite;
}

void Stream::WriteAt(std::int32_t position, const void* buffer, std::uint32_t count,
                     std::uint32_t& bytesWritten) {
  bytesWritten = 0;
  if (mode != kNotOpened && Seek(SeekMethod::Begin, position) < 0) {
    SetError(kOpWrite, kWriteFailed);
    return;
  }
  Write(buffer, count, bytesWritten);
}

void Stream::WriteExactlyAt(std::int32_t position, const void* buffer, std::uint32_t count) {
  if (mode != kNotOpened && Seek(SeekMethod::Begin, position) < 0) {
    SetError(kOpWrite, kWriteFailed);
    return;
  }
  WriteExactly(buffer, count);
}

void Stream::TruncateAt(std::int32_t position) {
  // The && keeps SetEnd from running after a failed seek, when it would cut the file at the old
  // position.
  const bool ok = Seek(SeekMethod::Begin, position) >= 0 && Files().SetEnd(handle);
  SetError(kOpSetEnd, ok ? kStreamOk : kTruncateFailed);
}

std::int32_t Stream::Seek(SeekMethod method, std::int32_t distance) {
  return Files().Seek(handle, distance, method);
}
