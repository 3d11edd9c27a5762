// The engine's reading of the Doppelkopf rules-and-settings record. The record is the frame's settings
// block (1112 bytes, a file format); the engine keeps a reference to it, reads the rules it plays by and
// writes back the thinking-time statistics and the model of the human player.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t kDokoSettingsBytes = 1112;
constexpr int kSeatModelWords = 38;
constexpr int kThinkingTimeWords = 23;

class DokoRulesRecord {
 public:
  // Offsets of the fields the engine uses (16-bit words unless said otherwise).
  static constexpr std::size_t kAnnouncements = 4;     // "mit Kontra/Re,..."
  static constexpr std::size_t kSecondDolleBeats = 6;  // byte
  static constexpr std::size_t kTrumpPoverty = 8;
  static constexpr std::size_t kCompulsorySolos = 10;  // byte
  static constexpr std::size_t kCompulsorySoloCount = 12;
  static constexpr std::size_t kWithSau = 26;
  static constexpr std::size_t kWithSupersau = 28;
  static constexpr std::size_t kThrowIn = 30;
  static constexpr std::size_t kThrowInKings = 32;
  static constexpr std::size_t kThrowInNines = 34;
  static constexpr std::size_t kSoloKinds = 44;           // 32-bit
  static constexpr std::size_t kFoxCaught = 68;           // byte
  static constexpr std::size_t kFoxLastTrick = 70;        // byte
  static constexpr std::size_t kClubJacksLastTrick = 72;  // byte
  static constexpr std::size_t kClubJackCaught = 74;      // byte
  static constexpr std::size_t kFourFullInTrick = 76;
  static constexpr std::size_t kSoloistLeads = 408;
  static constexpr std::size_t kPovertyMax = 412;
  static constexpr std::size_t kWithoutNines = 416;
  static constexpr std::size_t kSupersauRank = 418;
  static constexpr std::size_t kHeartsGoRound = 420;
  static constexpr std::size_t kThrowInAnd = 422;
  static constexpr std::size_t kThinkingTimeStats = 424;  // 4 x 23 words
  static constexpr std::size_t kSeatModel = 612;          // 38 words
  static constexpr std::size_t kAnnouncementDelay = 688;

  DokoRulesRecord() = default;
  explicit DokoRulesRecord(void* settings) : bytes_(static_cast<std::uint8_t*>(settings)) {}

  bool IsBound() const { return bytes_ != nullptr; }

  // The rules the engine plays by; an unbound record answers 0.
  std::int16_t Announcements() const { return Word(kAnnouncements); }
  bool SecondDolleBeats() const { return Byte(kSecondDolleBeats) != 0; }
  std::int16_t TrumpPoverty() const { return Word(kTrumpPoverty); }
  bool CompulsorySolos() const { return Byte(kCompulsorySolos) != 0; }
  std::int16_t CompulsorySoloCount() const { return Word(kCompulsorySoloCount); }
  std::int16_t WithSau() const { return Word(kWithSau); }
  std::int16_t WithSupersau() const { return Word(kWithSupersau); }
  std::int16_t ThrowIn() const { return Word(kThrowIn); }
  std::int16_t ThrowInKings() const { return Word(kThrowInKings); }
  std::int16_t ThrowInNines() const { return Word(kThrowInNines); }
  std::int32_t SoloKinds() const { return Long(kSoloKinds); }
  bool FoxCaught() const { return Byte(kFoxCaught) != 0; }
  bool FoxLastTrick() const { return Byte(kFoxLastTrick) != 0; }
  bool ClubJacksLastTrick() const { return Byte(kClubJacksLastTrick) != 0; }
  bool ClubJackCaught() const { return Byte(kClubJackCaught) != 0; }
  std::int16_t FourFullInTrick() const { return Word(kFourFullInTrick); }
  std::int16_t SoloistLeads() const { return Word(kSoloistLeads); }
  std::int16_t PovertyMax() const { return Word(kPovertyMax); }
  std::int16_t WithoutNines() const { return Word(kWithoutNines); }
  // Rank index of the trump-suit card that forms the Supersau (3, 6 or 7).
  std::int16_t SupersauRank() const { return Word(kSupersauRank); }
  std::int16_t HeartsGoRound() const { return Word(kHeartsGoRound); }
  std::int16_t ThrowInAnd() const { return Word(kThrowInAnd); }
  std::int16_t AnnouncementDelay() const { return Word(kAnnouncementDelay); }

  // The model of the human player (38 words) and the thinking-time statistics (23 words per seat).
  std::int16_t SeatModelWord(int index) const { return Word(kSeatModel + 2 * index); }
  void SetSeatModelWord(int index, std::int16_t value) { SetWord(kSeatModel + 2 * index, value); }
  std::int16_t ThinkingTimeWord(int seat, int index) const {
    return Word(kThinkingTimeStats + 2 * (seat * kThinkingTimeWords + index));
  }
  void SetThinkingTimeWord(int seat, int index, std::int16_t value) {
    SetWord(kThinkingTimeStats + 2 * (seat * kThinkingTimeWords + index), value);
  }

  // Little-endian fields at a byte offset; an unbound record reads 0 and takes no writes.
  std::int16_t Word(std::size_t offset) const;
  void SetWord(std::size_t offset, std::int16_t value);
  std::int32_t Long(std::size_t offset) const;
  std::uint8_t Byte(std::size_t offset) const;

 private:
  std::uint8_t* bytes_ = nullptr;
};
