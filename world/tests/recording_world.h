// A pub world for tests: it records the films, the dialogs and the window closing that the pub's rules
// ask for, and runs what a test gives it while a dialog is "open".
#pragma once

#include <functional>
#include <vector>

#include "world/pub_world.h"

class RecordingPubWorld : public PubWorld {
 public:
  struct Film {
    int category, event;
    bool modal;
    friend bool operator==(const Film&, const Film&) = default;
  };
  bool PlayEventFilm(WindowHandle, int category, int, int event, int, bool, bool modal) override {
    films.push_back({category, event, modal});
    return true;
  }
  bool StopAllFilms() override {
    ++filmStops;
    return false;
  }
  bool ShowRestaurantDialog(SessionState*) override {
    ++restaurants;
    if (duringRestaurant) duringRestaurant();
    return true;
  }
  void ShowCemeteryDialog(int roomType, int kind) override { cemeteries.push_back(kind); }
  void ShowBodyAndSoulDialog(int roomType, bool foodLow) override {
    warnings.push_back(foodLow);
    if (duringWarning) duringWarning();
  }
  void CloseSecondaryWindows() override { ++windowClosings; }

  std::vector<Film> films;
  std::vector<int> cemeteries;  // kinds
  std::vector<bool> warnings;   // food low
  int restaurants = 0;
  int filmStops = 0;
  int windowClosings = 0;
  std::function<void()> duringWarning;
  std::function<void()> duringRestaurant;
};
