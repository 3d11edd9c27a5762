/*
 * Carries the Skat rules, players and play mode from the session state into a DialogForm and back.
 * ShowSkatRules builds the form, SkatRulesCommand keeps it consistent after each click, and
 * AcceptSkatRules stores it, with the sizes of a league or cup checked first because only they can
 * refuse. Two groups of controls depend on others: official rules set and lock the rule block, and
 * the play mode decides which player and size fields can be used. A changed play mode goes through
 * ApplySessionMode, which may also switch the server mode and reports that to the caller through
 * `switched`.
 */
#include "tables/skat_rules_dialog.h"

#include <algorithm>
#include <cmath>

#include "club/league_rounds.h"
#include "frame/frame_values.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/settings_ranges.h"
#include "frame/strings.h"
#include "resources/skat_dialog_ids.h"
#include "tables/rules_dialog_texts.h"
#include "tables/skat_play_styles.h"

namespace {

constexpr std::initializer_list<int> kModeButtons = {IDC_RULES_MODE_TABLE, IDC_RULES_MODE_LEARNING,
                                                     IDC_RULES_MODE_LEAGUE, IDC_RULES_MODE_CUP};
constexpr std::int16_t kOfficialUntil1998 = 1, kOfficialFrom1999 = 2;
// The same value as the "never" row of the end modes in the extra settings.
constexpr std::int32_t kGameEndNever = 1;

// A cup's tables.
constexpr std::int32_t kCupPlayersPerTable = 3;
// "Pokal" with no sensible number of days shows a cup of 4 days and its 24 players.
constexpr std::int32_t kCupSuggestedMinDays = 3;
// Both texts belong together: 4 days give 3 * 2^3 = 24 players, the formula of ReadSessionSizes.
// Change them as a pair.
constexpr const char* kCupSuggestedDays = "4";
constexpr const char* kCupSuggestedPlayers = "24";

constexpr int kLeaguePlayersList = 192, kLeaguePlayersItem = 2;
constexpr int kPairingGamesList = 192, kPairingGamesItem = 3;
constexpr int kCupDaysList = 192, kCupDaysItem = 6;
constexpr int kModeList = 1501, kServerOnItem = 97, kServerOffItem = 99;

// The rules that official rules fix, and the two that hang on a box of them.
constexpr int kRuleBlock[] = {IDC_RULES_PERFORMANCE,    IDC_RULES_RAMSCH,      IDC_RULES_KONTRA_RE,
                              IDC_RULES_HAND_LOST_DOUBLE, IDC_RULES_GRAND_20,  IDC_RULES_GRAND_24,
                              IDC_RULES_OUVERT_24,      IDC_RULES_OUVERT_30,   IDC_RULES_OUVERT_36,
                              IDC_RULES_SCHNEIDER_90,   IDC_RULES_SCHNEIDER_91};

bool OfficialChecked(const DialogForm& form) {
  return form.Checked(IDC_RULES_OFFICIAL_98) || form.Checked(IDC_RULES_OFFICIAL_99);
}

// The three dependent boxes open only when the block is unlocked and the box they hang on is
// checked, so the check marks must be final before this call. It changes no check mark itself;
// clearing a dependent box is left to the callers. IDC_RULES_DISCARDED_LOST is not in the block
// and stays free under official rules.
void EnableRuleBlock(DialogForm& form, bool locked) {
  for (int id : kRuleBlock) form.Enable(id, !locked);
  form.Enable(IDC_RULES_JUNGFRAU_ZERO, !locked && form.Checked(IDC_RULES_RAMSCH));
  form.Enable(IDC_RULES_POINTS_AS_LOSS, !locked && form.Checked(IDC_RULES_RAMSCH));
  form.Enable(IDC_RULES_KONTRA_ALWAYS, !locked && form.Checked(IDC_RULES_KONTRA_RE));
}

// A session mode without a button of its own shows as the plain table.
int ModeButtonOf(int mode) {
  switch (mode) {
    case kLearningMode: return IDC_RULES_MODE_LEARNING;
    case kLeague: return IDC_RULES_MODE_LEAGUE;
    case kCup: return IDC_RULES_MODE_CUP;
    default: return IDC_RULES_MODE_TABLE;
  }
}

// Entry 0 is label `start`, not label 0, so every selection has to be shifted by `start` in both
// directions. With a start of 12 the list has 24 entries.
std::vector<std::string> StyleEntries(int start) {
  std::vector<std::string> entries;
  for (int label = start; label < kSkatStyleLabelCount; ++label) entries.push_back(SkatStyleLabel(label));
  return entries;
}

// The list position that shows the code's label (the lists begin at `start`).
int PositionOfLabel(int label, int start) { return std::max(label - start, 0); }

// The sizes of a league or cup. False (after a beep or a stop alert) when a number is missing or out of
// its range; only the numbers the person can type in that kind are read.
bool ReadSessionSizes(const DialogForm& form, SessionState& s, int kind, WindowHandle owner) {
  const bool league = kind == kLeague;
  std::int32_t players = 0, days = 0, games = 0, rounds = 0;
  // One size is typed and the others are worked out: a league takes the participants and counts
  // its rounds from them, a cup takes the days and gets its players from those. This matches the
  // fields that EnableModeControls opens.
  const int typed = league ? IDC_RULES_PARTICIPANTS : IDC_RULES_ROUNDS;
  std::int32_t& number = league ? players : days;
  // The wide limits let a readable number through to the range checks below, which answer with an
  // alert that fits the field instead of a beep.
  if (!ReadFormNumber(form.Text(typed), false, 0, INT32_MAX, number)) {
    PlayBeep();
    return false;
  }
  if (league) {
    if (!kLeaguePlayersRange.Holds(players)) {
      ShowStopAlertFor(owner, kLeaguePlayersList, kLeaguePlayersItem);
      return false;
    }
    // CountLeagueRounds needs this second result variable; its value is not used here.
    std::int32_t combinations = 0;
    rounds = CountLeagueRounds(players, combinations);
  }
  if (!ReadFormNumber(form.Text(IDC_RULES_GAMES_PER_PAIRING), false, 0, INT32_MAX, games)) return false;
  if (!kRulesGamesPerPairingRange.Holds(games)) {
    ShowStopAlertFor(owner, kPairingGamesList, kPairingGamesItem);
    return false;
  }
  if (!league) {
    if (!kCupDaysRange.Holds(days)) {
      ShowStopAlertFor(owner, kCupDaysList, kCupDaysItem);
      return false;
    }
    // Each further day doubles the field: 1 day gives 3 players, 2 days 6, 4 days 24. The range
    // check above has to come first because it bounds the exponent.
    players = static_cast<std::int32_t>(std::lround(kCupPlayersPerTable * std::pow(2.0, days - 1)));
    rounds = days;
  }
  // The first write to the session. Every refusal lies above it, so a false result leaves the old
  // sizes in place.
  s.leagueParticipants = static_cast<std::int16_t>(players);
  s.gamesPerPairing = static_cast<std::int16_t>(games);
  s.leagueRounds = rounds;
  return true;
}

}  // namespace

