/*
 * Counts refusals and asked logins per address and, once either reaches its limit, hands out
 * spaced turns. Refusals and asked logins push the next turn back; TurnFor books one. No timer
 * runs: stale counts go when a later call ages them. Times are wrapping milliseconds, so they are
 * compared by difference.
 */
#include "club/net/login_guard.h"

namespace {

// `a` is later than `b` on the wrapping clock.
bool Later(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) > 0; }

}  // namespace

LoginGuard::Address& LoginGuard::Of(const std::string& address, std::uint32_t now) {
  auto at = byAddress_.find(address);
  if (at == byAddress_.end()) {
    if (byAddress_.size() >= kAddressesRemembered) {
      // The entry idle longest goes, along with its counts and its brake.
      auto quietest = byAddress_.begin();
      for (auto it = byAddress_.begin(); it != byAddress_.end(); ++it)
        if (now - it->second.lastMs > now - quietest->second.lastMs) quietest = it;
      byAddress_.erase(quietest);
    }
    at = byAddress_.emplace(address, Address{}).first;
  }
  return at->second;
}

bool LoginGuard::Over(const Address& a) const {
  return a.refusals >= limits_.freeRefusalsPerAddress ||
         static_cast<int>(a.logins.size()) >= limits_.loginsPerAddress;
}

void LoginGuard::Age(Address& a, std::uint32_t now) const {
  if (a.refusals > 0 && now - a.lastRefusalMs > limits_.refusalMemoryMs) a.refusals = 0;
  while (!a.logins.empty() && now - a.logins.front() >= limits_.loginWindowMs) a.logins.pop_front();
  // The brake outlasts the counts until the next free turn is reached, so a new login cannot
  // overtake those already given turns.
  if (!Over(a) && !Later(a.nextTurnMs, now)) a.braked = false;
}

void LoginGuard::PushTurn(Address& a, std::uint32_t now) const {
  if (!Over(a)) return;
  const std::uint32_t next = now + limits_.refusalSpacingMs;
  if (!a.braked || Later(next, a.nextTurnMs)) a.nextTurnMs = next;
  a.braked = true;
}

void LoginGuard::RefusedAddress(const std::string& address, std::uint32_t now) {
  Address& a = Of(address, now);
  // Ageing comes first: the new refusal time would otherwise keep expired refusals alive.
  Age(a, now);
  ++a.refusals;
  a.lastRefusalMs = a.lastMs = now;
  PushTurn(a, now);
}

bool LoginGuard::Refused(std::int32_t connection, const std::string& address, std::uint32_t now) {
  RefusedAddress(address, now);
  return ++byConnection_[connection] >= limits_.refusalsPerConnection;
}

void LoginGuard::Asking(const std::string& address, std::uint32_t now) {
  Address& a = Of(address, now);
  Age(a, now);
  a.logins.push_back(now);
  a.lastMs = now;
  PushTurn(a, now);
}

LoginTurn LoginGuard::TurnFor(const std::string& address, std::uint32_t now) {
  auto at = byAddress_.find(address);
  if (at == byAddress_.end()) return {};
  Address& a = at->second;
  Age(a, now);
  if (!a.braked && !Over(a)) return {};
  // With a spacing of 1000 and the next turn at 6000, logins arriving at 5000 get 6000, then 7000.
  // A refused login books nothing.
  const std::uint32_t due = Later(a.nextTurnMs, now) ? a.nextTurnMs : now;
  if (due - now > limits_.refusalWaitMostMs) return {false, true, now};
  a.nextTurnMs = due + limits_.refusalSpacingMs;
  return {due == now, false, due};
}

bool LoginGuard::TakeAccount(const std::string& address, std::uint32_t now) {
  Address& a = Of(address, now);
  a.lastMs = now;
  while (!a.accounts.empty() && now - a.accounts.front() >= limits_.accountWindowMs) a.accounts.pop_front();
  // A refused request is not recorded, so repeated asking does not prolong the wait.
  if (static_cast<int>(a.accounts.size()) >= limits_.accountsPerAddress) return false;
  a.accounts.push_back(now);
  return true;
}

int LoginGuard::LoginsOfTheMinute(const std::string& address) const {
  const auto at = byAddress_.find(address);
  return at != byAddress_.end() ? static_cast<int>(at->second.logins.size()) : 0;
}
