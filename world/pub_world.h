// What the frame, the tables and the body gauge use of the pub world: the one call that reports an event
// to the films and sounds, the films themselves, the sound that is playing, and the pub's dialogs
// (restaurant, cemetery, the warning of the gauge). The program installs its own at start-up; the
// neutral world hands events, stops and notifications to the sound manager and the film player (nothing
// until the program has made them) and shows no dialog. Tests install a fake that records the calls.
#pragma once

#include <cstdint>

#include "frame/geometry.h"
#include "frame/services.h"

class SessionState;

class PubWorld {
 public:
  virtual ~PubWorld() = default;

  // An event (number, seat; -1 no seat) for the characters to comment on: its film or its sound.
  virtual void SignalGameEvent(int event, int seat);
  // Plays an event's film when the animation settings allow it; true when a film was played.
  // stopWithSound: the film ends when its event's sound ends; modal: the call returns when every film has
  // ended (a message loop runs meanwhile).
  virtual bool PlayEventFilm(WindowHandle window, int category, int roomVariant, int event, int seat,
                             bool stopWithSound, bool modal);
  // Stops every running film; true when one was running.
  virtual bool StopAllFilms();
  // Stops the films tied to the sound that ended (its sound id).
  virtual void StopEventFilms(int event);
  // Lets the running films advance; true when there is no film player.
  virtual bool ServiceFilms(WindowHandle window, unsigned message);
  virtual void StopSound();
  // The sound device's notification at the table window (flags, device): a sound that ended is closed
  // and the films tied to it stop.
  virtual void SoundNotification(unsigned flags, std::uint32_t device);
  // The sound manager's current event (the sound id last played; -1 without sounds) and busy words.
  virtual int CurrentSoundEvent();
  // The pub room kind of the story mode (5 to 8 for the better pubs); 0 without a pub.
  virtual std::int32_t PubRoomKind() { return 0; }
  // Nonzero while a film or sound must not be interrupted.
  virtual std::int16_t FilmSoundBusy();
  // Above 0 while a spoken comment plays: clicks are ignored and game windows refuse to close.
  virtual std::int16_t SpokenCommentCount();
  // The window a dialog's films play in, for the movie toolbox; the one attached before is detached.
  virtual void AttachMovieWindow(WindowHandle window);
  virtual void DetachMovieWindow();
  // The modal restaurant; true when the money or the levels may have changed. The neutral world has no
  // restaurant: the player is told so.
  virtual bool ShowRestaurantDialog(SessionState* session);
  virtual void InstallFilmsCommand();
  // The modal cemetery of an occasion (world/cemetery.h), with the death counter booked; the room type is
  // not used.
  virtual void ShowCemeteryDialog(int roomType, int kind) {}
  // The warning "Leib und Seele" of a low bar (nothing in the rooms 5 to 8).
  virtual void ShowBodyAndSoulDialog(int roomType, bool foodLow) {}
  // Closes every game window but the table and the side panel (before the cemetery).
  virtual void CloseSecondaryWindows() {}
};

PubWorld& World();
// None puts the neutral world back.
void InstallPubWorld(PubWorld* world);

// The calls by the names the rest of the program knows them by.
inline void SignalGameEvent(int event, int seat) { World().SignalGameEvent(event, seat); }
inline bool StopAllFilms() { return World().StopAllFilms(); }
inline void StopSound() { World().StopSound(); }
