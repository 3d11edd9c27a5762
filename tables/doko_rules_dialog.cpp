/*
 * Carries the Doppelkopf settings into three dialog forms and back: the rules, the extras and the
 * partner conventions. For each form one function fills it from the settings, one reacts to a
 * click by updating dependent controls, and one reads it back, returning false when a typed number
 * is refused. The accepting functions check the typed numbers before they store anything. One
 * click reaches past its form: ticking the official rules writes the matching extras straight into
 * the settings. Tables of control ids tie boxes to bits and array places, so their order matters.
 */
#include "tables/doko_rules_dialog.h"

#include <algorithm>

#include "frame/session_state.h"
#include "frame/settings_ranges.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "resources/fourplayer_dialog_ids.h"
#include "tables/rules_dialog_texts.h"
#include "tables/text_lists.h"

namespace {

constexpr int kFirstStyle = 1;
constexpr int kPauseItem = 15;       // "Die Pausenzeit darf nicht kleiner als '0 sec' ..."

// The position in this list is the index into playerCodes, both when the form is filled and when
// it is read, so reordering it would swap the stored styles.
constexpr int kDokoStyleLists[4] = {IDC_DR_SUGGESTION, IDC_DR_STYLE_1, IDC_DR_STYLE_2, IDC_DR_STYLE_3};
const FourPlayerSeatIds kDokoSeats = {{IDC_DR_PERSON_1, IDC_DR_PERSON_2, IDC_DR_PERSON_3},
                                      {IDC_DR_OWN_NAME, IDC_DR_NAME_1, IDC_DR_NAME_2, IDC_DR_NAME_3},
                                      IDC_DR_OWN_WOMAN,
                                      IDC_DR_SURE_CARDS,
                                      IDC_DR_MODE_TABLE,
                                      IDC_DR_MODE_LEARNING,
                                      IDC_DR_MODE_LEAGUE,
                                      IDC_DR_LEAGUE_PLAYERS,
                                      IDC_DR_LEAGUE_GAMES};

// The rules that the official rules fix, and the boxes they lock.
constexpr int kOfficialOff[] = {IDC_DR_THROW_IN, IDC_DR_SAU,           IDC_DR_SUPERSAU,
                                IDC_DR_SECOND_DOLLE, IDC_DR_WITHOUT_NINES, IDC_DR_SOLOIST_LEADS, IDC_DR_POVERTY};
// Holds every box of kOfficialOff, the Kontra/Re box, which the official rules tick instead of
// clearing, and the details that hang on the throw-in, the poverty and the Supersau.
constexpr int kOfficialLocked[] = {IDC_DR_THROW_IN,      IDC_DR_THROW_KINGS,    IDC_DR_THROW_NINES, IDC_DR_THREE_MINUS,
                                   IDC_DR_POVERTY,       IDC_DR_NOBODY_REDEAL,  IDC_DR_NOBODY_PLAY_ON,
                                   IDC_DR_POVERTY_MAX,   IDC_DR_SAU,            IDC_DR_SUPERSAU,
                                   IDC_DR_SUPERSAU_NINE, IDC_DR_SUPERSAU_KING,  IDC_DR_SUPERSAU_TEN,
                                   IDC_DR_WITHOUT_NINES, IDC_DR_SOLOIST_LEADS,  IDC_DR_KONTRA_RE,
                                   IDC_DR_SECOND_DOLLE,  IDC_DR_MORE,           IDC_DR_THROW_AND,
                                   IDC_DR_THROW_OR};

// The order matters: the first loop frees or locks everything by the official box, then the two
// later loops narrow that for the details. With the official rules and the throw-in both unticked,
// the kings count is enabled by the first loop and disabled again by the second.
void EnableRulesBlock(DialogForm& form) {
  const bool official = form.Checked(IDC_DR_OFFICIAL);
  for (int id : kOfficialLocked) form.Enable(id, !official);
  const bool throwIn = !official && form.Checked(IDC_DR_THROW_IN);
  for (int id : {IDC_DR_THROW_KINGS, IDC_DR_THROW_AND, IDC_DR_THROW_OR, IDC_DR_THROW_NINES, IDC_DR_THREE_MINUS})
    form.Enable(id, throwIn);
  const bool poverty = !official && form.Checked(IDC_DR_POVERTY);
  for (int id : {IDC_DR_NOBODY_REDEAL, IDC_DR_NOBODY_PLAY_ON, IDC_DR_POVERTY_MAX}) form.Enable(id, poverty);
}

// The boxes are set before EnableRulesBlock, which reads the throw-in and poverty boxes to decide
// on their details. Unticking the official rules only unlocks: the boxes keep the values that the
// official rules gave them.
void ApplyDokoOfficialState(DialogForm& form) {
  if (form.Checked(IDC_DR_OFFICIAL)) {
    for (int id : kOfficialOff) form.Check(id, false);
    form.Check(IDC_DR_KONTRA_RE);
  }
  EnableRulesBlock(form);
}

// A count typed into an edit: no number keeps the dialog open silently; a negative number is refused with
// the alert; outside the range the edit takes the range's highest with a beep.
enum class Typed { Stored, Refused };
// The value is written only on Stored. The number is read with the full 32-bit limits so that the
// sign and the range can be told apart here, each with its own reaction.
Typed ReadCount(DialogForm& form, int id, const SettingRange& range, std::int32_t& value, WindowHandle owner) {
  std::int32_t number = 0;
  if (!ReadFormNumber(form.Text(id), true, INT32_MIN, INT32_MAX, number)) return Typed::Refused;
  if (number < 0) {
    ShowStopAlertFor(owner, kTableList, kPositiveItem, form.Text(id));
    return Typed::Refused;
  }
  if (!range.Holds(number)) {
    form.SetText(id, NumberToText(range.highest));
    PlayBeep();
    return Typed::Refused;
  }
  value = number;
  return Typed::Stored;
}

}  // namespace

