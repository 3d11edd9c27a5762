#include "games/schaf/schaf_table_controller.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/main_loop_rules.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "games/fourplayer/four_player_rule_words.h"

SchafEngine* CurrentSchafEngine = nullptr;

namespace {

// A hand of the long deck; the deal places of a seat beyond it stay empty.
constexpr std::int16_t kSchafHandPlaces = 8;

}  // namespace

SchafTableController::SchafTableController() = default;

SchafTableController::~SchafTableController() {
  if (CurrentSchafEngine == engine) CurrentSchafEngine = nullptr;
}

std::uint8_t SchafTableController::GameIndex() { return kGameSchaf; }

std::int16_t SchafTableController::Rule(std::int16_t SchafSettings::*field) const {
  return schafRules != nullptr ? schafRules->*field : 0;
}

bool SchafTableController::Setup(SessionState* newSession, SchafSettings* schafSettings, DokoSettings* dokoSettings,
                                 bool statsFlag) {
  auto* schaf = new (std::nothrow) SchafEngine;
  if (schaf == nullptr) {
    RequestQuit();
    return false;
  }
  engine = schaf;
  schafRules = schafSettings;
  schaf->BindSchafRules(schafSettings);
  schaf->BindRules(DokoRulesView(dokoSettings));
  CurrentSchafEngine = schaf;
  phase = 0;
  if (!DokoTableController::Setup(newSession, dokoSettings, statsFlag, false)) return false;
  cardsPerSeat = kSchafHandPlaces;
  for (std::int16_t& a : answers) a = kSchafPasses;
  return true;
}

void SchafTableController::SetSchafRules(SchafSettings* settings) {
  schafRules = settings;
  if (Schaf() != nullptr) Schaf()->schafRules = settings;
}

bool SchafTableController::IsMoneyGame() {
  if (schafRules == nullptr || session == nullptr) return false;
  return schafRules->gameEndMode == kGameEndNever && session->sessionMode != kLeague && session->sessionMode != kCup;
}

void SchafTableController::PrepareEngines() {
  DokoTableController::PrepareEngines();
  if (engine == nullptr || schafRules == nullptr) return;
  // The careful styles weigh their games by the series the Schafkopf settings plan.
  engine->image.seriesLength =
      schafRules->gameEndMode == kGameEndAfterGames ? static_cast<std::int16_t>(schafRules->endAfterGames) : -1;
  bool anyHuman = false;
  for (std::uint8_t flag : computerFlags) anyHuman = anyHuman || flag == 0;
  if (anyHuman)
    for (std::int16_t s = 0; s < kFourSeats; ++s) SetSeatPlayer(SeatCodeOfSettings(s, schafRules->playerCodes[s]), s);
}

void SchafTableController::StartNewGame(bool replay) {
  if (engine == nullptr) return;
  resultMark = -1;
  switch (Rule(&SchafSettings::partnershipMode)) {
    case 0:
      phase = kSchafPhaseFixedPartners;
      break;
    case 1:
      phase = Rule(&SchafSettings::withColourSolo) != 0 ? kSchafPhasePlay : kSchafPhasePartnerCards;
      break;
    default:
      phase = kSchafPhasePlay;
      break;
  }
  firstBidder = -1;
  for (std::int16_t& a : answers) a = kSchafNotAsked;
  announcementPause = 0;
  scoreRecord = GameScoreRecord{};
  sauSeat = -1;
  supersauSeat = -1;

  // Suit s fills the places 12s on: its 7 to As (the 9 to As without the 7s and 8s).
  std::memset(deck, 0, sizeof(deck));
  const bool shortDeck = Rule(&SchafSettings::shortDeck) != 0;
  const int lowest = shortDeck ? kRankNine : kRankSeven;
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = lowest, k = 0; rank <= 8; ++rank, ++k)
      deck[kPlacesPerSeat * suit + k] = static_cast<std::uint8_t>(8 * suit + rank);

  engine->NewGame(replay);
  engine->SetSauAnnouncer(-1);
  engine->SetSupersauAnnouncer(-1);
  engine->thinkingTimeSkipSeat = 0;
  for (int s = 0; s < kFourSeats; ++s) {
    engine->image.seats[s].row[kRowComputerPlayed] = computerFlags[s];
    engine->image.seats[s].row[kRowUsesConventions] = computerFlags[s];
  }
  StartDeal(replay);
  PrepareEngines();
  HandsToEngines(Rule(&SchafSettings::compulsorySoloCount), (Rule(&SchafSettings::compulsorySolos) & 0xFF) != 0);
  // A game played anew ("Altes Spiel noch einmal") may still take back the entry of the last one, and the
  // pot with it; a new game may not.
  if (!replay) Schaf()->state.lastGameEnd = kGameEndUnknown;
}

void SchafTableController::HandsToEngines(std::int16_t count, bool compulsoryFlag) {
  DokoTableController::HandsToEngines(count, compulsoryFlag);
  humanKind = GameKindRecord{0, 0};
  SchafEngine* schaf = Schaf();
  if (schaf == nullptr) return;
  // No seat belongs to a party before the game is settled (the Doppelkopf deal marks the Kreuz Damen).
  for (EngineSeatBlock& block : schaf->image.seats) block.row[kRowOwnParty] = 0;
  // The call state of a new deal: no seat has called, no call of the game.
  for (SchafCallRecord& record : schaf->state.callRecords) {
    record.call = SchafBidEntry{-1, 0, kCalledRankAce};
    record.gameWord = 0;
    for (std::int16_t& w : record.words) w = 0;
  }
  schaf->state.currentCall = SchafBidEntry{-1, 0, kCalledRankAce};
  schaf->state.stockSeats = 0;
  schaf->state.spareWord = 0;
  schaf->state.seatCount = 4;
  for (std::int16_t& w : schaf->state.spareBlock) w = 0;
}

void SchafTableController::HandToEngineAsNormalGame(std::int16_t seat) {
  if (engine == nullptr) return;
  if (kindSettled != 0) {
    HandToEngine(seat);
    return;
  }
  const GameKindRecord running = engine->image.gameKind;
  engine->image.gameKind = {Rule(&SchafSettings::trumpHearts) & 0xFF, kKindRufspiel};
  HandToEngine(seat);
  engine->image.gameKind = running;
}

std::int16_t SchafTableController::FallbackCallSuit(std::int16_t first) const {
  const std::int16_t trump = static_cast<std::int16_t>(Rule(&SchafSettings::trumpHearts) & 0xFF);
  for (int k = 0; k < 4; ++k) {
    const auto suit = static_cast<std::int16_t>((first + k) & 3);
    if (suit != trump) return suit;
  }
  return first;
}

bool SchafTableController::IsRedealKind() const {
  return engine != nullptr && (engine->image.gameKind.flags & kKindAllPassed) != 0 &&
         (engine->image.gameKind.trumpSuit & 0xFF) == 0xFF;
}
