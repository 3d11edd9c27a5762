// The two further Skat builds at the program under Wine, each played against as a person would: in
// "Einstellungen > Spielweise" both computer seats get "Dreier 6: Normal (P)" (player code 40, the V4 build)
// or "Dreier 6 Gold: Normal (P)" (code 50, build B), then a whole game is played by mouse to the result
// panel. The card-play hints, which the Skat menus do not offer, are opened through the program's test hook
// (TISCHRUND_INFO_TEST): for each computer seat they show the card of the first trick with the reason the
// build's engine gave it, not the sentence of a card booked from outside. Screenshots <build>_skat_*.png
// beside this program.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"
#include "resources/resource_ids.h"
#include "resources/skat_dialog_ids.h"

namespace {

constexpr int kRulesStyleSeat1 = 223, kRulesStyleSeat2 = 226;
// The hints dialog: the seat list and the reason; the hook's message that opens it.
constexpr int kHintSeat = 201, kHintReason = 204;
constexpr UINT kOpenHints = WM_APP + 1;
// A seat's claim of the remaining tricks: "^1: Ich bekomme alle restlichen Karten!".
constexpr int kClaimText = 2478;

UnixDesktop desktop("build_seats_done_", TablePerson::kTimeoutMs, TablePerson::kPollMs);

struct BuildCase {
  const char* name;   // of the screenshots and the journal
  int style;          // the style's label, by its string
  int styleIndex;     // its place in the style lists
  const char* codes;  // the seats' codes the table applies
  const char* seed;   // a deal where a computer seat declares the first game
};

// "Dreier 6: Normal (P)" is the style label 25 (player code 40), "Dreier 6 Gold: Normal (P)" label 33 (50).
constexpr BuildCase kBuilds[] = {
    {"v4", 3660, 25, " 40 40", "2"},
    {"b", 3668, 33, " 50 50", "2"},
};
void PrintTo(const BuildCase& c, std::ostream* out) { *out << c.name; }

class BuildSeatsProgram : public ::testing::TestWithParam<BuildCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_INFO_TEST", "1"}, {"TISCHRUND_SEED", GetParam().seed}}));
  }
  void TearDown() override { EndProgram(info_, 5000); }

  void Screenshot(const std::string& what) {
    Sleep(300);  // let the windows finish drawing
    const std::string name = std::string(GetParam().name) + "_skat_" + what + ".png";
    EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + name)) << name;
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_ = ProgramFolder() + "build_seats_" + GetParam().name + "_journal.txt";
  TablePerson person_{info_, journalPath_, desktop};
};

TEST_P(BuildSeatsProgram, AGameAgainstTwoBuildSeatsShowsTheirReasonsInTheHints) {
  const BuildCase& build = GetParam();
  const HWND main = person_.Main();
  ASSERT_NE(main, nullptr);
  // The program starts in the pub; the person waits until it is quiet and has the window in front.
  person_.Settle();
  SetForegroundWindow(main);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == main; }, TablePerson::kTimeoutMs, TablePerson::kPollMs));
  ASSERT_TRUE(person_.ChoosePlainTable());
  person_.Settle();

  const HWND rules = person_.SettingsDialog(CMD_RULES, IDD_SKAT_RULES);
  ASSERT_NE(rules, nullptr);
  ASSERT_TRUE(person_.ChooseListEntry(rules, kRulesStyleSeat1, build.styleIndex));
  ASSERT_TRUE(person_.ChooseListEntry(rules, kRulesStyleSeat2, build.styleIndex));
  EXPECT_EQ(AskedTextOf(GetDlgItem(rules, kRulesStyleSeat1), SMTO_ABORTIFHUNG, 5000), ProgramString(build.style));
  ASSERT_TRUE(person_.Close(rules, IDOK));
  // The dialog is gone before the table has applied and journalled the new settings: wait for that line.
  std::string applied;
  EXPECT_TRUE(WaitUntil(
      [&] {
        applied = LastStartingWith(person_.Journal(), "settings applied");
        return applied.find(build.codes) != std::string::npos;
      },
      TablePerson::kTimeoutMs, TablePerson::kPollMs))
      << applied;
  ASSERT_NE(applied.find(build.codes), std::string::npos) << applied;

  std::string failure;
  ASSERT_TRUE(person_.PlayOneGame(failure)) << failure;
  person_.Settle();
  Screenshot("result");
  // The only box a build seat may bring is its claim of the remaining tricks (build B claims; the person
  // gives up).
  const std::string claim = ProgramString(kClaimText);
  const std::string claimWords = claim.substr(claim.find(": ") + 2);
  for (const std::string& box : person_.boxes) EXPECT_NE(box.find(claimWords), std::string::npos) << box;
  // "skat booked entries 1 word <w> declarer <seat> ...": a build seat's game.
  const std::vector<std::string> booked = Words(LastStartingWith(person_.Journal(), "skat booked "));
  ASSERT_GT(booked.size(), 6u);
  EXPECT_NE(booked[6], "0") << "the person declared: choose a seed where a computer seat declares";

  HWND hook = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (hook = FindWindowA("TischrundInfoTest", nullptr)) != nullptr; },
                        TablePerson::kTimeoutMs, TablePerson::kPollMs));
  PostMessageA(hook, kOpenHints, 0, 0);
  const HWND hints = person_.Dialog(IDD_CARD_PLAY_HINTS);
  ASSERT_NE(hints, nullptr);
  const std::map<std::string, int> codes = MoveReasonCodesBySentence();
  ASSERT_EQ(codes.size(), static_cast<std::size_t>(kMoveReasonCodes));
  for (int seat : {1, 2}) {
    SCOPED_TRACE("seat " + std::to_string(seat));
    const std::size_t before = person_.Journal().size();
    ASSERT_TRUE(person_.ChooseListEntry(hints, kHintSeat, seat));
    std::string hint;
    ASSERT_TRUE(WaitUntil(
        [&] {
          const std::vector<std::string> lines = person_.Journal();
          for (std::size_t i = before; i < lines.size(); ++i)
            if (lines[i].rfind("hint " + std::to_string(seat), 0) == 0) hint = lines[i];
          return !hint.empty();
        },
        TablePerson::kTimeoutMs, TablePerson::kPollMs));
    const std::string reason = AskedTextOf(GetDlgItem(hints, kHintReason), SMTO_ABORTIFHUNG, 5000);
    const auto code = codes.find(reason);
    ASSERT_NE(code, codes.end()) << "\"" << reason << "\" (" << hint << ")";
    EXPECT_NE(code->second, kToldCardReason) << hint;
    if (seat == 1) Screenshot("hints");
  }
  EXPECT_TRUE(person_.Close(hints, IDOK));
}

INSTANTIATE_TEST_SUITE_P(Builds, BuildSeatsProgram, ::testing::ValuesIn(kBuilds),
                         [](const ::testing::TestParamInfo<BuildCase>& info) { return std::string(info.param.name); });

}  // namespace
