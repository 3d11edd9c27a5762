#include "world/pub_world.h"

namespace {

PubWorld g_neutral;
PubWorld* g_world = &g_neutral;

}  // namespace

PubWorld& World() { return *g_world; }

void InstallPubWorld(PubWorld* world) { g_world = world != nullptr ? world : &g_neutral; }
