#include "platform/net/net_library.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/net_sockets.h"

namespace net {

namespace {

using Clock = std::chrono::steady_clock;

// What one read of a socket takes at most.
constexpr std::size_t kReadChunkBytes = 4096;

struct Record {
  Socket socket = kBadSocket;
  bool listener = false;
  Callback callback = nullptr;
  void* context = nullptr;
  std::uint16_t port = 0;
  std::string peerAddress;
  FrameReader reader{kMaxMessageBytes};
  std::vector<std::uint8_t> held;  // read from the socket, not yet framed: the inbox was full (one read at most)
  std::deque<std::vector<std::uint8_t>> inbox;
  std::size_t inboxBytes = 0;
  std::vector<std::uint8_t> outbox;
  std::size_t outSent = 0;
  // Frames of the outbox sent with a key (SendReplacing): the key and where the frame begins.
  std::vector<std::pair<std::uint64_t, std::size_t>> keyed;
  bool closing = false;   // an orderly close was asked for
  bool shutDown = false;  // our side's end was sent
  bool dead = false;      // the peer ended, the connection broke or the peer broke its frames: told once
  bool finished = false;  // the close is complete (its event may still wait to be dispatched)
  bool partial = false;   // a message is begun and not yet whole
  Clock::time_point partialSince;
  Clock::time_point lingerEnd;
  Clock::time_point acceptPausedUntil;  // a listener without descriptors is not looked at before this

  bool InboxHasRoom(const Limits& limits) const {
    return inbox.size() < limits.inboxMessages && inboxBytes < limits.inboxBytes;
  }
  // Held bytes wait for the room their owner just made: served without the socket's word.
  bool HeldWaits(const Limits& limits) const { return !held.empty() && !dead && !closing && InboxHasRoom(limits); }
};

struct Posted {
  Endpoint endpoint;
  Event event;
  Error result;
  void* cookie;
};

}  // namespace

// A connection a listener was asked for: decided within the callback of the request.
struct PendingConnection {
  Socket socket;
  Endpoint listener;
  bool decided = false;
  std::string address;  // the peer's
};

struct Library::Impl {
  std::mutex mutex;
  std::map<Endpoint, Record> records;
  std::deque<Posted> posted;  // events of the caller's thread and of the callbacks, dispatched in order
  Endpoint next = 1;
  std::thread thread;
  std::atomic<bool> stop{false};
  bool socketsStarted = false;
  int spare = -1;  // the reserve descriptor (network thread)

