/*
 * Reads strings, raw data and pictures out of resource modules for code that knows the libraries
 * only as opaque handles. Strings and data come from the library the caller passes. Pictures
 * instead follow a route by number to the program, the deck library or the scene library, so the
 * deck and scene libraries must have been set before their pictures can be found there.
 */
#include "frame/win32/library_files.h"

#include <windows.h>

#include "frame/frame_values.h"
#include "frame/resource_routes.h"
#include "frame/win32/bitmaps.h"
#include "frame/win32/typed_resources.h"

namespace {

HMODULE Module(LibraryHandle library) { return static_cast<HMODULE>(library); }

class Win32Libraries : public LibraryFiles {
 public:
  LibraryHandle LoadDataLibrary(const std::string& path) override {
    // As an image resource: strings, bitmaps and data can be read, nothing is run or imported.
    return LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  }

  void FreeLibrary(LibraryHandle library) override {
    // The leading :: reaches the Windows function; without it the name would mean this method
    // again.
    if (library != nullptr) ::FreeLibrary(Module(library));
  }

  std::string LibraryString(LibraryHandle library, int id) override {
    char text[256] = {};
    if (library == nullptr || id < 0 || id > 0xFFFF) return {};
    // The buffer holds 255 characters and the ending zero, so a longer string is cut. A missing
    // string gives length 0 and so an empty result.
    const int length = LoadStringA(Module(library), static_cast<UINT>(id), text, sizeof text);
    return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
  }

  std::vector<std::uint8_t> LibraryData(LibraryHandle library, int id) override {
    // MAKEINTRESOURCEA keeps only the low 16 bits: unchecked, id 65537 would find resource 1.
    if (library == nullptr || id < 0 || id > 0xFFFF) return {};
    const HRSRC found = FindResourceA(Module(library), MAKEINTRESOURCEA(id), RT_RCDATA);
    if (found == nullptr) return {};
    const HGLOBAL loaded = LoadResource(Module(library), found);
    const auto* bytes = static_cast<const std::uint8_t*>(loaded != nullptr ? LockResource(loaded) : nullptr);
    if (bytes == nullptr) return {};
    // The bytes are copied out of the module, so the result stays valid after the library is
    // freed.
    return std::vector<std::uint8_t>(bytes, bytes + SizeofResource(Module(library), found));
  }

  void SetDeckLibrary(LibraryHandle library) override { ::SetDeckLibrary(Module(library)); }
  void SetSceneLibrary(LibraryHandle library) override { ::SetSceneLibrary(Module(library)); }
  void SetPairingLibrary(LibraryHandle library) override { ::SetPairingLibrary(Module(library)); }

  CardPictureHandle LoadPictureQuietly(int id) override {
    // The toolbox's route for the number, without its missing-picture box.
    const ResourceRoute route =
        RouteTypedResource(kTypePict, static_cast<std::int16_t>(id), EnglishInterface);
    if (route.kind != ResourceKind::Bitmap) return nullptr;
    const HMODULE program = GetModuleHandleA(nullptr);
    HMODULE module = nullptr;
    switch (route.module) {
      case ResourceModule::Program:
        module = program;
        break;
      case ResourceModule::DeckLibrary:
        module = DeckLibrary();
        break;
      case ResourceModule::SceneLibrary:
        module = SceneLibrary();
        break;
      default:
        break;
    }
    // With no library set the module is null and this search is skipped; a route with
    // programFallback then still gets the program's own picture.
    HBITMAP picture = module != nullptr ? PictureFromModule(module, route.resourceId) : nullptr;
    if (picture == nullptr && route.programFallback) picture = PictureFromModule(program, route.resourceId);
    return picture;
  }

  void ReleasePicture(CardPictureHandle picture) override {
    ResourceData data;
    data.picture = static_cast<HBITMAP>(picture);
    ReleaseResourceData(data, kPictureResource);
  }

  RectRecord PictureBounds(CardPictureHandle picture) override {
    RectRecord bounds;
    if (picture != nullptr) GetBitmapBounds(static_cast<HBITMAP>(picture), bounds);
    return bounds;
  }
};

}  // namespace

LibraryFiles& Win32LibraryFiles() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static Win32Libraries files;
  return files;
}
