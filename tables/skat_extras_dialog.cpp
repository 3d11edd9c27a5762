/*
 * Moves the extra Skat settings between the session state and a DialogForm, and keeps dependent
 * controls in step while the dialog is open. ShowSkatExtras fills the form from the session,
 * SkatExtrasCommand reacts to clicks by changing the form alone, and AcceptSkatExtras checks the
 * numbers and then writes everything back. The tables kBockTriggers and kEndModes tie controls to
 * stored values and serve both directions, so a new trigger or end mode needs a row there. The
 * Enable functions read the form's own check marks and enabled states, so these must be set before
 * they are called.
 */
#include "tables/skat_extras_dialog.h"

#include <cstdint>

#include "frame/session_state.h"
#include "frame/settings_ranges.h"
#include "frame/strings.h"
#include "resources/skat_dialog_ids.h"

namespace {

// The trigger boxes and their bits of bockFlags (208 is the number of Bock games).
constexpr struct {
  int box;
  std::int32_t bit;
} kBockTriggers[] = {
    {IDC_EXTRA_BOCK_GRAND_120, 2},     {IDC_EXTRA_BOCK_60, 4},          {IDC_EXTRA_BOCK_GRAND_HAND, 8},
    {IDC_EXTRA_BOCK_KONTRA_WON, 16},   {IDC_EXTRA_BOCK_KONTRA_RE, 32},  {IDC_EXTRA_BOCK_SCHNEIDER, 64},
    {IDC_EXTRA_BOCK_KONTRA_LOST, 256}, {IDC_EXTRA_BOCK_DEFENDERS_SCHNEIDER, 128},
};
// Joins all trigger bits at compile time, here 2 + 4 + 8 + 16 + 32 + 64 + 128 + 256 = 510. A box
// added to the table without a matching change of kSkatBockTriggers stops the build.
constexpr std::int32_t TriggerBits() {
  std::int32_t bits = 0;
  for (const auto& trigger : kBockTriggers) bits |= trigger.bit;
  return bits;
}
static_assert(TriggerBits() == kSkatBockTriggers, "a game file's Bock switches are checked against these");
constexpr struct {
  int button;
  std::int32_t mode;
} kEndModes[] = {
    {IDC_EXTRA_END_NEVER, 1}, {IDC_EXTRA_END_BIERLACHS, 2}, {IDC_EXTRA_END_TARGET, 4}, {IDC_EXTRA_END_GAMES, 8}};
// Showing tests only the lowest bit of the stored mode: 1 is odd and means no limit, 2 is even and
// means a limit. A stored 0 therefore also shows as a time limit.
constexpr std::int16_t kNoTimeLimit = 1, kTimeLimit = 2;

constexpr int kMustBePositiveList = 1501, kMustBePositiveItem = 157;  // "Die Zahl '^1' muß positiv (> 0) sein."
constexpr int kMustBeNegativeList = 1501, kMustBeNegativeItem = 156;  // "Die Zahl '^1' muß negativ (< 0) sein."
constexpr int kTooManySolosList = 1600, kTooManySolosItem = 107;

// The numbers of "&Default".
constexpr const char* kDefaultBierlachs = "-501";
constexpr const char* kDefaultMinutes = "100";
constexpr const char* kDefaultGames = "24";
constexpr const char* kDefaultTargetPoints = "100";
constexpr const char* kDefaultBockGames = "3";


// For the other session kinds AcceptSkatRules sets the game end to never, so the group has nothing
// to choose there.
bool EndGroupUsable(int sessionKind) { return sessionKind == kPlainTable || sessionKind == kLearningMode; }

// Both tests are needed: in a disabled end group the time limit button can still be checked, and
// the minutes must stay closed then.
void EnableTimeMinutes(DialogForm& form) {
  form.Enable(IDC_EXTRA_TIME_MINUTES, form.Enabled(IDC_EXTRA_TIME_LIMIT) && form.Checked(IDC_EXTRA_TIME_LIMIT));
}

}  // namespace

// Switching off also clears the triggers, so switching Bock on again in the open dialog starts
// with none checked. The text of the number of games is kept in both cases.
void EnableBockChoices(DialogForm& form, bool off) {
  for (const auto& trigger : kBockTriggers) {
    form.Enable(trigger.box, !off);
    if (off) form.Check(trigger.box, false);
  }
  form.Enable(IDC_EXTRA_BOCK_GAMES, !off);
}

