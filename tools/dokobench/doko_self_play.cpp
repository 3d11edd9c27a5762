#include "tools/dokobench/doko_self_play.h"

#include <algorithm>

#include "engine/four_player_engine.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "games/doko/doko_table_controller.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tools/benchlib/bench_signature.h"
#include "tools/benchlib/four_player_self_play.h"
#include "tools/dokobench/doko_game_check.h"
#include "tools/dokobench/doko_rule_rows.h"

namespace {

// The score list is started afresh after this many games, so that a long run keeps it small.
constexpr std::int32_t kScoreListGames = 1000;
// The code the engine plays a `random` seat's model with, and the human's suggestion code.
constexpr std::int16_t kRandomSeatCode = 1;
constexpr std::int16_t kHumanSuggestionCode = 22;
// A computer seat that stops to let an announcement be shown is asked again at most this often.
constexpr int kMostAsks = 4;
// The steps the computer seats may take for their part of a trick.
constexpr int kMostComputerSteps = 16;
// The scripted human announces the next level now and then.
constexpr int kHumanAnnounces = 10;

std::int16_t CardOfSeat(DokoTableController& t, std::int16_t seat) { return t.Engine()->image.play.trickCards[seat]; }

// The table whose every poll of the computer seats' announcements is timed, wherever the table polls.
class TimedPollTable : public DokoTableController {
 public:
  TimedPollTable(DecisionClock* clock, DecisionTimes& times) : clock_(clock), times_(times) {}
  void PollComputerAnnouncements(bool& changed, std::int16_t exceptSeat) override {
    if (clock_ == nullptr) {
      DokoTableController::PollComputerAnnouncements(changed, exceptSeat);
      return;
    }
    const std::uint64_t start = clock_->Nanoseconds();
    DokoTableController::PollComputerAnnouncements(changed, exceptSeat);
    times_.Add(clock_->Nanoseconds() - start);
  }

 private:
  DecisionClock* clock_;
  DecisionTimes& times_;
};

// How the questions ended, by the kind they settled and the kind after play.
const char* ReservationOf(const DokoTableController& t, std::int32_t settled, std::int32_t kindWord, bool played) {
  const std::int32_t kind = settled & kFourPlayerKindMask;
  if ((kindWord & kKindThrownIn) != 0) return "geschmissen";
  if ((settled & kKindPoverty) != 0) return played ? "armut" : "armut_ungenommen";
  if (t.compulsorySoloGame != 0) return "pflichtsolo";
  if (kind == kKindHochzeit) return "hochzeit";
  if (kind > kKindNormal && kind < kKindHochzeit) return "solo";
  if ((kindWord & kFourPlayerKindMask) != kKindNormal) return "stilles_solo";
  return "gesund";
}

}  // namespace

DokoSelfPlay::DokoSelfPlay(SelfPlayServices& services, const std::int16_t (&codes)[4], DecisionClock* clock)
    : services_(services), clock_(clock), table_(new TimedPollTable(clock, pollTimes_)), signature_(kSignatureOffset) {
  if (GlobalSessionState == nullptr && !CreateSessionAndSettings(1024)) return;
  if (GlobalDokoSettings == nullptr) return;
  std::copy(std::begin(codes), std::end(codes), codes_);
  for (int seat = 1; seat < 4; ++seat) viewPath_ = viewPath_ && codes_[seat] >= 0;
  GlobalSessionState->ownStatistics = 0;
  if (!table_->Setup(GlobalSessionState, GlobalDokoSettings, false, true)) return;
  ready_ = true;
}

DokoSelfPlay::~DokoSelfPlay() = default;

void DokoSelfPlay::Fold(std::uint64_t value) { FoldSignature(signature_, value); }

