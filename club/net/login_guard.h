// The club server's count of refused logins (wrong passwords, unknown or malformed nicknames, wrong database
// passwords): per connection, which is closed after its last refusal, and per peer address, whose further
// logins wait longer the more it was refused (club_limits.h). The table of addresses is bounded: beyond its
// size the address refused longest ago is forgotten.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "club/net/club_limits.h"

class LoginGuard {
 public:
  explicit LoginGuard(const ClubLimits& limits) : limits_(limits) {}

  // Counts a refusal at `now` (ms); true when the connection had its last and is to be closed.
  bool Refused(std::int32_t connection, const std::string& address, std::uint32_t now);
  // How long a login from the address waits at `now` before it is served (0: at once).
  std::uint32_t DelayFor(const std::string& address, std::uint32_t now);
  // The connection has gone: its count with it.
  void Forget(std::int32_t connection) { byConnection_.erase(connection); }
  std::size_t AddressesCounted() const { return byAddress_.size(); }

 private:
  struct AddressRefusals {
    int count = 0;
    std::uint32_t lastMs = 0;
  };
  const ClubLimits& limits_;
  std::map<std::int32_t, int> byConnection_;
  std::map<std::string, AddressRefusals> byAddress_;
};
