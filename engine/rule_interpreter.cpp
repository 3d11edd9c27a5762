// The rule-program interpreter: opening rules that match the shape of a strong seat's dealt hand and
// name, by a small byte-code program, the card it leads. The tables are shared by every engine of the
// process. Every read stays inside the table's bytes, the rule's program and the seat's hand.
#include <algorithm>

#include "engine/engine_core.h"
#include "engine/rule_table.h"
#include "frame/blocks.h"
#include "frame/strings.h"

namespace {

// The process-wide references: 'LIB ' 2000 and 2001.
RuleTable g_everyGame;
RuleTable g_hochzeit;
// Null until InstallRuleTableSource is called; until then Load leaves both tables empty.
RuleTableSource g_source = nullptr;

// A table that already has bytes is kept, so repeated calls fetch nothing. The block stays with
// the table until Free hands it to FreeBlock, and its size is what RuleCount checks the claimed
// count against.
void Load(RuleTable& table, std::int16_t id) {
  if (table.bytes != nullptr || g_source == nullptr) return;
  void* block = g_source(id);
  if (block == nullptr) return;
  table.bytes = static_cast<const std::uint8_t*>(block);
  table.size = GetBlockSize(block);
}

// Resetting the table after the release makes a second Free harmless and lets a later Load fetch
// the block again.
void Free(RuleTable& table) {
  if (table.bytes != nullptr) FreeBlock(const_cast<std::uint8_t*>(table.bytes));
  table = RuleTable{};
}

// Lies below every card class, so RuleCondition counts an unbound group as 0 cards.
constexpr std::int16_t kNoBinding = -1;

}  // namespace

// The two count bytes are read as a signed word, so 0x8000 and above turn negative and give 0. A
// block of 100 bytes has room for (100 - 4) / 48 = 2 rules; a claimed count of 3 there gives 0.
std::int16_t RuleCount(const RuleTable& table) {
  if (table.bytes == nullptr || table.size < kRuleTableHeaderBytes) return 0;
  const auto count = static_cast<std::int16_t>((table.bytes[0] << 8) | table.bytes[1]);
  if (count <= 0) return 0;
  if (static_cast<std::size_t>(count) > (table.size - kRuleTableHeaderBytes) / kRuleBytes) return 0;
  return count;
}

// Has to run before LoadRuleTables to have an effect; a table already loaded is not replaced by a
// new source.
void InstallRuleTableSource(RuleTableSource source) { g_source = source; }

// The root level loads nothing.
void EngineRoot::LoadRuleTables() {}
void EngineRoot::FreeRuleTables() {}

void EngineCore::LoadRuleTables() {
  Load(g_everyGame, kRuleTableEveryGame);
  Load(g_hochzeit, kRuleTableHochzeit);
}

// The tables are shared, so this empties them for the other engines too, until one of them calls
// LoadRuleTables again.
void EngineCore::FreeRuleTables() {
  Free(g_hochzeit);
  Free(g_everyGame);
}

// The answer can change between tricks, because the Hochzeit table applies only while
// hochzeitSettledTrick is 0. If the chosen table is not loaded the answer is null; the other table
// is not tried instead.
const RuleTable* EngineCore::SelectRuleTable(std::int16_t seat) {
  if (!IsSeat(seat) || image.seats[seat].row[kRowStrength] <= 15 || AreTeamsGiven()) return nullptr;
  const bool openHochzeit = RunningKind() == kKindHochzeit && image.play.hochzeitSettledTrick == 0;
  const RuleTable& table = openHochzeit ? g_hochzeit : g_everyGame;
  return table.bytes != nullptr ? &table : nullptr;
}

// --- Matching.

