/*
 * Runs league, cup and single-table play for games of three and of four players. LeagueSession
 * hands a call to its base unless FourPlayers() holds, and otherwise does the work for tables of
 * four itself. OpenFourPlayerTable appends a table record, whose phase, waiting, ready and
 * continued fields carry the state between StepSkatTable, which moves a table on, and
 * SeatCommandAtTableOfFour, which takes in what a seat did. A table at the own view is played by
 * that view and only booked here when its series is long enough. SetGameKind must follow Init,
 * which resets the kind.
 */
#include "club/league_session.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "club/four_player_league.h"
#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/services.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"

namespace {

// Turns a row's four seats so that seat `first` comes to seat 0 (a plain loop: GCC 12 takes std::rotate on
// four bytes for a write past their end).
template <class T>
void TurnSeats(T (&seats)[kMaxSessionSeats], int first) {
  T turned[kMaxSessionSeats];
  // With first = 2 the seats 5, 7, 9, 4 become 9, 4, 5, 7.
  for (int s = 0; s < kMaxSessionSeats; ++s) turned[s] = seats[(s + first) % kMaxSessionSeats];
  std::copy(std::begin(turned), std::end(turned), seats);
}

}  // namespace

// The derived part of the object is already gone here, so the call reaches LastHook as this class
// knows it.
LeagueSessionBase::~LeagueSessionBase() { LastHook(); }

bool LeagueSessionBase::Init(TableController* skatTable, SessionState* settings, SessionView* tableView) {
  participantCursor = 0;
  return GameSession::Init(skatTable, settings, tableView);
}

void LeagueSessionBase::Stop() {
  GameSession::Stop();
  // Cleared after the base has stopped, so GameSession::Stop still starts out with the old value.
  started = 0;
}

void LeagueSessionBase::MoveCursor(std::int16_t command) {
  // Command 3 steps back and 4 forward within 0 to humanCount - 1. At either end, or for another
  // command, the cursor stays and CursorMoved is not called.
  if (command == 3 && participantCursor > 0) {
    --participantCursor;
  } else if (command == 4 && participantCursor < humanCount - 1) {
    ++participantCursor;
  } else {
    return;
  }
  CursorMoved(command);
}

bool LeagueSession::Init(TableController* skatTable, SessionState* settings, DokoSettings* doko,
                         SchafSettings* schaf, SessionView* tableView) {
  // Either settings pointer may be null; the methods below test it before use.
  dokoSettings = doko;
  schafSettings = schaf;
  gameKind = -1;
  return LeagueSessionBase::Init(skatTable, settings, tableView);
}

void LeagueSession::SetGameKind(std::int32_t kind) {
  gameKind = kind;
  // Any kind but 0 seats four. Loops over playersPerTable rely on this being set together with the
  // kind.
  playersPerTable = kind == 0 ? 3 : 4;
}

// ---- The four-player game kinds.

std::int32_t LeagueSession::CountRounds(std::int32_t n, std::int32_t& pairingCount) {
  if (!FourPlayers()) return LeagueSessionBase::CountRounds(n, pairingCount);
  return CountFourPlayerRounds(n, pairingCount);
}

void LeagueSession::GetAllowedPlayerMasks(std::uint32_t& mask1, std::uint32_t& mask2) {
  if (!FourPlayers()) {
    LeagueSessionBase::GetAllowedPlayerMasks(mask1, mask2);
    return;
  }
  // The masks of the game's settings: a league's own pair, or the pair of every other mode.
  mask1 = mask2 = 0;
  // Stays null when the settings of the kind were not given to Init; both masks are then 0.
  const std::uint32_t* masks = nullptr;
  if (gameKind == kKindDoko && dokoSettings != nullptr)
    masks = mode == kLeague ? dokoSettings->leaguePlayerMasks : dokoSettings->otherPlayerMasks;
  else if (gameKind == kKindSchaf && schafSettings != nullptr)
    masks = mode == kLeague ? schafSettings->leaguePlayerMasks : schafSettings->otherPlayerMasks;
  if (masks == nullptr) return;
  mask1 = masks[0];
  mask2 = masks[1];
}

