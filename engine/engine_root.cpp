// The engine object's life cycle, the rules it reads, the per-game constants, the strength tests and the
// move logs.
#include "engine/engine_root.h"

#include <new>

#include "frame/blocks.h"
#include "frame/strings.h"

namespace {

// EngineImageSound accepts this number alone and spells it out itself, so the two must change
// together.
constexpr std::int16_t kImageFormat = 104;

// Row words that Init clears in every seat block.
constexpr struct {
  // Both ends are inclusive. The words between the ranges, 107 to 110 and 122 to 123, are not
  // touched by the clearing loop.
  int first;
  int last;
} kInitClearedRows[] = {{99, 106}, {111, 121}, {124, 150}};

void ResetAnnouncementState(AnnouncementState& state) { state = AnnouncementState{}; }

}  // namespace

// The logs live in blocks from AllocBlock and so go back through FreeBlock, not delete. The last
// step still reads the image and writes to the bound rules record, which therefore has to outlive
// the engine.
EngineRoot::~EngineRoot() {
  for (int s = 0; s < kMaxSeats; ++s) {
    if (moveLogs[s] != nullptr) {
      FreeBlock(moveLogs[s]);
      moveLogs[s] = nullptr;
    }
  }
  // A virtual call from a destructor reaches this level's body; each level that loads rule tables frees
  // its own in its destructor.
  FreeRuleTables();
  StoreHumanSeatModel();
}

// For a bad seat the caller can read and write on without harming the image, but what it writes
// lands in the scratch block that other operations share, so nothing there may be relied on later.
EngineSeatBlock& EngineRoot::Seat(std::int16_t seat) {
  if (!IsSeat(seat)) {
    ReportProgramFault("Seat");
    return scratchBlock;
  }
  return image.seats[seat];
}

// Answers null for a seat outside the table as well as for a seat without a log, so callers need
// only one test.
MoveLog* EngineRoot::SeatMoveLog(std::int16_t seat) const { return IsSeat(seat) ? moveLogs[seat] : nullptr; }

// --- Rules of the bound record.

bool EngineRoot::IsWithoutNines() { return rules.WithoutNines() != 0; }
// These answers ask the rules view on every call and keep no copy at this level.
bool EngineRoot::HasCompulsorySolos() { return rules.CompulsorySolos(); }
std::int16_t EngineRoot::CompulsorySoloCount() { return rules.CompulsorySoloCount(); }
bool EngineRoot::ScoresClubJackCaught() { return rules.ClubJackCaught(); }
bool EngineRoot::ScoresFoxCaught() { return rules.FoxCaught(); }
bool EngineRoot::SecondHerzTenBeatsFirst() { return rules.SecondDolleBeats(); }
bool EngineRoot::ScoresClubJackLastTrick() { return rules.ClubJacksLastTrick(); }
bool EngineRoot::ScoresFoxLastTrick() { return rules.FoxLastTrick(); }
std::int16_t EngineRoot::SoloistAlwaysLeads() { return rules.SoloistLeads(); }

// --- Strength tests.

bool EngineRoot::IsMoverStrengthAbove5() {
  // The seat to move can be -1, for which the three mover tests answer false instead of indexing
  // the seats.
  const std::int16_t mover = image.play.seatToMove;
  return IsSeat(mover) && image.seats[mover].row[kRowStrength] >= 6;
}

bool EngineRoot::IsMoverStrengthAbove10() {
  const std::int16_t mover = image.play.seatToMove;
  // Goes through the virtual block test, so a level that overrides that one changes the mover test
  // along with it.
  return IsSeat(mover) && IsBlockStrengthAbove10(image.seats[mover]);
}

// Strengths are whole numbers, so 11 is the first one above 10.
bool EngineRoot::IsBlockStrengthAbove10(const EngineSeatBlock& block) {
  return block.row[kRowStrength] >= 11;
}

bool EngineRoot::IsMoverStrengthAbove15() {
  const std::int16_t mover = image.play.seatToMove;
  return IsSeat(mover) && IsBlockStrengthAbove15(image.seats[mover]);
}

bool EngineRoot::IsBlockStrengthAbove15(const EngineSeatBlock& block) {
  return block.row[kRowStrength] >= 16;
}

