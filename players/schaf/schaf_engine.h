// The Schafkopf engine: four seats, one copy of every card, eight cards each (six with the short deck).
// The first level knows the Schafkopf rules: the trumps and card orders of every game kind, the called As
// and the partnership it hides, the legality of a card under the called-suit rules, the game choice of a
// computer seat and its doublings. It reads its own settings record besides the Doppelkopf rules record of
// the lower levels. The levels above it add the card choice and the scoring.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/four_player_engine.h"
#include "engine/game_score_record.h"
#include "frame/settings_records.h"

// A call: the called suit (0..3, -1 none), a flag set when the caller does not hold the called card, and
// the called rank value (8, the As: the called card is 8 x suit + rank value).
struct SchafBidEntry {
  std::int16_t suit = -1;
  std::int16_t flag = 0;
  std::int16_t rank = -1;

  static void Assign(SchafBidEntry& destination, const SchafBidEntry& source) { destination = source; }
};
constexpr std::int16_t kCalledRankAce = 8;

// A suit number, Karo to Kreuz (not the trump class nor "none").
constexpr bool IsSuitNumber(std::int32_t suit) { return suit >= kKaro && suit <= kKreuz; }
// The card lies in the seat's hand.
inline bool HandHoldsCard(const EngineSeatBlock& block, std::int16_t card) {
  for (std::uint8_t place : block.hand)
    if (place == card) return true;
  return false;
}

// One seat's call record: its call, a word cleared at every game and twenty words cleared by binding.
struct SchafCallRecord {
  SchafBidEntry call;
  std::int16_t gameWord = 0;
  std::int16_t words[20] = {};
};
static_assert(sizeof(SchafCallRecord) == 48);

// What the Schafkopf levels add to the engine object (356 bytes in a game file, laid down by
// VisitSchafLevelState). The fifth call record and the spare words are kept for the file.
struct SchafLevelState {
  std::int16_t spareWord = 0;
  std::int16_t allPassMode = 0;  // 0 deal again, 1 Mußspiel, 2 Ramsch, 3 Leaster
  std::int16_t seatCount = 4;
  SchafBidEntry currentCall;
  std::int16_t laufende = 0;  // signed count of the running game
  SchafCallRecord callRecords[5];
  std::int16_t pot = 0;  // stakes, kept across games until a Rufspiel takes them
  // The seats that said "Stock" in this game, a bit each: their stakes go into the pot when it is booked.
  std::int16_t stockSeats = 0;
  // The pot before the last game's end, and what that end booked (SchafGameEnd): taking its entry back
  // puts the pot back as well.
  std::int16_t potBeforeGameEnd = 0;
  std::int16_t lastGameEnd = 0;
  // The money the pot holds: what its stakes were worth when they were paid in, whatever the tariffs did
  // since; and that money before the last game's end.
  std::int32_t potMoney = 0;
  std::int32_t potMoneyBeforeGameEnd = 0;
  // 1: the two words above hold the pot's money. 0 in a file written before the pot kept its money: its
  // stakes are worth what a stake is worth at the file's tariff (SchafEngine::ValuePotAtTariff).
  std::int16_t potMoneyKept = 1;
  std::int16_t spareBlock[42] = {};
};
constexpr std::size_t kSchafLevelStateBytes = 356;
// The pot never holds more stakes than this (whatever their worth).
constexpr std::int16_t kSchafPotLimit = 0x4000;
// What the last game's end booked.
enum SchafGameEnd : std::int16_t {
  kGameEndUnknown = 0,  // none since the last new game (or a file that does not say)
  kGameEndBooked = 1,   // an entry, with the pot as the game left it
  kGameEndNothing = 2,  // nothing: the deal was dealt again
};

template <class Layout, class Record>
void VisitSchafLevelState(Layout& l, Record& r) {
  l.Field(0, r.spareWord);
  l.Field(2, r.allPassMode);
  l.Field(4, r.seatCount);
  l.Field(6, r.currentCall.suit);
  l.Field(8, r.currentCall.flag);
  l.Field(10, r.currentCall.rank);
  l.Field(12, r.laufende);
  for (std::size_t i = 0; i < 5; ++i) {
    const std::size_t at = 14 + 48 * i;
    l.Field(at, r.callRecords[i].call.suit);
    l.Field(at + 2, r.callRecords[i].call.flag);
    l.Field(at + 4, r.callRecords[i].call.rank);
    l.Field(at + 6, r.callRecords[i].gameWord);
    l.Field(at + 8, r.callRecords[i].words);
  }
  l.Field(254, r.pot);
  l.Field(256, r.stockSeats);
  l.Field(258, r.potBeforeGameEnd);
  l.Field(260, r.lastGameEnd);
  l.Field(262, r.potMoney);
  l.Field(266, r.potMoneyBeforeGameEnd);
  l.Field(270, r.potMoneyKept);
  l.Field(272, r.spareBlock);
}

