// TISCHRUND_SEED: two starts with the same seed deal the same first cards at the plain table, and the
// journal names the seed of each run; a value that is no seed is ignored with one line of the journal, and
// the program starts as usual with a seed from the clock.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "resources/skat_dialog_ids.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr int kDisplayCommand = 1101;
constexpr int kDisplayTable = 261;
constexpr int kDeal = 201;

struct SeededRun {
  std::string seedLine;  // the journal's line about the seed
  std::string deal;      // the first deal, as the journal reports it
};

// Starts the program with the variable set to `seed`, switches to the plain table in the display settings,
// deals once and ends the program.
SeededRun DealWithSeed(const std::string& seed) {
  SeededRun run;
  const std::string journal = ProgramFolder() + "seed_journal.txt";
  PROCESS_INFORMATION info = {};
  EXPECT_TRUE(StartProgramWithJournal(info, journal, {{"TISCHRUND_SEED", seed}}));
  auto lines = [&] { return JournalLines(journal); };
  const HWND main = WaitForMainWindow(info.dwProcessId, kTimeoutMs, 20);
  EXPECT_NE(main, nullptr) << "no main window with TISCHRUND_SEED=" << seed;
  if (main != nullptr) {
    EXPECT_TRUE(WaitForState("the table in the pub (state 7)", [&] { return LastSkatState(lines()) == 7; },
                             kTimeoutMs));
    PostMessageA(main, WM_COMMAND, kDisplayCommand, 0);
    HWND display = nullptr;
    EXPECT_TRUE(WaitForState("the display settings", [&] {
      for (HWND d : LookAtWindows(info.dwProcessId).dialogs)
        if (WindowTextOf(d) == DialogTitle(IDD_SKAT_DISPLAY)) display = d;
      return display != nullptr;
    }, kTimeoutMs));
    if (display != nullptr) {
      SendMessageA(GetDlgItem(display, kDisplayTable), BM_CLICK, 0, 0);
      PostMessageA(display, WM_COMMAND, IDOK, 0);
      const HWND panel = FindWindowExA(main, nullptr, "#32770", nullptr);
      EXPECT_TRUE(WaitForState("the plain table with its deal button",
                               [&] { return LastSkatState(lines()) == 0 && Usable(GetDlgItem(panel, kDeal)); },
                               kTimeoutMs));
      PostMessageA(panel, WM_COMMAND, MAKEWPARAM(kDeal, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(panel, kDeal)));
      EXPECT_TRUE(WaitForState("the deal in the journal",
                               [&] { return !LastStartingWith(lines(), "skat deal ").empty(); }, kTimeoutMs));
    }
  }
  run.seedLine = LastStartingWith(lines(), "seed ");
  run.deal = LastStartingWith(lines(), "skat deal ");
  EndProgram(info, kTimeoutMs);
  return run;
}

TEST(Seed, TheSameSeedDealsTheSameCardsAndABadValueIsIgnored) {
  const SeededRun first = DealWithSeed("20240611");
  const SeededRun second = DealWithSeed("20240611");
  EXPECT_EQ(first.seedLine, "seed 20240611 from TISCHRUND_SEED");
  ASSERT_FALSE(first.deal.empty());
  EXPECT_EQ(first.deal, second.deal);
  // 32 cards: ten in each hand and two in the Skat.
  EXPECT_EQ(Words(first.deal).size(), 4u + 3u * 11u + 3u) << first.deal;

  const SeededRun other = DealWithSeed("20240612");
  EXPECT_NE(other.deal, first.deal) << "another seed, the same cards";

  const SeededRun bad = DealWithSeed("zwanzig");
  EXPECT_EQ(bad.seedLine.rfind("seed ", 0), 0u);
  EXPECT_NE(bad.seedLine.find("from the clock: TISCHRUND_SEED \"zwanzig\" ignored"), std::string::npos)
      << bad.seedLine;
  EXPECT_FALSE(bad.deal.empty()) << "the program did not play after a bad seed";
}

}  // namespace
