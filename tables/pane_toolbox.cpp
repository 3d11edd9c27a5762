/*
 * Holds the current toolbox; the pointer is never null, but the caller keeps ownership.
 */
#include "tables/pane_toolbox.h"

namespace {

PaneToolbox g_neutral;
PaneToolbox* g_toolbox = &g_neutral;

}  // namespace

PaneToolbox& Toolbox() { return *g_toolbox; }

void InstallPaneToolbox(PaneToolbox* toolbox) { g_toolbox = toolbox != nullptr ? toolbox : &g_neutral; }
