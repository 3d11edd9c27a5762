/*
 * Turns a SchafSettings into three dialog forms and back: the table rules, the extras (solos and
 * game end) and the tariffs. For each dialog a Show function fills the form, a Command function
 * reacts to a control, and an Accept function checks the input before storing it. The rules form
 * also carries a working copy of the settings, where presets for values without a control of their
 * own collect until AcceptSchafRules writes the whole copy out and lays the controls over it. What
 * the other two dialogs have stored meanwhile must first be brought into that copy through
 * KeepExtrasInCopy and KeepTariffsInCopy, or accepting the rules would overwrite it. Two helpers
 * keep the boxes consistent, and the official rules are applied before the partnership.
 */
#include "tables/schaf_rules_dialog.h"

#include <algorithm>
#include <cstring>

#include "frame/session_state.h"
#include "frame/settings_ranges.h"
#include "frame/strings.h"
#include "resources/fourplayer_dialog_ids.h"
#include "tables/rules_dialog_texts.h"
#include "tables/text_lists.h"

namespace {

constexpr int kFirstPartnerCard = 121;
constexpr int kGermanTrumpItems[2] = {161, 162};  // "Schellen", "Rot"
constexpr int kSchafList = 1700;
constexpr int kTariffItem = 92;  // "Die Tarife müssen zwischen 0 und 999 liegen. Folgender Wert ist falsch: "

// The position is the player: list i shows and stores playerCodes[i].
constexpr int kSchafStyleLists[4] = {IDC_SR_SUGGESTION, IDC_SR_STYLE_1, IDC_SR_STYLE_2, IDC_SR_STYLE_3};
const FourPlayerSeatIds kSchafSeats = {{IDC_SR_PERSON_1, IDC_SR_PERSON_2, IDC_SR_PERSON_3},
                                       {IDC_SR_OWN_NAME, IDC_SR_NAME_1, IDC_SR_NAME_2, IDC_SR_NAME_3},
                                       IDC_SR_OWN_WOMAN,
                                       IDC_SR_SURE_CARDS,
                                       IDC_SR_MODE_TABLE,
                                       IDC_SR_MODE_LEARNING,
                                       IDC_SR_MODE_LEAGUE,
                                       IDC_SR_LEAGUE_PLAYERS,
                                       IDC_SR_LEAGUE_GAMES};
// Listed in the order of allPassMode 0 to 3; ShowSchafRules and AcceptSchafRules spell out the
// same mapping and must change with it.
constexpr std::initializer_list<int> kAllPass = {IDC_SR_ALL_REDEAL, IDC_SR_ALL_MUST, IDC_SR_ALL_RAMSCH,
                                                 IDC_SR_ALL_LEASTER};
constexpr std::initializer_list<int> kPartnership = {IDC_SR_FIXED, IDC_SR_TWO_CARDS, IDC_SR_CALLING};

// The official rules: the boxes they fix and lock, and their presets in the copy.
void ApplySchafOfficialState(SchafRulesForm& r, bool presets) {
  // Run ApplyPartnership after this function: the unlocking branch enables the every-ace and stock
  // boxes without regard to the partnership, and only ApplyPartnership locks them again where they
  // do not apply.
  DialogForm& form = r.form;
  if (form.Checked(IDC_SR_OFFICIAL)) {
    form.Check(IDC_SR_KONTRA_RE);
    form.Check(IDC_SR_SUP_RESUP);
    form.Check(IDC_SR_CALLER_LEADS);
    form.Check(IDC_SR_EVERY_ACE, false);
    form.Check(IDC_SR_STOCK, false);
    form.CheckRadio({IDC_SR_TRUMP_KARO, IDC_SR_TRUMP_HERZ}, IDC_SR_TRUMP_HERZ);
    form.CheckRadio(kAllPass, IDC_SR_ALL_REDEAL);
    for (int id : {IDC_SR_KONTRA_RE, IDC_SR_SUP_RESUP, IDC_SR_EVERY_ACE, IDC_SR_STOCK, IDC_SR_MORE,
                   IDC_SR_TRUMP_KARO, IDC_SR_TRUMP_HERZ, IDC_SR_CALLER_LEADS, IDC_SR_SHORT_DECK})
      form.Enable(id, false);
    // The presets go into the copy because these values have no control to hold them here, apart
    // from the trump and the caller's lead, which are also set in the form above. The settings
    // themselves change only on acceptance.
    if (presets) {
      SchafSettings& c = r.copy;
      c.bockFlags = 0;
      // 13 is 8 + 4 + 1. In the extras dialog the bits 4 and 8 are the boxes IDC_SX_SUIT and
      // IDC_SX_BUBEN; bit 1 belongs to none of the twelve boxes.
      c.soloKinds = 13;
      c.timeLimitMode = 1;
      c.timeLimitMinutes = 100;
      c.gameEndMode = 1;
      c.endAfterGames = 24;
      c.compulsorySolos = 0;
      c.compulsorySoloCount = 1;
      c.trumpHearts = 1;
      c.hiddenOption = 0;
      c.foxCaught = 0;
      c.callerMayNotLeadCalledSuit = 0;
      c.reserved54[0] = 0;
      c.reserved94 = 0;
    }
    return;
  }
  // Without the official rules the controls are only unlocked: checks and presets made earlier
  // stay as they are, so unchecking the official box does not bring back the former values.
  for (int id : {IDC_SR_KONTRA_RE, IDC_SR_EVERY_ACE, IDC_SR_STOCK, IDC_SR_MORE, IDC_SR_TRUMP_KARO, IDC_SR_TRUMP_HERZ,
                 IDC_SR_CALLER_LEADS, IDC_SR_SHORT_DECK})
    form.Enable(id, true);
  // Sup and Resup depend on Kontra, so this box follows the Kontra box instead of being unlocked
  // with the rest.
  form.Enable(IDC_SR_SUP_RESUP, form.Checked(IDC_SR_KONTRA_RE));
}

// The partnership's boxes; with `values` the partnership's presets too.
void ApplyPartnership(SchafRulesForm& r, bool values) {
  DialogForm& form = r.form;
  const int chosen = form.CheckedOf(kPartnership);
  const bool fixed = chosen == IDC_SR_FIXED;
  const bool calling = chosen == IDC_SR_CALLING;
  const bool twoCards = chosen == IDC_SR_TWO_CARDS;
  const bool official = form.Checked(IDC_SR_OFFICIAL);
  // The official state is tested here as well, so that this later step does not unlock what
  // ApplySchafOfficialState has just locked.
  form.Enable(IDC_SR_EVERY_ACE, !fixed && !official);
  for (int id : {IDC_SR_ALL_REDEAL, IDC_SR_ALL_MUST, IDC_SR_ALL_RAMSCH, IDC_SR_ALL_LEASTER})
    form.Enable(id, calling);
  form.Enable(IDC_SR_STOCK, calling && !official);
  // The all-pass choices belong to the calling game. In the other partnerships the group falls
  // back to redeal, even when `values` is false, so that allPassMode is stored as 0.
  if (!calling) form.CheckRadio(kAllPass, IDC_SR_ALL_REDEAL);
  for (int id : {IDC_SR_PARTNER_A, IDC_SR_PARTNER_B, IDC_SR_COLOUR_SOLO, IDC_SR_HOCHZEIT}) form.Enable(id, twoCards);
  // When stored settings are shown or the official box is clicked, the work ends here, so the
  // checks already in the form survive. Only a click on a partnership button goes on to the
  // presets.
  if (!values) return;
  if (fixed) {
    form.Check(IDC_SR_EVERY_ACE, false);
    form.Check(IDC_SR_CALLER_LEADS, false);
    r.copy.compulsorySolos = 0;
    // foxCaught has its box in the extras dialog, so the preset goes into the copy: 1 for the
    // fixed partnership, 0 for the other two.
    r.copy.foxCaught = 1;
  } else if (calling) {
    form.Check(IDC_SR_CALLER_LEADS);
    r.copy.foxCaught = 0;
  } else {
    form.Check(IDC_SR_STOCK, false);
  }
  if (twoCards) {
    form.Check(IDC_SR_CALLER_LEADS, false);
    r.copy.compulsorySolos = 0;
    r.copy.foxCaught = 0;
  }
  // This has the last word on the box for all three partnerships: on with two cards, off with the
  // fixed partnership and with calling. A click on calling therefore clears an earlier check.
  form.Check(IDC_SR_EVERY_ACE, twoCards);
  // For the fixed and two-card buttons SchafRulesCommand has already unchecked the official box,
  // so it is locked in the unchecked state.
  form.Enable(IDC_SR_OFFICIAL, calling);
}

}  // namespace

