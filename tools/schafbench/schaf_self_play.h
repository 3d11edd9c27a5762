// Headless self-play of Schafkopf: four seats play seeded deals through the Schafkopf table's own
// interface, as the table view drives it: the deal, the questions before the first trick (the play
// question, the compulsory solo, the declarations, the called As), a deal everybody passed, every trick
// and the scoring. Each game is checked by the rules apart from the players (SchafGameCheck) and folded
// into a signature that changes whenever play changes.
//
// A seat is played by the engine under a player code, by `random` (it passes unless a rule makes it play,
// never doubles and plays a random allowed card, chosen by the driver and booked as a card the table is
// given), or at seat 0 by a scripted human, who answers the questions through the human's entries with the
// engine's suggestions, may say Kontra, Re, Supra or Resupra, plays a random allowed card through the
// human's entry and may ask for the hint before each card.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "frame/random.h"
#include "tools/benchlib/decision_times.h"
#include "tools/benchlib/four_player_self_play.h"
#include "tools/benchlib/self_play_services.h"

class SchafTableController;
class SchafGameCheck;
class SchafBenchTable;

// Seat players that are no engine code.
constexpr std::int16_t kSchafRandomPlayer = -1;
constexpr std::int16_t kSchafScriptedHuman = -2;
// A seed whose deals everybody passes this often in a row stops: "neu austeilen" with four seats that
// never play deals for ever.
constexpr int kMostPassedDeals = 16;

struct SchafSelfPlayGame {
  std::uint32_t seed = 0;
  int ruleRow = 0;
  std::int32_t kind = 0;       // the engine's kind word after scoring (0 when every deal was passed)
  std::int32_t settledKind = 0;  // the kind word the questions settled, before the first card
  std::int16_t declarer = -1;  // the declarer or caller, -1 in Ramsch and Leaster
  bool declarerWon = false;    // the declarer is among the winners
  std::int16_t seatValues[4] = {};
  std::int16_t winners[3] = {-1, -1, -1};
  std::int16_t doublings = 0;
  int passedDeals = 0;          // deals everybody passed before the game (or before the stop)
  bool stopped = false;         // every deal passed up to kMostPassedDeals
  int cards = 0;
  int breaches = 0;
  std::int64_t misses = 0;
  std::string firstBreach;
};

// How often each reason code was played by an engine seat, per kind word (masked with the all-passed and
// Tout flags).
using SchafReasonCounts = std::map<std::int32_t, std::array<std::int64_t, 256>>;

class SchafSelfPlay {
 public:
  // The services must be installed (InstallServices) before and stay for the whole run. `codes` holds a
  // player code, kSchafRandomPlayer, or (seat 0 only) kSchafScriptedHuman per seat.
  SchafSelfPlay(SelfPlayServices& services, const std::int16_t (&codes)[4], DecisionClock* clock = nullptr);
  ~SchafSelfPlay();
  SchafSelfPlay(const SchafSelfPlay&) = delete;
  SchafSelfPlay& operator=(const SchafSelfPlay&) = delete;

  bool Ready() const { return ready_; }
  // Plays the deals of this seed under the rule row until a game is played (or the passed deals stop);
  // the same seed, row and players give the same game.
  SchafSelfPlayGame PlayGame(std::uint32_t seed, int ruleRow = 0);

  // The scripted human asks for the hint before each of its cards.
  void AskHints(bool ask) { askHints_ = ask; }
  // The pot goes on from game to game, as at the table; else each seed puts 0 to 2 stakes into it.
  void CarryPot(bool carry) { carryPot_ = carry; }
  // Each game has a Rufspiel tariff ("Grundwert:") of its own, chosen by its seed, as when a person
  // changes the rates between games.
  void VaryBaseTariff(bool vary) { varyBaseTariff_ = vary; }

  std::uint64_t Signature() const { return signature_; }
  const DecisionTimes& Times() const { return times_; }
  const SchafReasonCounts& Reasons() const { return reasons_; }
  SchafTableController& Table();

 private:
  // The questions before the first trick as the view asks them; true when a game is to be played.
  bool RunQuestions(SchafGameCheck& check);
  void PlayAnswers();
  void CompulsoryAnswers();
  void Declarations();
  void HumanDeclares();
  void HumanCalls();
  // How the tricks are played (PlayTricks): the engine's seats by the table, the others by the driver.
  FourPlayerTrickPlay TrickPlay(SchafGameCheck& check);
  void PlayDriverSeat(std::int16_t seat, SchafGameCheck& check);
  void PlayEngineSeat(std::int16_t seat, SchafGameCheck& check);
  void Booked(std::int16_t seat, SchafGameCheck& check, bool byEngine);
  // A card the check's rules allow, chosen with the driver's own generator.
  std::int16_t RandomLegalCard(std::int16_t seat, const SchafGameCheck& check);
  bool IsDriverSeat(std::int16_t seat) const { return codes_[seat] < 0; }
  void Fold(std::uint64_t value);

  SelfPlayServices& services_;
  DecisionClock* clock_;
  std::unique_ptr<SchafBenchTable> table_;
  std::int16_t codes_[4] = {};
  bool viewPath_ = true;
  bool askHints_ = false;
  bool carryPot_ = false;
  bool varyBaseTariff_ = false;
  bool ready_ = false;
  RandomGenerator driverRandom_{1};
  std::uint64_t signature_;
  DecisionTimes times_;
  SchafReasonCounts reasons_;
};
