/*
 * Plays whole Schafkopf games on a real table without a user and has SchafGameCheck follow every
 * deal, card, trick and score. PlayGame sets the rules, seeds the deal, lets RunQuestions drive
 * the bidding until a game is settled or dealt again, then hands the tricks to PlayTricks through
 * the callbacks of TrickPlay. The seat codes decide who acts: the engine (0 and above), a random
 * seat or a scripted human. Choices of the driver come from driverRandom_, and the course of each
 * game is folded into one running signature, so the order of draws and of Fold calls matters.
 */
#include "tools/schafbench/schaf_self_play.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "games/fourplayer/four_player_score_list.h"
#include "games/schaf/schaf_table_controller.h"
#include "tools/benchlib/bench_signature.h"
#include "tools/benchlib/four_player_self_play.h"
#include "tools/schafbench/schaf_game_check.h"
#include "tools/schafbench/schaf_rule_rows.h"

// The Schafkopf table of the benchmark: a `random` seat is a computer seat whose cards the driver chooses,
// and it never doubles.
class SchafBenchTable : public SchafTableController {
 public:
  // The base decision is evaluated first, so it also runs for a random seat and only its result is
  // dropped; swapping the operands would skip that call.
  bool EngineDoubles(std::int16_t seat) override {
    return SchafTableController::EngineDoubles(seat) && !randomSeat[seat];
  }
  // Filled once by the constructor of SchafSelfPlay from the seat codes.
  bool randomSeat[4] = {};
};

namespace {

// The score list is started afresh after this many entries, so that a long run keeps it small.
constexpr std::int32_t kScoreListGames = 1000;
// The code the engine plays a `random` seat's model with, and the human's suggestion code.
constexpr std::int16_t kRandomSeatCode = 1;
constexpr std::int16_t kHumanSuggestionCode = 7;
// The question steps of one deal: far more than any deal needs.
constexpr int kMostSteps = 12;
// Bits 0 to 13 and bit 17. A suggestion with none of these bits set counts as no game, and the
// seat passes or gives way.
constexpr std::int32_t kKindMask = 0x23FFF;
// The scripted human draws one of these blindly, without looking at which level is due.
constexpr std::int16_t kLevels[4] = {kLevelKontra, kLevelRe, kLevelSupra, kLevelResupra};
// The steps the computer seats may take for their part of a trick.
constexpr int kMostComputerSteps = 8;

}  // namespace

// Each early return leaves before ready_ is set, so ready_ tells whether the table can be used.
// The session and the settings are global: an existing session is reused, and one is created only
// when there is none.
SchafSelfPlay::SchafSelfPlay(SelfPlayServices& services, const std::int16_t (&codes)[4], DecisionClock* clock)
    : services_(services), clock_(clock), table_(new SchafBenchTable), signature_(kSignatureOffset) {
  if (GlobalSessionState == nullptr && !CreateSessionAndSettings(1024)) return;
  if (GlobalSchafSettings == nullptr || GlobalDokoSettings == nullptr) return;
  std::copy(std::begin(codes), std::end(codes), codes_);
  // Seat 0 does not count here: the view path needs engine players at seats 1 to 3 only, so one
  // random seat among them turns it off.
  for (int seat = 1; seat < 4; ++seat) viewPath_ = viewPath_ && codes_[seat] >= 0;
  for (int seat = 0; seat < 4; ++seat) table_->randomSeat[seat] = codes_[seat] == kSchafRandomPlayer;
  GlobalSessionState->ownStatistics = 0;
  if (!table_->Setup(GlobalSessionState, GlobalSchafSettings, GlobalDokoSettings, false)) return;
  ready_ = true;
}

SchafSelfPlay::~SchafSelfPlay() = default;

SchafTableController& SchafSelfPlay::Table() { return *table_; }

void SchafSelfPlay::Fold(std::uint64_t value) { FoldSignature(signature_, value); }

// ---- The questions.