// ---- 1804.

SchafRulesForm ShowSchafRules(const SchafSettings& sc, const SessionState& s, bool germanSuits) {
  SchafRulesForm r;
  // The copy must be filled before the official state is applied, since that step may write
  // presets into it.
  r.copy = sc;
  DialogForm& form = r.form;
  if (germanSuits) {
    form.SetText(IDC_SR_TRUMP_KARO, LoadListString(kTableList, kGermanTrumpItems[0]));
    form.SetText(IDC_SR_TRUMP_HERZ, LoadListString(kTableList, kGermanTrumpItems[1]));
  }
  const std::vector<std::string> styles = StyleListEntries(1, kSchafStyleCount);
  for (int i = 0; i < 4; ++i) {
    form.entries[kSchafStyleLists[i]] = styles;
    // A code whose entry lies beyond the list selects the last style instead of an entry that does
    // not exist.
    form.Select(kSchafStyleLists[i], std::min(FourPlayerEntryOfCode(sc.playerCodes[i]), kSchafStyleCount - 1));
  }
  ShowFourPlayerSeats(form, kSchafSeats, s);
  const std::vector<std::string> cards = StyleListEntries(kFirstPartnerCard, kPartnerCardCount);
  form.entries[IDC_SR_PARTNER_A] = cards;
  form.entries[IDC_SR_PARTNER_B] = cards;
  form.Select(IDC_SR_PARTNER_A, PartnerEntryOfCard(sc.partnerKindA));
  form.Select(IDC_SR_PARTNER_B, PartnerEntryOfCard(sc.partnerKindB));
  // A mode other than 0 or 1 is shown as calling, and AcceptSchafRules then stores it as 2.
  form.CheckRadio(kPartnership, sc.partnershipMode == 0   ? IDC_SR_FIXED
                                : sc.partnershipMode == 1 ? IDC_SR_TWO_CARDS
                                                          : IDC_SR_CALLING);
  form.Check(IDC_SR_COLOUR_SOLO, sc.withColourSolo != 0);
  form.Check(IDC_SR_HOCHZEIT, sc.withHochzeit != 0);
  form.Check(IDC_SR_OFFICIAL, sc.officialRules != 0);
  form.Check(IDC_SR_KONTRA_RE, sc.kontraRe != 0);
  form.Check(IDC_SR_SUP_RESUP, sc.supResup != 0);
  form.Check(IDC_SR_DISCARDED_LOST, sc.discardedLost != 0);
  form.CheckRadio({IDC_SR_TRUMP_KARO, IDC_SR_TRUMP_HERZ}, sc.trumpHearts != 0 ? IDC_SR_TRUMP_HERZ : IDC_SR_TRUMP_KARO);
  form.Check(IDC_SR_STOCK, sc.withStock != 0);
  // The setting is a prohibition and the box a permission, so the value is inverted: 0 gives a
  // checked box. AcceptSchafRules inverts it back.
  form.Check(IDC_SR_CALLER_LEADS, sc.callerMayNotLeadCalledSuit == 0);
  form.Check(IDC_SR_EVERY_ACE, sc.everyAceCallable != 0);
  form.Check(IDC_SR_SHORT_DECK, sc.shortDeck != 0);
  const int allPass[4] = {IDC_SR_ALL_REDEAL, IDC_SR_ALL_MUST, IDC_SR_ALL_RAMSCH, IDC_SR_ALL_LEASTER};
  // The clamp keeps the index inside the array whatever was stored: 7 selects the last choice, -1
  // the first.
  form.CheckRadio(kAllPass, allPass[std::clamp<int>(sc.allPassMode, 0, 3)]);
  // Both steps need the checks set above. If the official rules are stored as on, their presets
  // enter the copy at opening, so accepting without a click stores them too. The partnership step
  // runs without values to leave the stored checks alone.
  ApplySchafOfficialState(r, true);
  ApplyPartnership(r, false);
  return r;
}

