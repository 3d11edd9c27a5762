#include "frame/settings_records.h"

#include <cstring>
#include <string>

#include "frame/frame_values.h"
#include "frame/record_layout.h"
#include "frame/strings.h"

namespace {

// The key tables of each language, the letters of its own words, no letter for two commands of one table.
// Skat: the four directions, "Passe"/"Pass", "Habe ich"/"Hold", "Nächsthöhere RZW"/"Next higher bid",
// "Aufnehmen"/"Pick up", "Liegenlassen"/"Play Hand", "Drücken & Beginn"/"Discard & start", "Beginn"/"Start",
// the game list back and forward.
constexpr char kSkatKeysGerman[] = "4682phnaldb-+";
constexpr char kSkatKeysEnglish[] = "4682phnuads-+";
// Doppelkopf: the four directions, "Vorbehalt"/"Reservation", "Gesund"/"Healthy", "Ja"/"Yes", "Nein"/"No",
// "Fertig"/"dOne", "Weiter"/"Continue", the suits (Karo, Herz, Pik, Kreuz / Diamonds, hEarts, Spades,
// cLubs), "nEue Karten"/"neW cards", the solo list back and forward.
constexpr char kDokoKeysGerman[] = "4682vgjnfwkhpre-+";
constexpr char kDokoKeysEnglish[] = "4682rhynocdeslw-+";
// Schafkopf: the same places, "Ich spiele"/"I play" and "Gut"/"Good" for the first two answers.
constexpr char kSchafKeysGerman[] = "4682sgjnfwkhpre-+";
constexpr char kSchafKeysEnglish[] = "4682pgynocdhslw-+";
static_assert(sizeof(kSkatKeysGerman) - 1 == 13 && sizeof(kSkatKeysEnglish) - 1 == 13 &&
              sizeof(kDokoKeysGerman) - 1 == kFourPlayerKeyCount &&
              sizeof(kDokoKeysEnglish) - 1 == kFourPlayerKeyCount &&
              sizeof(kSchafKeysGerman) - 1 == kFourPlayerKeyCount &&
              sizeof(kSchafKeysEnglish) - 1 == kFourPlayerKeyCount);

// Switch and expectation words of the play conventions, in the order of the conventions dialog.
constexpr std::int16_t kConventionDefaults[kConventionWords] = {
    1, 0,        // aces shown in the Fleischloser
    1,           // announcements with information
    1, 0,        // Re/Kontra without waiting in the first trick
    0, 0,        // silent Kontra query
    1, 0,        // Dulle query
    1, 0,        // Re before the first card of the first trick
    1, 0,        // no 90 query with waiting, forcing
    1, 0, 0, 0,  // no 90 query with waiting, inviting
    1, 0,        // answer with information
    1, 0, 0,     // club or spade queen as first card up to the second trick
    1, 0, 0,     // heart ten as first card up to the second trick means the Re party
    1, 0, 0,     // lead of the diamond ace or ten
    1, 0,        // lead of the spade queen
    1, 0,        // discard on the Hochzeit player's led plain ace
    1, 0,        // heart ten led in the first trick
    1, 0,        // heart ten or spade queen led in the second trick
    1, 0,        // club queen led in the first or second trick without an earlier heart ten
};

template <class Record, std::size_t N, class Visit>
std::array<std::uint8_t, N> ToBytes(const Record& record, Visit visit) {
  std::array<std::uint8_t, N> bytes{};
  LayoutWriter writer(bytes.data(), N);
  visit(writer, record);
  return bytes;
}

template <class Record, std::size_t N, class Visit>
Record FromBytes(const std::array<std::uint8_t, N>& bytes, Visit visit) {
  Record record{};
  LayoutReader reader(bytes.data(), N);
  visit(reader, record);
  return record;
}

// The allowed computer players of a league of four by default: the second style in every mode.
void SetDefaultPlayerMasks(std::uint32_t (&league)[2], std::uint32_t (&other)[2]) {
  league[0] = other[0] = 2;
  league[1] = other[1] = 0;
}

}  // namespace

GameChoiceBytes GameChoiceToBytes(const GameChoiceRecord& record) {
  return ToBytes<GameChoiceRecord, kGameChoiceRecordSize>(
      record, [](LayoutWriter& l, const GameChoiceRecord& r) { VisitGameChoiceRecord(l, r); });
}

DokoSettingsBytes DokoSettingsToBytes(const DokoSettings& record) {
  return ToBytes<DokoSettings, kDokoSettingsSize>(
      record, [](LayoutWriter& l, const DokoSettings& r) { VisitDokoSettings(l, r); });
}

SchafSettingsBytes SchafSettingsToBytes(const SchafSettings& record) {
  return ToBytes<SchafSettings, kSchafSettingsSize>(
      record, [](LayoutWriter& l, const SchafSettings& r) { VisitSchafSettings(l, r); });
}