bool EngineCore::MatchRule(std::int16_t seat, const RuleTable* table, std::int16_t& ruleIndex,
                           std::int16_t* binding) {
  // Both outputs are reset before the first return, so a failed match leaves index -1 and no
  // bindings.
  ruleIndex = -1;
  if (binding != nullptr)
    for (int i = 0; i < kRuleBindingWords; ++i) binding[i] = kNoBinding;
  if (!IsSeat(seat) || table == nullptr) return false;
  const std::int16_t rules = RuleCount(*table);
  const EngineSeatBlock& block = image.seats[seat];
  const std::uint8_t* hand = block.hand;
  const int dealt = std::min<int>(CardsPerHand(), kHandPlaces);

  // A place of the seat's hand holding the card, after `skip` copies of it.
  auto holds = [&](std::uint8_t card, int skip) {
    for (int p = 0; p < dealt; ++p)
      if (hand[p] == card && skip-- == 0) return true;
    return false;
  };
  // The pattern run from `p` against `m` cards from `first` on, compared from the highest down by rank.
  auto sameRanks = [&](const std::uint8_t* pattern, int p, int m, int first) {
    for (int d = 0; d < m; ++d) {
      const std::uint8_t wanted = pattern[p + d];
      if (wanted != kPatternWildcard && wanted % 8 != hand[first + m - 1 - d] % 8) return false;
    }
    return true;
  };

  // The first rule that matches wins, so the order in the table is the priority. A rule whose
  // first pattern byte is kPatternEnd matches every hand and binds nothing.
  for (std::int16_t i = 0; i < rules; ++i) {
    const std::uint8_t* pattern = RuleBytes(*table, i);
    const std::uint8_t* groups = pattern + kRuleGroupOffset;
    // Each position adds at most one entry, so the pattern length is enough room.
    std::int16_t bound[kRulePatternBytes];
    int boundCount = 0;
    bool matches = true;
    for (int p = 0; p < kRulePatternBytes && matches; ++p) {
      if (pattern[p] == kPatternEnd) break;
      const std::uint8_t group = groups[p];
      if (group == kGroupExactCard) {
        // Two equal exact cards side by side ask for both copies; equal bytes that are not
        // adjacent would each be satisfied by the same copy.
        const bool twice = p > 0 && groups[p - 1] == kGroupExactCard && pattern[p - 1] == pattern[p];
        matches = holds(pattern[p], twice ? 1 : 0);
        continue;
      }
      // A run reaches from this position to the first byte of another group. The walk then moves on by one
      // position, also inside the run: the rest of the run is matched again as a run of its own.
      int m = 1;
      while (p + m < kRulePatternBytes && groups[p + m] == group) ++m;
      const int start = p;
      if (group == kGroupTrumps) {
        const std::int16_t trumps = block.row[kRowClassCounts + kTrumpClass];
        const std::int16_t first = ClassStartInHand(seat, kTrumpClass);
        // Trumps need at least m cards, where a suit needs exactly m, and only the m places from
        // the start of the class are compared.
        matches = trumps >= m && first + m <= kHandPlaces && sameRanks(pattern, start, m, first);
        // A trump run binds the trump class, so a condition on its group counts the trumps.
        if (matches) bound[boundCount++] = kTrumpClass;
        continue;
      }
      // Takes the first suit from Karo to Kreuz with exactly m cards. Because runs are matched
      // again from each position, groups 1 1 1 ask for suits of 3, 2 and 1 cards and fill three
      // bindings in that order.
      std::int16_t suit = -1;
      for (std::int16_t s = kKaro; s <= kKreuz && suit < 0; ++s)
        if (block.row[kRowClassCounts + s] == m) suit = s;
      matches = suit >= 0 && sameRanks(pattern, start, m, ClassStartInHand(seat, suit));
      if (matches) bound[boundCount++] = suit;
    }
    if (!matches) continue;
    ruleIndex = i;
    if (binding != nullptr)
      for (int k = 0; k < kRuleBindingWords && k < boundCount; ++k) binding[k] = bound[k];
    return true;
  }
  return false;
}

// --- The program.