void SchafRulesCommand(SchafRulesForm& r, int id) {
  DialogForm& form = r.form;
  FourPlayerModeCommand(form, kSchafSeats, id);
  switch (id) {
    case IDC_SR_KONTRA_RE:
      // Sup and Resup cannot stand without Kontra, so clearing Kontra clears them before their box
      // is locked.
      if (!form.Checked(IDC_SR_KONTRA_RE)) form.Check(IDC_SR_SUP_RESUP, false);
      form.Enable(IDC_SR_SUP_RESUP, form.Checked(IDC_SR_KONTRA_RE) && !form.Checked(IDC_SR_OFFICIAL));
      break;
    case IDC_SR_FIXED:
    case IDC_SR_TWO_CARDS:
      // The partner card lists stand between the rule's buttons and start a group of their own, so a click
      // on one button does not clear the others: the clicked one is the rule.
      form.CheckRadio(kPartnership, id);
      // The official box has to be cleared before the next call, which then takes its unlocking
      // branch and never looks at `presets`. With Kontra cleared too, that branch locks the Sup
      // and Resup box.
      for (int box : {IDC_SR_OFFICIAL, IDC_SR_KONTRA_RE, IDC_SR_SUP_RESUP}) form.Check(box, false);
      ApplySchafOfficialState(r, false);
      ApplyPartnership(r, true);
      break;
    case IDC_SR_CALLING:
      form.CheckRadio(kPartnership, id);
      ApplyPartnership(r, true);
      break;
    case IDC_SR_OFFICIAL:
      // Checking the box writes the presets into the copy; unchecking it only unlocks controls.
      // ApplyPartnership then restores the locks that the partnership demands.
      ApplySchafOfficialState(r, true);
      ApplyPartnership(r, false);
      break;
    default:
      break;
  }
}

