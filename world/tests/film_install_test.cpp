// The film installation over a temporary folder tree that stands for the CD: the seven groups with their
// ':' sub-folders, overwriting on a second run, the English pub films that the CD may lack, a refused
// write and a missing film that fail with the count of the files copied, and the menu command without a CD
// and with one (its note says how many films it installed).
#include "world/film_install.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "frame/frame_values.h"
#include "tests/support/fake_services.h"
#include "world/film_names.h"
#include "world/tests/media_fakes.h"

namespace {

namespace fs = std::filesystem;

// Files below a temporary folder: "\" becomes "/"; targets in `refused` cannot be written.
class TreeFiles : public FilmFiles {
 public:
  static fs::path Unix(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return fs::path(path);
  }
  FileOutcome CreateFolder(const std::string& path) override {
    std::error_code error;
    if (fs::is_directory(Unix(path))) return {FileResult::AlreadyExists, 183};
    return fs::create_directory(Unix(path), error) ? FileOutcome{} : FileOutcome{FileResult::PathNotFound, 3};
  }
  FileOutcome CopyFile(const std::string& from, const std::string& to) override {
    if (refused.count(to) != 0) return {FileResult::AccessDenied, 5};
    if (!fs::exists(Unix(from))) return {FileResult::FileNotFound, 2};
    // Over a file that is there (the library's overwrite cannot tell two files apart on every system).
    std::error_code error;
    fs::remove(Unix(to), error);
    fs::copy_file(Unix(from), Unix(to), error);
    if (error) failed = to + ": " + error.message();
    return error ? FileOutcome{FileResult::PathNotFound, 3} : FileOutcome{};
  }
  std::string ErrorText(std::uint32_t code) override { return "Systemfehler " + std::to_string(code); }
  std::set<std::string> refused;
  std::string failed;  // the last copy that failed, and why
};

class FilmInstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("tisch_films_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "cd" / "film");
    fs::create_directories(root_ / "install");
    cd_ = root_.string() + "/cd\\";
    install_ = root_.string() + "/install\\";
    InstallMediaLink(&link_);
  }
  void TearDown() override {
    fs::remove_all(root_);
    CdFolder.clear();
    CdFound = false;
    InstallFolder.clear();
    InstallMediaLink(nullptr);
  }

  // Every file of the set on the CD (the English pub films when asked), with its name as content.
  int MakeCd(bool english) {
    int files = 0;
    for (const FilmGroup& group : FilmInstallGroups()) {
      const std::vector<std::string> screens =
          group.perScreenFolder ? InstallScreenFolders() : std::vector<std::string>{""};
      for (const std::string& screen : screens) {
        for (const std::string& name : group.names) {
          if (!english && name.find("Eng.sor") != std::string::npos) continue;
          fs::path path = root_ / "cd" / "film";
          if (!group.person.empty()) path /= group.person;
          if (!screen.empty()) path /= screen;
          std::string rest = name;
          std::replace(rest.begin(), rest.end(), ':', '/');
          path /= rest;
          fs::create_directories(path.parent_path());
          std::ofstream(path) << name;
          ++files;
        }
      }
    }
    return files;
  }
  static std::string AlertTexts() {
    std::string texts;
    for (const AlertRequest& alert : TestServices().alerts) texts += alert.text + "; ";
    return texts;
  }
  std::string Installed(const std::string& relative) {
    std::ifstream in(root_ / "install" / "film" / relative);
    std::string content;
    std::getline(in, content);
    return content;
  }

  fs::path root_;
  std::string cd_, install_;
  TreeFiles files_;
  FakeMediaLink link_;
};

TEST_F(FilmInstallTest, TheWholeSetIsCopiedInItsFoldersAndASecondRunOverwrites) {
  const int onCd = MakeCd(true);
  EXPECT_EQ(onCd, 14 * 3 + 10 * 3 + 19 * 3 + 27 + 70 * 3 + 85 * 3 + 40 * 3);
  int copied = 0;
  ASSERT_TRUE(InstallFilmSet(files_, cd_, install_, copied)) << AlertTexts() << files_.failed;
  EXPECT_EQ(copied, onCd);
  EXPECT_EQ(Installed("Beide/G636/R1/AsS3P1R1.sor"), "R1:AsS3P1R1.sor");
  EXPECT_EQ(Installed("Person4/G1016/R6/Aus1P1R6.sor"), "R6:Aus1P1R6.sor");
  EXPECT_EQ(Installed("Vorraum/G792/Skelett.sor"), "Vorraum:G792:Skelett.sor");
  EXPECT_EQ(Installed("Kopfsch\xFCtteln.sor"), "Kopfsch\xFCtteln.sor");
  EXPECT_TRUE(TestServices().alerts.empty());

  std::ofstream(root_ / "cd" / "film" / "faust.sor") << "neu";
  copied = 0;
  ASSERT_TRUE(InstallFilmSet(files_, cd_, install_, copied)) << AlertTexts() << files_.failed;
  EXPECT_EQ(copied, onCd);
  EXPECT_EQ(Installed("faust.sor"), "neu");
}

