// Four-player tables for the tests of the V4 build's common levels: a main engine and a V4 engine over the
// same four-player root (family 1, two copies of each card), each set to the same position by the same
// steps, so that a test asks one operation of both and compares the answers.
//
// A few answers of operations the V4 build does not revise can be set by a test (the game family, a table
// of three, one copy of each card, the split chances, the points the side needs, the substitution hooks):
// the positions where the two builds part are often only reached under another game's answers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "builds/v4/v4_levels.h"
#include "engine/four_player_engine.h"
#include "engine/tests/engine_fixture.h"

class TestFourPlayerEngine : public FourPlayerEngine {
 public:
  struct Stubs {
    int family = -1;          // GameFamily, -1 the engine's own
    bool threeSeats = false;  // SeatCount 3, seats 0..2
    bool oneCopy = false;     // HasTwoCopies false
    int withoutNines = -1;    // IsWithoutNines against the record, -1 the record's
    int variant = -1;         // VariantCode
    float goRound[4] = {-1, -1, -1, -1};  // ProbabilityClassGoesRound of a plain suit, -1 the engine's
    int pointsNeeded = -1;                // PointsToNextTarget
    bool gameFollowRule = false;          // the game level's follow rule plays the lowest card, reason 35
    // Substitution hooks: a replacement card, or -1.
    std::function<std::int16_t(std::int16_t seat, std::int16_t card, std::int16_t& place)> before;
    std::function<std::int16_t(std::int16_t seat, std::int16_t card, std::int16_t winning)> after;
  };

  std::int16_t GameFamily() override {
    return stubs.family >= 0 ? static_cast<std::int16_t>(stubs.family) : FourPlayerEngine::GameFamily();
  }
  std::int16_t SeatCount() override { return stubs.threeSeats ? 3 : FourPlayerEngine::SeatCount(); }
  std::int16_t NextSeat(std::int16_t seat) override {
    if (!stubs.threeSeats) return FourPlayerEngine::NextSeat(seat);
    return static_cast<std::int16_t>(seat >= 2 ? 0 : seat + 1);
  }
  std::int16_t PreviousSeat(std::int16_t seat) override {
    if (!stubs.threeSeats) return FourPlayerEngine::PreviousSeat(seat);
    return static_cast<std::int16_t>(seat <= 0 ? 2 : seat - 1);
  }
  bool HasTwoCopies() override { return !stubs.oneCopy; }
  bool IsWithoutNines() override {
    return stubs.withoutNines >= 0 ? stubs.withoutNines != 0 : FourPlayerEngine::IsWithoutNines();
  }
  std::int16_t VariantCode() override {
    return stubs.variant >= 0 ? static_cast<std::int16_t>(stubs.variant) : FourPlayerEngine::VariantCode();
  }
  float ProbabilityClassGoesRound(std::int16_t cardClass) override {
    if (cardClass >= 0 && cardClass < 4 && stubs.goRound[cardClass] >= 0) return stubs.goRound[cardClass];
    return FourPlayerEngine::ProbabilityClassGoesRound(cardClass);
  }
  std::int16_t PointsToNextTarget(std::int16_t seat) override {
    return stubs.pointsNeeded >= 0 ? static_cast<std::int16_t>(stubs.pointsNeeded)
                                   : FourPlayerEngine::PointsToNextTarget(seat);
  }
  bool GameFollowRule(std::int16_t seat) override {
    if (!stubs.gameFollowRule || image.seats[seat].hand[0] == 0) return false;
    ApplyPlay(seat, 0, move_reason::kNamedCard);
    return true;
  }
  std::int16_t SubstituteCardBeforePlay(std::int16_t seat, std::int16_t card, std::int16_t& place,
                                        std::int16_t winning) override {
    if (stubs.before) return stubs.before(seat, card, place);
    return FourPlayerEngine::SubstituteCardBeforePlay(seat, card, place, winning);
  }
  std::int16_t SubstituteCardAfterPlay(std::int16_t seat, std::int16_t card, std::int16_t winning) override {
    if (stubs.after) return stubs.after(seat, card, winning);
    return FourPlayerEngine::SubstituteCardAfterPlay(seat, card, winning);
  }

  Stubs stubs;
};

using TestV4Engine = V4Levels<TestFourPlayerEngine>;

// Steps that set a position, on either engine.
namespace v4test {

// A new normal game (or the kind given) in the trick given, seat 0 to lead and to move, nobody declared,
// nothing presumed, every seat of strength 1.
void Start(TestFourPlayerEngine& e, std::int32_t kind = kKindNormal, std::int32_t trumpSuit = kKaro, int trick = 1);
void Deal(TestFourPlayerEngine& e, int seat, std::string_view cards, int strength = 1);
// Marks cards as played in earlier tricks (the played masks and the played counts of the seat given).
void MarkPlayed(TestFourPlayerEngine& e, std::string_view cards, int bySeat = -1);
// Lays cards into the current trick from the leader on (marked as played); the next seat is to move.
void Lay(TestFourPlayerEngine& e, int leader, std::string_view cards);
void Presume(TestFourPlayerEngine& e, std::initializer_list<int> partners, std::initializer_list<int> opponents);
void Lists(TestFourPlayerEngine& e, std::initializer_list<int> first, std::initializer_list<int> second);
// Void likelihoods of a seat for the classes Karo, Herz, Pik, Kreuz, trumps.
void Knowledge(TestFourPlayerEngine& e, int seat, std::initializer_list<int> classes);
// The seat's places of its dealt hand, as the cards it played from them ("--" an unplayed place).
void Places(TestFourPlayerEngine& e, int seat, std::string_view cards);

// Every trump of a normal game but the ones listed, as text.
std::string TrumpsBut(std::string_view kept);

// The seat's last move as "card reason", or "none"; a move whose answer disagrees with what it did shows
// that instead.
std::string Played(const TrickEngine& e, int seat);
std::string Try(TrickEngine& e, int seat, const std::function<bool()>& move);

}  // namespace v4test

// Two tables, one per build, bound to the same rules record.
class TwinTables {
 public:
  TwinTables();
  ~TwinTables();

  TestFourPlayerEngine& Main() { return *main_; }
  TestFourPlayerEngine& V4() { return *v4_; }
  // Runs the same steps on both engines.
  void Both(const std::function<void(TestFourPlayerEngine&)>& steps);

  TestRules rules;

 private:
  std::unique_ptr<TestFourPlayerEngine> main_;
  std::unique_ptr<TestFourPlayerEngine> v4_;
};
