// The records of the game session: the rows of the pairing list, the name list of all participants, the
// human participants, the club's online members, the tables the session hosts, and the records the
// queries hand out (standings, schedule, game-day results, session information).
//
// In memory the records are plain structs. Those that leave the session as blocks (the result windows
// read them, the game file keeps them) also have a byte image with the sizes and offsets given below,
// laid down field by field (frame/record_layout.h).
#pragma once

#include <cstddef>
#include <cstdint>

class SessionTable;

constexpr int kNameChars = 27;  // characters kept of a participant's name
constexpr int kNameBytes = 28;
constexpr int kNickBytes = 30;
constexpr int kScheduleNameBytes = 32;
constexpr int kMaxSessionSeats = 4;
constexpr std::int32_t kNoParticipant = -1;
constexpr std::int32_t kHumanPlayerCode = 25;  // the player code of a human entry of the name list

// One possible table of a league or a cup round.
struct PairingRecord {
  std::int32_t participants[kMaxSessionSeats];  // -1 in the fourth place at tables of three
  std::int16_t gameDay;                         // 0: not yet placed on a game day
  std::uint8_t done;                            // all games played or simulated
  std::uint8_t computerSeats[kMaxSessionSeats];
  std::uint8_t spare;
  std::uint8_t placesByPoints[kMaxSessionSeats];  // 2 best, 1 middle, 0 last (at four: 3 to 0)
  std::uint8_t placesByRating[kMaxSessionSeats];
  // The table's score list, kept when the table closed or the pairing was simulated: memory of the
  // services (not a block of the block table: a league keeps one per row), owned by the row.
  std::uint8_t* scoreList;
};
constexpr std::size_t kPairingRecordSize = 36;  // the image: the score list as a 32-bit word, 0
constexpr std::size_t kPairingListHeaderSize = 8;

struct NameListEntry {
  std::int32_t number;
  char name[kNameBytes];
  std::uint8_t spare;
  std::int16_t zero;
  std::int32_t account;     // 0 for local and computer participants
  std::int32_t playerCode;  // 25 for a human
};
constexpr std::size_t kNameListEntrySize = 44;
constexpr std::size_t kNameListHeaderSize = 8;

// Flags of a participant record.
enum ParticipantFlags : std::int32_t {
  kJoinedAtHost = 0,
  kJoinedAtClub = 1,
  kJoinedAtClubWithNumber = 12,
  kAccountAnsweredP = 0x2000,
};

struct ParticipantRecord {
  std::int32_t flags;
  std::int32_t number;  // -1 while a club login waits for the database server
  std::int32_t joinValue;
  std::int16_t localMark;  // 1 this program's own player; 0 a remote player
  std::int16_t zero16;
  std::int32_t zero32;
  std::int32_t memberValue;
  char name[kNameBytes];
  std::int32_t unused1;
  std::int32_t account;  // -1 until the login is confirmed
  std::int32_t unused2;
  std::int32_t connection;
};
constexpr std::size_t kParticipantRecordSize = 68;

struct OnlineEntry {
  std::int32_t memberValue;
  char nickname[kNickBytes];
  std::int16_t zero;
  std::int32_t account;
};
constexpr std::size_t kOnlineEntrySize = 40;

// Phases of a hosted table.
enum TablePhase : std::uint8_t {
  kPhaseBidding = 1,
  kPhaseDeclaration = 2,
  kPhaseCardPlay = 3,
  kPhaseGameEnd = 4,
  kPhasePairingFinished = 5,
};

// A table that the session hosts, with its own controller.
struct OpenTableRecord {
  SessionTable* controller;  // owned
  std::int32_t participants[kMaxSessionSeats];
  std::int32_t pairingRow;
  std::uint8_t computerSeats[kMaxSessionSeats];
  std::uint8_t ready[kMaxSessionSeats];
  std::uint8_t continued[kMaxSessionSeats];
  std::uint8_t passed[kMaxSessionSeats];
  std::uint8_t left[kMaxSessionSeats];
  std::uint8_t gameDeclared;
  std::uint8_t spare1;
  std::int16_t declarerMark;  // -1; 200 + seat when a game ended by a claim or a give-up
  std::uint8_t allPassed;
  std::uint8_t waiting;  // the table waits for a human seat's answer
  std::uint8_t phase;
  std::uint8_t spare2;
};

