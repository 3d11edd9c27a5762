// POSIX files for the native build. Handles carry the descriptor plus one, so that no open file is ever
// the null handle. Share modes have no POSIX counterpart and are not enforced here.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/files/file_api.h"

namespace {

// Descriptor 0 becomes handle 1. A failed descriptor of -1 would become kNullFile, so Open tests
// for failure before it converts.
int Descriptor(FileHandle file) { return static_cast<int>(file - 1); }
FileHandle HandleOf(int descriptor) { return static_cast<FileHandle>(descriptor) + 1; }

class PosixFiles : public FileApi {
 public:
  // The disposition becomes creation flags and the access bits one open mode. OpenExisting adds no
  // flag, so a missing file makes the open fail.
  FileHandle Open(const char* path, unsigned access, FileShare, FileDisposition disposition) override {
    int flags = O_CLOEXEC;
    if (disposition == FileDisposition::CreateAlways) flags |= O_CREAT | O_TRUNC;
    if (disposition == FileDisposition::OpenAlways) flags |= O_CREAT;
    int fd = -1;
    if ((access & (kFileRead | kFileWrite)) == 0) {
      fd = OpenWithoutAccess(path, flags);
    } else {
      if ((access & kFileRead) && (access & kFileWrite)) {
        flags |= O_RDWR;
      } else if (access & kFileWrite) {
        flags |= O_WRONLY;
      } else {
        flags |= O_RDONLY;
      }
      fd = open(path, flags, 0666);
    }
    if (fd < 0) return kInvalidFile;
    struct stat info {};
    // POSIX lets a folder be opened for reading, so the type is looked up on the open descriptor,
    // which is closed again before the failure is reported.
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
      close(fd);
      return kInvalidFile;
    }
    return HandleOf(fd);
  }

  bool Close(FileHandle file) override { return IsValidFile(file) && close(Descriptor(file)) == 0; }

  bool Read(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t& done) override {
    done = 0;
    if (!IsValidFile(file)) return false;
    auto* bytes = static_cast<char*>(buffer);
    // One read may bring fewer bytes than asked for, so the loop runs until count is reached or
    // the file ends. On an error done still holds what had arrived.
    while (done < count) {
      const ssize_t n = read(Descriptor(file), bytes + done, count - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      if (n == 0) break;  // end of file
      done += static_cast<std::uint32_t>(n);
    }
    return true;
  }

  bool Write(FileHandle file, const void* buffer, std::uint32_t count, std::uint32_t& done) override {
    done = 0;
    if (!IsValidFile(file)) return false;
    const auto* bytes = static_cast<const char*>(buffer);
    while (done < count) {
      const ssize_t n = write(Descriptor(file), bytes + done, count - done);
      if (n < 0 && errno == EINTR) continue;
      // A write without progress counts as a failure, as repeating it might never end.
      if (n <= 0) return false;
      done += static_cast<std::uint32_t>(n);
    }
    return true;
  }

  std::int32_t Seek(FileHandle file, std::int32_t distance, SeekMethod method) override {
    if (!IsValidFile(file)) return -1;
    const int whence = method == SeekMethod::Begin     ? SEEK_SET
                       : method == SeekMethod::Current ? SEEK_CUR
                                                       : SEEK_END;
    const off_t position = lseek(Descriptor(file), distance, whence);
    // A position above 2147483647 does not fit the result and is reported as -1, like a failure of
    // lseek itself.
    return position < 0 || position > INT32_MAX ? -1 : static_cast<std::int32_t>(position);
  }

  bool SetEnd(FileHandle file) override {
    if (!IsValidFile(file)) return false;
    // ftruncate wants an absolute length, so the current position is asked for first.
    const off_t position = lseek(Descriptor(file), 0, SEEK_CUR);
    return position >= 0 && ftruncate(Descriptor(file), position) == 0;
  }

  bool Delete(const char* path) override { return unlink(path) == 0; }

  bool Flush(FileHandle file) override { return IsValidFile(file) && fsync(Descriptor(file)) == 0; }

  bool Replace(const char* from, const char* to) override {
    if (std::rename(from, to) != 0) return false;
    // The folder's entry is made lasting too, as the system's write-through move does.
    std::string folder(to);
    const std::size_t slash = folder.find_last_of('/');
    // The folder of "a.dat" is ".", that of "/a.dat" is "/" and that of "/d/a.dat" is "/d".
    folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash == 0 ? 1 : slash);
    const int fd = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    // The move has already happened, so trouble with the folder does not change the answer.
    if (fd >= 0) {
      fsync(fd);
      close(fd);
    }
    return true;
  }

  // errno belongs to the latest failure, so this has to be asked before another call replaces it.
  std::string LastErrorText() override { return errno != 0 ? std::strerror(errno) : std::string(); }

 private:
  // A handle that can neither read nor write, as a Windows handle opened without access rights.
  static int OpenWithoutAccess(const char* path, int flags) {
    // O_PATH ignores the creation flags, so a first open makes or empties the file and is closed,
    // and a second one yields the handle.
    if (flags & O_CREAT) {
      // Emptying needs the right to write; merely creating does not.
      const int mode = (flags & O_TRUNC) ? O_WRONLY | O_TRUNC : O_RDONLY;
      const int made = open(path, mode | O_CREAT | O_CLOEXEC, 0666);
      if (made < 0) return -1;
      close(made);
    }
#ifdef O_PATH
    return open(path, O_PATH | O_CLOEXEC);
#else
    return open(path, O_RDONLY | O_CLOEXEC);
#endif
  }
};

}  // namespace

// The object is made on the first call, so initialisers of other globals can use it too.
FileApi& PlatformFiles() {
  static PosixFiles files;
  return files;
}
