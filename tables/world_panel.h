// The side panel of the pub: one pane on the game panel beside the table (window slot 16), the owner of
// every table view. In the story mode it shows the pub while the table waits in its states 7 (the
// anteroom) and 9 (back from the cemetery): the anteroom where idle films play, the room buttons that
// lead through the entrance into a room, the meal, the list of card games with their rules, the money,
// the play time and the body gauge, which it owns and hands to the table. Without the story mode its
// controls stay hidden and no gauge exists: the gauge comes and goes with the story mode (ApplyPlayMode).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "tables/table_view_base.h"
#include "world/side_panel_layout.h"

struct DokoSettings;
struct SchafSettings;
class PanelBodyGauge;

// The side-panel controls of every game panel.
constexpr int kWorldControlFirst = 250;
constexpr int kWorldControlLast = 271;

// The game of the current table (0 Skat, 1 Doppelkopf, 2 Schafkopf; 3 to 9 other card games): the
// entrance's stakes and requirements switch on it.
extern std::int16_t PubGameNumber;
// The side panel's gauge of the run, null outside the story mode.
extern BodyGauge* CurrentBodyGauge;

class WorldPanel : public TableViewBase {
 public:
  WorldPanel();
  // Releases the pictures and deletes the gauge.
  ~WorldPanel() override;

  void Paint(const RectRecord& rect) override;
  void Click(std::int32_t v, std::int32_t h, bool isDouble) override {}
  void Key(std::int16_t code) override {}
  // From the game panel: ignored while a spoken comment plays; then HandleCommand.
  void Command(std::int16_t controlId) override;
  void DrawBodyGauge() override;
  // The gauge's metabolism, the cemetery after a death, the play time and the idle films.
  void Tick(std::uint32_t now, bool flag) override;

  using TableViewBase::Init;
  // Binds the panel to the game panel's window and fills its list of games; with `newStart` a new
  // player's money and body; in the story mode the pictures and the gauge.
  virtual void Init(SessionState* session, DokoSettings* doko, SchafSettings* schaf, WindowHandle panel,
                    bool newStart);
  // The table view on the panel; its controls of the table questions are hidden.
  virtual void SetTableView(TableViewBase* view);
  // The greeting (the talk film of the anteroom) counts as played or not, and its clock starts again.
  virtual void SetGreetingDone(bool done);
  // The side-panel controls 257 to 271; false for any other id.
  virtual bool HandleCommand(std::int16_t controlId);
  virtual void ShowWorldControls();
  virtual void HideWorldControls();
  virtual void RefreshWorldControls();
  virtual void RestartIdleTimer();
  virtual void UpdateMoneyLine();
  virtual void DrawPlayTime();
  // The pictures of the screen class, and the controls placed for them.
  virtual void LoadPictures();
  // The way of play as the settings now have it, however it was reached: in the story mode the gauge (made
  // from the settings' levels when there is none yet), the pictures and the money; at the plain table no gauge,
  // also not at the table.
  virtual void ApplyPlayMode();
  // The anteroom drawn again (an idle film ended over it).
  virtual void RedrawAnteroom();
  // The player sits down in a room of that type: the fee is paid and the table starts there.
  virtual void EnterRoom(std::int16_t roomType);

  BodyGauge* Gauge() const;

  // ---- Fields, in order.
  DokoSettings* doko = nullptr;    // not owned
  SchafSettings* schaf = nullptr;  // not owned
  TableViewBase* tableView = nullptr;  // not owned
  std::array<RectRecord, 4> areas{};   // SidePanelArea
  std::array<PictureHandle, 3> pictures{};  // the floor, the anteroom, the sign (by area)
  bool idleStarted = false;
  std::int32_t entryTick = -1;
  std::int32_t nextIdleTick = -1;
  bool busy = false;
  bool deathShown = false;
  std::int32_t timeDrawn = -1;  // the play time drawn last, in seconds

 private:
  void LayOutControls();
  void EnterThroughEntrance(std::int16_t roomType);
  void PlayIdleFilm(int category, int event, std::int32_t wait);

  std::unique_ptr<PanelBodyGauge> gauge_;
  std::string journaledValues_;
};
