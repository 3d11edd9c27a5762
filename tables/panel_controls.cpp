#include "tables/panel_controls.h"

namespace {
PanelControls NeutralControls;
PanelControls* Installed = &NeutralControls;
}  // namespace

PanelControls& Controls() { return *Installed; }

void InstallPanelControls(PanelControls* controls) {
  Installed = controls != nullptr ? controls : &NeutralControls;
}
