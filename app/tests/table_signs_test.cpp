// The signs of the Schafkopf table stay drawn after a box, as a person meets them on the virtual display: at
// the plain table the person says "Weiter" to everything, a computer seat declares a Herz-Solo and its sign
// stands at its place through the card play. The person opens a damaged game file (Ctrl+O, "Nein" to saving
// the game first), the program refuses it with its box, and once the box is answered the sign's place on the
// screen shows what it showed before (table_signs_*.bmp beside this program, before and after).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;
UnixDesktop desktop("table_signs_done_", kTimeoutMs, kPollMs);

// The first deal of this seed at the plain Schafkopf table: seat 1 plays a Herz-Solo.
constexpr char kSeed[] = "2";
constexpr int kChoiceSchaf = 1123;
// The Schafkopf panel's answers of a person who never wants to play, in the order they are tried: "Nein",
// "Nein" of the compulsory solos, "Weiter", "Weiter" of the solos, "Gut", "Fertig".
constexpr int kAnswers[] = {131, 144, 141, 142, 133, 140};
constexpr int kCardPlay = 3;
// The question to save the game and the refusal of a file that is no game file ("Die Datei '^1' ist keine
// lesbare Spieldatei ..."), by their strings.
constexpr int kSaveQuestion = 1251, kUnreadableFile = 1890;
// How long the sign may take to come back once the box is gone, and the dialog that keys bring before the
// keys count as lost.
constexpr DWORD kDrawnMs = 10000, kKeysMs = 10000;

std::string Folder() { return ProgramFolder() + "game_files\\"; }

// The sign the journal reports: its seat, its rectangle on the panel and its text.
struct Sign {
  int seat = 0;
  RECT rect{};
  std::string text;
};
bool ParseSign(const std::string& line, Sign& sign) {
  // "schaf sign seat 2 at 548 122 658 150 Herz-Solo"
  const std::vector<std::string> w = Words(line);
  if (w.size() < 9 || w[0] != "schaf" || w[1] != "sign" || w[4] != "at") return false;
  sign.seat = std::stoi(w[3]);
  sign.rect = {std::stoi(w[5]), std::stoi(w[6]), std::stoi(w[7]), std::stoi(w[8])};
  sign.text.clear();
  for (std::size_t i = 9; i < w.size(); ++i) sign.text += (i > 9 ? " " : "") + w[i];
  return sign.rect.right > sign.rect.left && sign.rect.bottom > sign.rect.top;
}

class TableSigns : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateDirectoryA(Folder().c_str(), nullptr);
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_SEED", kSeed}}));
  }
  void TearDown() override { EndProgram(info_, 5000); }

  int State() { return LastTableState(person_.Journal(), "schaf"); }
  bool Answerable() {
    return std::any_of(std::begin(kAnswers), std::end(kAnswers), [this](int id) { return Usable(person_.Item(id)); });
  }

  // The plain Schafkopf table, dealt, its questions answered until the card play.
  void ToTheCardPlay() {
    ASSERT_NE(person_.Main(), nullptr);
    ASSERT_TRUE(WaitForState("the anteroom", [&] { return person_.State() == 7; }, kTimeoutMs));
    ASSERT_TRUE(person_.ChoosePlainTable({.withoutFilms = true}));
    ASSERT_TRUE(person_.ChooseGame(kChoiceSchaf, "schaf"));
    person_.Settle();
    // Before the first deal a click on the table deals; a click lost by a busy display is given again.
    for (int attempt = 0; attempt < 3 && State() == 0; ++attempt) {
      ASSERT_TRUE(desktop.ClickOn(person_.Panel()));
      WaitUntil([&] { return State() != 0; }, 10000, kPollMs);
    }
    for (int step = 0; step < 40 && State() != kCardPlay; ++step) {
      ASSERT_TRUE(WaitForState("a question or the card play", [&] {
        return IsWindowEnabled(person_.Main()) && (State() == kCardPlay || Answerable());
      }, kTimeoutMs));
      for (int id : kAnswers)
        if (State() != kCardPlay && Usable(person_.Item(id))) {
          desktop.ClickOn(person_.Item(id));
          WaitUntil([&] { return !Usable(person_.Item(id)); }, 5000, kPollMs);
          break;
        }
    }
    ASSERT_EQ(State(), kCardPlay);
    person_.WaitQuiet(false);
  }

  // The sign's place on the screen, as the screen shows it now.
  ClientScreenshot SignOnScreen(const Sign& sign, const std::string& name) {
    ClientScreenshot table;
    EXPECT_TRUE(table.TakeFromScreen(person_.Panel()));
    ClientScreenshot shot;
    shot.width = sign.rect.right - sign.rect.left;
    shot.height = sign.rect.bottom - sign.rect.top;
    shot.stride = (3 * shot.width + 3) & ~3;
    shot.bits.assign(static_cast<std::size_t>(shot.stride * shot.height), 0);
    for (int y = 0; y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x) {
        const int tx = sign.rect.left + x, ty = sign.rect.top + y;
        if (tx < 0 || ty < 0 || tx >= table.width || ty >= table.height) continue;
        const COLORREF c = table.At(tx, ty);
        std::uint8_t* p = &shot.bits[static_cast<std::size_t>(y * shot.stride + 3 * x)];
        p[0] = GetBValue(c);
        p[1] = GetGValue(c);
        p[2] = GetRValue(c);
      }
    if (!name.empty()) {
      EXPECT_TRUE(table.Save(ProgramFolder() + name));
    }
    return shot;
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_ = ProgramFolder() + "table_signs_journal.txt";
  TablePerson person_{info_, journalPath_, desktop};
};

