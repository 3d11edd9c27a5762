/*
 * Turns plain values of the Doppelkopf table (answer words, kind words, levels, phases, menu
 * facts) into what the view shows or signals: text item numbers, event numbers, solo choices and
 * menu steps. The functions keep no state between calls. A solo travels from SoloListEntries as a
 * list code, through ReadSoloChoiceOf to a kind and suit, while a kind word leads to its name
 * through GameKindTextIndex and to its event through GameKindEvent. The same kind bits appear in
 * several tables here, so a change to one kind has to be made in all of them.
 */
#include "tables/doko/doko_view_rules.h"

#include "frame/strings.h"

namespace {

constexpr std::uint32_t kCompulsoryBit = 0x4000;
constexpr std::uint32_t kMarriageBit = 0x2000;
// The naming functions compare this and the thrown-in word as whole words, while
// VoluntarySoloEvent tests them as bits.
constexpr std::uint32_t kPovertyWord = 0x8000;
constexpr std::uint32_t kThrownInWord = 0x10000;
// Moves the kind items 22 to 35 to the German deck's names at 36 to 49.
constexpr int kGermanKindItemOffset = 14;
constexpr int kFirstKindItem = 22;  // "Rufspiel"
constexpr int kLastKindItem = 35;   // "Hochzeit"
constexpr int kNoGameItem = 122;    // "Kein Spiel"

// The kind word of each solo-list code from 2 on.
constexpr std::int32_t kCodeKinds[17] = {0,    0,    0x2000, 4,    2,    8,    16,    32,     64,
                                         128,  256,  512,    1024, 2048, 4096, 0x10000, 0x8000};

}  // namespace

// The entry for no solo comes first whatever the facts are, so the list is never empty.
std::vector<SoloListEntry> SoloListEntries(const SoloListFacts& f) {
  std::vector<SoloListEntry> entries;
  entries.push_back({kSoloNone, 1});
  // A forced solo is a solo: no marriage, no throw-in, no poverty.
  if (f.withMarriage && !f.forcedSolo) entries.push_back({kSoloMarriage, 2});
  if ((f.soloKinds & 4) != 0) entries.push_back({kSoloSuit, 3});
  if ((f.soloKinds & 2) != 0) entries.push_back({kSoloPureSuit, 4});
  // Bubensolo (8) to D-B-K-Solo (4096): codes 5 to 14; the German deck names them by its own cards.
  std::int16_t code = 5;
  // The code advances for a kind that is not allowed too, which ties each code to its bit: 64 is
  // code 8 even if 8, 16 and 32 are missing. kCodeKinds relies on this when it turns the code back
  // into a kind.
  for (std::int32_t bit = 8; bit <= 4096; bit <<= 1, ++code)
    if ((f.soloKinds & bit) != 0) entries.push_back({code, code + (f.germanDeck ? kGermanSoloOffset : 0)});
  if (f.throwInHand && !f.forcedSolo)
    entries.push_back({kSoloThrowIn, kSoloThrowIn + (f.germanDeck ? kGermanSoloOffset : 0)});
  if (f.povertyAllowed && !f.forcedSolo) entries.push_back({kSoloPoverty, kSoloPoverty});
  return entries;
}

// The range check also guards the index into kCodeKinds. Suit 4 lies outside the suits 0 to 3 and
// stands until a suit box replaces it; the marriage takes suit 0.
SoloChoice SoloChoiceOfCode(std::int16_t code) {
  if (code < kSoloMarriage || code > kSoloPoverty) return {};
  SoloChoice choice;
  choice.kind = kCodeKinds[code];
  choice.suit = code == kSoloMarriage ? 0 : 4;
  return choice;
}

// These codes stand for the kinds 4, 2, 32 and 64, the same ones that GameKindTextIndex marks as
// needing a suit.
bool SoloCodeNeedsSuit(std::int16_t code) { return code == 3 || code == 4 || code == 7 || code == 8; }

