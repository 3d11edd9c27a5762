// The questions before the first trick, answered through the table's operations in the order the
// Doppelkopf table view asks them: the forced solo, the reservation question from the leader on, the
// compulsory-solo, voluntary-solo and poverty questions, the human's solo choice and the poverty exchange.
// Computer seats answer through the table; the scripted human answers by its own small policy, a
// `random` seat says "Gesund" and takes no poverty.
#include <algorithm>
#include <vector>

#include "engine/four_player_engine.h"
#include "frame/settings_records.h"
#include "games/doko/doko_table_controller.h"
#include "tools/dokobench/doko_game_check.h"
#include "tools/dokobench/doko_self_play.h"

namespace {

// Entries of the solo list and their kinds (the list codes 3 to 14).
struct SoloEntry {
  std::int32_t kind;
  bool needsSuit;
};
constexpr SoloEntry kSoloEntries[] = {
    {kKindSuitSolo, true},        {kKindPureSuitSolo, true},     {kKindBubenSolo, false},
    {kKindDamenSolo, false},      {kKindSuitBubenSolo, true},    {kKindSuitDamenSolo, true},
    {kKindFleischloser, false},   {kKindBubenKoenigSolo, false}, {kKindDamenBubenSolo, false},
    {kKindBubenDamenSolo, false}, {kKindKoenigSolo, false},      {kKindDameBubeKoenigSolo, false},
};
// A scripted human reserves a solo of its own accord once in this many deals.
constexpr int kWhimsicalReservation = 12;
constexpr int kPovertyWhim = 3;

}  // namespace

bool DokoSelfPlay::IsDriverSeat(std::int16_t seat) const { return seat >= 0 && seat < 4 && codes_[seat] < 0; }

bool DokoSelfPlay::HumanWantsSolo() {
  DokoTableController& t = *table_;
  if (codes_[0] != kScriptedHuman) return false;
  GameKindRecord suggested;
  t.SuggestSeatKind(0, suggested);
  const std::int32_t kind = suggested.flags & kFourPlayerKindMask;
  if (kind > kKindNormal && kind < kKindHochzeit) return true;
  return driverRandom_.Next() % kWhimsicalReservation == 0;
}

void DokoSelfPlay::AskComputers(std::int16_t from, std::int16_t until, DokoPhase question, bool& ended) {
  DokoTableController& t = *table_;
  ended = false;
  for (std::int16_t s = from, k = 0; k < 4 && s != until; ++k, s = static_cast<std::int16_t>((s + 1) & 3)) {
    if (IsDriverSeat(s)) {
      if (s != 0) continue;  // a random seat says "Gesund", takes no poverty and is never asked
      break;
    }
    if (question == kPhasePoverty) {
      if (s == t.povertySeat) continue;
      if (t.AskPovertyTaker(s, t.povertyTrumps)) {
        t.SetPovertyTaker(s);
        ended = true;
        return;
      }
      continue;
    }
    const std::int32_t answer = t.SeatGameKind(s);
    if (question == kPhaseCompulsorySolo && (answer & kKindDecided) != 0) ended = true;
    if (question == kPhaseVoluntarySolo && answer > 1 && answer < kKindHochzeit) ended = true;
    if (ended) return;
  }
}

// One yes/no question (phases 2, 4 and 32): the computer seats before the human, the human, the seats after.
void DokoSelfPlay::YesNoQuestion(DokoPhase question) {
  DokoTableController& t = *table_;
  const std::int16_t leader = t.Engine()->image.trickLeader;
  bool ended = false;
  AskComputers(leader, -1, question, ended);
  if (ended || !IsDriverSeat(0)) return;
  bool yes = false;
  if (question == kPhaseCompulsorySolo) {
    yes = !t.CompulsorySolosDone(0) && HumanWantsSolo();
  } else if (question == kPhaseVoluntarySolo) {
    const bool mayDecline = t.HoldsBothClubQueens(0) || t.Engine()->IsRedealHand(0) || t.HasTrumpPoverty(0);
    yes = !mayDecline || HumanWantsSolo();
  } else if (t.povertySeat != 0) {
    yes = codes_[0] == kScriptedHuman &&
          (t.Engine()->WantsToTakePoverty(0, t.povertyTrumps) || driverRandom_.Next() % kPovertyWhim == 0);
  }
  if (question == kPhasePoverty && t.povertySeat == 0) return;
  if (yes) {
    t.SetAnswer(0, kAnswerYes);
    if (question == kPhasePoverty) t.SetPovertyTaker(0);
    return;
  }
  t.SetAnswer(0, kAnswerNo);
  AskComputers(1, leader == 0 ? std::int16_t{-1} : leader, question, ended);
}

