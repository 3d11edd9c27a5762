/*
 * Answers the beginner hints' questions about a running game by reading the table controller's
 * engine, session and rules afresh at each call. Seat 0 is the person. Where one of these sources
 * is null, a fixed fallback is returned, chosen per question. The suggested game kind is the
 * exception to the fresh reading: it is worked out once, on the first request, and then kept in
 * the object.
 */
#include "tables/beginner_hint_game.h"

#include <algorithm>

#include "engine/four_player_engine.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "games/doko/doko_table_controller.h"

namespace {

constexpr int kAnnouncementList = 1600;
constexpr int kFirstAnnouncementItem = 51;
constexpr int kLastAnnouncementKind = 5;

bool IsSeat(int seat) { return seat >= 0 && seat < 4; }

}  // namespace

// Clamped, so that a count outside the range in the engine's image cannot lead past
// kMaxAnnouncements; AnnouncementAt checks its index against this same value.
int DokoHintFacts::AnnouncementCount() {
  FourPlayerEngine* e = table_.Engine();
  return e != nullptr ? std::clamp<int>(e->image.announcements.count, 0, kMaxAnnouncements) : 0;
}

// The kind -1 marks "no such announcement", and AnnouncementName turns it into an empty text.
HintAnnouncement DokoHintFacts::AnnouncementAt(int index) {
  FourPlayerEngine* e = table_.Engine();
  if (e == nullptr || index < 0 || index >= AnnouncementCount()) return {-1, 0, 0};
  const AnnouncementEntry& entry = e->image.announcements.entries[index];
  return {entry.level, entry.seat, entry.timing};
}

// The hint texts only compare the words of two seats for equality. The fallback 0 is the same for
// each seat, so without an engine all seats look like one party.
int DokoHintFacts::PartyWord(int seat) {
  FourPlayerEngine* e = table_.Engine();
  return e != nullptr && IsSeat(seat) ? e->image.seats[seat].row[kRowOwnParty] : 0;
}

// The pack holds every card twice, so both queens are found by counting to two in seat 0's hand.
bool DokoHintFacts::HumanHoldsBothClubQueens() {
  FourPlayerEngine* e = table_.Engine();
  if (e == nullptr) return false;
  int queens = 0;
  for (std::uint8_t card : e->image.seats[0].hand) queens += card == kKreuzDame ? 1 : 0;
  return queens == 2;
}

// The fallback is -1 and not 0, because 0 would be read as the person leading the trick.
int DokoHintFacts::TrickLeader() {
  FourPlayerEngine* e = table_.Engine();
  return e != nullptr ? e->image.trickLeader : -1;
}

int DokoHintFacts::TrickCard(int seat) {
  FourPlayerEngine* e = table_.Engine();
  return e != nullptr && IsSeat(seat) ? e->image.play.trickCards[seat] : 0;
}

int DokoHintFacts::PersonCode(int seat) {
  SessionState* s = table_.session;
  return s != nullptr && IsSeat(seat) ? s->personCodes[seat] : 0;
}

std::string DokoHintFacts::SeatName(int seat) {
  std::string name;
  if (IsSeat(seat)) table_.GetSeatNameText(name, static_cast<std::int16_t>(seat));
  return name;
}

// Kind 0 is item 51 of the list and kind 5 is item 56.
std::string DokoHintFacts::AnnouncementName(int kind) {
  if (kind < 0 || kind > kLastAnnouncementKind) return {};
  return LoadListString(kAnnouncementList, kFirstAnnouncementItem + kind);
}

int DokoHintFacts::WinningSeatThroughHuman() {
  FourPlayerEngine* e = table_.Engine();
  return e != nullptr ? e->WinningSeatThrough(0) : 0;
}

// Without an engine the parties count as given, which makes the hint for the person's turn leave
// out the special-trick sentences.
bool DokoHintFacts::PartiesFixedByKind() {
  FourPlayerEngine* e = table_.Engine();
  return e == nullptr || e->AreTeamsGiven();
}

