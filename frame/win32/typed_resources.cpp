/*
 * Finds pictures and data tables by type and number in the program or in one of four libraries.
 * The typed loaders have a type and id turned into a route for the interface language, and Load
 * follows it to RCDATA bytes or to a bitmap built from RT_BITMAP bits. The library handles are
 * shared state that the setters only store, so a lookup in a library not yet set finds nothing.
 */
#include "frame/win32/typed_resources.h"

#include "frame/frame_values.h"
#include "frame/resource_routes.h"
#include "frame/strings.h"
#include "frame/win32/bitmaps.h"
#include "frame/win32/drawing.h"

namespace {

HMODULE g_deckLibrary = nullptr;
HMODULE g_sceneLibrary = nullptr;
HMODULE g_pairingLibrary = nullptr;
HMODULE g_soundLibrary = nullptr;

HMODULE ModuleOf(ResourceModule module) {
  switch (module) {
    case ResourceModule::Program:
      return GetModuleHandleA(nullptr);
    case ResourceModule::DeckLibrary:
      return g_deckLibrary;
    case ResourceModule::SceneLibrary:
      return g_sceneLibrary;
    case ResourceModule::PairingLibrary:
      return g_pairingLibrary;
    case ResourceModule::SoundLibrary:
      return g_soundLibrary;
    case ResourceModule::None:
      break;
  }
  return nullptr;
}

// A null module must stop here, since FindResourceA would take it as the program itself and an
// unset library would seem to have the program's resources. Ids beyond 16 bits would be cut: 65537
// would find resource 1.
ResourceData LoadRawResource(HMODULE module, int id, LPCSTR type) {
  ResourceData data;
  if (module == nullptr || id < 0 || id > 0xFFFF) return data;
  const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), type);
  if (found == nullptr) return data;
  const HGLOBAL loaded = LoadResource(module, found);
  if (loaded == nullptr) return data;
  data.bytes = LockResource(loaded);
  data.size = data.bytes != nullptr ? SizeofResource(module, found) : 0;
  return data;
}

ResourceData Picture(HMODULE module, int id) {
  ResourceData data;
  if (module != nullptr && id >= 0 && id <= 0xFFFF) data.picture = PictureFromModule(module, id);
  return data;
}

// The debug box shows askedId, not the routed number: scene picture 1300, for example, is looked
// up as 11300.
ResourceData Load(const ResourceRoute& route, std::int16_t askedId) {
  if (route.module == ResourceModule::None) return {};
  if (route.kind == ResourceKind::Data)
    return LoadRawResource(ModuleOf(route.module), route.resourceId, RT_RCDATA);
  ResourceData data = Picture(ModuleOf(route.module), route.resourceId);
  // Also covers a library that is not loaded; a miss is reported only after this second try.
  if (!data && route.programFallback) data = Picture(ModuleOf(ResourceModule::Program), route.resourceId);
  if (!data && route.reportMissing) ShowDebugValue("Pict fehlt: ", askedId);
  return data;
}

}  // namespace

HBITMAP PictureFromModule(HMODULE module, int resourceId) {
  // Pictures are made for the current drawing port (the screen when there is none yet).
  const ResourceData bits = LoadRawResource(module, resourceId, RT_BITMAP);
  return MakeBitmapFromResource(GetDrawingDC(), bits.bytes, bits.size, true);
}

ResourceData GetResourceData(std::uint32_t type, std::int16_t id) {
  return Load(RouteResourceData(type, id, EnglishInterface), id);
}

ResourceData LoadTypedResource(std::uint32_t type, std::int16_t id) {
  return Load(RouteTypedResource(type, id, EnglishInterface), id);
}

ResourceData LoadModuleBitmapResource(HMODULE module, std::int16_t id) {
  // The cast makes ids above 32767 reachable: -25536 becomes 40000 instead of failing the range
  // check.
  return LoadRawResource(module, static_cast<std::uint16_t>(id), RT_BITMAP);
}

void ReleaseResourceData(const ResourceData& data, int kind) {
  if (kind != kPictureResource) return;
  // DeleteObject also fails while the bitmap is selected into a device context. The caller's copy
  // keeps the old handle, which must not be used again.
  if (data.picture == nullptr || !DeleteObject(data.picture)) PlayBeep();
}

void SetDeckLibrary(HMODULE module) { g_deckLibrary = module; }
void SetSceneLibrary(HMODULE module) { g_sceneLibrary = module; }
void SetPairingLibrary(HMODULE module) { g_pairingLibrary = module; }
void SetSoundLibrary(HMODULE module) { g_soundLibrary = module; }
HMODULE DeckLibrary() { return g_deckLibrary; }
HMODULE SceneLibrary() { return g_sceneLibrary; }
HMODULE PairingLibrary() { return g_pairingLibrary; }
HMODULE SoundLibrary() { return g_soundLibrary; }