// The answers of SchafEngineRules::IsLegalCard. Only kCardLegal allows a card; 2 to 5 name the called-suit
// rule that refuses it.
enum SchafCardLegality : std::int16_t {
  kCardIllegal = 0,
  kCardLegal = 1,
  kCardMustPlayCalledAce = 2,          // the called suit is led (or led by the seat): its As must come
  kCardCallerMayNotLeadCalledSuit = 3,  // the caller leads the called suit before it was led
  kCardCalledAceNotDiscarded = 4,      // the called As is not thrown on another suit before the last trick
  kCardCallerKeepsCalledSuit = 5,      // the caller keeps its only card of the called suit
};

// Item kinds of the Schafkopf score record (the table books Ramsch and Leaster item by item).
enum SchafScoreItem : std::int16_t {
  kSchafItemGame = 0,
  kSchafItemTout = 1,
  kSchafItemSie = 2,
  kSchafItemSchneider = 4,
  kSchafItemSchwarz = 5,
  kSchafItemRe = 6,
  kSchafItemKontra = 7,
  kSchafItemLaufende = 8,
  kSchafItemPot = 9,  // + 512 x the pot seat; never counted in the total
  kSchafItemDurchmarsch = 10,
  kSchafItemJungfrau = 11,
  kSchafItemRamschLost = 12,
  kSchafItemLeasterWon = 13,
  kSchafItemSupra = 14,
  kSchafItemResupra = 15,
  kSchafItemSpecialPoints = 16,
  kSchafItemBock = 17,
};

// The Schafkopf kind bits of a GameKindRecord (the masked kind selects the trumps; see types.h).
constexpr std::int32_t kKindRufspiel = kKindNormal;
constexpr std::int32_t kKindBetteln = kKindFleischloser;
constexpr std::int32_t kKindSoloistLeads = kKindDecided;
constexpr std::int32_t kKindAllPassed = kKindPoverty;
constexpr std::int32_t kKindTout = kKindThrownIn;

// Announcement levels of the doublings.
constexpr std::int16_t kLevelKontra = 0;
constexpr std::int16_t kLevelRe = 1;
constexpr std::int16_t kLevelSupra = 8;
constexpr std::int16_t kLevelResupra = 9;

// The 26 entries of a seat's KindQualityTable (row words 47 to 72).
constexpr int kKindQualityEntries = 26;
constexpr int kRowKindQuality = kRowEvaluation;
// The seat-row word the controller reads: 1 once the seat has made its game choice.
constexpr int kRowChoiceMade = kRowReservation;

class SchafEngineRules : public FourPlayerEngine {
 public:
  SchafEngineRules() = default;

