// The game session's block of a game file: the session's state (140 bytes), then its lists, each a block
// of its own (32-bit length, 0 for a list the session does not have):
//   the pairing list (16-bit 0, 16-bit 0, 32-bit row count, rows of 36 bytes whose score-list word is 0),
//     followed by each row's score list as a block of its own;
//   the name list (32-bit human entries, 32-bit entries, entries of 44 bytes);
//   the participant list (32-bit count, records of 68 bytes);
//   the standings (16-bit 0, 16-bit row count, rows of 20 bytes);
//   the cup's qualified list (16-bit count, 16-bit 0, 32-bit participant numbers);
//   the main round's pairing list kept while the Hoffnungslauf runs, laid out as the pairing list, with
//     its rows' score lists.
// Before the lists are written, the open tables hand their score lists to their rows.
//
// Reading keeps everything in a copy of its own and checks it whole (counts against lengths, participants,
// game days, places and marks in range, names zero-ended, each row's score list one the game can read);
// taking it replaces the session's state and lists. The participants are the people at this program now:
// the participant list is read and checked but not taken, and the open tables are closed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "club/session_records.h"
#include "frame/game_document.h"

class GameSession;

// The session's state at the head of its block, field by field.
struct SessionFileState {
  std::int32_t gameKind;
  std::int16_t lastResultMarks[50];
  std::int32_t maximumParticipants;
  std::int16_t started;
  std::int16_t mode;
  std::int32_t currentGameDay;
  std::int32_t rounds;
  std::int32_t pairings;
  std::int16_t tablesPerRound;
  std::int16_t gamesPerPairing;
  std::int16_t hoffnungslaufRunning;
  std::int32_t participants;
  std::int32_t pendingValue32;
  std::int16_t pendingValue16;
};

template <class L, class R>
void VisitSessionFileState(L& l, R& r) {
  l.Field(0, r.gameKind);
  l.Field(4, r.lastResultMarks);
  l.Field(104, r.maximumParticipants);
  l.Field(108, r.started);
  l.Field(110, r.mode);
  l.Field(112, r.currentGameDay);
  l.Field(116, r.rounds);
  l.Field(120, r.pairings);
  l.Field(124, r.tablesPerRound);
  l.Field(126, r.gamesPerPairing);
  l.Field(128, r.hoffnungslaufRunning);
  l.Field(130, r.participants);
  l.Field(134, r.pendingValue32);
  l.Field(138, r.pendingValue16);
}

template <class L, class R>
void VisitParticipantRecord(L& l, R& r) {
  l.Field(0, r.flags);
  l.Field(4, r.number);
  l.Field(8, r.joinValue);
  l.Field(12, r.localMark);
  l.Field(14, r.zero16);
  l.Field(16, r.zero32);
  l.Field(20, r.memberValue);
  l.Field(24, r.name);
  l.Field(52, r.unused1);
  l.Field(56, r.account);
  l.Field(60, r.unused2);
  l.Field(64, r.connection);
}

// The most participants a session of a file may name (the settings allow as many).
constexpr std::int32_t kMostFileParticipants = 3 * 512;

class SessionGameFile : public GameFileSession {
 public:
  explicit SessionGameFile(GameSession& session);
  ~SessionGameFile() override;

  void WriteSessionBlock(GameFileWriter& out) override;
  bool ReadSessionBlock(GameFileReader& in) override;
  void TakeReadBlock() override;
  void DropReadBlock() override;
  // The rows of the pairing list that seat the participant.
  std::int32_t PairingsOf(std::int32_t participant) override;

  struct ReadSession;

 private:
  GameSession& session_;
  std::unique_ptr<ReadSession> read_;
};
