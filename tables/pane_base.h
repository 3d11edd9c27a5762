// The root of every pane: the table views of the three games, the information windows and the panes of
// the deal editor. A pane draws into one window and turns its mouse, key and command input into
// operations of the game's table controller. Its virtual operations are the interface through which the
// frame talks to any pane (the game panels, the menu commands, the redrawing of game windows); most are
// empty here and filled in by the derived panes. The operations are declared in the order of the class's
// operation table; derived classes keep the order and append their own.
#pragma once

#include <cstdint>
#include <string>

#include "frame/geometry.h"
#include "frame/services.h"
#include "tables/card_pictures.h"
#include "tables/pane_toolbox.h"

class SessionState;
class TableController;

class PaneBase : public RootObject {
 public:
  PaneBase() = default;
  ~PaneBase() override = default;
  PaneBase(const PaneBase&) = delete;
  PaneBase& operator=(const PaneBase&) = delete;

  virtual void Init(TableController* controller, SessionState* session, WindowHandle window, PaneBase* owner);
  virtual void GetStrengthLabel(std::string& text, int playerCode);
  virtual void Layout(bool flag) {}
  virtual void GetTableRect(RectRecord& rect);
  virtual void ClearSelection() { selection = -1; }
  virtual void SetSelection(std::int16_t n) { selection = n; }
  // -1 here; the table views answer their GameIndex.
  virtual std::int16_t GetGameIndex() { return -1; }
  virtual void InvalidateWindow();
  // Fills the rectangle of the pane's window with white.
  virtual void EraseRect(const RectRecord& rect);
  virtual bool ReservedQuery(std::int32_t a, std::int32_t b) { return false; }
  virtual void Paint(const RectRecord& rect) {}
  virtual void DrawCardCode(std::int16_t code, const RectRecord& rect);
  virtual void DrawCard(std::int16_t code, const RectRecord& rect);
  virtual void RightClick(const PointRecord& point) {}
  virtual void MiddleClick(const PointRecord& point) {}
  virtual void Click(std::int32_t v, std::int32_t h, bool isDouble) {}
  // Arrow keys arrive as 28 (left), 30 (up), 29 (right), 31 (down), other keys as their character.
  virtual void Key(std::int16_t code) {}
  virtual void Command(std::int16_t controlId) {}
  virtual void Refresh() {}
  // Hands the flag and n to the controller's claim registration (the claim of the remaining tricks).
  virtual void FinishGame(std::uint8_t flag, std::int16_t n);
  virtual void GiveUp(std::int16_t seat, bool flag, std::int16_t value) {}
  virtual void UpdateTitle() {}
  virtual void SetTableState(std::int16_t state, std::int16_t flag) {}
  virtual void UpdateMenus() {}
  virtual void ApplySettings() {}
  virtual void StoreSessionProgress() {}
  virtual void HandleDialogMessage(unsigned message) {}

  // ---- Not part of the operation table.

  // The name of a suit after the session's suit-name choice and the deck: its index into list 1501, and
  // the text.
  std::int16_t GetSuitNameId(int suit) const;
  void GetSuitName(int suit, std::string& text) const;
  // A bracket around drawing that must not reach the window: the current clip is kept, and when there
  // was none the window's client area is taken out of it; RestoreClip puts the clip back.
  void ExcludeWindowFromClip();
  void RestoreClip();
  // The picture of a session set at an index; none without a session.
  PictureHandle CardPicture(CardPictureSet set, int index) const;

  // ---- Fields, in order.
  TableController* controller = nullptr;  // the game's table controller; not owned
  SessionState* session = nullptr;        // not owned
  std::int16_t selection = -1;            // the selected card code or position, -1 none
  std::uint8_t reducedCards = 0;
  std::uint8_t smallCards = 0;
  std::uint8_t largeCards = 0;
  WindowHandle window = nullptr;  // for table views the game panel dialog
  PaneBase* owner = nullptr;      // for table views the side panel; not owned
  ClipRegionHandle savedClipRegion = nullptr;
  std::int32_t clipState = 0;  // what the clip query answered: 1 a region, 0 none, -1 failure

 protected:
  // Runs `draw` with the pane's window as the drawing port, and makes the kept port current again.
  template <class Draw>
  void OnOwnPort(Draw draw) {
    PaneToolbox& toolbox = Toolbox();
    const WindowHandle kept = toolbox.GetDrawingPort();
    toolbox.SetDrawingPort(window);
    draw(toolbox);
    toolbox.SetDrawingPort(kept);
  }
  void DrawChoice(const CardPictureChoice& choice, const RectRecord& rect);
};
