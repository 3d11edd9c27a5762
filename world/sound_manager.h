// The sound and voice manager: every event that the characters react to is played as a plain sound or as
// the spoken comment of the character in that seat, in one of six voices. The sounds are wave files that
// the sound library's string table names, played one at a time through the sound device. One manager is
// made at start-up and lives to the end of the program.
#pragma once

#include <cstdint>
#include <string>

#include "world/sound_device.h"
#include "world/sound_rules.h"

class SessionState;

struct VoiceSet {
  std::int16_t base = 0;  // sound id = event + base - 1000
};

// A spoken comment (a PlayEvent) is in progress: the table views ignore clicks while it is above 0.
extern std::int16_t SoundBusyCount;
// A wait after a sound is in progress: the frame does not quit and seat films keep running meanwhile.
extern std::int16_t SoundWaitDepth;

class SoundManager {
 public:
  SoundManager(SoundDevice& device, SoundLibraryModule& library);
  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  // Loads the sound library (data folder, installation folder, CD), builds the six voice sets and binds
  // the session's settings; out of memory raises the quit request.
  void Load(SessionState* state);
  // The sound id of an event spoken in the seat's voice, or the event itself for a plain sound; 0 when
  // the seat's voice choice names no voice set. The voice set (or -1) in `set`.
  int MapVoiceEvent(int event, int seat, int& set);
  // One of the event's variants, by chance.
  int ChooseEventVariant(int event);
  void WaitAfterSound(std::int32_t ticks);
  // Plays the event's sound (with its switch, pauses, lead-in and the wait after it); always true.
  bool PlayEvent(int event, int seat);
  // Stops and closes the open device; nothing when none is open.
  void StopAndClose();
  // Plays the wave file of a sound id; `async` returns at once, else when the sound has ended.
  void PlaySoundId(int id, bool async);
  // The session's switch of the event's category is on (asked by the film player).
  bool IsEventSoundOn(int event);
  // The device's notification (flags, device id): a sound that ended closes its device and the films
  // tied to it stop. True when it was acted on.
  bool OnNotification(unsigned flags, std::uint32_t notifiedDevice);

  SessionState* Settings() const { return settings; }
  bool LibraryLoaded() const { return libraryLoaded; }
  bool HasVariantTable() const { return hasVariantTable; }
  std::int16_t LastSoundId() const { return lastSoundId; }
  std::int16_t CurrentBase() const { return currentBase; }
  std::uint32_t Device() const { return device_; }

 private:
  // The session's switch of a sound category (the calls' too: the sound dialogs' box of every game).
  std::int16_t SwitchValue(int soundSwitch) const;
  void PlayLeadIn(int seat);
  bool OpenSound(int id, const std::string& name, std::uint32_t& opened);
  void ShowSoundError(SoundError error);
  void Journal(const std::string& line);

  SoundDevice& deviceApi_;
  SoundLibraryModule& library_;
  SessionState* settings = nullptr;
  bool libraryLoaded = false;
  bool hasVariantTable = false;
  VoiceSet* voiceSets[kVoiceSetCount] = {};
  std::int16_t currentBase = -1;
  std::int16_t lastPrompt = -1;
  std::int16_t lastSoundId = 0;
  std::uint32_t device_ = 0;
  bool errorShown_ = false;  // a failure of the device is shown once a run, then sounds fail silently
};

// The program's sound manager; null until CreateSoundManager.
SoundManager* TheSoundManager();
// Start-up, once the session state exists: makes the manager over the platform's device and library and
// loads it. Tests may call it again after DestroySoundManager.
SoundManager* CreateSoundManager(SessionState* state, SoundDevice& device, SoundLibraryModule& library);
void DestroySoundManager();

// The one call for the events the characters react to: the film of the event when the animations allow
// it, else its sound. Nothing while the quit request is raised or without a sound manager.
void SignalEventToSounds(int event, int seat);
// Stops and closes the sound that is playing (nothing without a sound manager).
void StopEventSound();
