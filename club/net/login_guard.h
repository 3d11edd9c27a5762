// The club server's brakes per peer: refused logins (wrong passwords, unknown or malformed nicknames, wrong
// database passwords) counted per connection, which is closed after its last refusal, and per address, whose
// logins are then served one at a time a second over all its connections; and the new accounts an address
// asks for (club_limits.h). A login at the database server counts for its address as if refused until it is
// answered, whatever becomes of its connection: many connections guessing at once, or closing before their
// answers, wait their turns as well. The table of addresses is bounded: beyond its size the quietest is
// forgotten.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "club/net/club_limits.h"

// When a login is served.
struct LoginTurn {
  bool now = true;       // at once
  bool refused = false;  // not at all: its turn would come later than the longest wait
  std::uint32_t dueMs = 0;
};

class LoginGuard {
 public:
  explicit LoginGuard(const ClubLimits& limits) : limits_(limits) {}

  // Counts a refusal answered at `now` (ms); true when the connection had its last and is to be closed.
  bool Refused(std::int32_t connection, const std::string& address, std::uint32_t now);
  // Counts a refusal of the address whose connection has gone.
  void RefusedAddress(const std::string& address, std::uint32_t now);
  // The turn of a login from the address that arrives at `now`; a turn given is taken.
  LoginTurn TurnFor(const std::string& address, std::uint32_t now);
  // A login of the address went to the database server at `now`, and its answer came (or never will).
  void Asking(const std::string& address, std::uint32_t now);
  void Answered(const std::string& address);
  // A new account asked for from the address at `now`: true when it may go to the database server.
  bool TakeAccount(const std::string& address, std::uint32_t now);
  // The connection has gone: its count with it.
  void Forget(std::int32_t connection) { byConnection_.erase(connection); }
  std::size_t AddressesCounted() const { return byAddress_.size(); }

 private:
  struct Address {
    int refusals = 0;
    std::uint32_t lastRefusalMs = 0;
    int asking = 0;                 // logins at the database server
    bool braked = false;            // turns are handed out: the next one from nextTurnMs on
    std::uint32_t nextTurnMs = 0;
    std::deque<std::uint32_t> accounts;  // when its latest new accounts were asked for
    std::uint32_t lastMs = 0;            // its latest refusal or new account, for the table's bound
  };
  Address& Of(const std::string& address, std::uint32_t now);
  // Refusals older than the memory are forgotten.
  void Age(Address& a, std::uint32_t now) const;
  // The address's refusals and logins at the database server reached the free ones: its next login waits a
  // turn after `now`.
  void PushTurn(Address& a, std::uint32_t now) const;

  const ClubLimits& limits_;
  std::map<std::int32_t, int> byConnection_;
  std::map<std::string, Address> byAddress_;
};
