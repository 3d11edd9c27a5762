// What the settings dialogs let a person choose, stated once. The rules, extras, tariffs and entrance
// dialogs check what is typed against these ranges, and the settings a game file brings are checked
// against the same ones (frame/game_document.cpp), so that a file can bring no value that no dialog would
// have stored.
#pragma once

#include <cstdint>
#include <limits>

struct SettingRange {
  std::int32_t lowest;
  std::int32_t highest;
  constexpr bool Holds(std::int64_t value) const { return value >= lowest && value <= highest; }
};

inline constexpr std::int32_t kMostInt16 = std::numeric_limits<std::int16_t>::max();
inline constexpr std::int32_t kMostInt32 = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kLeastInt32 = std::numeric_limits<std::int32_t>::min();

// ---- A league or a cup: the rules dialogs of the three games and the pub's entrance.
inline constexpr SettingRange kLeaguePlayersRange{4, 50};
inline constexpr SettingRange kCupDaysRange{2, 10};
// A cup of d game days has 3 x 2^(d - 1) participants.
constexpr std::int32_t CupParticipantsOfDays(std::int32_t days) { return 3 * (std::int32_t{1} << (days - 1)); }
// Games per pairing: the rules dialogs take up to 1000, as the message they share says; the entrance takes up
// to 5000 under the same message.
inline constexpr SettingRange kRulesGamesPerPairingRange{4, 1000};
inline constexpr SettingRange kEntranceGamesPerPairingRange{4, 5000};
// The participants of a league, or those of a cup of its days.
constexpr bool IsSessionParticipantCount(std::int32_t count) {
  if (kLeaguePlayersRange.Holds(count)) return true;
  for (std::int32_t days = kCupDaysRange.lowest; days <= kCupDaysRange.highest; ++days)
    if (count == CupParticipantsOfDays(days)) return true;
  return false;
}

// The computer players a Skat league or cup draws from ("Typ..."): the style boxes set bits 6 to 25 of the
// style mask (the defaults also bits 0 to 5), the builds' boxes their bits of the table type.
inline constexpr std::int32_t kSkatStyleMaskBits = (std::int32_t{1} << 26) - 1;
inline constexpr std::int32_t kSkatBuildStyleBits = 0x7F | 0x1F00 | 0x1E0000;

// ---- The end of a series, the time limit, the compulsory solos and Bock: the extras dialogs.
inline constexpr SettingRange kEndAfterGamesRange{0, kMostInt32};
inline constexpr SettingRange kTargetPointsRange{0, kMostInt32};
// Skat's Bierlachs limit lies below zero.
inline constexpr SettingRange kBierlachsLimitRange{kLeastInt32, -1};
// Minutes of the time limit: the Skat settings keep them in a 16-bit word.
inline constexpr SettingRange kSkatTimeLimitMinutesRange{1, kMostInt16};
inline constexpr SettingRange kFourPlayerTimeLimitMinutesRange{1, kMostInt32};
// Compulsory solos, never more than the games of the series.
inline constexpr SettingRange kCompulsorySoloCountRange{0, kMostInt16};
inline constexpr SettingRange kBockGamesRange{0, kMostInt16};
// How a series ends: 1 never, 2 at the Bierlachs limit (Skat only), 4 at the target points, 8 after a
// number of games.
constexpr bool IsGameEndMode(std::int32_t mode, bool skat) {
  return mode == 1 || mode == 4 || mode == 8 || (skat && mode == 2);
}
// The time limit: 1 none, 2 on.
inline constexpr SettingRange kTimeLimitModeRange{1, 2};
// Skat's Bock: 0 off, else 1 with the bits of the results that start a round (2 to 256).
inline constexpr std::int32_t kSkatBockOn = 1;
inline constexpr std::int32_t kSkatBockTriggers = 0x1FE;
constexpr bool IsSkatBockFlags(std::int32_t flags) {
  return flags == 0 || ((flags & kSkatBockOn) != 0 && (flags & ~(kSkatBockOn | kSkatBockTriggers)) == 0);
}
// The four-player games' Bock: the bits of the results that start a round (2 to 32).
inline constexpr std::int32_t kFourPlayerBockTriggers = 0x3E;
// The four-player solo kinds: bits 1 to 12 are the boxes of the extras dialogs, bit 0 comes with the
// defaults and the official rules.
inline constexpr std::int32_t kFourPlayerSoloKinds = 0x1FFF;

