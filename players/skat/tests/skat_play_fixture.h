// Positions for the Skat card-choice routines: real hands, played cards and a trick in progress, with the
// engine's judgements that a routine only combines (whether the side is strong in trumps, the risk of a
// class, the losing cards, sure top cards) fixed by the test where it says so.
//
// The Skat lead, follow, trump and discard rules the routines hand over to are stubs here: each notes
// that it was asked and plays nothing, or plays the card the test gives it with reason 99, so that a test
// shows which rule a routine reached and in which order. A core move named in `refused` is noted and
// plays nothing; every other core move plays as the engine does.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "players/skat/tests/skat_fixture.h"

// Logged for a card taken from plays, whether a stubbed rule or a core move asked for it, so
// Played shows that the test and not the engine chose it.
constexpr std::int16_t kStubReason = 99;

// The core routines reach these overrides through virtual calls, so a move asked for from inside
// another core move is noted as well, after the one that called it. Overrides that pass a call on
// name SkatEngine:: explicitly; a plain call would dispatch back to the override and recurse
// without end. The public fields are the script, and SkatPlayTest::Game puts them back to their
// resting values.
class PlayTestEngine : public TestSkatEngine {
 public:
  // --- Judgements a test may fix.
  std::optional<bool> favour;
  // Indexed by card class. Unset leaves the class to the core, so one class can be fixed while the
  // others are still rated from the cards.
  std::optional<bool> risk[kClassCount];
  // One number for whichever seat is asked about.
  std::optional<std::int16_t> losing;
  std::optional<bool> sureTop[kClassCount];
  // Fixed as a pair: there is no way to fix one count and leave the other to the core.
  std::optional<std::array<std::int16_t, 2>> sureTrumps;  // the seat's and its partner's
  std::optional<bool> opponentStillToPlay;
  std::optional<bool> trickSafe;
  std::optional<bool> partnerWinning;
  std::optional<bool> partnerStillToPlay;
  std::optional<bool> partnerTakesFullCard;
  std::optional<bool> partnerHoldsTopTrump;
  // The answers of the rules that are tests.
  std::int16_t partnerVoidSuitOut = -1;  // FindSuitPartnerVoid: the suit's cards out, -1 no suit
  // Card classes, with -1 for an empty slot; the number of suits reported is derived from these
  // two.
  std::array<std::int16_t, 2> runningSuits = {-1, -1};
  // Handed back by DecideTrumpSubstitution as it stands. Unlike the optional judgements, this has
  // no state that asks the core.
  std::int16_t trumpSubstitution = -1;
  bool trumpLeadCheap = false;

  // Rule or move name -> the card it plays (rules: reason 99).
  std::map<std::string, std::int16_t> plays;
  // Read by Move and not by Rule, since an unscripted rule declines anyway. A name that is also in
  // plays still plays its card, because plays is looked up first.
  std::set<std::string> refused;
  // Names in the order asked, including those that declined. SkatPlayTest::Move empties the list,
  // so calls made while setting up do not show.
  std::vector<std::string> calls;

  // The condition asks whether a value is set, not what it is: favour = false returns false and
  // does not fall through to the core.
  bool IsPartnerTrumpStrong() override { return favour ? *favour : SkatEngine::IsPartnerTrumpStrong(); }
  // The range check comes before the index, so a class outside 0 to kClassCount - 1 goes to the
  // core instead of reading past the array.
  bool RateClassRisk(std::int16_t c) override {
    return c >= 0 && c < kClassCount && risk[c] ? *risk[c] : SkatEngine::RateClassRisk(c);
  }
  std::int16_t CountLosingCards(std::int16_t seat) override {
    return losing ? *losing : SkatEngine::CountLosingCards(seat);
  }
  // Same range check and fallback as RateClassRisk, on its own array: fixing the risk of a class
  // says nothing about its top card.
  bool HoldsSureTopCard(std::int16_t c) override {
    return c >= 0 && c < kClassCount && sureTop[c] ? *sureTop[c] : SkatEngine::HoldsSureTopCard(c);
  }
  void CountSureTrumps(std::int16_t seat, std::int16_t partner, std::int16_t& own, std::int16_t& other) override;
  bool IsOpponentStillToPlay() override;
  bool IsTrickSafeForPartner() override { return trickSafe ? *trickSafe : SkatEngine::IsTrickSafeForPartner(); }
  bool IsPartnerWinningTrick() override;
  bool IsPartnerStillToPlay() override;
  bool CanPartnerTakeFullCard(std::int16_t seat, std::int16_t card) override;
  bool PartnerHoldsTopTrump() override;

