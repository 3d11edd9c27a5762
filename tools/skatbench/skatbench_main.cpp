// skatbench: plays seeded Skat deals headless with three computer seats and prints figures: games per
// second on one core, the time of one card decision, how the games were declared and won, the rule
// breaches found (must be 0), the cards a build seat missed (must be 0) and the run's signature. The last six
// lines are for scripts:
//   games_per_second <x>
//   decision_p50_us <x>
//   decision_p99_us <x>
//   breaches <n>
//   misses <n>
//   signature <n>
//
//   skatbench [--games N] [--seed S] [--codes A,B,C]
// plays the deals of the seeds S, S+1, ..., S+N-1 (default 10000 deals from seed 1, codes 9,11,13).
//
//   skatbench --duplicate A,B [--games N] [--seed S]
// plays each of those deals in the six arrangements of the codes A and B over the seats (DuplicateMatch)
// and ends with the points per game of A over B and their 95% interval over the deals:
//   duplicate_mean <x> ci95 <lo> <hi>
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "frame/services.h"
#include "tools/skatbench/duplicate.h"
#include "tools/skatbench/self_play.h"

namespace {

constexpr int kShownBreaches = 10;

struct Options {
  std::uint32_t games = 10000;
  std::uint32_t seed = 1;
  std::int16_t codes[3] = {9, 11, 13};
  bool duplicate = false;
  std::int16_t duplicateCodes[2] = {};
};

bool ParseNumber(const char* text, std::uint32_t& value) {
  char* end = nullptr;
  const unsigned long long n = std::strtoull(text, &end, 10);
  if (end == text || *end != 0 || n > 0xFFFFFFFFull) return false;
  value = static_cast<std::uint32_t>(n);
  return true;
}

// Exactly N player codes, separated by commas.
template <std::size_t N>
bool ParseCodes(const char* text, std::int16_t (&codes)[N]) {
  std::int16_t parsed[N];
  const char* p = text;
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0 && *p++ != ',') return false;
    char* end = nullptr;
    const long code = std::strtol(p, &end, 10);
    if (end == p || code < 1 || code > 255) return false;
    parsed[i] = static_cast<std::int16_t>(code);
    p = end;
  }
  if (*p != '\0') return false;
  std::copy(std::begin(parsed), std::end(parsed), std::begin(codes));
  return true;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--games") == 0 && hasValue) {
      if (!ParseNumber(argv[++i], options.games) || options.games == 0) return false;
    } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
      if (!ParseNumber(argv[++i], options.seed)) return false;
    } else if (std::strcmp(argv[i], "--codes") == 0 && hasValue) {
      if (!ParseCodes(argv[++i], options.codes)) return false;
    } else if (std::strcmp(argv[i], "--duplicate") == 0 && hasValue) {
      if (!ParseCodes(argv[++i], options.duplicateCodes)) return false;
      options.duplicate = true;
    } else {
      return false;
    }
  }
  return true;
}