  // ---- Overrides of base operations, in the order of their slots.
  bool IsWithoutNines() override { return IsShortDeck(); }
  bool HasCompulsorySolos() override;
  bool ScoresClubJackCaught() override { return false; }
  bool ScoresFoxCaught() override;
  bool SecondHerzTenBeatsFirst() override { return false; }
  bool ScoresClubJackLastTrick() override { return false; }
  bool ScoresFoxLastTrick() override { return false; }
  std::int16_t SoloistAlwaysLeads() override;
  bool IsMoverStrengthAbove15() override;  // strength 11 or more in Schafkopf
  void NewGame(bool keepPreviousTricks) override;
  std::int16_t MaxHandSize() override { return 8; }
  std::int16_t CardsPerHand() override { return IsShortDeck() ? 6 : 8; }
  std::int16_t LowestRankCode() override { return IsShortDeck() ? kRankNine : kRankSeven; }
  std::int16_t LatePhaseTrick() override { return 5; }
  bool SeatHasLead(std::int16_t seat) override;
  std::int16_t GameFamily() override { return 2; }
  // Card points of the 240-point deck halved for the 120-point deck (rounding toward zero), plus one.
  std::int16_t ScalePointThreshold(std::int16_t points) override {
    return static_cast<std::int16_t>(points / 2 + 1);
  }
  void SortHand(std::uint8_t* places, std::int16_t placeCount, std::int32_t trumpSuit, std::int32_t kindFlags,
                bool suitOrderFlag, bool compactFlag) override;
  bool IsHerzTenTrump(const GameKindRecord&) override { return false; }
  std::int16_t HigherCard(std::int16_t a, std::int16_t b) override;
  std::int16_t LowestTrumpOfKind(std::int32_t trumpSuit, std::int32_t kindFlags) override;
  std::int16_t BottomCardOfClass(std::int32_t trumpSuit, std::int32_t kindFlags, std::int16_t cardClass) override;
  bool HasTwoCopies() override { return false; }
  std::int16_t ClassSize(std::int16_t cardClass, std::int32_t trumpSuit, std::int32_t kindFlags) override;
  // The six kind evaluators (schaf_game_choice.cpp).
  std::int16_t RateOneRankSolo(std::int16_t rankMask, std::int16_t rankCount, EngineSeatBlock& block,
                               const GameKindRecord& kind, bool forced, std::int16_t seat) override;
  std::int16_t RateTwoRankSolo(std::int16_t upperMask, std::int16_t upperCount, std::int16_t lowerMask,
                               std::int16_t lowerCount, EngineSeatBlock& block, const GameKindRecord& kind,
                               bool forced, std::int16_t seat) override;
  std::int16_t RateThreeRankSolo(EngineSeatBlock& block, const GameKindRecord& kind, bool forced,
                                 std::int16_t seat) override;
  std::int16_t RateSuitSolo(EngineSeatBlock& block, const GameKindRecord& kind, bool forced,
                            std::int16_t seat) override;
  std::int16_t RatePureSuitSolo(EngineSeatBlock& block, const GameKindRecord& kind, bool forced,
                                std::int16_t seat) override;
  std::int16_t RateRankSuitSolo(std::int16_t rankMask, std::int16_t rankCount, EngineSeatBlock& block,
                                const GameKindRecord& kind, bool forced, std::int16_t seat) override;
  bool IsSoloKind(std::int32_t ignored, std::int32_t kindFlags) override;
  std::int16_t WinningSeatThrough(std::int16_t seat) override;
  bool InitHook() override { return true; }
  // The Schafkopf engine has no rule tables.
  void LoadRuleTables() override {}
  void FreeRuleTables() override {}
  void EvaluateGameKinds(std::int16_t seat, EngineSeatBlock& block, bool forced) override;
  bool CanAnnounceNow(std::int16_t seat, std::int16_t level, bool& lastMoment) override;
  void CheckAnnouncementTiming(std::int16_t) override {}
  void EvaluateTrickAfterCard(std::int16_t) override {}
  bool AreTeamsGiven() override;
  bool DecideAnnouncementForSeat(std::int16_t seat, bool& wait) override;
  const RuleTable* SelectRuleTable(std::int16_t) override { return nullptr; }
  bool InferPartiesAfterCard(std::int16_t seat) override;
  std::int16_t PointsToNextTarget(std::int16_t seat) override;
  bool CardTestHook(std::int16_t seat, std::int16_t card) override;
  // 0 illegal, 1 legal, 2 to 5 refused by the called-suit rules (SchafCardLegality).
  std::int16_t IsLegalCard(std::int16_t seat, std::int16_t card) override;
  std::int16_t TrumpGrade(std::int16_t card) override;
  bool RateClassRisk(std::int16_t cardClass) override;
  // For a card of the called suit while the suit has not been led: true only in the last trick; true for
  // every other card. The cascades ask it whether a card may leave the hand.
  bool WasCardPlayedBy(std::int16_t seat, std::int16_t card) override;
  std::int16_t LargeTrumpClassBound() override { return 9; }
  void ShowPartnerCard(std::int16_t seat, std::int16_t& place, std::int16_t& reason) override;
  bool PlayPartnerCard(std::int16_t seat) override;
  std::int16_t ClubJackOfFlags(std::int16_t) override { return 0; }
  bool CanAnnounceSau(std::int16_t) override { return false; }
  bool CanAnnounceSupersau(std::int16_t) override { return false; }
  std::int16_t SubstituteCardBeforePlay(std::int16_t seat, std::int16_t card, std::int16_t& place,
                                        std::int16_t winningCard) override;
  // The trick level's moves in their Schafkopf form (schaf_play_rules.cpp).
  bool ShouldTakeTrick(std::int16_t card, bool flag) override;
  bool FollowStrategy(std::int16_t seat, std::int16_t card) override;
  bool DiscardTenOrAce(std::int16_t seat) override;
  std::int16_t SubstituteCardAfterPlay(std::int16_t seat, std::int16_t card, std::int16_t winningCard) override;

  // A computer seat's card (any reason but the booked card's) is checked before it is booked: a card the
  // rules refuse is not booked and counted in refusedCards, and the card choice plays a legal one instead.
  void ApplyPlay(std::int16_t seat, std::int16_t place, std::int16_t reason) override;

