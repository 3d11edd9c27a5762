// The walk of the V4 operation table: for each row a four-player position in which the V4 operation and the
// main engine's operation of its slot answer differently, asked of a V4 engine and of the main engine. Rows
// whose difference only a Skat game shows are walked with the V4 Skat engine.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "builds/tests/v4_fixture.h"
#include "builds/v4/v4_operation_table.h"
#include "engine/rule_table.h"
#include "frame/blocks.h"

namespace {

using namespace v4test;

struct Scenario {
  std::function<void(TestFourPlayerEngine&)> setup;
  std::function<std::string(TestFourPlayerEngine&)> ask;
  std::string v4;
  std::string main;
};

std::string Num(int n) { return std::to_string(n); }
std::string Yes(bool b) { return b ? "true" : "false"; }

std::vector<std::uint8_t> g_table;
void* TableSource(std::int16_t id) {
  if (id != kRuleTableEveryGame) return nullptr;
  void* block = AllocBlock(g_table.size());
  if (block != nullptr) std::memcpy(block, g_table.data(), g_table.size());
  return block;
}

std::unique_ptr<TestFourPlayerEngine> MakeLike(TestFourPlayerEngine& e) {
  if (dynamic_cast<TestV4Engine*>(&e) != nullptr) return std::make_unique<TestV4Engine>();
  return std::make_unique<TestFourPlayerEngine>();
}

// The operations walked elsewhere: the one whose difference only a Skat table shows
// (skat_v4_engine_test.cpp) and the announcement decisions, on positions whose trump analysis and trick
// estimates are set (v4_announcements_test.cpp).
const char* const kWalkedElsewhere[] = {"V4TrickLevel::ChooseFollowCard", "V4EngineCore::WantsToAnnounce",
                                 "V4EngineCore::CanAnnounceNow", "V4EngineCore::DecideAnnouncementPartyMember",
                                 "V4EngineCore::DecideAnnouncementOpponent"};

std::map<std::string, Scenario> Scenarios() {
  std::map<std::string, Scenario> s;
  // --- Root and core.
  auto ninesStub = [](TestFourPlayerEngine& e) { e.stubs.withoutNines = 1; };
  s["V4EngineRoot::CardsDealt"] = {ninesStub, [](auto& e) { return Num(e.CardsPerHand()); }, "12", "10"};
  s["V4EngineRoot::LatePhaseTrick"] = {ninesStub, [](auto& e) { return Num(e.LatePhaseTrick()); }, "9", "6"};
  s["V4EngineRoot::ClassSize"] = {
      ninesStub, [](auto& e) { return Num(e.ClassSize(kTrumpClass, kKaro, kKindNormal)); }, "26", "24"};
  // Seven cards of the two ranks, four of the first: both Pik and Kreuz copies.
  s["V4EngineRoot::RateTwoRankSolo"] = {
      [](auto& e) { Deal(e, 0, "XB XB PB PB XD PD HD / HA HA PA KA KA"); },
      [](auto& e) {
        EngineSeatBlock block = e.image.seats[0];
        return Num(e.RateTwoRankSolo(0xF0, 4, 0xC4, 3, block, GameKindRecord{4, kKindBubenDamenSolo}, true, 0));
      },
      "32", "24"};
  s["V4EngineRoot::LoadRuleTables"] = {
      [](auto& e) { Deal(e, 0, "HT XD / PA PK", 16); },
      [](auto& e) {
        g_table.assign(kRuleTableHeaderBytes + kRuleBytes, 0);
        g_table[1] = 1;
        InstallRuleTableSource(&TableSource);
        e.LoadRuleTables();
        const bool loaded = e.SelectRuleTable(0) != nullptr;
        e.EngineCore::FreeRuleTables();
        InstallRuleTableSource(nullptr);
        return loaded ? std::string("loaded") : std::string("none");
      },
      "none", "loaded"};
  s["V4EngineRoot::Teardown"] = {
      [](auto&) {},
      [](auto& e) {
        DokoSettings settings{};
        {
          std::unique_ptr<TestFourPlayerEngine> other = MakeLike(e);
          other->Init();
          other->BindRules(DokoRulesView(&settings));
          for (int s = 0; s < kMaxSeats; ++s) other->image.seats[s].row[kRowComputerPlayed] = s == 3 ? 0 : 1;
          other->image.seats[3].row[102] = 7;
        }
        return Num(DokoRulesView(&settings).SeatModelWord(1));
      },
      "0", "7"};
  s["V4EngineCore::CountCardsLeft"] = {
      [](auto& e) {
        e.stubs.family = 2;
        e.stubs.withoutNines = 1;
        Deal(e, 0, "HT XD XD PD / PA PK XA XK HA HK");
      },
      [](auto& e) { return Num(e.CardsLeftInHand(0, 12)); }, "12", "10"};
  // Two trumps out, one other seat may hold them: the main engine draws twice, V4 once.
  s["V4EngineCore::AnalyseTrumps"] = {
      [](auto& e) {
        Deal(e, 0, "HT HT XD XD PD PD / PA PK XA XK HA HK", 7);
        MarkPlayed(e, TrumpsBut("HT HT XD XD PD PD K9 K9"));
        for (int seat : {1, 2}) Knowledge(e, seat, {0, 0, 0, 0, 100});
      },
      [](auto& e) {
        std::int16_t sure = 0, expected = 0, count = 0, draw = 0;
        e.AnalyseTrumps(0, sure, expected, count, draw);
        return Num(sure) + " " + Num(expected) + " " + Num(count) + " " + Num(draw);
      },
      "2 6 6 1", "2 6 6 2"};
  s["V4EngineCore::LastCoreOperation"] = {[](auto& e) { e.stubs.variant = 5; },
                                          [](auto& e) { return Num(e.VariantCode()); }, "0", "5"};
  // --- The play primitive: the first hook changes the trick, the second sees the card now winning.
  s["V4TrickLevel::ApplyPlay"] = {
      [](auto& e) {
        Deal(e, 0, "HT / PA PK");
        Lay(e, 3, "P9");
      },
      [](auto& e) {
        auto seen = std::make_shared<std::int16_t>(0);
        e.stubs.before = [&e](std::int16_t, std::int16_t, std::int16_t&) -> std::int16_t {
          e.image.play.trickCards[3] = Card("PK");
          return -1;
        };
        e.stubs.after = [seen](std::int16_t, std::int16_t, std::int16_t winning) -> std::int16_t {
          *seen = winning;
          return -1;
        };
        e.PlayCard(0, Card("PA"), move_reason::kHighestCard);
        return CardName(*seen);
      },
      "PK", "P9"};
  // --- Knowledge and counting.
  s["V4TrickLevel::SetVoidKnowledge"] = {
      [](auto& e) { Deal(e, 1, "PA PK P9 / HA"); },
      [](auto& e) {
        for (int i = 0; i < 3; ++i) e.SetVoidKnowledge(1, 25, kPik);
        return Num(e.image.knowledge[1].voidLikelihood[kPik]);
      },
      "5", "5"};
  // Three seats' Herz counts known: V4 gives the fourth its count without a strong seat to move.
  s["V4TrickLevel::ScanSeatCardList"] = {
      [](auto& e) {
        e.image.positionReading = 1;
        Places(e, 1, "H9 -- HA P9");
        Places(e, 2, "HK P9");
        Places(e, 3, "H9 PK");
        MarkPlayed(e, "H9 HA P9 HK P9 H9 PK");
      },
      [](auto& e) {
        e.DeriveAllPlaceCounts();
        return Num(e.image.seatPlaces[0].exactCounts[kHerz]);
      },
      "1", "-1"};
  s["V4TrickLevel::HighestOutstandingCard"] = {
      [](auto& e) {
        e.image.noWaitingMode = 1;
        Knowledge(e, 1, {0, 0, 0, 0, 95});
      },
      [](auto& e) { return CardName(e.HighestOutstandingCard(1, kTrumpClass)); }, "HT", "K9"};
  s["V4TrickLevel::CountLosingCards"] = {
      [](auto& e) {
        Deal(e, 0, "HT XD XD PD PD / PA PK P9 XA X9 HA H9");
        for (int w = 0; w < 16; ++w) e.image.seats[0].row[kRowTrickEstimates + w] = 0;
        e.image.seats[0].row[kRowTrickEstimates + 4 * kPik] = 1;
        e.image.seats[0].row[kRowTrickEstimates + 4 * kPik + 2] = 2;
      },
      [](auto& e) { return Num(e.CountLosingCards(0)); }, "6", "5"};
  // The declarer's Herz König counts while every opponent is void in Herz.
  s["V4TrickLevel::CountSureWinners"] = {
      [](auto& e) {
        Deal(e, 0, "HT / HA HK / PA");
        e.image.declarerSeat = 0;
        Lists(e, {0, 1}, {2, 3});
        Presume(e, {}, {2, 3});
        for (int seat : {2, 3}) Knowledge(e, seat, {0, 100, 0, 0, 0});
      },
      [](auto& e) { return Num(e.CountSureWinners(0, kHerz)); }, "2", "1"};
  // The partner's highest played trump with one unplayed place above it and one trump out above it, two
  // tricks before the end: V4 keeps the spare trump.
  s["V4TrickLevel::CountSureTrumps"] = {
      [](auto& e) {
        Start(e, kKindNormal, kKaro, 11);
        Deal(e, 0, "HT K9 / P9", 17);
        Lists(e, {0, 2}, {1, 3});
        e.image.positionReading = 1;
        Places(e, 2, "-- P9 P9 PK PK PA PA X9 X9 XD XD --");
        MarkPlayed(e, "P9 P9 PK PK PA PA X9 X9 XD XD");
      },
      [](auto& e) {
        std::int16_t sure = 0, spare = 0;
        e.CountSureTrumps(0, 2, sure, spare);
        return Num(sure) + " " + Num(spare);
      },
      "1 1", "1 0"};
  // A Schafkopf party member with five trumps played and held: only the main engine counts it strong.
  s["V4TrickLevel::IsOwnSideTrumpStrong"] = {
      [](auto& e) {
        e.stubs.family = 2;
        Deal(e, 0, "XD PD HD / PA PK P9 XA X9", 7);
        Lists(e, {2, 0}, {1, 3});
        MarkPlayed(e, "XB PB", 0);
        for (int seat : {1, 2, 3}) Knowledge(e, seat, {0, 0, 0, 0, 50});
      },
      [](auto& e) { return Yes(e.IsPartnerTrumpStrong()); }, "false", "true"};
  // --- Trump analysis and risk: the leader with the one trump out and a sure top trump.
  s["V4TrickLevel::RateClassRisk"] = {
      [](auto& e) {
        Deal(e, 0, "HT HT XD XD / PA PK P9 X9 XA XK HA H9", 17);
        MarkPlayed(e, TrumpsBut("HT HT XD XD K9"));
      },
      [](auto& e) { return Yes(e.RateClassRisk(kTrumpClass)); }, "false", "true"};
  // Two sure trumps, two out and no presumed opponent.
  s["V4TrickLevel::TrumpSplitFavourable"] = {
      [](auto& e) {
        Deal(e, 0, "HT HT XD XD / PA PK");
        MarkPlayed(e, TrumpsBut("HT HT XD XD K9 K9"));
        e.image.seats[0].row[kRowTrumpAnalysis] = 2;
        e.image.seats[0].row[kRowTrumpAnalysis + 2] = 0;
        for (int seat : {1, 2, 3}) Knowledge(e, seat, {0, 0, 0, 0, 100});
      },
      [](auto& e) { return Yes(e.IsTrumpLeadWorthwhile(false, kTrumpClass)); }, "false", "true"};
  // --- Elementary and trump moves.
  s["V4TrickLevel::PlayHighestOfClass"] = {
      [](auto& e) {
        Deal(e, 0, "KA HT XD / P9");
        e.sauAnnouncer = 0;
      },
      [](auto& e) { return Try(e, 0, [&] { return e.PlayHighestOfClass(0, kTrumpClass); }); }, "HT 1", "KA 1"};
  s["V4TrickLevel::PlayLowestOfClass"] = {
      [](auto& e) {
        e.stubs.threeSeats = true;
        Deal(e, 1, "KT KB / P9 PK", 17);
        MarkPlayed(e, TrumpsBut("KA HT KT KB KB KT K9 K9 KK KK"));
        MarkPlayed(e, "KB");
        Lay(e, 0, "PA");
      },
      [](auto& e) { return Try(e, 1, [&] { return e.PlayLowestOfClass(1, kTrumpClass); }); }, "KT 9", "KB 9"};
  s["V4TrickLevel::TryLeadTrumps"] = {
      [](auto& e) {
        e.stubs.family = 2;
        Deal(e, 0, "XD XD / P9 PK", 7);
        MarkPlayed(e, TrumpsBut("XD XD K9"));
        for (int w = 0; w < 16; ++w) e.image.seats[0].row[kRowTrickEstimates + w] = 0;
        e.image.seats[0].row[kRowTrumpAnalysis] = 2;
        for (int seat : {1, 2, 3}) Knowledge(e, seat, {0, 0, 0, 0, 100});
      },
      [](auto& e) { return Try(e, 0, [&] { return e.PlayTrumpLead(0); }); }, "XD 1", "none"};
  // Seven trumps and more in the first trick: the main engine goes straight to a high trump.
  s["V4TrickLevel::TryTakeWithHighTrump"] = {
      [](auto& e) { Deal(e, 0, "HT HT XD XD PD PD HD KB HB / PA PK P9"); },
      [](auto& e) { return Try(e, 0, [&] { return e.PlayEarlyHighTrump(0); }); }, "HD 27", "HD 39"};
  // Buben solo, the Pik Dame takes the 9; its König above has four cards out against it.
  s["V4TrickLevel::TakeTrickSensibly"] = {
      [](auto& e) {
        Start(e, kKindBubenSolo, 4);
        Deal(e, 0, "PD PK / HA H9 XA");
        Lay(e, 1, "P9 X9 X9");
      },
      [](auto& e) { return Try(e, 0, [&] { return e.TakeTrickSensibly(0, Card("P9")); }); }, "PD 20", "PK 20"};
  s["V4TrickLevel::TryToTakeTrick"] = {
      [](auto& e) {
        Deal(e, 0, "PA PT P9 / HA");
        e.stubs.pointsNeeded = 12;
      },
      [](auto& e) { return Try(e, 0, [&] { return e.TryToTakeTrick(0, kPik, Card("P9")); }); }, "none", "PT 17"};
  // The partner announced the Sau and lays its Karo As: the main engine keeps the Supersau König back.
  s["V4TrickLevel::LeadTrumpSuitFromAce"] = {
      [](auto& e) {
        e.rules.Settings()->withSau = 1;
        e.rules.Settings()->withSuperSau = 1;
        e.rules.Settings()->superSauRank = kRankKoenig;
        Deal(e, 0, "KK KK K9 / P9 PK");
        e.sauAnnouncer = 3;
        Presume(e, {3}, {1, 2});
        Lay(e, 3, "KA");
      },
      [](auto& e) { return Try(e, 0, [&] { return e.PlayTopValueTrump(0, true); }); }, "KK 29", "K9 29"};
  // Last in the trick over a plain card: the strong main engine passes over the sure Karo As.
  s["V4TrickLevel::TakeWithTrump"] = {
      [](auto& e) {
        Deal(e, 0, "KA KK / HA H9 XA", 17);
        MarkPlayed(e, TrumpsBut("KA KA KT KT KK KK K9 K9"));
        Lay(e, 1, "P9 PK P9");
      },
      [](auto& e) { return Try(e, 0, [&] { return e.TrumpTrick(0, Card("PK"), false); }); }, "KA 29", "KK 29"};
  // One copy of each card, two trumps whose top has three trumps above it.
  s["V4TrickLevel::TakeWithTrumpOverSmallTrumps"] = {
      [](auto& e) {
        e.stubs.oneCopy = true;
        Deal(e, 0, "KK XB / HA H9 XA", 17);
        MarkPlayed(e, "HT KD PB HB KB KA KT");
        Lay(e, 1, "P9 PK PA");
      },
      [](auto& e) { return Try(e, 0, [&] { return e.TakeWithTrumpOverSmallTrumps(0, Card("PA")); }); }, "none",
      "XB 41"};
  // Three tricks before the end, no sure trump, the partner next holding trumps.
  s["V4TrickLevel::PlayEndgameTrump"] = {
      [](auto& e) {
        Start(e, kKindNormal, kKaro, 10);
        Deal(e, 0, "K9 KK KT", 1);
        Presume(e, {1}, {2, 3});
      },
      [](auto& e) { return Try(e, 0, [&] { return e.PlayLastTrumps(0); }); }, "KK 2", "K9 3"};
  // --- Take and follow decisions.
  // Third in the trick, the partner last and in doubt about Pik: the main engine counts on its trumps.
  s["V4TrickLevel::ShouldTakeTrick"] = {
      [](auto& e) {
        Deal(e, 2, "PA P9 / HA XD", 7);
        Lay(e, 0, "PK P9");
        Presume(e, {3}, {0, 1});
        Knowledge(e, 3, {0, 0, 50, 0, 0});
      },
      [](auto& e) { return Yes(e.ShouldTakeTrick(Card("PK"), false)); }, "false", "true"};
  // Second in the trick behind the partner's Herz 10: the main engine does not go over a sure winner.
  s["V4TrickLevel::ShouldFollowHigh"] = {
      [](auto& e) {
        Deal(e, 1, "HT XD / PA", 7);
        Lay(e, 0, "HT");
        Presume(e, {0}, {2, 3});
      },
      [](auto& e) { return Yes(e.FollowDecision(Card("HT"))); }, "true", "false"};
  // --- Discards, points and following.
  s["V4TrickLevel::DiscardSingleton"] = {
      [](auto& e) {
        e.stubs.family = 0;
        Deal(e, 0, "P9 / HA HK XA XK", 17);
        e.image.playedByClass[0][kPik] = 2;
      },
      [](auto& e) { return Try(e, 0, [&] { return e.LeadFromSingletonSuit(0, true); }); }, "P9 11", "none"};
  s["V4TrickLevel::DiscardLowestCard"] = {
      [](auto& e) {
        Start(e, kKindNormal, kKaro, 9);
        Deal(e, 0, "P9 PK / HK", 7);
        for (int seat : {1, 2, 3}) Knowledge(e, seat, {0, 100, 0, 0, 0});
        Presume(e, {}, {1, 2, 3});
      },
      [](auto& e) { return Try(e, 0, [&] { return e.DiscardLowestCard(0); }); }, "HK 21", "P9 21"};
  // Third in the trick behind the partner's Herz 10 that nothing beats: the strong main engine gives its
  // König.
  s["V4TrickLevel::DiscardCardOfRank"] = {
      [](auto& e) {
        Deal(e, 3, "PK PA / X9", 17);
        Lay(e, 1, "HT P9");
        Presume(e, {1}, {0, 2});
      },
      [](auto& e) { return Try(e, 3, [&] { return e.DiscardCardOfRank(3, kRankKoenig, false); }); }, "none",
      "PK 25"};
  // Two tricks left and no Pik out: only the main engine throws the Pik As.
  s["V4TrickLevel::DiscardFromShortSuit"] = {
      [](auto& e) {
        Start(e, kKindNormal, kKaro, 11);
        Deal(e, 0, "PA / XA");
        MarkPlayed(e, "P9 P9 PK PK PT PT PA");
        for (int w = 0; w < 16; ++w) e.image.seats[0].row[kRowTrickEstimates + w] = 1;
      },
      [](auto& e) { return Try(e, 0, [&] { return e.ChooseDiscardSuit(0, false); }); }, "none", "PA 12"};
  // Seven points short: the main engine asks the game's follow rule first.
  s["V4TrickLevel::AddPointsToTrick"] = {
      [](auto& e) {
        Deal(e, 0, "PA PT / X9");
        e.stubs.pointsNeeded = 7;
        e.stubs.gameFollowRule = true;
      },
      [](auto& e) { return Try(e, 0, [&] { return e.DiscardPointsToReachTarget(0); }); }, "PA 26", "PT 35"};
  // Karo 70.9, Herz 70.2 in a Buben solo: V4 holds 70 after the Karo and takes the Herz.
  s["V4TrickLevel::LeadSafestSuit"] = {
      [](auto& e) {
        Start(e, kKindBubenSolo, 4);
        Deal(e, 0, "KA K9 / HA H9 / XB", 2);
        e.stubs.goRound[kKaro] = 70.9f;
        e.stubs.goRound[kHerz] = 70.2f;
      },
      [](auto& e) { return Try(e, 0, [&] { return e.LeadSuitLikelyToGoRound(); }); }, "HA 1", "KA 1"};
  return s;
}

TEST(V4OperationTable, EveryRowAnswersAsItsBuild) {
  const std::map<std::string, Scenario> scenarios = Scenarios();
  for (const V4OperationRow& row : kV4Operations) {
    SCOPED_TRACE(std::string(row.v4) + " in place of " + row.main);
    if (std::find_if(std::begin(kWalkedElsewhere), std::end(kWalkedElsewhere),
                     [&](const char* name) { return std::strcmp(name, row.v4) == 0; }) != std::end(kWalkedElsewhere))
      continue;
    auto it = scenarios.find(row.v4);
    if (it == scenarios.end()) {
      ADD_FAILURE() << "no position for this row";
      continue;
    }
    const Scenario& scenario = it->second;
    TwinTables tables;
    tables.Both(scenario.setup);
    EXPECT_EQ(scenario.ask(tables.V4()), scenario.v4) << "V4 engine";
    EXPECT_EQ(scenario.ask(tables.Main()), scenario.main) << "main engine";
  }
  for (const auto& [name, scenario] : scenarios)
    EXPECT_NE(std::find_if(std::begin(kV4Operations), std::end(kV4Operations),
                           [&](const V4OperationRow& row) { return name == row.v4; }),
              std::end(kV4Operations))
        << name << " is no row of the table";
}

}  // namespace
