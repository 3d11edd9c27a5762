// The tables in the pub's rooms, as a person sees them at the plain table: for each game the display
// dialog offers every scene of the scene libraries (72 for the Skat tables, 72 for the four-player
// tables), and one scene of each library is laid out with its background and all its people; then the
// table is dealt in the pub's leisure room, whose films play from that room's folder, and shown again in the
// death room, whose films of the same names show other people. Screenshots table_room_<game>_<room>.png
// (and the films in the first room, table_room_<game>_film<category>_during.png) go beside this program.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/film_watch.h"
#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"
#include "resources/fourplayer_dialog_ids.h"
#include "resources/resource_ids.h"
#include "resources/skat_dialog_ids.h"
#include "world/film_names.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;

UnixDesktop desktop("table_rooms_done_", kTimeoutMs, kPollMs);

constexpr int kChoiceDoko = 1122, kChoiceSchaf = 1123;
// The deal buttons of the Skat panel and of the four-player panels.
constexpr int kSkatDeal = 201, kFourDeal = 116;
// Scenes 2 and 6 of the first library: the leisure room (film variant 0, folder R1) and the death room
// (variant 4, folder R5).
constexpr int kLeisureRoom = 2, kDeathRoom = 6;
constexpr int kLeisureVariant = 0, kDeathVariant = 4;
constexpr int kScenesOffered = 72;

struct Game {
  const char* name;   // in the journal and the screenshots
  int choice;         // the game choice's button; 0 for Skat, where the program starts
  int displayDialog;  // its display dialog, with its scene list, deck list, animation box and buttons
  int scenes, decks, animation, apply;
  int deal;
  int seats;          // computer seats with a person: 2 at the Skat table, 3 at the others
};

