// What the portable code needs of the platform: chance, time, the beep, texts of the string table,
// message boxes, the quit request and raw memory. The program implements it with Win32
// (frame/win32/win32_services.cpp); tests install a fake that can be seeded and recorded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A window of the platform, opaque to portable code (a HWND in the program).
using WindowHandle = void*;

enum class AlertIcon : std::uint8_t { None, Stop, Information, Question };
enum class AlertButtons : std::uint8_t { Ok, OkCancel, YesNoCancel };
enum class AlertModality : std::uint8_t { Application, System };
// The button that ended a message box.
enum class AlertResult : std::uint8_t { Ok, Cancel, Yes, No };

// One message box as the portable code wants it shown.
struct AlertRequest {
  WindowHandle owner = nullptr;  // none: the main window, or no owner where the caller says so
  bool ownerless = false;        // shown without any owner
  AlertIcon icon = AlertIcon::None;
  AlertButtons buttons = AlertButtons::Ok;
  AlertModality modality = AlertModality::Application;
  std::string title;  // Windows-1252
  std::string text;   // Windows-1252
  // Where the text came from, when it came from a string list (-1 otherwise); fakes record it.
  int list = -1;
  int index = -1;
};

class FrameServices {
 public:
  virtual ~FrameServices() = default;

  // The C library's generator: a number 0..32767 (see RandomGenerator for the one both builds share).
  virtual int RandomNumber() = 0;
  // The next `count` numbers of the same generator in the order RandomNumber would give them; for callers
  // that need many at once (the shuffle).
  virtual void RandomNumbers(int* numbers, int count) {
    for (int i = 0; i < count; ++i) numbers[i] = RandomNumber();
  }
  virtual void SeedRandom(std::uint32_t seed) = 0;
  // A generator of its own for what happens on the clock's ticks (a table's idle remarks), seeded with the
  // other: how long a player takes then changes neither the deals nor the computer seats' choices. Where
  // there is no second one, the same generator.
  virtual int TickRandomNumber() { return RandomNumber(); }
  // Milliseconds since the system started (wraps at 2^32).
  virtual std::uint32_t Milliseconds() = 0;
  virtual void Beep() = 0;
  // The text of string-table id `id` in Windows-1252, at most 253 characters; empty when missing.
  virtual std::string LoadResourceString(int id) = 0;
  virtual AlertResult ShowAlert(const AlertRequest& request) = 0;
  // A fault of the program's own state or a failed self-check found by headless code (a game-day
  // simulation, a bench): reported, never shown in a box that would stop the run. The program writes it
  // to its journal; tests and benches count it.
  virtual void ReportFault(const std::string& text) {}
  // The program-wide request for an orderly end.
  virtual void RequestQuit() = 0;
  virtual bool IsQuitRequested() = 0;

  // Raw zero-filled memory for the block table; null when the system has none.
  virtual void* AllocateMemory(std::size_t bytes) = 0;
  // Resizes (growth zero-filled); null on failure, the old memory then unchanged.
  virtual void* ResizeMemory(void* memory, std::size_t bytes) = 0;
  virtual void FreeMemory(void* memory) = 0;
  virtual std::size_t MemorySize(void* memory) = 0;
};

// The services in force. The program installs its Win32 services at entry; tests install fakes.
FrameServices& Services();
void InstallServices(FrameServices* services);
