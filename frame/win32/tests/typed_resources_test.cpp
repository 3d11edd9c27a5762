#include "frame/win32/typed_resources.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "frame/frame_values.h"
#include "frame/resource_routes.h"
#include "tests/support/fake_services.h"

namespace {

// This test program carries bitmaps 99, 1035, 1100, 11300 and 21403 and data 7, 1007 and 1280
// (test_pictures.rc); it serves as the program and, where a test says so, as a library.
class TypedResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    self_ = GetModuleHandleA(nullptr);
    other_ = GetModuleHandleA("kernel32.dll");
    SetDeckLibrary(nullptr);
    SetSceneLibrary(nullptr);
    SetPairingLibrary(nullptr);
    SetSoundLibrary(nullptr);
  }
  void TearDown() override { SetUp(); }

  // Loads a picture and says where it was found, by whether it loaded and which debug box it showed.
  bool Loads(std::int16_t id) {
    const ResourceData data = LoadTypedResource(kTypePict, id);
    if (data.picture != nullptr) ReleaseResourceData(data, kPictureResource);
    return data.picture != nullptr;
  }
  std::size_t Boxes() const { return TestServices().alerts.size(); }

  HMODULE self_ = nullptr;
  HMODULE other_ = nullptr;
};

}  // namespace

TEST_F(TypedResourceTest, PicturesOfTheProgramAndTheDeckLibrary) {
  EXPECT_TRUE(Loads(1035));
  EXPECT_TRUE(Loads(99));
  // A deck picture that the deck library lacks comes from the program.
  SetDeckLibrary(other_);
  EXPECT_TRUE(Loads(1100));
  EXPECT_EQ(Boxes(), 0u);
  // The program's own range is never asked of the deck library.
  SetDeckLibrary(self_);
  EXPECT_TRUE(Loads(1035));

  EXPECT_FALSE(Loads(1101));
  EXPECT_FALSE(Loads(98));
  ASSERT_EQ(Boxes(), 2u);
  EXPECT_EQ(TestServices().alerts[0].title, "Test ausgabe");
  EXPECT_EQ(TestServices().alerts[0].text, "Pict fehlt:  1101");
  EXPECT_EQ(TestServices().alerts[0].modality, AlertModality::System);
  EXPECT_EQ(TestServices().alerts[1].text, "Pict fehlt:  98");
}

TEST_F(TypedResourceTest, ScenePicturesComeFromTheSceneLibraryAndFailQuietly) {
  EXPECT_FALSE(Loads(1300));  // no scene library yet
  SetSceneLibrary(self_);
  EXPECT_TRUE(Loads(1300));  // as 11300
  EXPECT_FALSE(Loads(1301));
  EXPECT_FALSE(Loads(1403));  // 11403 is not there
  EnglishInterface = true;
  EXPECT_TRUE(Loads(1403));  // as 21403
  EXPECT_EQ(Boxes(), 0u);
}

TEST_F(TypedResourceTest, DataTablesOfThePairingAndSoundLibraries) {
  EXPECT_FALSE(LoadTypedResource(kTypePaar, 7));
  SetPairingLibrary(self_);
  SetSoundLibrary(self_);
  const ResourceData paar = LoadTypedResource(kTypePaar, 7);
  ASSERT_TRUE(paar);
  EXPECT_EQ(std::string(static_cast<const char*>(paar.bytes), paar.size), "PAAR 7");
  const ResourceData par4 = LoadTypedResource(kTypePar4, 7);
  ASSERT_TRUE(par4);
  EXPECT_EQ(std::string(static_cast<const char*>(par4.bytes), par4.size), "PAR4 7");
  const ResourceData pref = GetResourceData(kTypePref, 1280);
  ASSERT_TRUE(pref);
  EXPECT_EQ(std::string(static_cast<const char*>(pref.bytes), pref.size), "PREF 1280");
  EXPECT_FALSE(GetResourceData(kTypePaar, 7));
  EXPECT_FALSE(LoadTypedResource(FourCharCode("LIB "), 7));
  EXPECT_EQ(Boxes(), 0u);
}

TEST_F(TypedResourceTest, BitmapBytesAndReleasing) {
  const ResourceData raw = LoadModuleBitmapResource(self_, 1035);
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw.size, 44u);
  EXPECT_EQ(static_cast<const BITMAPINFOHEADER*>(raw.bytes)->biBitCount, 24);
  EXPECT_FALSE(LoadModuleBitmapResource(self_, 1036));

  const ResourceData picture = LoadTypedResource(kTypePict, 1035);
  ASSERT_NE(picture.picture, nullptr);
  BITMAP info = {};
  ASSERT_NE(GetObjectA(picture.picture, sizeof(info), &info), 0);
  EXPECT_EQ(info.bmWidth, 1);
  ReleaseResourceData(picture, kPictureResource);
  EXPECT_EQ(TestServices().beeps, 0);
  ReleaseResourceData(ResourceData{}, kPictureResource);  // nothing to delete: a beep
  EXPECT_EQ(TestServices().beeps, 1);
  ReleaseResourceData(raw, 1);  // data needs no release
  EXPECT_EQ(TestServices().beeps, 1);
}