// The choice is written before the suit is checked, so it may be half filled when the result is
// false. Code 7 with box 2 gives kind 32 in suit 2; with box -1 it fails and leaves suit 4.
bool ReadSoloChoiceOf(std::int16_t code, int suitBox, SoloChoice& choice) {
  choice = SoloChoiceOfCode(code);
  if (choice.kind == 0) return false;
  if (SoloCodeNeedsSuit(code)) {
    if (suitBox < 0 || suitBox > 3) return false;
    choice.suit = suitBox;
  }
  return true;
}

// Poverty and throw-in are tested before the mask is applied and return at once, so their item
// gets no German offset. FormatGameKindName takes item 0 as no name.
KindTextIndex GameKindTextIndex(std::uint32_t kindWord, bool germanDeck) {
  if (kindWord == kPovertyWord || kindWord == kThrownInWord) return {kNoGameItem, false};
  const std::uint32_t kind = kindWord & kPartyKindMask;
  KindTextIndex index;
  switch (kind) {
    case 0:
    case 1: index = {22, false}; break;
    case 2: index = {23, true}; break;
    case 4: index = {24, true}; break;
    case 8: index = {25, false}; break;
    case 16: index = {26, false}; break;
    case 32: index = {27, true}; break;
    case 64: index = {28, true}; break;
    case 128: index = {29, false}; break;
    case 256: index = {30, false}; break;
    case 512: index = {31, false}; break;
    case 1024: index = {32, false}; break;
    case 2048: index = {33, false}; break;
    case 4096: index = {34, false}; break;
    case kMarriageBit: index = {35, false}; break;
    default: return {};
  }
  if (germanDeck && index.item >= kFirstKindItem && index.item <= kLastKindItem) index.item += kGermanKindItemOffset;
  return index;
}

std::string FormatGameKindName(std::uint32_t kindWord, int suit, bool germanDeck, const std::string& suitName) {
  const KindTextIndex index = GameKindTextIndex(kindWord, germanDeck);
  if (index.item == 0) return {};
  // A suit kind with a suit outside 0 to 3 still gets its text, only without the suit name.
  if (!index.needsSuit || suit < 0 || suit > 3) return LoadListString(kDokoTextList, index.item);
  if ((kindWord & kPartyKindMask) == 2) {
    // "reines " + suit + "-Solo"
    const int solo = 24 + (germanDeck ? kGermanKindItemOffset : 0);
    return LoadListString(kDokoTextList, index.item) + suitName + LoadListString(kDokoTextList, solo);
  }
  return suitName + LoadListString(kDokoTextList, index.item);
}

// A result of 0 means no text. Phase 1 has a text for every word, while phases 2 and 4 stay silent
// for words below 2.
int SeatAnswerText(const SeatAnswerFacts& f) {
  const std::int32_t a = f.answerWord;
  switch (f.phase) {
    case 1:
      return a < 2 ? 5 : 4;  // "Gesund", "Vorbehalt"
    case 2:
      if (a <= 1) return 0;
      return (a & kCompulsoryBit) != 0 ? 6 : 7;  // "Ja", "Nein"
    case 4:
      if (a < 2) return 0;
      // The mask covers the solo bits 2 to 4096. A marriage (0x2000) lies outside it and therefore
      // reads as "Nein", a word of 16 as "Ja".
      return (a & 0x1FFE) != 0 ? 6 : 7;
    case 8:
      return f.seat != 0 && (a & kMarriageBit) != 0 ? 17 : 0;  // "Hochzeit"
    case 32:
      // The poor seat is tested first, so its label wins over any poverty answer.
      if (f.poorSeat) return 112;  // "Trumpfarmut"
      if (f.povertyAnswer == 2) return 6;
      if (f.povertyAnswer == 3) return 7;
      return 0;
    default:
      return 0;
  }
}

// Phases 8 and 32 use areas 36 to 39, the others 32 to 35; phase 8 with seat 2 gives 38.
int SeatAnswerArea(std::int16_t phase, std::int16_t seat) {
  return (phase == 8 || phase == 32 ? 36 : 32) + (seat & 3);
}

int ExchangeHandSize(bool withoutNines) { return withoutNines ? 10 : 12; }

