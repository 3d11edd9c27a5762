/*
 * Checks how a typed resource request becomes a route, meaning a module, an id, a kind and the
 * fallback and report flags, and how a page or document name is picked by language. The routing
 * tests pass the language as an argument, so one table can hold both languages; the picture
 * mapping is also checked through the global EnglishInterface. The tests compare computed routes
 * field by field and load no resource themselves.
 */
#include "frame/resource_routes.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/frame_values.h"
#include "frame/win32/web_pages.h"

namespace {
using M = ResourceModule;
}  // namespace

// The ranges have holes, so the rows sit on their edges: 1299 goes to the deck library, 1300 to
// the scene library. For English scene pictures the two offsets add up: 1403 becomes 11403 by the
// language and 21403 by the scene library.
TEST(ResourceRoutes, PicturesByIdRange) {
  struct Case {
    int id;
    bool english;
    M module;
    int resourceId;
    bool fallback, report;
  } cases[] = {
      {1035, false, M::Program, 1035, false, true},  // the program's own pictures inside the deck range
      {1040, false, M::Program, 1040, false, true},
      {2035, false, M::Program, 2035, false, true},
      {1000, false, M::DeckLibrary, 1000, true, true},  // deck pictures, the program's own as fallback
      {1041, false, M::DeckLibrary, 1041, true, true},
      {1299, false, M::DeckLibrary, 1299, true, true},
      {2299, false, M::DeckLibrary, 2299, true, true},
      {1300, false, M::SceneLibrary, 11300, false, false},  // scenes: +10000, missing ones stay quiet
      {900, false, M::SceneLibrary, 10900, false, false},
      {1999, false, M::SceneLibrary, 11999, false, false},
      {2300, false, M::SceneLibrary, 12300, false, false},
      {2600, false, M::SceneLibrary, 12600, false, false},
      {1403, false, M::SceneLibrary, 11403, false, false},
      {1403, true, M::SceneLibrary, 21403, false, false},  // English scene pictures
      {1497, true, M::SceneLibrary, 21497, false, false},
      {1404, true, M::SceneLibrary, 11404, false, false},
      {899, false, M::Program, 899, false, true},  // everything else: the program itself
      {2601, false, M::Program, 2601, false, true},
      {128, false, M::Program, 128, false, true},
      {-5, false, M::Program, -5, false, true},
  };
  for (const Case& c : cases) {
    const ResourceRoute r = RouteTypedResource(kTypePict, static_cast<std::int16_t>(c.id), c.english);
    SCOPED_TRACE(c.id);
    EXPECT_EQ(r.module, c.module);
    EXPECT_EQ(r.resourceId, c.resourceId);
    EXPECT_EQ(r.kind, ResourceKind::Bitmap);
    EXPECT_EQ(r.programFallback, c.fallback);
    EXPECT_EQ(r.reportMissing, c.report);
  }
}

TEST(ResourceRoutes, DataTablesAndUnservedTypes) {
  // The first character lands in the highest byte: 'P' is 0x50, 'I' 0x49, 'C' 0x43, 'T' 0x54.
  EXPECT_EQ(FourCharCode("PICT"), 0x50494354u);

  ResourceRoute r = RouteTypedResource(kTypePaar, 7, false);
  EXPECT_EQ(r.module, M::PairingLibrary);
  EXPECT_EQ(r.resourceId, 7);
  EXPECT_EQ(r.kind, ResourceKind::Data);
  // Both pairing tables live in one library and are told apart by an offset of 1000, so id 7 of
  // this type is resource 1007.
  r = RouteTypedResource(kTypePar4, 7, false);
  EXPECT_EQ(r.module, M::PairingLibrary);
  EXPECT_EQ(r.resourceId, 1007);
  EXPECT_EQ(RouteTypedResource(kTypePref, 1280, false).module, M::None);
  EXPECT_EQ(RouteTypedResource(FourCharCode("LIB "), 1, false).module, M::None);

  // The data getter serves only the sound library's defaults and pictures.
  r = RouteResourceData(kTypePref, 1280, false);
  // The same type and id has no module under RouteTypedResource; the two functions must keep
  // separate answers.
  EXPECT_EQ(r.module, M::SoundLibrary);
  EXPECT_EQ(r.resourceId, 1280);
  EXPECT_EQ(RouteResourceData(kTypePref, 1281, false).module, M::None);
  EXPECT_EQ(RouteResourceData(kTypePaar, 7, false).module, M::None);
  EXPECT_EQ(RouteResourceData(kTypePict, 1300, false).resourceId, 11300);
}

TEST(ResourceRoutes, EnglishPictureIdsFollowTheInterface) {
  // These are ids that have an English picture; 1404 below lies between two of them and must stay
  // unmapped, so the mapping is not a plain range.
  for (int id : {1403, 1423, 1443, 1485, 1497}) {
    EXPECT_EQ(MapEnglishPictureId(static_cast<std::int16_t>(id), true), id + 10000);
    EXPECT_EQ(MapEnglishPictureId(static_cast<std::int16_t>(id), false), id);
  }
  EXPECT_EQ(MapEnglishPictureId(1404, true), 1404);
  // Without the second argument the language comes from EnglishInterface, so the same call gives
  // 1423 before the switch and 11423 after it.
  EXPECT_EQ(MapEnglishPictureId(1423), 1423);
  EnglishInterface = true;
  EXPECT_EQ(MapEnglishPictureId(1423), 11423);
}

// The documents and pages the shell opens, by interface language.
TEST(ProgramDocuments, EachHasItsGermanAndEnglishName) {
  struct Case {
    const WebPage& page;
    const char* german;
    const char* english;
  } cases[] = {
      {kManualDocument, "handbuch.htm", "Book.htm"},
      {kComparisonDocument, "content\\vergleich.html", "contente\\vergleicheng.html"},
      {kComparisonManualDocument, "manual\\content\\vergleich.html", "manual\\contente\\vergleicheng.html"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(InLanguage(c.page, false), c.german);
    EXPECT_STREQ(InLanguage(c.page, true), c.english);
  }
}

// No page offered to a person names a placeholder address: a page either has a real address or none (and
// the program says that there is none).
TEST(ProgramDocuments, NoPageOffersAPlaceholderAddress) {
  for (const WebPage& page : {kMovieToolboxDownloadPage, kUpdatePage, kHomePage, kClubPage, kFilmDownloadPage})
    for (bool english : {false, true}) {
      // A null address means the page has none and passes; the null check must come first because
      // std::string cannot be built from a null pointer.
      const char* address = InLanguage(page, english);
      if (address != nullptr) {
        EXPECT_EQ(std::string(address).find("example."), std::string::npos) << address;
      }
    }
}