GameChoiceRecord GameChoiceFromBytes(const GameChoiceBytes& bytes) {
  return FromBytes<GameChoiceRecord>(
      bytes, [](LayoutReader& l, GameChoiceRecord& r) { VisitGameChoiceRecord(l, r); });
}

DokoSettings DokoSettingsFromBytes(const DokoSettingsBytes& bytes) {
  return FromBytes<DokoSettings>(bytes, [](LayoutReader& l, DokoSettings& r) { VisitDokoSettings(l, r); });
}

SchafSettings SchafSettingsFromBytes(const SchafSettingsBytes& bytes) {
  return FromBytes<SchafSettings>(bytes, [](LayoutReader& l, SchafSettings& r) { VisitSchafSettings(l, r); });
}

void SetChoiceDefaults(GameChoiceRecord& record) {
  record.headerByte = 0;
  for (int i = 0; i < kGameTitleCount; ++i) record.chosenGame[i] = record.inputGame[i] = 0;
  record.chosenGame[kGameSkat] = 1;
  record.inputGame[kGameSkat] = 1;
}

void ResetThinkingTimeStats(DokoSettings& record) {
  for (auto& seat : record.thinkingTimeStats) {
    seat[0] = 0;
    for (int i = 1; i < kDokoThinkingTimeWords; ++i) seat[i] = -1;
  }
}

void SetDokoDefaults(DokoSettings& record) {
  record = DokoSettings{};
  record.kontraRe = 1;
  record.compulsorySoloCount = 1;
  const std::int16_t codes[4] = {22, 22, 21, 22};
  std::memcpy(record.playerCodes, codes, sizeof(codes));
  record.throwInKings = 5;
  record.throwInNines = 5;
  record.bockGames = 3;
  record.soloKinds = 157;  // reines Farbsolo, Buben, Damen, Buben-Farbe, Fleischloser
  record.gameEndMode = 1;
  record.endAfterGames = 24;
  record.targetPoints = 100;
  record.timeLimitMode = 1;
  record.timeLimitMinutes = 100;
  const std::int16_t special[5] = {1, 0, 1, 0, 1};
  std::memcpy(record.specialPoints, special, sizeof(special));
  CopyDokoDefaultKeys(record.dokoKeys, EnglishInterface);
  record.trumpPovertyMax = 3;
  record.threeMinusPoints = 1;
  record.superSauRank = 3;
  record.throwInAnd = 1;
  std::memcpy(record.conventions, kConventionDefaults, sizeof(kConventionDefaults));
  record.conventionWait = 20;
  SetDefaultPlayerMasks(record.leaguePlayerMasks, record.otherPlayerMasks);
  ResetThinkingTimeStats(record);
}

void SetSchafDefaults(SchafSettings& record) {
  const bool german = !EnglishInterface;
  record = SchafSettings{};
  CopySchafDefaultKeys(record.schafKeys, EnglishInterface);
  record.partnershipMode = german ? 2 : 1;
  record.kontraRe = german ? 1 : 0;
  record.supResup = german ? 1 : 0;
  record.withTout = 1;
  record.compulsorySoloCount = 1;
  const std::int16_t codes[4] = {7, 6, 7, 7};
  std::memcpy(record.playerCodes, codes, sizeof(codes));
  record.trumpHearts = german ? 1 : 0;
  record.reserved54[1] = 4;
  record.bockGames = 3;
  record.soloKinds = german ? 7967 : 0;  // bits 0-4 and 8-12
  record.gameEndMode = 1;
  record.endAfterGames = 36;
  record.targetPoints = 300;
  record.timeLimitMode = 1;
  record.timeLimitMinutes = 100;
  record.reserved98 = 1;
  record.announcementSounds = 1;
  const std::string currency = LoadListString(1700, 91);
  std::strncpy(record.currencyName, currency.c_str(), kCurrencyNameSize - 1);
  const std::int16_t tariffs[kTariffCount] = {10, 10, 10, 50, 10, 10, 30, 50, 10, 20, 40};
  std::memcpy(record.tariffs, tariffs, sizeof(tariffs));
  record.tariffDurchmarsch = 70;
  record.runnersFrom = 3;
  record.runnersFromSolo = 2;
  record.partnerKindA = 29;
  record.partnerKindB = 21;
  record.withColourSolo = 1;
  record.callerMayNotLeadCalledSuit = german ? 0 : 1;
  SetDefaultPlayerMasks(record.leaguePlayerMasks, record.otherPlayerMasks);
}

void CopySkatDefaultKeys(char* place, bool english) {
  std::memcpy(place, english ? kSkatKeysEnglish : kSkatKeysGerman, 13);
}

void CopyDokoDefaultKeys(char* place, bool english) {
  std::memcpy(place, english ? kDokoKeysEnglish : kDokoKeysGerman, kFourPlayerKeyCount);
}

void CopySchafDefaultKeys(char* place, bool english) {
  std::memcpy(place, english ? kSchafKeysEnglish : kSchafKeysGerman, kFourPlayerKeyCount);
}
