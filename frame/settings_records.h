// The settings records beside the session state: which game is chosen, and the rules, extras, keys and
// statistics of Doppelkopf and Schafkopf. The Doppelkopf and Schafkopf records are written whole into
// game files, so their byte images are file formats (little-endian, fixed offsets; see the Visit...
// templates). In memory they are plain structs that live in memory blocks and are copied whole.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::size_t kGameChoiceRecordSize = 62;
constexpr std::size_t kDokoSettingsSize = 1112;
constexpr std::size_t kSchafSettingsSize = 912;
constexpr int kGameTitleCount = 15;  // game indexes 0..14
constexpr int kFourPlayerKeyCount = 17;
constexpr int kConventionWords = 38;
constexpr int kDokoThinkingTimeWords = 23;  // per seat: one word, then two lists of eleven
constexpr int kTariffCount = 11;
constexpr int kCurrencyNameSize = 256;

// Which game title is chosen (the game that is played) and which one receives input; one flag per row.
struct GameChoiceRecord {
  std::uint8_t headerByte;  // cleared by the defaults
  std::uint8_t reserved1;
  std::int16_t chosenGame[kGameTitleCount];
  std::int16_t inputGame[kGameTitleCount];
};
static_assert(sizeof(GameChoiceRecord) == kGameChoiceRecordSize);

// The human's counters of a four-player game, as the statistics window lists them.
struct FourPlayerStatistics {
  std::int32_t games;
  std::int32_t gamesWon;
  std::int32_t soloGames;
  std::int32_t soloGamesWon;
  std::int32_t ownSoloGames;
  std::int32_t kontraPartyGames;
  std::int32_t rePartyGames;
  std::int32_t soloistTricks;
  std::int32_t playerTricks;
  std::int32_t soloistPoints;
  std::int32_t playerPoints;
  std::int32_t tableResults[5];   // sessions at a table of four: count, places 1 to 4
  std::int32_t cupResults[5];     // count, places
  std::int32_t leagueResults[7];  // count, places 1 to 6
};
// The named counters and the further counters after them fill 72 words of each record.
constexpr int kFurtherStatisticsWords = 72 - static_cast<int>(sizeof(FourPlayerStatistics) / 4);

template <class Layout, class Statistics>
void VisitFourPlayerStatistics(Layout& l, std::size_t at, Statistics& s) {
  l.Field(at + 0, s.games);
  l.Field(at + 4, s.gamesWon);
  l.Field(at + 8, s.soloGames);
  l.Field(at + 12, s.soloGamesWon);
  l.Field(at + 16, s.ownSoloGames);
  l.Field(at + 20, s.kontraPartyGames);
  l.Field(at + 24, s.rePartyGames);
  l.Field(at + 28, s.soloistTricks);
  l.Field(at + 32, s.playerTricks);
  l.Field(at + 36, s.soloistPoints);
  l.Field(at + 40, s.playerPoints);
  l.Field(at + 44, s.tableResults);
  l.Field(at + 64, s.cupResults);
  l.Field(at + 84, s.leagueResults);
}

