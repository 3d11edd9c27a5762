/*
 * Simulates the computer-only games of Doppelkopf and Schafkopf pairings by running the matching
 * self-play and keeping the result as a score list. MakeTable gives game kinds 1 and 2 a bench
 * table and passes other kinds on to the base class. The table plays one seeded deal after
 * another, adds up the seat values and writes the totals into the list's header once the last game
 * is over. Rule breaches are added to a fault count that lasts as long as the table.
 */
#include "tools/leaguebench/four_player_games.h"

#include <array>
#include <cstring>

#include "frame/blocks.h"
#include "frame/services.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tools/dokobench/doko_self_play.h"
#include "tools/schafbench/schaf_self_play.h"

namespace {

// A simulation table of four: the self-play of its game for the codes of the pairing at hand (made again
// when the codes change: every self-play holds blocks of the program's few), and the games played for the
// session are summed into a score list of the four-player layout.
class FourPlayerBenchTable : public SessionTable {
 public:
  FourPlayerBenchTable(SelfPlayServices& services, std::int32_t kind) : services_(services), kind_(kind) {}
  ~FourPlayerBenchTable() override {
    if (list_ != nullptr) FreeBlock(list_);
  }
  void* ScoreList() override { return list_; }
  std::int32_t ScoreListGames() override { return games_; }
  // Clears the one block the table owns instead of allocating a new one; without a block the games
  // are still played and counted. The seed and the faults run on, so the next simulation gets
  // fresh deals.
  void NewScoreList() override {
    if (list_ == nullptr) list_ = AllocBlock(kFourPlayerListHeaderBytes);
    if (list_ != nullptr) std::memset(list_, 0, kFourPlayerListHeaderBytes);
    games_ = 0;
  }
  std::int64_t SelfCheckFaults() override { return faults_; }

  void SimulateGames(const std::int32_t (&codes)[4], std::int32_t games, std::int64_t& misses) override {
    NewScoreList();
    std::array<std::int16_t, 4> key{};
    std::int16_t seatCodes[4];
    // Only the low byte of a code is kept, so 278 would become 22. The key remembers which codes
    // the self-play was made for.
    for (int s = 0; s < 4; ++s) key[s] = seatCodes[s] = static_cast<std::uint8_t>(codes[s]);
    FourPlayerHeader sums;
    for (std::int32_t g = 0; g < games; ++g) {
      // Counted up before use: the table's first deal has seed 1, and a second call after 15 games
      // goes on with 16.
      const std::uint32_t seed = ++seed_;
      int breaches = 0;
      std::string breach;
      std::int16_t values[4] = {};
      if (kind_ == 1) {
        if (doko_ == nullptr || key != key_) {
          // The old self-play must go first: make_unique alone would build the new one while the
          // old still held its blocks.
          doko_.reset();
          doko_ = std::make_unique<DokoSelfPlay>(services_, seatCodes);
          key_ = key;
        }
        const DokoSelfPlayGame game = doko_->PlayGame(seed);
        std::copy(std::begin(game.seatValues), std::end(game.seatValues), values);
        breaches = game.breaches;
        breach = game.firstBreach;
        misses += game.misses;
      } else {
        if (schaf_ == nullptr || key != key_) {
          schaf_.reset();
          schaf_ = std::make_unique<SchafSelfPlay>(services_, seatCodes);
          key_ = key;
        }
        const SchafSelfPlayGame game = schaf_->PlayGame(seed);
        std::copy(std::begin(game.seatValues), std::end(game.seatValues), values);
        breaches = game.breaches;
        breach = game.firstBreach;
      }
      if (breaches > 0) {
        // A game with breaches is reported but still counts in the totals and the number of games.
        faults_ += breaches;
        Services().ReportFault("self-check: " + breach);
      }
      for (int s = 0; s < 4; ++s) sums.totals[s] += values[s];
      ++games_;
    }
    FourPlayerScoreHeader h;
    h.entryCount = games_;
    for (int s = 0; s < 4; ++s) h.totals[s] = sums.totals[s];
    if (list_ != nullptr) WriteFourPlayerScoreHeader(static_cast<std::uint8_t*>(list_), h);
  }

 private:
  struct FourPlayerHeader {
    std::int32_t totals[4] = {};
  };

  SelfPlayServices& services_;
  std::int32_t kind_;
  void* list_ = nullptr;
  std::int32_t games_ = 0;
  std::uint32_t seed_ = 0;
  std::int64_t faults_ = 0;
  std::array<std::int16_t, 4> key_{};
  std::unique_ptr<DokoSelfPlay> doko_;
  std::unique_ptr<SchafSelfPlay> schaf_;
};

}  // namespace

std::unique_ptr<SessionTable> BenchSessionGames::MakeTable(std::int32_t gameKind, SessionState* settings) {
  if (gameKind == 1 || gameKind == 2) return std::make_unique<FourPlayerBenchTable>(services_, gameKind);
  return TableSessionGames::MakeTable(gameKind, settings);
}
