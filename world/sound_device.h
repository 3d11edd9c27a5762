// The two things of the platform that the sound manager plays through: the sound device (the multimedia
// control interface's "waveaudio" device in the program) and the sound library (a resource module whose
// string table names a wave file per sound id). The program's shell fills them with MCI and the module
// loader; tests fake them.
#pragma once

#include <cstdint>
#include <string>

#include "frame/services.h"

// Error codes of the device as the platform numbers them (0: no error).
using SoundError = std::uint32_t;
constexpr SoundError kSoundNoError = 0;
constexpr SoundError kSoundFileNotFound = 275;  // the element (file) does not exist
constexpr SoundError kSoundOutputsInUse = 320;  // every wave output is busy

// Completion flags of the device's notification.
constexpr unsigned kSoundNotifySuccessful = 1;
constexpr unsigned kSoundNotifySuperseded = 2;
constexpr unsigned kSoundNotifyAborted = 4;
constexpr unsigned kSoundNotifyFailure = 8;

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Opens a wave file as the element of a new device whose notifications go to `notifyWindow`; the device
  // id in `device` (0 on failure).
  virtual SoundError Open(const std::string& path, WindowHandle notifyWindow, std::uint32_t& device) = 0;
  // Plays from the start: with `wait` it returns when the sound has ended, else at once, and the end is
  // notified to the window.
  virtual SoundError Play(std::uint32_t device, WindowHandle notifyWindow, bool wait) = 0;
  virtual SoundError Stop(std::uint32_t device) = 0;
  virtual SoundError Close(std::uint32_t device) = 0;
  // The platform's text for an error (Windows-1252).
  virtual std::string ErrorText(SoundError error) = 0;
  virtual bool FileExists(const std::string& path) = 0;
};

class SoundLibraryModule {
 public:
  virtual ~SoundLibraryModule() = default;
  // Loads the library at that path (a failed attempt shows no box of the system); true when it is loaded.
  // The loaded library is published to the frame's typed resources.
  virtual bool Load(const std::string& path) = 0;
  // The wave file named by string `id` of the loaded library; empty when there is none.
  virtual std::string NameOf(int id) = 0;
  // The library holds the data resource 1280 (the extra variants of the shuffle and card sounds).
  virtual bool HasVariantTable() = 0;
};