  // ---- Overrides outside the slot order: the trump suit is a trump only in the kinds that have one, and
  // "no game yet" (kind 0) counts its trumps as the Rufspiel does.
  bool IsTrump(std::int16_t card) override;
  std::int16_t CountHandByClass(const std::uint8_t* places, std::int16_t placeCount, std::int32_t trumpSuit,
                                std::int32_t kindFlags, std::int16_t* counts) override;
  std::int16_t CountLosingCards(std::int16_t seat) override;
  // Betteln ranks the 10 below the Bube: the walk down a class and the winning card follow its order.
  std::int16_t NextLowerCardOfClass(std::int16_t card) override;
  std::int16_t WinningCardOfTrick() override;
  std::int16_t HighestLedClassCard() override;
  // The caller or declarer stays first in its list when the lists complete, and once both lists are
  // complete every seat's beliefs follow them.
  bool AssignSeatToTeam(std::int16_t seat, bool firstTeam) override;

  // ---- Operations added by this level.
  virtual bool IsSeatStrongerThan5(std::int16_t seat);
  // Binds the settings and sets the engine up once; the controller calls it right after creating the
  // engine, before it binds the Doppelkopf record.
  virtual void BindSchafRules(SchafSettings* settings);
  virtual std::int16_t RateBetteln(EngineSeatBlock& block, const GameKindRecord& kind, bool forced,
                                   std::int16_t seat);
  virtual bool RateRufspiel(EngineSeatBlock& block, SchafBidEntry& call, GameKindRecord& kind,
                            std::int16_t seat);
  virtual bool HoldsSie(const EngineSeatBlock& block);
  // The card of the rules' trump suit with the rank value 1..8 (8 the As).
  virtual std::int16_t CardOfTrumpSuit(std::int16_t rankValue);
  virtual bool NoteCalledAcePlayed(std::int16_t seat);
  virtual bool NotePartnerCardPlayed(std::int16_t seat);
  // SchafEngineRules::MayAnnounceNow (seat): a doubling is possible while the seat holds all its cards.
  // The core's MayAnnounceNow (seat, level, timing) stays reachable beside it.
  using EngineCore::MayAnnounceNow;
  virtual bool MayAnnounceNow(std::int16_t seat);
  // The seat's KindQualityTable entry of the kind and suit; -1 for a kind outside the table.
  virtual std::int16_t KindQuality(std::int16_t seat, std::int32_t trumpSuit, std::int32_t kind);
  // The pass test of the seat's game choice: no game chosen, and no Hochzeit to offer (in the two-card
  // mode the hand holding both partner cards offers one, though its choice names no game).
  virtual bool WouldPass(std::int16_t seat);
  virtual bool DecideRe(std::int16_t seat, std::int16_t& level);
  virtual bool DecideResupra(std::int16_t seat, std::int16_t& level);
  virtual bool DecideKontra(std::int16_t seat, std::int16_t& level);
  virtual bool DecideSupra(std::int16_t seat, std::int16_t& level);
  virtual bool IsDeclarerSeat(std::int16_t seat);
  virtual bool IsPartnerCardSolo(std::int16_t seat);
  virtual bool HoldsCalledAce(std::int16_t seat);
  virtual bool HoldsTrump(std::int16_t seat, std::int16_t card);
  // 10 when the caller leads the called suit for the first time and a seat from `seat` on holds the As.
  virtual std::int16_t CallerLeadsCalledSuit(std::int16_t seat);

  // The calls of the bidding (schaf_partnership.cpp); the controller asks them as well.
  virtual bool ListCallableSuits(const EngineSeatBlock& block, std::int16_t* entries, std::int16_t& flag);
  virtual bool ChooseCalledSuit(const EngineSeatBlock& block, SchafBidEntry& call);
  // Trick history.
  virtual bool HasSuitBeenLed(std::int16_t suit);
  virtual bool HasSeatPlayedClass(std::int16_t seat, std::int16_t cardClass);
  // Laufende of the seat's side: positive from the top trump down, negative when the other side holds
  // the top trump.
  virtual std::int16_t CountLaufende(std::int16_t seat, std::int16_t calledSuit);
  // The same for the side of the seat and its partner (-1 none).
  std::int16_t CountLaufendeOfSide(std::int16_t seat, std::int16_t partner);
  // Plain suits other than the record's trump suit with a guarded 10 (the 10, no As, more than one card).
  virtual std::int16_t CountGuardedTens(const EngineSeatBlock& block, const GameKindRecord& kind);

