#include "club/settings/club_server_role.h"

#include <algorithm>
#include <cstdio>

#include "club/game_session.h"
#include "club/net/club_connections.h"
#include "club/settings/club_settings.h"
#include "frame/session_state.h"
#include "frame/start_seed.h"
#include "frame/strings.h"
#include "platform/net/net_sockets.h"

namespace {
constexpr int kPortInUseText = 231;  // 831 "Der Port ^1 ist schon belegt ..."
constexpr int kUnusablePasswordText = 232;  // 832
}  // namespace

void ClubServerRole::Say(const std::string& line) {
  connections_.Journal(line);
  std::fputs((line + "\n").c_str(), stderr);
  std::fflush(stderr);
}

std::int32_t ClubServerRole::ConnectionLimit() {
  std::int32_t most = settings_.maximumConnections;
  if (!settings_.refusedMaximumConnections.empty())
    Say("club server warning: TISCHRUND_MAX_CONNECTIONS=\"" + ShownInJournal(settings_.refusedMaximumConnections) +
        "\" is no number from 1 to " + std::to_string(kMostMaximumConnections) + "; the limit is " +
        std::to_string(most));
  const std::int64_t descriptors = descriptorLimit_ >= 0 ? descriptorLimit_ : net::DescriptorLimit();
  if (descriptors < 0) return most;
  const std::int64_t usable = std::max<std::int64_t>(0, descriptors - kDescriptorsKeptForProgram);
  if (most <= usable) return most;
  // Cut below the database server's slot and a few members, the server could only answer "full": it does
  // not start.
  constexpr std::int64_t kLeast = kSlotsKeptForDatabase + kLeastMemberSlots;
  if (usable < kLeast) {
    Say("club server error: the process's " + std::to_string(descriptors) + " descriptors allow " +
        std::to_string(usable) + " connections (" + std::to_string(kDescriptorsKeptForProgram) +
        " kept for the program), fewer than the " + std::to_string(kLeast) +
        " the database server and a few members need; the club server does not start (raise the process's "
        "limit of open files)");
    return 0;
  }
  Say("club server warning: the connection limit " + std::to_string(most) + " is more than the process's " +
      std::to_string(descriptors) + " descriptors allow (" + std::to_string(kDescriptorsKeptForProgram) +
      " kept for the program); the limit is " + std::to_string(usable));
  return static_cast<std::int32_t>(usable);
}

bool ClubServerRole::Start() {
  if (running_) return true;
  // A database server could never log in (or any peer could, with an empty password): the server does not
  // start, and says why.
  if (!IsUsableDatabasePassword(settings_.databasePassword)) {
    ShowStopAlert(kNetworkTextList, kUnusablePasswordText);
    GiveSessionItsMode();
    return false;
  }
  const std::int32_t limit = ConnectionLimit();
  if (limit <= 0) {
    // Said in the journal and on the standard error (the descriptors of a Windows process are not counted:
    // only a server in a POSIX process gets here).
    lastError_ = net::kSocketFailed;
    running_ = false;
    GiveSessionItsMode();
    return false;
  }
  connections_.ResetConnectionCounters();
  connections_.SetDatabaseAddresses(DatabaseAddressList(settings_));
  const net::Error result = connections_.OpenListeningEndpoint(settings_.port, limit, settings_.serverTitle);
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
  const std::int32_t result = connections_.CloseAllConnections();
  // The minute's summary of the peers' lines is not lost with the server: the refused addresses and the lines
  // left out are written now, as at the minute's end.
  connections_.EndJournalMinute();
  return result;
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
