// The controls of a game panel (the buttons, check buttons and combo boxes of its dialog) as the table
// views drive them: shown, enabled, checked, a combo box's entries and selection, and where each lies.
// The program installs the Windows controls at start-up (tables/win32/); tests install a fake that keeps
// each control's state. Until one is installed the neutral controls answer: nothing shown, nothing there.
#pragma once

#include <cstdint>
#include <string>

#include "frame/geometry.h"
#include "frame/services.h"

class PanelControls {
 public:
  virtual ~PanelControls() = default;

  virtual void Show(WindowHandle panel, int item, bool show) {}
  virtual void Enable(WindowHandle panel, int item, bool enable) {}
  virtual bool IsVisible(WindowHandle panel, int item) { return false; }
  virtual bool IsEnabled(WindowHandle panel, int item) { return false; }
  virtual void Check(WindowHandle panel, int item, bool checked) {}
  virtual bool IsChecked(WindowHandle panel, int item) { return false; }

  // Combo boxes: the selection as a 1-based value (1 when nothing is selected), the entries by value.
  virtual std::int32_t ComboValue(WindowHandle panel, int item) { return 1; }
  virtual void SetComboValue(WindowHandle panel, int item, std::int32_t value) {}
  virtual std::int32_t ComboCount(WindowHandle panel, int item) { return 0; }
  virtual std::string ComboText(WindowHandle panel, int item, std::int32_t value) { return {}; }
  virtual void ClearCombo(WindowHandle panel, int item) {}
  virtual void AddComboText(WindowHandle panel, int item, const std::string& text) {}
  virtual void DeleteComboEntry(WindowHandle panel, int item, std::int32_t value) {}

  // Where the control lies in the panel's client area, and a new place (a combo box's rectangle includes
  // its dropped list).
  virtual RectRecord ItemRect(WindowHandle panel, int item) { return {}; }
  virtual void PlaceItem(WindowHandle panel, int item, const RectRecord& rect) {}
  // A visible control drawn again at once.
  virtual void RedrawItem(WindowHandle panel, int item) {}
  virtual void InvalidateItem(WindowHandle panel, int item) {}

  bool IsUsable(WindowHandle panel, int item) { return IsVisible(panel, item) && IsEnabled(panel, item); }
};

PanelControls& Controls();
// None puts the neutral controls back.
void InstallPanelControls(PanelControls* controls);