  // --- The Skat rules (stubs).
  bool LeadThroughDeclarer(std::int16_t s) override { return Rule("LeadThroughDeclarer", s); }
  bool ReturnPartnerLead(std::int16_t s) override { return Rule("ReturnPartnerLead", s); }
  bool ReturnPartnerLeadTrick2to5(std::int16_t s) override { return Rule("ReturnPartnerLeadTrick2to5", s); }
  bool ReturnPartnerLeadEarly(std::int16_t s) override { return Rule("ReturnPartnerLeadEarly", s); }
  bool ReturnPartnerSuitOverDeclarer(std::int16_t s) override { return Rule("ReturnPartnerSuitOverDeclarer", s); }
  bool LeadShortestSideSuitForPartner(std::int16_t s) override { return Rule("LeadShortestSideSuitForPartner", s); }
  bool LeadSuitPartnerVoid(std::int16_t s) override { return Rule("LeadSuitPartnerVoid", s); }
  // A question as well as a rule: it is noted in calls but answers from partnerVoidSuitOut and
  // plays no card.
  bool FindSuitPartnerVoid(std::int16_t, std::int16_t& out) override;
  bool LeadSuitPartnerCanTake(std::int16_t s) override { return Rule("LeadSuitPartnerCanTake", s); }
  // The flag becomes part of the name, so the two forms are separate keys: a card scripted for
  // "LeadForPartnerToRuff" is not played when the call comes with the flag set.
  bool LeadForPartnerToRuff(std::int16_t s, bool f) override {
    return Rule(f ? "LeadForPartnerToRuff force" : "LeadForPartnerToRuff", s);
  }
  // The flag is dropped, so a test sees that the rule was reached but not with which value.
  bool LeadSafeSuitAfterTrick3(std::int16_t s, bool) override { return Rule("LeadSafeSuitAfterTrick3", s); }
  bool PlayLongSuitTenForPartner(std::int16_t s) override { return Rule("PlayLongSuitTenForPartner", s); }
  // Answers from runningSuits without a note in calls, so a test cannot see from Calls that it was
  // asked.
  void FindLikelyRunningSuits(std::int16_t, std::int16_t& count, std::int16_t& first, std::int16_t& second) override;
  bool LeadSideSuitWithTopCards(std::int16_t s, std::int16_t) override { return Rule("LeadSideSuitWithTopCards", s); }
  bool LeadFromSequence(std::int16_t s) override { return Rule("LeadFromSequence", s); }
  bool LeadMarkedSingletonSuit(std::int16_t s) override { return Rule("LeadMarkedSingletonSuit", s); }
  bool LeadSingleSideAce(std::int16_t s) override { return Rule("LeadSingleSideAce", s); }
  bool LeadAceTenDoubleton(std::int16_t s) override { return Rule("LeadAceTenDoubleton", s); }
  bool LeadLowFromShortSuit(std::int16_t s) override { return Rule("LeadLowFromShortSuit", s); }
  // The excluded class goes into the noted name, which lets a test check which class the caller
  // ruled out.
  bool LeadLowestNineToKing(std::int16_t s, std::int16_t excluded) override;
  bool LeadSuitForDefence(std::int16_t s) override { return Rule("LeadSuitForDefence", s); }
  bool LeadSuitAfterFourthTrick(std::int16_t s) override { return Rule("LeadSuitAfterFourthTrick", s); }
  // Here the suffix is "flag" where LeadForPartnerToRuff uses "force"; plays is matched on the
  // whole text, so the key needs the right word.
  bool TryLongSuitLead(std::int16_t s, bool f) override {
    return Rule(f ? "TryLongSuitLead flag" : "TryLongSuitLead", s);
  }
  bool LeadLongOrShortSuit(std::int16_t s, bool, bool) override { return Rule("LeadLongOrShortSuit", s); }
  bool LeadAfterOwnLead(std::int16_t s) override { return Rule("LeadAfterOwnLead", s); }
  bool LeadSuitOfTrickLedByOthers(std::int16_t s) override { return Rule("LeadSuitOfTrickLedByOthers", s); }
  // The class and card arguments are left unnamed because the stub has no use for them; a test
  // that must check them needs them added to the name, as LeadLowestNineToKing does.
  bool FollowWithAceWithoutTen(std::int16_t s, std::int16_t, std::int16_t, std::int16_t) override {
    return Rule("FollowWithAceWithoutTen", s);
  }
  bool FollowWithTenAfterAce(std::int16_t s, std::int16_t, std::int16_t, std::int16_t) override {
    return Rule("FollowWithTenAfterAce", s);
  }
  // The lowest Bube, reason 39, as the rule plays it.
  bool PlayHighTrumpOnly(std::int16_t s) override;
  bool TakeWithTrumpOverPartner(std::int16_t s, std::int16_t) override { return Rule("TakeWithTrumpOverPartner", s); }
  bool TakeWithBubeLate(std::int16_t s, std::int16_t) override { return Rule("TakeWithBubeLate", s); }
  bool OvertakeTrumpInThirdPosition(std::int16_t s, std::int16_t) override {
    return Rule("OvertakeTrumpInThirdPosition", s);
  }
  bool TakeTrickCheaply(std::int16_t s, std::int16_t, std::int16_t) override { return Rule("TakeTrickCheaply", s); }
  bool DrawTrumpsLate(std::int16_t s, bool) override { return Rule("DrawTrumpsLate", s); }
  bool TryOvertakeInSuitGame(std::int16_t s, std::int16_t) override { return Rule("TryOvertakeInSuitGame", s); }
  bool TakeWithBubeEarly(std::int16_t s, std::int16_t) override { return Rule("TakeWithBubeEarly", s); }
  bool PlayTrumpBelowAceOrTen(std::int16_t s, std::int16_t) override { return Rule("PlayTrumpBelowAceOrTen", s); }
  bool CheckLedSuitHistory(std::int16_t s, std::int16_t, std::int16_t, std::int16_t, bool, bool) override {
    return Rule("CheckLedSuitHistory", s);
  }
  // Answers without a note in calls, and the same for whatever arguments the caller passes.
  std::int16_t DecideTrumpSubstitution(std::int16_t, std::int16_t) override { return trumpSubstitution; }
  bool IsTrumpLeadCheap(std::int16_t, std::int16_t, std::int16_t) override { return trumpLeadCheap; }
  // Differs from the core move ChooseDiscard by one word. A script under the wrong one of the two
  // names is not reported, it just does not take effect.
  bool ChooseDiscardCard(std::int16_t s) override { return Rule("ChooseDiscardCard", s); }
  bool DiscardFromShortSuit(std::int16_t s, std::int16_t) override { return Rule("DiscardFromShortSuit", s); }
  bool CollectSingletonLowCards(std::int16_t s) override { return Rule("CollectSingletonLowCards", s); }
  bool PlaySingletonSuitCard(std::int16_t s) override { return Rule("PlaySingletonSuitCard", s); }
  bool DiscardWhereDeclarerIsVoid(std::int16_t s) override { return Rule("DiscardWhereDeclarerIsVoid", s); }