  Record* Find(Endpoint e) {
    auto it = records.find(e);
    return it == records.end() || it->second.finished ? nullptr : &it->second;
  }
  // The close is complete; the network thread closes the socket when it dispatches the close-complete event
  // (never while it may be polling that socket).
  void Finish(Endpoint e, Record& r) {
    r.finished = true;
    r.inbox.clear();
    r.inboxBytes = 0;
    r.outbox.clear();
    posted.push_back({e, kCloseComplete, kOk, nullptr});
  }
  // Sends what the endpoint holds, as far as the system takes it now.
  void Flush(Record& r) {
    while (r.outSent < r.outbox.size()) {
      const int sent = SendSome(r.socket, r.outbox.data() + r.outSent, r.outbox.size() - r.outSent);
      if (sent <= 0) break;
      r.outSent += static_cast<std::size_t>(sent);
    }
    if (r.outSent == r.outbox.size()) {
      r.outbox.clear();
      r.outSent = 0;
      r.keyed.clear();
    }
  }
  // Queues the message behind what waits (sending at once when nothing does); false when the endpoint cannot
  // take it. With a key, the waiting frame of that key that has not begun to go leaves the queue first.
  bool Queue(Record& r, const void* data, std::uint32_t length, const Limits& limits, const std::uint64_t* key) {
    if (r.listener || r.closing || r.dead) return false;
    if (key != nullptr) {
      for (auto it = r.keyed.begin(); it != r.keyed.end(); ++it) {
        if (it->first != *key) continue;
        const std::size_t at = it->second;
        r.keyed.erase(it);
        if (at >= r.outSent) {
          const std::uint8_t* h = r.outbox.data() + at;
          const std::size_t size = kFrameHeaderBytes + (std::size_t{h[0]} << 24 | std::size_t{h[1]} << 16 |
                                                         std::size_t{h[2]} << 8 | std::size_t{h[3]});
          r.outbox.erase(r.outbox.begin() + static_cast<std::ptrdiff_t>(at),
                         r.outbox.begin() + static_cast<std::ptrdiff_t>(at + size));
          for (auto& k : r.keyed)
            if (k.second > at) k.second -= size;
        }
        break;
      }
    }
    if (r.outbox.size() - r.outSent + kFrameHeaderBytes + length > limits.sendQueueBytes) return false;
    // Behind bytes the system did not take yet, the message waits for the network thread, which sends when the
    // socket has room: a peer that reads slowly costs no system call per message.
    const bool waiting = !r.outbox.empty();
    const std::size_t at = r.outbox.size();
    AppendFrame(r.outbox, data, length);
    if (key != nullptr) r.keyed.emplace_back(*key, at);
    if (!waiting) Flush(r);
    return true;
  }
  // The listener found no descriptor for a waiting connection. The reserve one, given back for the moment,
  // takes it to refuse it ("full"); without one, the listener rests a while.
  void RefuseWithoutDescriptors(Record& listener) {
    if (spare >= 0) {
      CloseSpareDescriptor(spare);
      spare = -1;
      const Socket s = AcceptOne(listener.socket, 0);
      if (s != kBadSocket) {
        const std::uint8_t no = kRejectByte;
        SendSome(s, &no, 1);
        CloseSocket(s);
      }
      spare = OpenSpareDescriptor();
      if (s != kBadSocket) return;
    }
    listener.acceptPausedUntil = Clock::now() + std::chrono::milliseconds(kAcceptPauseMs);
  }
};

Library::Library(void* owner) : owner_(owner), impl_(std::make_unique<Impl>()) {
  impl_->socketsStarted = StartSockets();
  impl_->spare = OpenSpareDescriptor();
}

Library::~Library() {
  Stop();
  for (auto& [e, r] : impl_->records)
    if (r.socket != kBadSocket) CloseSocket(r.socket);
  impl_->records.clear();
  CloseSpareDescriptor(impl_->spare);
  if (impl_->socketsStarted) StopSockets();
}

void Library::Stop() {
  impl_->stop = true;
  if (impl_->thread.joinable()) impl_->thread.join();
}

// ---- Configurations.

std::string ConfigText(const Config& c) {
  return "type=" + c.type + "\tgame=" + c.game + "\tname=" + c.name + "\tIPaddr=" + c.address +
         "\tIPport=" + std::to_string(c.port);
}

bool ParseConfigText(const std::string& text, Config& c) {
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find('\t', at);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(at, end - at);
    at = end + 1;
    if (item.empty()) continue;
    const std::size_t eq = item.find('=');
    if (eq == std::string::npos) return false;
    const std::string key = item.substr(0, eq);
    const std::string value = item.substr(eq + 1);
    if (key == "type") {
      c.type = value;
    } else if (key == "game") {
      c.game = value;
    } else if (key == "name") {
      c.name = value;
    } else if (key == "IPaddr") {
      c.address = value;
    } else if (key == "IPport") {
      if (value.empty() || value.size() > 5 || value.find_first_not_of("0123456789") != std::string::npos)
        return false;
      const unsigned long port = std::stoul(value);
      if (port > 65535) return false;
      c.port = static_cast<std::uint16_t>(port);
    }
  }
  return true;
}

Error Library::ProtocolCreateConfig(const char* type, const char* game, const char* name, const char* text,
                                    Config*& config) {
  config = nullptr;
  auto made = std::make_unique<Config>();
  made->type = type != nullptr ? type : "";
  made->game = game != nullptr ? game : "";
  made->name = name != nullptr ? name : "";
  if (text != nullptr && !ParseConfigText(text, *made)) return kBadConfig;
  config = made.release();
  return kOk;
}

Error Library::ProtocolGetConfigString(const Config* config, char* text, std::size_t size) {
  if (config == nullptr || text == nullptr || size == 0) return kBadParameter;
  const std::string t = ConfigText(*config);
  const std::size_t n = std::min(t.size(), size - 1);
  std::memcpy(text, t.data(), n);
  text[n] = '\0';
  return kOk;
}

void Library::ProtocolDisposeConfig(Config* config) { delete config; }

