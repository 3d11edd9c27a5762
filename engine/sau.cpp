// The Sau and Supersau and the special-point cards (Fuchs, Kreuz Bube).
#include "engine/trick_engine.h"

void TrickEngine::SetSauAnnouncer(std::int16_t seat) { sauAnnouncer = seat; }
void TrickEngine::SetSupersauAnnouncer(std::int16_t seat) { supersauAnnouncer = seat; }

// Until the Sau and special-point rules are built: nobody may announce, no card is special, nothing is
// held or at risk, and no move plays a card.
bool TrickEngine::CanAnnounceSau(std::int16_t) { return false; }
bool TrickEngine::CanAnnounceSupersau(std::int16_t) { return false; }
std::int16_t TrickEngine::AnnouncementHeadroom() { return 0; }

bool TrickEngine::TrickSpecialValue(std::int16_t& value) {
  value = 0;
  return false;
}

bool TrickEngine::AreCaughtCardsAccountedFor(std::int16_t) { return false; }
bool TrickEngine::IsTrickContested(std::int16_t, std::int16_t) { return false; }
bool TrickEngine::AreLastTrickCardsAccountedFor(std::int16_t) { return false; }
bool TrickEngine::IsSpecialPointCard(std::int16_t) { return false; }

bool TrickEngine::HeldSpecialCards(std::int16_t& flags) {
  flags = 0;
  return false;
}

bool TrickEngine::IsSpecialCardAtRisk(std::int16_t& flags) {
  flags = 0;
  return false;
}

std::int16_t TrickEngine::FoxOfFlags(std::int16_t) { return 0; }
std::int16_t TrickEngine::ClubJackOfFlags(std::int16_t) { return 0; }
std::int16_t TrickEngine::SpecialCardOfFlags(std::int16_t) { return 0; }

bool TrickEngine::LeadSpecialPointCard(std::int16_t, std::int16_t) { return false; }
bool TrickEngine::TakeWithSpecialPointCard(std::int16_t, std::int16_t, std::int16_t) { return false; }
bool TrickEngine::PlaySpecialPointCardOver(std::int16_t, std::int16_t, std::int16_t) { return false; }
