#include "club/net/club_connections.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

#include "frame/services.h"
#include "frame/strings.h"

namespace {

constexpr int kModulesMissingText = 216;  // 816
constexpr int kOtherErrorText = 217;      // 817 "OpenPlay-Fehler: ^1"
constexpr int kNoAnswerText = 218;        // 818
constexpr int kFullText = 220;            // 820
constexpr int kAddressText = 222;         // 822
constexpr net::Error kModulesMissing = -1007;

// The client endpoint's context: not a connection record.
char clientMark;
void* const kClientContext = &clientMark;

constexpr std::size_t kConfigTextBytes = 1024;  // room for an address of 255 characters and the rest

using Clock = std::chrono::steady_clock;

// The configuration text the library gives a new endpoint of that name, before it is edited.
net::Error ReadStartConfigText(net::Library& library, const std::string& name, std::string& text) {
  net::Config* config = nullptr;
  net::Error result = library.ProtocolCreateConfig("Inet", "Skat", name.c_str(), nullptr, config);
  char buffer[kConfigTextBytes] = {};
  if (result == net::kOk) result = library.ProtocolGetConfigString(config, buffer, sizeof buffer);
  library.ProtocolDisposeConfig(config);
  text = buffer;
  return result;
}

}  // namespace

bool ReportNetworkError(std::int32_t code) {
  if (code == 0) return true;
  switch (code) {
    case net::kNoAnswer:
      ShowStopAlert(kNetworkTextList, kNoAnswerText);
      break;
    case net::kRejected:
      ShowStopAlert(kNetworkTextList, kFullText);
      break;
    case net::kAddressNotFound:
      ShowStopAlert(kNetworkTextList, kAddressText);
      break;
    case kModulesMissing:
      ShowStopAlert(kNetworkTextList, kModulesMissingText);
      break;
    default:
      ShowStopAlert(kNetworkTextList, kOtherErrorText, std::to_string(code));
      break;
  }
  return false;
}

net::Error SetConfigEntry(std::string& text, const std::string& key, const std::string& value) {
  const std::size_t at = text.find(key);
  if (key.empty() || at == std::string::npos) return net::kConfigKeyMissing;
  std::size_t begin = at + key.size();
  if (begin < text.size() && text[begin] == '=') ++begin;
  std::size_t end = text.find_first_of(std::string("\0\t\n\r ", 5), begin);
  if (end == std::string::npos) end = text.size();
  std::string entry = key;
  entry += '=';
  entry += value;
  text.replace(at, end - at, entry);
  return net::kOk;
}

ClubConnections::ClubConnections() = default;

ClubConnections::~ClubConnections() {
  // No callback may run on what goes with this object: the network thread ends first.
  library_.Stop();
  FreeUnlinkedRecords();
}

void ClubConnections::FreeUnlinkedRecords() {
  auto free = [](std::unique_ptr<NetMessageNode>& node) {
    if (node->event == net::kAcceptComplete) delete node->record;
  };
  std::lock_guard<std::mutex> lock(queueMutex_);
  for (auto& node : queue_) free(node);
  for (auto& node : pending_) free(node);
  restated_.clear();
  queue_.clear();
  pending_.clear();
}

// ---- Slots.

void ClubConnections::SetDatabaseAddresses(const std::vector<std::string>& addresses) {
  std::lock_guard<std::mutex> lock(slotMutex_);
  databaseAddresses_ = addresses;
}

bool ClubConnections::IsDatabaseAddress(const std::string& address) {
  std::lock_guard<std::mutex> lock(slotMutex_);
  return IsDatabaseAddressLocked(address);
}

bool ClubConnections::IsDatabaseAddressLocked(const std::string& address) const {
  return std::find(databaseAddresses_.begin(), databaseAddresses_.end(), address) != databaseAddresses_.end();
}

std::int32_t ClubConnections::SlotsPerAddress() const {
  return std::max(kLeastSlotsPerAddress, maximum_.load() / kSlotShareDivisor);
}

bool ClubConnections::AddressFullLocked(const std::string& address) const {
  const auto at = slotsOf_.find(address);
  if (at != slotsOf_.end() && at->second >= SlotsPerAddress()) return true;
  const auto unlogged = unloggedOf_.find(address);
  return unlogged != unloggedOf_.end() &&
         static_cast<std::int32_t>(unlogged->second.size()) >= limits.unloggedPerAddress;
}

bool ClubConnections::SlotFitsLocked(const std::string& address, bool database) const {
  const std::int32_t most = maximum_;
  if (database) return slotsTaken_ < most;
  return slotsTaken_ < most - kSlotsKeptForDatabase && !AddressFullLocked(address);
}

namespace {

// A connection that has not logged in gives way unless a login or a new account of it is at the database server
// (or on its way to the main thread: the network thread marks it as it reads it); aged, once it has been without a
// login long enough, whatever else it sent meanwhile. One whose login waits for its turn under its address's login
// rate gives way to newcomers of other addresses only: the members behind one address whose logins wait their
// turns do not push one another out (each newcomer's login would take a turn further on, and the one pushed out
// had taken its turn for nothing), while a stranger who keeps a login waiting keeps no other address's member out.
// The database server's never gives way.
bool GivesWay(const ConnectionRecord& r, bool aged, bool ownAddress) {
  return r.slotEndpoint != net::kNoEndpoint && !r.requestOpen && !(ownAddress && r.waitsForTurn) && !r.database &&
         (!aged || r.mayGiveWay);
}

}  // namespace

