// The engine's reference to the Doppelkopf rules-and-settings record (the frame's DokoSettings). The
// engine reads the rules it plays by and writes back the thinking-time statistics and the model of the
// human player; the record outlives every engine.
#pragma once

#include <cstdint>

#include "frame/settings_records.h"

constexpr int kSeatModelWords = kConventionWords;
constexpr int kThinkingTimeWords = kDokoThinkingTimeWords;

class DokoRulesView {
 public:
  DokoRulesView() = default;
  explicit DokoRulesView(DokoSettings* settings) : settings_(settings) {}

  bool IsBound() const { return settings_ != nullptr; }
  DokoSettings* Settings() const { return settings_; }

  // The rules the engine plays by; an unbound record answers 0. Options the dialogs keep as flag words
  // but the engine reads as bytes are read by their low byte.
  std::int16_t Announcements() const { return Read(&DokoSettings::kontraRe); }
  bool SecondDolleBeats() const { return LowByte(Read(&DokoSettings::secondDolleBeats)); }
  std::int16_t TrumpPoverty() const { return Read(&DokoSettings::trumpPoverty); }
  bool CompulsorySolos() const { return LowByte(Read(&DokoSettings::compulsorySolos)); }
  std::int16_t CompulsorySoloCount() const { return Read(&DokoSettings::compulsorySoloCount); }
  std::int16_t WithSau() const { return Read(&DokoSettings::withSau); }
  std::int16_t WithSupersau() const { return Read(&DokoSettings::withSuperSau); }
  std::int16_t ThrowIn() const { return Read(&DokoSettings::throwIn); }
  std::int16_t ThrowInKings() const { return Read(&DokoSettings::throwInKings); }
  std::int16_t ThrowInNines() const { return Read(&DokoSettings::throwInNines); }
  std::int32_t SoloKinds() const { return settings_ != nullptr ? settings_->soloKinds : 0; }
  bool FoxCaught() const { return LowByte(SpecialPoint(0)); }
  bool FoxLastTrick() const { return LowByte(SpecialPoint(1)); }
  bool ClubJacksLastTrick() const { return LowByte(SpecialPoint(2)); }
  bool ClubJackCaught() const { return LowByte(SpecialPoint(3)); }
  std::int16_t FourFullInTrick() const { return SpecialPoint(4); }
  std::int16_t SoloistLeads() const { return Read(&DokoSettings::soloistLeads); }
  std::int16_t PovertyMax() const { return Read(&DokoSettings::trumpPovertyMax); }
  std::int16_t WithoutNines() const { return Read(&DokoSettings::withoutNines); }
  // Rank index of the trump-suit card that forms the Supersau (3, 6 or 7).
  std::int16_t SupersauRank() const { return Read(&DokoSettings::superSauRank); }
  std::int16_t HeartsGoRound() const { return Read(&DokoSettings::heartsGoRound); }
  std::int16_t ThrowInAnd() const { return Read(&DokoSettings::throwInAnd); }
  // Tenths of a second.
  std::int16_t AnnouncementDelay() const { return Read(&DokoSettings::conventionWait); }

  // The model of the human player (38 words) and the thinking-time statistics (23 words per seat), read
  // after every card: kept here, where the callers can take them in.
  std::int16_t SeatModelWord(int index) const {
    if (settings_ == nullptr || index < 0 || index >= kSeatModelWords) return 0;
    return settings_->conventions[index];
  }
  void SetSeatModelWord(int index, std::int16_t value) {
    if (settings_ == nullptr || index < 0 || index >= kSeatModelWords) return;
    settings_->conventions[index] = value;
  }
  std::int16_t ThinkingTimeWord(int seat, int index) const {
    if (settings_ == nullptr || seat < 0 || seat >= 4 || index < 0 || index >= kThinkingTimeWords) return 0;
    return settings_->thinkingTimeStats[seat][index];
  }
  void SetThinkingTimeWord(int seat, int index, std::int16_t value) {
    if (settings_ == nullptr || seat < 0 || seat >= 4 || index < 0 || index >= kThinkingTimeWords) return;
    settings_->thinkingTimeStats[seat][index] = value;
  }

 private:
  std::int16_t Read(std::int16_t DokoSettings::*field) const {
    return settings_ != nullptr ? settings_->*field : 0;
  }
  std::int16_t SpecialPoint(int index) const {
    return settings_ != nullptr ? settings_->specialPoints[index] : 0;
  }
  static bool LowByte(std::int16_t value) { return (value & 0xFF) != 0; }

  DokoSettings* settings_ = nullptr;
};
