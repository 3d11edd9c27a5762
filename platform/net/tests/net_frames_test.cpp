#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/net/net_frames.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Stream(const std::vector<Bytes>& messages) {
  Bytes out;
  for (const Bytes& m : messages) net::AppendFrame(out, m.data(), static_cast<std::uint32_t>(m.size()));
  return out;
}

TEST(NetFramesTest, HeaderIsTheBigEndianLength) {
  Bytes out;
  const Bytes m(0x123, 7);
  net::AppendFrame(out, m.data(), static_cast<std::uint32_t>(m.size()));
  ASSERT_EQ(out.size(), 4u + 0x123);
  EXPECT_EQ((Bytes{out.begin(), out.begin() + 4}), (Bytes{0, 0, 1, 0x23}));
}

// Three messages (one empty) cut once at every byte, and fed a byte at a time: the same three come out,
// and only when their last byte came.
TEST(NetFramesTest, MessagesComeWholeHoweverTheStreamIsCut) {
  const std::vector<Bytes> messages = {{0, 0, 0, 7, 'a', 0}, {}, Bytes(850, 'x')};
  const Bytes stream = Stream(messages);
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    net::FrameReader reader(850);
    std::vector<Bytes> got;
    reader.Feed(stream.data(), cut, got);
    reader.Feed(stream.data() + cut, stream.size() - cut, got);
    ASSERT_EQ(got, messages) << "cut at " << cut;
    EXPECT_TRUE(reader.AtBoundary());
  }
  net::FrameReader reader(850);
  std::vector<Bytes> got;
  for (std::size_t i = 0; i < stream.size(); ++i) {
    reader.Feed(&stream[i], 1, got);
    // The first ends with byte 9, the empty one with its header's last byte 13.
    const std::size_t expected = i < 9 ? 0 : i < 13 ? 1 : i + 1 < stream.size() ? 2 : 3;
    ASSERT_EQ(got.size(), expected) << "after byte " << i;
  }
  EXPECT_EQ(got, messages);
}

// A message above the limit is skipped whole; the stream stays in step.
TEST(NetFramesTest, TooLongMessagesAreSkipped) {
  const std::vector<Bytes> messages = {{1, 2}, Bytes(851, 'y'), {3}};
  const Bytes stream = Stream(messages);
  for (std::size_t step : {std::size_t{1}, std::size_t{5}, stream.size()}) {
    net::FrameReader reader(850);
    std::vector<Bytes> got;
    for (std::size_t at = 0; at < stream.size(); at += step)
      reader.Feed(stream.data() + at, std::min(step, stream.size() - at), got);
    EXPECT_EQ(got, (std::vector<Bytes>{{1, 2}, {3}}));
    EXPECT_EQ(reader.Skipped(), 1u);
  }
  // A length near 2^32 is skipped without holding anything.
  net::FrameReader reader(850);
  std::vector<Bytes> got;
  const Bytes huge = {0xff, 0xff, 0xff, 0xff, 1, 2, 3};
  reader.Feed(huge.data(), huge.size(), got);
  EXPECT_TRUE(got.empty());
  EXPECT_FALSE(reader.AtBoundary());
}

}  // namespace