ConnectionRecord* ClubConnections::OldestGivingWayLocked(const std::string& address, bool aged) {
  const auto unlogged = unloggedOf_.find(address);
  if (unlogged == unloggedOf_.end()) return nullptr;
  // The list runs from the oldest.
  for (ConnectionRecord* r : unlogged->second)
    if (GivesWay(*r, aged, true)) return r;
  return nullptr;
}

ConnectionRecord* ClubConnections::OldestGivingWayAnywhereLocked(const std::string& newcomer) {
  ConnectionRecord* oldest = nullptr;
  for (const auto& [address, unlogged] : unloggedOf_)
    for (ConnectionRecord* r : unlogged) {
      if (!GivesWay(*r, true, address == newcomer)) continue;
      if (oldest == nullptr || r->unloggedOrder < oldest->unloggedOrder) oldest = r;
      break;  // the address's oldest that gives way
    }
  return oldest;
}

void ClubConnections::JoinUnloggedLocked(ConnectionRecord& record) {
  record.countsUnlogged = true;
  record.unloggedOrder = ++unloggedCount_;
  unloggedOf_[record.address].push_back(&record);
}

void ClubConnections::LeaveUnloggedLocked(ConnectionRecord& record) {
  if (!record.countsUnlogged.exchange(false)) return;
  const auto unlogged = unloggedOf_.find(record.address);
  if (unlogged == unloggedOf_.end()) return;
  unlogged->second.remove(&record);
  if (unlogged->second.empty()) unloggedOf_.erase(unlogged);
}

void ClubConnections::GiveUpSlotLocked(ConnectionRecord& record) {
  LeaveUnloggedLocked(record);
  if (!record.holdsSlot.exchange(false)) return;
  --slotsTaken_;
  const auto at = slotsOf_.find(record.address);
  if (at != slotsOf_.end() && --at->second <= 0) slotsOf_.erase(at);
}

bool ClubConnections::TakeSlot(ConnectionRecord& record, net::Endpoint& replaced) {
  replaced = net::kNoEndpoint;
  std::lock_guard<std::mutex> lock(slotMutex_);
  const std::string& address = record.address;
  const std::int32_t most = maximum_;
  if (recordsHeld_ >= most * kConnectionRecordsPerSlot) return false;
  const bool database = IsDatabaseAddressLocked(address);
  if (!database) {
    const auto held = recordsOf_.find(address);
    if (held != recordsOf_.end() && held->second >= SlotsPerAddress() * (1 + kEndedConnectionsPerSlot)) return false;
  }
  if (!SlotFitsLocked(address, database)) {
    // No slot is left for it: it takes the place of the oldest connection of its address that may give way, so
    // that whoever shares the address with a stranger gets in past the stranger's connections; where its
    // address's own bounds leave it room (the server is full), and none of its address's connections gave way to
    // another address's newcomer lately, of the oldest that may give way of any address. Who logged in, or has a
    // login or new account at the database server, keeps its place. The one that gives way gives up its slot now;
    // its socket is closed at once. Only a loss passed to another address marks the one that gave way.
    // (Nobody gives way where one slot more would not let it in: the database server's addresses may hold the
    // kept slot and more.)
    if (slotsTaken_ - 1 >= (database ? most : most - kSlotsKeptForDatabase)) return false;
    ConnectionRecord* old = database ? nullptr : OldestGivingWayLocked(address);
    if (old == nullptr && (database || (!AddressFullLocked(address) && gaveWayOf_.count(address) == 0)))
      old = OldestGivingWayAnywhereLocked(address);
    if (old == nullptr) return false;
    GiveUpSlotLocked(*old);
    old->replaced = true;
    replaced = old->slotEndpoint;
    if (old->address != address) gaveWayOf_[old->address] = GaveWay{};
    if (!SlotFitsLocked(address, database)) return false;  // (not reached: a slot it could take was given up)
  }
  JoinUnloggedLocked(record);
  record.holdsSlot = true;
  ++slotsOf_[address];
  ++slotsTaken_;
  ++recordsOf_[address];
  ++recordsHeld_;
  return true;
}

void ClubConnections::ReleaseRecord(const std::string& address) {
  std::lock_guard<std::mutex> lock(slotMutex_);
  --recordsHeld_;
  const auto at = recordsOf_.find(address);
  if (at != recordsOf_.end() && --at->second <= 0) recordsOf_.erase(at);
}

std::int32_t ClubConnections::RecordsHeld() {
  std::lock_guard<std::mutex> lock(slotMutex_);
  return recordsHeld_;
}

void ClubConnections::GiveBackSlot(ConnectionRecord& record) {
  std::lock_guard<std::mutex> lock(slotMutex_);
  GiveUpSlotLocked(record);
}

std::int32_t ClubConnections::SlotsTaken() {
  std::lock_guard<std::mutex> lock(slotMutex_);
  return slotsTaken_;
}

std::int32_t ClubConnections::SlotsOf(const std::string& address) {
  std::lock_guard<std::mutex> lock(slotMutex_);
  const auto at = slotsOf_.find(address);
  return at != slotsOf_.end() ? at->second : 0;
}

// ---- The network thread.