// ---- Endpoints.

Error Library::ProtocolOpenEndpoint(const Config* config, Callback callback, void* context, Endpoint& endpoint,
                                    bool active) {
  endpoint = kNoEndpoint;
  if (config == nullptr || callback == nullptr) return kBadParameter;
  if (!impl_->socketsStarted) return kSocketFailed;
  Record r;
  r.callback = callback;
  r.context = context;
  if (active) {
    const Error result = ConnectAndWaitForAnswer(config->address, config->port, timing.connectWaitMs,
                                                 timing.answerWaitMs, r.socket);
    if (result != kOk) return result;
    r.peerAddress = PeerAddressOf(r.socket);
  } else {
    const Error result = OpenListener(config->address, config->port, kListenBacklog, r.socket, r.port);
    if (result != kOk) return result;
    r.listener = true;
  }
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    endpoint = impl_->next++;
    impl_->records.emplace(endpoint, std::move(r));
  }
  if (!impl_->thread.joinable()) impl_->thread = std::thread([this] { Run(); });
  return kOk;
}

Error Library::ProtocolAcceptConnection(Endpoint listener, void* cookie, Callback callback, void* context) {
  auto* p = static_cast<PendingConnection*>(cookie);
  if (p == nullptr || p->decided || p->listener != listener || callback == nullptr) return kBadParameter;
  p->decided = true;
  const std::uint8_t yes = kAcceptByte;
  if (SendSome(p->socket, &yes, 1) != 1) {
    CloseSocket(p->socket);
    return kSocketFailed;
  }
  Record r;
  r.socket = p->socket;
  r.callback = callback;
  r.context = context;
  r.peerAddress = p->address;
  std::lock_guard<std::mutex> lock(impl_->mutex);
  const Endpoint e = impl_->next++;
  impl_->records.emplace(e, std::move(r));
  impl_->posted.push_back({e, kAcceptComplete, kOk, nullptr});
  return kOk;
}

std::string Library::RequestAddress(void* cookie) {
  const auto* p = static_cast<const PendingConnection*>(cookie);
  return p != nullptr ? p->address : std::string();
}

Error Library::ProtocolRejectConnection(Endpoint listener, void* cookie) {
  auto* p = static_cast<PendingConnection*>(cookie);
  if (p == nullptr || p->decided || p->listener != listener) return kBadParameter;
  p->decided = true;
  const std::uint8_t no = kRejectByte;
  SendSome(p->socket, &no, 1);
  CloseSocket(p->socket);
  return kOk;
}

Error Library::ProtocolReceive(Endpoint endpoint, void* buffer, std::uint32_t& length, std::uint32_t& flags) {
  flags = 0;
  std::lock_guard<std::mutex> lock(impl_->mutex);
  Record* r = impl_->Find(endpoint);
  if (r == nullptr) return kBadEndpoint;
  if (r->inbox.empty()) return kNoMoreData;
  const std::vector<std::uint8_t>& m = r->inbox.front();
  const std::uint32_t n = std::min<std::uint32_t>(length, static_cast<std::uint32_t>(m.size()));
  if (n > 0) std::memcpy(buffer, m.data(), n);
  length = n;
  r->inboxBytes -= m.size();
  r->inbox.pop_front();
  return kOk;
}

Error Library::ProtocolReceivePacket(Endpoint, void*, std::uint32_t& length, std::uint32_t& flags) {
  length = 0;
  flags = 0;
  return kNoMoreData;
}

std::int32_t Library::ProtocolSend(Endpoint endpoint, const void* data, std::uint32_t length, std::uint32_t) {
  if (length > kMaxMessageBytes || (data == nullptr && length > 0)) return 0;
  std::lock_guard<std::mutex> lock(impl_->mutex);
  Record* r = impl_->Find(endpoint);
  return r != nullptr && impl_->Queue(*r, data, length, limits, nullptr) ? static_cast<std::int32_t>(length) : 0;
}

std::int32_t Library::SendReplacing(Endpoint endpoint, std::uint64_t key, const void* data, std::uint32_t length) {
  if (length > kMaxMessageBytes || (data == nullptr && length > 0)) return 0;
  std::lock_guard<std::mutex> lock(impl_->mutex);
  Record* r = impl_->Find(endpoint);
  return r != nullptr && impl_->Queue(*r, data, length, limits, &key) ? static_cast<std::int32_t>(length) : 0;
}

