// The V4 Skat build at the program under Wine, played against as a person would: in "Einstellungen >
// Spielweise" both computer seats get "Dreier 6: Normal (P)" (player code 40), then a whole game is played by
// mouse to the result panel. The card-play hints, which the Skat menus do not offer, are opened through the
// program's test hook (TISCHRUND_INFO_TEST): for each computer seat they show the card of the last trick with
// the reason the V4 engine gave it, not the sentence of a card booked from outside. Screenshots v4_skat_*.png
// beside this program.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"

namespace {

// The seed of the deals: a V4 seat declares the first game (a suit game), and its engine chooses the cards
// of both V4 seats.
constexpr char kSeed[] = "2";
constexpr int kRulesStyleSeat1 = 223, kRulesStyleSeat2 = 226;
// "Dreier 6: Normal (P)", the style label 25 of the lists, plays player code 40.
constexpr int kV4NormalStyle = 25;
// The hints dialog: the seat list and the reason; the hook's message that opens it.
constexpr int kHintSeat = 201, kHintReason = 204;
constexpr UINT kOpenHints = WM_APP + 1;
// The reasons of the computer's moves are the strings 3000 + code; 32 stands for a card the engine was
// told of ("Der Mensch spielte diese Karte.").
constexpr int kReasonStrings = 3000, kReasonCodes = 59, kToldCardReason = 32;

UnixDesktop desktop("v4_skat_done_", TablePerson::kTimeoutMs, TablePerson::kPollMs);

std::map<std::string, int> ReasonCodesBySentence() {
  std::map<std::string, int> codes;
  const HMODULE program =
      LoadLibraryExA((ProgramFolder() + "Tischrund.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (program == nullptr) return codes;
  for (int code = 1; code <= kReasonCodes; ++code) {
    char text[512] = {};
    if (LoadStringA(program, kReasonStrings + code, text, sizeof(text)) > 0) codes[text] = code;
  }
  FreeLibrary(program);
  return codes;
}

class V4SkatProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_INFO_TEST", "1"}, {"TISCHRUND_SEED", kSeed}}));
  }
  void TearDown() override { EndProgram(info_, 5000); }

  void Screenshot(const char* name) {
    Sleep(300);  // let the windows finish drawing
    EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + name)) << name;
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_ = ProgramFolder() + "v4_skat_journal.txt";
  TablePerson person_{info_, journalPath_, desktop};
};

TEST_F(V4SkatProgram, AGameAgainstTwoV4SeatsShowsTheirReasonsInTheHints) {
  ASSERT_NE(person_.Main(), nullptr);
  ASSERT_TRUE(person_.ChoosePlainTable());
  person_.Settle();

  ASSERT_TRUE(desktop.Xdo("key alt+e"));
  ASSERT_TRUE(desktop.Xdo("key s"));
  const HWND rules = person_.Titled("Regeleinstellungen");
  ASSERT_NE(rules, nullptr);
  ASSERT_TRUE(person_.ChooseListEntry(rules, kRulesStyleSeat1, kV4NormalStyle));
  ASSERT_TRUE(person_.ChooseListEntry(rules, kRulesStyleSeat2, kV4NormalStyle));
  EXPECT_EQ(AskedTextOf(GetDlgItem(rules, kRulesStyleSeat1), SMTO_ABORTIFHUNG, 5000), "Dreier 6: Normal (P)");
  ASSERT_TRUE(person_.Click(GetDlgItem(rules, IDOK)));
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(rules); }, TablePerson::kTimeoutMs, TablePerson::kPollMs));
  const std::string applied = LastStartingWith(person_.Journal(), "settings applied");
  ASSERT_NE(applied.find(" 40 40"), std::string::npos) << applied;

  std::string failure;
  ASSERT_TRUE(person_.PlayOneGame(failure)) << failure;
  person_.Settle();
  Screenshot("v4_skat_result.png");
  EXPECT_TRUE(person_.boxes.empty()) << person_.boxes.front();
  // "skat booked entries 1 word <w> declarer <seat> ...": a V4 seat's game.
  const std::vector<std::string> booked = Words(LastStartingWith(person_.Journal(), "skat booked "));
  ASSERT_GT(booked.size(), 6u);
  EXPECT_NE(booked[6], "0") << "the person declared: choose a seed where a V4 seat declares";

  HWND hook = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (hook = FindWindowA("TischrundInfoTest", nullptr)) != nullptr; },
                        TablePerson::kTimeoutMs, TablePerson::kPollMs));
  PostMessageA(hook, kOpenHints, 0, 0);
  const HWND hints = person_.Titled("Kartenspielhinweise");
  ASSERT_NE(hints, nullptr);
  const std::map<std::string, int> codes = ReasonCodesBySentence();
  ASSERT_EQ(codes.size(), static_cast<std::size_t>(kReasonCodes));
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
    if (seat == 1) Screenshot("v4_skat_hints.png");
  }
  ASSERT_TRUE(person_.Click(GetDlgItem(hints, IDOK)));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(hints); }, TablePerson::kTimeoutMs, TablePerson::kPollMs));
}

}  // namespace