void ClubConnections::Callback(net::Library& library, net::Endpoint endpoint, void* context, net::Event event,
                               net::Error result, void* cookie) {
  auto& self = *static_cast<ClubConnections*>(library.Owner());
  if (event == net::kConnectRequest) {
    auto record = std::make_unique<ConnectionRecord>();
    record->address = net::Library::RequestAddress(cookie);
    net::Endpoint replaced = net::kNoEndpoint;
    if (!self.TakeSlot(*record, replaced)) {
      library.ProtocolRejectConnection(endpoint, cookie);
      return;
    }
    // The one whose place it takes goes first (its close-complete event tells the main thread).
    if (replaced != net::kNoEndpoint) library.ProtocolCloseEndpoint(replaced, false);
    if (library.ProtocolAcceptConnection(endpoint, cookie, &ClubConnections::Callback, record.get()) != net::kOk) {
      self.GiveBackSlot(*record);
      self.ReleaseRecord(record->address);
      return;
    }
    record.release();  // the endpoint's context: freed by the main thread at its close-complete event
    return;
  }
  const bool client = context == kClientContext;
  ConnectionRecord* record = client ? nullptr : static_cast<ConnectionRecord*>(context);
  if (record != nullptr && event == net::kAcceptComplete) {
    // From now on a newer connection of its address may take its place.
    std::lock_guard<std::mutex> lock(self.slotMutex_);
    record->slotEndpoint = endpoint;
  }
  // What a connection that ended sent before waits for the poll within the bound of the ended ones' backlogs.
  if (record != nullptr && (event == net::kEndpointDied || event == net::kCloseComplete)) self.EndBacklog(*record);
  // Its socket is closed: its slot is free now, not when the poll comes to its end.
  if (record != nullptr && event == net::kCloseComplete) self.GiveBackSlot(*record);
  if (event == net::kStreamData || event == net::kDatagram) {
    self.TakeMessages(library, endpoint, record, client, event);
    return;
  }
  // A connection that ended takes nothing more: its socket goes now (and its slot with it), not when the
  // main thread comes to it, which a box may hold while peers come and go. The database server's is left to
  // the main thread: answers of it may still wait in the layer.
  const bool closeNow = record != nullptr && event == net::kEndpointDied && !record->database;
  auto n = std::make_unique<NetMessageNode>();
  n->endpoint = endpoint;
  n->client = client;
  n->record = record;
  n->event = event;
  n->result = result;
  self.Push(std::move(n));
  if (closeNow) library.ProtocolCloseEndpoint(endpoint, false);
}

namespace {

// The share holds no further message of the longest kind.
bool ShareFull(const QueuedShare& share, const ClubLimits& limits) {
  return share.messages >= limits.queueMessages ||
         share.bytes + static_cast<std::int64_t>(kClubMessageBytes) + kQueuedNodeBytes > limits.queueBytes;
}

}  // namespace

namespace {

// A message that asks the server something that takes an answer: a login, a new account, a database server's
// login.
bool AsksSomething(const std::uint8_t* bytes, std::size_t size) {
  if (size < 4) return false;
  const std::uint32_t type =
      std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
  return type == kClubJoin || type == kClubAccount || type == kClubDatabaseLogin;
}

}  // namespace

void ClubConnections::TakeMessages(net::Library& library, net::Endpoint endpoint, ConnectionRecord* record,
                                   bool client, net::Event event) {
  // One thread at a time takes a connection's messages, so that they stay in their order.
  std::unique_lock<std::mutex> lock;
  if (record != nullptr) lock = std::unique_lock<std::mutex>(record->receiving);
  std::uint8_t buffer[kClubMessageBytes];
  for (;;) {
    if (record != nullptr && record->database && ShareFull(record->queued, limits)) {
      // The rest waits in the layer (which stops reading the peer when its inbox is full) until the main
      // thread took some of these.
      record->queued.deferred = true;
      return;
    }
    std::uint32_t length = sizeof buffer;
    std::uint32_t flags = 0;
    const net::Error got = event == net::kStreamData ? library.ProtocolReceive(endpoint, buffer, length, flags)
                                                     : library.ProtocolReceivePacket(endpoint, buffer, length, flags);
    if (got != net::kOk) return;
    // A login or a new account on its way is a request from now on: no newer connection of its address takes
    // this one's place before the main thread has answered it.
    if (record != nullptr && AsksSomething(buffer, length)) {
      std::lock_guard<std::mutex> slots(slotMutex_);
      record->requestOpen = true;
    }
    auto n = std::make_unique<NetMessageNode>();
    n->endpoint = endpoint;
    n->client = client;
    n->record = record;
    n->event = event;
    n->bytes.assign(buffer, buffer + length);
    if (!Push(std::move(n))) {
      Overflow(endpoint, record, client);
      return;
    }
  }
}

QueuedShare* ClubConnections::ShareOf(const NetMessageNode& node) {
  if (node.event != net::kStreamData) return nullptr;
  if (node.client) return &clientQueued_;
  return node.record != nullptr ? &node.record->queued : nullptr;
}

namespace {

// The account a member-online message from the server names, when the node is one: a newer one of the same
// account says all the earlier one said.
bool RestatedAccount(const NetMessageNode& node, std::uint32_t& account) {
  if (!node.client || node.event != net::kStreamData || node.bytes.size() < 5) return false;
  const std::uint8_t* b = node.bytes.data();
  const std::uint32_t type = std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
  if (type != kClubMemberOnline) return false;
  account = 0;
  std::size_t i = 4;
  for (; i < node.bytes.size() && i < 12; ++i) {
    const char c = static_cast<char>(b[i]);
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) break;
    account = account << 4 | static_cast<std::uint32_t>(digit);
  }
  return i > 4 && i < node.bytes.size() && b[i] == ' ';
}

}  // namespace

