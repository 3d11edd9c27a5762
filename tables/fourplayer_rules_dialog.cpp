/*
 * Moves the player rows, the kind of play and the end of a series between dialog controls and
 * settings, for both four-player games. Each dialog passes its own control ids, so nothing here
 * depends on one layout. Showing fills the form, the command functions keep dependent fields
 * enabled or disabled, and reading checks typed numbers into a local copy before the caller's
 * record changes. The league's numbers have to be read successfully before StoreFourPlayerSeats,
 * which takes them unchecked.
 */
#include "tables/fourplayer_rules_dialog.h"

#include <algorithm>
#include <climits>

#include "club/four_player_league.h"
#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "tables/rules_dialog_texts.h"
#include "tables/skat_rules_dialog.h"
#include "tables/text_lists.h"

int PlayingStyle(int code, bool schafkopf) {
  // The labels of the main engine's five levels stand from 144 on, four styles each; those of the V4
  // build's three levels from 190 on.
  constexpr int kFirstLevelLabel = 144, kFirstBuildLabel = 190, kMainEngineStyles = 24;
  if (code < 1 || code % 5 == 0) return -1;
  const int entry = FourPlayerEntryOfCode(code);
  if (entry >= (schafkopf ? kSchafStyleCount : kDokoStyleCount)) return -1;
  // Entry 23 gives label 167, the last of the first run; entry 24 starts the second run at 190.
  return entry < kMainEngineStyles ? kFirstLevelLabel + entry : kFirstBuildLabel + entry - kMainEngineStyles;
}
// Entry 2 gives code 3 and entry 3 gives code 5, because code 4 is left out. A negative entry
// counts as the first and gives code 1.
int CharacterCodeOfEntry(int entry) {
  const int code = std::max(entry, 0) + 1;
  return code > 3 ? code + 1 : code;
}
// The reverse step: code 5 gives 5 - 1 - 1 = 3. Code 0 is held at entry 0, so the result can
// always be selected in the list.
int CharacterEntryOfCode(int code) { return std::max(0, code - 1 - (code > 3 ? 1 : 0)); }

std::vector<std::string> StyleListEntries(int first, int count) {
  std::vector<std::string> entries;
  for (int i = 0; i < count; ++i) entries.push_back(LoadListString(kStyleList, first + i));
  return entries;
}

// ---- The players' rows.

namespace {

constexpr int kCharacterCount = 6;
// The alerts of a league's sizes, as at the Skat table.
constexpr int kLeagueSizeList = 192, kLeaguePlayersItem = 2, kPairingGamesItem = 3;

}  // namespace

void ShowFourPlayerSeats(DialogForm& form, const FourPlayerSeatIds& ids, const SessionState& s) {
  const std::vector<std::string> persons = StyleListEntries(kFirstCharacter, kCharacterCount);
  for (int i = 0; i < 3; ++i) {
    form.entries[ids.personLists[i]] = persons;
    form.Select(ids.personLists[i], CharacterEntryOfCode(s.personCodes[i + 1]));
  }
  for (int i = 0; i < 4; ++i) form.SetText(ids.nameEdits[i], FieldText(s.playerNames[i], kPlayerNameSize));
  form.Check(ids.ownWoman, s.personCodes[0] < 4);
  form.Check(ids.sureCards, s.noSureCardsDisplay == 0);
  // Any mode other than learning and league shows as the plain table, a cup included;
  // StoreFourPlayerSeats finds the cup again from the session.
  form.Check(ids.modeTable, s.sessionMode != kLearningMode && s.sessionMode != kLeague);
  form.Check(ids.modeLearning, s.sessionMode == kLearningMode);
  form.Check(ids.modeLeague, s.sessionMode == kLeague);
  form.SetText(ids.leaguePlayers, NumberToText(s.leagueParticipants));
  form.SetText(ids.leagueGames, NumberToText(s.gamesPerPairing));
  // Id 0 stands for no click: it passes the command's guard and sets the league fields' enabling
  // from the mode just checked.
  FourPlayerModeCommand(form, ids, 0);
}

void FourPlayerModeCommand(DialogForm& form, const FourPlayerSeatIds& ids, int id) {
  if (id != 0 && id != ids.modeTable && id != ids.modeLearning && id != ids.modeLeague) return;
  const bool league = form.Checked(ids.modeLeague);
  form.Enable(ids.leaguePlayers, league);
  form.Enable(ids.leagueGames, league);
}

bool ReadFourPlayerLeague(const DialogForm& form, const FourPlayerSeatIds& ids, FourPlayerLeagueSizes& sizes,
                          WindowHandle owner) {
  // Without a league the number fields are not looked at, so leftover text there cannot block OK,
  // and `sizes` stays as it was.
  if (!form.Checked(ids.modeLeague)) return true;
  FourPlayerLeagueSizes read;
  if (!ReadFormNumber(form.Text(ids.leaguePlayers), false, 0, INT32_MAX, read.players) ||
      !ReadFormNumber(form.Text(ids.leagueGames), false, 0, INT32_MAX, read.gamesPerPairing)) {
    PlayBeep();
    return false;
  }
  if (!kLeaguePlayersRange.Holds(read.players)) {
    ShowStopAlertFor(owner, kLeagueSizeList, kLeaguePlayersItem);
    return false;
  }
  if (!kRulesGamesPerPairingRange.Holds(read.gamesPerPairing)) {
    ShowStopAlertFor(owner, kLeagueSizeList, kPairingGamesItem);
    return false;
  }
  sizes = read;
  return true;
}

