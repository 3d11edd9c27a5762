// The Skat table window over fakes: a toolbox that records what is drawn, panel controls that keep each
// control's state, a frame link and a pub world that record calls and events, card pictures of the
// generated decks' sizes, and a real Skat controller on a session with its defaults. Helpers put the
// bidding in a known position and play whole games through the view as a person would.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frame/session_state.h"
#include "games/skat/skat_table_controller.h"
#include "tables/panel_controls.h"
#include "tables/skat/skat_table_window.h"
#include "tables/table_frame_link.h"
#include "tables/tests/fake_toolbox.h"
#include "tests/support/fake_services.h"
#include "world/pub_world.h"

namespace skat_view_test {

class FakeControls : public PanelControls {
 public:
  struct Control {
    bool visible = false;
    bool enabled = true;
    bool checked = false;
    std::vector<std::string> entries;
    std::int32_t value = 1;
    RectRecord rect;
  };
  void Show(WindowHandle, int item, bool show) override { controls[item].visible = show; }
  void Enable(WindowHandle, int item, bool enable) override { controls[item].enabled = enable; }
  bool IsVisible(WindowHandle, int item) override { return controls[item].visible; }
  bool IsEnabled(WindowHandle, int item) override { return controls[item].enabled; }
  void Check(WindowHandle, int item, bool checked) override { controls[item].checked = checked; }
  bool IsChecked(WindowHandle, int item) override { return controls[item].checked; }
  std::int32_t ComboValue(WindowHandle, int item) override { return controls[item].value; }
  void SetComboValue(WindowHandle, int item, std::int32_t value) override { controls[item].value = value; }
  std::int32_t ComboCount(WindowHandle, int item) override {
    return static_cast<std::int32_t>(controls[item].entries.size());
  }
  std::string ComboText(WindowHandle, int item, std::int32_t value) override;
  void ClearCombo(WindowHandle, int item) override { controls[item].entries.clear(); }
  void AddComboText(WindowHandle, int item, const std::string& text) override {
    controls[item].entries.push_back(text);
  }
  void DeleteComboEntry(WindowHandle, int item, std::int32_t value) override;
  RectRecord ItemRect(WindowHandle, int item) override { return controls[item].rect; }
  void PlaceItem(WindowHandle, int item, const RectRecord& rect) override { controls[item].rect = rect; }

