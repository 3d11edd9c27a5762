// The film set that the generator drew: every film the player can ask for (in either interface) and every
// film of the installation's groups is there and reads as a film of one to three seconds, the shuffle and deal films
// (which nothing repaints after) end on a frame of nothing, and the whole set stays small.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "frame/charset.h"
#include "platform/movie/movie_format.h"
#include "tables/scene_layout.h"
#include "world/film_names.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFilms = fs::path(TISCH_FILM_SET) / "film";

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A Windows path below the film folder as a path of this system (the name in UTF-8).
fs::path PathOf(const std::string& windowsPath) {
  std::string path = Cp1252ToUtf8(windowsPath);
  std::replace(path.begin(), path.end(), '\\', '/');
  return kFilms / fs::u8path(path);
}

bool ReadsAsFilm(const fs::path& path, movie::Film& film) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return movie::ReadFilm(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), film) ==
         movie::FilmError::None;
}

TEST(FilmSet, EveryFilmThePlayerAsksForIsThereAndPlaysOneToThreeSeconds) {
  int checked = 0;
  for (int screenClass = 0; screenClass <= 3; ++screenClass) {
    for (int category = 0; category < kFilmCategoryCount; ++category) {
      for (int room = -1; room <= 5; ++room) {
        for (const bool english : {false, true}) {
          FilmName name;
          ASSERT_TRUE(BuildFilmName(category, room, screenClass, english, name));
          const fs::path path = PathOf(FilmPathOf(name.name));
          movie::Film film;
          ASSERT_TRUE(ReadsAsFilm(path, film)) << path;
          EXPECT_GE(film.Duration(), movie::kMovieUnitsPerSecond) << path;
          EXPECT_LE(film.Duration(), 3 * movie::kMovieUnitsPerSecond) << path;
          if (category < kLastTableFilmRepaintedFrom) {
            std::vector<std::uint8_t> last;
            ASSERT_TRUE(movie::DecodeFrame(film, film.header.frameCount - 1, last));
            EXPECT_TRUE(std::all_of(last.begin(), last.end(), [&](std::uint8_t i) {
              return i == film.header.transparent;
            })) << path;
          }
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 0);
}

TEST(FilmSet, EveryFilmOfTheInstallationGroupsIsThereAndTheSetIsSmall) {
  std::set<std::string> drawn;
  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kFilms)) {
    if (!entry.is_regular_file()) continue;
    drawn.insert(Lower(entry.path().lexically_relative(kFilms).string()));
    bytes += entry.file_size();
  }
  EXPECT_LT(bytes, 20u * 1024 * 1024);
  for (const FilmGroup& group : FilmInstallGroups()) {
    const std::vector<std::string> screens =
        group.perScreenFolder ? InstallScreenFolders() : std::vector<std::string>{""};
    for (const std::string& screen : screens) {
      for (const std::string& name : group.names) {
        std::string path = group.person.empty() ? "" : group.person + "/";
        if (!screen.empty()) path += screen + "/";
        std::string rest = Cp1252ToUtf8(name);
        std::replace(rest.begin(), rest.end(), ':', '/');
        // File names compare without regard to case ("AsS3" in the lists, "Ass3" by the naming rules).
        EXPECT_EQ(drawn.count(Lower(path + rest)), 1u) << path + rest;
      }
    }
  }
}

// The seats' comment films (the talk bubbles and the nodding heads of seats 1 to 3) leave the seats' answer
// and mark labels free: a label drawn while a seat talks stays readable.
TEST(FilmSet, TheSeatsCommentFilmsLeaveTheAnswerLabelsFree) {
  constexpr int kFirstCommentFilm = 17;
  constexpr int kLastCommentFilm = 22;
  constexpr int kFirstLabelArea = 32;  // 32 + seat the answers, 36 + seat the marriage and poverty marks
  constexpr int kLastLabelArea = 39;
  for (int screenClass = 0; screenClass <= 2; ++screenClass) {
    for (int category = kFirstCommentFilm; category <= kLastCommentFilm; ++category) {
      FilmName name;
      ASSERT_TRUE(BuildFilmName(category, 0, screenClass, false, name));
      movie::Film film;
      ASSERT_TRUE(ReadsAsFilm(PathOf(FilmPathOf(name.name)), film)) << name.name;
      const RectRecord anchor = SceneAreaTableRect(name.area, screenClass);
      const RectRecord box{anchor.left, anchor.top, anchor.left + film.header.width, anchor.top + film.header.height};
      for (int area = kFirstLabelArea; area <= kLastLabelArea; ++area) {
        const RectRecord label = SceneAreaTableRect(area, screenClass);
        const bool meets = box.left < label.right && label.left < box.right && box.top < label.bottom &&
                           label.top < box.bottom;
        EXPECT_FALSE(meets) << "class " << screenClass << " film " << category << " covers area " << area;
      }
    }
  }
}

TEST(FilmSet, NoTwoFilmsAreAlike) {
  // Every name says what its film shows: the room's people in their clothes, the seat that acts (from its
  // side, in its direction), the cards left in hand, the words of the bubbles, the language of the
  // captions; so no two files of the set may be the same.
  std::map<std::string, std::string> byContent;
  for (const auto& entry : fs::recursive_directory_iterator(kFilms)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto [it, fresh] = byContent.emplace(bytes, entry.path().string());
    EXPECT_TRUE(fresh) << entry.path() << " is the same film as " << it->second;
  }
  EXPECT_GT(byContent.size(), 700u);
}

}  // namespace
