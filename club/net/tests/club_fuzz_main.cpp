// The club transport's fuzz target for libFuzzer (clang -fsanitize=fuzzer): the same entry point the
// seeded test runs. Build with -DTISCH_LIBFUZZER=ON and a clang compiler; a failed rule aborts.
#include <cstdio>
#include <cstdlib>

#include "club/net/tests/club_fuzz.h"
#include "frame/services.h"
#include "tests/support/fake_services.h"

FakeServices& TestServices() {
  static FakeServices services;
  return services;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool installed = [] {
    InstallServices(&TestServices());
    TestServices().autoAdvanceMs = 0;
    return true;
  }();
  (void)installed;
  static ClubFuzzTarget target;
  if (!target.Run(data, size)) {
    std::fprintf(stderr, "club fuzz: %s\n", target.failure.c_str());
    std::abort();
  }
  return 0;
}