  bool Usable(int item) { return controls[item].visible && controls[item].enabled; }
  std::map<int, Control> controls;
};

class RecordingFrameLink : public TableFrameLink {
 public:
  void WaitWithMessages(std::int32_t ticks) override {
    waits.push_back(ticks);
    if (onWait) onWait(ticks);
  }
  void EnableMenuCommand(int id, bool enabled) override { menuEnabled[id] = enabled; }
  void CheckMenuCommand(int id, bool checked) override { menuChecked[id] = checked; }
  void ShowBidSuggestion(WindowHandle, std::int16_t value, std::int16_t word) override {
    suggestions.push_back({value, word});
  }
  void GameBooked(TableController*) override { ++booked; }
  void ShowEndDialog(const std::string (&names)[3], int kind) override {
    endDialogs.push_back({{names[0], names[1], names[2]}, kind});
  }
  void ShowOpenCardsWindows(int seat) override { openCards.push_back(seat); }
  void CloseEmptyOpenCardsWindows() override { ++emptyOpenCardsClosed; }
  void Journal(const std::string& line) override { journal.push_back(line); }
  bool JournalKept() override { return journalKept; }
  bool journalKept = false;
  std::vector<std::string> journal;
  std::vector<int> openCards;  // the seats whose open-cards windows the table opened
  int emptyOpenCardsClosed = 0;
  std::vector<std::int32_t> waits;
  // Called at each wait: the moments the program lets the screen show what is drawn so far.
  std::function<void(std::int32_t)> onWait;
  std::map<int, bool> menuEnabled;
  std::map<int, bool> menuChecked;
  std::vector<std::pair<int, int>> suggestions;
  int booked = 0;
  // The names of the end dialogs shown, with the game's kind.
  std::vector<std::pair<std::vector<std::string>, int>> endDialogs;
};

class RecordingWorld : public PubWorld {
 public:
  void SignalGameEvent(int event, int seat) override { events.push_back({event, seat}); }
  // A film plays when `onFilm`, given the film's category, says so; without `onFilm` the pub world's own
  // answer holds.
  bool PlayEventFilm(WindowHandle window, int category, int roomVariant, int event, int seat, bool stopWithSound,
                     bool modal) override {
    if (onFilm) return onFilm(category);
    return PubWorld::PlayEventFilm(window, category, roomVariant, event, seat, stopWithSound, modal);
  }
  std::function<bool(int)> onFilm;
  // The events of a number, by seat.
  std::vector<int> SeatsOf(int event) const;
  int Count(int event) const;
  std::vector<std::pair<int, int>> events;
};

// The card pictures of the session: handles that are the picture numbers, with the generated decks'
// sizes (the toolbox knows them too).
class FakeDecks : public DeckPictureSource {
 public:
  explicit FakeDecks(FakeToolbox& toolbox) : toolbox_(toolbox) {}
  int DeckCount() override { return 1; }
  bool SelectDeck(int) override { return true; }
  bool AllowsBigCards() override { return true; }
  bool HasCardPictures() override { return true; }
  bool UpdateSuitNames() override { return false; }
  CardPictureHandle GetDeckPicture(int id) override;
  void ReleasePicture(CardPictureHandle) override {}
  RectRecord PictureBounds(CardPictureHandle picture) override { return toolbox_.PictureBounds(picture); }

 private:
  FakeToolbox& toolbox_;
};

// What every table view test sets up: the fakes installed with the game of `gameKind` in front and the
// generated decks' card sizes in the toolbox (UninstallViewFakes takes the fakes out again); the session on
// the fake decks with its defaults, quiet and quick (no scene background, small own cards, one click plays a
// card, no taskbar, no sounds, no films); the session's screen class with the window's client area of it.
void InstallViewFakes(FakeToolbox& toolbox, FakeControls& controls, RecordingFrameLink& frame, RecordingWorld& world,
                      std::int16_t gameKind);
void UninstallViewFakes();
void SetQuietSession(SessionState& session, FakeDecks& decks);
void SizeTable(SessionState& session, FakeToolbox& toolbox, int screenClass);
// The texts the toolbox drew since `from`, in order.
std::vector<std::string> DrawnTexts(const FakeToolbox& toolbox, std::size_t from);

WindowHandle const kPanel = reinterpret_cast<WindowHandle>(0x1906);

class SkatViewTest : public ::testing::Test {
 protected:
  SkatViewTest();
  ~SkatViewTest() override;

  // The table opened in a screen class, with the session's options as a test sets them before.
  void OpenTable(int screenClass = 0);
  // The bidding from its start with the dealer and bid limits given (the cards stay as dealt).
  std::int16_t StartBidding(std::int16_t dealer, std::int16_t limit0, std::int16_t limit1,
                            std::int16_t limit2);
  // The texts drawn since `from`, in order.
  std::vector<std::string> TextsSince(std::size_t from) const;

  // Plays the running game to its end as a person would: bids by `humanBids` (pass at once when 0, else
  // hold and bid up to that value), declares the suggested game as declarer, clicks the hand's cards from
  // the left until the table takes one in every trick and takes each trick away. The number of tricks the
  // human played.
  int PlayToGameEnd(std::int16_t humanBids);

  FakeServices& services = TestServices();
  FakeToolbox toolbox;
  FakeControls controls;
  RecordingFrameLink frame;
  RecordingWorld world;
  FakeDecks decks{toolbox};
  SessionState session;
  SkatTableController table;
  SkatTableWindow view;
};

}  // namespace skat_view_test
