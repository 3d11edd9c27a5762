/*
 * Keeps a pointer to the current link, never null, never owned.
 */
#include "world/media_link.h"

namespace {

MediaLink g_neutral;
MediaLink* g_link = &g_neutral;

}  // namespace

MediaLink& TheMediaLink() { return *g_link; }

void InstallMediaLink(MediaLink* link) { g_link = link != nullptr ? link : &g_neutral; }
