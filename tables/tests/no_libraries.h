// The room manager's platform for tests without library files: nothing loads, every picture is missing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/rooms.h"

// Answers each LibraryFiles call with a null handle, an empty result or no action, so the code
// under test runs without library files and has to cope with null handles and empty data.
class NoLibraries : public LibraryFiles {
 public:
  LibraryHandle LoadDataLibrary(const std::string&) override { return nullptr; }
  // Nothing to undo here, since LoadDataLibrary hands out only null.
  void FreeLibrary(LibraryHandle) override {}
  std::string LibraryString(LibraryHandle, int) override { return {}; }
  std::vector<std::uint8_t> LibraryData(LibraryHandle, int) override { return {}; }
  void SetDeckLibrary(LibraryHandle) override {}
  void SetSceneLibrary(LibraryHandle) override {}
  void SetPairingLibrary(LibraryHandle) override {}
  CardPictureHandle LoadPictureQuietly(int) override { return nullptr; }
  void ReleasePicture(CardPictureHandle) override {}
  RectRecord PictureBounds(CardPictureHandle) override { return {}; }
};
