// The declaration: the declaration word, taking the Skat and laying away, Hand, the human's and the computer
// declarer's declaration, Ramsch, Kontra and Re, and the start of card play in every engine.
#include "games/skat/skat_table_controller.h"

void SkatTableController::BeginGameRecord(std::int16_t, std::int16_t) {}
bool SkatTableController::DeclareGame(std::int16_t, std::int16_t, std::int16_t) { return false; }
void SkatTableController::EncodeSkatDeclaration(std::int16_t& word, std::uint8_t, std::uint8_t, std::uint8_t, bool) {
  word = 0;
}
bool SkatTableController::DecodeSkatDeclaration(std::int16_t, std::uint8_t& flags, std::uint8_t& nullVariant,
                                                std::uint8_t& trumpSuit) {
  flags = nullVariant = trumpSuit = 0;
  return false;
}
bool SkatTableController::IsValidDeclaration(std::int16_t, std::int16_t, std::int16_t) { return false; }
void SkatTableController::GetPushedSkat(std::int16_t& card1, std::int16_t& card2) { card1 = card2 = 0; }
bool SkatTableController::FoundNoGameToPlay() { return record != nullptr && record->handGame == kHandGameNoGame; }
bool SkatTableController::ComputerDeclarerSaysRe() { return false; }
bool SkatTableController::SeatSaysKontra(std::int16_t) { return false; }
void SkatTableController::SayKontraOrRe(std::int16_t) {}
void SkatTableController::PushCards(std::int16_t, std::int16_t) {}
void SkatTableController::ComputerDeclares(std::int16_t, std::int16_t, std::int16_t) {}
void SkatTableController::DeclareByEngine(std::int16_t, std::int16_t) {}
void SkatTableController::StartPlayInEngines(std::int16_t, std::int16_t) {}
