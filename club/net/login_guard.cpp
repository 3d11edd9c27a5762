#include "club/net/login_guard.h"

#include <algorithm>

bool LoginGuard::Refused(std::int32_t connection, const std::string& address, std::uint32_t now) {
  auto at = byAddress_.find(address);
  if (at == byAddress_.end()) {
    if (byAddress_.size() >= kAddressesRemembered) {
      auto quietest = byAddress_.begin();
      for (auto it = byAddress_.begin(); it != byAddress_.end(); ++it)
        if (now - it->second.lastMs > now - quietest->second.lastMs) quietest = it;
      byAddress_.erase(quietest);
    }
    at = byAddress_.emplace(address, AddressRefusals{}).first;
  }
  AddressRefusals& a = at->second;
  if (a.count > 0 && now - a.lastMs > limits_.refusalMemoryMs) a.count = 0;
  ++a.count;
  a.lastMs = now;
  return ++byConnection_[connection] >= limits_.refusalsPerConnection;
}

std::uint32_t LoginGuard::DelayFor(const std::string& address, std::uint32_t now) {
  auto at = byAddress_.find(address);
  if (at == byAddress_.end()) return 0;
  if (now - at->second.lastMs > limits_.refusalMemoryMs) {
    byAddress_.erase(at);
    return 0;
  }
  const int over = at->second.count - limits_.freeRefusalsPerAddress + 1;
  if (over <= 0) return 0;
  const std::uint64_t delay = static_cast<std::uint64_t>(over) * limits_.refusalDelayStepMs;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(delay, limits_.refusalDelayMostMs));
}