void SchafSelfPlay::PlayAnswers() {
  // Asks in playing order from the forehand, the & 3 wrapping the seat: forehand 3 gives 3, 0, 1,
  // 2. Seats that have already answered are skipped, so an answer is not overwritten.
  SchafTableController& t = *table_;
  for (int k = 0; k < 4; ++k) {
    const auto seat = static_cast<std::int16_t>((t.Forehand() + k) & 3);
    if (t.answers[seat] != kSchafNotAsked) continue;
    if (codes_[seat] == kSchafRandomPlayer) {
      t.SetAnswer(seat, kSchafPasses);
    } else if (codes_[seat] == kSchafScriptedHuman) {
      GameKindRecord kind;
      SchafBidEntry call;
      t.SuggestSeatKind(seat, kind, call);
      // It plays what the engine suggests, now and then it passes; with the Stock it sometimes pays in.
      const bool plays = (kind.flags & kKindMask) != 0 && driverRandom_.Next() % 8 != 0;
      // The draws are short-circuited: a number is taken only when the conditions before it hold.
      // Reordering them shifts all later draws of the game, and the same seed then plays
      // differently.
      if (!plays && t.StockApplies(seat) && driverRandom_.Next() % 2 == 0) {
        t.SetAnswer(seat, kSchafPasses);
        t.SetAnswer(seat, kSchafNo);
      } else {
        t.SetAnswer(seat, plays ? kSchafPlays : kSchafPasses);
      }
    } else {
      // The result is ignored; the call is made for the answer the table records for the seat.
      t.SeatGameKind(seat);
    }
  }
}

// Offers the compulsory solo in playing order to the seats that have not passed. The human takes
// it half the time, and only while it still owes one; an engine seat takes it when its chosen kind
// has the soloist leading. A random seat gives no answer here.
void SchafSelfPlay::CompulsoryAnswers() {
  SchafTableController& t = *table_;
  for (int k = 0; k < 4; ++k) {
    const auto seat = static_cast<std::int16_t>((t.Forehand() + k) & 3);
    if (t.answers[seat] == kSchafPasses) continue;
    if (codes_[seat] == kSchafScriptedHuman) {
      const bool owes = !t.CompulsorySolosDone(seat);
      t.SetAnswer(seat, owes && driverRandom_.Next() % 2 == 0 ? kSchafCompulsory : kSchafAnswer4);
    } else if (codes_[seat] >= 0 && (t.SeatGameKind(seat) & kKindSoloistLeads) != 0) {
      t.SetAnswer(seat, kSchafCompulsory);
    }
    // The first seat to claim the solo ends the round; those behind it are not asked.
    if (t.answers[seat] == kSchafCompulsory) return;
  }
}

// Declares for seat 0, the only seat a scripted human is handled at. It announces its kind if that
// outranks the bids of the seats before it, and otherwise gives way or passes.
void SchafSelfPlay::HumanDeclares() {
  SchafTableController& t = *table_;
  SchafEngine& e = *t.Schaf();
  GameKindRecord kind;
  SchafBidEntry call;
  t.SuggestSeatKind(0, kind, call);
  const bool forced = t.compulsorySoloGame != 0 && t.answers[0] == kSchafPlays;
  if (forced || t.answers[0] == kSchafCompulsory) {
    // The human must play a solo: the engine's choice for a forced seat.
    const EngineSeatBlock saved = e.image.seats[0];
    // ForceSolo works on the seat's own block, so the block is saved and put back; only the chosen
    // kind is kept.
    e.ForceSolo(0);
    kind = e.image.seats[0].Kind();
    e.image.seats[0] = saved;
  }
  // A lower rank is the stronger bid, and 60 stands for no bid at all. The loop covers only the
  // seats from the forehand up to seat 0; with the human as forehand it does not run and 60
  // remains.
  int best = 60;
  for (std::int16_t s = t.Forehand(); s != 0; s = t.NextSeatOf(s))
    if (t.answers[s] >= kSchafPlays && t.answers[s] != kSchafGood)
      best = std::min(best, SchafKindRank(e.image.seats[s].Kind().flags));
  // The comparison is strict: at equal rank the earlier seat keeps the game.
  if ((kind.flags & kKindMask) != 0 && SchafKindRank(kind.flags) < best) {
    t.humanKind = kind;
    t.MoveFirstBidder(0);
    t.SetAnswer(0, kSchafDeclared);
  } else {
    t.SetAnswer(0, best < 60 ? kSchafGood : kSchafPasses);
  }
}

void SchafSelfPlay::Declarations() {
  SchafTableController& t = *table_;
  for (int k = 0; k < 4; ++k) {
    const auto seat = static_cast<std::int16_t>((t.Forehand() + k) & 3);
    // Relies on the order of the answer codes: those below kSchafPlays have no game to declare.
    // Seats that gave way or have declared are left alone, as this runs again in later steps.
    if (t.answers[seat] < kSchafPlays || t.answers[seat] == kSchafGood || t.answers[seat] == kSchafDeclared) continue;
    if (codes_[seat] == kSchafScriptedHuman) {
      // In the continue phase the human is not asked again, while computer seats are.
      if (t.phase == kSchafPhaseDeclare || t.phase == kSchafPhaseSettled) HumanDeclares();
    } else {
      t.DeclareComputerSeat(seat);
    }
  }
}