bool ClubConnections::Push(std::unique_ptr<NetMessageNode> node) {
  std::uint32_t account = 0;
  const bool restating = RestatedAccount(*node, account);
  bool first = false;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    if (restating) {
      const auto earlier = restated_.find(account);
      if (earlier != restated_.end()) {
        clientQueued_.bytes += static_cast<std::int64_t>(node->bytes.size()) -
                               static_cast<std::int64_t>(earlier->second->bytes.size());
        earlier->second->bytes = std::move(node->bytes);
        return true;
      }
    }
    if (QueuedShare* share = ShareOf(*node)) {
      // The database server's messages are taken only while its share has room (TakeMessages).
      const bool database = node->record != nullptr && node->record->database;
      const std::int64_t bytes = static_cast<std::int64_t>(node->bytes.size()) + kQueuedNodeBytes;
      if (!database && (share->overflowed || share->messages >= limits.queueMessages ||
                        share->bytes + bytes > limits.queueBytes))
        return false;
      ++share->messages;
      share->bytes += bytes;
      ++share->waiting;
    }
    first = queue_.empty();
    if (restating) restated_[account] = node.get();
    queue_.push_back(std::move(node));
  }
  queued_.notify_all();
  if (first && wake) wake();
  return true;
}

void ClubConnections::DropQueuedLocked(ConnectionRecord& record) {
  QueuedShare& share = record.queued;
  if (share.waiting == 0) return;
  auto kept = std::remove_if(queue_.begin(), queue_.end(), [&](const std::unique_ptr<NetMessageNode>& n) {
    if (n->record != &record || n->event != net::kStreamData) return false;
    --share.messages;
    share.bytes -= static_cast<std::int64_t>(n->bytes.size()) + kQueuedNodeBytes;
    return true;
  });
  queue_.erase(kept, queue_.end());
  if (share.backlogCounted) endedBacklog_ -= share.waiting;
  share.waiting = 0;
}

void ClubConnections::EndBacklog(ConnectionRecord& record) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  QueuedShare& share = record.queued;
  if (share.ended) return;
  share.ended = true;
  // The database server's answers are for the others: they are all dispatched.
  if (share.waiting == 0 || record.database) return;
  const std::int64_t most = static_cast<std::int64_t>(std::max<std::int32_t>(maximum_, 1)) * limits.queueMessages;
  if (endedBacklog_ + share.waiting > most) {
    DropQueuedLocked(record);
    return;
  }
  endedBacklog_ += share.waiting;
  share.backlogCounted = true;
}

void ClubConnections::Overflow(net::Endpoint endpoint, ConnectionRecord* record, bool client) {
  QueuedShare& share = client ? clientQueued_ : record->queued;
  if (share.overflowed.exchange(true)) return;
  // Closed for flooding: what it queued is not dispatched.
  if (record != nullptr) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    DropQueuedLocked(*record);
  }
  auto died = std::make_unique<NetMessageNode>();
  died->endpoint = endpoint;
  died->client = client;
  died->record = record;
  died->event = net::kEndpointDied;
  died->result = kQueueOverflow;
  Push(std::move(died));
  library_.ProtocolCloseEndpoint(endpoint, false);
}

void ClubConnections::WaitForNodes(std::uint32_t ms) {
  std::unique_lock<std::mutex> lock(queueMutex_);
  queued_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !queue_.empty(); });
}

// ---- The main thread.

void ClubConnections::PollNetwork() {
  if (listener_ != net::kNoEndpoint && !listenerClosing_)
    library_.ProtocolIdle(listener_);
  else if (client_ != net::kNoEndpoint && !clientClosing_)
    library_.ProtocolIdle(client_);
  MarkDatabase();
  if (pending_.empty()) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    for (auto& n : queue_) {
      if (QueuedShare* share = ShareOf(*n)) {
        --share->waiting;
        if (share->backlogCounted) --endedBacklog_;
      }
      pending_.push_back(std::move(n));
    }
    queue_.clear();
    restated_.clear();
  }
  // Only what was taken now: a handler that polls again takes the next nodes itself.
  for (std::size_t left = pending_.size(); left > 0 && !pending_.empty(); --left) {
    std::unique_ptr<NetMessageNode> node = std::move(pending_.front());
    pending_.pop_front();
    if (QueuedShare* share = ShareOf(*node)) {
      --share->messages;
      share->bytes -= static_cast<std::int64_t>(node->bytes.size()) + kQueuedNodeBytes;
      // A connection closed for flooding: what it sent before is not acted on.
      if (share->overflowed && !node->client) continue;
    }
    Handle(*node);
    MarkDatabase();
  }
  // What waited in the layer while a share was full (the database server's answers): the queue has room.
  std::vector<ConnectionRecord*> deferred;
  for (const auto& r : connections_)
    if (r->queued.deferred.exchange(false)) deferred.push_back(r.get());
  for (ConnectionRecord* r : deferred) TakeMessages(library_, r->endpoint, r, false, net::kStreamData);
  CheckTimeouts();
  if (receiver_ != nullptr) {
    receiver_->CheckReplyTimeout();
    receiver_->ServeWaitingLogins();
  }
  // The minute's summary of the peers' lines, once it has passed (the clock is read only while one runs).
  if (journalMinute_.running) TurnJournalMinute(Services().Milliseconds());
}

void ClubConnections::MarkDatabase() {
  if (database == databaseMarked_) return;
  for (auto& r : connections_) {
    if (r->endpoint == databaseMarked_) r->database = false;
    if (r->endpoint == database) r->database = true;
  }
  databaseMarked_ = database;
}