bool DokoSelfPlay::RunQuestions(DokoGameCheck& check) {
  DokoTableController& t = *table_;
  std::int16_t forced = -1;
  if (t.CompulsorySoloDue(forced)) {
    if (IsDriverSeat(forced)) {
      t.phase = kPhaseHumanSolo;
      return SoloChoice(check, false, true);
    }
    t.phase = kPhaseComputerSolo;
  } else {
    const std::int16_t leader = t.Engine()->image.trickLeader;
    bool ended = false;
    AskComputers(leader, -1, kPhaseReservation, ended);
    if (IsDriverSeat(0)) t.SetAnswer(0, HumanWantsSolo() || HumanMustReserve() ? kAnswerReservation : kAnswerNone);
    if (leader != 0) AskComputers(1, leader, kPhaseReservation, ended);
  }
  // "Weiter": the next step of the questions, until the kind is settled or the deal ends unplayed.
  for (int step = 0; step < 16; ++step) {
    const std::int16_t result = t.ReservationStep(0);
    switch (t.phase) {
      case kPhaseSettled:
        t.SettleGameKind();
        return true;
      case kPhaseThrownIn:
        check.ThrownIn(t, t.throwInSeat);
        t.SettleGameKind();
        return false;
      case kPhasePoverty:
        switch (result) {
          case 0:
            YesNoQuestion(kPhasePoverty);
            continue;
          case 1:
            HumanReturnsPovertyCards(check);
            t.SettleGameKind();
            return true;
          case 2: {
            std::int16_t returned = 0;
            std::int16_t taker = -1;
            const int count = t.povertyTrumps;
            t.ExchangePovertyCards(returned, taker);
            check.Exchanged(t, t.povertySeat, taker, count);
            t.SettleGameKind();
            return true;
          }
          case 3:
            if (t.rules->nobodyTakesPlayOn == 1) {
              t.SettleGameKind();
              return true;
            }
            return false;
          default:
            return false;
        }
      default:
        if (t.phase >= kPhaseHumanSolo) return SoloChoice(check, t.AnswerOf(0) == kAnswerReservation, false);
        YesNoQuestion(static_cast<DokoPhase>(t.phase));
        continue;
    }
  }
  check.Breach("the questions did not end");
  return false;
}

bool DokoSelfPlay::HumanMustReserve() {
  DokoTableController& t = *table_;
  if (codes_[0] != kScriptedHuman) return false;
  // A poverty, a throw-in or both Kreuz Damen are reservations too; the human reserves them now and then.
  const bool reason = t.HasTrumpPoverty(0) || t.Engine()->IsRedealHand(0) || t.HoldsBothClubQueens(0);
  return reason && driverRandom_.Next() % 2 == 0;
}

bool DokoSelfPlay::SoloChoice(DokoGameCheck& check, bool withMarriage, bool forced) {
  DokoTableController& t = *table_;
  FourPlayerEngine& e = *t.Engine();
  const std::int32_t allowed = t.rules->soloKinds;
  std::vector<std::int32_t> list;
  if (withMarriage && t.HoldsBothClubQueens(0)) list.push_back(kKindHochzeit);
  for (const SoloEntry& entry : kSoloEntries)
    if ((allowed & entry.kind) != 0) list.push_back(entry.kind);
  if (!forced && e.IsRedealHand(0)) list.push_back(kKindThrownIn);
  if (!forced && t.HasTrumpPoverty(0)) list.push_back(kKindPoverty);
  if (list.empty()) list.push_back(kKindSuitSolo);
  std::int32_t kind = list[static_cast<std::size_t>(driverRandom_.Next()) % list.size()];
  std::int32_t suit = 4;
  if (codes_[0] == kScriptedHuman) {
    GameKindRecord suggested;
    t.SuggestSeatKind(0, suggested);
    const std::int32_t wanted = suggested.flags & kFourPlayerKindMask;
    if (std::find(list.begin(), list.end(), wanted) != list.end()) {
      kind = wanted;
      suit = suggested.trumpSuit;
    }
  }
  const bool needsSuit = kind == kKindSuitSolo || kind == kKindPureSuitSolo || kind == kKindSuitBubenSolo ||
                         kind == kKindSuitDamenSolo;
  if (needsSuit && (suit < 0 || suit > 3)) suit = driverRandom_.Next() % 4;
  if (!needsSuit) suit = kind == kKindHochzeit ? 0 : 4;
  t.SetHumanKind(suit, kind);
  Fold(static_cast<std::uint64_t>(kind) << 4 | static_cast<std::uint64_t>(suit));
  if (kind == kKindThrownIn) {
    e.image.gameKind.flags = kKindThrownIn;
    t.phase = kPhaseThrownIn;
    t.throwInSeat = 0;
    check.ThrownIn(t, 0);
    return false;
  }
  if (kind == kKindPoverty) {
    t.povertySeat = 0;
    t.povertyTrumps = e.CopyTopTrumps(0, t.povertyCards);
    std::int16_t taker = -1;
    t.FindPovertyTaker(taker);
    t.phase = kPhasePoverty;
    if (taker < 0) {
      if (t.rules->nobodyTakesPlayOn != 1) {
        e.image.gameKind.flags = kKindPoverty;
        return false;
      }
      t.SettleGameKind();
      return true;
    }
    e.image.gameKind = {kKaro, kKindNormal};
    std::int16_t returned = 0;
    const int count = t.povertyTrumps;
    t.ExchangePovertyCards(returned, taker);
    check.Exchanged(t, 0, taker, count);
    t.SettleGameKind();
    return true;
  }
  t.SettleGameKind();
  return true;
}

void DokoSelfPlay::HumanReturnsPovertyCards(DokoGameCheck& check) {
  DokoTableController& t = *table_;
  FourPlayerEngine& e = *t.Engine();
  const int n = std::min<int>(t.povertyTrumps, 4);
  // The human's hand with the cards it receives; plain cards go back first, then trumps.
  std::vector<std::uint8_t> plain;
  std::vector<std::uint8_t> trumps;
  for (int p = 0; p < kPlacesPerSeat; ++p) {
    const std::uint8_t card = t.deck[p];
    if (card == 0) continue;
    (e.IsTrump(card) ? trumps : plain).push_back(card);
  }
  for (int i = 0; i < n; ++i) trumps.push_back(t.povertyCards[i]);
  std::uint8_t back[4] = {};
  for (int i = 0; i < n; ++i) {
    std::vector<std::uint8_t>& from = !plain.empty() ? plain : trumps;
    const std::size_t k = static_cast<std::size_t>(driverRandom_.Next()) % from.size();
    back[i] = from[k];
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(k));
  }
  if (!t.ReturnPovertyCards(0, back)) check.Breach("the table refused the human's poverty cards");
  check.Exchanged(t, t.povertySeat, 0, n);
}