bool EngineCore::RuleCondition(std::int16_t seat, const std::uint8_t* bytes, int available,
                               std::int16_t& length, const std::int16_t* binding) {
  // Length 0 tells RuleProgram that no condition could be read, and it stops. Once length is set,
  // a bad operand only makes the condition false, and the program goes on behind it.
  length = 0;
  if (available < 1 || !IsSeat(seat)) return false;
  switch (bytes[0]) {
    case kConditionCardGone: {
      if (available < 3) return false;
      length = 3;
      const int rank = bytes[1];
      int suit = bytes[2] - 1;
      if (suit < kKaro || suit > kKreuz) {
        ShowDebugValue(" wrong Farbe bei If :", rank);
        suit = kKaro;
      }
      if (rank < 1 || rank > 8) return false;
      // Ranks count from 1 and the suit byte is one higher than the suit: rank 3 with suit byte 2
      // gives 1 * 8 + 3 = 11.
      return IsCardGone(static_cast<std::int16_t>(suit * 8 + rank), false);
    }
    case kConditionSuitCount: {
      if (available < 4) return false;
      length = 4;
      int group = bytes[1];
      if (group < 1 || group > 4) {
        ShowDebugValue(" wrong Farbe bei If :", group);
        group = 1;
      }
      // The group number picks the binding by its place in the order of matched runs, not by the
      // group byte in the pattern.
      const std::int16_t cardClass = binding != nullptr ? binding[group - 1] : kNoBinding;
      const int n =
          cardClass >= 0 && cardClass <= kTrumpClass ? image.seats[seat].row[kRowClassCounts + cardClass] : 0;
      const int value = bytes[3];
      switch (bytes[2]) {
        case kCompareEqual:
          return n == value;
        case kCompareNotEqual:
          return n != value;
        case kCompareGreater:
          return n > value;
        case kCompareLess:
          return n < value;
        case kCompareAtMost:
          return n <= value;
        case kCompareAtLeast:
          return n >= value;
        default:
          ShowDebugValue(" wrong vergleich :", value);
          return false;
      }
    }
    default:
      ShowDebugValue(" wrong interpretationsbedingung :", bytes[0]);
      return false;
  }
}