// Plain cards must go first: trumps and received cards are refused until as many picks are made as
// the hand has plain cards. With 12 cards and 10 trumps, the first two picks must be plain and the
// third is free.
bool ExchangePickAllowed(int picksMade, int handSize, int trumpCount, bool pickIsTrumpOrReceived) {
  const int plainCards = handSize - trumpCount;
  return !(picksMade < plainCards && pickIsTrumpOrReceived);
}

// Offers the party's own announcement first, then "no 90" one step later, and -1 beyond that. Re
// stands at level 1 and Kontra at level 0, hence the shifted limits.
int F5Announcement(bool humanIsRe, int level) {
  if (humanIsRe) {
    if (level < 1) return kAnnouncementRe;
    return level == 1 ? kAnnouncementNo90 : -1;
  }
  if (level < 0) return kAnnouncementKontra;
  return level == 0 ? kAnnouncementNo90 : -1;
}

int AnnouncementTextItem(int level) { return level >= 0 && level <= 5 ? 51 + level : 0; }

HintAdviceText HintAdvice(int level, int style, bool marriage) {
  HintAdviceText text;
  if (level < 0 || level > 5) return text;
  text.advice = 138 + level;
  switch (level) {
    case 0:
      if (style == 1) text.timing = 172;  // "(zum letzten Zeitpunkt ansagen)"
      if (style == 3) {
        // A silent Kontra request: the note says how, and no Kontra is advised.
        text.note = 168;
        text.advice = 0;
      }
      break;
    case 1:
      switch (style) {
        case 1: text.timing = 172; break;
        // The marriage changes the wording only for styles 2 and 8 at this level.
        case 2: text.timing = marriage ? 179 : 173; break;
        case 5: text.timing = 174; break;
        case 8: text.timing = marriage ? 178 : 175; break;
        case 9: text.timing = 176; break;
        case 10: text.timing = 177; break;
        default: break;
      }
      break;
    case 2:
      if (style >= 1 && style <= 3) text.timing = 168 + style;  // 169 at once, 170 before the partner, 171 last
      break;
    default:
      break;
  }
  return text;
}

// Commands 1601 to 1624 map in the same order as kSortBits in DokoViewMenuSteps, and both must
// change together. Command 1612 gives k = 11, so kind 32 in suit 1.
SoloChoice SortPreviewKind(int command) {
  const int k = command - 1601;
  if (k < 0 || k > 23) return {};
  if (k < 4) return {4, k};
  if (k < 8) return {2, k - 4};
  if (k == 8) return {8, 4};
  if (k == 9) return {16, 4};
  if (k < 14) return {32, k - 10};
  if (k < 18) return {64, k - 14};
  static const std::int32_t kRest[6] = {128, 256, 512, 1024, 2048, 4096};
  return {kRest[k - 18], 4};
}

ScoreRowText ScoreRow(int kind, int value) {
  if (kind == 17) return {123, "2 *"};  // "Bockrunden"
  return {81 + kind, NumberToText(value)};
}

int ReservationEvent(std::int32_t answer) { return answer >= 2 ? 1604 : 1603; }

int CompulsorySoloEvent(std::int32_t a) {
  if (a <= 1) return 0;
  return (a & kCompulsoryBit) != 0 ? 1640 : 1641;
}

// Marriage, poverty and throw-in are reservations without a solo, so they signal the "no" event.
int VoluntarySoloEvent(std::int32_t a) {
  if (a <= 1) return 0;
  return (a & (kMarriageBit | kPovertyWord | kThrownInWord)) != 0 ? 1641 : 1640;
}

int AnnouncementEvent(int level) {
  static const int kEvents[6] = {1530, 1531, 1600, 1601, 1602, 1524};
  return level >= 0 && level <= 5 ? kEvents[level] : 0;
}

