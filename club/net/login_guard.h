// The club server's brakes per peer: refused logins (wrong passwords, unknown or malformed nicknames, wrong
// database passwords) counted per connection, which is closed after its last refusal, and per address, whose
// logins are then served one at a time a second over all its connections; and the new accounts an address
// asks for (club_limits.h). Every login asked of the database server counts for its address for a minute,
// right password or wrong, whatever becomes of its connection: past the free ones of a minute the address's
// logins take the same turns, so that many connections guessing at once, or closing before their answers, or
// one account logging in and ending its login again and again, ask no faster. The table of addresses is
// bounded: beyond its size the quietest is forgotten.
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
  // A login of the address went to the database server at `now`: it counts for a minute.
  void Asking(const std::string& address, std::uint32_t now);
  // A new account asked for from the address at `now`: true when it may go to the database server.
  bool TakeAccount(const std::string& address, std::uint32_t now);
  // The connection has gone: its count with it.
  void Forget(std::int32_t connection) { byConnection_.erase(connection); }
  std::size_t AddressesCounted() const { return byAddress_.size(); }
  // The logins of the address asked within the last minute (as of its latest count).
  int LoginsOfTheMinute(const std::string& address) const;

 private:
  struct Address {
    int refusals = 0;
    std::uint32_t lastRefusalMs = 0;
    std::deque<std::uint32_t> logins;  // when its logins of the last minute were asked
    bool braked = false;            // turns are handed out: the next one from nextTurnMs on
    std::uint32_t nextTurnMs = 0;
    std::deque<std::uint32_t> accounts;  // when its latest new accounts were asked for
    std::uint32_t lastMs = 0;            // its latest refusal or new account, for the table's bound
  };
  Address& Of(const std::string& address, std::uint32_t now);
  // Refusals older than the memory, and logins older than a minute, are forgotten.
  void Age(Address& a, std::uint32_t now) const;
  // The address's refusals, or its logins of the minute, reached the free ones.
  bool Over(const Address& a) const;
  // Its next login waits a turn after `now`, when it is over.
  void PushTurn(Address& a, std::uint32_t now) const;

  const ClubLimits& limits_;
  std::map<std::int32_t, int> byConnection_;
  std::map<std::string, Address> byAddress_;
};