bool Library::EndpointEnded(Endpoint endpoint) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  const Record* r = impl_->Find(endpoint);
  return r == nullptr || r->closing || r->dead;
}

Error Library::ProtocolIdle(Endpoint endpoint) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->Find(endpoint) != nullptr ? kOk : kBadEndpoint;
}

Error Library::ProtocolCloseEndpoint(Endpoint endpoint, bool orderly) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  Record* r = impl_->Find(endpoint);
  if (r == nullptr) return kBadEndpoint;
  if (r->closing && orderly) return kOk;
  r->closing = true;
  r->inbox.clear();
  r->inboxBytes = 0;
  if (!orderly || r->listener || r->dead) {
    impl_->Finish(endpoint, *r);
    return kOk;
  }
  r->lingerEnd = Clock::now() + std::chrono::milliseconds(timing.lingerMs);
  return kOk;
}

std::uint16_t Library::LocalPort(Endpoint endpoint) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  const Record* r = impl_->Find(endpoint);
  return r != nullptr ? r->port : 0;
}

std::string Library::PeerAddress(Endpoint endpoint) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  const Record* r = impl_->Find(endpoint);
  return r != nullptr ? r->peerAddress : std::string();
}

std::size_t Library::OpenEndpointCount() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->records.size();
}

std::size_t Library::WaitingMessages(Endpoint endpoint) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  const Record* r = impl_->Find(endpoint);
  return r != nullptr ? r->inbox.size() : 0;
}

// ---- The network thread.

namespace {

// What a turn found for the callbacks, called once the turn let go of the lock.
struct Found {
  Endpoint endpoint;
  Event event;
  Error result;
  PendingConnection* request;
};

// One socket of the turn's poll.
struct Watched {
  Endpoint endpoint;
  Socket socket;
  std::size_t slot;
};

}  // namespace

