// Which module a typed resource comes from. Pictures and data tables are asked for by four-letter type and
// number; the number decides whether the program itself, the current card-deck library, the scene library
// of the current room, the pairing library or the sound library holds it, and under which resource id.
// The Windows side (frame/win32/typed_resources.h) loads what this decides.
#pragma once

#include <cstdint>

// A four-letter type as a 32-bit number, first character in the highest byte ('PICT' = 0x50494354).
constexpr std::uint32_t FourCharCode(const char (&code)[5]) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[3]));
}

constexpr std::uint32_t kTypePict = FourCharCode("PICT");
constexpr std::uint32_t kTypePref = FourCharCode("PREF");
constexpr std::uint32_t kTypePaar = FourCharCode("PAAR");
constexpr std::uint32_t kTypePar4 = FourCharCode("PAR4");

enum class ResourceModule : std::uint8_t {
  None,
  Program,
  DeckLibrary,
  SceneLibrary,
  PairingLibrary,
  SoundLibrary
};
enum class ResourceKind : std::uint8_t { Data, Bitmap };

// Where one typed resource is looked for.
struct ResourceRoute {
  ResourceModule module = ResourceModule::None;  // None: the type or id is not served
  int resourceId = 0;
  ResourceKind kind = ResourceKind::Data;
  // Looked for in the program itself when the module lacks it (deck pictures).
  bool programFallback = false;
  // A missing picture shows the "Pict fehlt: " debug box (every picture range but the scenes').
  bool reportMissing = false;
};

// In the English interface the scene pictures 1403, 1423, 1443, 1485 and 1497 have English versions at
// id + 10000; every other id, and every id in the German interface, stays.
std::int16_t MapEnglishPictureId(std::int16_t id, bool english);
std::int16_t MapEnglishPictureId(std::int16_t id);  // for the interface in force (EnglishInterface)

// The program's own pictures that show words or cards (the intro, the strength comparison's charts, the about
// emblem, the usage hints, the sorting samples, the club login) have their English twins 10000 higher: the
// picture of `id` for the interface in force (EnglishInterface).
int ProgramPictureOfInterface(int id);

// LoadTypedResource: 'PAAR' and 'PAR4' tables of the pairing library, 'PICT' pictures by id range.
ResourceRoute RouteTypedResource(std::uint32_t type, std::int16_t id, bool english);
// GetResourceData: 'PREF' 1280 from the sound library, 'PICT' as RouteTypedResource, nothing else.
ResourceRoute RouteResourceData(std::uint32_t type, std::int16_t id, bool english);