// A special card of the other party lies in the trick: the mover's party can make it a special trick.
bool DokoHintFacts::SpecialTrickForMoversParty() {
  FourPlayerEngine* e = table_.Engine();
  if (e == nullptr) return false;
  const std::int16_t mover = e->image.play.seatToMove;
  if (!IsSeat(mover)) return false;
  for (std::int16_t seat = 0; seat < 4; ++seat) {
    const std::int16_t card = e->image.play.trickCards[seat];
    // A card of 0 is an empty place in the trick. The mover's own card is passed over as well,
    // since only a card of another party matters.
    if (seat == mover || card == 0 || !e->IsSpecialPointCard(card)) continue;
    // If seat 0 is to move and seat 2 has laid a special card, the answer is true when their party
    // words differ; when they are equal the search goes on to seat 3.
    if (e->image.seats[seat].row[kRowOwnParty] != e->image.seats[mover].row[kRowOwnParty]) return true;
  }
  return false;
}

int DokoHintFacts::SpecialCardsOfMoversPartners() {
  FourPlayerEngine* e = table_.Engine();
  if (e == nullptr) return 0;
  // Preset to -1, so that an entry the engine leaves unfilled fails the seat test below and is
  // skipped.
  std::int16_t partners[2] = {-1, -1};
  e->GetPartnersOfSeatToMove(partners);
  int count = 0;
  for (std::int16_t seat : partners) {
    if (!IsSeat(seat)) continue;
    const std::int16_t card = e->image.play.trickCards[seat];
    if (card != 0 && e->IsSpecialPointCard(card)) ++count;
  }
  return count;
}

bool DokoHintFacts::HumanCanFollow() {
  FourPlayerEngine* e = table_.Engine();
  return e != nullptr && e->CanFollowLedClass(0);
}

bool DokoHintFacts::LedClassIsTrump() {
  FourPlayerEngine* e = table_.Engine();
  if (e == nullptr || !IsSeat(e->image.trickLeader)) return false;
  // The leader's place is still 0 until the first card is down; the trick then has no class and
  // the answer is false.
  const std::int16_t led = e->image.play.trickCards[e->image.trickLeader];
  return led != 0 && e->CardClass(led) == kTrumpClass;
}

bool DokoHintFacts::GameHasTrumps() {
  FourPlayerEngine* e = table_.Engine();
  if (e == nullptr) return true;
  // Starts at 1 because 0 means no card, and IsCard ends the loop after the last valid number. One
  // trump is enough.
  for (std::int16_t card = 1; IsCard(card); ++card)
    if (e->IsTrump(card)) return true;
  return false;
}

// Flags and suit are kept from a single suggestion, so the kind's flags and its name always belong
// together. Nothing resets suggested_, so a new suggestion, for instance after another deal, needs
// a new object.
void DokoHintFacts::Suggest() {
  if (suggested_) return;
  suggested_ = true;
  GameKindRecord kind{};
  table_.SuggestSeatKind(0, kind);
  suggestedKind_ = static_cast<std::uint32_t>(kind.flags);
  suggestedSuit_ = static_cast<std::int16_t>(kind.trumpSuit);
}

std::uint32_t DokoHintFacts::SuggestedKindFlags() {
  Suggest();
  return suggestedKind_;
}

std::string DokoHintFacts::SuggestedKindName() {
  Suggest();
  // Calling an empty std::function would throw, so a missing namer gives an empty name.
  return kindName_ ? kindName_(suggestedKind_, suggestedSuit_) : std::string();
}

int DokoHintFacts::GameEndMode() { return table_.rules != nullptr ? table_.rules->gameEndMode : 0; }
int DokoHintFacts::CompulsorySoloCount() { return table_.rules != nullptr ? table_.rules->compulsorySoloCount : 0; }
int DokoHintFacts::EndAfterGames() { return table_.rules != nullptr ? table_.rules->endAfterGames : 0; }

int DokoHintFacts::GamesPlayed() {
  FourPlayerEngine* e = table_.Engine();
  return e != nullptr ? e->image.gamesPlayed : 0;
}
