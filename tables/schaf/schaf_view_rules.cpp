/*
 * Holds the Schafkopf rules the table view needs without drawing anything: which games the list
 * offers, how a chosen game becomes a kind word, and which text, event number or menu state
 * belongs to a given situation. A kind word carries the game in its low bits, with Tout, Sie,
 * marriage and all-passed as separate higher bits. kListedKinds ties those bits to the game
 * numbers in both directions: GameChoiceEntries goes from bit to number, ReadGameChoiceOf from
 * number back to bit. The functions keep no state; each result follows from the arguments and, for
 * names, the loaded strings.
 */
#include "tables/schaf/schaf_view_rules.h"

#include "frame/strings.h"
#include "games/schaf/schaf_table_controller.h"

namespace {

// The solo kinds of the game list in their order, with the Tout game numbers 4..14 (the plain game is the
// number + 11).
struct ListedKind {
  // The same bit serves as the permission in soloKinds and as the game in the kind word, so one
  // value can be tested and then passed on.
  std::int32_t flag;
  std::int16_t toutGame;
};
constexpr ListedKind kListedKinds[] = {{0x4, 4},   {0x8, 5},     {0x10, 6},   {0x800, 7}, {0x400, 8}, {0x100, 9},
                                       {0x200, 10}, {0x1000, 11}, {0x20, 12}, {0x40, 13}, {0x2, 14}};

constexpr std::int32_t kToutBit = 0x10000;
constexpr std::int32_t kSieBit = 0x20000;
constexpr std::int32_t kSchafMarriageBit = 0x2000;
constexpr std::int32_t kAllPassedBit = 0x8000;

int ChoiceText(std::int16_t game, bool german) { return game + (german ? kGermanGameChoiceOffset : 0); }

}  // namespace

std::vector<GameChoiceEntry> GameChoiceEntries(const GameChoiceFacts& f) {
  std::vector<GameChoiceEntry> entries;
  // Outside mode 2 the list has the suit solo alone, without the "***" entry and without a rank
  // check.
  if (f.partnershipMode != 2) {
    entries.push_back({kGameSuitSolo, ChoiceText(kGameSuitSolo, f.germanDeck)});
    return entries;
  }
  // Only the games that outrank the best one declared so far, by the rank order "Fertig" checks.
  auto add = [&](std::int16_t game, std::int32_t kind) {
    if (SchafKindOutranks(kind, f.best)) entries.push_back({game, ChoiceText(game, f.germanDeck)});
  };
  entries.push_back({-1, ChoiceText(kGameNone, f.germanDeck)});
  // The partner game is offered only while nobody has declared, or seat 0 was first, nothing
  // outranks it yet, a suit can be called and the human is not under compulsion.
  if ((f.firstBidder == -1 || f.firstBidder == 0) && f.best == 0 && f.humanMayCall && !f.humanCompulsory)
    add(kGamePartner, 0x1);
  if (f.withTout) {
    add(kGameSie, kSieBit);
    for (const ListedKind& k : kListedKinds)
      if ((f.soloKinds & k.flag) != 0) add(k.toutGame, k.flag | kToutBit);
  }
  for (const ListedKind& k : kListedKinds)
    if ((f.soloKinds & k.flag) != 0) add(static_cast<std::int16_t>(k.toutGame + 11), k.flag);
  // Betteln stands outside kListedKinds because it has no Tout form; in the table it would be
  // given one.
  if ((f.soloKinds & 0x80) != 0) add(kGameBetteln, 0x80);
  return entries;
}

bool GameNeedsSuit(std::int16_t game) {
  // Covers both numberings: Tout 4 and 12 to 14, and plain 15 and 23 to 25, which are the same
  // four kinds 11 higher. 12 to 15 is therefore a mix of three Tout games and one plain game.
  return game == 4 || (game >= 12 && game <= 15) || (game >= 23 && game <= 25);
}

bool ReadGameChoiceOf(std::int16_t game, int suitBox, std::int16_t partnershipMode, std::int16_t trumpSuit,
                      SchafChoice& choice) {
  choice = SchafChoice{};
  if (game < kGamePartner) {
    // No entry: the Farbsolo, except in the calling game, where "***" declares nothing.
    if (partnershipMode == 2) return false;
    game = kGameSuitSolo;
  }
  if (game == kGamePartner) {
    choice = {0x1, trumpSuit};
    return true;
  }
  if (game == kGameSie) {
    choice.kind = kSieBit;
    return true;
  }
  if (game == kGameBetteln) {
    choice.kind = 0x80;
    return true;
  }
  if (game > kGameBetteln) return false;
  const bool tout = game <= 14;
  // Tout numbers are lifted to the plain ones so that one search serves both. Game 12 becomes 23,
  // finds the row {0x20, 12} and yields kind 0x10020; 23 needs a suit, so suitBox must be 0 to 3
  // or the choice is refused.
  const std::int16_t plain = tout ? static_cast<std::int16_t>(game + 11) : game;
  for (const ListedKind& k : kListedKinds) {
    if (k.toutGame + 11 != plain) continue;
    choice.kind = k.flag | (tout ? kToutBit : 0);
    if (GameNeedsSuit(plain)) {
      if (suitBox < 0 || suitBox > 3) return false;
      choice.suit = suitBox;
    }
    return true;
  }
  return false;
}