// Switching on overwrites the rule rows with the official values; switching off only unlocks them
// and leaves those values standing, since the earlier choice is not kept. The two official
// versions differ in two rows: from 1999 Grand Ouvert counts 24 and a lost Hand game doubles,
// before that it is 36 without doubling.
void ApplyOfficialRules(DialogForm& form, bool on, bool from1999) {
  if (on) {
    form.Check(IDC_RULES_PERFORMANCE);
    for (int id : {IDC_RULES_RAMSCH, IDC_RULES_JUNGFRAU_ZERO, IDC_RULES_POINTS_AS_LOSS, IDC_RULES_KONTRA_RE,
                   IDC_RULES_KONTRA_ALWAYS})
      form.Check(id, false);
    form.CheckRadio({IDC_RULES_GRAND_20, IDC_RULES_GRAND_24}, IDC_RULES_GRAND_24);
    form.CheckRadio({IDC_RULES_SCHNEIDER_90, IDC_RULES_SCHNEIDER_91}, IDC_RULES_SCHNEIDER_90);
    form.CheckRadio({IDC_RULES_OUVERT_24, IDC_RULES_OUVERT_30, IDC_RULES_OUVERT_36},
                    from1999 ? IDC_RULES_OUVERT_24 : IDC_RULES_OUVERT_36);
    form.Check(IDC_RULES_HAND_LOST_DOUBLE, from1999);
  }
  // Comes last because it reads the Ramsch and Kontra boxes, which were cleared above.
  EnableRuleBlock(form, on);
}