// ---- 1704.

DialogForm ShowDokoRules(const DokoSettings& d, const SessionState& s) {
  DialogForm form;
  const std::vector<std::string> styles = StyleListEntries(kFirstStyle, kDokoStyleCount);
  for (int i = 0; i < 4; ++i) {
    form.entries[kDokoStyleLists[i]] = styles;
    form.Select(kDokoStyleLists[i], FourPlayerEntryOfCode(d.playerCodes[i]));
  }
  ShowFourPlayerSeats(form, kDokoSeats, s);
  form.Check(IDC_DR_OFFICIAL, d.officialRules != 0);
  form.Check(IDC_DR_DISCARDED_LOST, d.discardedLost != 0);
  form.Check(IDC_DR_WITHOUT_NINES, d.withoutNines != 0);
  form.Check(IDC_DR_SOLOIST_LEADS, d.soloistLeads != 0);
  form.Check(IDC_DR_KONTRA_RE, d.kontraRe != 0);
  form.Check(IDC_DR_SECOND_DOLLE, d.secondDolleBeats != 0);
  form.Check(IDC_DR_THROW_IN, d.throwIn != 0);
  form.SetText(IDC_DR_THROW_KINGS, NumberToText(d.throwInKings));
  form.SetText(IDC_DR_THROW_NINES, NumberToText(d.throwInNines));
  form.CheckRadio({IDC_DR_THROW_AND, IDC_DR_THROW_OR}, d.throwInAnd != 0 ? IDC_DR_THROW_AND : IDC_DR_THROW_OR);
  form.Check(IDC_DR_THREE_MINUS, d.threeMinusPoints != 0);
  form.Check(IDC_DR_POVERTY, d.trumpPoverty != 0);
  form.CheckRadio({IDC_DR_NOBODY_REDEAL, IDC_DR_NOBODY_PLAY_ON},
                  d.nobodyTakesPlayOn != 0 ? IDC_DR_NOBODY_PLAY_ON : IDC_DR_NOBODY_REDEAL);
  form.SetText(IDC_DR_POVERTY_MAX, NumberToText(d.trumpPovertyMax));
  form.Check(IDC_DR_SAU, d.withSau != 0);
  form.Check(IDC_DR_SUPERSAU, d.withSuperSau != 0);
  // A rank that is neither kings nor tens shows as nines, and AcceptDokoRules falls back to nines
  // in the same way.
  form.CheckRadio({IDC_DR_SUPERSAU_NINE, IDC_DR_SUPERSAU_KING, IDC_DR_SUPERSAU_TEN},
                  d.superSauRank == kSuperSauKings  ? IDC_DR_SUPERSAU_KING
                  : d.superSauRank == kSuperSauTens ? IDC_DR_SUPERSAU_TEN
                                                    : IDC_DR_SUPERSAU_NINE);
  // Comes last because it overrides what the stored settings have just put into the boxes: with
  // the official rules on, a stored poverty or Sau is shown unticked, and accepting the form then
  // stores it as off.
  ApplyDokoOfficialState(form);
  return form;
}