SchafKindText SchafKindTextIndex(std::uint32_t kindWord, std::int16_t partnershipMode, std::int16_t allPassMode,
                                 bool germanDeck) {
  const std::uint32_t word = kindWord & ~0x4000u;  // the seat leads: no part of the name
  // The special bits are tested before the mask below, which would drop them; a word with only
  // such a bit would otherwise count as having no game and get item 6.
  if ((word & kAllPassedBit) != 0) return {allPassMode == 3 ? 95 : 94, false};
  if ((word & kSchafMarriageBit) != 0) return {100, false};
  if ((word & kSieBit) != 0) return {21 + (germanDeck ? kGermanKindOffset : 0), false};
  const std::uint32_t masked = word & 0x1FFF;
  if (masked == 0) return {6, false};
  const int german = germanDeck ? kGermanKindOffset : 0;
  if (masked == 1) return {partnershipMode == 1 ? 96 : 8 + german, false};
  static const struct {
    std::uint32_t bit;
    int item;
    bool suit;
  } kNames[] = {{0x2, 9, true},    {0x4, 10, true},   {0x8, 11, false},   {0x10, 12, false},
                {0x20, 13, true},  {0x40, 14, true},  {0x80, 15, false},  {0x100, 16, false},
                {0x200, 17, false}, {0x400, 18, false}, {0x800, 19, false}, {0x1000, 20, false}};
  // Isolates the lowest set bit, so 0x24 gives 0x4. A Tout name lies 14 items after the plain one:
  // 0x10004 gives 10 + 14 = 24, before the German offset.
  const std::uint32_t lowest = masked & (~masked + 1);
  for (const auto& n : kNames)
    if (n.bit == lowest) return {n.item + ((word & kToutBit) != 0 ? 14 : 0) + german, n.suit};
  return {};
}

std::string FormatSchafKindName(std::uint32_t kindWord, std::int16_t partnershipMode, std::int16_t allPassMode,
                                bool germanDeck, const std::string& suitName, const std::string& calledSuitName) {
  const SchafKindText index = SchafKindTextIndex(kindWord, partnershipMode, allPassMode, germanDeck);
  if (index.item == 0) return {};
  const std::string name = LoadListString(kSchafTextList, index.item);
  const std::uint32_t masked = kindWord & 0x1FFF;
  // The special bits must be excluded, since such a word can still have 0x1 in its low part and
  // would wrongly get the called suit appended.
  if ((kindWord & (kAllPassedBit | kSchafMarriageBit | kSieBit)) == 0 && masked == 1) return name + calledSuitName;
  if (!index.needsSuit) return name;
  // "reines " + suit + "-Solo": the pure suit solo takes the "-Solo" item after the suit.
  if ((masked & (~masked + 1)) == 0x2) return name + suitName + LoadListString(kSchafTextList, index.item + 1);
  return suitName + name;
}

int RefusedCardText(std::int16_t answer) {
  switch (answer) {
    case 2: return 102;
    case 3: return 103;
    case 4: return 104;
    case 5: return 107;
    default: return 0;
  }
}

SchafScoreRow SchafScoreRowOf(int kind, int value) {
  SchafScoreRow row;
  const int item = kind & 0x1FF;  // the Stock's row carries its seat above 512
  // The Bock row shows a fixed factor and ignores `value`; other rows count from text 69, so item
  // 5 reads text 74.
  if (item == kSchafItemBock) {
    row.list = 1600;
    row.item = 123;
    row.value = "2 *";
    return row;
  }
  row.item = 69 + item;
  row.value = NumberToText(value);
  row.inParentheses = item == kSchafItemPot;
  return row;
}

int SchafAnnouncementEvent(int level) {
  switch (level) {
    case 0: return 1530;
    case 1: return 1531;
    case 8: return 1784;
    case 9: return 1786;
    default: return 0;
  }
}