namespace {
// The threshold of the code's risk column (light, normal, careful, very careful); false for codes that
// name no column.
bool ThresholdOfCode(std::int16_t code, std::int16_t t1, std::int16_t t2, std::int16_t t3, std::int16_t t4,
                     float& threshold) {
  // Codes run in groups of five, and the remainder picks the column: 17 % 5 = 2 gives t2.
  // Multiples of 5, such as 20, fall to the default and have no threshold.
  if (code < 1 || code > 29) return false;
  switch (code % 5) {
    case 1:
      threshold = t1;
      return true;
    case 2:
      threshold = t2;
      return true;
    case 3:
      threshold = t3;
      return true;
    case 4:
      threshold = t4;
      return true;
    default:
      return false;
  }
}
}  // namespace

// Not the opposite of IsBelowStrengthThreshold: both comparisons are strict, and both tests answer
// false for a code without a column. Code 8 picks t3; with t3 = 6 and a value of 6, neither holds.
bool EngineRoot::IsAboveStrengthThreshold(std::int16_t code, float value, std::int16_t t1, std::int16_t t2,
                                          std::int16_t t3, std::int16_t t4) {
  float threshold = 0;
  return ThresholdOfCode(code, t1, t2, t3, t4, threshold) && value > threshold;
}

bool EngineRoot::IsBelowStrengthThreshold(std::int16_t code, float value, std::int16_t t1, std::int16_t t2,
                                          std::int16_t t3, std::int16_t t4) {
  float threshold = 0;
  return ThresholdOfCode(code, t1, t2, t3, t4, threshold) && value < threshold;
}

// --- Life cycle.

bool EngineRoot::Init() {
  Idle();
  image.formatWord = kImageFormat;
  image.play.hochzeitSettledTrick = 0;
  image.moveLogSwitch = 1;
  image.gamesPlayed = 0;
  image.seriesLength = -1;
  image.positionReading = 0;
  trialMode = 0;
  trialPlace = -1;
  trialReason = -1;

  for (int s = 0; s < kMaxSeats; ++s) {
    EngineSeatBlock& block = image.seats[s];
    if (image.moveLogSwitch != 0) {
      // A second Init reuses the seat's log rather than losing it.
      if (moveLogs[s] == nullptr) {
        // The log is constructed inside the block. When memory runs out the pointer stays null and
        // the seat plays on without a log; AppendMoveLog and NewGame both test for that.
        void* memory = AllocBlock(kMoveLogBytes);
        moveLogs[s] = memory != nullptr ? new (memory) MoveLog : nullptr;
      } else {
        *moveLogs[s] = MoveLog{};
      }
      // A number, not an address: seat 2 gets 3, which leaves 0 free to mean no log.
      block.moveLogRef = moveLogs[s] != nullptr ? s + 1 : 0;
    } else {
      block.moveLogRef = 0;
    }
    image.seatPlaces[s].reserved[0] = 0;
    image.seatPlaces[s].reserved[1] = 0;
    announcementAsked[s] = -1;
    block.row[kRowRuleIndex] = -1;
  }

  PositionAnalysis& analysis = positionAnalysis;
  analysis.partners[0] = analysis.partners[1] = -1;
  for (std::int16_t& w : analysis.opponents) w = -1;
  for (std::int16_t& w : analysis.firstGroup) w = -1;
  for (std::int16_t& w : analysis.secondGroup) w = -1;
  analysis.opponentCount = 0;
  analysis.takeFlag = 0;
  analysis.followFlag = 1;
  thinkingTimeSkipSeat = -1;

  for (std::int16_t& w : image.reserved) w = 0;
  ResetAnnouncementState(image.announcementState);

  for (EngineSeatBlock& block : image.seats) {
    for (const auto& range : kInitClearedRows)
      for (int k = range.first; k <= range.last; ++k) block.row[k] = 0;
    // Set after the clearing loop, so the -1 stands even if the word lies in a cleared range.
    block.row[kRowPlannedAnnouncement] = -1;
  }
  // The answer of Init is the hook's, so at this level it is false; a level that overrides
  // InitHook decides what Init reports.
  return InitHook();
}

bool EngineRoot::InitHook() { return false; }

// Does nothing here, so the zeros NewGame has just written stay until a level overrides it.
void EngineRoot::ResetTimingHints() {}

