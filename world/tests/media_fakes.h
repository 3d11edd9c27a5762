// Fakes of what the sounds and films play through: the sound device and library, the frame's waits and
// journal, the world (for the films a sound offers and stops), and frame services whose random numbers a
// test scripts.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/fake_services.h"
#include "world/media_link.h"
#include "world/pub_world.h"
#include "world/sound_device.h"

// Every call as one line: "open <path>", "play <device>" or "play <device> wait", "stop <device>",
// "close <device>".
class FakeSoundDevice : public SoundDevice {
 public:
  SoundError Open(const std::string& path, WindowHandle window, std::uint32_t& device) override {
    calls.push_back("open " + path);
    if (openError != kSoundNoError) {
      device = 0;
      return openError;
    }
    device = nextDevice++;
    return kSoundNoError;
  }
  SoundError Play(std::uint32_t device, WindowHandle window, bool wait) override {
    calls.push_back("play " + std::to_string(device) + (wait ? " wait" : ""));
    return playError;
  }
  SoundError Stop(std::uint32_t device) override {
    calls.push_back("stop " + std::to_string(device));
    return kSoundNoError;
  }
  SoundError Close(std::uint32_t device) override {
    calls.push_back("close " + std::to_string(device));
    return kSoundNoError;
  }
  std::string ErrorText(SoundError error) override { return "Fehler " + std::to_string(error); }
  bool FileExists(const std::string& path) override { return missing.count(path) == 0; }

  // The paths of the wave files that were opened, in order.
  std::vector<std::string> Opened() const {
    std::vector<std::string> paths;
    for (const std::string& call : calls)
      if (call.rfind("open ", 0) == 0) paths.push_back(call.substr(5));
    return paths;
  }

  std::vector<std::string> calls;
  std::set<std::string> missing;
  SoundError openError = kSoundNoError;
  SoundError playError = kSoundNoError;
  std::uint32_t nextDevice = 1;
};

// Names every sound id "<id>.wav" unless told otherwise; loads only the paths it is given.
class FakeSoundLibrary : public SoundLibraryModule {
 public:
  bool Load(const std::string& path) override {
    tried.push_back(path);
    loaded = loadable.count(path) != 0;
    return loaded;
  }
  std::string NameOf(int id) override {
    if (unnamed.count(id) != 0) return {};
    return std::to_string(id) + ".wav";
  }
  bool HasVariantTable() override { return variantTable; }

  std::set<std::string> loadable;
  std::vector<std::string> tried;
  std::set<int> unnamed;
  bool variantTable = false;
  bool loaded = false;
};

class FakeMediaLink : public MediaLink {
 public:
  void WaitTicksWithMessages(std::int32_t ticks) override {
    waits.push_back(ticks);
    if (duringWait) duringWait(ticks);
  }
  bool JournalKept() override { return true; }
  void Journal(const std::string& line) override { journal.push_back(line); }
  WindowHandle TableWindow() override { return window; }
  int TableGameIndex() override { return gameIndex; }
  int RoomFilmVariant() override { return roomCode; }

  bool TableAreaRect(int area, RectRecord& rect) override {
    if (window == nullptr) return false;
    rect = {10 * area, area, 10 * area + 5, area + 5};
    return true;
  }
  bool TableStatusRect(RectRecord& rect) override {
    rect = status;
    return window != nullptr && status.bottom > status.top;
  }
  WindowHandle ActiveWindow() override { return active; }
  WindowHandle MainWindow() override { return main; }
  bool WindowExists(WindowHandle w) override { return w != nullptr && gone.count(w) == 0; }
  void RepaintTableClipped(const RectRecord& box) override { repaints.push_back("table " + Text(box)); }
  void RepaintTableAfterDeal() override { repaints.push_back("table after deal"); }
  void RedrawAnteroom(WindowHandle) override { repaints.push_back("anteroom"); }
  void OpenFilmDownloadPage() override { ++pages; }
  bool RunFilmLoopMessage() override {
    ++loopMessages;
    if (duringLoop) duringLoop();
    return true;
  }

  static std::string Text(const RectRecord& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
  }

  std::vector<std::int32_t> waits;
  std::vector<std::string> journal;
  std::vector<std::string> repaints;
  std::function<void(std::int32_t)> duringWait;
  std::function<void()> duringLoop;
  int loopMessages = 0;
  int pages = 0;
  WindowHandle window = reinterpret_cast<WindowHandle>(0x1906);
  WindowHandle main = reinterpret_cast<WindowHandle>(0x100);
  WindowHandle active = reinterpret_cast<WindowHandle>(0x100);
  std::set<WindowHandle> gone;
  int gameIndex = 0;
  int roomCode = 0;
  RectRecord status{};  // the view's status line; none while empty
};

// Records the films that the sounds offer and stop; answers the offers with `filmPlays`.
class FilmRecordingWorld : public PubWorld {
 public:
  struct Offer {
    int category, roomCode, event, seat;
    bool stopWithSound, modal;
    friend bool operator==(const Offer&, const Offer&) = default;
  };
  bool PlayEventFilm(WindowHandle, int category, int roomCode, int event, int seat, bool stopWithSound,
                     bool modal) override {
    offers.push_back({category, roomCode, event, seat, stopWithSound, modal});
    return filmPlays;
  }
  void StopEventFilms(int event) override { stopped.push_back(event); }

  std::vector<Offer> offers;
  std::vector<int> stopped;
  bool filmPlays = false;
};

// Frame services whose random numbers come from a script first (then from the seeded generator).
class ScriptedServices : public FakeServices {
 public:
  int RandomNumber() override {
    if (script.empty()) return FakeServices::RandomNumber();
    const int next = script.front();
    script.pop_front();
    return next;
  }
  std::deque<int> script;
};
