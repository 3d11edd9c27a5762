// The film player: short films of the characters in the table window and the pub's dialogs, up to four at
// once, through the movie toolbox. Seat films play on game events (shuffling, dealing, calls, card play),
// idle scenes in the anteroom, and single films in the pub (the fist, the shaking head, the cemetery). The
// player finds a film by its category, the room and the screen class, starts its event's sound, advances
// the films on the frame's timer, removes finished ones and has what they covered drawn again. One player
// is made at start-up and lives to the end of the program.
#pragma once

#include <cstdint>
#include <string>

#include "frame/geometry.h"
#include "frame/services.h"
#include "platform/movie/movie_calls.h"

constexpr int kFilmSlotCount = 4;
// A seat film is cut once its comment is over and it has run this long (one second of movie time).
constexpr std::int32_t kSeatFilmCutTime = 600;

enum FilmKind : std::uint8_t { kAnteroomFilm = 0, kTableFilm = 1, kPubFilm = 2 };

struct FilmSlot {
  PointRecord position;
  RectRecord box;
  movie::Movie movie = nullptr;  // owned
  std::uint8_t kind = kTableFilm;
  WindowHandle window = nullptr;
  std::int16_t event = -1;
  std::int16_t seat = -1;
  bool stopWithSound = false;
  bool modal = false;
  std::uint8_t category = 0;
  std::string name;  // for the journal
};

class FilmPlayer {
 public:
  explicit FilmPlayer(movie::MovieCalls& movies);
  ~FilmPlayer();
  FilmPlayer(const FilmPlayer&) = delete;
  FilmPlayer& operator=(const FilmPlayer&) = delete;

  // Starts a film; false (and nothing changed) when it cannot: no free slot, no window, no toolbox, a
  // window that is not active, a film file that is missing or broken, a category outside 0 to 54.
  bool Start(WindowHandle window, int category, int roomCode, int event, int seat, bool stopWithSound, bool modal);
  // Stops the films tied to the sound that ended (all with an event and stopWithSound), unless a film has
  // just started its own sound (keepOnce) and the id is at most 1512.
  void StopEventFilms(int soundId);
  // Stops and removes every film, last slot first; false when none ran.
  bool StopAll();
  // Advances the films and removes the finished ones; true while films remain.
  bool Service();
  // The modal film loop: messages are handled until every film has ended.
  void RunModal(int index);
  void RemoveSlot(int index);

  int Count() const { return count_; }
  const FilmSlot& Slot(int index) const { return slots_[index]; }
  std::int16_t ModalIndex() const { return modalIndex_; }
  bool KeepOnce() const { return keepOnce_; }

 private:
  void WaitForSeatFilm();
  void Journal(const std::string& line);

  movie::MovieCalls& movies_;
  int count_ = 0;
  FilmSlot slots_[kFilmSlotCount];
  bool keepOnce_ = false;
  std::int16_t modalIndex_ = -1;
};

FilmPlayer* TheFilmPlayer();
// Start-up, before the room manager: the player over the installed movie toolbox.
FilmPlayer* CreateFilmPlayer(movie::MovieCalls& movies);
void DestroyFilmPlayer();

// The calls of the pub world (world/pub_world.h) as the film player answers them.
// The gate of every film: the animation settings and the event's sound switch, then Start.
bool PlayEventFilm(WindowHandle window, int category, int roomCode, int event, int seat, bool stopWithSound,
                   bool modal);
// False without a player or when no film ran.
bool StopAllRunningFilms();
void StopFilmsOfSound(int soundId);
// True when there is no film player.
bool ServiceRunningFilms();
// The window whose port the movie toolbox draws into (a dialog in which a film plays); the last one is
// detached first.
void AttachMovieWindow(WindowHandle window);
void DetachMovieWindow();
