// The fuzz target on a fixed number of seeded inputs: golden messages of every type, framed as a peer
// sends them, then cut, flipped and spliced at the byte level (frame headers too).
#include <gtest/gtest.h>

#include "club/net/tests/club_fuzz.h"
#include "frame/random.h"
#include "platform/net/net_frames.h"
#include "tests/support/fake_services.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kInputs = 20000;

class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : random_(seed) {}
  int Below(int n) { return n <= 1 ? 0 : random_.Next() % n; }

  Bytes Input(const std::vector<Bytes>& seeds) {
    Bytes stream;
    const int count = 1 + Below(3);
    for (int i = 0; i < count; ++i) {
      const Bytes& m = seeds[Below(static_cast<int>(seeds.size()))];
      net::AppendFrame(stream, m.data(), static_cast<std::uint32_t>(m.size()));
    }
    const int changes = Below(5);
    for (int i = 0; i < changes && !stream.empty(); ++i) Change(stream, seeds);
    stream.insert(stream.begin(), static_cast<std::uint8_t>(Below(256)));  // the peer
    return stream;
  }

 private:
  void Change(Bytes& s, const std::vector<Bytes>& seeds) {
    const std::size_t at = Below(static_cast<int>(s.size()));
    switch (Below(5)) {
      case 0:  // cut
        s.resize(at);
        break;
      case 1:  // flip a bit
        s[at] ^= static_cast<std::uint8_t>(1 << Below(8));
        break;
      case 2:  // a byte of anything, often a blank, an underscore, NUL or a letter
        s[at] = static_cast<std::uint8_t>(std::string(" _\0&fZ\x80", 7)[Below(7)]);
        break;
      case 3: {  // splice another message's tail in
        const Bytes& other = seeds[Below(static_cast<int>(seeds.size()))];
        const std::size_t from = Below(static_cast<int>(other.size()));
        s.resize(at);
        s.insert(s.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
        break;
      }
      default:  // a frame header that no longer fits its message
        s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), {0, 0, 0, static_cast<std::uint8_t>(Below(40))});
        break;
    }
  }
  RandomGenerator random_;
};

TEST(ClubFuzzTest, MutatedMessagesNeverReachTheSessionWrongly) {
  TestServices().autoAdvanceMs = 0;
  ClubFuzzTarget target;
  const std::vector<Bytes> seeds = ClubFuzzSeeds();
  Mutator mutator(20240611);
  for (int i = 0; i < kInputs; ++i) {
    const Bytes input = mutator.Input(seeds);
    ASSERT_TRUE(target.Run(input.data(), input.size())) << "input " << i << ": " << target.failure;
  }
  // The inputs reached the dispatch, and the unbroken among them acted.
  EXPECT_GT(target.messages, static_cast<std::uint64_t>(kInputs));
  EXPECT_GT(target.calls, static_cast<std::uint64_t>(kInputs / 20));
}

// Every golden message from its right peer acts; from the others the ones that must not, do not.
TEST(ClubFuzzTest, TheSeedsThemselvesAct) {
  ClubFuzzTarget target;
  for (const Bytes& seed : ClubFuzzSeeds()) {
    for (std::uint8_t peer = 0; peer < 8; ++peer) {
      Bytes input = {peer};
      net::AppendFrame(input, seed.data(), static_cast<std::uint32_t>(seed.size()));
      ASSERT_TRUE(target.Run(input.data(), input.size())) << target.failure;
    }
  }
  EXPECT_GT(target.calls, 20u);
}

}  // namespace