void Library::Run() {
  Impl& m = *impl_;
  std::vector<std::uint8_t> chunk(kReadChunkBytes);
  std::vector<std::vector<std::uint8_t>> frames;
  std::vector<Watched> watched;
  std::vector<Found> found;
  PollSet set;
  while (!m.stop) {
    set.Clear();
    watched.clear();
    bool heldWaits = false;
    {
      std::lock_guard<std::mutex> lock(m.mutex);
      const Clock::time_point turn = Clock::now();
      for (auto& [e, r] : m.records) {
        if (r.finished || r.socket == kBadSocket) continue;
        // A full inbox is not read: the peer waits until the owner took some of it.
        const bool read = r.listener ? turn >= r.acceptPausedUntil
                                     : !r.dead && (r.closing || (r.InboxHasRoom(limits) && r.held.empty()));
        const bool write = !r.listener && !r.dead && r.outSent < r.outbox.size();
        const bool held = r.HeldWaits(limits);
        heldWaits = heldWaits || held;
        if (read || write || held) watched.push_back({e, r.socket, set.Add(r.socket, read, write)});
      }
    }
    set.Wait(heldWaits ? 0 : timing.pollWaitMs);

    found.clear();
    // Each ready socket is served under the lock on its own: the callers' calls come between two of them.
    for (const Watched& w : watched) {
      const bool readable = set.Readable(w.slot);
      const bool writable = set.Writable(w.slot);
      std::lock_guard<std::mutex> lock(m.mutex);
      Record* r = m.Find(w.endpoint);
      if (r == nullptr || r->socket != w.socket) continue;
      if (!readable && !writable && !r->HeldWaits(limits)) continue;
      if (r->listener) {
        for (int i = 0; i < kAcceptsPerTurn; ++i) {
          bool outOfDescriptors = false;
          const Socket s = AcceptOne(r->socket, limits.systemSendBufferBytes, &outOfDescriptors);
          if (s == kBadSocket) {
            if (outOfDescriptors) m.RefuseWithoutDescriptors(*r);
            break;
          }
          found.push_back({w.endpoint, kConnectRequest, kOk, new PendingConnection{s, w.endpoint, false, PeerAddressOf(s)}});
        }
        continue;
      }
      if (writable) m.Flush(*r);
      bool ended = false;
      bool data = false;
      Error broken = kOk;
      const Clock::time_point now = Clock::now();
      std::size_t budget = limits.readBytesPerTurn;
      for (;;) {
        // What an earlier read brought first, as far as the inbox has room for it.
        if (!r->held.empty() && !r->closing) {
          if (!r->InboxHasRoom(limits)) break;
          frames.clear();
          const std::uint64_t skipped = r->reader.Skipped();
          const std::size_t room = limits.inboxMessages - r->inbox.size();
          const std::size_t taken = r->reader.Feed(r->held.data(), r->held.size(), frames, room);
          r->held.erase(r->held.begin(), r->held.begin() + static_cast<std::ptrdiff_t>(taken));
          for (auto& f : frames) {
            r->inboxBytes += f.size();
            r->inbox.push_back(std::move(f));
          }
          data = data || !frames.empty();
          if (r->reader.Skipped() != skipped) {
            broken = kOversized;
            break;
          }
          // The time of a message runs from the first of its bytes that came.
          if (r->reader.AtBoundary()) {
            r->partial = false;
          } else if (!r->partial || !frames.empty()) {
            r->partial = true;
            r->partialSince = now;
          }
          if (!r->held.empty()) break;  // the inbox is full
        }
        if (!readable || budget == 0) break;
        const int got = ReceiveSome(r->socket, chunk.data(), std::min(chunk.size(), budget));
        if (got == kWouldBlock) break;
        if (got <= 0) {
          ended = true;
          break;
        }
        budget -= static_cast<std::size_t>(got);
        if (r->closing) continue;  // what comes after our close is not read
        r->held.assign(chunk.data(), chunk.data() + got);
      }
      if (data) found.push_back({w.endpoint, kStreamData, kOk, nullptr});
      if (r->closing) {
        if (ended) m.Finish(w.endpoint, *r);
      } else if ((ended || broken != kOk) && !r->dead) {
        r->dead = true;
        found.push_back({w.endpoint, kEndpointDied, broken, nullptr});
      }
    }

    // The deadlines of every endpoint, ready or not.
    {
      std::lock_guard<std::mutex> lock(m.mutex);
      const Clock::time_point now = Clock::now();
      for (auto& [e, r] : m.records) {
        if (r.finished || r.listener || r.socket == kBadSocket) continue;
        if (r.closing) {
          if (!r.shutDown && r.outSent == r.outbox.size()) {
            ShutDownSending(r.socket);
            r.shutDown = true;
          }
          if (now >= r.lingerEnd) m.Finish(e, r);
          continue;
        }
        // While the inbox is full the peer waits for us: its message's time does not run.
        if (!r.InboxHasRoom(limits)) r.partialSince = now;
        if (r.partial && !r.dead && now - r.partialSince > std::chrono::milliseconds(timing.partialMessageMs)) {
          r.dead = true;
          found.push_back({e, kEndpointDied, kStalled, nullptr});
        }
      }
    }

    for (const Found& f : found) {
      Callback callback = nullptr;
      void* context = nullptr;
      {
        std::lock_guard<std::mutex> lock(m.mutex);
        if (const Record* r = m.Find(f.endpoint)) {
          callback = r->callback;
          context = r->context;
        }
      }
      if (callback != nullptr) callback(*this, f.endpoint, context, f.event, f.result, f.request);
      if (f.request != nullptr) {
        if (!f.request->decided) ProtocolRejectConnection(f.endpoint, f.request);
        delete f.request;
      }
      DispatchPosted();
    }
    DispatchPosted();
  }
}

void Library::DispatchPosted() {
  Impl& m = *impl_;
  for (;;) {
    Posted p{};
    Callback callback = nullptr;
    void* context = nullptr;
    {
      std::lock_guard<std::mutex> lock(m.mutex);
      if (m.posted.empty()) return;
      p = m.posted.front();
      m.posted.pop_front();
      auto it = m.records.find(p.endpoint);
      if (it == m.records.end()) continue;
      callback = it->second.callback;
      context = it->second.context;
      // The close-complete event is an endpoint's last: it is gone before anyone hears of it.
      if (p.event == kCloseComplete) {
        CloseSocket(it->second.socket);
        m.records.erase(it);
      }
    }
    if (callback != nullptr) callback(*this, p.endpoint, context, p.event, p.result, p.cookie);
  }
}

}  // namespace net
