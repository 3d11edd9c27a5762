// The session's result windows, all titled "Spielergebnisse": the results of one game day (window 808,
// with the combo box "Spieltag:"), the league table (809) and the cup table (810). Their data come from
// the game session's blocks; without a session they show their heads only. The four-player game-day pane
// (Doppelkopf's, which Schafkopf shows too) and the Doppelkopf and Schafkopf league panes show four seats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/score_sheet_pane.h"

class GameDayTablesPane : public ScoreSheetPane {
 public:
  ~GameDayTablesPane() override;
  void Paint(const RectRecord& rect) override;
  void Refresh() override;
  // Any message of the combo box: another day chosen is fetched and shown; "..." beeps.
  void Command(std::int16_t command) override;
  std::int32_t GetFooterHeight() override { return 0; }
  std::int32_t GetEntryCount() override;
  // What the window shows, for the program's journal.
  std::string PaintSummary() const;

  void* results = nullptr;
  std::int16_t shownDay = 0;
  std::int16_t dayCombo = 200;
  // The combo box's entries as filled ("5.", ..., "..."), and the days they stand for (0 for "...").
  std::vector<std::string> dayEntries;

 protected:
  virtual int Seats() const { return 3; }
};

class DokoGameDayTablesPane : public GameDayTablesPane {
 protected:
  int Seats() const override { return 4; }
};

class StandingsPane : public ScoreSheetPane {
 public:
  ~StandingsPane() override;
  void Paint(const RectRecord& rect) override;
  void Refresh() override;
  std::int32_t GetFooterHeight() override { return 0; }
  std::int32_t GetEntryCount() override;
  // What the window shows, for the program's journal: each row's participant, pairings, game points and
  // playing style ("Art").
  std::string PaintSummary();

  void* standings = nullptr;
  void* participants = nullptr;
  std::int16_t nameWidth = 0;

 protected:
  // The participant's name and player code from the participant list.
  bool Participant(std::int32_t number, std::string& name, std::int32_t& code) const;
};

// The four-player league tables label the playing styles of string list 1600.
class DokoStandingsPane : public StandingsPane {
 public:
  void GetStrengthLabel(std::string& text, int playerCode) override;
};

class SchafStandingsPane : public StandingsPane {
 public:
  void GetStrengthLabel(std::string& text, int playerCode) override;
};

class CupRoundPane : public ScoreSheetPane {
 public:
  ~CupRoundPane() override;
  void Paint(const RectRecord& rect) override;
  void Refresh() override;
  std::int32_t GetFooterHeight() override { return 0; }
  std::int32_t GetEntryCount() override { return lineCount - 2; }
  std::string PaintSummary() const;

  std::vector<std::string> qualified;  // the names of the qualified seats, 33 bytes each in the earlier layout
  void* schedule = nullptr;
  std::int16_t lineCount = 0;
};

// The session's cup-schedule value: the number of entries the cup window asks for per list.
constexpr std::int16_t kCupScheduleLimit = 5;
