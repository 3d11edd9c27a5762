#include "tables/fourplayer/four_player_session_table.h"

#include "frame/game_settings.h"
#include "frame/services.h"
#include "frame/settings_records.h"
#include "games/doko/doko_table_controller.h"
#include "games/fourplayer/four_player_score_list.h"
#include "games/schaf/schaf_table_controller.h"

FourPlayerSessionTable::FourPlayerSessionTable(std::int32_t gameKind, SessionState* settings) {
  if (gameKind == 2) {
    auto schaf = std::make_unique<SchafTableController>();
    ready_ = schaf->Setup(settings, GlobalSchafSettings, GlobalDokoSettings, false);
    table_ = std::move(schaf);
  } else {
    table_ = std::make_unique<DokoTableController>();
    ready_ = table_->Setup(settings, GlobalDokoSettings, false, true);
  }
}

FourPlayerSessionTable::~FourPlayerSessionTable() = default;

TableController* FourPlayerSessionTable::Controller() { return table_.get(); }
void FourPlayerSessionTable::SetSeatPlayer(std::int16_t code, std::int16_t seat) { table_->SetSeatPlayer(code, seat); }

void FourPlayerSessionTable::SetComputerSeats(const std::uint8_t (&computer)[4]) {
  table_->SetComputerSeats(computer[0] != 0, computer[1] != 0, computer[2] != 0, computer[3] != 0);
}

void FourPlayerSessionTable::NewDeal() { table_->StartNewGame(false); }
std::int16_t FourPlayerSessionTable::Dealer() { return table_->dealer; }
void* FourPlayerSessionTable::ScoreList() { return table_->GetScoreList(); }
void FourPlayerSessionTable::SetScoreList(void* list) { table_->SetScoreList(list); }
void FourPlayerSessionTable::NewScoreList() { table_->NewScoreList(); }

std::int32_t FourPlayerSessionTable::ScoreListGames() {
  const void* list = table_->GetScoreList();
  return list != nullptr ? ReadFourPlayerScoreHeader(static_cast<const std::uint8_t*>(list)).entryCount : 0;
}

std::int16_t FourPlayerSessionTable::RoundState() { return table_->phase; }

std::int16_t FourPlayerSessionTable::SeatReservationAnswer(std::int16_t seat) {
  return static_cast<std::int16_t>(table_->SeatGameKind(seat));
}

std::int16_t FourPlayerSessionTable::SeatAnnouncementWord(std::int16_t seat) { return table_->AnswerOf(seat); }
std::int16_t FourPlayerSessionTable::PoorSeat() { return table_->povertySeat; }
std::int16_t FourPlayerSessionTable::RoundStep(std::int16_t seat) { return table_->ReservationStep(seat); }
void FourPlayerSessionTable::ResolveRound() { table_->SettleGameKind(); }

void FourPlayerSessionTable::ExchangePovertyCards() {
  std::int16_t returned = 0;
  std::int16_t taker = -1;
  table_->ExchangePovertyCards(returned, taker);
}

bool FourPlayerSessionTable::ExchangeGameOn() { return table_->rules != nullptr && table_->rules->nobodyTakesPlayOn == 1; }

void FourPlayerSessionTable::SimulateGames(const std::int32_t (&)[4], std::int32_t, std::int64_t&) {
  Services().ReportFault("Vierertisch ohne Simulation");
}