int SchafKindEvent(std::uint32_t kindWord, int suit, int calledSuit, bool germanDeck) {
  const bool tout = (kindWord & kToutBit) != 0;
  if ((kindWord & kSieBit) != 0) return 1705;
  // One bit wider than the name functions' mask, so that the marriage bit 0x2000 survives for its
  // comparison, while Tout and the leading-seat bit 0x4000 drop out.
  const std::uint32_t masked = kindWord & 0x3FFF;
  // A suit outside 0 to 3 counts as 0, which keeps the sum below within the row's own four events.
  const int s = suit >= 0 && suit <= 3 ? suit : 0;
  if (masked == 1) return calledSuit < 0 || calledSuit > 3 ? 1605 : (germanDeck ? 1778 : 1770) + calledSuit;
  if (masked == kSchafMarriageBit) return 1639;
  if (masked == 0x80) return 1704;
  struct Row {
    std::uint32_t bit;
    int french, frenchTout, german, germanTout;
    bool withSuit;
  };
  static const Row kRows[] = {
      {0x2, 1654, 1744, 1658, 1748, true},  {0x4, 1607, 1707, 1611, 1711, true},
      {0x8, 1615, 1715, 1752, 1738, false}, {0x10, 1616, 1716, 1753, 1739, false},
      {0x20, 1617, 1717, 1754, 1721, true}, {0x40, 1625, 1725, 1758, 1729, true},
      {0x100, 1634, 1733, 1762, 1740, false}, {0x200, 1635, 1734, 1763, 1741, false},
      {0x400, 1636, 1735, 1764, 1742, false}, {0x800, 1637, 1736, 1637, 1637, false},
      {0x1000, 1638, 1737, 1765, 1743, false}};
  const std::uint32_t lowest = masked & (~masked + 1);
  for (const Row& r : kRows) {
    if (r.bit != lowest) continue;
    // Kind 0x10020 with suit 2 on the French deck takes 1717 and gives 1719; rows without a suit
    // return their number unchanged.
    const int event = germanDeck ? (tout ? r.germanTout : r.german) : (tout ? r.frenchTout : r.french);
    return event + (r.withSuit ? s : 0);
  }
  return 0;
}

std::vector<MenuStep> SchafViewMenuSteps(const SchafMenuFacts& f) {
  std::vector<MenuStep> steps;
  auto enable = [&steps](int id, bool on) { steps.push_back({MenuStep::Enable, id, on}); };
  const int state = f.base.tableState;
  // States 9 and 7 return early with their own fixed lists, so the session steps and the rules
  // further down don't apply to them; only the settings steps are shared.
  if (state == 9) {
    for (int id : {401, 1202, 406, 407, 409, 1208, 1209, 1210, 1211, 502, 503, 504, 505, 508, 1406, 1408, 1409, 1410,
                   1411, 1412, 1413, 1414})
      enable(id, false);
    AppendFourPlayerSettingsMenuSteps(steps, f.base);
    return steps;
  }
  const bool cardPlay = state == 3;
  enable(kSchafMenuHints, cardPlay);
  if (state == 7) {
    for (int id : {401, 406, 407, 408, 409, 1208, 1209, 1210, 503, 504, 505, 1406, 508, 1408, 1409, 1410, 1411, 1412,
                   1413, 1414, 301, 302, 303, 304})
      enable(id, false);
    enable(1211, true);
    AppendFourPlayerSettingsMenuSteps(steps, f.base);
    return steps;
  }
  const bool learning = f.base.sessionMode == 4;
  enable(kSchafMenuNewDeal, state == 0 || state == 4);
  // States 1 and 2 allow a suggestion even while a trick is shown, 0 and 4 never do, and the
  // others only when no trick is shown.
  bool suggest = state == 1 || state == 2 || (state != 0 && state != 4 && !f.base.trickShown);
  if (f.base.storyMode && (f.base.surchargeBits & 4) != 0) suggest = false;
  enable(kSchafMenuSuggest, suggest);
  enable(kSchafMenuReplay, state != 0 && learning);
  enable(1210, f.base.storyMode);
  enable(1211, f.base.storyMode);
  enable(kSchafMenuLastTrick, state != 0);
  enable(kSchafMenuPlayedCards, state != 0 && learning);
  for (int id : {1412, 1413, 1414}) enable(id, state != 0 && learning);
  enable(kSchafMenuScoreSheet, true);
  if (f.base.storyMode && (f.base.surchargeBits & 2) != 0) {
    for (int id : {301, 302, 303, 304}) enable(id, true);
  } else {
    // The announcement count passes the turn between the parties: 0 and 2 belong to the declarer's
    // opponents, 1 and 3 to the declarer's party. With two made, only an opponent can get Supra,
    // so at most one of the four is enabled.
    const bool c = cardPlay && f.humanMayAnnounce;
    const int n = f.announcementCount;
    enable(kSchafMenuKontra, f.kontraRe && c && !f.humanIsDeclarerParty && n == 0);
    enable(kSchafMenuRe, f.kontraRe && c && f.humanIsDeclarerParty && n == 1);
    enable(kSchafMenuSupra, f.supResup && c && !f.humanIsDeclarerParty && n == 2);
    enable(kSchafMenuResupra, f.supResup && c && f.humanIsDeclarerParty && n == 3);
  }
  enable(kSchafMenuSureCards, cardPlay && !f.base.noSureCardsDisplay && !f.humanPlaysBetteln);
  enable(kSchafMenuGiveUp, cardPlay);
  AppendSessionMenuSteps(steps, f.base.sessionMode);
  // A story game permits the manual deal only in room type 1; elsewhere it is open in state 1, or
  // during card play when there is a declarer game.
  const bool manualRoom = !f.base.storyMode || f.base.roomType == 1;
  enable(kSchafMenuManualDeal, manualRoom && (state == 1 || (cardPlay && f.declarerGame)));
  enable(kSchafMenuManualSort, false);
  AppendFourPlayerSettingsMenuSteps(steps, f.base);
  return steps;
}
