/*
 * Keeps a single process-wide handler and passes each reported situation on to it unchanged; a
 * null handler drops the call.
 */
#include "tables/beginner_hints.h"

namespace {
BeginnerHintHandler g_handler = nullptr;
}  // namespace

void ShowBeginnerHint(int situation, int closeFlag, TableController* controller, PaneBase* view, bool option) {
  if (g_handler != nullptr) g_handler(situation, closeFlag, controller, view, option);
}

void InstallBeginnerHints(BeginnerHintHandler handler) { g_handler = handler; }