  // The card-play rules of this level (schaf_play_rules.cpp): each plays one card of the seat and answers
  // true, or plays nothing and answers false.
  virtual bool TryTakeTrick(std::int16_t seat, std::int16_t card);
  virtual bool TakeWithTrumpAceOrTen(std::int16_t seat, std::int16_t card);
  virtual bool LeadLowSingleton(std::int16_t seat);
  virtual bool LeadSuitWithAceOut(std::int16_t seat);
  virtual bool LeadAsDefender(std::int16_t seat);
  virtual bool LeadCalledSuitAsCaller(std::int16_t seat);
  virtual bool LeadSureTopCard(std::int16_t seat, bool anyCard, bool cashOut);
  virtual bool DiscardCascade(std::int16_t seat);
  virtual bool SmearForTrumpLead(std::int16_t seat, std::int16_t card);
  virtual bool SmearAceInLastPosition(std::int16_t seat, std::int16_t card);
  virtual bool DiscardSingletons(std::int16_t seat);
  virtual bool TrumpFollowRule(std::int16_t seat, std::int16_t card);
  // Tests: a 10 kept with one other card of its suit while the suit's As is still out; a seat of the
  // calling game outside the caller's party.
  virtual bool HoldsGuardedTen(std::int16_t seat, std::int16_t card);
  virtual bool IsOutsideCallerParty(std::int16_t seat);

  // ---- The settings the levels read; an unbound engine reads zero.
  bool IsShortDeck() const { return Rule(&SchafSettings::shortDeck) != 0; }
  std::int16_t PartnershipMode() const { return Rule(&SchafSettings::partnershipMode); }
  std::int16_t RulesTrumpSuit() const { return static_cast<std::int16_t>(Rule(&SchafSettings::trumpHearts) & 0xFF); }
  bool WithKontra() const { return Rule(&SchafSettings::kontraRe) != 0; }
  bool WithSupra() const { return Rule(&SchafSettings::supResup) != 0; }
  bool WithTout() const { return Rule(&SchafSettings::withTout) != 0; }
  bool EveryAceCallable() const { return Rule(&SchafSettings::everyAceCallable) != 0; }
  bool CallerMayNotLeadCalledSuit() const { return Rule(&SchafSettings::callerMayNotLeadCalledSuit) != 0; }
  bool WithColourSolo() const { return Rule(&SchafSettings::withColourSolo) != 0; }
  std::int32_t AllowedKinds() const { return schafRules != nullptr ? schafRules->soloKinds : 0; }
  // The two partner cards of the two-card mode.
  std::int16_t PartnerCard(int which) const {
    return Rule(which == 0 ? &SchafSettings::partnerKindA : &SchafSettings::partnerKindB);
  }
  // Three words that no dialog sets: the soloist leads the first trick (the word after the compulsory-
  // solo switch), a seat may call a suit it holds no card of, and the extra switch that lifts the called-
  // suit rules.
  std::int16_t SoloistLeadsWord() const { return Rule(&SchafSettings::hiddenOption); }
  bool CallWithoutCards() const { return Rule(&SchafSettings::reserved32) != 0; }
  bool ExtraSwitch() const { return Rule(&SchafSettings::reserved60) != 0; }

  // ---- Queries of the running game.
  std::int32_t MaskedKind() const { return image.gameKind.flags & kFourPlayerKindMask; }
  bool IsRufspiel() const { return MaskedKind() == kKindRufspiel; }
  bool IsBetteln() const { return MaskedKind() == kKindBetteln; }
  std::int16_t CalledSuit() const { return state.currentCall.suit; }
  // The called card, or 0 without a call.
  std::int16_t CalledCard() const;
  // The style column of a strength code: 1 light, 2 normal, 3 careful, 4 very careful.
  static std::int16_t StyleColumn(std::int16_t strength) { return static_cast<std::int16_t>((strength - 1) % 5 + 1); }

  // Computer cards the legality test refused (a cascade fault; none is booked), and cards the card choice
  // had to place itself because no rule of its cascade played. Not saved; the benchmark reads them.
  std::int32_t refusedCards = 0;
  std::int32_t unplacedCards = 0;

  SchafLevelState state;
  SchafSettings* schafRules = nullptr;  // the frame's record; the engine never frees it
  // Each KindQualityTable entry's class counts as they stood right after its evaluation.
  std::int16_t choiceClassCounts[kKindQualityEntries][kClassCount] = {};

 protected:
  // IsTrump's answers for the running kind.
  GameKindRecord trumpBitsKind_{-1, -1};
  std::uint32_t trumpBits_ = 0;
  void FillTrumpBits();
  [[gnu::noinline]] bool IsTrumpOfNewKind(std::int16_t card);

  std::int16_t Rule(std::int16_t SchafSettings::*field) const {
    return schafRules != nullptr ? schafRules->*field : 0;
  }
  // The seat's count of cards of the class, and of the called suit.
  std::int16_t ClassCount(std::int16_t seat, std::int16_t cardClass) const;
  // Betteln strength of a card (1 the 7 .. 8 the As; the 10 ranks below the Bube).
  static std::int16_t BettelnStrength(std::int16_t card);
  bool IsLastTrick() { return image.play.trickNumber == CardsPerHand(); }
  // Puts every seat into the team list its party word names and makes every belief certain.
  void DiscloseParties();
  // Every seat's belief about the seat: +100 by the declarer's side, -100 by the others.
  void SetBeliefsAbout(std::int16_t seat);
  // The game turns into a Farbsolo of the seat in the rules' trump suit.
  void TurnIntoFarbsolo(std::int16_t seat);
  // The hand test the four doubling deciders share (schaf_doublings.cpp).
  bool DoublingHandTest(std::int16_t seat, int threshold, int level);
};