std::int32_t LeagueSession::ChooseComputerPlayer(bool noHumans, std::int32_t j, std::uint32_t mask1,
                                                 std::uint32_t mask2, NameListEntry& entry) {
  if (!FourPlayers()) return LeagueSessionBase::ChooseComputerPlayer(noHumans, j, mask1, mask2, entry);
  std::int32_t code = 0;
  if (mode == kPlainTable) {
    const std::int16_t* codes = gameKind == kKindDoko
                                    ? (dokoSettings != nullptr ? dokoSettings->playerCodes : nullptr)
                                    : (schafSettings != nullptr ? schafSettings->playerCodes : nullptr);
    // Only the low byte of the configured code counts, so 0x0105 gives 5. A seat outside 0 to 3 or
    // missing settings give 0.
    code = codes != nullptr && j >= 0 && j < 4 ? static_cast<std::uint8_t>(codes[j]) : 0;
  } else {
    code = DrawFourPlayerCode(gameKind, mask1, mask2, [] { return Services().RandomNumber(); });
    // Without humans the drawn code is replaced by one asked for with just the kind and the
    // position j, so the masks play no part in it.
    if (noHumans) code = FixedFourPlayerCode(gameKind, j);
  }
  entry.playerCode = code;
  return code;
}

void LeagueSession::RankSeats(const std::int32_t* scores, std::int16_t* places) {
  if (!FourPlayers()) {
    LeagueSessionBase::RankSeats(scores, places);
    return;
  }
  // Both arrays must hold four seats on this path, whatever the caller uses for tables of three.
  const std::int32_t four[4] = {scores[0], scores[1], scores[2], scores[3]};
  std::int16_t out[4];
  RankFourSeats(four, out);
  for (int s = 0; s < 4; ++s) places[s] = out[s];
}

// Opens the table for one row: finds the own seat, makes a controller, seats the players, restores
// the games already played and files it all in a new record at the end of openTables. False means
// no table was opened.
bool LeagueSession::OpenFourPlayerTable(const std::int32_t (&participantsOfRow)[4], std::uint8_t* freeFlags,
                                        std::int32_t row, SessionList<PairingRecord>& list) {
  if (!FourPlayers() || row < 0 || row >= list.Count()) return false;
  PairingRecord& pairing = list[row];
  // The own player plays its table at its own view, where it sits at seat 0: the row's seats are turned so
  // that it sits there in the row too (the seats of a pairing have no order of their own).
  int own = -1;
  // Without a table view own stays -1, and the own player's table is made like the others.
  for (int s = 0; s < 4 && tableView != nullptr; ++s)
    if (IsOwnParticipant(participantsOfRow[s])) own = s;
  // May come back null even with an own seat; the row is then not turned and MakeTable below
  // supplies the table.
  std::unique_ptr<SessionTable> controller = own >= 0 ? Games().MakeOwnTable(gameKind, settings) : nullptr;
  const bool atOwnView = controller != nullptr;
  if (atOwnView && own > 0) {
    // Both arrays turn by the same amount, so each computer flag stays with its participant. With
    // the own player at seat 2, the old seats 2, 3, 0, 1 become 0, 1, 2, 3.
    TurnSeats(pairing.participants, own);
    TurnSeats(pairing.computerSeats, own);
  }
  std::int32_t seats[4];
  // Read from the row after the turn, so that controller, record and row agree on the seat
  // numbers.
  std::copy(pairing.participants, pairing.participants + 4, seats);
  for (std::int32_t p : seats)
    if (freeFlags != nullptr && p >= 0 && p < humanCount) freeFlags[p] = 0;
  if (controller == nullptr) controller = Games().MakeTable(gameKind, settings);
  if (controller == nullptr) return false;
  // The new record is appended before its controller is entered, which is why the loop below stops
  // one short of the end. If appending fails, the unique_ptr still frees the controller.
  if (!openTables.Append(OpenTableRecord{})) return false;
  // One table at a time is the own view's: one that played there before keeps its list and lets it go.
  if (atOwnView)
    for (int t = 0; t + 1 < openTables.Count(); ++t)
      if (openTables[t].controller != nullptr && openTables[t].controller->PlaysAtOwnView())
        openTables[t].controller->LeaveOwnView();
  for (int s = 0; s < 4; ++s) {
    const int e = FindNameListEntry(seats[s]);
    if (e >= 0) controller->SetSeatPlayer(static_cast<std::int16_t>(nameList[e].playerCode), static_cast<std::int16_t>(s));
  }
  controller->NewDeal();
  ScoreSums sums;
  // A pairing that already has games is resumed: the controller receives a copy of the score list
  // and the row keeps its own block.
  if (ReadScoreSums(pairing.scoreList, ScoreListSize(pairing.scoreList), sums) && sums.games > 0) {
    const std::size_t size = ScoreListSize(pairing.scoreList);
    if (void* copy = AllocBlock(size)) {
      std::memcpy(copy, pairing.scoreList, size);
      controller->SetScoreList(copy);
    }
  } else if (atOwnView) {
    // The own view's series of this pairing starts from nothing.
    controller->NewScoreList();
  }
  const std::uint8_t computer[4] = {pairing.computerSeats[0], pairing.computerSeats[1], pairing.computerSeats[2],
                                    pairing.computerSeats[3]};
  controller->SetComputerSeats(computer);
  OpenTableRecord& t = openTables[openTables.Count() - 1];
  // From here the record holds the table by a plain pointer, and the unique_ptr no longer frees
  // it.
  t.controller = controller.release();
  for (int s = 0; s < 4; ++s) t.participants[s] = seats[s];
  t.pairingRow = row;
  std::memcpy(t.computerSeats, pairing.computerSeats, 4);
  // The phase, the marks and the seat bytes stay 0: the table's first state comes with UpdateTable.
  CursorMoved(1);
  return true;
}