// Doppelkopf rules, extras, play conventions, keys and statistics. "Flags" are 16-bit 0/1 words.
struct DokoSettings {
  std::int16_t settingsTouched;  // 0
  std::int16_t officialRules;
  std::int16_t kontraRe;
  std::int16_t secondDolleBeats;
  std::int16_t trumpPoverty;
  std::int16_t compulsorySolos;
  std::int16_t compulsorySoloCount;
  std::int16_t discardedLost;
  std::int16_t playerCodes[4];  // 16: [0] the human's suggestions, [1]..[3] seats 1-3
  std::int16_t ruleHints;       // 24
  std::int16_t withSau;
  std::int16_t withSuperSau;
  std::int16_t throwIn;
  std::int16_t throwInKings;
  std::int16_t throwInNines;
  std::int16_t reserved36;
  std::int16_t bockGames;         // 38
  std::int32_t bockFlags;         // 40
  std::int32_t soloKinds;         // 44
  std::int32_t gameEndMode;       // 48
  std::int32_t endAfterGames;     // 52
  std::int32_t targetPoints;      // 56
  std::int32_t timeLimitMode;     // 60
  std::int32_t timeLimitMinutes;  // 64
  std::int16_t specialPoints[5];  // 68
  std::int16_t soundOnCopy;       // 78
  std::int16_t reserved80;
  std::int16_t announcementSounds;     // 82
  char dokoKeys[kFourPlayerKeyCount];  // 84, no terminator
  std::uint8_t reserved101[3];
  FourPlayerStatistics statistics;                          // 104
  std::int32_t furtherStatistics[kFurtherStatisticsWords];  // 216
  std::int32_t expectedSoloistTricks;                       // 392
  std::int32_t expectedPlayerTricks;
  std::int32_t expectedSoloistPoints;
  std::int32_t expectedPlayerPoints;
  std::int16_t soloistLeads;  // 408
  std::int16_t nobodyTakesPlayOn;
  std::int16_t trumpPovertyMax;
  std::int16_t threeMinusPoints;
  std::int16_t withoutNines;
  std::int16_t superSauRank;
  std::int16_t heartsGoRound;
  std::int16_t throwInAnd;                                    // 422
  std::int16_t thinkingTimeStats[4][kDokoThinkingTimeWords];  // 424: 46 bytes per seat
  std::int32_t totalPoints;                                   // 608
  std::int16_t conventions[kConventionWords];                 // 612
  std::int16_t conventionWait;                                // 688, tenths of a second
  std::int16_t reserved690;
  // The allowed computer players of a league of four (bit n admits the n-th playing style), two masks for
  // a league and two for the other modes.
  std::uint32_t leaguePlayerMasks[2];  // 692
  std::uint32_t otherPlayerMasks[2];   // 700
  std::int16_t reserved708[202];
};
static_assert(sizeof(DokoSettings) == kDokoSettingsSize);

template <class Layout, class Record>
void VisitDokoSettings(Layout& l, Record& r) {
  l.Field(0, r.settingsTouched);
  l.Field(2, r.officialRules);
  l.Field(4, r.kontraRe);
  l.Field(6, r.secondDolleBeats);
  l.Field(8, r.trumpPoverty);
  l.Field(10, r.compulsorySolos);
  l.Field(12, r.compulsorySoloCount);
  l.Field(14, r.discardedLost);
  l.Field(16, r.playerCodes);
  l.Field(24, r.ruleHints);
  l.Field(26, r.withSau);
  l.Field(28, r.withSuperSau);
  l.Field(30, r.throwIn);
  l.Field(32, r.throwInKings);
  l.Field(34, r.throwInNines);
  l.Field(36, r.reserved36);
  l.Field(38, r.bockGames);
  l.Field(40, r.bockFlags);
  l.Field(44, r.soloKinds);
  l.Field(48, r.gameEndMode);
  l.Field(52, r.endAfterGames);
  l.Field(56, r.targetPoints);
  l.Field(60, r.timeLimitMode);
  l.Field(64, r.timeLimitMinutes);
  l.Field(68, r.specialPoints);
  l.Field(78, r.soundOnCopy);
  l.Field(80, r.reserved80);
  l.Field(82, r.announcementSounds);
  l.Field(84, r.dokoKeys);
  l.Field(101, r.reserved101);
  VisitFourPlayerStatistics(l, 104, r.statistics);
  l.Field(216, r.furtherStatistics);
  l.Field(392, r.expectedSoloistTricks);
  l.Field(396, r.expectedPlayerTricks);
  l.Field(400, r.expectedSoloistPoints);
  l.Field(404, r.expectedPlayerPoints);
  l.Field(408, r.soloistLeads);
  l.Field(410, r.nobodyTakesPlayOn);
  l.Field(412, r.trumpPovertyMax);
  l.Field(414, r.threeMinusPoints);
  l.Field(416, r.withoutNines);
  l.Field(418, r.superSauRank);
  l.Field(420, r.heartsGoRound);
  l.Field(422, r.throwInAnd);
  l.Field(424, r.thinkingTimeStats);
  l.Field(608, r.totalPoints);
  l.Field(612, r.conventions);
  l.Field(688, r.conventionWait);
  l.Field(690, r.reserved690);
  l.Field(692, r.leaguePlayerMasks);
  l.Field(700, r.otherPlayerMasks);
  l.Field(708, r.reserved708);
}