// What a seat knows of its trumps for playing low: for each trump, lowest first, the unplayed cards of
// other seats below it (down to the seat's lowest trump) and above it; the trump count and the place of the
// lowest trump.
struct TrumpDuckRecord {
  std::int16_t below[12] = {};
  std::int16_t above[12] = {};
  std::int16_t count = 0;
  std::int16_t lowestPlace = -1;
};

// The second level: counting what lies above and below a seat's cards, and the play of Ramsch (and the
// low play the Betteln declarer shares with it).
class SchafEngineLevel2 : public SchafEngineRules {
 public:
  // The trump decision of a seat with few trumps; nothing at this level (schaf_trump_decisions.cpp).
  virtual bool DecideTrumpPlay(std::int16_t seat, std::int16_t card, bool onlyTrumpLead);
  // Counting (schaf_low_play.cpp).
  virtual std::int16_t CountOutstandingAbove(std::int16_t seat, std::int16_t card);
  virtual std::int16_t CountOutstandingBelow(std::int16_t seat, std::int16_t card);
  virtual std::int16_t CountLikelyFollowers(std::int16_t seat, std::int16_t cardClass);
  virtual std::int16_t CountFollowersAfter(std::int16_t seat, std::int16_t cardClass);
  virtual void RateTrumps(std::int16_t seat, TrumpDuckRecord& record);
  virtual bool LeadTopTrump(std::int16_t seat, bool secondHighest, const TrumpDuckRecord& record);
  virtual bool LeadSafeSingleton(std::int16_t seat, const float* values);
  virtual bool LeadByLowPlayValue(std::int16_t seat, const float* values, const std::int16_t* places);
  virtual bool PlayHighestOfShortSuit(std::int16_t seat, std::int16_t cardClass, std::int16_t card);
  virtual bool DuckUnder(std::int16_t seat, std::int16_t cardClass, std::int16_t card);
  virtual std::int16_t CountDuckableCards(std::int16_t seat, std::int16_t cardClass);
  virtual std::int16_t CountAllDuckableCards(std::int16_t seat);
  // How well the class lets the seat play low: 0, 1, 2 or -1 for a plain class, a count for the trumps;
  // the place names the card to play.
  virtual float RateClassForLowPlay(std::int16_t seat, std::int16_t cardClass, std::int16_t& place,
                                    const TrumpDuckRecord& record);
  virtual bool LeadInRamsch(std::int16_t seat);
  virtual bool FollowInRamsch(std::int16_t seat, std::int16_t ledCard);
  virtual bool DiscardRankToOpponents(std::int16_t seat, std::int16_t rank);
  virtual bool PlayVoidInRamsch(std::int16_t seat, std::int16_t winningCard);
  // The Ramsch player for the seat to move, in every phase.
  virtual bool PlayRamschCard();
  virtual bool PlayRamschMiddle() { return PlayRamschCard(); }
  virtual bool PlayRamschEnd() { return PlayRamschCard(); }

 protected:
  // The low-play values and places of the five classes, with the trump record filled; their sum.
  float RateAllClassesForLowPlay(std::int16_t seat, TrumpDuckRecord& record, float* values, std::int16_t* places);
  // The lowest card of the highest class the seat holds: trumps, then Kreuz down to Karo.
  bool PlayLowestOfHighestClass(std::int16_t seat);
  // The card at a hand place with a reason; false for an empty place.
  bool PlayPlaceWithReason(std::int16_t seat, std::int16_t place, std::int16_t reason);
};

class SchafEngineLevel3 : public SchafEngineLevel2 {
 public:
  // A Betteln defender keeps the trick as it stands by giving an own card with nothing out between it and
  // the partner's winning card; else its lowest card of the class (schaf_low_play.cpp).
  virtual bool PlayCardKeepingTrick(std::int16_t seat, std::int16_t card);
};