// Follows the button for a fixed number of games, but only while that button is enabled itself; a
// checked button in a disabled group keeps both controls closed.
void EnableCompulsorySoloChoice(DialogForm& form) {
  const bool on = form.Enabled(IDC_EXTRA_END_GAMES) && form.Checked(IDC_EXTRA_END_GAMES);
  form.Enable(IDC_EXTRA_COMPULSORY, on);
  form.Enable(IDC_EXTRA_COMPULSORY_COUNT, on);
}

void EnableGameEndChoices(DialogForm& form, bool off) {
  // The range comes first because the two calls after it read the enabled state of buttons in the
  // end group. In the opposite order they would follow the state from before the change.
  form.EnableRange(IDC_EXTRA_END_NEVER, IDC_EXTRA_NO_TIME_LIMIT, !off);
  EnableTimeMinutes(form);
  EnableCompulsorySoloChoice(form);
}

DialogForm ShowSkatExtras(const SessionState& s, int sessionKind) {
  DialogForm form;
  form.Check(IDC_EXTRA_BOCK, s.bockFlags != 0);
  for (const auto& trigger : kBockTriggers) form.Check(trigger.box, (s.bockFlags & trigger.bit) != 0);
  form.SetText(IDC_EXTRA_BOCK_GAMES, NumberToText(s.bockGames));
  // Runs after the triggers were checked from the session: with flags of 0 it disables them,
  // otherwise it leaves their check marks alone.
  EnableBockChoices(form, s.bockFlags == 0);
  // The modes are compared as whole values, not as bits. A stored mode without a row, such as 3,
  // leaves "never" checked.
  int endButton = IDC_EXTRA_END_NEVER;
  for (const auto& end : kEndModes)
    if (s.gameEndMode == end.mode) endButton = end.button;
  form.CheckRadio({IDC_EXTRA_END_NEVER, IDC_EXTRA_END_BIERLACHS, IDC_EXTRA_END_TARGET, IDC_EXTRA_END_GAMES},
                  endButton);
  form.SetText(IDC_EXTRA_BIERLACHS_LIMIT, NumberToText(s.bierlachsLimit));
  form.SetText(IDC_EXTRA_TARGET_POINTS, NumberToText(s.targetPoints));
  form.SetText(IDC_EXTRA_END_AFTER_GAMES, NumberToText(s.endAfterGames));
  form.CheckRadio({IDC_EXTRA_TIME_LIMIT, IDC_EXTRA_NO_TIME_LIMIT},
                  (s.timeLimitMode & 1) == 0 ? IDC_EXTRA_TIME_LIMIT : IDC_EXTRA_NO_TIME_LIMIT);
  form.SetText(IDC_EXTRA_TIME_MINUTES, NumberToText(s.timeLimitMinutes));
  form.Check(IDC_EXTRA_COMPULSORY, s.compulsorySolos != 0);
  form.SetText(IDC_EXTRA_COMPULSORY_COUNT, NumberToText(s.compulsorySoloCount));
  EnableGameEndChoices(form, !EndGroupUsable(sessionKind));
  return form;
}

// Expects the form to hold the clicked control's new state already, since the branches read the
// check marks to decide what to enable.
void SkatExtrasCommand(DialogForm& form, int id) {
  switch (id) {
    case IDC_EXTRA_BOCK:
      EnableBockChoices(form, !form.Checked(IDC_EXTRA_BOCK));
      break;
    case IDC_EXTRA_END_NEVER:
    case IDC_EXTRA_END_BIERLACHS:
    case IDC_EXTRA_END_TARGET:
    case IDC_EXTRA_END_GAMES:
      // Compulsory solos belong to a series of a fixed number of games.
      if (id != IDC_EXTRA_END_GAMES) form.Check(IDC_EXTRA_COMPULSORY, false);
      EnableCompulsorySoloChoice(form);
      break;
    case IDC_EXTRA_TIME_LIMIT:
    case IDC_EXTRA_NO_TIME_LIMIT:
      EnableTimeMinutes(form);
      break;
    case IDC_EXTRA_DEFAULT:
      ShowSkatExtrasDefaults(form);
      break;
    default:
      break;
  }
}

