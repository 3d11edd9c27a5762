// The series and the deal: the first dealer, the shuffle, the deal into the record and every engine, the bid
// ladders and the bid byte, each seat's bid limit and the redeal of a deal nobody would bid on.
#include "games/skat/skat_table_controller.h"

std::int16_t SkatBidLadder[kSkatBidLadderSize] = {};
std::int16_t SkatBidLadderCount = -1;

void SkatTableController::NewSession() {}
void SkatTableController::Shuffle() {}
void SkatTableController::GetDealer(std::int16_t& seat) { seat = dealer; }
void SkatTableController::AdvanceDealer() { dealer = static_cast<std::int16_t>(dealer >= 2 ? 0 : dealer + 1); }
void SkatTableController::StartNewGame(bool) {}
void SkatTableController::AllPassed() {}
void SkatTableController::EvaluateBidLimits() {}
void SkatTableController::EvaluateHandByEngine(std::int16_t, std::int16_t) {}
void SkatTableController::InstallBidLadder(std::int16_t) {}
std::uint8_t SkatTableController::EncodeBidByte(std::int16_t value) { return static_cast<std::uint8_t>(value); }
std::int16_t SkatTableController::DecodeBidByte(std::uint8_t byte) const { return byte; }
bool SkatTableController::AcceptRelayedBid(std::int16_t) { return false; }
std::int16_t SkatTableController::EvaluateGameValue(std::int16_t, bool) { return 0; }
void SkatTableController::LoadDeclarerCardsAsDealt() {}