bool AcceptSchafRules(SchafRulesForm& r, SchafSettings& sc, SessionState& s, const FourPlayerRulesFacts& facts,
                      WindowHandle owner) {
  const DialogForm& form = r.form;
  FourPlayerLeagueSizes league;
  // The league numbers are read before anything is stored, so a refusal here returns with `sc` and
  // `s` unchanged.
  if (!ReadFourPlayerLeague(form, kSchafSeats, league, owner)) return false;
  // The whole copy replaces the settings first, bringing along presets and values that have no
  // control here. The controls read below must come afterwards, or the copy would overwrite them.
  sc = r.copy;
  const bool herz = form.Checked(IDC_SR_TRUMP_HERZ);
  for (int i = 0; i < 4; ++i)
    sc.playerCodes[i] = static_cast<std::int16_t>(FourPlayerCodeOfEntry(form.Selection(kSchafStyleLists[i])));
  // The partner cards as the trump suit the dialog shows names them: "As" to "7" are cards of the trump
  // suit chosen now, also when the trump was changed in this dialog.
  if (form.Selection(IDC_SR_PARTNER_A) >= 0) sc.partnerKindA = PartnerCardOfEntry(form.Selection(IDC_SR_PARTNER_A), herz);
  // Without a selection the index is negative and the card from the copy stays.
  if (form.Selection(IDC_SR_PARTNER_B) >= 0) sc.partnerKindB = PartnerCardOfEntry(form.Selection(IDC_SR_PARTNER_B), herz);
  StoreFourPlayerSeats(form, kSchafSeats, s, facts, league, owner);
  // This is the session's own gameEndMode; the field of the same name in `sc` keeps the value from
  // the copy.
  if (s.sessionMode != kPlainTable) s.gameEndMode = 1;
  const int allPass = form.CheckedOf(kAllPass);
  // If none of the four is checked, the result is 0, the redeal.
  sc.allPassMode = allPass == IDC_SR_ALL_MUST ? 1 : allPass == IDC_SR_ALL_RAMSCH ? 2 : allPass == IDC_SR_ALL_LEASTER ? 3 : 0;
  sc.trumpHearts = herz ? 1 : 0;
  const int partnership = form.CheckedOf(kPartnership);
  sc.partnershipMode = partnership == IDC_SR_FIXED ? 0 : partnership == IDC_SR_TWO_CARDS ? 1 : 2;
  // Solos belong to the calling game, so the other partnerships drop those that came with the
  // copy. The extras dialog likewise enables the solo boxes only for mode 2.
  if (sc.partnershipMode != 2) {
    sc.soloKinds = 0;
    sc.compulsorySolos = 0;
  }
  sc.officialRules = form.Checked(IDC_SR_OFFICIAL);
  sc.kontraRe = form.Checked(IDC_SR_KONTRA_RE);
  sc.supResup = form.Checked(IDC_SR_SUP_RESUP);
  sc.discardedLost = form.Checked(IDC_SR_DISCARDED_LOST);
  sc.withStock = form.Checked(IDC_SR_STOCK);
  sc.everyAceCallable = form.Checked(IDC_SR_EVERY_ACE);
  sc.withColourSolo = form.Checked(IDC_SR_COLOUR_SOLO);
  sc.withHochzeit = form.Checked(IDC_SR_HOCHZEIT);
  sc.hiddenOption = 0;
  sc.callerMayNotLeadCalledSuit = form.Checked(IDC_SR_CALLER_LEADS) ? 0 : 1;
  sc.shortDeck = form.Checked(IDC_SR_SHORT_DECK);
  return true;
}

