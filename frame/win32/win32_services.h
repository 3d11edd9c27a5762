// The frame's services on Windows: the C library's generator seeded from the tick count (or from
// TISCHRUND_SEED, see frame/start_seed.h) when the main window is created, with a second one for the ticks, the system's millisecond clock, the OK beep, the program's string table, message
// boxes, the quit request (`QuitRequested`) and movable global memory.
#pragma once

#include <windows.h>

#include <unordered_set>

#include "frame/random.h"
#include "frame/services.h"

class Win32Services : public FrameServices {
 public:
  int RandomNumber() override;
  void RandomNumbers(int* numbers, int count) override;
  void SeedRandom(std::uint32_t seed) override;
  int TickRandomNumber() override;
  std::uint32_t Milliseconds() override;
  void Beep() override;
  std::string LoadResourceString(int id) override;
  AlertResult ShowAlert(const AlertRequest& request) override;
  void ReportFault(const std::string& text) override;
  void RequestQuit() override;
  bool IsQuitRequested() override;
  // Movable global memory, locked from allocation to freeing; the pointer leads back to its handle.
  void* AllocateMemory(std::size_t bytes) override;
  void* ResizeMemory(void* memory, std::size_t bytes) override;
  void FreeMemory(void* memory) override;
  std::size_t MemorySize(void* memory) override;

 private:
  void* Allocate(std::size_t bytes);

  RandomGenerator random_;
  RandomGenerator tickRandom_;
  // Empty memory: fixed objects of the smallest size the system gives, which reports more than 0.
  std::unordered_set<void*> empty_;
};

// The seed of the run: TISCHRUND_SEED is read once, at the first call, which also writes the journal's line
// about it; without a seed in the variable, the ticks given.
std::uint32_t SeedOfRun(std::uint32_t ticks);

// The owner of a message box: the given window, else the main window (each as ModalOwner chooses while a
// box or dialog holds it), or none for an ownerless box or when no window exists.
HWND AlertOwner(const AlertRequest& request);
// The MessageBox style of a request shown with or without an owner. Application-modal boxes without an
// owner are task-modal, so that every window of the program waits for them.
UINT AlertStyle(const AlertRequest& request, bool hasOwner);
AlertResult AlertResultOf(int boxResult);

// The system's text for a non-zero error code in an ownerless information box titled "GetLastError";
// nothing for 0.
void ShowSystemError(DWORD code);
// The same for the calling thread's last error, titled "Fehler/Error".
void ShowLastSystemError();
