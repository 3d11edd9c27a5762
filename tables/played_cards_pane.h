// "Alle gespielten Karten": a grid of the whole deck, a row per suit and a column per rank, with the number
// of the trick in which each card was played. The text style tells the seat (plain, underlined, bold and
// underlined, struck out), italic marks the card that led its trick.
#pragma once

#include <cstdint>
#include <string>

#include "tables/pane_base.h"

class PlayedCardsPane : public PaneBase {
 public:
  virtual std::int32_t GetColumnX(int column);  // 1..n
  virtual std::int32_t GetColumnWidth() { return 30; }
  virtual void DrawTrickNumber(std::int16_t card, int number, const RectRecord& origin);
  virtual void DrawRowLabels(const RectRecord& origin);
  virtual void DrawHeader(const RectRecord& origin);
  void Setup(TableController* controller, WindowHandle dialog, SessionState* session);
  // What the tricks are read from.
  virtual const void* GetTrickSource();
  // The two cards laid into the Skat (Skat only; 0 none).
  virtual std::int16_t GetSkatCard(int place) { return 0; }
  virtual std::int16_t GetTrickCard(int trick, int seat);
  virtual std::int16_t GetTrickLeader(int trick);

  // The grid's shape and texts.
  virtual int ColumnCount() { return 8; }
  virtual int TrickCount() { return 10; }
  virtual int SeatCount() { return 3; }
  virtual bool TrickDataShown();
  virtual std::string Heading(int column);  // 1..n
  virtual bool NullLayout() { return false; }

  void Paint(const RectRecord& rect) override;

  const void* document = nullptr;
  std::uint8_t lastPaintWasNull = 0;

 protected:
  // The Doppelkopf cells that already hold a number (every card exists twice).
  bool usedCells[8][4] = {};
};

class SkatPlayedCardsPane : public PlayedCardsPane {
 public:
  void DrawTrickNumber(std::int16_t card, int number, const RectRecord& origin) override;
  const void* GetTrickSource() override;
  std::int16_t GetSkatCard(int place) override;
  std::int16_t GetTrickCard(int trick, int seat) override;
  std::int16_t GetTrickLeader(int trick) override;
  bool TrickDataShown() override;
  std::string Heading(int column) override;
  bool NullLayout() override;
  void Paint(const RectRecord& rect) override;
};

class SchafPlayedCardsPane : public SkatPlayedCardsPane {
 public:
  void DrawTrickNumber(std::int16_t card, int number, const RectRecord& origin) override;
  const void* GetTrickSource() override { return nullptr; }
  std::int16_t GetSkatCard(int place) override { return 0; }
  std::int16_t GetTrickCard(int trick, int seat) override { return PlayedCardsPane::GetTrickCard(trick, seat); }
  std::int16_t GetTrickLeader(int trick) override { return PlayedCardsPane::GetTrickLeader(trick); }
  int TrickCount() override { return 8; }
  int SeatCount() override { return 4; }
  bool TrickDataShown() override { return PlayedCardsPane::TrickDataShown(); }
  std::string Heading(int column) override;
  bool NullLayout() override { return false; }
  void Paint(const RectRecord& rect) override;
};

class DokoPlayedCardsPane : public PlayedCardsPane {
 public:
  std::int32_t GetColumnX(int column) override;
  std::int32_t GetColumnWidth() override { return 40; }
  void DrawTrickNumber(std::int16_t card, int number, const RectRecord& origin) override;
  int ColumnCount() override { return 6; }
  int TrickCount() override { return 12; }
  int SeatCount() override { return 4; }
  std::string Heading(int column) override;
  void Paint(const RectRecord& rect) override;
};