// Runs one statement. True asks the caller to advance position by one and call again; false ends
// the program with result as the answer, where 0 means no card.
bool EngineCore::RuleProgram(std::int16_t seat, std::int16_t& position, const std::uint8_t* program,
                             std::int16_t& result) {
  if (position < 0 || position >= kRuleProgramBytes || !IsSeat(seat)) {
    result = 0;
    return false;
  }
  const std::uint8_t code = program[position];
  const EngineSeatBlock& block = image.seats[seat];
  if (code == kProgramEnd || code == kProgramStop) {
    result = 0;
    return false;
  }
  // A card already played in a completed trick is stepped over: for the program 12, 5, 0 the seat
  // gets 12 first, 5 once 12 is gone, and 0 after both. Each recursion advances position, so the
  // program's end bounds its depth.
  if (code <= kProgramLastCard) {
    result = code;
    // A card the seat has already led or given in this game: the next statement decides.
    const int completed = std::min<int>(image.play.trickNumber - 1, kMaxTricks);
    for (int t = 0; t < completed; ++t) {
      if (image.play.tricks[t].cards[seat] != code) continue;
      ++position;
      return RuleProgram(seat, position, program, result);
    }
    return false;
  }
  switch (code) {
    case kProgramSelect: {
      if (position + 1 >= kRuleProgramBytes) {
        ShowDebugValue(" code fehlt :", 0);
        return false;
      }
      const std::uint8_t selection = program[position + 1];
      // A class without cards gives kNoCard, since its start place would then hold no card of that
      // class.
      auto lowest = [&](int cardClass) -> std::int16_t {
        if (block.row[kRowClassCounts + cardClass] == 0) return kNoCard;
        return block.hand[ClassStartInHand(seat, static_cast<std::int16_t>(cardClass))];
      };
      if (selection >= 1 && selection <= 4) {
        result = lowest(selection - 1);
      } else if (selection == kSelectLowestTrump) {
        result = lowest(kTrumpClass);
      } else if (selection == kSelectTopValueTrump) {
        // The move is played as a trial just to learn its card, which is read before the trial
        // ends. The saved trialMode is put back so that a caller already inside a trial finds its
        // mode unchanged.
        const std::int16_t outerTrial = trialMode;
        BeginTrial();
        const bool played = PlayTopValueTrump(seat, true);
        const std::int16_t card = image.play.trickCards[seat];
        EndTrial(seat);
        trialMode = outerTrial;
        result = played && IsCard(card) ? card : lowest(kTrumpClass);
      } else {
        ShowDebugValue(" code fehlt :", selection);
      }
      return false;
    }
    case kProgramIf: {
      ++position;
      if (position < kRuleProgramBytes && program[position] == kProgramIfPrefix) ++position;
      std::int16_t length = 0;
      // The bindings come from the seat's row, where ApplyRuleStrategy stored them in the first
      // trick. At the program's end the available count is 0, so nothing is read.
      const bool holds = RuleCondition(seat, program + std::min<int>(position, kRuleProgramBytes),
                                       kRuleProgramBytes - position, length, &block.row[kRowResetWords]);
      if (length == 0) return false;
      position = static_cast<std::int16_t>(position + length);
      if (position >= kRuleProgramBytes) {
        result = 0;
        return false;
      }
      const std::uint8_t branch = program[position];
      // The marker must fit the outcome. In 60, 66, 1, 72, 3, 61, 10 the condition starts at
      // position 1 with length 4; if it holds, 61 is expected at position 5 and the statement at 6
      // names card 10.
      if (branch != (holds ? kProgramThen : kProgramElse)) {
        ShowDebugValue(holds ? " wrong then code fehlt :" : " wrong else code fehlt :", branch);
        return false;
      }
      ++position;
      while (RuleProgram(seat, position, program, result)) ++position;
      return false;
    }
    case kProgramContinue:
      return true;
    // Leaves result as an earlier statement set it, unlike kProgramEnd and kProgramStop, which
    // clear it to 0.
    case kProgramKeep:
      return false;
    default:
      ShowDebugValue(" wrong interpretationscode :", code);
      return false;
  }
}

// Returns the card to lead, or 0 when no rule has one. The hand is matched only in the first
// trick; later tricks run the remembered rule again from its first statement.
std::int16_t EngineCore::ApplyRuleStrategy(std::int16_t seat) {
  if (!IsSeat(seat) || image.seats[seat].row[kRowStrength] <= 15) return 0;
  EngineSeatBlock& block = image.seats[seat];
  const RuleTable* table = nullptr;
  if (image.play.trickNumber == 1) {
    table = SelectRuleTable(seat);
    std::int16_t index = -1;
    std::int16_t binding[kRuleBindingWords];
    if (table == nullptr || !MatchRule(seat, table, index, binding)) return 0;
    // Stored before the test for the leader, so a seat that does not lead the first trick can
    // still use its rule when it leads later.
    block.row[kRowRuleIndex] = index;
    for (int k = 0; k < kRuleBindingWords; ++k) block.row[kRowResetWords + k] = binding[k];
  } else if (block.row[kRowRuleIndex] == -1) {
    return 0;
  }
  if (seat != image.trickLeader) return 0;
  if (table == nullptr) table = SelectRuleTable(seat);
  if (table == nullptr) return 0;
  // The table selected now may be another than the one matched in the first trick.
  const std::int16_t index = block.row[kRowRuleIndex];
  if (index < 0 || index >= RuleCount(*table)) return 0;
  const std::uint8_t* program = RuleBytes(*table, index) + kRuleProgramOffset;
  std::int16_t position = 0;
  std::int16_t result = 0;
  while (RuleProgram(seat, position, program, result)) ++position;
  return result;
}