void StoreFourPlayerSeats(const DialogForm& form, const FourPlayerSeatIds& ids, SessionState& s,
                          const FourPlayerRulesFacts& facts, const FourPlayerLeagueSizes& league, WindowHandle owner) {
  for (int i = 0; i < 4; ++i) StoreFormText(form.Text(ids.nameEdits[i]), s.playerNames[i], kPlayerNameSize);
  // Kept because the session's mode is overwritten below, while the cup, the switch to a league
  // and the restart all depend on the old one.
  const std::int16_t modeBefore = s.sessionMode;
  std::int16_t mode = kPlainTable;
  if (form.Checked(ids.modeLeague)) {
    mode = kLeague;
  } else if (form.Checked(ids.modeLearning)) {
    mode = kLearningMode;
  } else if (modeBefore == kCup) {
    mode = kCup;
  }
  if (mode == kLeague) {
    s.leagueParticipants = static_cast<std::int16_t>(league.players);
    s.gamesPerPairing = static_cast<std::int16_t>(league.gamesPerPairing);
    std::int32_t pairings = 0;
    s.leagueRounds = CountFourPlayerRounds(league.players, pairings);
    // Only the change into a league goes through ApplySessionMode; a league that merely gets new
    // numbers neither repeats it nor asks for a restart.
    if (modeBefore != kLeague) {
      bool switched = false;
      ApplySessionMode(s, switched, kLeague, owner);
    }
  }
  s.sessionMode = mode;
  // A league begins or ends with the next table.
  if ((mode == kLeague) != (modeBefore == kLeague)) RestartRequested = true;
  s.personCodes[0] = form.Checked(ids.ownWoman) ? kOwnWoman : kOwnMan;
  for (int i = 0; i < 3; ++i) s.personCodes[i + 1] = CharacterCodeOfEntry(form.Selection(ids.personLists[i]));
  s.noSureCardsDisplay = form.Checked(ids.sureCards) ? 0 : 1;
  // Comes after the codes are stored, since each seat's new character is compared with the voice
  // of its place.
  if (!facts.storyMode)
    for (int i = 0; i < 3; ++i) NoteVoice(facts.seatVoices[static_cast<std::size_t>(i)], s.personCodes[i + 1], owner);
}

// ---- The end of a series.

void GameEndCommand(DialogForm& form, const FourPlayerGameEndIds& ids, int id, bool compulsoryAllowed) {
  if (id == ids.endNever || id == ids.endPoints || id == ids.endGames) {
    // Reads the radio's state, not the id, so the form must already hold the click's result.
    // Leaving the end by games clears the compulsory tick, and coming back does not restore it.
    const bool games = form.Checked(ids.endGames);
    if (!games) form.Check(ids.compulsory, false);
    form.Enable(ids.compulsory, games && compulsoryAllowed);
    form.Enable(ids.compulsoryCount, games && compulsoryAllowed);
  } else if (id == ids.timeOn || id == ids.timeNever) {
    form.Enable(ids.minutes, form.Checked(ids.timeOn));
  } else if (id == ids.defaults) {
    // Only the three texts change; the chosen end, the time limit and the compulsory solos stay as
    // they are.
    form.SetText(ids.minutes, "100");
    form.SetText(ids.games, "24");
    form.SetText(ids.points, "100");
  }
}

bool ReadGameEndNumbers(const DialogForm& form, const FourPlayerGameEndIds& ids, FourPlayerGameEndNumbers& numbers,
                        WindowHandle owner) {
  FourPlayerGameEndNumbers read;
  struct Typed {
    int id;
    std::int32_t* value;
    SettingRange range;
  };
  for (const Typed& t : {Typed{ids.points, &read.points, kTargetPointsRange},
                         Typed{ids.games, &read.games, kEndAfterGamesRange},
                         Typed{ids.minutes, &read.minutes, kFourPlayerTimeLimitMinutesRange},
                         Typed{ids.compulsoryCount, &read.compulsoryCount, kCompulsorySoloCountRange}}) {
    // The full integer range is let through here so that a negative number reaches the range test
    // below and gets its alert instead of a silent refusal.
    if (!ReadFormNumber(form.Text(t.id), true, INT32_MIN, INT32_MAX, *t.value)) return false;
    if (*t.value < t.range.lowest) {
      std::string text = form.Text(t.id);
      // The alert quotes the typed text, cut to 20 characters.
      if (text.size() > 20) text.resize(20);
      ShowStopAlertFor(owner, kTableList, kPositiveItem, text);
      return false;
    }
    // More than the settings' word holds (the compulsory solos), as the Skat extras refuse it.
    if (*t.value > t.range.highest) {
      PlayBeep();
      return false;
    }
  }
  // Compared after the loop because it needs both numbers: 24 solos in 24 games pass, 25 are
  // refused. The test applies whichever end of the series is chosen.
  if (read.compulsoryCount > read.games) {
    ShowStopAlertFor(owner, kGeneralList, kCompulsoryItem);
    return false;
  }
  numbers = read;
  return true;
}