void ClubConnections::MarkLost(ConnectionRecord& record, net::Endpoint endpoint) {
  if (record.dead) return;
  record.dead = true;
  --liveCount_;
  const bool wasDatabase = database == endpoint;
  if (wasDatabase) database = net::kNoEndpoint;
  if (receiver_ != nullptr) {
    receiver_->ConnectionLost(record.number);
    if (wasDatabase) receiver_->DatabaseLost();
  }
}

void ClubConnections::Journal(const std::string& line) {
  if (journal) journal(line);
}

namespace {

// A connection as the journal names it.
std::string Who(const ConnectionRecord& r) {
  return "club connection " + std::to_string(r.number) + (r.address.empty() ? "" : " from " + r.address);
}

}  // namespace

void ClubConnections::JournalOnce(std::int32_t number, JournalNote note, const std::string& what) {
  for (auto& r : connections_) {
    if (r->number != number || (r->journalled & note) != 0) continue;
    r->journalled |= note;
    // The database server's lines are the operator's: only strangers are held to the rate.
    if (r->endpoint == database)
      Journal(Who(*r) + " " + what);
    else
      JournalPeer(r->address, Who(*r) + " " + what);
  }
}

ClubConnections::AddressMinute* ClubConnections::MinuteOf(const std::string& address, bool refusal) {
  JournalMinute& m = journalMinute_;
  ++m.heard;
  const auto at = m.addresses.find(address);
  if (at != m.addresses.end()) {
    at->second.last = m.heard;
    return &at->second;
  }
  if (m.addresses.size() >= kAddressesRemembered) {
    // A refusal makes room by forgetting the address refused least, and of those the one heard of longest ago; a
    // line only by one the summary would not name (no refusals). So an address that comes once the table is full
    // is counted from its first refusal on, and one refused more often than the others keeps its place however
    // many less refused come after it: a guesser is named whatever crowd fills the rest. What the forgotten one
    // had is counted with the addresses not named.
    auto least = m.addresses.begin();
    for (auto it = m.addresses.begin(); it != m.addresses.end(); ++it)
      if (it->second.refusals < least->second.refusals ||
          (it->second.refusals == least->second.refusals && it->second.last < least->second.last))
        least = it;
    if (!refusal && least->second.refusals > 0) return nullptr;
    m.otherRefusals += least->second.refusals;
    m.addresses.erase(least);
  }
  AddressMinute& a = m.addresses[address];
  a.last = m.heard;
  return &a;
}

void ClubConnections::TurnJournalMinute(std::uint32_t now) {
  JournalMinute& m = journalMinute_;
  if (!m.running) {
    m = JournalMinute{};
    m.running = true;
    m.sinceMs = now;
    return;
  }
  if (now - m.sinceMs < kJournalWindowMs) return;
  EndJournalMinute();
  m.running = true;
  m.sinceMs = now;
}

