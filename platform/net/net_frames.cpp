/*
 * Writes messages behind their length and takes them apart again with a small state machine, which
 * alternates between header and body and keeps its place between calls.
 */
#include "platform/net/net_frames.h"

#include <algorithm>

namespace net {

void AppendFrame(std::vector<std::uint8_t>& out, const void* message, std::uint32_t length) {
  out.push_back(static_cast<std::uint8_t>(length >> 24));
  out.push_back(static_cast<std::uint8_t>(length >> 16));
  out.push_back(static_cast<std::uint8_t>(length >> 8));
  out.push_back(static_cast<std::uint8_t>(length));
  const auto* bytes = static_cast<const std::uint8_t*>(message);
  out.insert(out.end(), bytes, bytes + length);
}

std::size_t FrameReader::Feed(const std::uint8_t* bytes, std::size_t size, std::vector<std::vector<std::uint8_t>>& out,
                              std::size_t most) {
  std::size_t at = 0;
  std::size_t made = 0;
  for (;;) {
    if (!inBody_) {
      // Checked only between messages or header bytes, so a message of length 0 is completed even
      // when its header used up the input.
      if (at == size || made == most) return at;
      header_[headerHave_++] = bytes[at++];
      if (headerHave_ < kFrameHeaderBytes) continue;
      headerHave_ = 0;
      bodyLeft_ = static_cast<std::uint32_t>(header_[0]) << 24 | static_cast<std::uint32_t>(header_[1]) << 16 |
                  static_cast<std::uint32_t>(header_[2]) << 8 | header_[3];
      // A skipped body is still counted down but not stored, so an oversized length costs no
      // memory and the next header is found where it begins.
      skipping_ = bodyLeft_ > maximum_;
      if (skipping_) ++skipped_;
      body_.clear();
      inBody_ = true;
    }
    const std::size_t take = std::min<std::size_t>(bodyLeft_, size - at);
    if (!skipping_) body_.insert(body_.end(), bytes + at, bytes + at + take);
    at += take;
    bodyLeft_ -= static_cast<std::uint32_t>(take);
    if (bodyLeft_ > 0) return at;
    if (!skipping_) {
      out.push_back(std::move(body_));
      ++made;
    }
    body_ = {};
    inBody_ = false;
  }
}

}  // namespace net
