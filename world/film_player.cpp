/*
 * Plays short movies from at most four slots, kept packed so that the first count_ entries are the
 * running films. PlayEventFilm applies the settings and passes on to Start, which opens the file,
 * fills the next slot and starts the movie; from then on Service must be called repeatedly to
 * advance the movies and drop the finished ones. RemoveSlot disposes the movie, closes the gap and
 * asks the media link for the repaint. Start may run messages while it waits for a seat film or
 * plays a modal one, so slots can change before it returns.
 */
#include "world/film_player.h"

#include <algorithm>

#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/ticks.h"
#include "platform/movie/movie_format.h"
#include "world/film_names.h"
#include "world/media_link.h"
#include "world/sound_manager.h"

namespace {

FilmPlayer* g_player = nullptr;
WindowHandle g_attached = nullptr;

constexpr std::int32_t kSeatFilmWaitTicks = 60;
// Movie units a tick (600 a second, 60 ticks a second).
constexpr std::int32_t kUnitsPerTick = movie::kMovieUnitsPerSecond / 60;

int CurrentScreenClass() { return GlobalSessionState != nullptr ? GlobalSessionState->screenClass : 0; }

std::uint8_t KindOf(int category) {
  return category < kFirstAnteroomFilm ? kTableFilm : category < kFirstPubFilm ? kAnteroomFilm : kPubFilm;
}

// "film\" is appended directly, so the folder strings must already end in a separator.
std::string FilmFolder() { return (DataFolder.empty() ? InstallFolder : DataFolder) + "film\\"; }

}  // namespace

FilmPlayer::FilmPlayer(movie::MovieCalls& movies) : movies_(movies) {}

// Disposes the movies directly, without the journal lines and repaints that RemoveSlot would add.
FilmPlayer::~FilmPlayer() {
  for (int i = 0; i < count_; ++i) movies_.DisposeMovie(slots_[i].movie);
}

void FilmPlayer::Journal(const std::string& line) {
  MediaLink& link = TheMediaLink();
  if (link.JournalKept()) link.Journal(line);
}

void FilmPlayer::WaitForSeatFilm() {
  // Until slot 0 holds no seat film, but at the latest a second after that film should have ended: nothing
  // waits on a film that does not end.
  MediaLink& link = TheMediaLink();
  movie::Movie waitedFor = nullptr;
  std::uint32_t deadline = 0;
  while (count_ > 0 && slots_[0].seat >= 0 && TheSoundManager() != nullptr) {
    // When the first film goes, another seat film may slide into slot 0; it then gets a deadline
    // of its own.
    if (slots_[0].movie != waitedFor) {
      waitedFor = slots_[0].movie;
      const std::int32_t left = movies_.GetMovieDuration(waitedFor) - movies_.GetMovieTime(waitedFor);
      // With 1500 units of which 300 have run, 1200 are left: 1200 / 10 = 120 ticks, plus 60 of
      // grace, makes 180 ticks from now.
      deadline = GetTicks() + static_cast<std::uint32_t>(std::max(left, 0) / kUnitsPerTick) + kSeatFilmWaitTicks;
    }
    // The signed difference stays right when the tick counter wraps: at 0xFFFFFFFE with a deadline
    // of 5 it is -7, so the wait goes on.
    if (static_cast<std::int32_t>(GetTicks() - deadline) >= 0) break;
    link.WaitTicksWithMessages(kSeatFilmWaitTicks);
  }
}

