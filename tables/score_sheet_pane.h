// "Spielergebnisse": the score sheet of the table, a line per game (number, kind of game, the points of
// every seat), the seat names as column heads and the totals at the foot. It scrolls over the games, the
// newest at the bottom, and sideways when the window is narrower than the sheet. The lines come from the
// table's score list; in a hosted or club session that list is the game session's list of the own table.
#pragma once

#include <cstdint>
#include <string>

#include "tables/pane_base.h"

class ScoreSheetPane : public PaneBase {
 public:
  void GetTableRect(RectRecord& rect) override;
  void Paint(const RectRecord& rect) override;
  void Click(std::int32_t v, std::int32_t h, bool isDouble) override {}
  void Refresh() override;

  void Setup(TableController* controller, WindowHandle dialog, SessionState* session, std::int32_t verticalScroll,
             std::int32_t horizontalScroll, PaneBase* tableView);
  virtual std::int32_t GetContentWidth() { return 570; }
  virtual void SetScrollRanges(std::int32_t entries);
  virtual std::int32_t GetFooterHeight();
  virtual std::int32_t GetEntryCount();
  virtual void PrepareDrawArea(std::int32_t footer, RectRecord& area);
  virtual void FinishDrawArea();

  std::int32_t verticalScroll = 0;
  std::int32_t horizontalScroll = 0;
  PaneBase* tableView = nullptr;

 protected:
  // The sheet's x shifted by the horizontal scroll value.
  std::int32_t X(std::int32_t x);
  void DrawRightAligned(const std::string& text, std::int32_t right, std::int32_t y);
  void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  void DrawHeadColumns(const RectRecord& area);
};

// The four-player sheets: four seats, the winners starred, the card points in brackets.
class DokoScoreSheetPane : public ScoreSheetPane {
 public:
  void Paint(const RectRecord& rect) override;
  std::int32_t GetContentWidth() override { return 595; }
  std::int32_t GetFooterHeight() override { return 16; }
  std::int32_t GetEntryCount() override;
  virtual void FormatEntryGame(std::string& text, std::uint32_t kindWord, std::int16_t suit);
  virtual void DecorateTotal(int seat, std::string& text) {}
};

class SchafScoreSheetPane : public DokoScoreSheetPane {
 public:
  void FormatEntryGame(std::string& text, std::uint32_t kindWord, std::int16_t suit) override;
  void DecorateTotal(int seat, std::string& text) override;
};

// The four-player views name the game of a score-list entry (FormatGameKindName); they install it here.
// Without one the game column stays empty. Game 1 Doppelkopf, 2 Schafkopf.
extern void (*FourPlayerGameKindName)(PaneBase* view, int game, std::uint32_t kindWord, std::int16_t suit,
                                      std::string& text);