// The fourth level: the card choice of the calling game and the Hochzeit, with the follow, trump and void
// cascades that the solo defenders share.
class SchafEngineLevel4 : public SchafEngineLevel3 {
 public:
  bool DecideTrumpPlay(std::int16_t seat, std::int16_t card, bool onlyTrumpLead) override;
  // Follow play (schaf_follow.cpp).
  virtual bool FollowPlainSuit(std::int16_t ledCard);
  virtual bool FollowOpening(std::int16_t ledCard, std::int16_t winningCard);
  virtual bool FollowMiddle(std::int16_t ledCard, std::int16_t winningCard);
  virtual bool FollowEnd(std::int16_t ledCard, std::int16_t winningCard);
  // Play without the led class in the end phase (schaf_void_play.cpp).
  virtual bool PlayWithoutLedClassEnd(std::int16_t winningCard);
  // The phase choosers of the partnership games (schaf_card_choice.cpp).
  virtual bool ChooseOpeningCard(std::int16_t seat);
  virtual bool ChooseMiddleCard(std::int16_t seat);
  virtual bool ChooseEndCard(std::int16_t seat);

  // The cascades below act for the seat to move.
  // Leads of the partnership games (schaf_card_choice.cpp).
  bool LeadInPartnershipGame();
  bool TryPartnershipTrumpLead(std::int16_t seat, std::int16_t& trumpsOut, bool& partnerStrong);
  bool LeadWithFewTrumps(std::int16_t seat, std::int16_t trumpsOut, bool partnerStrong);
  bool LeadInPartnershipGameEnd();
  bool PlayBeforeHochzeitPartner(std::int16_t seat);
  // Follows (schaf_follow.cpp).
  bool FollowPlainSuitCascade(std::int16_t ledCard);
  bool FollowAgainstSolo(std::int16_t ledCard);
  bool FollowTrumpLead();
  bool FollowTrumpAhead(std::int16_t winningCard);
  bool FollowTrumpBehind(std::int16_t winningCard);
  bool GiveTrumpPoints(std::int16_t winningCard, bool flag);
  // Trump decisions with few trumps (schaf_trump_decisions.cpp).
  bool DecideTrumpPlayPlain(std::int16_t seat, std::int16_t card, bool onlyTrumpLead);
  bool PlayLastTwoByPoints(std::int16_t seat, std::int16_t card, bool onlyTrumpLead);
  bool KeepFatTrumpForLastTrick(std::int16_t seat, std::int16_t card);
  bool DecideThreeTrumpPlay(std::int16_t seat, std::int16_t card, bool onlyTrumpLead);
  // Without the led class (schaf_void_play.cpp).
  bool PlayWithoutLedClass(std::int16_t winningCard);
  bool DecideRuff(std::int16_t winningCard, bool holdsTrumps, std::int16_t trickValue, std::int16_t position);
  bool DiscardWithoutLedClass(std::int16_t winningCard);

 protected:
  // The seat to move and facts of the current trick the cascades share.
  std::int16_t Mover() const { return image.play.seatToMove; }
  std::int16_t LedCard() const;
  std::int16_t Trumps(std::int16_t seat) const { return ClassCount(seat, kTrumpClass); }
  // A seat of the other side (or of the own side) of the seat to move has trumped into the trick.
  bool SideHasTrumped(bool otherSide);
  // The trump at the offset from the seat's lowest trump.
  std::int16_t TrumpAt(std::int16_t seat, int offset);
  // Runs a move of the trick level in trial mode and plays its card only when the rules allow it (some of
  // those moves take a trick with a trump whether or not the seat can follow).
  template <class Move>
  bool PlayIfLegal(std::int16_t seat, Move move) {
    const std::int16_t outer = trialMode;
    BeginTrial();
    const bool noted = move();
    const std::int16_t card = image.play.trickCards[seat];
    const std::int16_t place = trialPlace;
    const std::int16_t reason = trialReason;
    EndTrial(seat);
    trialMode = outer;
    if (!noted || IsLegalCard(seat, card) != kCardLegal) return false;
    ApplyPlay(seat, place, reason);
    return true;
  }
};

// The game level: the hooks through which the Schafkopf table runs a game, and its scoring.
class SchafEngine : public SchafEngineLevel4 {
 public:
  // ---- The game hooks (schaf_game_flow.cpp).
  // A seat that must play a solo: its best solo, else a Farbsolo in its longest suit; it leads.
  void ForceSolo(std::int16_t seat) override;
  // (declarer, true, sort declarer, -1) for a game played alone; (-1, false, false, caller or -1) for a
  // partnership game and Ramsch.
  void StartGame(std::int16_t declarer, bool playedAlone, bool sortDeclarer, std::int16_t caller) override;
  void BeginSeatTurn(std::int16_t seat) override;
  void CompleteTrick(bool& partiesChanged) override;
  // The card of a computer seat, by the phase of the game, the seat's role and the group of the game kind
  // (schaf_card_choice.cpp). The flag tells whether the seat could claim the remaining tricks.
  void ChooseAndPlayCard(std::int16_t seat, bool& canClaim) override;
  bool ChooseOpeningCard(std::int16_t seat) override;
  bool ChooseMiddleCard(std::int16_t seat) override;
  bool ChooseEndCard(std::int16_t seat) override;

