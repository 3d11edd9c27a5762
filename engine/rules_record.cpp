#include "engine/rules_record.h"

std::int16_t DokoRulesRecord::Word(std::size_t offset) const {
  if (bytes_ == nullptr || offset + 2 > kDokoSettingsBytes) return 0;
  return static_cast<std::int16_t>(bytes_[offset] | (bytes_[offset + 1] << 8));
}

void DokoRulesRecord::SetWord(std::size_t offset, std::int16_t value) {
  if (bytes_ == nullptr || offset + 2 > kDokoSettingsBytes) return;
  const auto bits = static_cast<std::uint16_t>(value);
  bytes_[offset] = static_cast<std::uint8_t>(bits & 0xFF);
  bytes_[offset + 1] = static_cast<std::uint8_t>(bits >> 8);
}

std::int32_t DokoRulesRecord::Long(std::size_t offset) const {
  if (bytes_ == nullptr || offset + 4 > kDokoSettingsBytes) return 0;
  const std::uint32_t bits = static_cast<std::uint32_t>(bytes_[offset]) |
                             (static_cast<std::uint32_t>(bytes_[offset + 1]) << 8) |
                             (static_cast<std::uint32_t>(bytes_[offset + 2]) << 16) |
                             (static_cast<std::uint32_t>(bytes_[offset + 3]) << 24);
  return static_cast<std::int32_t>(bits);
}

std::uint8_t DokoRulesRecord::Byte(std::size_t offset) const {
  if (bytes_ == nullptr || offset >= kDokoSettingsBytes) return 0;
  return bytes_[offset];
}