void ClubConnections::EndJournalMinute() {
  JournalMinute m = std::move(journalMinute_);
  journalMinute_ = JournalMinute{};
  if (!m.running) return;
  // The addresses whose logins were refused, the most refused first, a few dozen to a line.
  std::vector<std::pair<int, std::string>> refused;
  for (const auto& [address, a] : m.addresses)
    if (a.refusals > 0) refused.emplace_back(a.refusals, address.empty() ? "an unknown address" : address);
  std::sort(refused.begin(), refused.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  std::size_t at = 0;
  for (int line = 0; line < kJournalRefusalLines && (at < refused.size() || (line == 0 && m.otherRefusals > 0));
       ++line) {
    std::string text = line == 0 ? "club logins refused in the last minute: "
                                 : "club logins refused in the last minute (continued): ";
    for (int n = 0; n < kJournalRefusalAddressesPerLine && at < refused.size(); ++n, ++at)
      text += (n > 0 ? ", " : "") + refused[at].second + " " + std::to_string(refused[at].first);
    const bool last = at >= refused.size() || line + 1 == kJournalRefusalLines;
    if (last && at < refused.size()) {
      int more = 0;
      for (std::size_t i = at; i < refused.size(); ++i) more += refused[i].first;
      m.otherRefusals += more;
    }
    if (last && m.otherRefusals > 0)
      text += std::string(at > 0 ? "; " : "") + std::to_string(m.otherRefusals) + " of addresses not named";
    Journal(text);
    if (last) break;
  }
  if (m.leftOut > 0)
    Journal("club journal: " + std::to_string(m.leftOut) + " lines of peers were left out in the last minute (more "
            "than " + std::to_string(limits.journalLinesPerAddress) + " of one address or " +
            std::to_string(std::max(0, limits.journalLinesOfPeers - kJournalSummaryLines)) + " of all)");
}

void ClubConnections::JournalPeer(const std::string& address, const std::string& line) {
  if (!journal) return;
  TurnJournalMinute(Services().Milliseconds());
  JournalMinute& m = journalMinute_;
  AddressMinute* a = MinuteOf(address, false);
  // The summary of the minute has its lines kept within all peers' lines.
  const int most = std::max(0, limits.journalLinesOfPeers - kJournalSummaryLines);
  if ((a != nullptr && a->lines >= limits.journalLinesPerAddress) || m.lines >= most) {
    ++m.leftOut;
    return;
  }
  if (a != nullptr) ++a->lines;
  ++m.lines;
  Journal(line);
}

void ClubConnections::NoteRefusedLogin(const std::string& address) {
  if (!journal) return;
  TurnJournalMinute(Services().Milliseconds());
  // A refusal always finds its address a place (the least refused one makes room).
  ++MinuteOf(address, true)->refusals;
}

namespace {

// Why the network thread ended a connection, for the journal.
const char* DeathReason(net::Error result) {
  switch (result) {
    case kQueueOverflow:
      return "it sent more messages than its queue holds";
    case net::kOversized:
      return "it announced a message longer than any";
    case net::kStalled:
      return "a message of it did not come whole in time";
    default:
      return nullptr;
  }
}

}  // namespace

void ClubConnections::Handle(NetMessageNode& node) {
  ConnectionRecord* record = node.record;
  switch (node.event) {
    case net::kStreamData: {
      if (receiver_ == nullptr || (!node.client && record == nullptr)) return;
      ClubSource from;
      from.endpoint = node.endpoint;
      from.fromServer = node.client;
      from.connection = record != nullptr ? record->number : 0;
      from.fromDatabase = database != net::kNoEndpoint && node.endpoint == database;
      // (The clock is read only for a connection whose time-outs run.) What it sends keeps it from the idle
      // time-out, not from giving way.
      if (record != nullptr && !record->loggedIn) record->lastMessageMs = Services().Milliseconds();
      const bool asks = record != nullptr && AsksSomething(node.bytes.data(), node.bytes.size());
      receiver_->Receive(from, node.bytes.data(), node.bytes.size());
      // What of it is still open, now that it was read (by its number: a handler may have polled).
      if (asks) MarkRequest(from.connection, receiver_->AskedOf(from.connection));
      return;
    }
    case net::kDatagram:
      return;  // dropped unread
    case net::kAcceptComplete:
      if (record == nullptr) return;
      record->number = TakeConnectionNumber();
      record->endpoint = node.endpoint;
      record->closing = false;
      record->acceptedMs = record->lastMessageMs = record->unloggedSinceMs = Services().Milliseconds();
      connections_.emplace_front(record);
      ++liveCount_;
      return;
    case net::kEndpointDied: {
      const char* reason = DeathReason(node.result);
      if (node.client) {
        std::fputs("===> Connection to server lost\n", stdout);
        std::fflush(stdout);
        if (reason != nullptr) Journal(std::string("club server connection closed: ") + reason);
        if (receiver_ != nullptr) receiver_->ServerLost();
      } else if (record != nullptr) {
        if (reason != nullptr && (record->journalled & kNoteClosed) == 0) {
          record->journalled |= kNoteClosed;
          JournalPeer(record->address, Who(*record) + " closed: " + reason);
        }
        MarkLost(*record, node.endpoint);
        CloseConnection(node.endpoint);
      } else if (node.endpoint == listener_ && !listenerClosing_) {
        listenerClosing_ = true;
        library_.ProtocolCloseEndpoint(listener_, true);
      }
      return;
    }
    case net::kCloseComplete:
      if (node.client) {
        if (node.endpoint == client_) client_ = net::kNoEndpoint;
        clientQueued_.overflowed = false;
      } else if (record != nullptr) {
        if (record->replaced && (record->journalled & kNoteClosed) == 0) {
          record->journalled |= kNoteClosed;
          JournalPeer(record->address, Who(*record) +
                                           " closed: a newer connection took its place (it had been without a "
                                           "login for 2 s with nothing at the database server, and its address or "
                                           "the server was full)");
        }
        // A connection this side closed ends for the session too: its participant must not live on under a
        // number that the next server start gives again.
        MarkLost(*record, node.endpoint);
        const std::string address = record->address;
        const auto same = [record](const std::unique_ptr<ConnectionRecord>& r) { return r.get() == record; };
        const std::size_t before = connections_.size() + unfinished_.size();
        connections_.remove_if(same);
        unfinished_.remove_if(same);
        if (connections_.size() + unfinished_.size() < before) ReleaseRecord(address);
      } else if (node.endpoint == listener_) {
        listener_ = net::kNoEndpoint;
      }
      return;
    default:
      return;
  }
}

void ClubConnections::CheckTimeouts() {
  if (listener_ == net::kNoEndpoint) return;
  bool anyRunning = false;
  for (const auto& r : connections_) anyRunning = anyRunning || (!r->loggedIn && !r->closing && !r->dead);
  if (!anyRunning) return;
  const std::uint32_t now = Services().Milliseconds();
  if (now - lastTimeoutCheckMs_ < kTimeoutCheckMs) return;
  lastTimeoutCheckMs_ = now;
  {
    // The marks of addresses whose connections gave way: from when they were seen, for 2 s.
    std::lock_guard<std::mutex> lock(slotMutex_);
    for (auto it = gaveWayOf_.begin(); it != gaveWayOf_.end();) {
      if (!it->second.seen) {
        it->second = GaveWay{true, now};
      } else if (now - it->second.sinceMs >= limits.giveWayAfterMs) {
        it = gaveWayOf_.erase(it);
        continue;
      }
      ++it;
    }
  }
  std::vector<std::pair<net::Endpoint, std::string>> late;
  for (const auto& r : connections_) {
    if (r->loggedIn || r->closing || r->dead || r->endpoint == database) continue;
    r->mayGiveWay = now - r->unloggedSinceMs >= limits.giveWayAfterMs;
    if (now - r->lastMessageMs > limits.idleWithoutLoginMs)
      late.emplace_back(r->endpoint, "it sent nothing and did not log in");
    else if (now - r->acceptedMs > limits.loginMs)
      late.emplace_back(r->endpoint, "it did not log in in time");
  }
  for (const auto& [endpoint, reason] : late) CloseConnection(endpoint, false, reason);
}

void ClubConnections::MarkLoggedIn(std::int32_t number) {
  for (auto& r : connections_) {
    if (r->number != number) continue;
    r->loggedIn = true;
    std::lock_guard<std::mutex> lock(slotMutex_);
    r->requestOpen = false;
    r->waitsForTurn = false;
    LeaveUnloggedLocked(*r);
  }
}

void ClubConnections::MarkLoggedOut(std::int32_t number) {
  std::vector<ConnectionRecord*> crowded;
  for (auto& r : connections_) {
    if (r->number != number || !r->loggedIn || r->closing || r->dead || r->endpoint == database) continue;
    r->loggedIn = false;
    r->acceptedMs = r->lastMessageMs = r->unloggedSinceMs = Services().Milliseconds();
    r->mayGiveWay = false;
    std::lock_guard<std::mutex> lock(slotMutex_);
    // (A connection whose socket went holds no slot to count.)
    if (!r->holdsSlot || r->countsUnlogged) continue;
    JoinUnloggedLocked(*r);
    std::list<ConnectionRecord*>& unlogged = unloggedOf_[r->address];
    // Its address holds no more connections without a login than it may: leaving keeps no slot. The oldest
    // that may give way goes (this one, when it is the only one), however short it has been without a login.
    if (IsDatabaseAddressLocked(r->address)) continue;
    while (static_cast<std::int32_t>(unlogged.size()) > limits.unloggedPerAddress) {
      ConnectionRecord* oldest = OldestGivingWayLocked(r->address, false);
      if (oldest == nullptr) break;
      LeaveUnloggedLocked(*oldest);
      crowded.push_back(oldest);
    }
  }
  for (ConnectionRecord* oldest : crowded)
    CloseConnection(oldest->endpoint, false,
                    "its address held " + std::to_string(limits.unloggedPerAddress) +
                        " connections without a login, and this one had been without one longest");
}

void ClubConnections::MarkRequest(std::int32_t number, Asked asked) {
  for (auto& r : connections_) {
    if (r->number != number) continue;
    // Answered, it may give way again (2 s after it came: a person's client closes once it has its answer).
    std::lock_guard<std::mutex> lock(slotMutex_);
    r->requestOpen = asked == Asked::kDatabase;
    r->waitsForTurn = asked == Asked::kTurn;
  }
}

std::int32_t ClubConnections::UnloggedOf(const std::string& address) {
  std::lock_guard<std::mutex> lock(slotMutex_);
  const auto at = unloggedOf_.find(address);
  return at != unloggedOf_.end() ? static_cast<std::int32_t>(at->second.size()) : 0;
}

const ConnectionRecord* ClubConnections::RecordOf(std::int32_t number) const {
  for (const auto& r : connections_)
    if (r->number == number && !r->closing && !r->dead) return r.get();
  return nullptr;
}

const ConnectionRecord* ClubConnections::AnyRecordOf(std::int32_t number) const {
  for (const auto& r : connections_)
    if (r->number == number) return r.get();
  return nullptr;
}

void ClubConnections::CloseConnection(net::Endpoint endpoint, bool orderly, const std::string& reason) {
  for (auto& r : connections_) {
    if (r->endpoint != endpoint || r->closing) continue;
    if (!reason.empty() && (r->journalled & kNoteClosed) == 0) {
      r->journalled |= kNoteClosed;
      if (r->endpoint == database)
        Journal(Who(*r) + " closed: " + reason);
      else
        JournalPeer(r->address, Who(*r) + " closed: " + reason);
    }
    r->closing = true;
    // Its slot comes free when its socket is closed (its last bytes went, or the layer's linger passed).
    library_.ProtocolCloseEndpoint(endpoint, orderly);
  }
}

void ClubConnections::PollUntil(const std::function<bool()>& done) {
  // Every close completes within the layer's linger; the margin only keeps a broken layer from hanging us.
  const auto deadline = Clock::now() + std::chrono::milliseconds(library_.timing.lingerMs + 3000);
  while (!done()) {
    PollNetwork();
    if (done()) return;
    if (Clock::now() > deadline) {
      // Given up on, not freed: the network thread may still name these records in an event.
      client_ = net::kNoEndpoint;
      listener_ = net::kNoEndpoint;
      for (auto& r : connections_) MarkLost(*r, r->endpoint);
      unfinished_.splice(unfinished_.end(), connections_);
      return;
    }
    WaitForNodes(10);
  }
}

std::int32_t ClubConnections::CloseClientConnection() {
  if (client_ == net::kNoEndpoint) return 0;
  if (!clientClosing_) {
    clientClosing_ = true;
    if (library_.ProtocolCloseEndpoint(client_, true) != net::kOk) client_ = net::kNoEndpoint;
  }
  PollUntil([this] { return client_ == net::kNoEndpoint; });
  clientClosing_ = false;
  return 0;
}

std::int32_t ClubConnections::CloseAllConnections() {
  CloseClientConnection();
  PollUntil([this] {
    // Connections accepted while this runs are closed as they come.
    for (auto& r : connections_) {
      if (r->closing) continue;
      r->closing = true;
      library_.ProtocolCloseEndpoint(r->endpoint, true);
    }
    if (listener_ != net::kNoEndpoint && !listenerClosing_) {
      listenerClosing_ = true;
      if (library_.ProtocolCloseEndpoint(listener_, true) != net::kOk) listener_ = net::kNoEndpoint;
    }
    return connections_.empty() && listener_ == net::kNoEndpoint && client_ == net::kNoEndpoint;
  });
  listenerClosing_ = false;
  return 0;
}

std::int32_t ClubConnections::ResetConnectionCounters() {
  // While connections of a running server exist their numbers stay in use: a login dialog of this program
  // must not give them again.
  if (!connections_.empty()) return 0;
  liveCount_ = 0;
  nextNumber_ = 1;
  return 0;
}

std::int32_t ClubConnections::TakeConnectionNumber() {
  // At most one number per live connection is passed over before a free one comes.
  for (std::size_t tries = 0; tries <= connections_.size() + unfinished_.size(); ++tries) {
    const std::int32_t number = nextNumber_ > 0 ? nextNumber_ : 1;
    nextNumber_ = number == std::numeric_limits<std::int32_t>::max() ? 1 : number + 1;
    const auto uses = [number](const std::unique_ptr<ConnectionRecord>& r) { return r->number == number; };
    if (std::none_of(connections_.begin(), connections_.end(), uses) &&
        std::none_of(unfinished_.begin(), unfinished_.end(), uses))
      return number;
  }
  return nextNumber_;  // not reached: there are more numbers than connections
}

bool ClubConnections::FindConnection(net::Endpoint endpoint) const {
  for (const auto& r : connections_)
    if (r->endpoint == endpoint) return true;
  return false;
}

net::Endpoint ClubConnections::EndpointOfConnection(std::int32_t number) const {
  for (const auto& r : connections_)
    if (r->number == number && !r->closing && !r->dead) return r->endpoint;
  return net::kNoEndpoint;
}

std::int32_t ClubConnections::Transmit(net::Endpoint endpoint, const std::uint8_t* bytes, std::uint16_t length,
                                      const std::uint64_t* key) {
  return key != nullptr ? library_.SendReplacing(endpoint, *key, bytes, length)
                        : library_.ProtocolSend(endpoint, bytes, length, 0);
}

std::int32_t ClubConnections::SendMessage(net::Endpoint endpoint, const ClubMessage& message) {
  if (message.length > 0 && Transmit(endpoint, message.bytes, message.length, nullptr) == message.length) return 0;
  const auto it = std::find_if(connections_.begin(), connections_.end(),
                               [&](const auto& r) { return r->endpoint == endpoint; });
  if (it == connections_.end()) {
    // The program's own connection to its server: the person is told.
    ReportNetworkError(1);
    return 1;
  }
  // A peer that has closed takes nothing more: its end is on its way to the poll, and that is no fault. One
  // that takes nothing more while it lives (its send budget is full: it does not read) is closed and
  // journalled; neither is shown in a box, which would hold the poll that serves everybody else.
  // The database server's is closed only for what it does: the request it did not take is refused.
  ConnectionRecord& r = **it;
  if (!r.closing && !r.dead && endpoint != database && !PeerEnded(endpoint))
    CloseConnection(endpoint, false, "it did not take a message sent to it");
  return 1;
}

std::int32_t ClubConnections::SendRestating(net::Endpoint endpoint, std::uint64_t key, const ClubMessage& message) {
  return message.length > 0 && Transmit(endpoint, message.bytes, message.length, &key) == message.length ? 0 : 1;
}

net::Error ClubConnections::OpenListeningEndpoint(std::int32_t port, std::int32_t maximumConnections,
                                                  const std::string& title) {
  configName_ = title.substr(0, 31);
  maximum_ = static_cast<std::int16_t>(maximumConnections);
  std::string edited;
  net::Error result = ReadStartConfigText(library_, configName_, edited);
  net::Config* config = nullptr;
  if (result == net::kOk)
    result = SetConfigEntry(edited, "IPport", std::to_string(static_cast<std::uint16_t>(port)));
  if (result == net::kOk && !listenAddress.empty()) result = SetConfigEntry(edited, "IPaddr", listenAddress);
  if (result == net::kOk)
    result = library_.ProtocolCreateConfig("Inet", "Skat", configName_.c_str(), edited.c_str(), config);
  if (result == net::kOk) result = library_.ProtocolOpenEndpoint(config, &ClubConnections::Callback, nullptr, listener_, false);
  if (result == net::kOk) listenerClosing_ = false;
  library_.ProtocolDisposeConfig(config);
  return result;
}

net::Error ClubConnections::ConnectToServer(const std::string& address, const std::string& port) {
  CloseClientConnection();
  // The address goes into the configuration text: nothing in it may end its value early.
  for (char c : address)
    if (static_cast<unsigned char>(c) <= ' ') return net::kAddressNotFound;
  std::string edited;
  net::Error result = ReadStartConfigText(library_, configName_, edited);
  net::Config* config = nullptr;
  if (result == net::kOk) result = SetConfigEntry(edited, "IPport", port);
  if (result == net::kOk) result = SetConfigEntry(edited, "IPaddr", address);
  if (result == net::kOk) result = library_.ProtocolCreateConfig("Inet", "Skat", "dummyName", edited.c_str(), config);
  if (result == net::kOk)
    result = library_.ProtocolOpenEndpoint(config, &ClubConnections::Callback, kClientContext, client_, true);
  if (result == net::kOk) clientClosing_ = false;
  library_.ProtocolDisposeConfig(config);
  return result;
}

ClubConnections& TheClubConnections() {
  static ClubConnections connections;
  return connections;
}

void PollNetwork() { TheClubConnections().PollNetwork(); }