std::int16_t DokoSelfPlay::RandomLegalCard(std::int16_t seat, const DokoGameCheck& check) {
  DokoTableController& t = *table_;
  const FourPlayerEngine& e = *t.Engine();
  // The cards of the led class when the seat holds one, else every card (the rules' classes), each card
  // once: one pass collects both lists.
  const std::int16_t leader = e.image.trickLeader;
  const std::int16_t led = leader != seat ? e.image.play.trickCards[leader] : std::int16_t{0};
  const int ledClass = led != 0 ? check.ClassOf(led) : -1;
  const std::uint8_t* places = t.deck + kPlacesPerSeat * seat;
  std::int16_t all[kPlacesPerSeat];
  std::int16_t following[kPlacesPerSeat];
  int nAll = 0;
  int nFollowing = 0;
  std::uint64_t seen = 0;
  for (int p = 0; p < kPlacesPerSeat; ++p) {
    const std::int16_t card = places[p];
    if (card < 1 || card > 32 || (seen >> card & 1u) != 0) continue;
    seen |= std::uint64_t{1} << card;
    all[nAll++] = card;
    if (ledClass >= 0 && check.ClassOf(card) == ledClass) following[nFollowing++] = card;
  }
  if (nFollowing > 0) return following[driverRandom_.Next() % nFollowing];
  return nAll == 0 ? std::int16_t{0} : all[driverRandom_.Next() % nAll];
}

void DokoSelfPlay::Booked(std::int16_t seat, DokoGameCheck& check) {
  const int card = check.CardPlayed(*table_, seat);
  Fold(static_cast<std::uint64_t>(seat) << 8 | static_cast<std::uint64_t>(card));
  // An engine seat's card with its reason.
  const FourPlayerEngine& e = *table_->Engine();
  const MoveLog* log = e.SeatMoveLog(seat);
  if (codes_[seat] >= 0 && log != nullptr && log->count > 0) {
    const MoveLogEntry& entry = log->entries[log->count - 1];
    if (entry.card == card) {
      ++reasons_[e.image.gameKind.flags & (kFourPlayerKindMask | kKindPoverty)][entry.reason];
      Fold(entry.reason);
    }
  }
  check.CheckAnnouncements(*table_);
  const AnnouncementList& list = table_->Engine()->image.announcements;
  for (; announcementsSeen_ < list.count && announcementsSeen_ < kMaxAnnouncements; ++announcementsSeen_) {
    const AnnouncementEntry& entry = list.entries[announcementsSeen_];
    Fold(static_cast<std::uint64_t>(entry.level + 16) << 16 | static_cast<std::uint64_t>(entry.seat) << 8 |
         static_cast<std::uint64_t>(check.CardsPlayed()));
  }
}

void DokoSelfPlay::PlayDriverSeat(std::int16_t seat, DokoGameCheck& check) {
  DokoTableController& t = *table_;
  if (codes_[seat] == kScriptedHuman && askHints_) AskHint(t, services_);
  const std::int16_t card = RandomLegalCard(seat, check);
  bool booked = false;
  if (codes_[seat] == kScriptedHuman) {
    HumanAnnouncesBeforeCard(card, check);
    // The human clicks either place of a card it holds twice.
    const bool secondCopy = (driverRandom_.Next() & 1) != 0;
    booked = card != 0 && t.HumanCard(card, seat, secondCopy) == 1;
    if (booked) t.AfterCard(seat, 0);
  } else {
    booked = card != 0 && t.BookChosenCard(seat, card);
  }
  if (!booked) {
    check.Breach("seat " + std::to_string(seat) + ": the table refused a legal card");
    return;
  }
  Booked(seat, check);
}