TEST_F(FilmInstallTest, ACdWithoutTheEnglishPubFilmsInstallsTheGermanSet) {
  const int onCd = MakeCd(false);
  int copied = 0;
  EXPECT_TRUE(InstallFilmSet(files_, cd_, install_, copied));
  EXPECT_EQ(copied, onCd);
  EXPECT_TRUE(TestServices().alerts.empty());
}

TEST_F(FilmInstallTest, AMissingFilmOrARefusedWriteFailsWithTheCountCopied) {
  MakeCd(true);
  fs::remove(root_ / "cd" / "film" / "Person3" / "G636" / "R1" / "VeIchRAS.sor");
  int copied = 0;
  EXPECT_FALSE(InstallFilmSet(files_, cd_, install_, copied));
  EXPECT_EQ(copied, 14 * 3 + 1);  // group 1 in every screen folder, then the first of group 2
  ASSERT_EQ(TestServices().alerts.size(), 1u);
  EXPECT_EQ(TestServices().alerts[0].title, "GetLastError");
  EXPECT_EQ(TestServices().alerts[0].text, "Systemfehler 2\nKopierte Dateien: 43");

  TestServices().alerts.clear();
  MakeCd(true);
  files_.refused = {install_ + "film\\Vorraum\\G636\\Katze.sor"};
  copied = 0;
  EXPECT_FALSE(InstallFilmSet(files_, cd_, install_, copied));
  ASSERT_EQ(TestServices().alerts.size(), 1u);
  EXPECT_EQ(TestServices().alerts[0].text.rfind("Systemfehler 5\n", 0), 0u) << AlertTexts();
}

TEST_F(FilmInstallTest, TheMenuCommandWithoutACdCopiesNothingAndOpensNoPage) {
  const int onCd = MakeCd(true);
  InstallFolder = install_;
  InstallFilmsCommand(files_);  // no CD: the question, then the note
  ASSERT_EQ(TestServices().alerts.size(), 2u);
  EXPECT_EQ(TestServices().alerts[0].index, 267);
  EXPECT_EQ(TestServices().alerts[1].index, 288);
  EXPECT_FALSE(fs::exists(root_ / "install" / "film"));
  CdFound = true;  // a CD found, but its folder empty: never a relative copy
  InstallFilmsCommand(files_);
  EXPECT_FALSE(fs::exists(root_ / "install" / "film"));
  EXPECT_EQ(link_.pages, 0);

  CdFolder = cd_;
  TestServices().alerts.clear();
  TestServices().alertAnswers = {AlertResult::Cancel};
  InstallFilmsCommand(files_);
  EXPECT_FALSE(fs::exists(root_ / "install" / "film"));
  TestServices().alerts.clear();
  InstallFilmsCommand(files_);
  EXPECT_TRUE(fs::exists(root_ / "install" / "film" / "faust.sor"));
  EXPECT_EQ(link_.pages, 0);
  // The question, then the note of how many films were installed.
  ASSERT_EQ(TestServices().alerts.size(), 2u) << AlertTexts();
  EXPECT_EQ(TestServices().alerts[1].index, 290);
  EXPECT_EQ(TestServices().alerts[1].text,
            "Die Animationen sind installiert: " + std::to_string(onCd) + " Filme wurden kopiert.");
  // A CD that holds nothing of the set: nothing copied is no success.
  fs::remove_all(root_ / "cd" / "film");
  fs::create_directories(root_ / "cd" / "film");
  fs::remove_all(root_ / "install" / "film");
  InstallFilmsCommand(files_);
  EXPECT_EQ(link_.pages, 1);
}

}  // namespace
