/*
 * Turns a resource type and number into a ResourceRoute by comparisons alone; nothing is loaded
 * here. Both Route functions hand pictures to PictureRoute, where the first matching number range
 * wins, and answer tables and sounds with a plain data route. What matches nothing keeps the
 * default module None.
 */
#include "frame/resource_routes.h"

#include "frame/frame_values.h"

namespace {

bool Within(int id, int low, int high) { return id >= low && id <= high; }

ResourceRoute Picture(ResourceModule module, int id, bool fallback, bool report) {
  ResourceRoute r;
  r.module = module;
  r.resourceId = id;
  r.kind = ResourceKind::Bitmap;
  r.programFallback = fallback;
  r.reportMissing = report;
  return r;
}

ResourceRoute Data(ResourceModule module, int id) {
  ResourceRoute r;
  r.module = module;
  r.resourceId = id;
  return r;
}

ResourceRoute PictureRoute(std::int16_t id, bool english) {
  // The order of these tests matters: 1035..1040 and 2035..2040 lie inside the deck ranges below,
  // and 1000..1299 lies inside the scene range 900..1999, so a wider test moved up would take
  // their pictures.
  if (Within(id, 1035, 1040) || Within(id, 2035, 2040))
    return Picture(ResourceModule::Program, id, false, true);
  if (Within(id, 1000, 1299) || Within(id, 2000, 2299))
    return Picture(ResourceModule::DeckLibrary, id, true, true);
  // Both shifts can add up: id 1403 gives resource 11403 in German and 21403 in English.
  if (Within(id, 900, 1999) || Within(id, 2300, 2600))
    return Picture(ResourceModule::SceneLibrary, MapEnglishPictureId(id, english) + 10000, false, false);
  return Picture(ResourceModule::Program, id, false, true);
}

}  // namespace

std::int16_t MapEnglishPictureId(std::int16_t id, bool english) {
  if (!english) return id;
  switch (id) {
    case 1403:
    case 1423:
    case 1443:
    case 1485:
    case 1497:
      return static_cast<std::int16_t>(id + 10000);
    default:
      return id;
  }
}

std::int16_t MapEnglishPictureId(std::int16_t id) { return MapEnglishPictureId(id, EnglishInterface); }

int ProgramPictureOfInterface(int id) {
  constexpr int kEnglishProgramPictureOffset = 10000;
  return EnglishInterface ? id + kEnglishProgramPictureOffset : id;
}

ResourceRoute RouteTypedResource(std::uint32_t type, std::int16_t id, bool english) {
  if (type == kTypePaar) return Data(ResourceModule::PairingLibrary, id);
  if (type == kTypePar4) return Data(ResourceModule::PairingLibrary, id + 1000);
  if (type == kTypePict) return PictureRoute(id, english);
  return {};
}

ResourceRoute RouteResourceData(std::uint32_t type, std::int16_t id, bool english) {
  if (type == kTypePref && id == 1280) return Data(ResourceModule::SoundLibrary, 1280);
  if (type == kTypePict) return PictureRoute(id, english);
  return {};
}