void SchafSelfPlay::HumanCalls() {
  SchafTableController& t = *table_;
  SchafEngine& e = *t.Schaf();
  // Unused places stay -1, and the filter below packs the callable suits to the front so that the
  // draw is even among them.
  std::int16_t suits[4] = {-1, -1, -1, -1};
  std::int16_t flag = 0;
  const bool callable = t.ListCallableSuits(0, suits, flag);
  std::int16_t chosen[4];
  int n = 0;
  for (std::int16_t suit : suits)
    if (suit >= 0) chosen[n++] = suit;
  if (callable && n > 0) {
    t.SetCall(0, SchafBidEntry{chosen[driverRandom_.Next() % n], 0, kCalledRankAce});
    e.image.play.firstTeam[0] = 0;
  } else if (t.schafRules->partnershipMode == 1) {
    // Both partner cards and no As to call: the Hochzeit, or now and then the silent solo.
    if (driverRandom_.Next() % 4 == 0) {
      // With -1 no declarer is named: PlayGame then folds 0 for it and reports declarerWon as
      // false.
      e.image.play.firstTeam[0] = -1;
    } else {
      e.image.gameKind = GameKindRecord{t.schafRules->trumpHearts & 0xFF, kKindHochzeit};
      e.image.declarerSeat = 0;
    }
  } else {
    SchafBidEntry call;
    if (t.ChooseCalledSuit(0, call)) t.SetCall(0, call);
    e.image.play.firstTeam[0] = 0;
  }
}

// Alternates one step of the table with the answers its new phase asks for. The result is that of
// SettleGame: true when a game is to be played, false when the cards are dealt again.
bool SchafSelfPlay::RunQuestions(SchafGameCheck& check) {
  SchafTableController& t = *table_;
  std::int16_t forced = -1;
  if (t.CompulsorySoloDue(forced)) {
    // Marks the forced seat in the signature, for example 0xC2 for seat 2.
    Fold(0xC0u + static_cast<std::uint64_t>(forced));
    if (codes_[forced] == kSchafScriptedHuman) {
      t.phase = kSchafPhaseDeclare;
      HumanDeclares();
    }
  } else if (t.phase == kSchafPhasePlay) {
    PlayAnswers();
  }
  for (int step = 0; step < kMostSteps; ++step) {
    t.BiddingStep(0);
    // A bidding step can record doublings, so the check looks after each one, before the answers.
    check.Doublings(t);
    switch (t.phase) {
      case kSchafPhaseDone:
        return t.SettleGame();
      case kSchafPhaseCompulsory:
        CompulsoryAnswers();
        break;
      case kSchafPhaseCallAce:
        HumanCalls();
        break;
      case kSchafPhaseDeclare:
      case kSchafPhaseSettled:
      case kSchafPhaseContinue:
        Declarations();
        break;
      // Other phases need nothing from the driver; the next step carries on.
      default:
        break;
    }
  }
  // Reached only when all 12 steps are used up. The breach is recorded, and the game is still
  // settled so that the run can go on.
  check.Breach("the questions did not end");
  return t.SettleGame();
}

// ---- The cards.

std::int16_t SchafSelfPlay::RandomLegalCard(std::int16_t seat, const SchafGameCheck& check) {
  // The cards come from the check and not from the table, so a disagreement between the two shows
  // up as a refused card. Each turn takes the lowest set bit and clears it: bits 2 and 4 give
  // cards 3 and 5. With no legal card the result is 0 and no number is drawn.
  std::int16_t legal[8];
  int n = 0;
  for (std::uint32_t cards = check.LegalCards(seat); cards != 0 && n < 8; cards &= cards - 1)
    legal[n++] = static_cast<std::int16_t>(std::countr_zero(cards) + 1);
  return n == 0 ? std::int16_t{0} : legal[driverRandom_.Next() % n];
}

