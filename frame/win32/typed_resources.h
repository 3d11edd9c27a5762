// Resources by four-letter type and number from the program and the libraries it loads: pictures as
// bitmaps, data tables as the bytes of RCDATA resources. Which module serves which number is decided in
// frame/resource_routes.h.
#pragma once

#include <windows.h>

#include <cstdint>

// A loaded typed resource: the bytes of a data resource, or a picture.
struct ResourceData {
  const void* bytes = nullptr;  // data resources: stay valid while their module is loaded
  std::uint32_t size = 0;
  HBITMAP picture = nullptr;  // pictures: released with ReleaseResourceData (kind 2)
  explicit operator bool() const { return bytes != nullptr || picture != nullptr; }
};

constexpr int kPictureResource = 2;  // the kind of ReleaseResourceData that deletes a picture

// 'PREF' 1280 from the sound library and 'PICT' pictures; null for anything else.
ResourceData GetResourceData(std::uint32_t type, std::int16_t id);
// 'PAAR' and 'PAR4' tables of the pairing library and 'PICT' pictures by id range. A picture that is
// missing outside the scene range shows the debug box "Pict fehlt: " with the id.
ResourceData LoadTypedResource(std::uint32_t type, std::int16_t id);
// The bitmap resource of that number in that module, as loaded resource bytes.
ResourceData LoadModuleBitmapResource(HMODULE module, std::int16_t id);
// Kind 2 (a picture): deletes the bitmap, with a beep when that fails; other kinds need nothing.
void ReleaseResourceData(const ResourceData& data, int kind);
// The earlier platform's error query: there never is one to report.
inline std::int16_t GetLastResourceError() { return 0; }

// The modules that serve the libraries' numbers (none: not loaded).
void SetDeckLibrary(HMODULE module);
void SetSceneLibrary(HMODULE module);
void SetPairingLibrary(HMODULE module);
void SetSoundLibrary(HMODULE module);
HMODULE DeckLibrary();
HMODULE SceneLibrary();
HMODULE PairingLibrary();
HMODULE SoundLibrary();

// A picture of a module as a bitmap for the screen, or null when the module has no such bitmap. The one
// place where resource bits become a drawable bitmap.
HBITMAP PictureFromModule(HMODULE module, int resourceId);

// The feature query of the earlier platform ('stdf', 'snd '): always "missing", so callers take their
// fallback.
inline std::int16_t QuerySystemFeature(std::uint32_t selector, std::int32_t* value) {
  if (value != nullptr) *value = 0;
  return -1;
}

// Operations of the earlier platform kept for their callers; each does nothing.
inline std::int16_t CloseFileStub(std::int16_t, std::int16_t) { return 0; }
inline bool PollSystemEvent(std::uint16_t, void*, std::uint32_t, void*) { return false; }
inline void AskSaveFileStubA() {}
inline void AskSaveFileStubB() {}
inline void AskOpenFileStubA() {}
inline void AskOpenFileStubB() {}
inline std::int16_t OpenSoundChannelStub(void** channel, std::int16_t, std::int32_t, void*) {
  if (channel != nullptr) *channel = nullptr;
  return 0;
}
inline std::int16_t CloseSoundChannelStub(void*, bool) { return 0; }
inline std::int16_t SendSoundCommandStub(void*, void*) { return 0; }
inline std::int16_t StopSoundChannelStub(void*, std::int16_t) { return 0; }