bool FilmPlayer::Start(WindowHandle window, int category, int roomCode, int event, int seat, bool stopWithSound,
                       bool modal) {
  MediaLink& link = TheMediaLink();
  if (category < 0 || category >= kFilmCategoryCount) return false;
  if (count_ >= kFilmSlotCount || window == nullptr || !MovieToolboxReady) return false;
  const WindowHandle active = link.ActiveWindow();
  if (active != window && active != link.MainWindow()) return false;

  FilmName film;
  if (!BuildFilmName(category, roomCode, CurrentScreenClass(), EnglishInterface, film)) return false;
  PointRecord position = film.position;
  // An area number of 0 or more replaces the film's own position with the top left corner of that
  // table area, vertical value first.
  if (film.area >= 0) {
    RectRecord area;
    if (!link.TableAreaRect(film.area, area)) return false;
    position = {area.top, area.left};
  }
  std::string path = FilmFolder() + FilmPathOf(film.name);
  // The CD is the second choice, tried only when the file in the film folder cannot be opened.
  if (!movies_.CanOpenForReading(path) && CdFound && !CdFolder.empty())
    path = CdFolder + "film\\" + FilmPathOf(film.name);
  movie::FileLocation location;
  if (!movies_.MakeFileLocation(path, location)) return false;

  if (seat >= 0 && count_ > 0 && slots_[0].seat >= 0) {
    WaitForSeatFilm();
    // Messages ran during the wait and may have started other films, so the free slot is checked
    // again.
    if (count_ >= kFilmSlotCount) return false;
  }

  std::int16_t file = 0;
  if (movies_.OpenMovieFile(location, file) != movie::kNoError) return false;
  const movie::Movie made = movies_.NewMovieFromFile(file, window);
  // Closed before the result is tested, so that a failed load does not leave the file open.
  movies_.CloseMovieFile(file);
  if (made == nullptr) return false;

  // count_ grows only after the movie has been started, so Service and RemoveSlot do not see a
  // half-filled slot.
  FilmSlot& slot = slots_[count_];
  slot = FilmSlot{};
  slot.movie = made;
  slot.event = static_cast<std::int16_t>(event);
  slot.seat = static_cast<std::int16_t>(seat);
  slot.stopWithSound = stopWithSound;
  slot.window = window;
  slot.position = position;
  slot.modal = modal;
  slot.category = static_cast<std::uint8_t>(category);
  slot.kind = KindOf(category);
  slot.name = film.name;

  RectRecord box = movies_.GetMovieBox(made);
  // Moves the movie's box to the position and keeps its size: 160 by 120 at h 50, v 40 becomes
  // left 50, top 40, right 210, bottom 160.
  box = {position.h, position.v, position.h + box.right - box.left, position.v + box.bottom - box.top};
  // A table film that would reach into the view's status line (the card dealt to the bottom seat of the
  // four-player tables) stands just above it.
  RectRecord status;
  if (slot.kind == kTableFilm && link.TableStatusRect(status) && box.left < status.right &&
      status.left < box.right && box.top < status.bottom && status.top < box.bottom) {
    // Limited by box.top so that the film is not pushed above the window's upper edge. A box from
    // 300 to 420 over a status line at 400 moves up 20, to 280 and 400; a box whose top is 10
    // moves up 10 at most.
    const std::int32_t up = std::min(box.bottom - status.top, box.top);
    box = {box.left, box.top - up, box.right, box.bottom - up};
    slot.position.v = box.top;
  }
  slot.box = box;
  movies_.SetMovieBox(made, box);
  movies_.SetMovieRate(made, 1);
  const std::vector<RectRecord> clip = FilmClipOf(category, box, CurrentScreenClass(), link.TableGameIndex());
  if (!clip.empty()) movies_.SetMovieDisplayClip(made, clip);
  movies_.StopMovie(made);
  movies_.GoToBeginningOfMovie(made);
  movies_.StartMovie(made);
  ++count_;
  Journal("film start " + std::to_string(category) + " " + FilmPathOf(film.name));

  if (event != -1) {
    // A StopEventFilms call arriving while PlayEvent runs would also remove the film just added.
    // The flag absorbs one such call, and is cleared afterwards so that the end of this film's own
    // sound can stop it.
    keepOnce_ = true;
    Service();
    if (SoundManager* sounds = TheSoundManager()) sounds->PlayEvent(event, seat);
    keepOnce_ = false;
  }
  if (modal) RunModal(count_ - 1);
  return true;
}

// The id is not compared with the slots' events; it only decides whether the keepOnce_ flag
// applies. An id above 1512 passes by the flag and leaves it as it is.
void FilmPlayer::StopEventFilms(int soundId) {
  if (keepOnce_ && soundId <= 1512) {
    keepOnce_ = false;
    return;
  }
  // After a removal the next film has moved into slot i, so i advances only when the film stays.
  for (int i = 0; i < count_;) {
    if (slots_[i].event != -1 && slots_[i].stopWithSound) {
      movies_.StopMovie(slots_[i].movie);
      RemoveSlot(i);
    } else {
      ++i;
    }
  }
}

bool FilmPlayer::StopAll() {
  if (count_ == 0) return false;
  while (count_ > 0) {
    movies_.StopMovie(slots_[count_ - 1].movie);
    RemoveSlot(count_ - 1);
  }
  return true;
}

bool FilmPlayer::Service() {
  if (count_ == 0) return false;
  for (int i = 0; i < count_;) {
    FilmSlot& slot = slots_[i];
    if (movies_.IsMovieDone(slot.movie)) {
      // The slot reference must not be used after this call, because the entry then holds the next
      // film or an empty slot.
      RemoveSlot(i);
    } else if (SoundWaitDepth == 0 && slot.event != -1 && slot.seat >= 1 && slot.kind == kTableFilm &&
               movies_.GetMovieTime(slot.movie) > kSeatFilmCutTime) {
      RemoveSlot(i);
    } else {
      movies_.MoviesTask(slot.movie);
      ++i;
    }
  }
  return count_ > 0;
}

