/*
 * Fills the entrance form from the room, the game and the session, and writes the player's choices
 * back into the session. Open sets buttons and boxes first, stores them, and then derives the size
 * fields, the stake range and the gain. Command and AfterRules repeat those update steps after a
 * change, and Enter makes the final checks and commits the stake. The steps share perPoint and
 * bounds: perPoint has to be current before the range is asked for. Open has to come first and
 * needs a session in the context, while view and rooms may be null.
 */
#include "tables/entrance_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "club/four_player_league.h"
#include "club/game_session_link.h"
#include "club/league_rounds.h"
#include "frame/frame_values.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/settings_ranges.h"
#include "frame/strings.h"
#include "frame/ticks.h"
#include "games/skat/skat_money.h"
#include "resources/pub_dialog_ids.h"
#include "tables/table_view_base.h"
#include "tables/text_lists.h"
#include "world/pub_values.h"
#include "world/room_requirements.h"

namespace {

constexpr int kFileList = 192;
constexpr int kLeaguePlayersMessage = 2;
// The entrance takes more games per pairing than the rules dialogs, whose message (item 3) names their 1000.
constexpr int kEntranceGamesPerPairingMessage = 9;
constexpr int kCupDaysMessage = 6;
constexpr int kGameDaysLabel = 41;
constexpr int kPlayersLabel = 42;
constexpr int kPerPointLabel = 44;
constexpr int kGainLabel = 45;
constexpr int kStakeOutsideMessage = 58;
constexpr int kTooFewGamesMessage = 160;
constexpr int kStakeCutToCapitalNote = 241;

constexpr std::int32_t kEndNever = 1;

// The option boxes with their bits and percentage texts, in the order of the gain raises.
struct OptionBox {
  int box, percent;
  std::int16_t bit;
};
// Open uses one index for this table, for GainRaises.percent and for surchargePercent, so a row
// out of order would show and store another option's raise. The bits are collected in
// surchargeBits: the first three rows together give 0x07.
constexpr OptionBox kOptions[kGainRaiseCount] = {
    {IDC_ENTRY_DISCARDED, IDC_ENTRY_DISCARDED_PCT, 0x01},
    {IDC_ENTRY_WRONG_TIME, IDC_ENTRY_WRONG_TIME_PCT, 0x02},
    {IDC_ENTRY_NO_SUGGESTION, IDC_ENTRY_NO_SUGGESTION_PCT, 0x04},
    {IDC_ENTRY_HOUSE_RULES, IDC_ENTRY_HOUSE_RULES_PCT, 0x08},
    {IDC_ENTRY_STANDARD_DECKS, IDC_ENTRY_STANDARD_DECKS_PCT, 0x10},
    {IDC_ENTRY_DECKS_A, IDC_ENTRY_DECKS_A_PCT, 0x20},
    {IDC_ENTRY_DECKS_B, IDC_ENTRY_DECKS_B_PCT, 0x40},
};
constexpr std::int16_t kHouseRulesBit = 0x08;

// The house rules as the entrance names them, by game.
int HouseRulesText(int game) {
  // 0 means no text: Open then shows an empty string instead of loading one.
  switch (game) {
    case kPubSkat:
      return 47;
    case kPubDoko:
      return 46;
    case kPubSchaf:
      return 48;
    default:
      return 0;
  }
}

std::string Formatted(const char* format, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}
std::string Whole(double value) { return std::to_string(static_cast<long>(value)); }
// An amount with its currency, without the money line's leading blanks.
std::string MoneyText(double money, const std::string& currency) {
  const std::string text = FormatMoney(money, currency);
  // In a text of blanks only, find_first_not_of gives npos; min turns that into the length, so
  // substr returns an empty string and does not throw.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// Cents of a stake typed with at most two decimals.
std::int32_t StakeCents(double stake) { return static_cast<std::int32_t>(std::llround(stake * 100.0)); }

}  // namespace

bool EntranceDialog::MoneyReachesMinimum() const {
  // bounds is filled by UpdateStakeTexts and Enter, so before Open the answer rests on the
  // defaults of StakeBounds.
  return c_.session != nullptr && c_.session->GetMoney() >= bounds.min;
}

DialogForm EntranceDialog::Open() {
  DialogForm form;
  // Refusals add up over the presses of "Eintritt" within one opening of the dialog; they are set
  // back here.
  refusals = 0;
  result = 0;
  SessionState& s = *c_.session;
  const int houseRules = HouseRulesText(c_.game);
  form.SetText(IDC_ENTRY_HOUSE_RULES_TEXT, houseRules != 0 ? LoadListString(kWorldList, houseRules) : std::string());
  const GainRaises raises = GainRaisesOfRoom(c_.roomType);
  for (int i = 0; i < kGainRaiseCount; ++i) {
    s.surchargePercent[i] = raises.percent[i];
    form.SetText(kOptions[i].percent, std::to_string(raises.percent[i]) + " %");
    form.Check(kOptions[i].box, false);
    form.Enable(kOptions[i].box, true);
  }
  form.SetText(IDC_ENTRY_GAIN, "0");
  form.SetText(IDC_ENTRY_CAPITAL, FormatMoney(s.GetMoney(), c_.currency));
  form.Check(IDC_ENTRY_SOUL, false);
  form.Enable(IDC_ENTRY_SOUL, false);
  form.CheckRadio({IDC_ENTRY_SINGLE, IDC_ENTRY_CUP, IDC_ENTRY_LEAGUE}, IDC_ENTRY_SINGLE);
  form.Enable(IDC_ENTRY_LEAGUE, true);
  form.Enable(IDC_ENTRY_CUP, true);
  const int room = c_.roomType;
  const bool top = room == 7 || room == 8;
  // Checked and disabled together, so the player cannot take these raises off. Room 7 ends up with
  // the bits 0x07, room 8 has the house rules as well and gets 0x0F.
  auto forceOptions = [&form](std::initializer_list<int> boxes) {
    for (int box : boxes) {
      form.Check(box);
      form.Enable(box, false);
    }
  };
  if (c_.game == kPubDoko || c_.game == kPubSchaf) {
    form.Enable(IDC_ENTRY_LEAGUE, false);
    form.Enable(IDC_ENTRY_CUP, false);
    if (top) {
      form.Check(IDC_ENTRY_SOUL);
      form.CheckRadio({IDC_ENTRY_SINGLE, IDC_ENTRY_CUP, IDC_ENTRY_LEAGUE}, IDC_ENTRY_CUP);
      forceOptions({IDC_ENTRY_DISCARDED, IDC_ENTRY_WRONG_TIME, IDC_ENTRY_NO_SUGGESTION});
      if (room == 8) forceOptions({IDC_ENTRY_HOUSE_RULES});
    }
    // The soul box was disabled above, and only rooms 5 and 6 leave it to the player. In 7 and 8
    // it stays disabled but checked.
    if (room == 5 || room == 6) form.Enable(IDC_ENTRY_SOUL, true);
    for (int id : {IDC_ENTRY_LEAGUE, IDC_ENTRY_CUP, IDC_ENTRY_GAMES_LABEL, IDC_ENTRY_PLAYERS_LABEL}) form.Show(id, false);
  } else {
    // Room 4 offers all three kinds with the single table checked, 5 proposes the league, 6 also
    // frees the soul box, and 7 and 8 start as a cup. The remaining rooms leave only the single
    // table.
    switch (room) {
      case 5:
        form.Enable(IDC_ENTRY_SOUL, true);
        form.CheckRadio({IDC_ENTRY_SINGLE, IDC_ENTRY_CUP, IDC_ENTRY_LEAGUE}, IDC_ENTRY_LEAGUE);
        break;
      case 6:
        form.Enable(IDC_ENTRY_SOUL, true);
        break;
      case 7:
      case 8:
        if (room == 8) forceOptions({IDC_ENTRY_HOUSE_RULES});
        form.Check(IDC_ENTRY_SOUL);
        form.CheckRadio({IDC_ENTRY_SINGLE, IDC_ENTRY_CUP, IDC_ENTRY_LEAGUE}, IDC_ENTRY_CUP);
        forceOptions({IDC_ENTRY_DISCARDED, IDC_ENTRY_WRONG_TIME, IDC_ENTRY_NO_SUGGESTION});
        break;
      case 4:
        break;
      default:
        form.Enable(IDC_ENTRY_LEAGUE, false);
        form.Enable(IDC_ENTRY_CUP, false);
        break;
    }
  }
  form.Enable(IDC_ENTRY_DECKS_A, true);
  form.Enable(IDC_ENTRY_DECKS_B, true);
  // A league or cup that the rules asked for in the pub is proposed, as after the entrance's own "Regeln".
  if (SessionHostsTableGame(c_.game, c_.requestedMode) &&
      (c_.requestedMode == kLeague || c_.requestedMode == kCup))
    CheckKindOfPlay(form, c_.requestedMode);
  // This follows the proposals so that it has the last word: while sessions are not playable, the
  // cup of room 7 or a requested league goes back to the single table before StoreFromBoxes
  // records it.
  PreselectSingleTable(form);
  StoreFromBoxes(form);
  UpdatePerPoint(form);
  UpdateLeagueFields(form);
  UpdateStakeTexts(form);
  return form;
}

// Until a league or a cup can be played at the player's table, the entrance offers only the single table.
void EntranceDialog::PreselectSingleTable(DialogForm& form) {
  if (c_.sessionsPlayable) return;
  form.CheckRadio({IDC_ENTRY_SINGLE, IDC_ENTRY_CUP, IDC_ENTRY_LEAGUE}, IDC_ENTRY_SINGLE);
  form.Enable(IDC_ENTRY_LEAGUE, false);
  form.Enable(IDC_ENTRY_CUP, false);
}

// The kind of play of a session mode checked (another mode changes nothing). A league at a table of four
// shows its button, which the rooms of those games otherwise keep hidden.
void EntranceDialog::CheckKindOfPlay(DialogForm& form, std::int16_t mode) {
  const std::initializer_list<int> kinds = {IDC_ENTRY_SINGLE, IDC_ENTRY_CUP, IDC_ENTRY_LEAGUE};
  switch (mode) {
    case kPlainTable:
      form.CheckRadio(kinds, IDC_ENTRY_SINGLE);
      break;
    case kLeague:
      form.CheckRadio(kinds, IDC_ENTRY_LEAGUE);
      if (c_.game == kPubDoko || c_.game == kPubSchaf) {
        // Open has both hidden and disabled this button for the two games, so both have to be
        // undone. PreselectSingleTable, called later, can still disable it again.
        form.Show(IDC_ENTRY_LEAGUE, true);
        form.Enable(IDC_ENTRY_LEAGUE, true);
      }
      break;
    case kCup:
      form.CheckRadio(kinds, IDC_ENTRY_CUP);
      break;
    default:
      break;
  }
}

// Has to run after the last change to the buttons and boxes, because it takes the session's values
// from them. A league or cup also sets gameEndMode to kEndNever; the single table leaves that
// value as it is.
void EntranceDialog::StoreFromBoxes(const DialogForm& form) {
  SessionState& s = *c_.session;
  s.stakeTimesFive = form.Checked(IDC_ENTRY_SOUL) ? 1 : 0;
  if (form.Checked(IDC_ENTRY_SINGLE)) {
    s.sessionMode = kPlainTable;
  } else {
    s.sessionMode = form.Checked(IDC_ENTRY_LEAGUE) ? kLeague : kCup;
    s.gameEndMode = kEndNever;
  }
  std::int16_t bits = 0;
  for (const OptionBox& option : kOptions)
    if (form.Checked(option.box)) bits = static_cast<std::int16_t>(bits | option.bit);
  s.surchargeBits = bits;
  SetDiscardedLost(c_.game, form.Checked(IDC_ENTRY_DISCARDED), s, c_.doko, c_.schaf);
}

void EntranceDialog::UpdatePerPoint(DialogForm& form) {
  // Without a view the stake counts as a lump sum. The flag decides which range StakeRange gives
  // and how amounts are written, so the callers refresh the stake texts afterwards.
  perPoint = c_.view != nullptr && c_.view->PlaysPerPoint(static_cast<std::int16_t>(c_.roomType));
  form.SetText(IDC_ENTRY_GAIN_LABEL, LoadListString(kWorldList, perPoint ? kPerPointLabel : kGainLabel));
}

// The checked button decides, and sessionMode is overwritten from it. The second field has two
// meanings: participants in a league, days in a cup. The games field is refilled from the session,
// so a typed number that Enter has not stored yet is replaced.
void EntranceDialog::UpdateLeagueFields(DialogForm& form) {
  SessionState& s = *c_.session;
  if (form.Checked(IDC_ENTRY_SINGLE)) {
    for (int id : {IDC_ENTRY_GAMES, IDC_ENTRY_PLAYERS}) {
      form.Show(id, false);
      form.Enable(id, false);
      form.SetText(id, {});
    }
    form.Show(IDC_ENTRY_GAMES_LABEL, false);
    form.Show(IDC_ENTRY_PLAYERS_LABEL, false);
    s.sessionMode = kPlainTable;
    return;
  }
  for (int id : {IDC_ENTRY_GAMES, IDC_ENTRY_PLAYERS, IDC_ENTRY_GAMES_LABEL, IDC_ENTRY_PLAYERS_LABEL}) {
    form.Show(id, true);
    form.Enable(id, true);
  }
  form.SetText(IDC_ENTRY_GAMES, std::to_string(s.gamesPerPairing));
  const bool league = form.Checked(IDC_ENTRY_LEAGUE);
  form.SetText(IDC_ENTRY_PLAYERS_LABEL, LoadListString(kWorldList, league ? kPlayersLabel : kGameDaysLabel));
  s.sessionMode = league ? kLeague : kCup;
  // A cup proposes days that "Eintritt" accepts; the gain is worked out on them.
  if (!league) s.leagueRounds = ProposedCupDays(s.leagueRounds);
  form.SetText(IDC_ENTRY_PLAYERS, std::to_string(league ? s.leagueParticipants : s.leagueRounds));
}

void EntranceDialog::UpdateStakeTexts(DialogForm& form) {
  if (!StakeRange(c_.roomType, c_.game, perPoint, bounds)) PlayBeep();
  form.SetText(IDC_ENTRY_MINIMUM, perPoint ? Formatted("%8.2f", bounds.min) : Whole(bounds.min));
  form.SetText(IDC_ENTRY_MAXIMUM, perPoint ? Formatted("%8.2f", bounds.max) : Whole(bounds.max));
  double stake = 0;
  // A stake that still lies within the range is kept. Otherwise the middle is proposed: 10 to 100
  // gives 55, and a lump sum range of 10 to 25 gives 17, because Whole drops the fraction.
  if (!ReadStake(form.Text(IDC_ENTRY_STAKE), stake) || stake < bounds.min || stake > bounds.max) {
    const double middle = bounds.min + (bounds.max - bounds.min) / 2.0;
    form.SetText(IDC_ENTRY_STAKE, perPoint ? Formatted("%.2f", middle) : Whole(middle));
  }
  UpdatePossibleGain(form);
}

void EntranceDialog::UpdatePossibleGain(DialogForm& form) {
  double stake = 0;
  std::int32_t gain = 0;
  // A league or cup of sizes that "Eintritt" refuses gains nothing either.
  SessionSizes sizes;
  int message = 0;
  // The sizes and the message are dropped on purpose of display only: during typing a wrong number
  // raises no alert, the gain just reads 0.
  const bool sizesValid = form.Checked(IDC_ENTRY_SINGLE) || SizesOfFields(form, sizes, message);
  if (ReadStake(form.Text(IDC_ENTRY_STAKE), stake) && stake >= bounds.min && stake <= bounds.max && sizesValid &&
      c_.view != nullptr)
    gain = c_.view->ComputeStake(static_cast<std::int32_t>(stake), static_cast<std::int16_t>(c_.roomType));
  // A mode without a stake rule gains nothing.
  form.SetText(IDC_ENTRY_GAIN, FormatGain(gain > 0 ? gain : 0));
}

void EntranceDialog::Command(DialogForm& form, int id) {
  SessionState& s = *c_.session;
  switch (id) {
    case IDC_ENTRY_SINGLE:
    case IDC_ENTRY_CUP:
    case IDC_ENTRY_LEAGUE:
      if (id != IDC_ENTRY_SINGLE) s.gameEndMode = kEndNever;
      // This may throw the click back to the single table, so it has to come before
      // UpdateLeagueFields, which follows the checked button.
      PreselectSingleTable(form);
      UpdateLeagueFields(form);
      UpdatePerPoint(form);
      UpdateStakeTexts(form);
      return;
    case IDC_ENTRY_SOUL:
      s.stakeTimesFive = form.Checked(IDC_ENTRY_SOUL) ? 1 : 0;
      break;
    case IDC_ENTRY_GAMES:
    case IDC_ENTRY_PLAYERS:
      TakeTypedSize(form);
      break;
    // The typed stake is not stored here. Only the gain is worked out anew below, and Enter reads
    // the field again.
    case IDC_ENTRY_STAKE:
      break;
    default: {
      const OptionBox* option = nullptr;
      for (const OptionBox& o : kOptions)
        if (o.box == id) option = &o;
      if (option == nullptr) return;
      const bool on = form.Checked(id);
      // The form has to show the box's new state already. With the bits at 0x07, unchecking the
      // option of 0x02 leaves 0x05.
      s.surchargeBits = static_cast<std::int16_t>(on ? s.surchargeBits | option->bit : s.surchargeBits & ~option->bit);
      if (id == IDC_ENTRY_DISCARDED) SetDiscardedLost(c_.game, on, s, c_.doko, c_.schaf);
      // Checking the box sets the house rules at once; unchecking it only removes the bit and
      // leaves the rules as they are.
      if (id == IDC_ENTRY_HOUSE_RULES && on) SetHouseRules(c_.game, s, c_.doko, c_.schaf);
      break;
    }
  }
  UpdatePossibleGain(form);
}

void EntranceDialog::AfterRules(DialogForm& form) {
  SessionState& s = *c_.session;
  UpdatePerPoint(form);
  UpdatePossibleGain(form);
  form.Check(IDC_ENTRY_HOUSE_RULES, HouseRulesInForce(c_.game, s, c_.doko, c_.schaf));
  // The button has to follow sessionMode before UpdateLeagueFields writes the mode back from the
  // button; in the other order a mode chosen in the rules would be lost.
  CheckKindOfPlay(form, s.sessionMode);
  PreselectSingleTable(form);
  UpdateLeagueFields(form);
  UpdateStakeTexts(form);
}

// The sizes of a league or cup as the fields give them; false with the message of the first number outside
// its range.
bool EntranceDialog::SizesOfFields(const DialogForm& form, SessionSizes& sizes, int& message) const {
  // The games are read first, so with both fields wrong the message is about the games. After
  // false the callers do not use the sizes.
  if (!ReadFormNumber(form.Text(IDC_ENTRY_GAMES), false, kEntranceGamesPerPairingRange.lowest,
                      kEntranceGamesPerPairingRange.highest, sizes.gamesPerPairing)) {
    message = kEntranceGamesPerPairingMessage;
    return false;
  }
  std::int32_t count = 0;
  if (form.Checked(IDC_ENTRY_LEAGUE)) {
    if (!ReadFormNumber(form.Text(IDC_ENTRY_PLAYERS), false, kLeaguePlayersRange.lowest, kLeaguePlayersRange.highest,
                        count)) {
      message = kLeaguePlayersMessage;
      return false;
    }
    sizes.participants = count;
    std::int32_t tables = 0;
    // A league is typed as players and its rounds are counted from them; a cup goes the other way,
    // from days to participants. The number of tables is not used here.
    sizes.rounds = CountLeagueRounds(count, tables);
    return true;
  }
  if (!ReadFormNumber(form.Text(IDC_ENTRY_PLAYERS), false, kFewestCupDays, kMostCupDays, count)) {
    message = kCupDaysMessage;
    return false;
  }
  sizes.participants = CupParticipants(count);
  sizes.rounds = count;
  return true;
}

// What the gain of a league or cup depends on follows the typing: the players of a league, the days of a
// cup. A number that "Eintritt" would refuse changes nothing.
void EntranceDialog::TakeTypedSize(const DialogForm& form) {
  if (form.Checked(IDC_ENTRY_SINGLE)) return;
  SessionSizes sizes;
  int message = 0;
  if (!SizesOfFields(form, sizes, message)) return;
  SessionState& s = *c_.session;
  // Only the number typed for this kind of play is stored. The games per pairing and the rounds of
  // a league wait for ReadLeagueFields.
  if (form.Checked(IDC_ENTRY_LEAGUE)) {
    s.leagueParticipants = static_cast<std::int16_t>(sizes.participants);
  } else {
    s.leagueRounds = sizes.rounds;
  }
}

// All or nothing: a wrong number brings the alert and leaves the three session values untouched.
bool EntranceDialog::ReadLeagueFields(const DialogForm& form) {
  SessionSizes sizes;
  int message = 0;
  if (!SizesOfFields(form, sizes, message)) {
    ShowStopAlertFor(c_.owner, kFileList, message);
    return false;
  }
  SessionState& s = *c_.session;
  s.leagueParticipants = static_cast<std::int16_t>(sizes.participants);
  s.gamesPerPairing = static_cast<std::int16_t>(sizes.gamesPerPairing);
  s.leagueRounds = sizes.rounds;
  return true;
}

void EntranceDialog::ChooseRandomDeck() {
  SessionState& s = *c_.session;
  if (c_.rooms == nullptr) return;
  const std::vector<int> candidates =
      RandomSceneCandidates(s.surchargeBits, c_.rooms->deckCount, c_.rooms->deckKinds.data());
  // A choice needs three decks or more; with fewer the random deck is off, and so is its gain raise.
  if (candidates.size() < kFewestRandomDecks) {
    s.surchargeBits = static_cast<std::int16_t>(s.surchargeBits & ~kRandomSceneBits);
    return;
  }
  // The check above rules out an empty list, so the remainder has no zero divisor. A random number
  // of 17 with 5 candidates takes index 2.
  const int pick = candidates[static_cast<std::size_t>(RandomNumber()) % candidates.size()];
  if (pick == s.deckChoice) return;
  // Candidates count the decks from 1 and SelectRoom takes them from 0, hence the minus one. If
  // the deck is already the chosen one, the line above has returned and nothing is applied.
  c_.rooms->SelectRoom(pick - 1);
  s.deckChoice = static_cast<std::int16_t>(pick);
  s.Apply();
}

EntranceStep EntranceDialog::Enter(DialogForm& form) {
  SessionState& s = *c_.session;
  if (!form.Checked(IDC_ENTRY_SINGLE) && !ReadLeagueFields(form)) return EntranceStep::Stay;
  // The range is worked out anew before the money check, which reads bounds.min.
  if (!StakeRange(c_.roomType, c_.game, perPoint, bounds)) PlayBeep();
  if (!MoneyReachesMinimum()) {
    // The first and second time give Refused, the third sets the result to -1. Wrong sizes or a
    // wrong stake return Stay and do not count.
    ++refusals;
    if (refusals <= 2) return EntranceStep::Refused;
    result = -1;
    return EntranceStep::ThrownOut;
  }
  double stake = 0;
  if (!ReadStake(form.Text(IDC_ENTRY_STAKE), stake) || stake < bounds.min || stake > bounds.max) {
    ShowStopAlertFor(c_.owner, kWorldList, kStakeOutsideMessage);
    return EntranceStep::Stay;
  }
  // The money has passed the check against the minimum, so the cut stake is still within the
  // range: minimum 10, stake 50 and money 30 stake 30.
  if (stake > s.GetMoney()) {
    // The money does not reach the stake asked: all of it is staked, and the player is told so.
    stake = s.GetMoney();
    ShowNoteAlertFor(c_.owner, kWorldList, kStakeCutToCapitalNote, MoneyText(stake, c_.currency));
  }
  s.stakeTimesFive = form.Checked(IDC_ENTRY_SOUL) ? 1 : 0;
  // The amount is kept in cents for both kinds of stake, so 12.34 becomes 1234. For a lump sum
  // StakePerPoint is set to 0.
  s.entranceValue = StakeCents(stake);
  StakePerPoint = perPoint ? s.entranceValue : 0;
  ChooseRandomDeck();
  // Room 8 checks the house rules box in Open without setting the rules themselves, so that
  // happens here. It comes before EnforceMinimumGames, which then works on the settings that will
  // be played.
  if ((s.surchargeBits & kHouseRulesBit) != 0) SetHouseRules(c_.game, s, c_.doko, c_.schaf);
  if (s.sessionMode == kPlainTable) TheGameSession().SetModeWord(kSessionPlainTable);
  std::int32_t minimum = 0;
  // Neither a raised number of games nor a missing rule stops the entry; the player gets a note or
  // a beep and goes in.
  switch (EnforceMinimumGames(c_.roomType, c_.game, s, c_.doko, c_.schaf, minimum)) {
    case MinimumGamesResult::Raised:
      ShowNoteAlertFor(c_.owner, kWorldList, kTooFewGamesMessage, std::to_string(minimum));
      break;
    case MinimumGamesResult::NoRule:
      PlayBeep();
      break;
    case MinimumGamesResult::Unchanged:
      break;
  }
  result = 1;
  return EntranceStep::Entered;
}