  // --- Core moves a test may refuse (noted either way).
  bool PlayTrumpLead(std::int16_t s) override {
    // The lambda captures by reference, which holds because Move runs it before returning and does
    // not store it.
    return Move("PlayTrumpLead", s, [&] { return SkatEngine::PlayTrumpLead(s); });
  }
  bool DrawTrumpsWithHighTrump(std::int16_t s, bool a, bool b) override {
    // Both flags reach the core but not the noted name, so Calls reads the same for each
    // combination.
    return Move("DrawTrumpsWithHighTrump", s, [&] { return SkatEngine::DrawTrumpsWithHighTrump(s, a, b); });
  }
  bool PlaySureCard(std::int16_t s, bool any) override {
    return Move("PlaySureCard", s, [&] { return SkatEngine::PlaySureCard(s, any); });
  }
  bool PlaySafestPlainCard(std::int16_t s, bool f) override {
    // Scripting or refusing the forced form needs the name with " force"; refusing
    // "PlaySafestPlainCard" alone lets the forced call through to the core.
    return Move(f ? "PlaySafestPlainCard force" : "PlaySafestPlainCard", s,
                [&] { return SkatEngine::PlaySafestPlainCard(s, f); });
  }
  // The flag is passed on but not noted, unlike in PlaySafestPlainCard, so one key covers both
  // forms.
  bool PlaySingleAceEarly(std::int16_t s, bool f) override {
    return Move("PlaySingleAceEarly", s, [&] { return SkatEngine::PlaySingleAceEarly(s, f); });
  }
  // The one move here without a seat argument. A scripted card is played for the seat to move, so
  // SkatPlayTest::Move must have set that seat first.
  bool LeadLowCard() override {
    return Move("LeadLowCard", Mover(), [&] { return SkatEngine::LeadLowCard(); });
  }
  bool PlayLowestPlainCard(std::int16_t s) override {
    return Move("PlayLowestPlainCard", s, [&] { return SkatEngine::PlayLowestPlainCard(s); });
  }
  bool PlayLastTrumps(std::int16_t s) override {
    return Move("PlayLastTrumps", s, [&] { return SkatEngine::PlayLastTrumps(s); });
  }
  bool PlayLastSureTrump(std::int16_t s) override {
    return Move("PlayLastSureTrump", s, [&] { return SkatEngine::PlayLastSureTrump(s); });
  }
  bool PlayDealtSingleton(std::int16_t s) override {
    return Move("PlayDealtSingleton", s, [&] { return SkatEngine::PlayDealtSingleton(s); });
  }
  // Names are matched whole, so refusing "TrumpTrick" does not refuse this move.
  bool TrumpTrickPlain(std::int16_t s, std::int16_t w) override {
    return Move("TrumpTrickPlain", s, [&] { return SkatEngine::TrumpTrickPlain(s, w); });
  }
  bool TrumpTrick(std::int16_t s, std::int16_t w, bool f) override {
    return Move("TrumpTrick", s, [&] { return SkatEngine::TrumpTrick(s, w, f); });
  }
  bool FollowStrategy(std::int16_t s, std::int16_t w) override {
    return Move("FollowStrategy", s, [&] { return SkatEngine::FollowStrategy(s, w); });
  }
  // Noted apart from FollowStrategy; a test that wants neither must put both names in refused.
  bool FollowStrategyGuarded(std::int16_t s, std::int16_t w, bool f) override {
    return Move("FollowStrategyGuarded", s, [&] { return SkatEngine::FollowStrategyGuarded(s, w, f); });
  }
  bool TakeTrickSensibly(std::int16_t s, std::int16_t w) override {
    return Move("TakeTrickSensibly", s, [&] { return SkatEngine::TakeTrickSensibly(s, w); });
  }
  bool TakeWithSureCard(std::int16_t s, std::int16_t c, std::int16_t w) override {
    return Move("TakeWithSureCard", s, [&] { return SkatEngine::TakeWithSureCard(s, c, w); });
  }
  // The class and the card to beat go to the core only. With a script the given card is played
  // whatever they are.
  bool TryToTakeTrick(std::int16_t s, std::int16_t c, std::int16_t w) override {
    return Move("TryToTakeTrick", s, [&] { return SkatEngine::TryToTakeTrick(s, c, w); });
  }
  bool TakeBecauseWeWin(std::int16_t s, std::int16_t w) override {
    return Move("TakeBecauseWeWin", s, [&] { return SkatEngine::TakeBecauseWeWin(s, w); });
  }
  bool TakeWithSureTrumps(std::int16_t s, std::int16_t w) override {
    return Move("TakeWithSureTrumps", s, [&] { return SkatEngine::TakeWithSureTrumps(s, w); });
  }
  bool TakeWithTrumpOverSmallTrumps(std::int16_t s, std::int16_t w) override {
    return Move("TakeWithTrumpOverSmallTrumps", s, [&] { return SkatEngine::TakeWithTrumpOverSmallTrumps(s, w); });
  }
  bool ChooseFollowCard(std::int16_t s, std::int16_t w) override {
    return Move("ChooseFollowCard", s, [&] { return SkatEngine::ChooseFollowCard(s, w); });
  }
  // The flag is not part of the name, so a refusal blocks the call with either value.
  bool ChoosePlainCard(std::int16_t s, bool f) override {
    return Move("ChoosePlainCard", s, [&] { return SkatEngine::ChoosePlainCard(s, f); });
  }
  bool ChooseDiscard(std::int16_t s) override {
    return Move("ChooseDiscard", s, [&] { return SkatEngine::ChooseDiscard(s); });
  }
  bool DiscardPointsToReachTarget(std::int16_t s) override {
    return Move("DiscardPointsToReachTarget", s, [&] { return SkatEngine::DiscardPointsToReachTarget(s); });
  }
  bool RateCardChoice(std::int16_t s, bool f) override {
    // As with PlaySafestPlainCard, the forced form has its own name and needs its own entry in
    // plays or refused.
    return Move(f ? "RateCardChoice force" : "RateCardChoice", s, [&] { return SkatEngine::RateCardChoice(s, f); });
  }
  bool DiscardForPartner(std::int16_t s) override {
    return Move("DiscardForPartner", s, [&] { return SkatEngine::DiscardForPartner(s); });
  }
  bool LeadFromSingletonSuit(std::int16_t s, bool f) override {
    return Move("LeadFromSingletonSuit", s, [&] { return SkatEngine::LeadFromSingletonSuit(s, f); });
  }
  bool DiscardFromSingletonSuit(std::int16_t s, std::int16_t p, std::int16_t pos) override {
    return Move("DiscardFromSingletonSuit", s, [&] { return SkatEngine::DiscardFromSingletonSuit(s, p, pos); });
  }
  bool LeadMiddleTrump(std::int16_t s, bool a, bool b) override {
    return Move("LeadMiddleTrump", s, [&] { return SkatEngine::LeadMiddleTrump(s, a, b); });
  }
  bool PlayTopValueTrump(std::int16_t s, bool f) override {
    return Move("PlayTopValueTrump", s, [&] { return SkatEngine::PlayTopValueTrump(s, f); });
  }
  bool PlayLowFromSuitChoice(std::int16_t s) override {
    return Move("PlayLowFromSuitChoice", s, [&] { return SkatEngine::PlayLowFromSuitChoice(s); });
  }
  bool PlayMostPointsOfSuit(std::int16_t s) override {
    return Move("PlayMostPointsOfSuit", s, [&] { return SkatEngine::PlayMostPointsOfSuit(s); });
  }
  bool RuffRiskySuit(std::int16_t s, std::int16_t w) override {
    return Move("RuffRiskySuit", s, [&] { return SkatEngine::RuffRiskySuit(s, w); });
  }
  // Not the same move as PlayLastTrumps, which takes no card to beat; the names differ by one
  // letter, so check the key when a script has no effect.
  bool PlayLastTrump(std::int16_t s, std::int16_t w) override {
    return Move("PlayLastTrump", s, [&] { return SkatEngine::PlayLastTrump(s, w); });
  }
  bool PlayCheaperOfLastTwoTrumps(std::int16_t s, std::int16_t w) override {
    return Move("PlayCheaperOfLastTwoTrumps", s, [&] { return SkatEngine::PlayCheaperOfLastTwoTrumps(s, w); });
  }
  bool PlayHighTrumpKeepingTen(std::int16_t s, std::int16_t w) override {
    return Move("PlayHighTrumpKeepingTen", s, [&] { return SkatEngine::PlayHighTrumpKeepingTen(s, w); });
  }
  bool PlayMiddleTrump(std::int16_t s, std::int16_t w) override {
    return Move("PlayMiddleTrump", s, [&] { return SkatEngine::PlayMiddleTrump(s, w); });
  }
  bool PlaySmallTrump(std::int16_t s, bool f) override {
    return Move("PlaySmallTrump", s, [&] { return SkatEngine::PlaySmallTrump(s, f); });
  }
  bool PlaySecondHighestInLongSuit(std::int16_t s, std::int16_t c) override {
    return Move("PlaySecondHighestInLongSuit", s, [&] { return SkatEngine::PlaySecondHighestInLongSuit(s, c); });
  }
  bool PlayTopTrumpBeforeTwin(std::int16_t s) override {
    return Move("PlayTopTrumpBeforeTwin", s, [&] { return SkatEngine::PlayTopTrumpBeforeTwin(s); });
  }