// Replaces five texts only. Check marks, radio buttons, enabled states and the number of
// compulsory solos stay as they are.
void ShowSkatExtrasDefaults(DialogForm& form) {
  form.SetText(IDC_EXTRA_BIERLACHS_LIMIT, kDefaultBierlachs);
  form.SetText(IDC_EXTRA_TIME_MINUTES, kDefaultMinutes);
  form.SetText(IDC_EXTRA_END_AFTER_GAMES, kDefaultGames);
  form.SetText(IDC_EXTRA_TARGET_POINTS, kDefaultTargetPoints);
  form.SetText(IDC_EXTRA_BOCK_GAMES, kDefaultBockGames);
}

bool AcceptSkatExtras(const DialogForm& form, SessionState& s, WindowHandle owner) {
  // All six fields are read whatever is checked or enabled, so an unreadable text in a disabled
  // field also keeps the dialog open. The values go into locals, which leaves the session
  // untouched until the last check has passed.
  std::int32_t bockGames = 0, bierlachs = 0, target = 0, games = 0, minutes = 0, solos = 0;
  // Each number as its field holds it: the Bierlachs limit signed, the others not.
  if (!ReadFormNumber(form.Text(IDC_EXTRA_BOCK_GAMES), false, kBockGamesRange.lowest, kBockGamesRange.highest,
                      bockGames) ||
      !ReadFormNumber(form.Text(IDC_EXTRA_BIERLACHS_LIMIT), true, kLeastInt32, kMostInt32, bierlachs) ||
      !ReadFormNumber(form.Text(IDC_EXTRA_TARGET_POINTS), false, kTargetPointsRange.lowest,
                      kTargetPointsRange.highest, target) ||
      !ReadFormNumber(form.Text(IDC_EXTRA_END_AFTER_GAMES), false, kEndAfterGamesRange.lowest,
                      kEndAfterGamesRange.highest, games) ||
      !ReadFormNumber(form.Text(IDC_EXTRA_TIME_MINUTES), false, 0, kSkatTimeLimitMinutesRange.highest, minutes) ||
      !ReadFormNumber(form.Text(IDC_EXTRA_COMPULSORY_COUNT), false, kCompulsorySoloCountRange.lowest,
                      kCompulsorySoloCountRange.highest, solos)) {
    PlayBeep();
    return false;
  }
  // The minutes were read with 0 as lower limit instead of the range's lowest value, so that a
  // number that is too small gets this alert, which quotes it, and not just the beep.
  if (minutes < kSkatTimeLimitMinutesRange.lowest) {
    ShowStopAlertFor(owner, kMustBePositiveList, kMustBePositiveItem, form.Text(IDC_EXTRA_TIME_MINUTES));
    return false;
  }
  // Compared even when compulsory solos are off: 5 solos with 4 games are refused, 4 with 4 are
  // accepted.
  if (solos > games) {
    ShowStopAlertFor(owner, kTooManySolosList, kTooManySolosItem);
    return false;
  }
  // The field was read over the whole 32-bit range for the same reason: a readable number outside
  // the limit's range is quoted in the alert.
  if (!kBierlachsLimitRange.Holds(bierlachs)) {
    ShowStopAlertFor(owner, kMustBeNegativeList, kMustBeNegativeItem, form.Text(IDC_EXTRA_BIERLACHS_LIMIT));
    return false;
  }

  // The on bit is stored beside the triggers, so Bock without a trigger still differs from Bock
  // switched off. With the boxes for 2 and 4 checked the result is kSkatBockOn | 2 | 4; without
  // Bock it is 0.
  std::int32_t bock = 0;
  if (form.Checked(IDC_EXTRA_BOCK)) {
    bock = kSkatBockOn;
    for (const auto& trigger : kBockTriggers)
      if (form.Checked(trigger.box)) bock |= trigger.bit;
  }
  s.bockFlags = bock;
  s.bockGames = static_cast<std::int16_t>(bockGames);
  // Should no end button be checked, the session keeps its former mode.
  for (const auto& end : kEndModes)
    if (form.Checked(end.button)) s.gameEndMode = end.mode;
  s.bierlachsLimit = bierlachs;
  s.targetPoints = target;
  s.endAfterGames = games;
  s.timeLimitMode = form.Checked(IDC_EXTRA_TIME_LIMIT) ? kTimeLimit : kNoTimeLimit;
  s.timeLimitMinutes = static_cast<std::int16_t>(minutes);
  s.compulsorySolos = form.Checked(IDC_EXTRA_COMPULSORY);
  s.compulsorySoloCount = static_cast<std::int16_t>(solos);
  return true;
}
