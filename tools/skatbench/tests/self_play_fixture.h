#pragma once
// A test that plays through real tables on the benchmark's own services.
#include <gtest/gtest.h>

#include "frame/game_settings.h"
#include "frame/services.h"
#include "frame/session_state.h"
#include "tests/support/fake_services.h"
#include "tools/benchlib/self_play_services.h"

template <class Base = ::testing::Test>
class SelfPlayFixture : public Base {
 protected:
  void SetUp() override { InstallServices(&services); }
  // The session and settings that the first table made live in blocks of these services: they go before
  // the next test clears the block table.
  void TearDown() override {
    if (GlobalSessionState != nullptr) DestroySessionAndSettings();
    InstallServices(&TestServices());
  }
  SelfPlayServices services;
};