// Moves one open table on. For tables of four the result is false on every path, including a bad
// index and a record without a controller.
bool LeagueSession::StepSkatTable(int index) {
  if (!FourPlayers()) return LeagueSessionBase::StepSkatTable(index);
  if (index < 0 || index >= openTables.Count()) return false;
  OpenTableRecord& t = openTables[index];
  if (t.controller == nullptr) return false;
  if (t.controller->PlaysAtOwnView()) {
    StepOwnTableOfFour(t);
    return false;
  }
  // Only the Doppelkopf reservation round is the session's to run; the table stays open.
  if (gameKind == kKindDoko && t.phase == kPhaseBidding && RunReservationRound(index) == -1) {
    // -1 says that all four seats have answered. Changing the phase keeps the reservation round
    // from being run again at the next step.
    t.controller->BeginGameRecord(-1, false);
    t.phase = kPhaseDeclaration;
  }
  return false;
}

void LeagueSession::FinishGameDayChange() {
  if (!FourPlayers() || mode != kLeague || ownSeat < 0 || currentGameDay > rounds) return;
  // Already seated, so calling this twice for the same day opens no second table for the own
  // player.
  if (FindTableOfParticipant(ownSeat) >= 0) return;
  // Tables are appended at the end, so those from this index on are the new ones, and only they
  // need their first state.
  const int before = openTables.Count();
  AssignTables(ownSeat);
  for (int t = before; t < openTables.Count(); ++t) UpdateTable(t, true);
}

void LeagueSession::StepOwnTableOfFour(OpenTableRecord& t) {
  // The view plays the pairing; once its series holds the pairing's games, the pairing is booked.
  if (t.phase == kPhasePairingFinished || (mode != kLeague && mode != kCup)) return;
  // At least one game is required, since with gamesPerPairing 0 an empty series would already
  // count as finished.
  if (t.controller->ScoreListGames() < std::max<std::int32_t>(gamesPerPairing, 1)) return;
  BookFinishedTable(t);
  t.controller->KeepScoreList();
  // Set before the players are told, so that a step arriving meanwhile returns at the first test
  // and does not book the pairing twice.
  t.phase = kPhasePairingFinished;
  for (int s = 0; s < 4; ++s)
    if (t.computerSeats[s] == 0) NotifyPairingEnded(t.participants[s]);
  Frame().RefreshResultWindows();
}