// The official extras go into the settings at the click because AcceptDokoRules does not store
// them; they are edited in the form that ShowDokoExtras fills.
void DokoRulesCommand(DialogForm& form, int id, DokoSettings& d) {
  FourPlayerModeCommand(form, kDokoSeats, id);
  switch (id) {
    case IDC_DR_OFFICIAL:
      if (form.Checked(IDC_DR_OFFICIAL)) {
        // The official rules' extras, stored at once.
        d.bockFlags = 0;
        // 157 is 128 + 16 + 8 + 4 + 1. By kSoloBoxes the first four are the Fleischlos, Damen,
        // Buben and suit solo boxes; the bit 1 has no box there.
        d.soloKinds = 157;
        // Mode 8 is the one for which ShowDokoExtras enables the compulsory solo controls, which
        // fits the compulsory solo switched on below.
        d.gameEndMode = 8;
        d.endAfterGames = 24;
        d.timeLimitMode = 2;
        d.timeLimitMinutes = 100;
        // The places follow kSpecialBoxes: the caught fox, the last trick's club jack and the four
        // full ones are on, the other two off.
        const std::int16_t special[5] = {1, 0, 1, 0, 1};
        std::copy(std::begin(special), std::end(special), d.specialPoints);
        d.heartsGoRound = 0;
        d.compulsorySolos = 1;
        d.compulsorySoloCount = 1;
      }
      ApplyDokoOfficialState(form);
      break;
    case IDC_DR_THROW_IN:
    case IDC_DR_POVERTY:
      EnableRulesBlock(form);
      break;
    // Supersau implies Sau. This case and the next keep that from both sides: clearing Sau clears
    // Supersau, and ticking Supersau ticks Sau.
    case IDC_DR_SAU:
      if (!form.Checked(IDC_DR_SAU)) form.Check(IDC_DR_SUPERSAU, false);
      break;
    case IDC_DR_SUPERSAU:
      if (form.Checked(IDC_DR_SUPERSAU)) form.Check(IDC_DR_SAU);
      break;
    default:
      break;
  }
}

