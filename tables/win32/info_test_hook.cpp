// A hook for the test that drives the program under Wine: with the environment variable
// TISCHRUND_INFO_TEST naming a file, a hidden window of class "TischrundInfoTest" takes two messages. The
// first plays Skat games at the table by the computer in every seat (one game to its score, then the first
// tricks of the next) and writes into the file what the information windows must show; the second opens
// the card-play hints on the Skat table, which its menus do not offer. Without the variable nothing exists.
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/engine_root.h"
#include "frame/services.h"
#include "frame/win32/game_controllers.h"
#include "frame/win32/game_menu_state.h"
#include "frame/win32/window_values.h"
#include "games/skat/skat_score_list.h"
#include "games/skat/skat_table_controller.h"
#include "players/skat/skat_engine.h"
#include "tables/card_play_hints.h"
#include "tables/win32/info_windows.h"

void ShowCardPlayHintsForGame(int game);

namespace {

constexpr UINT kPlayGames = WM_APP + 1;
constexpr UINT kOpenHints = WM_APP + 2;
constexpr std::uint32_t kTestSeed = 4711;
constexpr int kDealsTried = 20;

std::string g_factsPath;

// Bids as the simple table does: the highest bid limit from forehand declares at 18; nobody: Ramsch.
bool DealAndDeclare(SkatTableController& t) {
  t.StartNewGame(false);
  std::int16_t best = -1;
  std::int16_t seat = NextSeatOfThree(t.dealer);
  for (int i = 0; i < 3; ++i, seat = NextSeatOfThree(seat))
    if (t.bidLimits[seat] >= 18 && (best < 0 || t.bidLimits[seat] > t.bidLimits[best])) best = seat;
  if (best < 0) return false;
  std::int16_t skat1 = 0, skat2 = 0;
  t.GetSkatCards(skat1, skat2);
  t.currentBid = 18;
  t.BeginGameRecord(best, 0);
  return t.DeclareGame(skat1, skat2, -1);
}

void PlayTrick(SkatTableController& t) {
  std::int16_t flag = 0, claimSeat = 0;
  t.StartCardPlay(flag, claimSeat);
  std::int16_t s = t.record->leader;
  for (int i = 0; i < 3; ++i, s = NextSeatOfThree(s)) {
    bool claim = false;
    if (t.record->trickCard[s] == 0) t.PlayComputerSeat(s, claim);
  }
  t.CompleteTrick();
}

bool PlayTestGames(std::ofstream& facts) {
  auto* t = static_cast<SkatTableController*>(ControllerOfGame(0));
  if (t == nullptr || t->record == nullptr) return false;
  Services().SeedRandom(kTestSeed);
  for (std::int16_t seat = 0; seat < 3; ++seat) t->SetSeatPlayer(20, seat);
  t->SetComputerSeats(true, true, true);
  // One game to its end and its score.
  bool declared = false;
  for (int deal = 0; deal < kDealsTried && !declared; ++deal) declared = DealAndDeclare(*t);
  if (!declared) return false;
  for (int trick = 0; trick < 10 && !t->IsGameDecided(); ++trick) PlayTrick(*t);
  const std::int32_t entries = SkatScoreEntryCount(t->scoreList);
  SkatScoreEntry entry;
  if (entries < 1 || !GetSkatScoreEntry(t->scoreList, entries - 1, entry)) return false;
  facts << "scored " << entries << " " << entry.declarationWord << " " << entry.values[0] << " " << entry.values[1]
        << " " << entry.values[2] << "\n";
  // The next game's first two tricks.
  declared = false;
  for (int deal = 0; deal < kDealsTried && !declared; ++deal) declared = DealAndDeclare(*t);
  if (!declared) return false;
  for (int trick = 0; trick < 2; ++trick) PlayTrick(*t);
  std::int16_t cards[3] = {};
  t->GetLastTrick(cards[0], cards[1], cards[2]);
  facts << "trick " << cards[0] << " " << cards[1] << " " << cards[2] << " leader " << t->lastLeader << "\n";
  for (std::int16_t seat = 1; seat < 3; ++seat) {
    const TrickReason found = LookUpTrickReason(t->engine->SeatMoveLog(seat), 1);
    facts << "reason " << seat << " 1 " << found.card << " " << ReasonText(found.reason) << "\n";
  }
  // The human's seat is his again; the computer seats stay as they are.
  t->SetComputerSeats(false, true, true);
  RedrawGameWindows(true, true);
  return true;
}

LRESULT CALLBACK TestHookProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kPlayGames) {
    std::ofstream facts(g_factsPath, std::ios::trunc);
    const bool played = PlayTestGames(facts);
    facts << (played ? "done" : "failed") << "\n";
    return played ? 1 : 0;
  }
  if (message == kOpenHints) {
    ShowCardPlayHintsForGame(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

void InstallInfoTestHook() {
  const char* path = std::getenv("TISCHRUND_INFO_TEST");
  if (path == nullptr || *path == 0) return;
  g_factsPath = path;
  WNDCLASSA c = {};
  c.lpfnWndProc = TestHookProc;
  c.hInstance = InstanceHandle;
  c.lpszClassName = "TischrundInfoTest";
  if (RegisterClassA(&c) == 0) return;
  CreateWindowA("TischrundInfoTest", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, InstanceHandle, nullptr);
}
