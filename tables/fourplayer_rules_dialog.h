// What the rules dialogs of the two four-player games share, each on its own controls: the player codes and
// characters of the lists, the players' rows of the rules dialogs (1704, 1804: the characters, the names,
// the own character, the session mode and the sure cards) and the end of a series in the extras dialogs
// (1703, 1803: "Ende nach", the time limit and the compulsory solos).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/services.h"
#include "frame/settings_ranges.h"
#include "frame/strings.h"
#include "tables/dialog_form.h"

class SessionState;

// The four-player player codes in the style lists and the styles each game's list offers
// (FourPlayerCodeOfEntry, FourPlayerEntryOfCode, kDokoStyleCount, kSchafStyleCount) stand in
// frame/settings_ranges.h, which a game file's codes are checked against too.
// The short label of a code's playing style (string list 1600, as the seats' boxes and the league table
// show it): the index of the label of the style that the game's rules dialog names for the code, so that a
// seat shows the style the dialog set. -1 for a code that names no style of the game: 0, the multiples of
// 5 and the codes beyond its list.
int PlayingStyle(int code, bool schafkopf);
// The character lists: entry e is character code e + 1, one more above 3 (codes 1, 2, 3, 5, 6, 7).
int CharacterCodeOfEntry(int entry);
int CharacterEntryOfCode(int code);

struct FourPlayerRulesFacts {
  bool storyMode = false;
  // The current scene's seat codes of the seat places 1..3 (1 a woman's voice, 2 a man's), 0 without.
  std::array<int, 3> seatVoices{};
};

// `count` entries of the style list from `first`.
std::vector<std::string> StyleListEntries(int first, int count);

// ---- The players' rows of a rules dialog.
struct FourPlayerSeatIds {
  int personLists[3] = {};  // the characters of seats 1..3
  int nameEdits[4] = {};    // the own name, then seats 1..3
  int ownWoman = 0;
  int sureCards = 0;
  int modeTable = 0, modeLearning = 0;
  // "Liga": a league of this game at tables of four, with its players and games per pairing.
  int modeLeague = 0, leaguePlayers = 0, leagueGames = 0;
};
void ShowFourPlayerSeats(DialogForm& form, const FourPlayerSeatIds& ids, const SessionState& session);
// A click on a kind of play: the league's numbers are typed only for a league.
void FourPlayerModeCommand(DialogForm& form, const FourPlayerSeatIds& ids, int id);
// The league's numbers when "Liga" is chosen: false (after a beep or the stop alert of their range) when one
// is missing or out of range; the session is not touched.
struct FourPlayerLeagueSizes {
  std::int32_t players = 0;
  std::int32_t gamesPerPairing = 0;
};
bool ReadFourPlayerLeague(const DialogForm& form, const FourPlayerSeatIds& ids, FourPlayerLeagueSizes& sizes,
                          WindowHandle owner);
// Stores the rows and the kind of play into the session; outside the story mode a seat whose character does
// not speak with the scene's voice of its place is noted. A league switches the server mode on (with its
// note), and the table starts again when a league begins or ends. A cup set at the Skat table stays the Skat
// table's: "4 Personen" keeps it, and the table of four plays on its own.
void StoreFourPlayerSeats(const DialogForm& form, const FourPlayerSeatIds& ids, SessionState& session,
                          const FourPlayerRulesFacts& facts, const FourPlayerLeagueSizes& league, WindowHandle owner);

// ---- The end of a series in an extras dialog.
struct FourPlayerGameEndIds {
  int endNever = 0, endPoints = 0, endGames = 0;
  int points = 0, games = 0;
  int timeOn = 0, timeNever = 0, minutes = 0;
  int compulsory = 0, compulsoryCount = 0;
  int defaults = 0;  // "Standard"
};
struct FourPlayerGameEndNumbers {
  std::int32_t points = 0, games = 0, minutes = 0, compulsoryCount = 0;
};

// The rows as the settings (DokoSettings, SchafSettings) hold them; the compulsory boxes' enabling is the
// game's own.
template <class Settings>
void ShowGameEnd(DialogForm& form, const FourPlayerGameEndIds& ids, const Settings& settings) {
  form.CheckRadio({ids.endNever, ids.endPoints, ids.endGames}, settings.gameEndMode == 4   ? ids.endPoints
                                                               : settings.gameEndMode == 8 ? ids.endGames
                                                                                           : ids.endNever);
  form.SetText(ids.points, NumberToText(settings.targetPoints));
  form.SetText(ids.games, NumberToText(settings.endAfterGames));
  const bool never = (settings.timeLimitMode & 1) != 0;
  form.CheckRadio({ids.timeOn, ids.timeNever}, never ? ids.timeNever : ids.timeOn);
  form.Enable(ids.minutes, !never);
  form.SetText(ids.minutes, NumberToText(settings.timeLimitMinutes));
  form.Check(ids.compulsory, settings.compulsorySolos != 0);
  form.SetText(ids.compulsoryCount, NumberToText(settings.compulsorySoloCount));
}

// A click on the rows: the compulsory solos stay only with "Ende nach" (and where `compulsoryAllowed`), the
// minutes follow the time limit, "Standard" shows the default numbers.
void GameEndCommand(DialogForm& form, const FourPlayerGameEndIds& ids, int id, bool compulsoryAllowed);

// OK: the typed numbers, all checked before any is stored. False when one is no number (silently), is
// negative (the minutes: below 1) or more compulsory solos than games are asked for (with the alert), or
// more compulsory solos than the settings hold (with a beep).
bool ReadGameEndNumbers(const DialogForm& form, const FourPlayerGameEndIds& ids, FourPlayerGameEndNumbers& numbers,
                        WindowHandle owner);

template <class Settings>
void StoreGameEnd(const DialogForm& form, const FourPlayerGameEndIds& ids, const FourPlayerGameEndNumbers& numbers,
                  Settings& settings) {
  settings.compulsorySolos = form.Checked(ids.compulsory);
  settings.compulsorySoloCount = static_cast<std::int16_t>(numbers.compulsoryCount);
  settings.timeLimitMode = form.Checked(ids.timeOn) ? 2 : 1;
  settings.timeLimitMinutes = numbers.minutes;
  settings.gameEndMode = form.Checked(ids.endNever) ? 1 : form.Checked(ids.endPoints) ? 4 : 8;
  settings.targetPoints = numbers.points;
  settings.endAfterGames = numbers.games;
}
