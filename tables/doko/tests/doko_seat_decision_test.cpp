// The Doppelkopf table as the own seat of a table of four that the game session hosts: the decisions of
// the other seats that the session's reservation round hands over, and the own seat's buttons, which go to
// the session instead of answering at the table.
#include <string>
#include <vector>

#include "club/game_session_link.h"
#include "engine/four_player_engine.h"
#include "tables/doko/tests/doko_view_fixture.h"

namespace doko_view_test {
namespace {

// The session as the table reaches it: what the own seat told it.
class SessionSpy : public GameSessionLink {
 public:
  bool Exists() override { return true; }
  void ContinueOwnTable(std::int16_t command) override { commands.push_back(command); }
  void SendSessionCommand(std::int16_t kind, std::int32_t data) override { sent.push_back(data); }
  std::vector<int> commands;
  std::vector<int> sent;
};

// The table is a club table whose steps the session relays: the controller is a session table.
class HostLink : public TableSessionLink {
 public:
  bool IsClubTableJoined() override { return true; }
};

class DokoHostedTable : public DokoViewTest {
 protected:
  DokoHostedTable() { OpenTable(0); }
  ~DokoHostedTable() override {
    InstallGameSessionLink(nullptr);
    table.BindSessionLink(nullptr);
  }

  // A fresh deal with seat 0 in forehand (no computer seat answers before it), then the table becomes the
  // session's.
  void DealAtSessionTable() {
    InstallGameSessionLink(nullptr);
    table.BindSessionLink(nullptr);
    DealSeeded(3, 3);
    ASSERT_EQ(table.phase, kPhaseReservation);
    ASSERT_EQ(view.tableState, kStateDeal);
    table.BindSessionLink(&host);
    InstallGameSessionLink(&spy);
    ASSERT_TRUE(table.IsNetworkTable(1));
    spy.commands.clear();
    services.faults.clear();
    toolbox.drawn.clear();
  }

  SessionSpy spy;
  HostLink host;
};

TEST_F(DokoHostedTable, TheRoundsDecisionsAreCheckedRecordedAndShown) {
  struct Case {
    const char* what;
    std::int16_t seat, code, state;
    const char* fault;        // reported, or empty
    bool continueEnabled;     // "Weiter" (100) afterwards
    std::int16_t answer;      // the seat's answer recorded (seats 0..3)
    std::int32_t word;        // the seat's answer word in the engine (round state 1)
    const char* drawn;        // the answer shown, or empty
  };
  const Case cases[] = {
      {"another round's answer", 2, 1, kPhaseCompulsorySolo, " backQuest : 2", false, kAnswerNone, 0, ""},
      {"another round's end", -1, 65, kPhaseVoluntarySolo, " backQuest : 4", false, kAnswerNone, 0, ""},
      {"every seat answered", -1, 65, kPhaseReservation, "", true, kAnswerNone, 0, ""},
      {"a seat with no command", -1, 69, kPhaseReservation, "", false, kAnswerNone, 0, ""},
      {"a computer seat healthy", 1, kKindNormal, kPhaseReservation, "", false, kAnswerNone, kKindNormal, "Gesund"},
      {"a computer seat reserving", 2, kKindSuitSolo, kPhaseReservation, "", false, kAnswerReservation,
       kKindSuitSolo, "Vorbehalt"},
      // The poverty's bit arrives as the top bit of a 16-bit code.
      {"a computer seat's poverty", 3, static_cast<std::int16_t>(kKindPoverty), kPhaseReservation, "", false,
       kAnswerReservation, kKindPoverty, "Vorbehalt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DealAtSessionTable();
    const std::int16_t before[4] = {table.answers[0], table.answers[1], table.answers[2], table.answers[3]};
    view.ShowSeatDecision(c.seat, c.code, c.state);
    if (c.fault[0] != '\0') {
      EXPECT_EQ(services.faults, std::vector<std::string>{c.fault});
      for (int s = 0; s < 4; ++s) EXPECT_EQ(table.answers[s], before[s]);
      EXPECT_TRUE(toolbox.drawn.empty());
    } else {
      EXPECT_TRUE(services.faults.empty());
    }
    EXPECT_EQ(controls.Usable(kDokoContinue), c.continueEnabled);
    EXPECT_EQ(table.phase, kPhaseReservation);
    if (c.seat >= 0 && c.fault[0] == '\0') {
      EXPECT_EQ(table.AnswerOf(c.seat), c.answer);
      EXPECT_EQ(table.engine->image.seats[c.seat].Kind().flags, c.word);
      EXPECT_EQ(table.SeatGameKind(c.seat), c.word);
      EXPECT_TRUE(Drawn(c.drawn));
    }
    EXPECT_TRUE(spy.commands.empty());
  }
}

TEST_F(DokoHostedTable, TheOwnSeatsButtonsGoToTheSessionInsteadOfAnsweringAtTheTable) {
  const struct {
    int button;
    int command;
    std::int16_t answer;  // the own answer the table keeps
  } cases[] = {{kDokoHealthy, 0, kAnswerNone}, {kDokoReservation, 1, kAnswerReservation}, {kDokoContinue, 64, kAnswerNone}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    DealAtSessionTable();
    if (c.button == kDokoContinue) view.ShowSeatDecision(-1, 65, kPhaseReservation);
    ASSERT_TRUE(controls.Usable(c.button));
    view.Command(static_cast<std::int16_t>(c.button));
    EXPECT_EQ(spy.commands, std::vector<int>{c.command});
    EXPECT_TRUE(spy.sent.empty());
    EXPECT_FALSE(controls.Usable(c.button));
    // Nothing is answered at the table: no computer seat answered, no "Weiter" of its own, no next step.
    EXPECT_EQ(table.AnswerOf(0), c.answer);
    for (std::int16_t seat = 1; seat < 4; ++seat) EXPECT_EQ(table.AnswerOf(seat), kAnswerNone);
    EXPECT_FALSE(controls.Usable(kDokoContinue));
    EXPECT_EQ(table.phase, kPhaseReservation);
    EXPECT_EQ(view.tableState, kStateDeal);
  }
}

}  // namespace
}  // namespace doko_view_test
