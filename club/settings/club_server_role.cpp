#include "club/settings/club_server_role.h"

#include "club/game_session.h"
#include "club/net/club_connections.h"
#include "club/settings/club_settings.h"
#include "frame/session_state.h"
#include "frame/strings.h"

namespace {
constexpr int kPortInUseText = 231;  // 831 "Der Port ^1 ist schon belegt ..."
constexpr int kUnusablePasswordText = 232;  // 832
}  // namespace

bool ClubServerRole::Start() {
  if (running_) return true;
  // A database server could never log in (or any peer could, with an empty password): the server does not
  // start, and says why.
  if (!IsUsableDatabasePassword(settings_.databasePassword)) {
    ShowStopAlert(kNetworkTextList, kUnusablePasswordText);
    GiveSessionItsMode();
    return false;
  }
  connections_.ResetConnectionCounters();
  connections_.SetDatabaseAddresses(DatabaseAddressList(settings_));
  const net::Error result =
      connections_.OpenListeningEndpoint(settings_.port, settings_.maximumConnections, settings_.serverTitle);
  lastError_ = result;
  if (result == net::kPortInUse) {
    // In words, with the port: the person can choose another one.
    ShowStopAlert(kNetworkTextList, kPortInUseText, std::to_string(settings_.port));
    running_ = false;
    GiveSessionItsMode();
    return false;
  }
  if (!ReportNetworkError(result)) {
    running_ = false;
    GiveSessionItsMode();
    return false;
  }
  running_ = true;
  if (session_ != nullptr) session_->mode = kSessionClubServer;
  // Any peer that knows the program knows the built-in password; the operator is told (never the password).
  if (settings_.databasePassword == kBuiltInDatabasePassword)
    connections_.Journal(
        "club server warning: the database server's password is the built-in one; set TISCHRUND_DB_PASSWORD");
  return true;
}

std::int32_t ClubServerRole::Stop() {
  running_ = false;
  GiveSessionItsMode();
  return connections_.CloseAllConnections();
}

// Out of club-server mode the session plays the mode of its settings again (a learning mode as the plain
// table, as the session's start takes it).
void ClubServerRole::GiveSessionItsMode() {
  if (session_ == nullptr || session_->mode != kSessionClubServer) return;
  const std::int16_t mode = session_->settings != nullptr ? session_->settings->sessionMode : std::int16_t{kSessionPlainTable};
  session_->mode = mode == kLearningMode ? std::int16_t{kSessionPlainTable} : mode;
}

ClubServerRole& TheClubServerRole() {
  static ClubServerRole role(TheClubConnections(), TheClubSettings());
  return role;
}

bool StartClubServer() { return TheClubServerRole().Start(); }
std::int32_t StopClubServer() { return TheClubServerRole().Stop(); }
void StopClubServerCommand() { ReportNetworkError(StopClubServer()); }
bool IsClubServerRunning() { return TheClubServerRole().IsRunning(); }