// Schafkopf rules, extras, tariffs, currency name, keys and statistics.
struct SchafSettings {
  std::int16_t settingsTouched;         // 0
  char schafKeys[kFourPlayerKeyCount];  // 2, no terminator
  std::uint8_t reserved19[3];
  std::int16_t partnershipMode;  // 22: 0 fixed partners, 1 two cards, 2 calling game
  std::int16_t officialRules;
  std::int16_t kontraRe;
  std::int16_t supResup;
  std::int16_t withTout;
  std::int16_t reserved32;
  std::int16_t compulsorySolos;  // 34
  std::int16_t hiddenOption;
  std::int16_t compulsorySoloCount;
  std::int16_t discardedLost;
  std::int16_t playerCodes[4];  // 42
  std::int16_t allPassMode;     // 50
  std::int16_t trumpHearts;
  std::int16_t reserved54[2];
  std::int16_t ruleHints;  // 58
  std::int16_t reserved60;
  std::int16_t bockGames;         // 62
  std::int32_t bockFlags;         // 64
  std::int32_t soloKinds;         // 68
  std::int32_t gameEndMode;       // 72
  std::int32_t endAfterGames;     // 76
  std::int32_t targetPoints;      // 80
  std::int32_t timeLimitMode;     // 84
  std::int32_t timeLimitMinutes;  // 88
  std::int16_t withRunners;       // 92
  std::int16_t reserved94;
  std::int16_t soundOnCopy;  // 96
  std::int16_t reserved98;
  std::int16_t announcementSounds;                          // 100
  char currencyName[kCurrencyNameSize];                     // 102, zero-terminated
  std::int16_t tariffs[kTariffCount];                       // 358
  std::int32_t tariffDurchmarsch;                           // 380
  FourPlayerStatistics statistics;                          // 384
  std::int32_t furtherStatistics[kFurtherStatisticsWords];  // 496
  std::int32_t expectedSoloistTricks;                       // 672
  std::int32_t expectedPlayerTricks;
  std::int32_t expectedSoloistPoints;
  std::int32_t expectedPlayerPoints;
  std::int32_t totalPoints;  // 688
  std::int16_t runnersFrom;  // 692
  std::int16_t runnersFromSolo;
  std::int16_t withStock;
  std::int16_t everyAceCallable;
  std::int16_t partnerKindA;  // 700
  std::int16_t partnerKindB;
  std::int16_t withColourSolo;
  std::int16_t withHochzeit;
  std::int16_t callerMayNotLeadCalledSuit;  // 708
  std::int16_t foxCaught;
  std::int16_t shortDeck;  // 712
  std::int16_t reserved714;
  // The allowed computer players of a league of four, as in DokoSettings.
  std::uint32_t leaguePlayerMasks[2];  // 716
  std::uint32_t otherPlayerMasks[2];   // 724
  std::int16_t reserved732[90];
};
static_assert(sizeof(SchafSettings) == kSchafSettingsSize);

