/*
 * Keeps one unowned pointer to the services; using it before InstallServices prints a message and
 * aborts the process.
 */
#include "frame/services.h"

#include <cstdio>
#include <cstdlib>

namespace {
FrameServices* g_services = nullptr;
}

FrameServices& Services() {
  if (g_services == nullptr) {
    std::fputs("frame services used before they were installed\n", stderr);
    std::abort();
  }
  return *g_services;
}

void InstallServices(FrameServices* services) { g_services = services; }