// One participant's line of the league table.
struct StandingsRow {
  std::int32_t participant;
  std::int16_t place;
  std::int16_t pairings;
  std::int16_t gamePointsByPoints;
  std::int16_t gamePointsByRating;
  std::int32_t points;
  std::int32_t ratingPoints;
};
constexpr std::size_t kStandingsRowSize = 20;
constexpr std::size_t kStandingsHeaderSize = 4;

// States of a row in the schedule and the game-day results.
enum RowState : std::int16_t { kRowOpen = 0, kRowPlayed = 1, kRowInPlay = 2 };

struct ScheduleEntry {
  std::int16_t fromHoffnungslauf;
  std::int16_t zero;
  char names[kMaxSessionSeats][kScheduleNameBytes];
  std::int32_t pointSums[kMaxSessionSeats];
  std::int32_t ratingSums[kMaxSessionSeats];
  std::uint8_t placesByPoints[kMaxSessionSeats];
  std::uint8_t placesByRating[kMaxSessionSeats];
  std::uint8_t computerSeats[kMaxSessionSeats];
  std::int16_t state;
  std::int16_t unused;
};
constexpr std::size_t kScheduleEntrySize = 180;
constexpr std::size_t kScheduleHeaderSize = 16;

struct ScheduleHeader {
  std::int16_t zero;
  std::int16_t entries;
  std::int16_t mainRoundEntries;
  std::int16_t currentDay;
  std::int16_t pairings;
  std::int16_t participants;
  std::int16_t hoffnungslauf;
  std::int16_t capacity;
};

struct GameDayResult {
  char names[kMaxSessionSeats][kScheduleNameBytes];
  std::int32_t pointSums[kMaxSessionSeats];
  std::int32_t ratingSums[kMaxSessionSeats];
  std::uint8_t placesByPoints[kMaxSessionSeats];
  std::uint8_t placesByRating[kMaxSessionSeats];
  std::int16_t state;
  std::int16_t unused;
};
constexpr std::size_t kGameDayResultSize = 172;
constexpr std::size_t kGameDayHeaderSize = 8;

struct GameDayHeader {
  std::int16_t entries;
  std::int16_t gameDay;
  std::int16_t rounds;
  std::int16_t zero;
};

struct SessionInfoRecord {
  std::int16_t mode;
  std::int16_t officialRules;
  std::int16_t ramsch;
  std::int16_t grandValue;
  std::int16_t kontraRe;
  std::int16_t handLostDouble;
  std::int16_t ruleOptionA;  // the two rule words the official rules clear
  std::int16_t ruleOptionB;
  std::int16_t kontraAlways;
  std::int16_t discardedLost;
  std::int16_t performanceRating;
  std::int16_t participants;
  std::int16_t gamesPerPairing;
  std::int16_t currentDay;
  std::int16_t rounds;
  std::int16_t pairings;
  std::int16_t participantsAgain;
  std::int16_t jungfrauZero;
  std::int16_t pointsAsLoss;
};
constexpr std::size_t kSessionInfoSize = 80;

// ---- The byte images.
template <class L, class R>
void VisitPairingRecord(L& l, R& r) {
  l.Field(0, r.participants);
  l.Field(16, r.gameDay);
  l.Field(18, r.done);
  l.Field(19, r.computerSeats);
  l.Field(23, r.spare);
  l.Field(24, r.placesByPoints);
  l.Field(28, r.placesByRating);
}
constexpr std::size_t kPairingScoreListOffset = 32;

template <class L, class R>
void VisitNameListEntry(L& l, R& r) {
  l.Field(0, r.number);
  l.Field(4, r.name);
  l.Field(32, r.spare);
  l.Field(34, r.zero);
  l.Field(36, r.account);
  l.Field(40, r.playerCode);
}
constexpr std::size_t kNameListEntryPadOffset = 33;

