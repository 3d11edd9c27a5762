// The lower levels of the saved-game document: the document base (the game file's writer fills it) and
// the reader level with the readers of big-endian data. Nothing in the program reads game files with
// them; they read the earlier platform's data the way its files laid them down.
#pragma once

#include <cstdint>

#include "frame/stream.h"

// What ReadSizedBlock reports when a block claims more bytes than the file has left.
constexpr std::int16_t kSizedBlockBeyondFile = kOpenFailed;

class GameDocumentBase : public FileStream {
 public:
  using FileStream::FileStream;
};

class GameDocumentReader : public GameDocumentBase {
 public:
  using GameDocumentBase::GameDocumentBase;

  // Reads `size` bytes into `value`; a 2- or 4-byte value is turned from big-endian into the machine's
  // order. True when all bytes came.
  bool ReadBigEndian(void* value, int size);
  // ReadBigEndian of `size` bytes, then skips the rest of a field of `total` bytes.
  bool ReadBigEndianPadded(void* value, int total, int size);
  // A big-endian 32-bit length n and n bytes into a memory block: n = 0 frees the block (null), otherwise
  // the block is resized or made for n bytes. True when the whole block came. A length beyond the bytes
  // left in the file is refused before anything is allocated: false, `lastError` -2, the block as it was.
  bool ReadSizedBlock(void*& block);

 private:
  // Bytes from the current position to the end of the file; -1 when the file cannot tell.
  std::int32_t BytesLeft();
};