bool AcceptDokoRules(DialogForm& form, DokoSettings& d, SessionState& s, const FourPlayerRulesFacts& facts,
                     WindowHandle owner) {
  // Every typed count first: nothing is stored unless all of them hold.
  std::int32_t kings = 0, nines = 0, povertyMax = 0;
  // The checks run one after another and stop at the first refusal, so the user meets one
  // complaint at a time.
  if (ReadCount(form, IDC_DR_THROW_KINGS, kThrowInCountRange, kings, owner) != Typed::Stored) return false;
  if (ReadCount(form, IDC_DR_THROW_NINES, kThrowInCountRange, nines, owner) != Typed::Stored) return false;
  if (ReadCount(form, IDC_DR_POVERTY_MAX, kTrumpPovertyMaxRange, povertyMax, owner) != Typed::Stored) return false;
  FourPlayerLeagueSizes league;
  if (!ReadFourPlayerLeague(form, kDokoSeats, league, owner)) return false;

  for (int i = 0; i < 4; ++i)
    d.playerCodes[i] = static_cast<std::int16_t>(FourPlayerCodeOfEntry(form.Selection(kDokoStyleLists[i])));
  StoreFourPlayerSeats(form, kDokoSeats, s, facts, league, owner);
  d.officialRules = form.Checked(IDC_DR_OFFICIAL);
  d.discardedLost = form.Checked(IDC_DR_DISCARDED_LOST);
  d.withoutNines = form.Checked(IDC_DR_WITHOUT_NINES);
  d.soloistLeads = form.Checked(IDC_DR_SOLOIST_LEADS);
  d.kontraRe = form.Checked(IDC_DR_KONTRA_RE);
  d.secondDolleBeats = form.Checked(IDC_DR_SECOND_DOLLE);
  d.throwIn = form.Checked(IDC_DR_THROW_IN);
  // Only the "and" box is read; the "or" choice is stored as its absence.
  d.throwInAnd = form.Checked(IDC_DR_THROW_AND);
  d.threeMinusPoints = form.Checked(IDC_DR_THREE_MINUS);
  d.trumpPoverty = form.Checked(IDC_DR_POVERTY);
  d.nobodyTakesPlayOn = form.Checked(IDC_DR_NOBODY_PLAY_ON);
  d.withSau = form.Checked(IDC_DR_SAU);
  d.withSuperSau = form.Checked(IDC_DR_SUPERSAU);
  d.superSauRank = form.Checked(IDC_DR_SUPERSAU_KING)  ? kSuperSauKings
                   : form.Checked(IDC_DR_SUPERSAU_TEN) ? kSuperSauTens
                                                       : kSuperSauNines;
  d.throwInKings = static_cast<std::int16_t>(kings);
  d.throwInNines = static_cast<std::int16_t>(nines);
  d.trumpPovertyMax = static_cast<std::int16_t>(povertyMax);
  return true;
}

// ---- 1703.

namespace {

// Paired by index with kBockBits, so both lists must be changed together. Flags of 10, which is 2
// + 8, tick the Schwarz and the Kontra-won boxes.
constexpr int kBockBoxes[5] = {IDC_DX_BOCK_SCHWARZ, IDC_DX_BOCK_LOST_SOLO, IDC_DX_BOCK_KONTRA_WON,
                               IDC_DX_BOCK_KONTRA_RE, IDC_DX_BOCK_HEARTS};
constexpr std::int32_t kBockBits[5] = {2, 4, 8, 16, 32};
static_assert((2 | 4 | 8 | 16 | 32) == kFourPlayerBockTriggers,
              "a game file's Bock switches are checked against these");
// The solo boxes by the kind bits 2, 4, ..., 4096.
constexpr int kSoloBoxes[12] = {IDC_DX_PURE_SUIT,  IDC_DX_SUIT,        IDC_DX_BUBEN,       IDC_DX_DAMEN,
                                IDC_DX_BUBEN_SUIT, IDC_DX_DAMEN_SUIT,  IDC_DX_FLEISCHLOS,  IDC_DX_BUBEN_KOENIG,
                                IDC_DX_DAMEN_BUBEN, IDC_DX_BUBEN_DAMEN, IDC_DX_KOENIG,      IDC_DX_DAMEN_BUBEN_KOENIG};
// The index here is the place in specialPoints, which DokoRulesCommand also fills by position.
constexpr int kSpecialBoxes[5] = {IDC_DX_FOX_CAUGHT, IDC_DX_FOX_LAST, IDC_DX_CLUB_JACK_LAST, IDC_DX_CLUB_JACK_CAUGHT,
                                  IDC_DX_FOUR_FULL};
const FourPlayerGameEndIds kDokoGameEnd = {IDC_DX_END_NEVER, IDC_DX_END_POINTS,  IDC_DX_END_GAMES,
                                           IDC_DX_POINTS,    IDC_DX_GAMES,       IDC_DX_TIME_ON,
                                           IDC_DX_TIME_NEVER, IDC_DX_MINUTES,    IDC_DX_COMPULSORY,
                                           IDC_DX_COMPULSORY_COUNT, IDC_DX_DEFAULT};

// Switching the Bock rounds off also clears their triggers, so switching them on again starts with
// none ticked. The number of Bock games is only disabled and keeps its text.
void EnableBock(DialogForm& form) {
  const bool on = form.Checked(IDC_DX_BOCK);
  for (int id : kBockBoxes) {
    form.Enable(id, on);
    if (!on) form.Check(id, false);
  }
  form.Enable(IDC_DX_BOCK_GAMES, on);
}

}  // namespace

