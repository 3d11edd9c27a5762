// The score of a finished Schafkopf game in money: the tariff of the game, Laufende, Schneider and
// Schwarz, the doublings, the pot of the Stock, Tout and Sie, and Ramsch and Leaster with Durchmarsch and
// Jungfrau. The items go into the four-player score record; the table books it.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "frame/strings.h"
#include "players/schaf/schaf_engine.h"

namespace {

// The tariffs of the settings record, by their place.
enum Tariff : int {
  kTariffBase = 0,
  kTariffSchneider = 1,
  kTariffSchwarz = 2,
  kTariffSolo = 3,
  kTariffSoloSchneider = 4,
  kTariffSoloSchwarz = 5,
  kTariffBettel = 6,
  kTariffToutSie = 7,
  kTariffPerLaufender = 8,
  kTariffRamsch = 9,
  kTariffJungfrau = 10,
};

// The score list's seat values are 16-bit words. A solo's value is counted three times for the soloist:
// its items stay within a third of them. A partnership game's value and the pot amount it may carry stay
// within half of them each, so that a seat's value with the pot still fits.
constexpr std::int32_t kWordLimit = 32767;
constexpr std::int32_t kItemLimit = kWordLimit / 2;
constexpr std::int32_t kSoloItemLimit = kWordLimit / 3;

bool IsPotItem(std::int16_t kind) { return (kind & 0xFF) == kSchafItemPot; }

}  // namespace

std::int16_t SchafEngine::Tariff(int place) const {
  return schafRules != nullptr && place >= 0 && place < kTariffCount ? schafRules->tariffs[place] : 0;
}

std::int32_t SchafEngine::SumScoreItems(const GameScoreRecord& record) {
  std::int32_t sum = 0;
  for (int i = 0; i < record.count && i < kMaxScoreItems; ++i)
    if (!IsPotItem(record.items[i].kind)) sum += record.items[i].value;
  return sum;
}

void SchafEngine::AddScoreItem(GameScoreRecord& record, std::int16_t kind, std::int16_t value) {
  AddScoreItem32(record, kind, value);
}

void SchafEngine::AddScoreItem32(GameScoreRecord& record, std::int16_t kind, std::int32_t value) {
  if (record.count < 0 || record.count >= kMaxScoreItems) return;
  // The items and their total are 16-bit words: an item that would carry the total past them is cut so
  // that the total stays the sum of the items.
  if (!IsPotItem(kind)) {
    const std::int32_t limit = ValueLimit();
    const std::int32_t sum = SumScoreItems(record);
    value = std::clamp<std::int32_t>(sum + value, -limit, limit) - sum;
  } else {
    value = std::clamp<std::int32_t>(value, -kItemLimit, kItemLimit);
  }
  record.items[record.count] = ScoreItem{kind, static_cast<std::int16_t>(value)};
  ++record.count;
}

std::int32_t SchafEngine::PotStakeWorth() const { return 4 * static_cast<std::int32_t>(Tariff(kTariffBase)); }

bool SchafEngine::PotTakesStake() const {
  return state.pot < kSchafPotLimit && state.potMoney + PotStakeWorth() <= kItemLimit;
}

bool SchafEngine::PutStakeIntoPot(GameScoreRecord& record, std::int16_t seat) {
  if (!IsSeat(seat) || !PotTakesStake() || record.count < 0 || record.count >= kMaxScoreItems) return false;
  const std::int32_t worth = PotStakeWorth();
  ++state.pot;
  state.potMoney += worth;
  AddScoreItem32(record, static_cast<std::int16_t>(kSchafItemPot + 512 * seat), -worth);
  return true;
}

std::int32_t SchafEngine::PotMoneyOf(std::int16_t stakes) const {
  if (stakes <= 0 || state.pot <= 0) return 0;
  if (stakes >= state.pot) return state.potMoney;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(state.potMoney) * stakes / state.pot);
}

std::int16_t SchafEngine::PotStakesWithin(std::int16_t most, std::int32_t room) const {
  if (most <= 0 || room < 0 || state.pot <= 0) return 0;
  if (state.potMoney <= 0) return most;
  // The share of k stakes, potMoney x k / pot rounded down, stays within the room while
  // potMoney x k < (room + 1) x pot.
  const std::int64_t fit = ((static_cast<std::int64_t>(room) + 1) * state.pot - 1) / state.potMoney;
  return static_cast<std::int16_t>(std::min<std::int64_t>(most, fit));
}