// Asks the seats in turn, starting after the dealer, and returns -1 when all have answered or -2
// while a human seat is awaited. With dealer 2 the order is 3, 0, 1, 2. If seat 0 is human, seat 3
// is handled and the round stops; after the command of seat 0 the next run skips both and goes on
// with seat 1.
std::int16_t LeagueSession::RunReservationRound(int index) {
  OpenTableRecord& t = openTables[index];
  if (t.waiting != 0) return -2;
  // Keeps further steps from repeating the round until SeatCommandAtTableOfFour clears the mark.
  t.waiting = 1;
  SessionTable& table = *t.controller;
  const std::int16_t dealer = table.Dealer();
  for (int k = 0; k < 4; ++k) {
    const auto seat = static_cast<std::int16_t>((dealer + 1 + k) % 4);
    if (t.ready[seat] != 0) continue;  // answered
    if (t.computerSeats[seat] == 0) return -2;
    const std::int16_t state = table.RoundState();
    // Sent unchanged when the state's case finds nothing else to report.
    std::int16_t code = 69;
    const std::int16_t answer = table.SeatReservationAnswer(seat);
    switch (state) {
      case 1:
        code = answer;
        break;
      case 2:  // a compulsory solo: 2 when the answer has its solo bit, else 3; nothing for 0 and 1
        code = answer <= 1 ? 69 : (answer & 0x4000) != 0 ? 2 : 3;
        break;
      case 4:  // a voluntary solo
        // The mask covers bits 1 to 12: answer 0x0002 gives 2, while 0x2000 and 0x4000 lie outside
        // it and give 3.
        code = answer <= 1 ? 69 : (answer & 0x1ffe) != 0 ? 2 : 3;
        break;
      case 8:
        // Seat 0 is left out: even with the bit set it reports 69.
        code = (answer & 0x2000) != 0 && seat != 0 ? 66 : 69;
        break;
      case 32: {
        // The poor seat itself reports 67; the others report their announcement word if it is 2 or
        // 3, and otherwise 68.
        if (seat == table.PoorSeat()) {
          code = 67;
        } else {
          const std::int16_t word = table.SeatAnnouncementWord(seat);
          code = word == 2 ? 2 : word == 3 ? 3 : 68;
        }
        break;
      }
      default:
        break;
    }
    // Only computer seats get here, as a human seat is marked by its own command.
    t.ready[seat] = 1;
    for (int s = 0; s < 4; ++s)
      if (t.computerSeats[s] == 0) NotifyDecision(t.participants[s], seat, code, state);
  }
  for (int s = 0; s < 4; ++s) {
    // Computer seats count as continued from the start, so only human seats must still send
    // command 64. Seat -1 with code 65 tells them that the round is complete.
    t.continued[s] = t.computerSeats[s] != 0 ? 1 : 0;
    if (t.computerSeats[s] == 0) NotifyDecision(t.participants[s], -1, 65, table.RoundState());
  }
  return -1;
}

void LeagueSession::NotifyDecision(std::int32_t p, std::int16_t seat, std::int16_t code, std::int16_t state) {
  if (IsOwnParticipant(p)) {
    if (gameKind == kKindDoko && tableView != nullptr) tableView->ShowSeatDecision(seat, code, state);
    return;
  }
  // Remote seats are not told: the host only beeps.
  PlayBeep();
}