  // The score of the finished game into the record (schaf_scoring.cpp); the total is the record's value.
  void AddScoreItem(GameScoreRecord& record, std::int16_t kind, std::int16_t value) override;
  void ScoreGame(GameScoreRecord& record) override;

  // ---- Operations added by this level.
  virtual bool SeatHoldsCard(std::int16_t seat, std::int16_t card);
  virtual bool ScoresSpecialPoints();

  // ---- The pot (schaf_scoring.cpp). A stake paid in now is worth four Rufspiel tariffs; whoever puts one
  // in pays its worth, and the pot keeps that money (state.potMoney) until a Rufspiel moves it: the seats'
  // totals and the pot's money together never change, whatever the tariffs do in between.
  std::int32_t PotStakeWorth() const;
  // The pot has room for one more stake of the worth in force: the money it would hold fits one score item.
  bool PotTakesStake() const;
  // A seat's "Stock": one stake into the pot, paid by the seat (an item of the record). False (nothing
  // moves) when the pot is full or the record has no room.
  bool PutStakeIntoPot(GameScoreRecord& record, std::int16_t seat);
  // The money of `stakes` of the pot's stakes: all of its money for all of them, else their share of it.
  std::int32_t PotMoneyOf(std::int16_t stakes) const;
  // The most of the pot's stakes, at most `most`, whose money stays within `room`.
  std::int16_t PotStakesWithin(std::int16_t most, std::int32_t room) const;
  // The pot holds `stakes` stakes, each worth what a stake is worth at the tariff in force: how a pot of a
  // file that did not keep its money reads.
  void ValuePotAtTariff(std::int16_t stakes);

  // ---- The scoring's own operations (schaf_scoring.cpp).
  // A game the declarer plays alone against three (its value counts three times for it).
  bool DeclarerPlaysAlone() const;
  // The largest game value on the score list's 16-bit words: a third of them where one seat's value counts
  // three times (a game played alone, Ramsch, Leaster), half of them for a partnership game, whose seat
  // values may carry the pot as well.
  std::int32_t ValueLimit() const;
  void MarkCaughtSpecialCards();
  std::int16_t BaseTariff();
  std::int16_t SchneiderTariff();
  std::int16_t SchwarzTariff();
  void AddSchneiderSchwarzItems(GameScoreRecord& record, std::int16_t points, bool won);
  void AddSpecialPointsItem(GameScoreRecord& record);
  // The items outside the pot added up in 32 bits.
  static std::int32_t SumScoreItems(const GameScoreRecord& record);

  // ---- The solo cascades (schaf_solo_play.cpp), for the seat to move.
  bool PlayAsSoloist();
  bool PlayAsSoloistEnd();
  bool LeadAsSoloist();
  bool LeadAsSoloistEnd();
  bool FollowAsSoloist(std::int16_t winningCard);
  bool FollowAsSoloistEnd(std::int16_t winningCard);
  bool PlayVoidAsSoloist(std::int16_t winningCard);
  bool PlayVoidAsSoloistEnd(std::int16_t winningCard);
  bool PlayAgainstSolo();
  bool LeadAgainstSolo();
  // ---- Betteln (schaf_low_play.cpp), for the seat to move.
  bool PlayBettelnAsDeclarer();
  bool LeadBettelnAsDeclarer();
  bool FollowBettelnAsDeclarer(std::int16_t winningCard);
  bool VoidBettelnAsDeclarer(std::int16_t winningCard);
  bool PlayBettelnAsDefender();
  bool LeadBettelnAsDefender();
  bool FollowBettelnAsDefender(std::int16_t ledCard);
  bool VoidBettelnAsDefender(std::int16_t winningCard);

 private:
  std::int16_t Tariff(int place) const;
  // Adds an item; a value that would carry the total past the 16-bit words of the record is cut.
  void AddScoreItem32(GameScoreRecord& record, std::int16_t kind, std::int32_t value);
  // Kontra, Re, Supra and Resupra, each doubling the sum so far.
  void AddAnnouncementItems(GameScoreRecord& record);
  std::int16_t CountTricksWon(std::int16_t seat);
  // A legal card for a seat whose cascade played none: the fallback, else the first legal card.
  void PlaceLegalCard(std::int16_t seat);
  // The group of a game played alone: 'A' and 'B' the solos, 'T' Betteln, 'R' Ramsch, 0 none.
  char SoloGroup() const;
  // The phase dispatch of a game whose parties the kind fixes; phase 0 opening, 1 middle, 2 end.
  bool DispatchFixedParties(std::int16_t seat, int phase);
};
