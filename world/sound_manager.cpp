/*
 * Turns an event and a seat into one wave file on one sound device, or passes the event on to a
 * seat film. SignalEventToSounds chooses between film and sound; PlayEvent then picks a variant,
 * maps it to the seat's voice, keeps the pauses and has PlaySoundId open and start the file. A
 * nonzero `device_` means that a device is open; it is closed by the notification of its end, by
 * the next sound, or directly after a synchronous one. The waits let messages through, so
 * `device_` can change during them and is checked again afterwards.
 */
#include "world/sound_manager.h"

#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/ticks.h"
#include "world/media_link.h"
#include "world/pub_world.h"

std::int16_t SoundBusyCount = 0;
std::int16_t SoundWaitDepth = 0;

namespace {

SoundManager* g_manager = nullptr;

constexpr std::int32_t kDeviceWaitTicks = 31;
constexpr int kDeviceWaits = 6;

// Counts a running operation in one of the busy counters for as long as it lives.
class Counted {
 public:
  explicit Counted(std::int16_t& counter) : counter_(counter) { ++counter_; }
  // The counter drops on every way out of the block, and nested operations add up, so it reaches 0
  // only when the outermost has ended.
  ~Counted() { --counter_; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

 private:
  std::int16_t& counter_;
};

// These keep their own number whatever the seat's voice: the shuffle, the card, and 1420 to 1422,
// which are the variants drawn for those two.
bool IsAlwaysPlain(int event) {
  return event == 1420 || event == 1421 || event == 1422 || event == kShuffleEvent || event == kCardEvent;
}

std::string SoundFolder() { return DataFolder.empty() ? InstallFolder : DataFolder; }

}  // namespace

SoundManager::SoundManager(SoundDevice& device, SoundLibraryModule& library) : deviceApi_(device), library_(library) {}

SoundManager::~SoundManager() {
  for (VoiceSet*& set : voiceSets) {
    if (set != nullptr) FreeBlock(set);
    set = nullptr;
  }
}

void SoundManager::Load(SessionState* state) {
  const std::string name = EnglishInterface ? "Sounds2.dll" : "Sounds.dll";
  // Each later folder is tried only when the earlier ones failed. Folder and file name are joined
  // as they are, so the folder strings must already end in a separator.
  bool loaded = !DataFolder.empty() && library_.Load(DataFolder + name);
  if (!loaded && !InstallFolder.empty()) loaded = library_.Load(InstallFolder + name);
  if (!loaded && CdFound && !CdFolder.empty()) loaded = library_.Load(AppendEditionFolder(CdFolder) + name);

  for (int set = 0; set < kVoiceSetCount; ++set) {
    // A set made by an earlier Load is kept.
    if (voiceSets[set] != nullptr) continue;
    auto* voice = static_cast<VoiceSet*>(AllocBlock(sizeof(VoiceSet)));
    if (voice == nullptr) {
      // The sets not made stay null, and MapVoiceEvent answers 0 for a voice that would need one.
      Services().RequestQuit();
      break;
    }
    // The block comes from AllocBlock and no constructor runs, so the field's default does not
    // apply and the base must be written here.
    voice->base = VoiceSetBase(set, EnglishInterface);
    voiceSets[set] = voice;
  }

  hasVariantTable = loaded && library_.HasVariantTable();
  settings = state;
  currentBase = -1;
  lastPrompt = -1;
  device_ = 0;
  libraryLoaded = loaded;
}

// Voice choice 1 gives set 0, whose German base is 11000, so event 1505 becomes 1505 + 11000 -
// 1000 = 11505. Set 3 has base 1000 and leaves the number as it is.
int SoundManager::MapVoiceEvent(int event, int seat, int& set) {
  set = -1;
  int position;
  // Without a seat or a library, events of the plain range stay themselves and the others are
  // spoken in the voice of position 1.
  if (seat < 0 || !libraryLoaded) {
    if (event >= kFirstPlainEvent && event <= kLastPlainEvent) return event;
    position = 1;
  } else {
    if (IsAlwaysPlain(event)) return event;
    position = seat;
  }
  // In Skat, seat 2 takes its voice from entry 3; SignalEventToSounds makes the same shift for the
  // film category.
  if (CurrentGameKind == kGameSkat && position == 2) position = 3;
  if (settings == nullptr || position < 0 || position > 3) return 0;
  const int chosen = VoiceSetOfChoice(settings->personCodes[position]);
  if (chosen < 0 || voiceSets[chosen] == nullptr) return 0;
  set = chosen;
  return static_cast<std::int16_t>(event + voiceSets[chosen]->base - 1000);
}

int SoundManager::ChooseEventVariant(int event) {
  MediaLink& link = TheMediaLink();
  VariantFacts facts;
  facts.english = EnglishInterface;
  facts.variantTable = hasVariantTable;
  facts.tableView = link.TableWindow() != nullptr;
  facts.roomCode = facts.tableView ? link.RoomFilmVariant() : 0;
  facts.lastPrompt = lastPrompt;
  const int divisor = VariantDivisor(event, facts);
  // 0 means the event has no variants; leaving here also avoids a division by zero below.
  if (divisor == 0) return event;
  const int variant = VariantOfIndex(event, RandomNumber() % divisor, facts);
  // Remembered so that the next idle prompt can avoid it; the event's own number is stored too
  // when no variant was drawn.
  if (event == kIdlePromptEvent) lastPrompt = static_cast<std::int16_t>(variant);
  return variant;
}

void SoundManager::WaitAfterSound(std::int32_t ticks) {
  const Counted waiting(SoundWaitDepth);
  TheMediaLink().WaitTicksWithMessages(ticks);
}

std::int16_t SoundManager::SwitchValue(int soundSwitch) const {
  if (settings == nullptr || soundSwitch < 0 || soundSwitch >= kSoundCategoryCount) return 0;
  return settings->soundCategories[soundSwitch];
}

// The film player asks the same switch the sound is played under.
bool SoundManager::IsEventSoundOn(int event) { return (SwitchValue(SoundRowOf(event).soundSwitch) & 0xFF) != 0; }

bool SoundManager::PlayEvent(int event, int seat) {
  if (settings == nullptr || settings->soundsOn == 0 || !libraryLoaded) return true;
  const int variant = ChooseEventVariant(event);
  int set = -1;
  const int id = MapVoiceEvent(variant, seat, set);
  const Counted busy(SoundBusyCount);
  // Takes the voice out of the number again: 11505 gives 1505. WaitAfterOf compares this number,
  // so the wait is the same in every voice.
  currentBase = static_cast<std::int16_t>(id % 1000 + 1000);
  // Looked up by the event and not by the variant: a card played as 1421 still follows the card's
  // switch and pause.
  const SoundRow row = SoundRowOf(event);
  if (SwitchValue(row.soundSwitch) != 0) {
    const bool animated = settings->animationsOn != 0 && (settings->animationOptions & 1) == 0;
    if ((row.pause == SoundPause::BeforeShuffle && animated) ||
        (row.pause == SoundPause::BeforeCard && animated && seat != 0))
      TheMediaLink().WaitTicksWithMessages(kPauseTicks);
    const std::int32_t waitAfter = WaitAfterOf(row, currentBase);
    StopAndClose();
    if (row.leadIn && RandomNumber() % 2 == 0) PlayLeadIn(seat);
    // Id 0 stands for no voice and must stay 0; with the offset added it would name some other
    // sound.
    const int played = row.altSuitNames && AltSuitNamesFlag && id != 0 ? id + kAltSuitNamesOffset : id;
    PlaySoundId(played, !row.synchronous);
    if (waitAfter > 0) WaitAfterSound(waitAfter);
  }
  currentBase = -1;
  return true;
}

// The lead-in is started without waiting for its end. The call that follows gives it more time in
// PlaySoundId and then cuts it off.
void SoundManager::PlayLeadIn(int seat) {
  int set = -1;
  PlaySoundId(MapVoiceEvent(kLeadInEvent, seat, set), true);
  WaitAfterSound(kLeadInWait);
}

void SoundManager::StopAndClose() {
  if (device_ == 0) return;
  const std::uint32_t open = device_;
  // Cleared before the device is stopped, so that a notification or a second call arriving
  // meanwhile finds nothing open and cannot close it twice.
  device_ = 0;
  Journal("sound closed " + std::to_string(open));
  ShowSoundError(deviceApi_.Stop(open));
  ShowSoundError(deviceApi_.Close(open));
}

bool SoundManager::OpenSound(int id, const std::string& name, std::uint32_t& opened) {
  opened = 0;
  std::string path = SoundFolder() + name;
  // The CD is only asked when the file is not in the sound folder.
  if (!deviceApi_.FileExists(path) && CdFound && !CdFolder.empty()) path = AppendEditionFolder(CdFolder) + name;
  if (!deviceApi_.FileExists(path)) {
    Journal("sound " + std::to_string(id) + " missing " + name);
    return false;
  }
  const SoundError error = deviceApi_.Open(path, TheMediaLink().TableWindow(), opened);
  if (error == kSoundNoError && opened != 0) return true;
  // A missing file is only noted in the journal; other errors go to ShowSoundError.
  if (error == kSoundFileNotFound) {
    Journal("sound " + std::to_string(id) + " missing " + name);
  } else {
    ShowSoundError(error);
  }
  opened = 0;
  return false;
}

void SoundManager::PlaySoundId(int id, bool async) {
  lastSoundId = static_cast<std::int16_t>(id);
  const std::string name = library_.NameOf(id);
  if (name.empty()) {
    Journal("sound " + std::to_string(id) + " unnamed");
    return;
  }
  // Lets the sound before finish, for at most 6 times 31 = 186 ticks; the loop ends early once its
  // notification has cleared `device_`. What still plays after that is cut off.
  for (int i = 0; i < kDeviceWaits && device_ != 0; ++i) TheMediaLink().WaitTicksWithMessages(kDeviceWaitTicks);
  if (device_ != 0) StopAndClose();

  std::uint32_t opened = 0;
  if (!OpenSound(id, name, opened)) return;
  // Set before Play, so that a notification arriving during it is recognised as this sound's.
  device_ = opened;
  Journal("sound " + std::to_string(id) + " " + name + " device " + std::to_string(opened));
  const SoundError error = deviceApi_.Play(opened, TheMediaLink().TableWindow(), !async);
  if (error != kSoundNoError) {
    if (error != kSoundOutputsInUse) ShowSoundError(error);
    // A sound that did not start sends no notification: its device is closed here.
    if (device_ == opened) StopAndClose();
    return;
  }
  // A synchronous sound has ended here and is closed at once, unless `device_` was cleared or
  // replaced in the meantime.
  if (!async && device_ == opened) StopAndClose();
}

bool SoundManager::OnNotification(unsigned flags, std::uint32_t notifiedDevice) {
  if (device_ == 0 || notifiedDevice != device_) return false;
  // Only the flags 1 (successful) and 8 (failure) end the sound; superseded or aborted alone leave
  // the device open.
  if ((flags & (kSoundNotifySuccessful | kSoundNotifyFailure)) == 0) return false;
  StopAndClose();
  return true;
}

void SoundManager::ShowSoundError(SoundError error) {
  if (error == kSoundNoError) return;
  Journal("sound error " + std::to_string(error));
  if (errorShown_) return;
  // Set before the box appears, so that an error raised while it is open brings no second one.
  errorShown_ = true;
  AlertRequest request;
  request.owner = TheMediaLink().TableWindow();
  request.icon = AlertIcon::Stop;
  request.title = EnglishInterface ? "Error" : "Fehler";
  request.text = deviceApi_.ErrorText(error);
  Services().ShowAlert(request);
}

void SoundManager::Journal(const std::string& line) {
  MediaLink& link = TheMediaLink();
  if (link.JournalKept()) link.Journal(line);
}

SoundManager* TheSoundManager() { return g_manager; }

// Any earlier manager is deleted first, so pointers to it become invalid. Device and library are
// held by reference and must outlive the manager.
SoundManager* CreateSoundManager(SessionState* state, SoundDevice& device, SoundLibraryModule& library) {
  DestroySoundManager();
  g_manager = new SoundManager(device, library);
  g_manager->Load(state);
  return g_manager;
}

void DestroySoundManager() {
  delete g_manager;
  g_manager = nullptr;
}

void SignalEventToSounds(int event, int seat) {
  if (Services().IsQuitRequested() || g_manager == nullptr) return;
  const SessionState* state = g_manager->Settings();
  MediaLink& link = TheMediaLink();
  const WindowHandle window = link.TableWindow();
  if (state != nullptr && state->animationsOn != 0 && seat > 0 && window != nullptr && event != kShuffleEvent &&
      event != kCardEvent && event != kCardPlayStartEvent) {
    // Seats 1 to 3 have the film categories 17 to 19; in Skat seat 2 takes 19. When no film is
    // played, the event falls through to its sound.
    const int category = link.TableGameIndex() == kGameSkat && seat == 2 ? 19 : seat + 16;
    if (World().PlayEventFilm(window, category, link.RoomFilmVariant(), event, seat, true, false)) return;
  }
  g_manager->PlayEvent(event, seat);
}

void StopEventSound() {
  if (g_manager != nullptr) g_manager->StopAndClose();
}