// Takes the button instead of reading the form, so it serves both the opening dialog and a click.
// A cup leaves the participants closed because their number follows from the days.
void EnableModeControls(DialogForm& form, int modeButton) {
  const bool table = modeButton == IDC_RULES_MODE_TABLE || modeButton == IDC_RULES_MODE_LEARNING;
  const bool league = modeButton == IDC_RULES_MODE_LEAGUE;
  for (int id : {IDC_RULES_NAME_1, IDC_RULES_NAME_2, IDC_RULES_PERSON_1, IDC_RULES_PERSON_2, IDC_RULES_STYLE_1,
                 IDC_RULES_STYLE_2})
    form.Enable(id, table);
  form.Enable(IDC_RULES_PARTICIPANTS, league);
  form.Enable(IDC_RULES_GAMES_PER_PAIRING, !table);
  form.Enable(IDC_RULES_ROUNDS, !table && !league);
  form.Enable(IDC_RULES_STYLES, !table);
}

// Learning mode is also the answer when no mode button is checked.
int SessionKindOfForm(const DialogForm& form) {
  if (form.Checked(IDC_RULES_MODE_LEAGUE)) return kLeague;
  if (form.Checked(IDC_RULES_MODE_TABLE)) return kPlainTable;
  if (form.Checked(IDC_RULES_MODE_CUP)) return kCup;
  return kLearningMode;
}

