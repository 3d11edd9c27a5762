// The sounds of the program under Wine, where they go to a null device: a person turns sound on in the
// sound dialog (with the calls), presses its six test buttons and plays one Skat game at the plain table,
// whose shuffle film plays the shuffling sound.
// The program's journal (TISCHRUND_JOURNAL) has a line per sound with its id, its file and its device: every
// file exists beside the program, none is missing or unnamed, no device fails, no box opens, and every
// device that was opened is closed again once the program is quiet. Nothing here waits for a sound's length.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"

namespace {

constexpr int kSoundCommand = 1104;
constexpr int kSoundOn = 200, kCalls = 203, kFirstTestButton = 141, kLastTestButton = 146;

UnixDesktop desktop("sound_done_", TablePerson::kTimeoutMs, TablePerson::kPollMs);

struct SoundLine {
  int id = 0;
  std::string file;
  int device = 0;
};

// "sound <id> <file> device <n>"
bool ParseSoundLine(const std::string& line, SoundLine& sound) {
  const std::vector<std::string> w = Words(line);
  if (w.size() != 5 || w[0] != "sound" || w[3] != "device") return false;
  sound = {std::stoi(w[1]), w[2], std::stoi(w[4])};
  return true;
}

// Both programs: the German one with Sounds.dll, the English one with Sounds2.dll and its English voices.
class Sounds : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    UseProgram(GetParam());
    journalPath_ = ProgramFolder() + "sound_journal.txt";
    // A seed whose first deal a computer seat shuffles, with its film.
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_SEED", "6525896"}}));
  }
  void TearDown() override {
    EndProgram(info_, 5000);
    UseProgram("Tischrund.exe");
  }

  std::vector<SoundLine> Played() {
    std::vector<SoundLine> played;
    for (const std::string& line : person_.Journal()) {
      SoundLine sound;
      if (ParseSoundLine(line, sound)) played.push_back(sound);
    }
    return played;
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_;
  TablePerson person_{info_, ProgramFolder() + "sound_journal.txt", desktop};
};

TEST_P(Sounds, TheTestButtonsAndAGameAtThePlainTablePlayTheirFilesAndCloseEveryDevice) {
  const HWND main = person_.Main();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(person_.ChoosePlainTable());
  person_.Settle();

  PostMessageA(main, WM_COMMAND, kSoundCommand, 0);
  const HWND dialog = person_.WithControl(kFirstTestButton);
  ASSERT_NE(dialog, nullptr);
  for (const int box : {kSoundOn, kCalls}) EXPECT_TRUE(desktop.ClickUntilChecked(GetDlgItem(dialog, box))) << box;
  for (int button = kFirstTestButton; button <= kLastTestButton; ++button) {
    const std::size_t before = Played().size();
    EXPECT_TRUE(desktop.ClickUntil(GetDlgItem(dialog, button), "the sound of test button " + std::to_string(button),
                                   [&] { return Played().size() > before; }))
        << "test button " << button << " played nothing";
    person_.WaitQuiet(false);  // the sound's wait is over
  }
  ASSERT_TRUE(person_.Close(dialog, IDOK));
  person_.Settle();
  const std::size_t fromButtons = Played().size();

  std::string failure;
  ASSERT_TRUE(person_.PlayOneGame(failure)) << failure;
  person_.Settle();

  const std::vector<SoundLine> played = Played();
  EXPECT_GT(played.size(), fromButtons) << "the game played no sound";
  std::set<int> ids;
  for (const SoundLine& sound : played) {
    ids.insert(sound.id);
    EXPECT_NE(GetFileAttributesA((ProgramFolder() + sound.file).c_str()), INVALID_FILE_ATTRIBUTES) << sound.file;
  }
  // The devices open, in the journal's order (the system gives a closed device's number out again).
  std::set<int> open;
  for (const std::string& line : person_.Journal()) {
    EXPECT_EQ(line.find(" missing "), std::string::npos) << line;
    EXPECT_EQ(line.find(" unnamed"), std::string::npos) << line;
    EXPECT_NE(line.rfind("sound error", 0), 0u) << line;
    SoundLine sound;
    if (ParseSoundLine(line, sound)) open.insert(sound.device);
    if (line.rfind("sound closed ", 0) == 0) open.erase(std::stoi(line.substr(13)));
  }
  EXPECT_TRUE(open.empty()) << open.size() << " devices were left open";
  EXPECT_TRUE(person_.boxes.empty()) << person_.boxes.front();
  // The computer seats spoke in their voices (ids of the voice sets), not only plain sounds; the English
  // program's voices have their own ids and files.
  EXPECT_TRUE(std::any_of(ids.begin(), ids.end(), [](int id) { return id >= 2000; }));
  const bool english = EnglishProgram();
  if (english) { EXPECT_TRUE(std::any_of(ids.begin(), ids.end(), [](int id) { return id >= 6000; })); }
  for (const SoundLine& sound : played) EXPECT_EQ(sound.file.rfind("sounds\\e", 0) == 0, english) << sound.file;

  // The shuffle film started its own sound, which played while the film ran.
  const std::vector<std::string> lines = person_.Journal();
  const auto shuffle = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("film start 2 ", 0) == 0 || l.rfind("film start 3 ", 0) == 0;
  });
  ASSERT_NE(shuffle, lines.end()) << "no shuffle film";
  const auto shuffled = std::find_if(shuffle, lines.end(), [](const std::string& l) {
    return l.rfind("sound 1501 ", 0) == 0 || l.rfind("sound 1422 ", 0) == 0;
  });
  const auto ended =
      std::find_if(shuffle, lines.end(), [](const std::string& l) { return l.rfind("film end ", 0) == 0; });
  EXPECT_TRUE(shuffled < ended) << "the shuffle film's sound did not play while it ran";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, Sounds, ::testing::Values("Tischrund.exe", "TischrundEnglish.exe"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.index == 0 ? "German" : "English");
                         });

}  // namespace