 private:
  // Reads the seat that SkatPlayTest::Move stored, or the engine's own later value if play has
  // moved on.
  std::int16_t Mover() const { return image.play.seatToMove; }
  bool Rule(const char* name, std::int16_t seat);
  // Runs one core move under the script. The name is noted first, so a refused move still shows in
  // calls; then a scripted card wins over a refusal, and a refusal wins over the core. With
  // "TrumpTrick" in both plays and refused, the scripted card is played with reason 99.
  template <class Real>
  bool Move(const char* name, std::int16_t seat, Real&& real) {
    calls.emplace_back(name);
    const auto it = plays.find(name);
    // The result is final: if PlayCard returns false the move declines, and the core version is
    // not tried in its place.
    if (it != plays.end()) return PlayCard(seat, it->second, kStubReason);
    if (refused.count(name) != 0) return false;
    return real();
  }
};

// Seat 0 declares unless a test says otherwise.
class SkatPlayTest : public ::testing::Test {
 protected:
  // Binds the settings and starts a Kreuz suit game with seat 0 declaring, so a test that needs
  // just that can go straight to Hand.
  SkatPlayTest();

  // A new deal of the game kind, the declarer and the trick number; every fixed judgement released.
  void Game(std::int32_t flags, std::int32_t trumpSuit, std::int16_t declarer = 0, std::int16_t trick = 1);
  // The seat's hand (a short hand for the later tricks) and its playing-style code.
  void Hand(std::int16_t seat, const char* cards, std::int16_t code = 12);
  // Cards gone in earlier tricks.
  void Gone(const char* cards);
  // An earlier trick: the leader and the cards from the leader on, and its winner.
  void Earlier(int trick, std::int16_t leader, const char* cards, std::int16_t winner);
  // The current trick: its leader and the cards played so far, from the leader on.
  void Trick(std::int16_t leader, const char* cards = "");
  // The seat to move, with its side as the position analysis sees it and the two flags of the trick.
  void Move(std::int16_t seat, bool takeFlag = false, bool followFlag = false);
  // Sets how likely the seat is taken to be void in the class. It leaves the seat's hand alone, so
  // the belief may differ from the cards held.
  void Void(std::int16_t seat, std::int16_t cardClass, std::int16_t likelihood = 100);

  // The seat's last card as "card reason", or "none".
  std::string Played(std::int16_t seat);
  // The rules and moves asked, in order.
  std::string Calls() const;
  // Worked out by the engine from the trick cards at the time of the call, so ask before a move to
  // get the card to beat and after it to see whether the move took the lead.
  std::int16_t Winning() { return engine.WinningCardOfTrick(); }
  // Gives kNoCard while the leader has not played, as after Trick with no cards.
  std::int16_t Led() const { return engine.image.play.trickCards[engine.image.trickLeader]; }

  // Declared before the engine, which is given its address: members are destroyed in reverse
  // order, so the settings outlive the engine. Changes made by a test are written to this same
  // object.
  SettingsImage settings{};
  PlayTestEngine engine;
};
