#include "tools/skatbench/self_play.h"

#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "games/skat/skat_declaration_word.h"
#include "games/skat/skat_score_list.h"
#include "games/skat/skat_table_controller.h"
#include "tools/benchlib/bench_signature.h"

namespace {

constexpr std::int16_t kFirstRealBid = 18;
// The bidder climbs its way to its limit in at most this many steps.
constexpr int kMostBidSteps = 10;
// The score list is started afresh after this many games, so that a long run keeps it small.
constexpr std::int32_t kScoreListGames = 1000;

int LadderPosition(std::int16_t value) {
  for (int i = 0; i < SkatBidLadderCount; ++i)
    if (SkatBidLadder[i] == value) return i;
  return 0;
}

SelfPlayKind KindOfWord(std::int16_t word) {
  if ((word & kDeclareRamsch) != 0) return SelfPlayKind::Ramsch;
  if ((word & kDeclareAllPassed) != 0) return SelfPlayKind::Passed;
  if ((word & kDeclareNullBits) != 0) return SelfPlayKind::Null;
  if ((word & kDeclareGrand) != 0) return SelfPlayKind::Grand;
  if ((word & kDeclareSuitBits) != 0) return SelfPlayKind::Suit;
  return SelfPlayKind::NoGame;
}

}  // namespace

const char* SelfPlayKindName(SelfPlayKind kind) {
  switch (kind) {
    case SelfPlayKind::Grand:
      return "grand";
    case SelfPlayKind::Suit:
      return "suit";
    case SelfPlayKind::Null:
      return "null";
    case SelfPlayKind::Ramsch:
      return "ramsch";
    case SelfPlayKind::Passed:
      return "passed";
    case SelfPlayKind::NoGame:
      return "no_game";
  }
  return "?";
}

SkatSelfPlay::SkatSelfPlay(SelfPlayServices& services, const std::int16_t (&codes)[3], DecisionClock* clock)
    : SkatSelfPlay(services, codes, std::make_unique<SkatTableController>()) {
  clock_ = clock;
}

SkatSelfPlay::SkatSelfPlay(SelfPlayServices& services, const std::int16_t (&codes)[3],
                           std::unique_ptr<SkatTableController> table)
    : services_(services), clock_(nullptr), table_(std::move(table)), signature_(kSignatureOffset) {
  if (GlobalSessionState == nullptr && !CreateSessionAndSettings(1024)) return;
  SessionState& session = *GlobalSessionState;
  session.skatRamsch = 1;
  session.skatKontraRe = 1;
  for (int seat = 0; seat < 3; ++seat) session.skatPlayerCodes[seat] = codes[seat];
  if (!table_->Setup(&session, false)) return;
  table_->SetComputerSeats(true, true, true);
  // Seat 0 plays too: its code is set after the settings, which give seat 0 the human's suggestion code.
  for (std::int16_t seat = 0; seat < 3; ++seat) table_->SetSeatPlayer(codes[seat], seat);
  ready_ = true;
}

SkatSelfPlay::~SkatSelfPlay() = default;

void SkatSelfPlay::Fold(std::uint64_t value) { FoldSignature(signature_, value); }

// The first round between two computer seats, as the table runs it: the bidder climbs the ladder towards
// its limit in at most ten steps, never more than one step above what the answerer holds; the answerer
// passes when the bid passes its limit, the bidder when it reached its own.
void SkatSelfPlay::ComputerBidding(std::int16_t bidder, std::int16_t answerer, bool (&passed)[3]) {
  SkatTableController& t = *table_;
  if (t.bidLimits[bidder] <= t.currentBid) {
    passed[bidder] = true;
    return;
  }
  const int bidderPosition = LadderPosition(t.bidLimits[bidder]);
  const int answererPosition = LadderPosition(t.bidLimits[answerer]);
  int position = LadderPosition(t.currentBid);
  int steps = bidderPosition - position;
  if (steps > kMostBidSteps) steps = kMostBidSteps;
  while (steps > 0) {
    position += (bidderPosition - position) / steps;
    if (answererPosition < position - 1) position = answererPosition + 1;
    t.currentBid = SkatBidLadder[position];
    if (t.bidLimits[answerer] < t.currentBid) {
      passed[answerer] = true;
      return;
    }
    --steps;
  }
  passed[bidder] = true;
}