// Clears the deal but leaves formatWord, moveLogSwitch, gamesPlayed, seriesLength and
// positionReading alone. The previous tricks are copied first, because the reset of im.play wipes
// their source.
void EngineRoot::NewGame(bool keepPreviousTricks) {
  EngineImage& im = image;
  for (int t = 0; t < kMaxTricks; ++t)
    previousTricks[t] = keepPreviousTricks ? im.play.tricks[t] : TrickRecord{};

  // Everything of the deal between the place records and the first seat block, and from the timing hints
  // through the reserved word.
  for (std::int16_t& w : im.seatDeclarations) w = 0;
  im.announcements = AnnouncementList{};
  im.declarerSeat = 0;
  im.gameKind = GameKindRecord{};
  im.trickLeader = 0;
  // Resets the whole play state to its defaults; the -1 marks of the teams are written afterwards
  // and would be lost if this came later.
  im.play = EnginePlayState{};
  for (auto& seat : im.playedByClass)
    for (std::int16_t& w : seat) w = 0;
  for (std::int16_t& w : im.playedMasks) w = 0;
  for (SeatKnowledgeRow& row : im.knowledge) row = SeatKnowledgeRow{};
  for (std::int16_t& w : im.positionWords) w = 0;
  for (auto& seat : im.timingHints)
    for (std::int16_t& w : seat) w = 0;
  im.noWaitingMode = 0;
  for (std::int16_t& w : im.reservationAnswers) w = 0;
  for (SeatObservationRecord& record : im.observations) record = SeatObservationRecord{};
  for (auto& plan : im.discardSignalPlans)
    for (std::uint8_t& b : plan) b = 0;
  for (std::int16_t& w : im.solosPlayed) w = 0;
  im.povertyGame = 0;

  im.play.firstTeam[0] = im.play.firstTeam[1] = -1;
  for (std::int16_t& w : im.play.secondTeam) w = -1;
  im.play.hochzeitSettledTrick = 0;
  im.noWaitingMode = 0;
  im.gameKind.trumpSuit = 0;
  im.gameKind.flags = kKindNormal;
  ResetAnnouncementState(im.announcementState);

  // Called after the hints were zeroed, so whatever an override writes into them remains.
  ResetTimingHints();

  lastAnnouncementTicks = 0;
  lastAnnouncementSeat = -1;
  trickFlagA = 0;
  choiceTick = 0;
  trickFlagB = 0;

  for (int s = 0; s < kMaxSeats; ++s) {
    SeatPlaceRecord& places = im.seatPlaces[s];
    for (std::uint8_t& b : places.places) b = 0;
    for (int c = 0; c < kClassCount; ++c) {
      places.lowCounts[c] = places.highCounts[c] = places.exactCounts[c] = -1;
      // The first four classes get 8, 16, 24 and 32, the last code in each run of eight; the class
      // after them gets 0.
      places.topCards[c] = c < 4 ? static_cast<std::int16_t>(8 * (c + 1)) : 0;
    }

    EngineSeatBlock& block = im.seats[s];
    for (std::uint8_t& b : block.hand) b = 0;
    for (int k = 0; k < kRowRuleIndex; ++k) block.row[k] = 0;
    // A seat is certain of itself: the words of seat 2 become 0, 0, 100, 0.
    for (int other = 0; other < kMaxSeats; ++other)
      block.row[kRowPartyBeliefs + other] = other == s ? 100 : 0;
    if (im.moveLogSwitch != 0 && moveLogs[s] != nullptr) {
      // The block stays at its size; resizing only when something else changed it keeps play free of
      // memory traffic.
      if (GetBlockSize(moveLogs[s]) != kMoveLogBytes) {
        // Resizing may move the block, so the pointer is replaced, but only by a non-null answer;
        // otherwise the old one stays in use.
        if (void* resized = ResizeBlock(moveLogs[s], kMoveLogBytes))
          moveLogs[s] = static_cast<MoveLog*>(resized);
      }
      // Only the count and the index are reset. Old entries stay in memory until AppendMoveLog
      // overwrites them, so readers must stop at count.
      moveLogs[s]->count = 0;
      for (std::int16_t& w : moveLogs[s]->index) w = 0;
    }
    for (int k = kRowRuleIndex; k <= kRowResetWords + 4; ++k) block.row[k] = -1;
    // Stops at word 112, so this loop leaves the model words that StoreHumanSeatModel reads from
    // 115 on.
    for (int k = kRowObservations; k <= 112; ++k) block.row[k] = 0;
    block.row[kRowPlannedAnnouncement] = -1;

    im.reservationAnswers[s] = 0;
    SeatObservationRecord& observation = im.observations[s];
    for (auto& pair : observation.pairs) {
      // Overrides the defaults written by the record reset above: the first word of a pair starts
      // at -1, the second at 0.
      pair[0] = -1;
      pair[1] = 0;
    }
    observation.tail[0] = 0;
    observation.tail[1] = 0;
    observation.tail[2] = -1;
    observation.tail[3] = 0;
  }
}