void DokoSelfPlay::HumanAnnouncesBeforeCard(std::int16_t card, DokoGameCheck& check) {
  DokoTableController& t = *table_;
  FourPlayerEngine& e = *t.Engine();
  // The Sau and the Supersau are asked when the human plays their card while they are still open.
  if (card == kKaroAce && e.sauAnnouncer == -1 && t.rules->withSau != 0 && e.CanAnnounceSau(0) &&
      (driverRandom_.Next() & 1) != 0)
    t.SetSauSeat(0);
  if (card == e.SupersauCard() && e.sauAnnouncer != -1 && e.supersauAnnouncer == -1 && t.rules->withSuperSau != 0 &&
      e.CanAnnounceSupersau(0) && (driverRandom_.Next() & 1) != 0)
    t.SetSupersauSeat(0);
  // The next step of the human's party, as the view's F5 offers it: Re or Kontra, then keine 90.
  std::int16_t next = -1;
  if (t.rules->kontraRe == 0 || !t.NextPossibleAnnouncement(0, next) || driverRandom_.Next() % kHumanAnnounces != 0)
    return;
  const bool firstParty = e.image.seats[0].row[kRowOwnParty] != 0;
  const std::int16_t partyLevel = e.TeamAnnouncementLevel(firstParty);
  const std::int16_t base = firstParty ? 1 : 0;
  std::int16_t level = -1;
  if (partyLevel < base) level = base;
  if (partyLevel == base) level = 2;
  if (level == -1) return;
  const std::int16_t count = e.image.announcements.count;
  if (!t.HumanAnnounces(level)) {
    // Refused ("Tut mir leid. Dies können Sie nicht ansagen!"): nothing may have changed.
    if (e.image.announcements.count != count) check.Breach("a refused announcement was recorded");
    return;
  }
  check.CheckAnnouncements(t);
  bool changed = false;
  t.PollComputerAnnouncements(changed, -1);
  check.CheckAnnouncements(t);
}

void DokoSelfPlay::CheckCompulsorySolos(DokoGameCheck& check) {
  DokoTableController& t = *table_;
  if (gamesInSeries_ == 0) return;
  for (std::int16_t seat = 0; seat < 4; ++seat)
    if (t.solosPlayed[seat] < t.rules->compulsorySoloCount)
      check.Breach("seat " + std::to_string(seat) + " played " + std::to_string(t.solosPlayed[seat]) +
                   " solos in the series");
}

void DokoSelfPlay::PlayEngineSeat(std::int16_t seat, DokoGameCheck& check) {
  DokoTableController& t = *table_;
  for (int ask = 0; ask < kMostAsks && CardOfSeat(t, seat) == 0; ++ask) PlayEngineCard(t, seat, clock_, times_);
  Booked(seat, check);
}

FourPlayerTrickPlay DokoSelfPlay::TrickPlay(DokoGameCheck& check) {
  return {kMostComputerSteps, clock_, &times_, [this, &check](std::int16_t seat) { Booked(seat, check); },
          [this, &check](std::int16_t seat) {
            codes_[seat] >= 0 ? PlayEngineSeat(seat, check) : PlayDriverSeat(seat, check);
          },
          [this, &check] { check.TrickCompleted(*table_); }, [&check](const std::string& what) { check.Breach(what); }};
}

