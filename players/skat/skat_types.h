// Small Skat values shared by the Skat levels of the engine: the kind bits of the flag word, the Buben,
// card points, the Null order and the settings the engine plays by.
#pragma once

#include <cstdint>

#include "engine/types.h"
#include "frame/settings_image.h"

// Further bits of the Skat flag word (1 suit game, 2 Grand, 4 Null and 0x400 Ramsch are in engine/types.h).
constexpr std::int32_t kSkatHand = 8;
constexpr std::int32_t kSkatSchneiderAnnounced = 0x10;
constexpr std::int32_t kSkatSchwarzAnnounced = 0x20;
constexpr std::int32_t kSkatOuvert = 0x40;
constexpr std::int32_t kSkatNullHand = 0x80;
constexpr std::int32_t kSkatNullOuvert = 0x100;
constexpr std::int32_t kSkatNullOuvertHand = 0x200;
constexpr std::int32_t kSkatNullVariants = kSkatNullHand | kSkatNullOuvert | kSkatNullOuvertHand;
// A Grand Ouvert as the evaluation recommends it: Hand, Schneider and Schwarz announced, Ouvert.
constexpr std::int32_t kSkatGrandOuvert =
    kSkatGrand | kSkatHand | kSkatSchneiderAnnounced | kSkatSchwarzAnnounced | kSkatOuvert;
// The Grand's trump-suit word: no suit is trump.
constexpr std::int32_t kNoTrumpSuit = 4;

// The Buben from the top down: Kreuz, Pik, Herz, Karo.
constexpr std::int16_t kSkatBuben[4] = {28, 20, 12, 4};
constexpr std::int16_t kKaroBube = 4;
constexpr std::int16_t kHerzBube = 12;

// A card (not the empty place) of the rank index, and a Bube.
constexpr bool IsCardOfRank(std::int16_t card, std::int16_t rank) { return IsCard(card) && RankOf(card) == rank; }
constexpr bool IsCardBube(std::int16_t card) { return IsCardOfRank(card, kRankBube); }

// The quality classes of a hand (8 best); 0 is not playable.
constexpr std::int16_t kQualityClasses[5] = {8, 16, 24, 32, 40};

// The kind part of a flag word as the dispatch tests it.
constexpr std::int32_t SkatKindPart(std::int32_t flags) { return flags & kSkatKindMask; }
constexpr bool IsSkatSuitGame(std::int32_t flags) { return SkatKindPart(flags) == kSkatSuitGame; }
constexpr bool IsSkatGrand(std::int32_t flags) { return SkatKindPart(flags) == kSkatGrand; }
constexpr bool IsSkatNull(std::int32_t flags) { return SkatKindPart(flags) == kSkatNull; }
constexpr bool IsSkatRamsch(std::int32_t flags) { return SkatKindPart(flags) == kSkatRamsch; }

// As 11, 10 10, König 4, Dame 3, Bube 2, the others 0.
constexpr std::int16_t SkatCardPoints(int card) { return CardPointsOf(card); }

// Position of a card's rank in the Null order 7, 8, 9, 10, Bube, Dame, König, As (0 the seven).
constexpr int NullOrder(int card) {
  switch (RankOf(card)) {
    case kRankSeven:
      return 0;
    case kRankEight:
      return 1;
    case kRankNine:
      return 2;
    case kRankTen:
      return 3;
    case kRankBube:
      return 4;
    case kRankDame:
      return 5;
    case kRankKoenig:
      return 6;
    default:
      return 7;  // the As
  }
}

// The Skat rules of the session that the engine plays by. The engine reads them live from the bound
// settings, so a change in the rules dialog counts from the next question on; without settings it
// answers the session's defaults.
class SkatRuleSettings {
 public:
  SkatRuleSettings() = default;
  explicit SkatRuleSettings(const SettingsImage* settings) : settings_(settings) {}

  bool IsBound() const { return settings_ != nullptr; }
  // "Grandwert": a Grand counts 24 when set, 20 when clear.
  std::int16_t GrandBase() const { return settings_ == nullptr || settings_->skatGrandValue24 != 0 ? 24 : 20; }
  // "Grand-Ouvert": 24, 30 or 36 a level.
  std::int16_t GrandOuvertValue() const {
    if (settings_ == nullptr) return 36;
    const std::int16_t value = settings_->skatGrandOuvertValue;
    return value == 24 || value == 30 ? value : 36;
  }
  // Schneider at 91 card points ("91 Augen (US-Regeln)") rather than 90.
  bool Schneider91() const { return settings_ != nullptr && settings_->skatSchneider91 != 0; }
  // "Ramschspiel": Ramsch is played when all pass.
  bool RamschOn() const { return settings_ == nullptr || settings_->skatRamsch != 0; }

 private:
  const SettingsImage* settings_ = nullptr;
};