// Copies the weights of the first seat not played by the computer back into the bound record;
// further human seats are ignored. Without a bound record or a human seat nothing is written.
void EngineRoot::StoreHumanSeatModel() {
  if (!rules.IsBound()) return;
  int human = -1;
  for (int s = 0; s < kMaxSeats && human < 0; ++s)
    if (image.seats[s].row[kRowComputerPlayed] == 0) human = s;
  if (human < 0) return;
  const std::int16_t* row = image.seats[human].row;
  // Only the weight words go back; the switches are the player's settings.
  rules.SetSeatModelWord(1, row[102]);
  rules.SetSeatModelWord(2, row[115]);
  rules.SetSeatModelWord(4, row[117]);
  rules.SetSeatModelWord(6, row[121]);
  rules.SetSeatModelWord(10, row[123]);
  // Here the model word is the row word less 113: row 125 goes to word 12, row 150 to word 37.
  for (int k : {125, 127, 128, 129, 131, 133, 134, 136, 137, 139, 140, 142, 144, 146, 148, 150})
    rules.SetSeatModelWord(k - 113, row[k]);
}

void EngineRoot::AppendMoveLog(std::int16_t seat, std::int16_t card, std::int16_t reason) {
  if (image.moveLogSwitch == 0) return;
  MoveLog* log = SeatMoveLog(seat);
  if (log == nullptr) return;
  const std::int16_t n = log->count;
  // A full log drops the move silently: entry 119 is the last one stored. The test for a negative
  // count protects the array access below.
  if (n < 0 || n >= kMoveLogEntries) return;
  // Card and reason are cut to one byte each, so a reason of -1 would be stored as 255.
  log->entries[n] =
      MoveLogEntry{0, static_cast<std::uint8_t>(card & 0xFF), static_cast<std::uint8_t>(reason & 0xFF)};
  log->count = static_cast<std::int16_t>(n + 1);
  // The first moves map to themselves: with a hand of 12, entries 0 to 11 get an index and later
  // ones get none. The second limit holds even if an override of MaxHandSize answers more.
  if (n < MaxHandSize() && n < kHandPlaces) log->index[n] = n;
}

// A switch, not a counter: a single EndTrial ends the trial however often this was called. The
// place and reason of an earlier trial are not cleared.
void EngineRoot::BeginTrial() { trialMode = 1; }

void EngineRoot::EndTrial(std::int16_t seat) {
  trialMode = 0;
  // Takes the seat's card off the current trick again, leaving the cards of the other seats; for
  // an invalid seat only the mode is reset.
  if (IsSeat(seat)) image.play.trickCards[seat] = kNoCard;
}

// --- Per-game constants (Doppelkopf).

std::int16_t EngineRoot::MaxHandSize() { return 12; }
// The deck of 48 cards gives four seats 12 each; without the eight nines, 40 cards give 10.
// MaxHandSize stays at 12 either way.
std::int16_t EngineRoot::CardsPerHand() { return IsWithoutNines() ? 10 : 12; }
std::int16_t EngineRoot::LowestRankCode() { return kRankNine; }
std::int16_t EngineRoot::LatePhaseTrick() { return IsWithoutNines() ? 6 : 9; }
std::int16_t EngineRoot::GameFamily() { return 1; }
std::int16_t EngineRoot::SeatCount() { return 4; }
std::int16_t EngineRoot::MaskBitsPerSuit() { return 2; }
bool EngineRoot::HasTwoCopies() { return true; }
// Passes the points through unchanged; a level with another point scale can override it.
std::int16_t EngineRoot::ScalePointThreshold(std::int16_t points) { return points; }

bool EngineRoot::SeatHasLead(std::int16_t seat) {
  // The seat is tested first because it indexes the seat blocks.
  if (IsSeat(seat) && image.seats[seat].row[kRowLead] != 0) return true;
  if (seat == image.trickLeader) return true;
  return SoloistAlwaysLeads() != 0;
}

// The mask wraps around a table of four: after seat 3 comes 4 & 3 = 0. It does not ask SeatCount,
// so a level with another number of seats has to override both directions.
std::int16_t EngineRoot::NextSeat(std::int16_t seat) { return static_cast<std::int16_t>((seat + 1) & 3); }
// Adding 3 steps back one seat modulo 4 without going negative: seat 0 gives 3, seat 1 gives 4 & 3
// = 0.
std::int16_t EngineRoot::PreviousSeat(std::int16_t seat) { return static_cast<std::int16_t>((seat + 3) & 3); }
