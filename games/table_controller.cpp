/*
 * Carries the table behaviour common to the games, namely seat names, the play clock and the
 * network test, and answers the remaining operations with fixed neutral values. A name is looked
 * up first among the hosted names, then in the session's places, and last, for an empty own name,
 * in a string list. Init has to supply the session first: without it the name lookup finds no
 * stored name and the setters write nothing.
 */
#include "games/table_controller.h"

#include <algorithm>
#include <cstring>

#include "frame/frame_values.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "frame/ticks.h"

namespace {
// The participants' name list: entry 0 names the player himself while his own name is empty.
constexpr int kParticipantNamesList = 1500;
constexpr int kOwnNameFallback = 0;
constexpr std::int32_t kGameEndByMoney = 1;
}  // namespace

bool TableSessionLink::IsSessionHost() { return HostFlag; }

// Keeps only the pointer, so the session must outlive its use here. With clockStart at 0,
// StartClock has to run before AddElapsedTime, or the first reading adds the whole uptime.
void TableController::Init(SessionState* newSession) {
  Idle();
  session = newSession;
  clockStart = 0;
}

// While Skat is current, 5 - seat swaps the two middle places: seat 2 gives 3 and seat 3 gives 2.
// The result indexes playerNames, so a caller must test for -1 first.
int TableController::NamePlace(std::int16_t seat) const {
  if (seat < 0 || seat >= kSeatNamePlaces) {
    ReportProgramFault("Play 1");
    return -1;
  }
  // The Skat table's second computer seat shows the third computer player's name.
  if (CurrentGameKind == kGameSkat && (seat == 2 || seat == 3)) return 5 - seat;
  return seat;
}

void TableController::GetSeatName(CountedName& name, std::int16_t seat) {
  name.fill(0);
  std::string text;
  GetSeatNameText(text, seat);
  // The cut to 255 bytes leaves room for the length byte and is also the largest length that byte
  // can hold.
  const std::size_t length = std::min<std::size_t>(text.size(), name.size() - 1);
  name[0] = static_cast<std::uint8_t>(length);
  std::memcpy(name.data() + 1, text.data(), length);
}

void TableController::GetSeatNameText(std::string& text, std::int16_t seat) {
  text.clear();
  // Hosted names are indexed by the plain seat number, without the Skat exchange. The range tests
  // must come before the indexing; seats 4 and 5 have no entry and go on to the session's names.
  if (seat >= 0 && seat < static_cast<std::int16_t>(hostedSeatNames.size()) && !hostedSeatNames[seat].empty() &&
      IsNetworkTable(seat)) {
    text = hostedSeatNames[seat];
    return;
  }
  // The place is resolved before the session is tested, so a bad seat number is reported even when
  // no session is set.
  const int place = NamePlace(seat);
  if (place < 0 || session == nullptr) return;
  const char* stored = session->playerNames[place];
  // The search stops at the field's end, so a name that fills the field without a closing zero is
  // not read past it.
  text.assign(stored, std::find(stored, stored + kPlayerNameSize, '\0'));
  // The own name is empty until the player gives one: the table names him as the participants' list does.
  if (place == 0 && text.empty()) text = LoadListString(kParticipantNamesList, kOwnNameFallback);
}

void TableController::SetSeatName(const CountedName& name, std::int16_t seat) {
  // The length byte is at most 255 and the array holds 256, so the text read stays inside it.
  SetSeatNameText(std::string(reinterpret_cast<const char*>(name.data() + 1), name[0]), seat);
}

// A bad seat is ignored silently here, while the getters report a program fault for it.
void TableController::SetSeatNameText(const std::string& text, std::int16_t seat) {
  if (seat < 0 || seat >= kSeatNamePlaces || session == nullptr) return;
  char* place = session->playerNames[seat];
  // One byte stays free for the closing zero, which the memset supplies while it also removes the
  // rest of a longer old name.
  const std::size_t length = std::min<std::size_t>(text.size(), kPlayerNameSize - 1);
  std::memset(place, 0, kPlayerNameSize);
  std::memcpy(place, text.data(), length);
}

void TableController::GetTableTitle(std::string& text) { text = "..."; }
std::uint8_t TableController::GameIndex() { return kBaseGameIndex; }
void TableController::SetPlayTime(std::int32_t) {}

bool TableController::IsMoneyGame() {
  if (session == nullptr) return false;
  return session->gameEndMode == kGameEndByMoney && session->sessionMode != kLeague && session->sessionMode != kCup;
}

