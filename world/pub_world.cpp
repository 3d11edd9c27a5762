#include "world/pub_world.h"

#include "frame/strings.h"

namespace {

PubWorld g_neutral;
PubWorld* g_world = &g_neutral;

}  // namespace

PubWorld& World() { return *g_world; }

void InstallPubWorld(PubWorld* world) { g_world = world != nullptr ? world : &g_neutral; }

// The pub world's dialogs are not built yet: the note that the function is still being developed.
bool PubWorld::ShowRestaurantDialog(SessionState*) {
  ShowNoteAlert(1503, 55);
  return false;
}

void PubWorld::InstallFilmsCommand() { ShowNoteAlert(1503, 55); }