DialogForm ShowDokoExtras(const DokoSettings& d, bool germanSuits) {
  DialogForm form;
  // Only the captions change for German suits; the ids, and with them the stored bits, stay the
  // same.
  if (germanSuits) {
    const struct {
      int id, item;
    } captions[] = {{IDC_DX_DAMEN, 40},       {IDC_DX_BUBEN, 39},       {IDC_DX_BUBEN_KOENIG, 44},
                    {IDC_DX_DAMEN_BUBEN, 45}, {IDC_DX_BUBEN_DAMEN, 46}, {IDC_DX_DAMEN_BUBEN_KOENIG, 48},
                    {IDC_DX_DAMEN_SUIT, 137}, {IDC_DX_BUBEN_SUIT, 136}};
    for (const auto& c : captions) form.SetText(c.id, LoadListString(kGeneralList, c.item));
  }
  // There is no separate setting for the main box: it is ticked when at least one trigger bit is
  // set. EnableBock must follow, since it reads this box to enable or clear the triggers.
  form.Check(IDC_DX_BOCK, d.bockFlags != 0);
  for (int i = 0; i < 5; ++i) form.Check(kBockBoxes[i], (d.bockFlags & kBockBits[i]) != 0);
  form.SetText(IDC_DX_BOCK_GAMES, NumberToText(d.bockGames));
  EnableBock(form);
  ShowGameEnd(form, kDokoGameEnd, d);
  form.Enable(IDC_DX_COMPULSORY, d.gameEndMode == 8);
  form.Enable(IDC_DX_COMPULSORY_COUNT, d.gameEndMode == 8);
  // Box i stands for the bit 2 << i, from 2 for the first to 4096 for the twelfth. A value of 20,
  // which is 4 + 16, ticks the boxes at index 1 and 3.
  for (int i = 0; i < 12; ++i) form.Check(kSoloBoxes[i], (d.soloKinds & (2 << i)) != 0);
  for (int i = 0; i < 5; ++i) form.Check(kSpecialBoxes[i], d.specialPoints[i] != 0);
  form.Check(IDC_DX_HEARTS_ROUND, d.heartsGoRound != 0);
  return form;
}

void DokoExtrasCommand(DialogForm& form, int id) {
  if (id == IDC_DX_BOCK) EnableBock(form);
  GameEndCommand(form, kDokoGameEnd, id, true);
  // kDokoGameEnd has no entry for the Bock games edit, so the default button's value for it is set
  // here, after the shared handler.
  if (id == IDC_DX_DEFAULT) form.SetText(IDC_DX_BOCK_GAMES, "4");
}