void KeepExtrasInCopy(SchafRulesForm& r, const SchafSettings& sc) {
  // Call this after the extras have been stored in `sc` while the rules form is still open;
  // AcceptSchafRules would otherwise put the older values back. A setting added to the extras
  // dialog needs a line here.
  SchafSettings& c = r.copy;
  c.foxCaught = sc.foxCaught;
  c.compulsorySolos = sc.compulsorySolos;
  c.compulsorySoloCount = sc.compulsorySoloCount;
  c.withTout = sc.withTout;
  c.soloKinds = sc.soloKinds;
  c.gameEndMode = sc.gameEndMode;
  c.timeLimitMode = sc.timeLimitMode;
  c.bockGames = sc.bockGames;
  c.timeLimitMinutes = sc.timeLimitMinutes;
  c.endAfterGames = sc.endAfterGames;
  c.targetPoints = sc.targetPoints;
}

void KeepTariffsInCopy(SchafRulesForm& r, const SchafSettings& sc) {
  // Covers the fields that AcceptSchafTariffs writes, for the same reason as with the extras; the
  // two lists must stay in step.
  SchafSettings& c = r.copy;
  std::copy(std::begin(sc.tariffs), std::end(sc.tariffs), c.tariffs);
  c.tariffDurchmarsch = sc.tariffDurchmarsch;
  c.runnersFrom = sc.runnersFrom;
  c.runnersFromSolo = sc.runnersFromSolo;
  c.withRunners = sc.withRunners;
  std::memcpy(c.currencyName, sc.currencyName, sizeof(c.currencyName));
}

// ---- 1803.

namespace {

// The solo boxes by the kind bits 2, 4, ..., 4096.
constexpr int kSchafSoloBoxes[12] = {IDC_SX_PURE_SUIT,   IDC_SX_SUIT,        IDC_SX_BUBEN,      IDC_SX_DAMEN,
                                     IDC_SX_BUBEN_SUIT,  IDC_SX_DAMEN_SUIT,  IDC_SX_BETTELN,    IDC_SX_BUBEN_KOENIG,
                                     IDC_SX_DAMEN_BUBEN, IDC_SX_BUBEN_DAMEN, IDC_SX_KOENIG,     IDC_SX_DAMEN_BUBEN_KOENIG};

const FourPlayerGameEndIds kSchafGameEnd = {IDC_SX_END_NEVER, IDC_SX_END_POINTS,  IDC_SX_END_GAMES,
                                            IDC_SX_POINTS,    IDC_SX_GAMES,       IDC_SX_TIME_ON,
                                            IDC_SX_TIME_NEVER, IDC_SX_MINUTES,    IDC_SX_COMPULSORY,
                                            IDC_SX_COMPULSORY_COUNT, IDC_SX_DEFAULT};

}  // namespace