DokoSelfPlayGame DokoSelfPlay::PlayGame(std::uint32_t seed, int ruleRow) {
  DokoTableController& t = *table_;
  DokoSelfPlayGame game;
  game.seed = seed;
  game.ruleRow = ruleRow;
  DokoGameCheck check;

  DokoSettings& rules = *t.rules;
  ApplyDokoRuleRow(kDokoRuleTable[ruleRow % kDokoRuleRows], rules);
  // A compulsory solo of a random seat among 1 to 3 has nobody to choose it: such tables play without.
  for (int seat = 1; seat < 4; ++seat)
    if (codes_[seat] == kRandomPlayer) rules.compulsorySolos = 0;
  // A series of compulsory solos starts with the session.
  if (rules.compulsorySolos != 0 && rules.gameEndMode == 8 && gamesInSeries_ % rules.endAfterGames == 0) {
    CheckCompulsorySolos(check);
    t.NewSession();
  }
  ++gamesInSeries_;
  for (int seat = 0; seat < 4; ++seat) {
    const std::int16_t code = codes_[seat] >= 0 ? codes_[seat]
                              : codes_[seat] == kScriptedHuman ? kHumanSuggestionCode
                                                               : kRandomSeatCode;
    rules.playerCodes[seat] = code;
  }
  // Seats the driver plays (the scripted human, random players) are no computer seats of the table: the
  // table asks them no question and they announce nothing of their own.
  t.SetComputerSeats(codes_[0] >= 0, codes_[1] >= 0, codes_[2] >= 0, codes_[3] >= 0);
  for (std::int16_t seat = 0; seat < 4; ++seat) t.SetSeatPlayer(rules.playerCodes[seat], seat);

  if (ScoreListEntries(t.scoreList) >= kScoreListGames) t.NewScoreList();
  const std::int32_t entriesBefore = ScoreListEntries(t.scoreList);
  std::int32_t totalsBefore[4];
  ScoreListTotals(t, totalsBefore);
  const std::int64_t missesBefore = t.MissCount();

  SeedDeal(services_, driverRandom_, t, seed);
  t.StartNewGame(false);
  check.Dealt(t);
  Fold(seed);
  for (std::uint8_t card : t.savedDeck) Fold(card);
  Fold(static_cast<std::uint64_t>(t.dealer));

  const bool played = RunQuestions(check);
  for (std::int16_t answer : t.answers) Fold(static_cast<std::uint64_t>(answer));
  const std::int32_t settledKind = t.Engine()->image.gameKind.flags;
  Fold(static_cast<std::uint64_t>(settledKind));
  Fold(static_cast<std::uint64_t>(t.DeclarerSeat() + 1));

  announcementsSeen_ = 0;
  if (played) {
    check.Settled(t);
    PlayTricks(t, viewPath_, TrickPlay(check));
  }
  const std::int16_t bockBefore = t.bockGamesLeft;
  const std::int16_t dealerBefore = t.dealer;
  t.GameEndScoring(0, 0);
  check.Scored(t, entriesBefore, totalsBefore, bockBefore);
  // After a solo the dealer deals again when the rules (or the compulsory bit) let the soloist lead.
  const std::int32_t kindWord = t.Engine()->image.gameKind.flags;
  const bool solo = (kindWord & kFourPlayerKindMask) > kKindNormal && (kindWord & kFourPlayerKindMask) < kKindHochzeit;
  const bool back = t.compulsorySoloGame == 0 && solo && ((kindWord & kKindDecided) != 0 || rules.soloistLeads != 0);
  if (t.dealer != (back ? static_cast<std::int16_t>((dealerBefore + 3) & 3) : dealerBefore))
    check.Breach("the dealer after the game is " + std::to_string(t.dealer));

  const FourPlayerEngine& e = *t.Engine();
  game.kind = e.image.gameKind.flags;
  game.declarer = static_cast<std::int16_t>(e.image.declarerSeat);
  game.announcements = e.image.announcements.count;
  game.reservation = ReservationOf(t, settledKind, game.kind, played);
  for (int i = 0; i < std::min<int>(e.image.announcements.count, kMaxAnnouncements); ++i) {
    const std::int16_t level = e.image.announcements.entries[i].level;
    if (level >= 0 && level < DokoSelfPlayGame::kLevels) ++game.announcementsPerLevel[level];
  }
  if (e.sauAnnouncer != -1) ++game.announcementsPerLevel[DokoSelfPlayGame::kSau];
  if (e.supersauAnnouncer != -1) ++game.announcementsPerLevel[DokoSelfPlayGame::kSupersau];
  std::copy(std::begin(t.scoreRecord.winners), std::end(t.scoreRecord.winners), game.winners);
  game.reWon = std::find(std::begin(game.winners), std::end(game.winners), e.image.play.firstTeam[0]) !=
               std::end(game.winners);
  FoldLastScoreEntry(t, game.seatValues, signature_);
  Fold(static_cast<std::uint64_t>(game.kind));
  game.cards = check.CardsPlayed();
  game.misses = t.MissCount() - missesBefore;
  game.breaches = check.Breaches();
  game.firstBreach = check.FirstBreach();
  return game;
}