bool AcceptDokoExtras(const DialogForm& form, DokoSettings& d, WindowHandle owner) {
  // Every typed number first, as the Schafkopf extras check theirs: nothing is stored on a refusal.
  std::int32_t bockGames = 0;
  // This number is checked even when the Bock rounds are off and its edit is disabled.
  if (!ReadFormNumber(form.Text(IDC_DX_BOCK_GAMES), false, kBockGamesRange.lowest, kBockGamesRange.highest, bockGames))
    return false;
  FourPlayerGameEndNumbers numbers;
  if (!ReadGameEndNumbers(form, kDokoGameEnd, numbers, owner)) return false;
  // The Bock rounds are their triggers: "mit Bockrunden" without one stores none (and opens unchecked).
  std::int32_t bock = 0;
  if (form.Checked(IDC_DX_BOCK))
    for (int i = 0; i < 5; ++i)
      if (form.Checked(kBockBoxes[i])) bock |= kBockBits[i];
  d.bockFlags = bock;
  d.bockGames = static_cast<std::int16_t>(bockGames);
  // The kinds are rebuilt from zero out of the boxes: with only the suit and the Damen solo ticked
  // the result is 4 | 16 = 20.
  std::int32_t kinds = 0;
  for (int i = 0; i < 12; ++i)
    if (form.Checked(kSoloBoxes[i])) kinds |= 2 << i;
  d.soloKinds = kinds;
  StoreGameEnd(form, kDokoGameEnd, numbers, d);
  for (int i = 0; i < 5; ++i) d.specialPoints[i] = form.Checked(kSpecialBoxes[i]);
  d.heartsGoRound = form.Checked(IDC_DX_HEARTS_ROUND);
  return true;
}

// ---- 1710.

namespace {

// A switch, its "Ja" box and the places of the switch and its expectations in `conventions`.
struct ConventionPair {
  // A yes of 0 marks a switch without an expectation box; the code tests for it before it touches
  // the box or the first expectation. switchAt is an index into conventions, and the values 13 and
  // 25 also select special handling in AcceptDokoConventions.
  int box, yes, switchAt;
  int expectations[3];  // -1 ends
};
// The places run up to 37, so conventions needs at least 38 elements. A pair with a "Ja" box must
// have a real first expectation, because that one is used without a test for -1.
constexpr ConventionPair kPairs[] = {
    {IDC_DC_DIAMOND_LEAD, IDC_DC_DIAMOND_LEAD_YES, 25, {26, 27, -1}},
    {IDC_DC_SPADE_QUEEN, IDC_DC_SPADE_QUEEN_YES, 28, {29, -1, -1}},
    {IDC_DC_MARRIAGE_DISCARD, IDC_DC_MARRIAGE_DISCARD_YES, 30, {31, -1, -1}},
    {IDC_DC_HEART_TEN_1, IDC_DC_HEART_TEN_1_YES, 32, {33, -1, -1}},
    {IDC_DC_HEART_TEN_2, IDC_DC_HEART_TEN_2_YES, 34, {35, -1, -1}},
    {IDC_DC_CLUB_QUEEN, IDC_DC_CLUB_QUEEN_YES, 36, {37, -1, -1}},
    {IDC_DC_FLEISCHLOS_ACES, IDC_DC_FLEISCHLOS_ACES_YES, 0, {1, -1, -1}},
    {IDC_DC_INFO, 0, 2, {-1, -1, -1}},
    {IDC_DC_SILENT_KONTRA, IDC_DC_SILENT_KONTRA_YES, 5, {6, -1, -1}},
    {IDC_DC_DULLE, IDC_DC_DULLE_YES, 7, {8, -1, -1}},
    {IDC_DC_NO_WAIT, IDC_DC_NO_WAIT_YES, 3, {4, -1, -1}},
    {IDC_DC_RE_FIRST, IDC_DC_RE_FIRST_YES, 9, {10, -1, -1}},
    {IDC_DC_NO90_FORCING, IDC_DC_NO90_FORCING_YES, 11, {12, -1, -1}},
    {IDC_DC_NO90_INVITING, IDC_DC_NO90_INVITING_YES, 13, {14, 15, 16}},
    {IDC_DC_ANSWER_INFO, IDC_DC_ANSWER_INFO_YES, 17, {18, -1, -1}},
    {IDC_DC_HEART_TEN_FIRST, IDC_DC_HEART_TEN_FIRST_YES, 22, {23, 24, -1}},
    {IDC_DC_QUEEN_FIRST, IDC_DC_QUEEN_FIRST_YES, 19, {20, 21, -1}},
};
constexpr std::int16_t kExpected = kConventionExpected;

}  // namespace