TEST_F(TableSigns, TheSoloSignIsDrawnAgainAfterTheRefusedFilesBox) {
  ASSERT_NO_FATAL_FAILURE(ToTheCardPlay());
  Sign sign;
  ASSERT_TRUE(ParseSign(LastStartingWith(person_.Journal(), "schaf sign "), sign))
      << "choose a seed whose first deal a computer seat plays as a solo";
  EXPECT_EQ(sign.seat, 1);
  EXPECT_EQ(sign.text, InLanguage("Herz-Solo", "Hearts solo"));
  const ClientScreenshot before = SignOnScreen(sign, "table_signs_before.bmp");
  // Whether a box or dialog of the program lies over the sign: one of them must, or the test shows nothing.
  POINT origin{0, 0};
  ClientToScreen(person_.Panel(), &origin);
  RECT signOnScreen = sign.rect;
  OffsetRect(&signOnScreen, origin.x, origin.y);
  bool covered = false;
  const auto noteCover = [&](HWND window) {
    RECT r{}, common{};
    covered = covered || (GetWindowRect(window, &r) && IntersectRect(&common, &r, &signOnScreen));
  };

  // A file that is no game file.
  const std::string damaged = Folder() + "Beschaedigt.dat";
  std::ofstream(damaged, std::ios::binary) << std::string(300, 'x');
  const std::size_t lines = person_.Journal().size();
  // Ctrl+O again when a busy display lost the keys.
  HWND dialog = nullptr;
  const std::vector<HWND> beforeKeys = LookAtWindows(info_.dwProcessId).dialogs;
  for (int attempt = 0; attempt < 3 && dialog == nullptr; ++attempt) {
    if (!desktop.ClickOnCaption(person_.Main()) || !desktop.Xdo("key ctrl+o")) continue;
    dialog = person_.NewDialog(beforeKeys, kKeysMs);
  }
  ASSERT_NE(dialog, nullptr);
  // The running game is not saved first.
  if (StaticTextOf(dialog) == ProgramString(kSaveQuestion)) {
    noteCover(dialog);
    const std::vector<HWND> before = LookAtWindows(info_.dwProcessId).dialogs;
    ASSERT_TRUE(WaitForState("the save question answered", [&] {
      desktop.AnswerBox(dialog, GetDlgItem(dialog, IDNO));
      return !IsWindow(dialog) || !IsWindowVisible(dialog);
    }, kTimeoutMs));
    dialog = person_.NewDialog(before);
    ASSERT_NE(dialog, nullptr);
  }
  HWND name = nullptr;
  ASSERT_TRUE(WaitForState("the file dialog's name field", [&] {
    return (name = EditHolding(dialog, InLanguage("Schaf.dat", "Sheep.dat"))) != nullptr;
  }, kTimeoutMs));
  noteCover(dialog);
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(damaged.c_str()), SMTO_ABORTIFHUNG, 5000, &ignored);
  const std::vector<HWND> beforeRefusal = LookAtWindows(info_.dwProcessId).dialogs;
  ASSERT_TRUE(WaitForState("the file chosen", [&] {
    desktop.AnswerBox(dialog, GetDlgItem(dialog, IDOK));
    return !IsWindow(dialog) || !IsWindowVisible(dialog);
  }, kTimeoutMs));
  const HWND refusal = person_.NewDialog(beforeRefusal);
  ASSERT_NE(refusal, nullptr);
  noteCover(refusal);
  const std::string refusalText = ProgramString(kUnreadableFile);
  const std::size_t afterName = refusalText.find("^1") + 2;
  EXPECT_NE(StaticTextOf(refusal).find(refusalText.substr(afterName, refusalText.find('.', afterName) - afterName)),
            std::string::npos)
      << StaticTextOf(refusal);
  ASSERT_TRUE(WaitForState("the refusal answered", [&] {
    desktop.AnswerBox(refusal, AnswerButtonOf(refusal));
    return !IsWindow(refusal) || !IsWindowVisible(refusal);
  }, kTimeoutMs));
  ASSERT_FALSE(person_.NewLine("game file not opened", lines).empty());
  EXPECT_TRUE(covered) << "no box or dialog lay over the sign";

  // The table stays in its card play, and the sign where it was.
  EXPECT_EQ(State(), kCardPlay);
  EXPECT_TRUE(WaitForState("the sign drawn again", [&] {
    return ChangedShare(before, SignOnScreen(sign, "")) == 0;
  }, kDrawnMs)) << sign.text << " of seat " << sign.seat;
  SignOnScreen(sign, "table_signs_after.bmp");
}

}  // namespace