void SchafEngine::ValuePotAtTariff(std::int16_t stakes) {
  state.pot = stakes;
  state.potMoney = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      static_cast<std::int64_t>(stakes) * PotStakeWorth(), 0, std::numeric_limits<std::int32_t>::max()));
  state.potMoneyKept = 1;
}

std::int32_t SchafEngine::ValueLimit() const {
  // Ramsch and Leaster book some items three times to one seat as well.
  return DeclarerPlaysAlone() || (image.gameKind.flags & kKindAllPassed) != 0 ? kSoloItemLimit : kItemLimit;
}

bool SchafEngine::DeclarerPlaysAlone() const {
  const EnginePlayState& play = image.play;
  return (image.gameKind.flags & kKindAllPassed) == 0 && IsSeat(play.firstTeam[0]) && play.firstTeam[1] == -1;
}

std::int16_t SchafEngine::BaseTariff() {
  if ((image.gameKind.flags & kKindAllPassed) != 0) return Tariff(kTariffRamsch);
  switch (MaskedKind()) {
    case kKindRufspiel:
      return Tariff(kTariffBase);
    case kKindBetteln:
      return Tariff(kTariffBettel);
    case kKindSie:
      return Tariff(kTariffToutSie);
    default:
      return Tariff(kTariffSolo);
  }
}

std::int16_t SchafEngine::SchneiderTariff() {
  return AreTeamsGiven() ? Tariff(kTariffSoloSchneider) : Tariff(kTariffSchneider);
}

std::int16_t SchafEngine::SchwarzTariff() { return AreTeamsGiven() ? Tariff(kTariffSoloSchwarz) : Tariff(kTariffSchwarz); }

void SchafEngine::AddSchneiderSchwarzItems(GameScoreRecord& record, std::int16_t points, bool won) {
  if (IsBetteln() || MaskedKind() == kKindSie || (image.gameKind.flags & kKindTout) != 0) return;
  if (won ? points >= 91 : points >= 90) AddScoreItem32(record, kSchafItemSchneider, SchneiderTariff());
  if (points < 120) return;
  for (std::int16_t s = 0; s < kMaxSeats; ++s) {
    const bool inRecord = s == record.winners[0] || s == record.winners[1] || s == record.winners[2];
    if (!inRecord && image.play.tricksWon[s] != 0) return;
  }
  AddScoreItem32(record, kSchafItemSchwarz, SchwarzTariff());
}

void SchafEngine::MarkCaughtSpecialCards() {
  if (AreTeamsGiven() || !ScoresFoxCaught()) return;
  const std::int32_t suit = image.gameKind.trumpSuit;
  if (suit < kKaro || suit > kKreuz) return;
  const std::int16_t fox = CardOf(suit, kRankAce);
  EnginePlayState& play = image.play;
  // The sides as the game ended: the first team list holds the declarer's side.
  auto firstSide = [&](std::int16_t seat) { return seat == play.firstTeam[0] || seat == play.firstTeam[1]; };
  for (int t = 0; t < MaxHandSize() && t < kMaxTricks; ++t) {
    const TrickRecord& trick = play.tricks[t];
    const std::int16_t winner = trick.winner;
    if (!IsSeat(winner)) continue;
    for (std::int16_t j = 0; j < kMaxSeats; ++j) {
      if (trick.cards[j] != fox || j == winner || firstSide(winner) == firstSide(j)) continue;
      if (play.specialTrickCount < 12) play.specialTricks[play.specialTrickCount++] = SpecialTrick{winner, 1};
    }
  }
}

void SchafEngine::AddSpecialPointsItem(GameScoreRecord& record) {
  if (AreTeamsGiven()) return;
  const EnginePlayState& play = image.play;
  int balance = 0;
  for (int i = 0; i < play.specialTrickCount && i < 12; ++i) {
    const std::int16_t seat = play.specialTricks[i].seat;
    const bool ours = seat == record.winners[0] || seat == record.winners[1] || seat == record.winners[2];
    balance += ours ? 1 : -1;
  }
  AddScoreItem32(record, kSchafItemSpecialPoints, balance * BaseTariff());
}