DialogForm ShowSkatRules(const SessionState& s, const SkatRulesFacts& facts) {
  DialogForm form;
  const int start = SkatStyleListStart(facts.storyMode, facts.pubKind);
  for (int list : {IDC_RULES_STYLE_1, IDC_RULES_STYLE_2, IDC_RULES_SUGGESTION})
    form.entries[list] = StyleEntries(start);
  std::vector<std::string> persons;
  for (int p = 0; p < kSkatPersonCount; ++p) persons.push_back(SkatPersonLabel(p));
  form.entries[IDC_RULES_PERSON_1] = persons;
  form.entries[IDC_RULES_PERSON_2] = persons;

  // The two computer players sit at places 1 and 3 of the person codes and names, but at places 1
  // and 2 of the Skat player codes. AcceptSkatRules writes back to the same places.
  form.Select(IDC_RULES_PERSON_1, PersonPositionOfCode(s.personCodes[1]));
  form.Select(IDC_RULES_PERSON_2, PersonPositionOfCode(s.personCodes[3]));
  form.Select(IDC_RULES_STYLE_1, PositionOfLabel(StyleLabelOfSeatCode(s.skatPlayerCodes[1]), start));
  form.Select(IDC_RULES_STYLE_2, PositionOfLabel(StyleLabelOfSeatCode(s.skatPlayerCodes[2]), start));
  form.Select(IDC_RULES_SUGGESTION, PositionOfLabel(StyleLabelOfSuggestionCode(s.skatSuggestionCode), start));

  form.SetText(IDC_RULES_OWN_NAME, FieldText(s.playerNames[0], kPlayerNameSize));
  form.SetText(IDC_RULES_NAME_1, FieldText(s.playerNames[1], kPlayerNameSize));
  form.SetText(IDC_RULES_NAME_2, FieldText(s.playerNames[3], kPlayerNameSize));
  // The women have the person codes 1 to 3, so any lower or equal code checks the box.
  form.Check(IDC_RULES_OWN_WOMAN, s.personCodes[0] < 4);
  form.Check(IDC_RULES_PERFORMANCE, s.performanceRating != 0);
  form.Check(IDC_RULES_RAMSCH, s.skatRamsch != 0);
  form.Check(IDC_RULES_JUNGFRAU_ZERO, s.skatJungfrauZero != 0);
  form.Check(IDC_RULES_POINTS_AS_LOSS, s.skatPointsAsLoss != 0);
  form.Check(IDC_RULES_KONTRA_RE, s.skatKontraRe != 0);
  form.Check(IDC_RULES_KONTRA_ALWAYS, s.skatKontraAlways != 0);
  form.Check(IDC_RULES_HAND_LOST_DOUBLE, s.skatHandLostDouble != 0);
  form.Check(IDC_RULES_DISCARDED_LOST, s.skatDiscardedLost != 0);
  form.CheckRadio({IDC_RULES_GRAND_20, IDC_RULES_GRAND_24},
                  s.skatGrandValue24 != 0 ? IDC_RULES_GRAND_24 : IDC_RULES_GRAND_20);
  // A stored value other than 24 or 30 shows as 36.
  form.CheckRadio({IDC_RULES_OUVERT_24, IDC_RULES_OUVERT_30, IDC_RULES_OUVERT_36},
                  s.skatGrandOuvertValue == 24   ? IDC_RULES_OUVERT_24
                  : s.skatGrandOuvertValue == 30 ? IDC_RULES_OUVERT_30
                                                 : IDC_RULES_OUVERT_36);
  form.CheckRadio({IDC_RULES_SCHNEIDER_90, IDC_RULES_SCHNEIDER_91},
                  s.skatSchneider91 != 0 ? IDC_RULES_SCHNEIDER_91 : IDC_RULES_SCHNEIDER_90);
  form.Check(IDC_RULES_OFFICIAL_98, s.skatOfficialRules == kOfficialUntil1998);
  form.Check(IDC_RULES_OFFICIAL_99, s.skatOfficialRules == kOfficialFrom1999);
  // Must follow the rule rows above: under official rules it replaces what the session had put
  // into them, and without official rules it uses their check marks to open the dependent boxes.
  ApplyOfficialRules(form, s.skatOfficialRules != 0, s.skatOfficialRules == kOfficialFrom1999);

  const int modeButton = ModeButtonOf(s.sessionMode);
  form.CheckRadio(kModeButtons, modeButton);
  EnableModeControls(form, modeButton);

  form.SetText(IDC_RULES_PARTICIPANTS, NumberToText(s.leagueParticipants));
  form.SetText(IDC_RULES_GAMES_PER_PAIRING, NumberToText(s.gamesPerPairing));
  // No rounds yet shows as an empty field instead of 0.
  form.SetText(IDC_RULES_ROUNDS, s.leagueRounds != 0 ? NumberToText(s.leagueRounds) : std::string());
  // The session stores the opposite of the box: 0 means that the sure cards are shown.
  // AcceptSkatRules turns it round again.
  form.Check(IDC_RULES_SURE_CARDS, s.noSureCardsDisplay == 0);
  return form;
}

void SkatRulesCommand(DialogForm& form, int id) {
  switch (id) {
    case IDC_RULES_OFFICIAL_98:
    case IDC_RULES_OFFICIAL_99: {
      // The two boxes exclude each other but, unlike radio buttons, can both be off. Unchecking
      // one therefore unlocks the rule block, while checking one clears the other and sets its own
      // version of the rules.
      const bool on = form.Checked(id);
      if (on) form.Check(id == IDC_RULES_OFFICIAL_98 ? IDC_RULES_OFFICIAL_99 : IDC_RULES_OFFICIAL_98, false);
      ApplyOfficialRules(form, on, id == IDC_RULES_OFFICIAL_99);
      break;
    }
    case IDC_RULES_RAMSCH:
      // The two options hang on Ramsch and would otherwise stay checked behind a disabled box and
      // be stored with OK.
      if (!form.Checked(IDC_RULES_RAMSCH)) {
        form.Check(IDC_RULES_JUNGFRAU_ZERO, false);
        form.Check(IDC_RULES_POINTS_AS_LOSS, false);
      }
      // Passing the official state keeps the block locked if official rules are on.
      EnableRuleBlock(form, OfficialChecked(form));
      break;
    case IDC_RULES_KONTRA_RE:
      if (!form.Checked(IDC_RULES_KONTRA_RE)) form.Check(IDC_RULES_KONTRA_ALWAYS, false);
      EnableRuleBlock(form, OfficialChecked(form));
      break;
    case IDC_RULES_MODE_CUP: {
      std::int32_t days = 0;
      // An empty text or a number below 3, such as 2, is replaced by the suggestion. A usable
      // number stays, and the participants text then stays too; OK works out the players from the
      // days anyway.
      if (!ReadFormNumber(form.Text(IDC_RULES_ROUNDS), false, kCupSuggestedMinDays, kCupDaysRange.highest, days)) {
        form.SetText(IDC_RULES_ROUNDS, kCupSuggestedDays);
        form.SetText(IDC_RULES_PARTICIPANTS, kCupSuggestedPlayers);
      }
      EnableModeControls(form, id);
      break;
    }
    case IDC_RULES_MODE_TABLE:
    case IDC_RULES_MODE_LEARNING:
    case IDC_RULES_MODE_LEAGUE:
      EnableModeControls(form, id);
      break;
    default:
      break;
  }
}

