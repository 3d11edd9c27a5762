// Headless self-play of Doppelkopf: four seats play seeded deals through the Doppelkopf table's own
// interface, as the table view drives it: the deal, the questions before the first trick, every trick and
// the scoring. Each game is checked by the rules apart from the players (DokoGameCheck) and folded into a
// signature that changes whenever play changes.
//
// A seat is played by the engine under a player code, by `random` (a random legal card, chosen by the
// driver and booked as a card the table is given), or at seat 0 by a scripted human, who plays a random
// legal card through the human's entry, taking either copy of a card it holds twice, and may ask for the
// hint before each card.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "frame/random.h"
#include "games/doko/doko_table_controller.h"
#include "tools/benchlib/decision_times.h"
#include "tools/benchlib/four_player_self_play.h"
#include "tools/benchlib/self_play_services.h"

class DokoGameCheck;

// Seat players that are no engine code.
constexpr std::int16_t kRandomPlayer = -1;
constexpr std::int16_t kScriptedHuman = -2;

struct DokoSelfPlayGame {
  std::uint32_t seed = 0;
  int ruleRow = 0;
  std::int32_t kind = 0;      // the engine's kind word after scoring
  std::int16_t declarer = -1;  // the soloist, -1 in a normal game
  bool reWon = false;         // the first party is among the winners
  std::int16_t seatValues[4] = {};
  std::int16_t winners[3] = {-1, -1, -1};
  std::int16_t announcements = 0;
  // How the questions ended: gesund, hochzeit, solo, stilles_solo, pflichtsolo, armut, armut_ungenommen,
  // geschmissen.
  const char* reservation = "gesund";
  // The announcements by level (0 Kontra, 1 Re, 2..5 keine 90 .. Schwarz), then the Sau and the Supersau.
  static constexpr int kLevels = 6;
  static constexpr int kSau = 6;
  static constexpr int kSupersau = 7;
  std::int16_t announcementsPerLevel[8] = {};
  int cards = 0;
  int breaches = 0;
  std::int64_t misses = 0;
  std::string firstBreach;
};

// How often each reason code was played by an engine seat, per kind word (masked, with the poverty mark).
using DokoReasonCounts = std::map<std::int32_t, std::array<std::int64_t, 256>>;

class DokoSelfPlay {
 public:
  // The services must be installed (InstallServices) before and stay for the whole run. `codes` holds a
  // player code, kRandomPlayer, or (seat 0 only) kScriptedHuman per seat.
  DokoSelfPlay(SelfPlayServices& services, const std::int16_t (&codes)[4], DecisionClock* clock = nullptr);
  ~DokoSelfPlay();
  DokoSelfPlay(const DokoSelfPlay&) = delete;
  DokoSelfPlay& operator=(const DokoSelfPlay&) = delete;

  bool Ready() const { return ready_; }
  // Plays the deal of this seed under the rule row to its end; the same seed, row and players give the
  // same game.
  DokoSelfPlayGame PlayGame(std::uint32_t seed, int ruleRow = 0);

  // The scripted human asks for the hint before each of its cards.
  void AskHints(bool ask) { askHints_ = ask; }

  std::uint64_t Signature() const { return signature_; }
  const DecisionTimes& Times() const { return times_; }
  const DokoReasonCounts& Reasons() const { return reasons_; }
  // One poll of the computer seats' announcements each (with a clock only).
  const DecisionTimes& PollTimes() const { return pollTimes_; }
  DokoTableController& Table() { return *table_; }

 private:
  // How the tricks are played (PlayTricks): the engine's seats by the table, the others by the driver.
  FourPlayerTrickPlay TrickPlay(DokoGameCheck& check);
  void PlayDriverSeat(std::int16_t seat, DokoGameCheck& check);
  // The scripted human's announcements and Sau before its card.
  void HumanAnnouncesBeforeCard(std::int16_t card, DokoGameCheck& check);
  // The questions before the first trick (doko_questions_driver.cpp); false when the deal ends unplayed.
  bool RunQuestions(DokoGameCheck& check);
  void AskComputers(std::int16_t from, std::int16_t until, DokoPhase question, bool& ended);
  void YesNoQuestion(DokoPhase question);
  bool SoloChoice(DokoGameCheck& check, bool withMarriage, bool forced);
  void HumanReturnsPovertyCards(DokoGameCheck& check);
  bool HumanWantsSolo();
  bool HumanMustReserve();
  bool IsDriverSeat(std::int16_t seat) const;
  // At the end of a series with compulsory solos: every engine seat has played its solos.
  void CheckCompulsorySolos(DokoGameCheck& check);
  void PlayEngineSeat(std::int16_t seat, DokoGameCheck& check);
  void Booked(std::int16_t seat, DokoGameCheck& check);
  // A legal card by the rules of the check, chosen with the driver's own generator.
  std::int16_t RandomLegalCard(std::int16_t seat, const DokoGameCheck& check);
  void Fold(std::uint64_t value);

  DecisionTimes pollTimes_;
  DokoReasonCounts reasons_;
  SelfPlayServices& services_;
  DecisionClock* clock_;
  std::unique_ptr<DokoTableController> table_;
  std::int16_t codes_[4] = {};
  bool viewPath_ = true;
  bool askHints_ = false;
  bool ready_ = false;
  RandomGenerator driverRandom_{1};
  std::int16_t announcementsSeen_ = 0;
  std::int64_t gamesInSeries_ = 0;
  std::uint64_t signature_;
  DecisionTimes times_;
};