// Must follow every card placed, since CardPlayed moves the check forward and yields the card.
// Seat and card share one value: seat 2 with card 17 folds 2 * 256 + 17 = 529.
void SchafSelfPlay::Booked(std::int16_t seat, SchafGameCheck& check, bool byEngine) {
  const int card = check.CardPlayed(*table_, seat);
  Fold(static_cast<std::uint64_t>(seat) << 8 | static_cast<std::uint64_t>(card));
  const SchafEngine& e = *table_->Schaf();
  if (byEngine && e.moveLogs[seat] != nullptr && e.moveLogs[seat]->count > 0) {
    const MoveLogEntry& entry = e.moveLogs[seat]->entries[e.moveLogs[seat]->count - 1];
    // The last log entry is counted only if it names the card just played, so that a reason left
    // from another card is not credited to this one.
    if (entry.card == card) {
      ++reasons_[e.image.gameKind.flags & (kKindMask | kKindAllPassed | kKindTout)][entry.reason];
      Fold(entry.reason);
    }
  }
  const AnnouncementList& list = e.image.announcements;
  Fold(static_cast<std::uint64_t>(list.count));
}

void SchafSelfPlay::PlayDriverSeat(std::int16_t seat, SchafGameCheck& check) {
  SchafTableController& t = *table_;
  const bool human = codes_[seat] == kSchafScriptedHuman;
  if (human && askHints_) AskHint(t, services_);
  if (human && t.Schaf()->image.play.trickNumber == 1 && driverRandom_.Next() % 4 == 0) {
    // The human tries a doubling; the table refuses one its side may not make now.
    t.PollComputerDoublings(seat);
    t.HumanAnnounces(kLevels[driverRandom_.Next() % 4]);
    check.Doublings(t);
  }
  const std::int16_t card = RandomLegalCard(seat, check);
  bool booked = false;
  if (human) {
    // A card of 0 never reaches the table and counts as refused. The human's path needs AfterCard
    // as a separate call once the card is accepted.
    booked = card != 0 && t.HumanCard(card, seat, false) == 1;
    if (booked) t.AfterCard(seat, 0);
  } else {
    // The table asks the engine's seats for their doublings before every card of the first trick.
    t.PollComputerDoublings(seat);
    booked = card != 0 && t.BookChosenCard(seat, card);
  }
  if (!booked) {
    // Returns without Booked, so the check does not count a card the table did not take.
    check.Breach("seat " + std::to_string(seat) + ": the table refused a legal card");
    return;
  }
  Booked(seat, check, false);
}

void SchafSelfPlay::PlayEngineSeat(std::int16_t seat, SchafGameCheck& check) {
  PlayEngineCard(*table_, seat, clock_, times_);
  Booked(seat, check, true);
}

// The callbacks hold `check` by reference and must not outlive the game. In order they book a card
// the table's computer seats have played, play one seat, report a finished trick and report a
// breach.
FourPlayerTrickPlay SchafSelfPlay::TrickPlay(SchafGameCheck& check) {
  return {kMostComputerSteps, clock_, &times_, [this, &check](std::int16_t seat) { Booked(seat, check, true); },
          [this, &check](std::int16_t seat) {
            IsDriverSeat(seat) ? PlayDriverSeat(seat, check) : PlayEngineSeat(seat, check);
          },
          [this, &check] { check.TrickCompleted(*table_); }, [&check](const std::string& what) { check.Breach(what); }};
}

// ---- One game.