// Returns false only when the sizes of a league or cup are refused, and the session is then
// unchanged. After that check nothing can fail, so the stores below need no way back.
bool AcceptSkatRules(const DialogForm& form, SessionState& s, const SkatRulesFacts& facts, bool& switched,
                     WindowHandle owner) {
  switched = false;
  const int kind = SessionKindOfForm(form);
  // Everything is checked before anything is stored.
  if ((kind == kLeague || kind == kCup) && !ReadSessionSizes(form, s, kind, owner)) return false;

  const int start = SkatStyleListStart(facts.storyMode, facts.pubKind);
  s.skatPlayerCodes[0] = 9 + start;
  // Reverses the shift of the lists: with a start of 4, position 1 is label 5 and code 9 + 5 + 1 =
  // 15. A negative selection counts as the first entry.
  s.skatPlayerCodes[1] = SeatCodeOfStyleLabel(start + std::max(form.Selection(IDC_RULES_STYLE_1), 0));
  s.skatPlayerCodes[2] = SeatCodeOfStyleLabel(start + std::max(form.Selection(IDC_RULES_STYLE_2), 0));
  s.skatSuggestionCode = static_cast<std::int16_t>(
      SuggestionCodeOfStyleLabel(start + std::max(form.Selection(IDC_RULES_SUGGESTION), 0)));

  StoreFormText(form.Text(IDC_RULES_OWN_NAME), s.playerNames[0], kPlayerNameSize);
  StoreFormText(form.Text(IDC_RULES_NAME_1), s.playerNames[1], kPlayerNameSize);
  StoreFormText(form.Text(IDC_RULES_NAME_2), s.playerNames[3], kPlayerNameSize);

  // Kept because the next line overwrites the mode, and the comparison at the end needs the old
  // one.
  const std::int16_t modeBefore = s.sessionMode;
  s.sessionMode = static_cast<std::int16_t>(kind);
  // Leagues and cups have their own length, so an end chosen for a plain table or the learning
  // mode must not stay in force.
  if (kind != kPlainTable && kind != kLearningMode) s.gameEndMode = kGameEndNever;

  s.personCodes[0] = form.Checked(IDC_RULES_OWN_WOMAN) ? kOwnWoman : kOwnMan;
  s.personCodes[1] = PersonCodeOfPosition(std::max(form.Selection(IDC_RULES_PERSON_1), 0));
  s.personCodes[3] = PersonCodeOfPosition(std::max(form.Selection(IDC_RULES_PERSON_2), 0));
  // Uses the person codes stored just above, so it must follow them. The figure kinds at 0 and 2
  // belong to the persons at 1 and 3.
  if (!facts.storyMode) {
    NoteVoice(facts.seatFigureKinds[0], s.personCodes[1], owner);
    NoteVoice(facts.seatFigureKinds[2], s.personCodes[3], owner);
  }

  s.noSureCardsDisplay = !form.Checked(IDC_RULES_SURE_CARDS);
  s.skatRamsch = form.Checked(IDC_RULES_RAMSCH);
  s.skatGrandValue24 = form.Checked(IDC_RULES_GRAND_24);
  s.skatSchneider91 = form.Checked(IDC_RULES_SCHNEIDER_91);
  // Neither box checked stores 0, the value that ShowSkatRules takes as rules of one's own.
  s.skatOfficialRules = form.Checked(IDC_RULES_OFFICIAL_98)   ? kOfficialUntil1998
                        : form.Checked(IDC_RULES_OFFICIAL_99) ? kOfficialFrom1999
                                                              : 0;
  s.skatKontraRe = form.Checked(IDC_RULES_KONTRA_RE);
  s.skatHandLostDouble = form.Checked(IDC_RULES_HAND_LOST_DOUBLE);
  s.performanceRating = form.Checked(IDC_RULES_PERFORMANCE);
  s.skatDiscardedLost = form.Checked(IDC_RULES_DISCARDED_LOST);
  s.skatKontraAlways = form.Checked(IDC_RULES_KONTRA_ALWAYS);
  s.skatJungfrauZero = form.Checked(IDC_RULES_JUNGFRAU_ZERO);
  s.skatPointsAsLoss = form.Checked(IDC_RULES_POINTS_AS_LOSS);
  s.skatGrandOuvertValue = form.Checked(IDC_RULES_OUVERT_24)   ? 24
                           : form.Checked(IDC_RULES_OUVERT_30) ? 30
                                                               : 36;
  // No control of this form sets these two options, so official rules have to clear them here.
  if (s.skatOfficialRules != 0) {
    s.skatRuleOptionA = 0;
    s.skatRuleOptionB = 0;
  }
  // Only a change of mode gets this far. OK with the mode unchanged leaves the server mode as it
  // is, shows no note and leaves `switched` false.
  if (s.sessionMode != modeBefore) ApplySessionMode(s, switched, kind, owner);
  return true;
}