void TableController::StartNewGame(bool) {}
void TableController::BeginGameRecord(std::int16_t, std::int16_t) {}
bool TableController::Declare(std::int16_t, std::int16_t, std::int16_t) { return false; }
void TableController::GameFinished() {}
void TableController::SetSeatPlayer(std::int16_t, std::int16_t) {}
void TableController::ApplySettings(SessionState*) {}
void TableController::NewSession() {}
void TableController::Shuffle() {}
void TableController::GetDealer(std::int16_t&) {}
void TableController::AdvanceDealer() {}
std::int16_t TableController::GetEngineSeat() { return 0; }
void TableController::SetEngineSeat(std::int16_t) {}
std::int16_t TableController::DeclarerSeat() { return 0; }
bool TableController::ComputerDeclarerSaysRe() { return false; }
bool TableController::SeatSaysKontra(std::int16_t) { return false; }
bool TableController::IsHandGame() { return false; }
void TableController::GetSeatCards(SeatCards&, std::int16_t) {}
std::int16_t TableController::TrickNumber() { return -1; }
bool TableController::IsGameDecided() { return false; }
// The base leaves `claim` as passed in, here and in the other computer-seat and hint operations,
// so the caller must give it a starting value.
void TableController::ComputerDeclarerCard(std::int16_t, std::int16_t, bool&) {}
void TableController::ComputerDefenderCard(std::int16_t, std::int16_t, bool&) {}
bool TableController::PlayNextComputerSeat(std::int16_t, bool&) { return false; }
bool TableController::PlayComputerSeat(std::int16_t, bool&) { return false; }

bool TableController::IsNetworkTable(std::int16_t) {
  return sessionLink->IsClubTableJoined() || (session != nullptr && session->serverMode != 0) ||
         sessionLink->IsSessionHost();
}

void TableController::ClearTrick() {}

// Only the first argument is written; the second keeps the caller's value.
bool TableController::StartCardPlay(std::int16_t& seatToShow, std::int16_t&) {
  seatToShow = 0;
  return true;
}

bool TableController::HumanCard(std::int16_t, std::int16_t&) { return false; }
std::int16_t TableController::ReservedQuery(std::int16_t, std::int16_t, std::int16_t) { return 0; }
bool TableController::NetworkSeatCard(std::int16_t, std::int16_t) { return false; }
bool TableController::WillSeatZeroLead() { return false; }
void TableController::CompleteTrick() {}
std::int16_t TableController::HintCard(bool&) { return -1; }
bool TableController::CompulsorySoloDue(std::int16_t&) { return false; }
std::int16_t TableController::LastEntryResult() { return -1; }
bool TableController::LastEntryWon() { return false; }
bool TableController::EndGameByClaim(std::int16_t, std::int16_t, std::int16_t) { return false; }
bool TableController::EndGameEarly(std::int16_t) { return false; }
void TableController::RegisterClaim(std::int16_t, std::int16_t) {}
void TableController::GiveUp(std::int16_t, std::int16_t) {}
void TableController::ComputeGameResult(std::int16_t, std::int16_t) {}
void TableController::SettleDeclarerResult() {}
void TableController::GameEndScoring(std::int16_t, std::int16_t) {}
void TableController::AllPassed() {}
void TableController::NewScoreList() {}
void TableController::AppendScoreEntry(std::int16_t, std::int16_t, std::int16_t) {}
void TableController::RecordGameResult(std::int16_t, std::int16_t, std::int16_t) {}
std::int16_t TableController::GameValueOfRecord() { return -1; }

// The zero goes through the virtual SetPlayTime, which does nothing in the base, so storing it is
// left to an override.
void TableController::StartClock() {
  GetUptimeSeconds(clockStart);
  SetPlayTime(0);
}

void TableController::AddElapsedTime(std::int32_t& total) {
  std::uint32_t now = 0;
  GetUptimeSeconds(now);
  // Moving clockStart to this reading keeps seconds from being counted twice: readings of 10, 25
  // and 26 add 15 and then 1. The unsigned difference stays right even if the counter wraps
  // between two readings.
  total += static_cast<std::int32_t>(now - clockStart);
  clockStart = now;
}

// The link is not owned and must stay alive while bound. Null falls back to the local link, so
// sessionLink can be used without a null test.
void TableController::BindSessionLink(TableSessionLink* link) { sessionLink = link != nullptr ? link : &localLink; }