// "table scene <place>.<scene> background <number> people <n> of <m>"
struct SceneLine {
  int place = -1, scene = -1, background = -1, people = -1, asked = -1;
};
SceneLine ParseScene(const std::string& line) {
  SceneLine s;
  const std::vector<std::string> w = Words(line);
  if (w.size() < 9 || w[0] != "table" || w[1] != "scene") return s;
  s.place = std::stoi(w[2].substr(0, w[2].find('.')));
  s.scene = std::stoi(w[2].substr(w[2].find('.') + 1));
  s.background = std::stoi(w[4]);
  s.people = std::stoi(w[6]);
  s.asked = std::stoi(w[8]);
  return s;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(UnixPath(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TableRooms : public ::testing::Test {
 protected:
  void TearDown() override {
    films_.reset();
    person_.reset();
    EndProgram(info_);
  }

  // The program started afresh at the plain table of the game.
  void StartAt(const Game& g) {
    films_.reset();
    person_.reset();
    EndProgram(info_);
    info_ = {};
    journalPath_ = ProgramFolder() + "table_rooms_journal.txt";
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_SEED", "7"}}));
    person_ = std::make_unique<TablePerson>(info_, journalPath_, desktop);
    ASSERT_TRUE(WaitForState("the Skat table", [&] { return LastSkatState(Journal()) == 7; }, kTimeoutMs));
    ASSERT_TRUE(person_->ChoosePlainTable());
    if (g.choice != 0) { ASSERT_TRUE(person_->ChooseGame(g.choice, g.name)); }
    person_->Settle();
  }

  std::vector<std::string> Journal() { return JournalLines(journalPath_); }
  HWND Main() { return person_->Main(); }

  // The game's display dialog, opened from the settings menu.
  HWND Display(const Game& g) {
    const HWND dialog = person_->SettingsDialog(CMD_DISPLAY_SETTINGS, g.displayDialog);
    EXPECT_NE(dialog, nullptr) << g.name;
    return dialog;
  }
  // A scene chosen in the open dialog's list and applied: the table is laid out again, which the journal's
  // "table scene" lines report. Each layout reports it (an apply lays out up to three times), and the last
  // reports of the scene applied before may come after this one was chosen: the report of the library place
  // `place` is waited for (the last report is returned when none comes).
  SceneLine Apply(const Game& g, HWND dialog, int position, int place) {
    const std::size_t before = Journal().size();
    SendMessageA(GetDlgItem(dialog, g.scenes), CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    SceneLine line;
    EXPECT_TRUE(desktop.ClickUntil(GetDlgItem(dialog, g.apply), "the scene of place " + std::to_string(place), [&] {
      const std::vector<std::string> lines = Journal();
      for (std::size_t i = before; i < lines.size(); ++i) {
        if (lines[i].rfind("table scene ", 0) != 0) continue;
        line = ParseScene(lines[i]);
        if (line.place == place) return true;
      }
      return false;
    }));
    return line;
  }
  // The scene chosen with OK, the animations on, until the table shows it.
  void ChooseScene(const Game& g, int position) {
    const HWND dialog = Display(g);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(dialog, g.animation)));
    SendMessageA(GetDlgItem(dialog, g.scenes), CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    const std::size_t before = Journal().size();
    ASSERT_TRUE(desktop.Close(dialog, IDOK));
    const SceneLine line = ParseScene(person_->NewLine("table scene ", before));
    EXPECT_EQ(line.place, 0) << g.name;
    EXPECT_EQ(line.scene, position + 1) << g.name;
    person_->Settle();
  }
  // The table films that have played since the journal had `from` lines: category and path below the film
  // folder.
  std::set<std::pair<int, std::string>> TableFilmsSince(std::size_t from) {
    std::set<std::pair<int, std::string>> films;
    const std::vector<std::string> lines = Journal();
    for (std::size_t i = from; i < lines.size(); ++i) {
      const std::vector<std::string> w = Words(lines[i]);
      if (w.size() >= 4 && w[0] == "film" && w[1] == "start" && std::stoi(w[2]) < kFirstAnteroomFilm)
        films.insert({std::stoi(w[2]), w[3]});
    }
    return films;
  }
  void Shoot(const std::string& name) {
    EXPECT_TRUE(desktop.ShootWindow(Main(), ProgramFolder() + "table_room_" + name + ".png")) << name;
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_;
  std::unique_ptr<TablePerson> person_;
  std::unique_ptr<FilmWatch> films_;
};

TEST_F(TableRooms, EveryOfferedSceneLoadsAndEachGameShowsItsPeopleInTwoRoomsWithTheirFilms) {
  const Game games[] = {
      {"skat", 0, IDD_SKAT_DISPLAY, IDC_DISP_SCENES, IDC_DISP_DECKS, IDC_DISP_ANIMATION, IDC_DISP_APPLY, kSkatDeal, 2},
      {"doko", kChoiceDoko, IDD_FOUR_DISPLAY, IDC_FD_SCENES, IDC_FD_DECKS, IDC_FD_ANIMATION, IDC_FD_APPLY, kFourDeal, 3},
      {"schaf", kChoiceSchaf, IDD_FOUR_DISPLAY, IDC_FD_SCENES, IDC_FD_DECKS, IDC_FD_ANIMATION, IDC_FD_APPLY,
       kFourDeal, 3}};
  for (const Game& g : games) {
    SCOPED_TRACE(g.name);
    StartAt(g);
    if (HasFatalFailure()) return;

    // The display dialog offers every scene of the game's set of libraries; each library's scenes carry
    // names of their own. One scene of each library is laid out: its background and every person's
    // picture the scene asks for are there.
    HWND dialog = Display(g);
    ASSERT_NE(dialog, nullptr);
    const HWND scenes = GetDlgItem(dialog, g.scenes);
    ASSERT_EQ(SendMessageA(scenes, CB_GETCOUNT, 0, 0), kScenesOffered);
    std::set<std::string> names;
    for (int i = 0; i < kScenesOffered; ++i) {
      SendMessageA(scenes, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
      names.insert(AskedTextOf(scenes, SMTO_NORMAL, kTimeoutMs));
    }
    EXPECT_GE(names.size(), 60u) << "the scenes' names";
    // The program's deck: the French one (the first of the list, the English deck, is not the German
    // program's).
    EXPECT_EQ(AskedTextOf(GetDlgItem(dialog, g.decks), SMTO_NORMAL, kTimeoutMs), "Franz\xF6sisches Blatt");
    for (int place = 0; place < 12; ++place) {
      const int position = place * 6 + place % 6;
      const SceneLine line = Apply(g, dialog, position, place);
      EXPECT_EQ(line.place, place) << position;
      EXPECT_EQ(line.scene, place % 6 + 1) << position;
      EXPECT_GT(line.background, 0) << position;
      // Where the table asks for two poses of Death opposite by the numbers of the right seat's (the death
      // room of the later libraries), Death keeps the hands the background shows.
      const bool deathOpposite = g.seats == 3 && line.scene == 6 && place > 2 && line.asked > 0;
      EXPECT_EQ(line.people, line.asked - (deathOpposite ? 2 : 0)) << position;
      // The flat tables (the sixth place) have nobody at them; the others seat each computer seat's person
      // in each of the four poses.
      EXPECT_EQ(line.asked, place == 5 ? 0 : 4 * g.seats) << position;
    }
    ASSERT_TRUE(desktop.Close(dialog, IDCANCEL));
    person_->Settle();

    // The leisure room, dealt: its people at the table and their films, played from the room's folder.
    ChooseScene(g, kLeisureRoom - 1);
    films_ = std::make_unique<FilmWatch>(journalPath_, std::string("table_room_") + g.name);
    const std::size_t before = Journal().size();
    // A press during a wait of the program (a film) is not taken: the person presses again while the button
    // is still offered. (A table of four deals its first game by a click on the table.)
    bool dealt = false;
    for (int attempt = 0; attempt < 3 && !dealt; ++attempt) {
      if (g.seats == 3) {
        ASSERT_TRUE(person_->DealAtTableOfFour(g.name, g.deal));
      } else if (Usable(person_->Item(g.deal))) {
        ASSERT_TRUE(person_->Press(g.deal));
      }
      dealt = WaitUntil([&] { return LastTableState(Journal(), g.name) > 0; }, 10000, kPollMs);
    }
    ASSERT_TRUE(dealt) << "no deal";
    ASSERT_TRUE(WaitUntil([&] { return films_->Started().size() > 0 && films_->Quiet(); }, kTimeoutMs,
                          kPollMs))
        << "the deal's films";
    person_->WaitQuiet(false);
    films_->Stop();
    Shoot(std::string(g.name) + "_leisure");
    const std::set<std::pair<int, std::string>> played = TableFilmsSince(before);
    ASSERT_FALSE(played.empty());

    // The same table in the death room: other people sit at it, and each film of the others that played in
    // the leisure room has a film of the same category in the death room's folder that shows them.
    ChooseScene(g, kDeathRoom - 1);
    Shoot(std::string(g.name) + "_death");
    int compared = 0;
    for (const auto& [category, path] : played) {
      for (int screenClass = 0; screenClass <= 2; ++screenClass) {
        FilmName leisure, death;
        ASSERT_TRUE(BuildFilmName(category, kLeisureVariant, screenClass, false, leisure));
        ASSERT_TRUE(BuildFilmName(category, kDeathVariant, screenClass, false, death));
        if (FilmPathOf(leisure.name) != path) continue;
        EXPECT_NE(path.find("\\R1\\"), std::string::npos) << path;  // from the leisure room's folder
        // the human's own films are the same in every room
        if (leisure.name == death.name) continue;
        const std::string a = FileBytes(ProgramFolder() + "film\\" + path);
        const std::string b = FileBytes(ProgramFolder() + "film\\" + FilmPathOf(death.name));
        EXPECT_FALSE(a.empty()) << path;
        EXPECT_FALSE(b.empty()) << death.name;
        EXPECT_NE(a, b) << path << " and " << death.name;
        ++compared;
      }
    }
    EXPECT_GT(compared, 0) << "no film of the computer seats played";
    person_->Settle();
  }
  if (person_ != nullptr)
    for (const std::string& box : person_->boxes) std::printf("box: %s\n", box.c_str());
}

}  // namespace