template <class L, class R>
void VisitStandingsRow(L& l, R& r) {
  l.Field(0, r.participant);
  l.Field(4, r.place);
  l.Field(6, r.pairings);
  l.Field(8, r.gamePointsByPoints);
  l.Field(10, r.gamePointsByRating);
  l.Field(12, r.points);
  l.Field(16, r.ratingPoints);
}

template <class L, class R>
void VisitScheduleHeader(L& l, R& r) {
  l.Field(0, r.zero);
  l.Field(2, r.entries);
  l.Field(4, r.mainRoundEntries);
  l.Field(6, r.currentDay);
  l.Field(8, r.pairings);
  l.Field(10, r.participants);
  l.Field(12, r.hoffnungslauf);
  l.Field(14, r.capacity);
}

template <class L, class R>
void VisitScheduleEntry(L& l, R& r) {
  l.Field(0, r.fromHoffnungslauf);
  l.Field(2, r.zero);
  l.Field(4, r.names);
  l.Field(132, r.pointSums);
  l.Field(148, r.ratingSums);
  l.Field(164, r.placesByPoints);
  l.Field(168, r.placesByRating);
  l.Field(172, r.computerSeats);
  l.Field(176, r.state);
  l.Field(178, r.unused);
}

template <class L, class R>
void VisitGameDayHeader(L& l, R& r) {
  l.Field(0, r.entries);
  l.Field(2, r.gameDay);
  l.Field(4, r.rounds);
  l.Field(6, r.zero);
}

template <class L, class R>
void VisitGameDayResult(L& l, R& r) {
  l.Field(0, r.names);
  l.Field(128, r.pointSums);
  l.Field(144, r.ratingSums);
  l.Field(160, r.placesByPoints);
  l.Field(164, r.placesByRating);
  l.Field(168, r.state);
  l.Field(170, r.unused);
}

template <class L, class R>
void VisitSessionInfo(L& l, R& r) {
  l.Field(0, r.mode);
  l.Field(2, r.officialRules);
  l.Field(4, r.ramsch);
  l.Field(6, r.grandValue);
  l.Field(8, r.kontraRe);
  l.Field(10, r.handLostDouble);
  l.Field(12, r.ruleOptionA);
  l.Field(14, r.ruleOptionB);
  l.Field(16, r.kontraAlways);
  l.Field(18, r.discardedLost);
  l.Field(20, r.performanceRating);
  l.Field(22, r.participants);
  l.Field(24, r.gamesPerPairing);
  l.Field(26, r.currentDay);
  l.Field(28, r.rounds);
  l.Field(30, r.pairings);
  l.Field(32, r.participantsAgain);
  l.Field(34, r.jungfrauZero);
  l.Field(36, r.pointsAsLoss);
}

// Writers and readers of the images (the readers serve the result windows and the tests).
void WriteStandingsRow(std::uint8_t* image, const StandingsRow& row);
StandingsRow ReadStandingsRow(const std::uint8_t* image);
void WriteNameListEntry(std::uint8_t* image, const NameListEntry& entry);
NameListEntry ReadNameListEntry(const std::uint8_t* image);
void WriteScheduleHeader(std::uint8_t* image, const ScheduleHeader& header);
ScheduleHeader ReadScheduleHeader(const std::uint8_t* image);
void WriteScheduleEntry(std::uint8_t* image, const ScheduleEntry& entry);
ScheduleEntry ReadScheduleEntry(const std::uint8_t* image);
void WriteGameDayHeader(std::uint8_t* image, const GameDayHeader& header);
GameDayHeader ReadGameDayHeader(const std::uint8_t* image);
void WriteGameDayResult(std::uint8_t* image, const GameDayResult& result);
GameDayResult ReadGameDayResult(const std::uint8_t* image);
void WriteSessionInfo(std::uint8_t* image, const SessionInfoRecord& info);
SessionInfoRecord ReadSessionInfo(const std::uint8_t* image);
void WritePairingRecord(std::uint8_t* image, const PairingRecord& row);

// Copies a zero-ended name into a fixed field, cut to the field's size less one.
void CopyName(char* field, std::size_t fieldBytes, const char* name);