// The "Ja" boxes show what is expected of the partner and are disabled, so they change through the
// adapt command and not by a click of their own. Each is filled from the first expectation only,
// except the inviting 90 query, which is set again after the loop.
ConventionsForm ShowDokoConventions(const DokoSettings& d) {
  ConventionsForm c;
  DialogForm& form = c.form;
  for (const ConventionPair& p : kPairs) {
    form.Check(p.box, d.conventions[p.switchAt] != 0);
    if (p.yes == 0) continue;
    form.Check(p.yes, d.conventions[p.expectations[0]] != 0);
    form.Enable(p.yes, false);
  }
  // Three expectations share two boxes here: all set ticks "Ja", one or two set tick the partial
  // box, none leaves both clear. With 14 and 16 set but 15 zero, only the partial box is ticked.
  const bool all = d.conventions[14] != 0 && d.conventions[15] != 0 && d.conventions[16] != 0;
  const bool some = d.conventions[14] != 0 || d.conventions[15] != 0 || d.conventions[16] != 0;
  form.Check(IDC_DC_NO90_INVITING_YES, all);
  form.Check(IDC_DC_NO90_INVITING_PART, !all && some);
  form.Enable(IDC_DC_NO90_INVITING_PART, false);
  form.SetText(IDC_DC_WAIT, NumberToText(d.conventionWait));
  return c;
}

// Adapting copies each switch to its "Ja" box and sets a flag. The flag is what makes
// AcceptDokoConventions rewrite the expectations of switches that did not change.
void DokoConventionsCommand(ConventionsForm& c, int id) {
  if (id != IDC_DC_ADAPT) return;
  for (const ConventionPair& p : kPairs)
    if (p.yes != 0) c.form.Check(p.yes, c.form.Checked(p.box));
  c.adapted = true;
}

bool AcceptDokoConventions(ConventionsForm& c, DokoSettings& d, WindowHandle owner) {
  DialogForm& form = c.form;
  std::int32_t wait = 0;
  if (!ReadFormNumber(form.Text(IDC_DC_WAIT), true, kConventionWaitRange.lowest, kConventionWaitRange.highest, wait)) {
    // A refused pause brings back the stored one in the edit, and no convention has been touched
    // yet.
    ShowStopAlertFor(owner, kGeneralList, kPauseItem);
    form.SetText(IDC_DC_WAIT, NumberToText(d.conventionWait));
    return false;
  }
  d.conventionWait = static_cast<std::int16_t>(wait);
  for (const ConventionPair& p : kPairs) {
    const bool on = form.Checked(p.box);
    // Must be worked out before the switch is stored further down, since it compares the box with
    // the old value.
    const bool changed = (d.conventions[p.switchAt] != 0) != on;
    // An unchanged switch without adapting keeps its stored expectations. This matters for the
    // inviting 90 query: when only 14 and 16 are set its "Ja" box is clear, and writing from that
    // box would wipe both.
    if (p.yes != 0 && (changed || c.adapted)) {
      const std::int16_t value = form.Checked(p.yes) ? kExpected : 0;
      if (p.switchAt == 13) {
        // The inviting 90 query takes all three expectations from its box.
        for (int e : p.expectations) d.conventions[e] = value;
      } else {
        d.conventions[p.expectations[0]] = value;
      }
    }
    // Switches are stored as 1 or 0, expectations as kExpected or 0.
    d.conventions[p.switchAt] = on ? 1 : 0;
    // The second expectation of a pair: after the switch was stored it changes only when adapted; the
    // diamond lead's follows the switch itself.
    if (p.switchAt != 13 && p.expectations[1] >= 0 && c.adapted) {
      // For the pair at 22, flipping the switch alone rewrites 22 and 23 and leaves 24; after
      // adapting, 23 and 24 both follow the "Ja" box. For the pair at 25, place 26 follows the
      // "Ja" box while 27 takes the switch.
      const bool source = p.switchAt == 25 ? on : form.Checked(p.yes);
      d.conventions[p.expectations[1]] = source ? kExpected : 0;
    }
  }
  return true;
}
