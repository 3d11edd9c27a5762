// "Spielerstatistik": the human's own statistics of the current game written into the dialog's static
// texts (counts of games, won games, declarer or solo games, tricks and card points taken with what the
// computer would have taken in brackets, the placings) and the performance figure. "&Löschen" clears them
// after a question.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tables/pane_base.h"

// The dialog items and their texts.
using StatisticsItems = std::vector<std::pair<int, std::string>>;

class StatisticsPane : public PaneBase {
 public:
  void Setup(TableController* controller, void* statisticsOwner, WindowHandle dialog);
  void Paint(const RectRecord& rect) override;
  void Command(std::int16_t code) override;
  virtual float ComputeRating();
  virtual float RatingOfCounters() = 0;
  virtual StatisticsItems Items() = 0;
  virtual void ClearCounters() = 0;

  float ratingCache = 0;
  std::uint8_t ratingDirty = 1;
  void* statistics = nullptr;  // the four-player panes: the settings record that holds the counters
};

class SkatStatisticsPane : public StatisticsPane {
 public:
  float RatingOfCounters() override;
  StatisticsItems Items() override;
  void ClearCounters() override;
};

class DokoStatisticsBase : public StatisticsPane {
 public:
  float RatingOfCounters() override;
  StatisticsItems Items() override;
  void ClearCounters() override;
};
class DokoStatisticsPane : public DokoStatisticsBase {};

class SchafStatisticsBase : public DokoStatisticsBase {
 public:
  float RatingOfCounters() override;
  StatisticsItems Items() override;
};
class SchafStatisticsPane : public SchafStatisticsBase {};

// A count as the dialog shows it (unsigned), an expected value ("(%hd)"), the figure (signed).
std::string StatisticsCount(std::int32_t value);
std::string StatisticsExpected(std::int32_t value);
