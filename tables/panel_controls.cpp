/*
 * Keeps the one controls pointer behind Controls(); it is never null, and the installed object is
 * not owned.
 */
#include "tables/panel_controls.h"

namespace {
PanelControls NeutralControls;
PanelControls* InstalledControls = &NeutralControls;
}  // namespace

PanelControls& Controls() { return *InstalledControls; }

void InstallPanelControls(PanelControls* controls) {
  InstalledControls = controls != nullptr ? controls : &NeutralControls;
}
