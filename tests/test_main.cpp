// Entry of every test program: installs the fake frame services and puts them, the block table and the
// frame values back to their start before each test.
#include <gtest/gtest.h>

#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "tests/support/fake_services.h"

FakeServices& TestServices() {
  static FakeServices services;
  return services;
}

namespace {
class ResetServices : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    ResetBlockTable();
    TestServices().Reset();
    EnglishInterface = false;
    StoryMode = false;
    HostFlag = false;
    NestedWaits = 0;
    SavePostponed = false;
    QuitRequested = false;
    Quitting = false;
    ClientMode = false;
    GameOpen = false;
    GameChanged = false;
    NetworkTableActive = false;
    RestartRequested = false;
  }
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  InstallServices(&TestServices());
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetServices);
  return RUN_ALL_TESTS();
}