template <class Layout, class Record>
void VisitSchafSettings(Layout& l, Record& r) {
  l.Field(0, r.settingsTouched);
  l.Field(2, r.schafKeys);
  l.Field(19, r.reserved19);
  l.Field(22, r.partnershipMode);
  l.Field(24, r.officialRules);
  l.Field(26, r.kontraRe);
  l.Field(28, r.supResup);
  l.Field(30, r.withTout);
  l.Field(32, r.reserved32);
  l.Field(34, r.compulsorySolos);
  l.Field(36, r.hiddenOption);
  l.Field(38, r.compulsorySoloCount);
  l.Field(40, r.discardedLost);
  l.Field(42, r.playerCodes);
  l.Field(50, r.allPassMode);
  l.Field(52, r.trumpHearts);
  l.Field(54, r.reserved54);
  l.Field(58, r.ruleHints);
  l.Field(60, r.reserved60);
  l.Field(62, r.bockGames);
  l.Field(64, r.bockFlags);
  l.Field(68, r.soloKinds);
  l.Field(72, r.gameEndMode);
  l.Field(76, r.endAfterGames);
  l.Field(80, r.targetPoints);
  l.Field(84, r.timeLimitMode);
  l.Field(88, r.timeLimitMinutes);
  l.Field(92, r.withRunners);
  l.Field(94, r.reserved94);
  l.Field(96, r.soundOnCopy);
  l.Field(98, r.reserved98);
  l.Field(100, r.announcementSounds);
  l.Field(102, r.currencyName);
  l.Field(358, r.tariffs);
  l.Field(380, r.tariffDurchmarsch);
  VisitFourPlayerStatistics(l, 384, r.statistics);
  l.Field(496, r.furtherStatistics);
  l.Field(672, r.expectedSoloistTricks);
  l.Field(676, r.expectedPlayerTricks);
  l.Field(680, r.expectedSoloistPoints);
  l.Field(684, r.expectedPlayerPoints);
  l.Field(688, r.totalPoints);
  l.Field(692, r.runnersFrom);
  l.Field(694, r.runnersFromSolo);
  l.Field(696, r.withStock);
  l.Field(698, r.everyAceCallable);
  l.Field(700, r.partnerKindA);
  l.Field(702, r.partnerKindB);
  l.Field(704, r.withColourSolo);
  l.Field(706, r.withHochzeit);
  l.Field(708, r.callerMayNotLeadCalledSuit);
  l.Field(710, r.foxCaught);
  l.Field(712, r.shortDeck);
  l.Field(714, r.reserved714);
  l.Field(716, r.leaguePlayerMasks);
  l.Field(724, r.otherPlayerMasks);
  l.Field(732, r.reserved732);
}

template <class Layout, class Record>
void VisitGameChoiceRecord(Layout& l, Record& r) {
  l.Field(0, r.headerByte);
  l.Field(1, r.reserved1);
  l.Field(2, r.chosenGame);
  l.Field(32, r.inputGame);
}

using GameChoiceBytes = std::array<std::uint8_t, kGameChoiceRecordSize>;
using DokoSettingsBytes = std::array<std::uint8_t, kDokoSettingsSize>;
using SchafSettingsBytes = std::array<std::uint8_t, kSchafSettingsSize>;

GameChoiceBytes GameChoiceToBytes(const GameChoiceRecord& record);
DokoSettingsBytes DokoSettingsToBytes(const DokoSettings& record);
SchafSettingsBytes SchafSettingsToBytes(const SchafSettings& record);
GameChoiceRecord GameChoiceFromBytes(const GameChoiceBytes& bytes);
DokoSettings DokoSettingsFromBytes(const DokoSettingsBytes& bytes);
SchafSettings SchafSettingsFromBytes(const SchafSettingsBytes& bytes);

// Defaults. The Schafkopf ones follow the interface language (EnglishInterface).
void SetChoiceDefaults(GameChoiceRecord& record);
void SetDokoDefaults(DokoSettings& record);
void SetSchafDefaults(SchafSettings& record);
// Each seat's thinking-time block: one 0, then two lists of eleven -1.
void ResetThinkingTimeStats(DokoSettings& record);

// The key tables at start, which each keys dialog's "Default" brings back (one character per command, no
// terminator): 13 characters for Skat, 17 for the four-player games (left, right, up, down, then the
// commands of the questions and the solo list). Each language has the letters of its own words, and no
// letter stands for two commands of one table.
void CopySkatDefaultKeys(char* place, bool english);
void CopyDokoDefaultKeys(char* place, bool english);
void CopySchafDefaultKeys(char* place, bool english);