DialogForm ShowSchafExtras(const SchafSettings& sc, bool germanSuits) {
  DialogForm form;
  // This is the mode in the settings passed in. A partnership clicked in the rules dialog changes
  // only that form's buttons until it is accepted.
  const bool calling = sc.partnershipMode == 2;
  if (germanSuits) {
    // Only the captions that differ with German suits are replaced; the remaining four solo boxes
    // keep their text.
    const struct {
      int id, item;
    } captions[] = {{IDC_SX_DAMEN, 40},       {IDC_SX_BUBEN, 39},       {IDC_SX_BUBEN_KOENIG, 44},
                    {IDC_SX_DAMEN_BUBEN, 45}, {IDC_SX_BUBEN_DAMEN, 46}, {IDC_SX_DAMEN_BUBEN_KOENIG, 48},
                    {IDC_SX_DAMEN_SUIT, 110}, {IDC_SX_BUBEN_SUIT, 109}};
    for (const auto& c : captions) form.SetText(c.id, LoadListString(kSchafList, c.item));
  }
  for (int i = 0; i < 12; ++i) {
    // Box i stands for the bit 2 << i: box 2, IDC_SX_BUBEN, tests 8. A stored 12 therefore checks
    // boxes 1 and 2.
    form.Check(kSchafSoloBoxes[i], (sc.soloKinds & (2 << i)) != 0);
    form.Enable(kSchafSoloBoxes[i], calling);
  }
  form.Check(IDC_SX_TOUT, sc.withTout != 0);
  // The enabled state of this box also tells SchafExtrasCommand that the calling game is played,
  // so it must depend on nothing but the partnership.
  form.Enable(IDC_SX_TOUT, calling);
  ShowGameEnd(form, kSchafGameEnd, sc);
  form.Enable(IDC_SX_COMPULSORY, calling);
  form.Enable(IDC_SX_COMPULSORY_COUNT, calling);
  form.Check(IDC_SX_FOX_CAUGHT, sc.foxCaught != 0);
  return form;
}

void SchafExtrasCommand(DialogForm& form, int id) {
  // The compulsory solo is kept only with "Ende nach" and only in the calling game (whose Tout box is
  // enabled), the one partnership that plays it: the boxes stay off in the others, as the dialog opened
  // them; a compulsory solo stored there would be announced at the table and never played.
  GameEndCommand(form, kSchafGameEnd, id, form.Enabled(IDC_SX_TOUT));
}

bool AcceptSchafExtras(const DialogForm& form, SchafSettings& sc, WindowHandle owner) {
  FourPlayerGameEndNumbers numbers;
  // The numbers are checked before the first assignment to `sc`, so a refusal changes nothing.
  if (!ReadGameEndNumbers(form, kSchafGameEnd, numbers, owner)) return false;
  sc.foxCaught = form.Checked(IDC_SX_FOX_CAUGHT);
  StoreGameEnd(form, kSchafGameEnd, numbers, sc);
  sc.withTout = form.Checked(IDC_SX_TOUT);
  // The mask is built afresh from the twelve boxes, giving 0 to 8190; bits outside them are not
  // carried over. Boxes 1 and 2 give 4 | 8 = 12.
  std::int32_t kinds = 0;
  for (int i = 0; i < 12; ++i)
    if (form.Checked(kSchafSoloBoxes[i])) kinds |= 2 << i;
  sc.soloKinds = kinds;
  // No control in this dialog sets this value; it is 3 after each acceptance.
  sc.bockGames = 3;
  return true;
}

// ---- 1806.