void LeagueSession::SeatCommandAtTableOfFour(std::int32_t p, std::int16_t command) {
  const int index = FindTableOfParticipant(p);
  if (index < 0) return;
  OpenTableRecord& t = openTables[index];
  // Cleared for whatever command arrives, so the next step looks again for the first seat without
  // an answer.
  t.waiting = 0;
  const std::int16_t seat = SeatOfParticipant(p, t);
  if (seat < 0 || t.controller == nullptr) return;
  SessionTable& table = *t.controller;
  if (command >= 0 && command <= 3) {
    // Only notes that the seat has answered; the following seats get their turn at the next
    // StepSkatTable.
    t.ready[seat] = 1;
    return;
  }
  if (command != 64) return;
  // Must come before the switch, which acts on the state this step leaves behind.
  const std::int16_t result = table.RoundStep(0);
  switch (table.RoundState()) {
    case 16:
      table.ResolveRound();
      break;
    case 32:
      // Result 2 exchanges the cards before resolving. Result 3 resolves only if ExchangeGameOn()
      // agrees, and other results leave the round unresolved.
      if (result == 2) {
        table.ExchangePovertyCards();
        table.ResolveRound();
      } else if (result == 3 && table.ExchangeGameOn()) {
        table.ResolveRound();
      }
      break;
    case 64:
      table.ResolveRound();
      break;
    default:
      break;
  }
  t.continued[seat] = 1;
  // Waits for the slowest human. With humans at seats 0 and 2, the first command 64 returns here
  // and the second one notifies both.
  for (int s = 0; s < 4; ++s)
    if (t.computerSeats[s] == 0 && t.continued[s] == 0) return;
  for (int s = 0; s < 4; ++s)
    if (t.computerSeats[s] == 0) NotifyContinue(t.participants[s]);
}

void LeagueSession::ContinueOwnTable(std::int16_t command) {
  // Without HostFlag no table is touched.
  if (HostFlag)
    SeatCommandAtTableOfFour(ownSeat, command);
  else
    PlayBeep();
}

bool LeagueSession::SimulateComputerTables(const std::int32_t (&codes)[4], std::int32_t games,
                                           std::int32_t* pointSums, std::int32_t* ratingSums, bool flag) {
  if (!FourPlayers()) return LeagueSessionBase::SimulateComputerTables(codes, games, pointSums, ratingSums, flag);
  const bool played = SimulateFourPlayerGames(codes, games, pointSums, flag);
  // Tables of four know no rating: the rating sums are the point sums.
  for (int s = 0; s < playersPerTable; ++s) ratingSums[s] = pointSums[s];
  return played;
}

bool LeagueSession::ReadSumsOfGame(const void* scoreList, std::int16_t game, ScoreSums& sums) {
  if (scoreList == nullptr) return false;
  // The list is one of the game asked about, which need not be the session's.
  const std::int32_t kind = gameKind;
  // Set directly and not through SetGameKind, so playersPerTable keeps the session's value. The
  // kind has to be put back before returning, whether or not the read succeeded.
  gameKind = game;
  const bool read =
      ReadScoreSums(static_cast<const std::uint8_t*>(scoreList), GetBlockSize(const_cast<void*>(scoreList)), sums);
  gameKind = kind;
  return read;
}

bool LeagueSession::IsFourPlayerPairingEnded(const void* scoreList, std::int16_t game) {
  if (game == 0) return IsPairingEnded(scoreList);
  // Only the single table ends its series by the rules of its game.
  if (mode != kPlainTable) return false;
  ScoreSums sums;
  if (!ReadSumsOfGame(scoreList, game, sums)) return false;
  // If the settings of the game are absent, the rule and limits keep their initial values and only
  // the games and points are filled in.
  FourPlayerEndFacts f;
  if (game == kKindDoko && dokoSettings != nullptr) {
    f.rule = dokoSettings->gameEndMode;
    f.pointsLimit = dokoSettings->targetPoints;
    f.gamesLimit = dokoSettings->endAfterGames;
  } else if (game == kKindSchaf && schafSettings != nullptr) {
    f.rule = schafSettings->gameEndMode;
    f.pointsLimit = schafSettings->targetPoints;
    f.gamesLimit = schafSettings->endAfterGames;
  }
  f.games = sums.games;
  std::copy(sums.points, sums.points + 4, f.totals);
  return FourPlayerPairingEndedByRule(f);
}

bool LeagueSession::IsOwnPairingPlayed(const void* scoreList, std::int16_t game) {
  // Unlike IsFourPlayerPairingEnded this counts games only, with the same minimum of one as
  // StepOwnTableOfFour, and ignores the end rules in the game's settings.
  if (!HostFlag || (mode != kLeague && mode != kCup) || game != gameKind || !FourPlayers()) return false;
  ScoreSums sums;
  return ReadSumsOfGame(scoreList, game, sums) && sums.games >= std::max<std::int32_t>(gamesPerPairing, 1);
}