// Middlehand bids to forehand, the rearhand (the dealer) to the survivor; -1 when all passed.
void SkatSelfPlay::Bid(std::int16_t& winner) {
  SkatTableController& t = *table_;
  bool passed[3] = {false, false, false};
  const std::int16_t forehand = NextSeatOfThree(t.dealer);
  const std::int16_t middlehand = NextSeatOfThree(forehand);
  const std::int16_t rearhand = t.dealer;
  ComputerBidding(middlehand, forehand, passed);
  const std::int16_t survivor = passed[forehand] ? middlehand : forehand;
  ComputerBidding(rearhand, survivor, passed);
  winner = passed[survivor] ? rearhand : survivor;
  if (t.currentBid < kFirstRealBid) {
    if (t.bidLimits[winner] >= kFirstRealBid)
      t.currentBid = kFirstRealBid;
    else
      winner = -1;
  }
}

bool SkatSelfPlay::PlayCard(std::int16_t seat, SkatGameCheck& check) {
  bool claim = false;
  const std::uint64_t start = clock_ != nullptr ? clock_->Nanoseconds() : 0;
  const bool played = table_->PlayComputerSeat(seat, claim);
  if (clock_ != nullptr) times_.Add(clock_->Nanoseconds() - start);
  if (!played) {
    check.Breach("seat " + std::to_string(seat) + " is no computer seat");
    return false;
  }
  Fold(static_cast<std::uint64_t>(check.CardPlayed(*table_, seat)));
  if (claim) check.Claimed(*table_, seat);
  return true;
}

SelfPlayGame SkatSelfPlay::PlayGame(std::uint32_t seed) {
  SkatTableController& t = *table_;
  SelfPlayGame game;
  game.seed = seed;
  SkatGameCheck check;
  const std::int64_t alertsBefore = services_.alerts;
  if (SkatScoreEntryCount(t.scoreList) >= kScoreListGames) t.NewScoreList();
  const std::int32_t entriesBefore = SkatScoreEntryCount(t.scoreList);
  const std::int32_t missesBefore = t.buildMisses;

  // The same seed deals the same cards from the same dealer, whatever was played before.
  services_.SeedRandom(seed);
  t.dealer = static_cast<std::int16_t>((seed + 2) % 3);
  t.StartNewGame(false);
  check.Dealt(t);
  Fold(seed);
  for (std::uint8_t card : t.storedDeck) Fold(card);
  Fold(static_cast<std::uint64_t>(t.dealer));

  std::int16_t winner = -1;
  Bid(winner);
  Fold(static_cast<std::uint64_t>(t.currentBid));
  bool played = false;
  if (winner < 0 && (GlobalSessionState == nullptr || GlobalSessionState->skatRamsch == 0)) {
    t.AllPassed();
  } else {
    t.BeginGameRecord(winner, 0);
    if (!t.DeclareGame(t.deck[kSkatPlace1], t.deck[kSkatPlace2], -1)) {
      // The computer declarer finds no game for its bid: it gives up, and the game ends there.
      t.ScoreFinishedGame(1, t.endedEarly);
    } else {
      played = true;
      check.Declared(t);
      while (!t.IsGameDecided() && t.record->trickNumber <= 10) {
        // As the table does for the seats before the human, but for all three: each computer seat plays in
        // turn from the leader on.
        t.PrepareCardPlay(true);
        std::int16_t seat = t.record->leader;
        bool ok = true;
        for (int i = 0; i < 3 && ok; ++i, seat = NextSeatOfThree(seat)) ok = PlayCard(seat, check);
        if (!ok) break;
        t.CompleteTrick();
        check.TrickCompleted(t);
      }
    }
  }
  check.Finished(t, entriesBefore, played);
  if (services_.alerts != alertsBefore) {
    const std::string text = services_.alertTexts.empty() ? std::string() : services_.alertTexts.back();
    check.Breach("an alert was raised: " + text);
  }

  game.kind = KindOfWord(t.declarationWord);
  game.declarer = played && game.kind != SelfPlayKind::Ramsch ? t.record->declarer : -1;
  game.value = t.LastEntryResult();
  SkatScoreEntry entry;
  const std::int32_t entries = SkatScoreEntryCount(t.scoreList);
  if (entries > entriesBefore && GetSkatScoreEntry(t.scoreList, entries - 1, entry))
    for (int seat = 0; seat < 3; ++seat) game.seatValues[seat] = entry.values[seat];
  game.declarerWon = game.declarer >= 0 && t.LastEntryWon();
  game.cards = check.CardsPlayed();
  game.breaches = check.Breaches();
  game.misses = t.buildMisses - missesBefore;
  game.claims = check.Claims();
  game.refutedClaims = check.RefutedClaims();
  game.firstBreach = check.FirstBreach();
  Fold(static_cast<std::uint64_t>(static_cast<std::uint16_t>(t.declarationWord)));
  Fold(static_cast<std::uint64_t>(game.declarer + 1));
  for (int side = 0; side < 3; ++side) Fold(t.record->cardPoints[side]);
  Fold(static_cast<std::uint64_t>(static_cast<std::uint16_t>(game.value)));
  return game;
}
