#include "tables/skat_sound_dialog.h"

#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "resources/skat_dialog_ids.h"

namespace {

constexpr int kCategoryBoxes = IDC_SOUND_LAST_CATEGORY - IDC_SOUND_FIRST_CATEGORY + 1;
// Events of the test buttons 141..146: greeting, shuffle, a bidding remark, card played, game won, lost.
constexpr int kTestEvents[] = {1500, 1501, 1509, 1503, 1505, 1504};

int Category(int box) { return box - IDC_SOUND_FIRST_CATEGORY; }

}  // namespace

DialogForm ShowSound(const SessionState& s, int soundSwitch) {
  DialogForm form;
  for (int box = IDC_SOUND_FIRST_CATEGORY; box <= IDC_SOUND_LAST_CATEGORY; ++box)
    form.Check(box, s.soundCategories[Category(box)] != 0);
  form.Check(soundSwitch, s.soundsOn != 0);
  EnableSoundChoices(form, s.soundsOn != 0);
  static_assert(kCategoryBoxes <= kSoundCategoryCount);
  return form;
}

DialogForm ShowSkatSound(const SessionState& s) { return ShowSound(s, IDC_SOUND_ON); }

void EnableSoundChoices(DialogForm& form, bool on) {
  form.EnableRange(IDC_SOUND_FIRST_CATEGORY, IDC_SOUND_LAST_CATEGORY, on);
}

int SoundTestEvent(int button) {
  if (button < IDC_SOUND_FIRST_TEST || button > IDC_SOUND_LAST_TEST) return 0;
  return kTestEvents[button - IDC_SOUND_FIRST_TEST];
}

void StoreSound(const DialogForm& form, SessionState& s, const SoundRecordFields& record, int soundSwitch) {
  s.soundsOn = form.Checked(soundSwitch);
  if (record.soundOnCopy != nullptr) *record.soundOnCopy = form.Checked(soundSwitch);
  if (record.settingsTouched != nullptr) *record.settingsTouched = 1;
  for (int box = IDC_SOUND_FIRST_CATEGORY; box <= IDC_SOUND_LAST_CATEGORY; ++box)
    s.soundCategories[Category(box)] = form.Checked(box);
  // The calls are played under the session's switch at every table; the game's record keeps the box too,
  // as its game files carry it.
  if (record.announcementSounds != nullptr) *record.announcementSounds = form.Checked(IDC_SOUND_ANNOUNCEMENTS);
}

void StoreSkatSound(const DialogForm& form, SessionState& s, DokoSettings& doko) {
  StoreSound(form, s, {&doko.soundOnCopy, &doko.announcementSounds, &doko.settingsTouched}, IDC_SOUND_ON);
}
