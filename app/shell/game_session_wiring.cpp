/*
 * Builds the one league session of the run and joins it to its surroundings. A single heap object
 * holds the session together with the adapters that need it or that it needs, so they share one
 * lifetime. The session first gets its frame and its games, is then initialised from the global
 * settings, and only after that is handed to the document, the panes and the table controllers.
 * Those globals are read once, during the call: a document or controller that is null then is
 * passed over.
 */
#include "app/shell/game_session_wiring.h"

#include <memory>
#include <new>

#include "app/shell/game_controllers.h"
#include "app/shell/game_windows.h"
#include "club/league_session.h"
#include "club/session_game_file.h"
#include "frame/game_document.h"
#include "frame/game_settings.h"
#include "frame/main_loop_rules.h"
#include "frame/session_state.h"
#include "frame/win32/typed_resources.h"
#include "games/table_controller.h"
#include "tables/session_binding.h"
#include "tables/skat/skat_session_table.h"
#include "tables/table_frame_link.h"
#include "tables/win32/session_windows.h"

namespace {

// What the session needs of the frame.
class ShellSessionFrame : public SessionFrameLink {
 public:
  TableController* CurrentSkatTable() override { return SkatController; }
  void SetCurrentSkatTable(TableController* table) override { SkatController = table; }
  bool SaveCurrentGame() override { return ::SaveCurrentGame(); }
  void RefreshResultWindows() override { FrameLink().NotifySessionInfoWindows(true); }
  // The bytes are copied out, so the caller owns the result; a resource that is not found gives an
  // empty vector.
  std::vector<std::uint8_t> PairingTable(std::uint32_t type, std::int16_t id) override {
    const ResourceData data = LoadTypedResource(type, id);
    if (data.bytes == nullptr) return {};
    const auto* bytes = static_cast<const std::uint8_t*>(data.bytes);
    return std::vector<std::uint8_t>(bytes, bytes + data.size);
  }
};

struct SessionObjects {
  ShellSessionFrame frame;
  TableSessionGames games;
  LeagueSession session;
  // Built from a reference to the session, so the session must stay declared above it: members are
  // constructed in this order.
  SessionBinding binding{session};
  // The session's block of the game files.
  SessionGameFile gameFile{session};
};

SessionObjects* Objects = nullptr;

}  // namespace

// A repeated call returns true at once and binds nothing again. When memory runs out, Objects
// stays null and the program is asked to quit.
bool CreateGameSession() {
  if (Objects != nullptr) return true;
  Objects = new (std::nothrow) SessionObjects;
  if (Objects == nullptr) {
    RequestQuit();
    return false;
  }
  LeagueSession& session = Objects->session;
  session.BindFrame(&Objects->frame);
  // The own player's tables of four are those of its Doppelkopf and Schafkopf views.
  Objects->games.BindOwnTable(1, DokoController);
  Objects->games.BindOwnTable(2, SchafController);
  session.BindGames(&Objects->games);
  session.Init(SkatController, GlobalSessionState, GlobalDokoSettings, GlobalSchafSettings, nullptr);
  InstallGameSessionLink(&Objects->binding);
  if (GlobalDocument != nullptr) GlobalDocument->BindSession(&Objects->gameFile);
  InstallSessionTablePanes();
  for (int game = 0; game < 3; ++game)
    if (TableController* controller = ControllerOfGame(game)) controller->BindSessionLink(&Objects->binding);
  return true;
}

LeagueSession* TheLeagueSession() { return Objects != nullptr ? &Objects->session : nullptr; }