void FilmPlayer::RunModal(int index) {
  modalIndex_ = static_cast<std::int16_t>(index);
  FilmLoopRunning = true;
  // Decided once and kept, since count_ falls during the loop and the decrement below must match
  // the increment. A lone anteroom film is not counted as a nested wait.
  const bool counted = count_ > 1 || (count_ == 1 && slots_[0].kind != kAnteroomFilm);
  if (counted) ++NestedWaits;
  MediaLink& link = TheMediaLink();
  // Runs until every slot is empty, not just the modal one; a quit message ends it earlier, with
  // films possibly still in their slots.
  while (Service()) {
    if (!link.RunFilmLoopMessage()) break;
  }
  if (counted) --NestedWaits;
  FilmLoopRunning = false;
}

void FilmPlayer::RemoveSlot(int index) {
  if (index < 0 || index >= count_) return;
  // A copy, because the shift below overwrites this entry while its movie, box and window are
  // still needed.
  const FilmSlot removed = slots_[index];
  for (int i = index; i + 1 < count_; ++i) slots_[i] = slots_[i + 1];
  --count_;
  // The vacated last entry still holds a copy of the movie handle that moved down, so it is reset.
  slots_[count_] = FilmSlot{};
  movies_.DisposeMovie(removed.movie);
  if (removed.modal) {
    bool anyModal = false;
    for (int i = 0; i < count_; ++i) anyModal = anyModal || slots_[i].modal;
    if (!anyModal) modalIndex_ = -1;
  }
  Journal("film end " + std::to_string(removed.category) + " " + FilmPathOf(removed.name));

  // What the film covered is drawn again, unless its window is gone.
  MediaLink& link = TheMediaLink();
  if (!link.WindowExists(removed.window)) return;
  // The kind selects the repaint; pub films ask for none here.
  if (removed.kind == kAnteroomFilm) {
    link.RedrawAnteroom(removed.window);
  } else if (removed.kind == kTableFilm && removed.category >= kLastTableFilmRepaintedFrom) {
    link.RepaintTableClipped(removed.box);
  } else if (removed.kind == kTableFilm && removed.category == 14) {
    link.RepaintTableAfterDeal();
  }
}

FilmPlayer* TheFilmPlayer() { return g_player; }

FilmPlayer* CreateFilmPlayer(movie::MovieCalls& movies) {
  // An earlier player goes first, which disposes its movies and leaves one player at a time.
  DestroyFilmPlayer();
  g_player = new FilmPlayer(movies);
  return g_player;
}

void DestroyFilmPlayer() {
  delete g_player;
  g_player = nullptr;
}

bool PlayEventFilm(WindowHandle window, int category, int roomCode, int event, int seat, bool stopWithSound,
                   bool modal) {
  if (g_player == nullptr || category < 0 || category >= kFilmCategoryCount) return false;
  const SessionState* settings = GlobalSessionState;
  const bool animations = settings != nullptr && settings->animationsOn != 0;
  const int options = settings != nullptr ? settings->animationOptions : 0;
  // Switched-off animations, or a missing session, refuse only the categories below
  // kFirstCemeteryFilm.
  if (!animations && category < kFirstCemeteryFilm) return false;
  // Bit 1 of the options refuses categories 0 to 16, bit 2 those from 24 to 41; neither touches 17
  // to 23. With options 2, category 30 is refused and 20 goes on.
  if (category < 17 && (options & 1) != 0) return false;
  if (category >= 24 && category <= 41 && (options & 2) != 0) return false;
  // An event whose sound is switched off loses its film as well; without a sound manager this test
  // is skipped.
  if (TheSoundManager() != nullptr && !TheSoundManager()->IsEventSoundOn(event)) return false;
  return g_player->Start(window, category, roomCode, event, seat, stopWithSound, modal);
}

bool StopAllRunningFilms() { return g_player != nullptr && g_player->StopAll(); }

void StopFilmsOfSound(int soundId) {
  if (g_player != nullptr) g_player->StopEventFilms(soundId);
}

bool ServiceRunningFilms() { return g_player == nullptr || g_player->Service(); }

void AttachMovieWindow(WindowHandle window) {
  if (!MovieToolboxReady) return;
  if (g_attached != nullptr) movie::Movies().DestroyPortAssociation(g_attached);
  movie::Movies().CreatePortAssociation(window);
  g_attached = window;
}

void DetachMovieWindow() {
  // The null test makes a second detach do nothing.
  if (!MovieToolboxReady || g_attached == nullptr) return;
  movie::Movies().DestroyPortAssociation(g_attached);
  g_attached = nullptr;
}
