// Win32 files for the Windows build. A handle that is null or INVALID_HANDLE_VALUE is refused before any
// call, so that closing a failed open reports a failure here as it does on POSIX (CloseHandle would
// accept INVALID_HANDLE_VALUE, the pseudo-handle of the own process).
#include <windows.h>

#include <string>

#include "frame/files/file_api.h"

namespace {

HANDLE Win32Handle(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

class Win32Files : public FileApi {
 public:
  // Access without any bits leaves rights at 0, which CreateFileA accepts: the handle then carries
  // neither the right to read nor to write.
  FileHandle Open(const char* path, unsigned access, FileShare share, FileDisposition disposition) override {
    DWORD rights = 0;
    if (access & kFileRead) rights |= GENERIC_READ;
    if (access & kFileWrite) rights |= GENERIC_WRITE;
    // With a sharing value of 0 any other open of the file fails while this handle is open.
    const DWORD sharing = share == FileShare::Read ? FILE_SHARE_READ : 0;
    DWORD how = OPEN_EXISTING;
    if (disposition == FileDisposition::CreateAlways) how = CREATE_ALWAYS;
    if (disposition == FileDisposition::OpenAlways) how = OPEN_ALWAYS;
    HANDLE h = CreateFileA(path, rights, sharing, nullptr, how, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Both failure values become kInvalidFile, so callers have one value to compare with.
    if (h == INVALID_HANDLE_VALUE || h == nullptr) return kInvalidFile;
    return reinterpret_cast<FileHandle>(h);
  }

  bool Close(FileHandle file) override { return IsValidFile(file) && CloseHandle(Win32Handle(file)) != 0; }

  bool Read(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t& done) override {
    done = 0;
    if (!IsValidFile(file)) return false;
    DWORD got = 0;
    const BOOL ok = ReadFile(Win32Handle(file), buffer, count, &got, nullptr);
    // The count is passed on even when the call failed, so done matches what was transferred.
    done = got;
    return ok != 0;
  }

  bool Write(FileHandle file, const void* buffer, std::uint32_t count, std::uint32_t& done) override {
    done = 0;
    if (!IsValidFile(file)) return false;
    DWORD put = 0;
    const BOOL ok = WriteFile(Win32Handle(file), buffer, count, &put, nullptr);
    done = put;
    return ok != 0;
  }

  std::int32_t Seek(FileHandle file, std::int32_t distance, SeekMethod method) override {
    if (!IsValidFile(file)) return -1;
    // The values 0, 1 and 2 of SeekMethod equal FILE_BEGIN, FILE_CURRENT and FILE_END, so a cast
    // is enough. The null high part makes the distance a signed 32-bit one.
    const DWORD position = SetFilePointer(Win32Handle(file), distance, nullptr, static_cast<DWORD>(method));
    // Positions from 2 GB up do not fit the signed result and are reported as a failure.
    if (position == INVALID_SET_FILE_POINTER || position > 0x7fffffffu) return -1;
    return static_cast<std::int32_t>(position);
  }

  bool SetEnd(FileHandle file) override { return IsValidFile(file) && SetEndOfFile(Win32Handle(file)) != 0; }

  bool Delete(const char* path) override { return DeleteFileA(path) != 0; }

  bool Flush(FileHandle file) override { return IsValidFile(file) && FlushFileBuffers(Win32Handle(file)) != 0; }

  bool Replace(const char* from, const char* to) override {
    // Copying is not among the flags, so a move to another volume fails instead of turning into a
    // copy, which would not be one step.
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  }

  std::string LastErrorText() override {
    // The code is fetched before anything else, since a later system call may replace it.
    const DWORD code = GetLastError();
    if (code == 0) return {};
    char text[512] = {};
    // No arguments are passed, so inserts such as %1 must stay as they are. A failure gives length
    // 0 and thus an empty result.
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                        0, text, sizeof text, nullptr);
    std::string result(text, length);
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r')) result.pop_back();
    // A code 12345 without a system text gives "Fehler 12345".
    return result.empty() ? "Fehler " + std::to_string(code) : result;
  }
};

}  // namespace

FileApi& PlatformFiles() {
  static Win32Files files;
  return files;
}
