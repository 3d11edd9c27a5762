#include "world/pub_world.h"

#include "frame/strings.h"
#include "world/film_install.h"
#include "world/film_player.h"
#include "world/sound_manager.h"

namespace {

PubWorld g_neutral;
PubWorld* g_world = &g_neutral;

}  // namespace

PubWorld& World() { return *g_world; }

void InstallPubWorld(PubWorld* world) { g_world = world != nullptr ? world : &g_neutral; }

// The sounds and voices: nothing until the program has made its sound manager.
void PubWorld::SignalGameEvent(int event, int seat) { SignalEventToSounds(event, seat); }

void PubWorld::StopSound() { StopEventSound(); }

void PubWorld::SoundNotification(unsigned flags, std::uint32_t device) {
  SoundManager* sounds = TheSoundManager();
  if (sounds != nullptr && sounds->OnNotification(flags, device)) StopEventFilms(sounds->LastSoundId());
}

int PubWorld::CurrentSoundEvent() {
  const SoundManager* sounds = TheSoundManager();
  return sounds != nullptr ? sounds->LastSoundId() : -1;
}

std::int16_t PubWorld::FilmSoundBusy() { return SoundWaitDepth; }

std::int16_t PubWorld::SpokenCommentCount() { return SoundBusyCount; }

// The films: nothing until the program has made its film player.
bool PubWorld::PlayEventFilm(WindowHandle window, int category, int roomVariant, int event, int seat,
                             bool stopWithSound, bool modal) {
  return ::PlayEventFilm(window, category, roomVariant, event, seat, stopWithSound, modal);
}

bool PubWorld::StopAllFilms() { return StopAllRunningFilms(); }

void PubWorld::StopEventFilms(int event) { StopFilmsOfSound(event); }

bool PubWorld::ServiceFilms(WindowHandle, unsigned) { return ServiceRunningFilms(); }

void PubWorld::AttachMovieWindow(WindowHandle window) { ::AttachMovieWindow(window); }

void PubWorld::DetachMovieWindow() { ::DetachMovieWindow(); }

// The pub world's dialogs are not built yet: the note that the function is still being developed.
bool PubWorld::ShowRestaurantDialog(SessionState*) {
  ShowNoteAlert(1503, 55);
  return false;
}

void PubWorld::InstallFilmsCommand() { ::InstallFilmsCommand(TheFilmFiles()); }
