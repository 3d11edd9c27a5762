#include "frame/win32/win32_services.h"

#include <cstring>
#include <optional>
#include <string>

#include "frame/frame_values.h"
#include "frame/start_seed.h"
#include "frame/win32/command_journal.h"
#include "frame/win32/controls.h"
#include "frame/win32/window_values.h"

namespace {

constexpr int kLoadedTextRoom = 254;  // 253 characters and the terminating zero

// Zero-byte movable memory cannot be locked (it is created discarded), so empty blocks are fixed memory,
// which GlobalLock and GlobalHandle treat alike.
HGLOBAL AllocateLocked(std::size_t bytes, void** pointer) {
  const HGLOBAL handle = bytes == 0 ? GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, 0) : GlobalAlloc(GHND, bytes);
  *pointer = handle != nullptr ? GlobalLock(handle) : nullptr;
  if (handle != nullptr && *pointer == nullptr) {
    GlobalFree(handle);
    return nullptr;
  }
  return handle;
}

void ShowErrorText(DWORD code, const char* title) {
  if (code == 0) return;
  char* text = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char*>(&text), 0, nullptr);
  MessageBoxA(nullptr, length > 0 && text != nullptr ? text : "", title, MB_OK | MB_ICONINFORMATION);
  if (text != nullptr) LocalFree(text);
}

}  // namespace

int Win32Services::RandomNumber() { return random_.Next(); }
void Win32Services::RandomNumbers(int* numbers, int count) { random_.Fill(numbers, count); }

void Win32Services::SeedRandom(std::uint32_t seed) {
  random_.Seed(seed);
  tickRandom_.Seed(~seed);
}
int Win32Services::TickRandomNumber() { return tickRandom_.Next(); }

std::uint32_t SeedOfRun(std::uint32_t ticks) {
  static const std::optional<std::string> variable = [] {
    std::optional<std::string> text;
    char value[64] = {};
    const DWORD length = GetEnvironmentVariableA(kSeedVariable, value, sizeof(value));
    if (length >= sizeof(value)) {
      // Longer than any number: read whole only to be shown as refused.
      std::string longer(length, '\0');
      const DWORD read = GetEnvironmentVariableA(kSeedVariable, longer.data(), length);
      longer.resize(read < length ? read : 0);
      text = longer;
    } else if (length > 0) {
      text = std::string(value, length);
    }
    return text;
  }();
  static bool journaled = false;
  const StartSeed start = ChooseStartSeed(variable, ticks);
  if (!journaled) {
    journaled = true;
    OpenCommandJournal();
    JournalLine(start.journalLine);
  }
  return start.seed;
}

std::uint32_t Win32Services::Milliseconds() { return GetTickCount(); }

void Win32Services::Beep() { MessageBeep(MB_OK); }

std::string Win32Services::LoadResourceString(int id) {
  char buffer[kLoadedTextRoom] = {};
  const int length = LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(static_cast<std::uint16_t>(id)),
                                 buffer, kLoadedTextRoom);
  return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

HWND AlertOwner(const AlertRequest& request) {
  if (request.ownerless) return nullptr;
  if (request.owner != nullptr) return ModalOwner(static_cast<HWND>(request.owner));
  // A box belongs to the main window, or, while a dialog or another box is open over it, to that one (a
  // box owned by a window behind a modal one would give that window its input back when it closes).
  return MainWindow != nullptr && IsWindow(MainWindow) ? ModalOwner(MainWindow) : nullptr;
}

UINT AlertStyle(const AlertRequest& request, bool hasOwner) {
  UINT style = 0;
  switch (request.buttons) {
    case AlertButtons::Ok:
      style |= MB_OK;
      break;
    case AlertButtons::OkCancel:
      style |= MB_OKCANCEL;
      break;
    case AlertButtons::YesNoCancel:
      style |= MB_YESNOCANCEL;
      break;
  }
  switch (request.icon) {
    case AlertIcon::None:
      break;
    case AlertIcon::Stop:
      style |= MB_ICONHAND;
      break;
    case AlertIcon::Information:
      style |= MB_ICONINFORMATION;
      break;
    case AlertIcon::Question:
      style |= MB_ICONQUESTION;
      break;
  }
  if (request.modality == AlertModality::System)
    style |= MB_SYSTEMMODAL;
  else
    style |= hasOwner ? MB_APPLMODAL : MB_TASKMODAL;
  return style;
}

AlertResult AlertResultOf(int boxResult) {
  switch (boxResult) {
    case IDOK:
      return AlertResult::Ok;
    case IDYES:
      return AlertResult::Yes;
    case IDNO:
      return AlertResult::No;
    default:
      // Closing a box with a Cancel button answers Cancel; so does a box that could not be shown (0).
      return AlertResult::Cancel;
  }
}

void Win32Services::ReportFault(const std::string& text) { JournalLine("fault " + text); }

AlertResult Win32Services::ShowAlert(const AlertRequest& request) {
  const HWND owner = AlertOwner(request);
  const int result =
      MessageBoxA(owner, request.text.c_str(), request.title.c_str(), AlertStyle(request, owner != nullptr));
  RepaintUncovered();
  return AlertResultOf(result);
}

void Win32Services::RequestQuit() { QuitRequested = true; }

bool Win32Services::IsQuitRequested() { return QuitRequested; }

void* Win32Services::Allocate(std::size_t bytes) {
  void* pointer = nullptr;
  AllocateLocked(bytes, &pointer);
  if (pointer != nullptr && bytes == 0) empty_.insert(pointer);
  return pointer;
}

void* Win32Services::AllocateMemory(std::size_t bytes) { return Allocate(bytes); }

void* Win32Services::ResizeMemory(void* memory, std::size_t bytes) {
  const HGLOBAL handle = GlobalHandle(memory);
  if (handle == nullptr) return nullptr;
  const std::size_t oldSize = MemorySize(memory);
  if (bytes == 0 || oldSize == 0) {
    // Between empty and non-empty memory the kind changes: copy into a new object.
    void* fresh = Allocate(bytes);
    if (fresh == nullptr) return nullptr;
    std::memcpy(fresh, memory, bytes < oldSize ? bytes : oldSize);
    FreeMemory(memory);
    return fresh;
  }
  GlobalUnlock(handle);
  const HGLOBAL moved = GlobalReAlloc(handle, bytes, GMEM_MOVEABLE);
  if (moved == nullptr) {
    GlobalLock(handle);  // the old memory stays as it was, locked at the same place
    return nullptr;
  }
  auto* pointer = static_cast<char*>(GlobalLock(moved));
  if (pointer != nullptr && bytes > oldSize) std::memset(pointer + oldSize, 0, bytes - oldSize);
  return pointer;
}

void Win32Services::FreeMemory(void* memory) {
  if (memory == nullptr) return;
  const HGLOBAL handle = GlobalHandle(memory);
  if (handle == nullptr) return;
  empty_.erase(memory);
  GlobalUnlock(handle);
  GlobalFree(handle);
}

std::size_t Win32Services::MemorySize(void* memory) {
  if (empty_.count(memory) != 0) return 0;
  const HGLOBAL handle = GlobalHandle(memory);
  return handle != nullptr ? GlobalSize(handle) : 0;
}

void ShowSystemError(DWORD code) { ShowErrorText(code, "GetLastError"); }

void ShowLastSystemError() { ShowErrorText(GetLastError(), "Fehler/Error"); }