SchafSelfPlayGame SchafSelfPlay::PlayGame(std::uint32_t seed, int ruleRow) {
  SchafBenchTable& t = *table_;
  SchafSelfPlayGame game;
  game.seed = seed;
  game.ruleRow = ruleRow;
  SchafGameCheck check;

  SchafSettings& rules = *t.schafRules;
  for (int seat = 0; seat < 4; ++seat) {
    const std::int16_t code = codes_[seat] >= 0                        ? codes_[seat]
                              : codes_[seat] == kSchafScriptedHuman ? kHumanSuggestionCode
                                                                       : kRandomSeatCode;
    rules.playerCodes[seat] = code;
  }
  // Comes after the seat codes, which it preserves, and before the base tariff, which it would
  // overwrite. Row 12 wraps to row 2; the index must not be negative, as % keeps the sign.
  ApplySchafRuleRow(kSchafRuleTable[ruleRow % kSchafRuleRows], rules);
  if (varyBaseTariff_) {
    // From the smallest to the largest the rates dialog takes.
    static constexpr std::int16_t kBaseTariffs[] = {10, 990, 0, 50, 999, 20};
    rules.tariffs[0] = kBaseTariffs[seed % std::size(kBaseTariffs)];
  }
  t.SetComputerSeats(codes_[0] != kSchafScriptedHuman, true, true, true);
  for (std::int16_t seat = 0; seat < 4; ++seat) t.SetSeatPlayer(rules.playerCodes[seat], seat);
  if (ScoreListEntries(t.scoreList) >= kScoreListGames) t.NewScoreList();
  const std::int64_t missesBefore = t.MissCount();

  SeedDeal(services_, driverRandom_, t, seed);
  t.bockGamesLeft = static_cast<std::int16_t>(rules.bockFlags != 0 ? seed % 3 : 0);
  if (!carryPot_) t.Schaf()->ValuePotAtTariff(static_cast<std::int16_t>(rules.withStock != 0 ? seed % 3 : 0));
  if (rules.compulsorySolos != 0) {
    // A series near its end: the seats owing their solo and the games left by the seed.
    int done = 0;
    for (int s = 0; s < 4; ++s) {
      t.solosPlayed[s] = static_cast<std::int16_t>((seed >> s) & 1);
      done += t.solosPlayed[s];
    }
    // Leaves as many games as solos are still owed, plus one if bit 4 of the seed is clear. Seed
    // 21 (binary 10101) marks seats 0 and 2 as done, so with endAfterGames 8 the counter is 8 - 5
    // + 2 + 1 = 6: two games for two owed solos.
    t.gameCounter = static_cast<std::int16_t>(rules.endAfterGames - 5 + done + ((seed >> 4) & 1));
  }
  Fold(seed);

  bool play = false;
  for (;;) {
    // Taken anew for each deal, because a passed deal may book the Stock and so move the entries
    // and totals Scored compares with.
    const std::int32_t entriesBefore = ScoreListEntries(t.scoreList);
    std::int32_t totalsBefore[4];
    ScoreListTotals(t, totalsBefore);
    t.StartNewGame(false);
    check.Dealt(t);
    for (std::uint8_t card : t.savedDeck) Fold(card);
    Fold(static_cast<std::uint64_t>(t.dealer));
    play = RunQuestions(check);
    if (play) break;
    // Everybody passed and the cards are dealt again: nothing is booked but the Stock.
    t.GameEndScoring(0, 0);
    check.Scored(t, entriesBefore, totalsBefore, rules.withStock != 0);
    game.breaches += check.Breaches();
    if (game.firstBreach.empty()) game.firstBreach = check.FirstBreach();
    // Bounds the redeals. A stopped game leaves the loop with `play` false, so no tricks are
    // played and no result is filled in.
    if (++game.passedDeals >= kMostPassedDeals) {
      game.stopped = true;
      break;
    }
  }
  if (play) {
    const std::int32_t entriesBefore = ScoreListEntries(t.scoreList);
    std::int32_t totalsBefore[4];
    ScoreListTotals(t, totalsBefore);
    check.Settled(t);
    SchafEngine& e = *t.Schaf();
    // Kept apart from game.kind, which is read after the tricks, so a change of the flags during
    // play stays visible.
    game.settledKind = e.image.gameKind.flags;
    Fold(static_cast<std::uint64_t>(e.image.gameKind.flags));
    Fold(static_cast<std::uint64_t>(e.image.gameKind.trumpSuit));
    Fold(static_cast<std::uint64_t>(e.state.currentCall.suit + 1));
    Fold(static_cast<std::uint64_t>(e.image.play.firstTeam[0] + 1));
    PlayTricks(t, viewPath_, TrickPlay(check));
    if (t.IsGameDecided() != check.MayEndNow())
      check.Breach("the table ends the game after " + std::to_string(check.Tricks()) + " tricks, the rules " +
                   (check.MayEndNow() ? "end it" : "do not"));
    t.GameEndScoring(0, 0);
    check.Scored(t, entriesBefore, totalsBefore, true);
    game.breaches += check.Breaches();
    if (game.firstBreach.empty()) game.firstBreach = check.FirstBreach();

    game.kind = e.image.gameKind.flags;
    game.declarer = e.image.play.firstTeam[0];
    game.doublings = e.image.announcements.count;
    std::copy(std::begin(t.scoreRecord.winners), std::end(t.scoreRecord.winners), game.winners);
    // The test for a declarer comes first, so that a -1 is never searched for among the winners.
    game.declarerWon = game.declarer >= 0 && std::find(std::begin(game.winners), std::end(game.winners),
                                                       game.declarer) != std::end(game.winners);
    FoldLastScoreEntry(t, game.seatValues, signature_);
    Fold(static_cast<std::uint64_t>(game.kind));
    game.cards = check.CardsPlayed();
  }
  game.misses = t.MissCount() - missesBefore;
  return game;
}