int GameKindEvent(std::uint32_t kindWord, int suit, bool german) {
  if (kindWord == kPovertyWord || kindWord == kThrownInWord) return 0;
  // An invalid suit falls back to the first suit's event, because s is added to the base number.
  // Kind 4 in suit 2 with the German deck gives 1611 + 2 = 1613.
  const int s = suit >= 0 && suit <= 3 ? suit : 0;
  switch (kindWord & kPartyKindMask) {
    case 0:
    case 1: return 1605;
    case 2: return (german ? 1658 : 1654) + s;
    case 4: return (german ? 1611 : 1607) + s;
    case 8: return german ? 1642 : 1615;
    case 16: return german ? 1643 : 1616;
    case 32: return (german ? 1621 : 1617) + s;
    case 64: return (german ? 1629 : 1625) + s;
    case 128: return 1633;
    case 256: return german ? 1644 : 1634;
    case 512: return german ? 1645 : 1635;
    case 1024: return german ? 1646 : 1636;
    case 2048: return 1637;
    case 4096: return german ? 1647 : 1638;
    case kMarriageBit: return 1639;
    default: return 0;
  }
}

// An answer relayed for an earlier or later phase than the table's is refused.
bool RelayedAnswerAccepted(std::int16_t relayedPhase, std::int16_t tablePhase) {
  return relayedPhase == tablePhase;
}

std::vector<MenuStep> DokoViewMenuSteps(const DokoMenuFacts& f) {
  std::vector<MenuStep> steps;
  auto enable = [&steps](int id, bool on) { steps.push_back({MenuStep::Enable, id, on}); };
  const int state = f.base.tableState;
  // State 9 returns early, so none of the sort, announcement or card-play rules below apply to it.
  if (state == 9) {
    for (int id : {1201, 1202, 1204, 1205, 1207, 1208, 1209, 1210, 1211, 1402, 1403, 1404, 1405, 1407, 1406,
                   1408, 1409, 1410, 1411, 1412, 1413, 1414})
      enable(id, false);
    AppendFourPlayerSettingsMenuSteps(steps, f.base);
    return steps;
  }
  static const std::int32_t kSortBits[24] = {4,  4,  4,  4,  2,  2,  2,  2,   8,   16,  32,   32,
                                             32, 32, 64, 64, 64, 64, 128, 256, 512, 1024, 2048, 4096};
  for (int k = 0; k < 24; ++k) enable(1601 + k, (state == 1 || state == 2) && (f.soloKinds & kSortBits[k]) != 0);
  const bool cardPlay = state == 3;
  enable(1407, cardPlay);
  enable(1308, !f.base.trickShown && cardPlay && f.sauAllowed);
  enable(1309, !f.base.trickShown && cardPlay && f.supersauAllowed);
  if (state == 7) {
    enable(1201, false);
    for (int id = 1204; id <= 1210; ++id) enable(id, false);
    enable(1211, true);
    for (int id = 1403; id <= 1414; ++id) enable(id, false);
    for (int id = 1301; id <= 1306; ++id) enable(id, false);
    AppendFourPlayerSettingsMenuSteps(steps, f.base);
  } else {
    enable(1405, true);
    enable(1210, f.base.storyMode);
    enable(1211, f.base.storyMode);
    const int b = f.partyLevel;
    // With this surcharge bit in story mode, announcements depend only on the party, not on the
    // level reached or the table state.
    if (f.base.storyMode && (f.base.surchargeBits & 2) != 0) {
      enable(1301, !f.humanIsRe);
      enable(1302, f.humanIsRe);
      for (int id = 1303; id <= 1306; ++id) enable(id, true);
    } else if (cardPlay && f.announcementsAllowed && f.humanMayAnnounce) {
      if (f.humanIsRe) {
        enable(1301, false);
        enable(1302, b <= 0);
        // Each announcement switches off itself and the lower ones: level 1 leaves all four on,
        // level 2 leaves 1304 to 1306, and level 5 none.
        for (int i = 0; i < 4; ++i) enable(1303 + i, b >= 1 && b < 2 + i);
      } else if (f.nextLevel != 1) {
        enable(1301, b < 0);
        enable(1302, false);
        // Kontra stands at level 0, so the four open from there; level 1 belongs to Re and opens
        // none.
        for (int i = 0; i < 4; ++i) enable(1303 + i, (b == 0 || b >= 2) && b < 2 + i);
      } else {
        for (int id = 1303; id <= 1306; ++id) enable(id, false);
      }
    } else {
      for (int id = 1301; id <= 1306; ++id) enable(id, false);
    }
    for (const MenuStep& step : FourPlayerViewMenuSteps(f.base)) steps.push_back(step);
  }
  return steps;
}
