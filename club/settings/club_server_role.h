// The club server role: started from the menu, it listens on the settings' port and turns the game
// session into club-server mode; stopping it (from the menu, or when the main window closes) closes every
// connection and gives the session its own mode back.
#pragma once

#include <cstdint>
#include <string>

class ClubConnections;
class GameSession;
struct ClubSettings;

class ClubServerRole {
 public:
  ClubServerRole(ClubConnections& connections, ClubSettings& settings) : connections_(connections), settings_(settings) {}
  void BindSession(GameSession* session) { session_ = session; }

  // True when the server listens (also when it already did); a failure is shown.
  bool Start();
  // Returns after every connection and the listener reported their close, and the journal has the summary of
  // the peers' minute that had begun.
  std::int32_t Stop();
  bool IsRunning() const { return running_; }
  // The network layer's answer to the last start (0 when it listened).
  std::int32_t LastStartError() const { return lastError_; }
  // The process's descriptors as a test pretends them (-1: the process's own).
  void PretendDescriptorLimit(std::int64_t descriptors) { descriptorLimit_ = descriptors; }

 private:
  void GiveSessionItsMode();
  // The settings' connection limit, cut to what the process's descriptors allow; 0 when they would leave
  // fewer than the database server and a few members need. What the settings refused and what was cut is said
  // in the journal and on the standard error.
  std::int32_t ConnectionLimit();
  void Say(const std::string& line);

  ClubConnections& connections_;
  ClubSettings& settings_;
  GameSession* session_ = nullptr;
  bool running_ = false;
  std::int32_t lastError_ = 0;
  std::int64_t descriptorLimit_ = -1;
};

// The program's server role (menu commands 1701 and 1702, the menu's check mark, the main window's end).
ClubServerRole& TheClubServerRole();
bool StartClubServer();
std::int32_t StopClubServer();
void StopClubServerCommand();
bool IsClubServerRunning();
// Menu command 1704 does nothing.
inline void HandleUnusedServerCommand() {}