void SchafEngine::AddAnnouncementItems(GameScoreRecord& record) {
  const std::int16_t first = TeamAnnouncementLevel(true);
  const std::int16_t second = TeamAnnouncementLevel(false);
  if (second >= kLevelKontra) AddScoreItem32(record, kSchafItemKontra, SumScoreItems(record));
  if (first >= kLevelRe) AddScoreItem32(record, kSchafItemRe, SumScoreItems(record));
  if (second >= kLevelSupra) AddScoreItem32(record, kSchafItemSupra, SumScoreItems(record));
  if (first == kLevelResupra) AddScoreItem32(record, kSchafItemResupra, SumScoreItems(record));
}

std::int16_t SchafEngine::CountTricksWon(std::int16_t seat) {
  int n = 0;
  for (int t = 0; t < CardsPerHand() && t < kMaxTricks; ++t) n += image.play.tricks[t].winner == seat ? 1 : 0;
  return static_cast<std::int16_t>(n);
}

void SchafEngine::ScoreGame(GameScoreRecord& record) {
  MarkCaughtSpecialCards();
  record.count = 0;
  record.wonByAnnouncements = 1;
  record.stockFlag = 0;
  record.stockSeat = -1;
  record.stockAmount = 0;
  record.winners[0] = record.winners[1] = record.winners[2] = -1;
  const EnginePlayState& play = image.play;
  std::int16_t points = 0;

  if ((image.gameKind.flags & kKindAllPassed) != 0) {
    // Every seat pays one tariff into the pot: one stake, while the pot has room for it.
    if (Rule(&SchafSettings::withStock) != 0 && PotTakesStake()) {
      ++state.pot;
      state.potMoney += PotStakeWorth();
      record.stockFlag = 1;
      record.stockSeat = -1;
      record.stockAmount = static_cast<std::int16_t>(-Tariff(kTariffBase));
      AddScoreItem32(record, static_cast<std::int16_t>(kSchafItemPot + 512 * 1), record.stockAmount);
    }
    const bool ramsch = state.allPassMode == 2;
    const bool leaster = state.allPassMode == 3;
    int takers = 0;
    std::int16_t taker = -1;
    for (std::int16_t s = 0; s < kMaxSeats; ++s) {
      if (play.tricksWon[s] == 0) continue;
      ++takers;
      taker = s;
    }
    if (ramsch && takers == 1) {
      record.winners[0] = taker;
      AddScoreItem32(record, kSchafItemDurchmarsch, schafRules != nullptr ? schafRules->tariffDurchmarsch : 0);
    } else if (ramsch) {
      record.wonByAnnouncements = 0;
      // The loser: the most card points, then the most tricks, then the first in seat order.
      std::int16_t loser = 0;
      bool tied = false;
      for (std::int16_t s = 1; s < kMaxSeats; ++s) {
        const int points = play.pointsTaken[s] - play.pointsTaken[loser];
        const int tricks = CountTricksWon(s) - CountTricksWon(loser);
        if (points > 0 || (points == 0 && tricks > 0)) {
          loser = s;
          tied = false;
        } else if (points == 0 && tricks == 0) {
          tied = true;
        }
      }
      if (tied) PlayBeep();
      record.winners[0] = loser;
      AddScoreItem32(record, kSchafItemRamschLost, -3 * Tariff(kTariffRamsch));
      int next = 1;
      for (std::int16_t s = 0; s < kMaxSeats; ++s) {
        if (play.tricksWon[s] != 0) continue;
        AddScoreItem32(record, kSchafItemJungfrau, -Tariff(kTariffJungfrau));
        if (next < 3) record.winners[next++] = s;
      }
    } else if (leaster) {
      record.wonByAnnouncements = 0;
      // The winner: the fewest card points, then the fewest tricks, then the first in seat order. The
      // Jungfrau and the Durchmarsch belong to Ramsch: a seat without a trick has won the Leaster already.
      std::int16_t winner = 0;
      for (std::int16_t s = 1; s < kMaxSeats; ++s) {
        const int points = play.pointsTaken[s] - play.pointsTaken[winner];
        if (points < 0 || (points == 0 && CountTricksWon(s) < CountTricksWon(winner))) winner = s;
      }
      record.winners[0] = winner;
      AddScoreItem32(record, kSchafItemLeasterWon, 3 * Tariff(kTariffRamsch));
    }
  } else if (IsBetteln()) {
    const std::int16_t declarer = play.firstTeam[0];
    if (IsSeat(declarer) && play.tricksWon[declarer] == 0) {
      record.winners[0] = declarer;
    } else {
      for (int i = 0; i < 3; ++i) record.winners[i] = play.secondTeam[i];
    }
    for (std::int16_t seat : record.winners)
      if (IsSeat(seat)) points = static_cast<std::int16_t>(points + play.pointsTaken[seat]);
    AddScoreItem32(record, kSchafItemGame, BaseTariff());
    AddAnnouncementItems(record);
  } else {
    const std::int16_t declarer = play.firstTeam[0];
    const std::int16_t partner = play.firstTeam[1];
    int p = IsSeat(declarer) ? play.pointsTaken[declarer] : 0;
    if (IsSeat(partner)) p += play.pointsTaken[partner];
    const bool alone = (image.gameKind.flags & kKindTout) != 0 || MaskedKind() == kKindSie;
    bool won = p >= 61;
    if (alone) {
      won = true;
      for (std::int16_t seat : play.secondTeam)
        if (IsSeat(seat) && play.tricksWon[seat] != 0) won = false;
    }
    if (!won && p == 60 && PartnershipMode() == 0) {
      // Fixed partners at 60 all: nobody has won and nothing is paid.
      AddScoreItem32(record, kSchafItemGame, 0);
      record.winnerPoints = 60;
      record.value = 0;
      return;
    }
    if (won) {
      record.winners[0] = declarer;
      record.winners[1] = partner;
    } else {
      for (int i = 0; i < 3; ++i) record.winners[i] = play.secondTeam[i];
    }
    AddScoreItem32(record, kSchafItemGame, BaseTariff());
    if (Rule(&SchafSettings::withRunners) != 0) {
      // Laufende pay whoever wins, counted without their sign.
      const int laufende = std::abs(state.laufende);
      const int minimum = AreTeamsGiven() ? Rule(&SchafSettings::runnersFromSolo) : Rule(&SchafSettings::runnersFrom);
      if (alone || (laufende != 0 && laufende >= minimum))
        AddScoreItem32(record, kSchafItemLaufende, laufende * Tariff(kTariffPerLaufender));
    }
    points = static_cast<std::int16_t>(won ? p : 120 - p);
    AddSchneiderSchwarzItems(record, points, won);
    AddAnnouncementItems(record);
    if (MaskedKind() == kKindRufspiel && state.pot > 0) {
      // A won game takes the pot's money, a lost one pays as much in again and doubles it; what moves is
      // whole stakes with their share of the money, as much as one item holds, so that the pot moves by
      // exactly what the caller is paid or pays.
      const std::int16_t stakes =
          won ? PotStakesWithin(state.pot, kItemLimit)
              : PotStakesWithin(std::min<std::int16_t>(state.pot, static_cast<std::int16_t>(kSchafPotLimit - state.pot)),
                                kItemLimit - state.potMoney);
      if (stakes > 0) {
        const std::int32_t amount = PotMoneyOf(stakes);
        record.stockFlag = 1;
        record.stockSeat = declarer;
        record.stockAmount = static_cast<std::int16_t>(won ? amount : -amount);
        AddScoreItem32(record, static_cast<std::int16_t>(kSchafItemPot + 512 * declarer), record.stockAmount);
        state.pot = static_cast<std::int16_t>(won ? state.pot - stakes : state.pot + stakes);
        state.potMoney = won ? state.potMoney - amount : state.potMoney + amount;
      }
    }
    if ((image.gameKind.flags & kKindTout) != 0)
      AddScoreItem32(record, kSchafItemTout, SumScoreItems(record));
    else if (MaskedKind() == kKindSie)
      AddScoreItem32(record, kSchafItemSie, 3 * SumScoreItems(record));
  }
  if (ScoresSpecialPoints()) AddSpecialPointsItem(record);
  record.winnerPoints = points;
  record.value = static_cast<std::int16_t>(std::clamp<std::int32_t>(SumScoreItems(record), -ValueLimit(), ValueLimit()));
}