namespace {

// One number field: the value the default button enters and the limits, both inclusive, that
// acceptance enforces.
struct TariffEdit {
  int id;
  std::int32_t defaultValue;
  std::int32_t minimum, maximum;
};
// In the order they are read; the first eleven are the tariffs 0..10 in this order.
constexpr TariffEdit kTariffEdits[] = {
    {IDC_ST_BASE, 10, kSchafTariffRange.lowest, kSchafTariffRange.highest},
    {IDC_ST_SCHNEIDER, 10, kSchafTariffRange.lowest, kSchafTariffRange.highest},
    {IDC_ST_SCHWARZ, 10, kSchafTariffRange.lowest, kSchafTariffRange.highest},
    {IDC_ST_SOLO, 50, kSchafTariffRange.lowest, kSchafTariffRange.highest},
    {IDC_ST_SOLO_SCHNEIDER, 10, kSchafTariffRange.lowest, kSchafTariffRange.highest},
    {IDC_ST_SOLO_SCHWARZ, 10, kSchafTariffRange.lowest, kSchafTariffRange.highest},
    {IDC_ST_BETTEL, 30, kSchafTariffRange.lowest, kSchafTariffRange.highest},
    {IDC_ST_TOUT, 50, kSchafTariffRange.lowest, kSchafTariffRange.highest},
    {IDC_ST_PER_RUNNER, 10, kSchafTariffRange.lowest, kSchafTariffRange.highest},
    {IDC_ST_RAMSCH, 20, kSchafTariffRange.lowest, kSchafTariffRange.highest},
    {IDC_ST_JUNGFRAU, 40, kSchafTariffRange.lowest, kSchafTariffRange.highest},
    {IDC_ST_DURCHMARSCH, 70, kSchafTariffRange.lowest, kSchafTariffRange.highest},
    {IDC_ST_RUNNERS_FROM, 3, kSchafRunnersFromRange.lowest, kSchafRunnersFromRange.highest},
    {IDC_ST_RUNNERS_FROM_SOLO, 2, kSchafRunnersFromRange.lowest, kSchafRunnersFromRange.highest},
};
// Which tariff each of the first eleven edits holds (the runners' value stands eighth in the reading).
constexpr int kTariffIndex[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Maps a row of kTariffEdits to its setting: rows 0 to 10 are the tariffs, 11 the Durchmarsch, 12
// and 13 the two runner thresholds. AcceptSchafTariffs stores by the same row numbers, so
// reordering the table means changing both.
std::int32_t StoredTariff(const SchafSettings& sc, int k) {
  if (k < 11) return sc.tariffs[kTariffIndex[k]];
  if (k == 11) return sc.tariffDurchmarsch;
  return k == 12 ? sc.runnersFrom : sc.runnersFromSolo;
}

}  // namespace

DialogForm ShowSchafTariffs(const SchafSettings& sc) {
  DialogForm form;
  form.SetText(IDC_ST_CURRENCY, FieldText(sc.currencyName, kCurrencyNameSize));
  for (int k = 0; k < static_cast<int>(std::size(kTariffEdits)); ++k)
    form.SetText(kTariffEdits[k].id, NumberToText(StoredTariff(sc, k)));
  form.Check(IDC_ST_WITH_RUNNERS, sc.withRunners != 0);
  return form;
}

void SchafTariffsCommand(DialogForm& form, int id, const SchafSettings& sc) {
  if (id != IDC_ST_DEFAULT) return;
  // The defaults go into the form only; nothing is stored until acceptance. The currency returns
  // to the name in `sc`, and the runners box stays as it is.
  for (const TariffEdit& e : kTariffEdits) form.SetText(e.id, NumberToText(e.defaultValue));
  form.SetText(IDC_ST_CURRENCY, FieldText(sc.currencyName, kCurrencyNameSize));
}

bool AcceptSchafTariffs(const DialogForm& form, SchafSettings& sc, WindowHandle owner) {
  // Every value is read and checked before any is stored: a refusal leaves the tariffs as they were.
  std::int32_t values[std::size(kTariffEdits)] = {};
  for (std::size_t k = 0; k < std::size(kTariffEdits); ++k) {
    const TariffEdit& e = kTariffEdits[k];
    std::int32_t value = 0;
    // The number is read with wide limits so that the row's own range is tested below, where the
    // alert can quote the text as typed.
    if (!ReadFormNumber(form.Text(e.id), false, 0, INT32_MAX, value)) return false;
    if (value < e.minimum || value > e.maximum) {
      ShowStopAlertFor(owner, kSchafList, kTariffItem, form.Text(e.id));
      return false;
    }
    values[k] = value;
  }
  // Reached only when all fourteen rows have passed. Row 3, the solo, goes to tariffs[3], for
  // example; the rows after the eleventh have fields of their own.
  for (int k = 0; k < 11; ++k) sc.tariffs[kTariffIndex[k]] = static_cast<std::int16_t>(values[k]);
  sc.tariffDurchmarsch = values[11];
  sc.runnersFrom = static_cast<std::int16_t>(values[12]);
  sc.runnersFromSolo = static_cast<std::int16_t>(values[13]);
  StoreFormText(form.Text(IDC_ST_CURRENCY), sc.currencyName, kCurrencyNameSize);
  sc.withRunners = form.Checked(IDC_ST_WITH_RUNNERS);
  return true;
}