// League and cup turn the server mode on, learning mode turns it off, and a plain table keeps
// whatever is set. `switched` becomes true, and a note appears, only if the server mode really
// changed.
void ApplySessionMode(SessionState& s, bool& switched, int mode, WindowHandle owner) {
  switched = false;
  if (mode == kLeague || mode == kCup) {
    // Reads the program's own StoryMode flag, not the facts handed to the dialog; in story mode a
    // league or cup leaves the server mode off.
    if (s.serverMode == 0 && !StoryMode) {
      s.serverMode = 1;
      switched = true;
      ShowNoteAlertFor(owner, kModeList, kServerOnItem);
    }
  } else if (mode == kLearningMode && s.serverMode != 0) {
    s.serverMode = 0;
    switched = true;
    ShowNoteAlertFor(owner, kModeList, kServerOffItem);
  }
  s.sessionMode = static_cast<std::int16_t>(mode);
}

// Gives 0 without a room manager or for an index outside 0 to 2, so it can be called before the
// rooms exist.
int GetSeatFigureKind(int index) {
  if (GlobalRoomManager == nullptr || index < 0 || index > 2) return 0;
  return GlobalRoomManager->currentSeatCodes[static_cast<std::size_t>(index)];
}

// Any mode other than league yields the cup's choice, also a plain table, where EnableModeControls
// keeps the styles button disabled.
SkatStyleChoice StylesForForm(const DialogForm& form, const SessionState& s) {
  if (form.Checked(IDC_RULES_MODE_LEAGUE)) return {s.leagueStyleMask, s.leagueTableType};
  return {s.cupStyleMask, s.cupTableType};
}

// Has to decide by the same button as StylesForForm, or a choice read from the league would be
// written to the cup.
void StoreStylesForForm(const DialogForm& form, SessionState& s, const SkatStyleChoice& choice) {
  if (form.Checked(IDC_RULES_MODE_LEAGUE)) {
    s.leagueStyleMask = choice.styleMask;
    s.leagueTableType = choice.tableType;
  } else {
    s.cupStyleMask = choice.styleMask;
    s.cupTableType = choice.tableType;
  }
}
