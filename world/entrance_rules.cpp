/*
 * Answers the entrance's questions from fixed tables and small formulas, keeping no state between
 * calls. Stake limits and minimum games are looked up by room type and game, with a range check
 * before a table is indexed. Typed stakes are parsed character by character, independent of the
 * locale, and IntPower serves both that parser and the cup size.
 */
#include "world/entrance_rules.h"

#include <cstdio>

#include "frame/rooms.h"

namespace {

constexpr int kFirstStakeRoom = 2;
constexpr int kLastStakeRoom = 8;

// By room type 2 to 8: per point for Skat, Doppelkopf and Schafkopf, then the lump sum of every game.
struct StakeRow {
  StakeBounds skat, doko, schaf, lump;
};
constexpr StakeRow kStakes[] = {
    {{0.01, 0.2}, {0.1, 2.0}, {0.01, 0.2}, {30, 100}},
    {{0.1, 0.4}, {1.0, 4.0}, {0.1, 0.4}, {90, 200}},
    {{0.25, 1.0}, {2.5, 10.0}, {0.25, 1.0}, {200, 500}},
    {{0.5, 2.0}, {5.0, 20.0}, {0.5, 2.0}, {500, 2500}},
    {{3.0, 8.0}, {18.0, 50.0}, {3.0, 8.0}, {2500, 10000}},
    {{6.0, 20.0}, {40.0, 120.0}, {6.0, 21.0}, {10000, 30000}},
    {{19.0, 70.0}, {110.0, 400.0}, {20.0, 70.0}, {25000, 200000}},
};

}  // namespace

bool StakeRange(int roomType, int game, bool perPoint, StakeBounds& bounds) {
  bounds = {};
  if (roomType < kFirstStakeRoom || roomType > kLastStakeRoom) return true;
  // Row 0 belongs to room type 2, so room type 5 reads row 3 and a Skat point there may cost 0.5
  // to 2.0.
  const StakeRow& row = kStakes[roomType - kFirstStakeRoom];
  if (!perPoint) {
    bounds = row.lump;
    return true;
  }
  switch (game) {
    case 0:
      bounds = row.skat;
      return true;
    case 1:
      bounds = row.doko;
      return true;
    case 2:
      bounds = row.schaf;
      return true;
    default:
      return false;
  }
}

GainRaises GainRaisesOfRoom(int roomType) {
  if (roomType == 5 || roomType == 6) return {{5, 5, 5, 15, 25, 25, 25}};
  if (roomType == 7 || roomType == 8) return {{0, 0, 0, 10, 20, 20, 20}};
  return {{10, 10, 20, 25, 25, 25, 25}};
}

bool ReadStake(const std::string& typed, double& stake) {
  const std::size_t first = typed.find_first_not_of(' ');
  // Strips blanks at both ends only; one between digits reaches the loop and is rejected. Every
  // failure leaves stake unchanged.
  const std::string text = first == std::string::npos ? std::string() : typed.substr(first, typed.find_last_not_of(' ') + 1 - first);
  long long whole = 0;
  int decimals = 0;
  long long fraction = 0;
  bool digits = false, separator = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digits = true;
      if (separator) {
        // Counts digits, not value, so "1,500" fails although its third decimal is zero.
        if (++decimals > 2) return false;
        fraction = fraction * 10 + (c - '0');
      } else {
        // Beyond any stake a room allows; kept from overflowing.
        if (whole > 1000000000LL) return false;
        whole = whole * 10 + (c - '0');
      }
    } else if ((c == ',' || c == '.') && !separator) {
      // The separator may stand first or last: ",5" reads as 0.5 and "5," as 5, while a lone ","
      // fails for want of a digit.
      separator = true;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  // The decimal count keeps leading zeros: "2,05" has fraction 5 and two decimals, giving 2 + 5 /
  // 100.
  stake = static_cast<double>(whole) + (decimals == 0 ? 0.0 : fraction / IntPower(10.0, decimals));
  return true;
}

std::string FormatGain(std::int32_t gain) {
  char text[40];
  // Negative gains also end up here and are printed without grouping.
  if (gain < 1000) {
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(gain));
  } else if (gain < 1000000) {
    // The precision of three pads the lower group with zeros, so 1005 becomes "1 005".
    std::snprintf(text, sizeof text, "%ld %.3ld", static_cast<long>(gain / 1000), static_cast<long>(gain % 1000));
  } else {
    std::snprintf(text, sizeof text, "%ld %.3ld %.3ld", static_cast<long>(gain / 1000000),
                  static_cast<long>(gain / 1000 % 1000), static_cast<long>(gain % 1000));
  }
  return text;
}

double IntPower(double base, int exponent) {
  double result = 1.0;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

std::int32_t CupParticipants(int gameDays) {
  // Ten days give 3 * 512 = 1536; for one day or fewer the power is 1 and the result 3.
  return static_cast<std::int32_t>(3 * IntPower(2.0, gameDays - 1));
}

std::int32_t ProposedCupDays(std::int32_t rounds) {
  return rounds >= kFewestCupDays && rounds <= kMostCupDays ? rounds : kProposedCupDays;
}

std::int32_t MinimumGames(int roomType, int game) {
  if (roomType < kFirstStakeRoom || roomType > kLastStakeRoom || game < 0 || game > 2) return 0;
  const int step = roomType <= 4 ? 0 : roomType <= 6 ? 1 : 2;
  static constexpr std::int32_t kSkat[] = {3, 6, 15};
  static constexpr std::int32_t kFourPlayers[] = {4, 8, 16};
  return game == 0 ? kSkat[step] : kFourPlayers[step];
}

std::vector<int> RandomSceneCandidates(std::int16_t bits, int deckCount, const std::int16_t* kinds) {
  // Deck 1 is a candidate whatever its kind, so kinds[0] is not read; index j stands for deck j +
  // 1.
  std::vector<int> candidates{1};
  for (int j = 1; j < deckCount; ++j) {
    const bool groupA = RoomSet::IsRotationGroupA(kinds[j]);
    const bool groupB = RoomSet::IsRotationGroupB(kinds[j]);
    if (((bits & 0x10) != 0 && !groupA && !groupB) || ((bits & 0x20) != 0 && groupA) ||
        ((bits & 0x40) != 0 && groupB))
      candidates.push_back(j + 1);
  }
  return candidates;
}
