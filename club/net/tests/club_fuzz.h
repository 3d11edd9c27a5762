// The club transport's fuzz target: bytes as they come from one peer's stream (the first byte chooses the
// peer: a logged-in player, a stranger, the database server, or the server a client talks to) go through
// the frame reader, the connection's queue and poll and the dispatch into a session spy. A run fails when
// the session is called for a message that is not whole and exactly its fields, for a seat other than the
// connection's own, or for the database server's messages from anyone else. The seeded test runs it on
// mutated golden messages; the same entry point builds as a libFuzzer target (club_fuzz_main.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SpiedTransport;

class ClubFuzzTarget {
 public:
  ClubFuzzTarget();
  ~ClubFuzzTarget();
  // False with `failure` set when a rule was broken.
  bool Run(const std::uint8_t* data, std::size_t size);
  std::string failure;
  std::uint64_t messages = 0;  // whole messages dispatched
  std::uint64_t calls = 0;     // session calls they made

 private:
  bool Check(std::uint8_t peer, bool fromDatabase, const std::vector<std::uint8_t>& message, const std::vector<std::string>& made);
  std::unique_ptr<SpiedTransport> c_;
};

// The corpus: one message of every type the protocol knows, from its formatters, with fields that act.
std::vector<std::vector<std::uint8_t>> ClubFuzzSeeds();
