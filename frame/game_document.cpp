#include "frame/game_document.h"

#include <cstring>

#include "frame/blocks.h"
#include "frame/strings.h"

bool GameDocumentReader::ReadBigEndian(void* value, int size) {
  if (size < 0) return false;
  std::uint32_t got = 0;
  Read(value, static_cast<std::uint32_t>(size), got);
  if (got != static_cast<std::uint32_t>(size)) return false;
  if (size == 2) {
    std::uint16_t v;
    std::memcpy(&v, value, 2);
    v = Swap16(v);
    std::memcpy(value, &v, 2);
  } else if (size == 4) {
    std::uint32_t v;
    std::memcpy(&v, value, 4);
    v = Swap32(v);
    std::memcpy(value, &v, 4);
  }
  return true;
}

bool GameDocumentReader::ReadBigEndianPadded(void* value, int total, int size) {
  const bool valueComplete = ReadBigEndian(value, size);
  bool restComplete = true;
  std::uint8_t skipped[256];
  for (int rest = total - size; rest > 0;) {
    const auto part = static_cast<std::uint32_t>(rest < 256 ? rest : 256);
    std::uint32_t got = 0;
    Read(skipped, part, got);
    if (got != part) {
      restComplete = false;
      break;
    }
    rest -= static_cast<int>(part);
  }
  return valueComplete && restComplete;
}

std::int32_t GameDocumentReader::BytesLeft() {
  const std::int32_t here = Seek(SeekMethod::Current, 0);
  if (here < 0) return -1;
  const std::int32_t end = Seek(SeekMethod::End, 0);
  Seek(SeekMethod::Begin, here);
  return end < here ? -1 : end - here;
}

bool GameDocumentReader::ReadSizedBlock(void*& block) {
  std::uint32_t length = 0;
  if (!ReadBigEndian(&length, 4)) {
    PlayBeep();
    return false;
  }
  if (length == 0) {
    if (block != nullptr) FreeBlock(block);
    block = nullptr;
    return true;
  }
  // The length comes from the file: a block longer than what is left of it cannot be there, and taking
  // it at its word would let a few bytes of a damaged file claim gigabytes.
  const std::int32_t left = BytesLeft();
  if (left < 0 || length > static_cast<std::uint32_t>(left)) {
    SetError(kOpRead, kSizedBlockBeyondFile);
    return false;
  }
  if (block != nullptr) {
    void* resized = ResizeBlock(block, length);
    if (resized == nullptr) {
      FreeBlock(block);
      resized = AllocBlock(length);
    }
    block = resized;
  } else {
    block = AllocBlock(length);
  }
  if (block == nullptr) return false;
  std::uint32_t got = 0;
  Read(block, length, got);
  return got == length;
}