int RunSelfPlay(const Options& options, SelfPlayServices& services) {
  SteadyDecisionClock clock;
  SkatSelfPlay selfPlay(services, options.codes, &clock);
  if (!selfPlay.Ready()) {
    std::fprintf(stderr, "skatbench: the table could not be set up\n");
    return 1;
  }

  std::int64_t declared[kSelfPlayKinds] = {};
  std::int64_t won[kSelfPlayKinds] = {};
  std::int64_t breaches = 0;
  std::int64_t misses = 0;
  std::int64_t claims = 0;
  std::int64_t refutedClaims = 0;
  std::int64_t cards = 0;
  int shown = 0;
  // Games per second are counted in the process's own CPU time: one core, whatever else the machine runs.
  const std::clock_t cpuStart = std::clock();
  const auto start = std::chrono::steady_clock::now();
  for (std::uint32_t i = 0; i < options.games; ++i) {
    const SelfPlayGame game = selfPlay.PlayGame(options.seed + i);
    ++declared[static_cast<int>(game.kind)];
    if (game.declarerWon) ++won[static_cast<int>(game.kind)];
    cards += game.cards;
    breaches += game.breaches;
    misses += game.misses;
    claims += game.claims;
    refutedClaims += game.refutedClaims;
    if (game.breaches > 0 && shown++ < kShownBreaches)
      std::printf("breach seed %" PRIu32 ": %s\n", game.seed, game.firstBreach.c_str());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;

  std::printf("games %" PRIu32 " seeds %" PRIu32 "..%" PRIu32 " codes %d,%d,%d\n", options.games,
              options.seed, options.seed + options.games - 1, options.codes[0], options.codes[1],
              options.codes[2]);
  std::printf("cards %" PRId64 " decisions %" PRId64 " seconds %.3f cpu_seconds %.3f\n", cards,
              selfPlay.Times().Count(), seconds, cpuSeconds);
  for (int k = 0; k < kSelfPlayKinds; ++k) {
    const auto kind = static_cast<SelfPlayKind>(k);
    const bool hasDeclarer =
        kind == SelfPlayKind::Grand || kind == SelfPlayKind::Suit || kind == SelfPlayKind::Null;
    if (hasDeclarer)
      std::printf("declared %s %" PRId64 " won %" PRId64 "\n", SelfPlayKindName(kind), declared[k], won[k]);
    else
      std::printf("declared %s %" PRId64 "\n", SelfPlayKindName(kind), declared[k]);
  }
  std::printf("alerts %" PRId64 "\n", services.alerts);
  std::printf("claims %" PRId64 " refuted %" PRId64 "\n", claims, refutedClaims);
  std::printf("games_per_second %.0f\n", cpuSeconds > 0 ? options.games / cpuSeconds : 0.0);
  std::printf("decision_p50_us %.2f\n", selfPlay.Times().PercentileMicroseconds(0.5));
  std::printf("decision_p99_us %.2f\n", selfPlay.Times().PercentileMicroseconds(0.99));
  std::printf("breaches %" PRId64 "\n", breaches);
  std::printf("misses %" PRId64 "\n", misses);
  std::printf("signature %" PRIu64 "\n", selfPlay.Signature());
  return breaches == 0 && misses == 0 ? 0 : 1;
}

struct KindTally {
  std::int64_t declared = 0;
  std::int64_t won = 0;
  std::int64_t points = 0;  // booked by the score list for the player's seats
  double settled = 0.0;     // the player's settled points
};

int RunDuplicate(const Options& options, SelfPlayServices& services) {
  const std::int16_t codeA = options.duplicateCodes[0];
  const std::int16_t codeB = options.duplicateCodes[1];
  DuplicateMatch match(services, codeA, codeB);
  if (!match.Ready()) {
    std::fprintf(stderr, "skatbench: the tables could not be set up\n");
    return 1;
  }
  DuplicateStatistics settled;
  DuplicateStatistics scoreList;
  DuplicateStatistics rated;
  KindTally tally[2][kSelfPlayKinds];
  std::int64_t breaches = 0;
  std::int64_t misses = 0;
  int shown = 0;
  const std::clock_t cpuStart = std::clock();
  for (std::uint32_t i = 0; i < options.games; ++i) {
    const DuplicateDeal deal = match.PlayDeal(options.seed + i);
    settled.Add(deal.difference);
    scoreList.Add(deal.scoreListDifference);
    rated.Add(deal.ratedDifference);
    breaches += deal.breaches;
    misses += deal.misses;
    for (int k = 0; k < DuplicateMatch::kArrangements; ++k) {
      const SelfPlayGame& game = deal.games[k];
      if (game.breaches > 0 && shown++ < kShownBreaches)
        std::printf("breach seed %" PRIu32 " arrangement %d: %s\n", game.seed, k, game.firstBreach.c_str());
      const int kind = static_cast<int>(game.kind);
      for (int seat = 0; seat < 3; ++seat) {
        KindTally& t = tally[DuplicateMatch::PlayerAt(k, seat)][kind];
        t.settled += DuplicateMatch::SeatPoints(game, seat, DuplicateScoring::kSettled);
        if (game.kind == SelfPlayKind::Ramsch) t.points += game.seatValues[seat];
      }
      if (game.kind == SelfPlayKind::Ramsch) continue;
      const int scored = DuplicateMatch::ScoredSeat(game);
      if (scored < 0) continue;
      KindTally& t = tally[DuplicateMatch::PlayerAt(k, scored)][kind];
      ++t.declared;
      if (game.seatValues[scored] > 0) ++t.won;
      t.points += game.seatValues[scored];
    }
  }
  const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  const double seatGames = static_cast<double>(DuplicateMatch::kSeatGamesEach) * options.games;

  std::printf("duplicate deals %" PRIu32 " seeds %" PRIu32 "..%" PRIu32 " A %d B %d\n", options.games,
              options.seed, options.seed + options.games - 1, codeA, codeB);
  std::printf("games %" PRId64 " cpu_seconds %.3f\n",
              static_cast<std::int64_t>(options.games) * DuplicateMatch::kArrangements, cpuSeconds);
  // Each kind's share of duplicate_mean: A's settled points in it less B's, per seat and deal.
  for (int k = 0; k < kSelfPlayKinds; ++k) {
    const KindTally& a = tally[kPlayerA][k];
    const KindTally& b = tally[kPlayerB][k];
    if (k == static_cast<int>(SelfPlayKind::Passed)) continue;
    std::printf("kind %s A declared %" PRId64 " won %" PRId64 " points %" PRId64 "  B declared %" PRId64
                " won %" PRId64 " points %" PRId64 "  share %+.3f\n",
                SelfPlayKindName(static_cast<SelfPlayKind>(k)), a.declared, a.won, a.points, b.declared,
                b.won, b.points, (a.settled - b.settled) / seatGames);
  }
  std::printf("alerts %" PRId64 "\n", services.alerts);
  std::printf("breaches %" PRId64 "\n", breaches);
  std::printf("misses %" PRId64 "\n", misses);
  auto printMean = [](const char* name, const DuplicateStatistics& d) {
    std::printf("%s %.3f ci95 %.3f %.3f\n", name, d.Mean(), d.Mean() - d.HalfWidth95(), d.Mean() + d.HalfWidth95());
  };
  printMean("duplicate_scorelist_mean", scoreList);
  printMean("duplicate_rated_mean", rated);
  printMean("duplicate_mean", settled);
  return breaches == 0 && misses == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: skatbench [--games N] [--seed S] [--codes A,B,C]\n"
                 "       skatbench --duplicate A,B [--games N] [--seed S]\n");
    return 2;
  }
  SelfPlayServices services;
  InstallServices(&services);
  return options.duplicate ? RunDuplicate(options, services) : RunSelfPlay(options, services);
}