// ---- Doppelkopf: the rules dialog, its "Mehr..." and its "Strategie...".
// Kings and nines of a throw-in.
inline constexpr SettingRange kThrowInCountRange{0, 6};
// Trumps a poverty may hold at most.
inline constexpr SettingRange kTrumpPovertyMaxRange{1, 3};
// The pause of the play conventions, in tenths of a second.
inline constexpr SettingRange kConventionWaitRange{0, 100};
// A convention's words: a switch is 0 or 1, an expectation 0 or this.
inline constexpr std::int16_t kConventionExpected = 5;
// The rank of the Supersau: the nines, the kings or the tens.
inline constexpr std::int16_t kSuperSauNines = 3, kSuperSauKings = 6, kSuperSauTens = 7;

// ---- Schafkopf: the tariffs dialog ("Tarif...").
inline constexpr SettingRange kSchafTariffRange{0, 999};
// The Laufende count from this many trumps (in a solo too).
inline constexpr SettingRange kSchafRunnersFromRange{1, 6};
// The partner cards the rules dialog lists ("Kreuz As" to "Karo Dame", then "As" to "7" of the trump
// suit, Karo or Herz): entry -> card code, 0 for no entry; and back, -1 for a card the list does not name.
inline constexpr int kPartnerCardCount = 14;
constexpr std::int16_t PartnerCardOfEntry(int entry, bool herzTrump) {
  constexpr std::int16_t kFixed[8] = {29, 21, 13, 5, 28, 20, 12, 4};
  constexpr std::int16_t kTrumpRanks[6] = {8, 7, 6, 3, 2, 1};  // As, 10, K, 9, 8, 7
  if (entry < 0 || entry >= kPartnerCardCount) return 0;
  if (entry < 8) return kFixed[entry];
  return static_cast<std::int16_t>((herzTrump ? 8 : 0) + kTrumpRanks[entry - 8]);
}
constexpr int PartnerEntryOfCard(std::int16_t card) {
  for (int entry = 0; entry < kPartnerCardCount; ++entry)
    if (PartnerCardOfEntry(entry, false) == card || PartnerCardOfEntry(entry, true) == card) return entry;
  return -1;
}

// ---- The playing styles of the four-player rules dialogs: list entry e is player code e + 1 + e / 4 (no
// code 5, 10, ...). Doppelkopf's list has 36 (codes 1 to 44), Schafkopf's the first 16 of them (1 to 19).
inline constexpr int kDokoStyleCount = 36;
inline constexpr int kSchafStyleCount = 16;
constexpr int FourPlayerCodeOfEntry(int entry) { return entry < 0 ? 1 : entry + 1 + entry / 4; }
constexpr int FourPlayerEntryOfCode(int code) {
  const int entry = (code - 1) - (code - 1) / 5;
  return entry < 0 ? 0 : entry;
}
// A code one of the game's style lists offers.
constexpr bool IsFourPlayerStyleCode(int code, int styles) {
  return code >= 1 && code % 5 != 0 && FourPlayerEntryOfCode(code) < styles;
}

// ---- The stake of a pub room, as the entrance takes it: at most the dearest lump sum of any room, in
// cents; the gain raises at most the largest percentage a room offers.
inline constexpr std::int32_t kMostStakeCents = 200000 * 100;
inline constexpr std::int16_t kMostGainRaisePercent = 25;
// The entrance's option bits: the four rules, and the random deck among three groups (0x10 to 0x40).
inline constexpr std::int16_t kAllEntranceOptions = 0x7F;
