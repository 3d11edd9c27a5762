// Message frames over a byte stream. TCP keeps no message boundaries, so every message travels behind a
// 32-bit big-endian length; the reader gives back whole messages however the bytes were cut on the way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace net {

constexpr std::size_t kFrameHeaderBytes = 4;

// Appends the header and the message to `out`.
void AppendFrame(std::vector<std::uint8_t>& out, const void* message, std::uint32_t length);

class FrameReader {
 public:
  // Messages longer than `maximum` are skipped whole and counted; the stream stays in step behind them.
  explicit FrameReader(std::uint32_t maximum) : maximum_(maximum) {}

  // Takes the next bytes of the stream; every message completed by them is appended to `out`, at most
  // `most` of them: the reader stops behind the last and answers how many bytes it took.
  std::size_t Feed(const std::uint8_t* bytes, std::size_t size, std::vector<std::vector<std::uint8_t>>& out,
                   std::size_t most = static_cast<std::size_t>(-1));

  std::uint64_t Skipped() const { return skipped_; }
  // Between two messages: nothing of a started one is held.
  bool AtBoundary() const { return headerHave_ == 0 && !inBody_; }

 private:
  std::uint32_t maximum_;
  std::uint8_t header_[kFrameHeaderBytes] = {};
  std::size_t headerHave_ = 0;
  bool inBody_ = false;
  bool skipping_ = false;
  std::uint32_t bodyLeft_ = 0;
  std::vector<std::uint8_t> body_;
  std::uint64_t skipped_ = 0;
};

}  // namespace net
