/*
 * Arranges three names by their places and gives the number that belongs to a kind of final
 * ranking.
 */
#include "tables/final_ranking.h"

// The result runs second, first, third: places 3, 1, 2 give n[2], n[1], n[0]. The places have to
// be 1, 2 and 3 without ties, because places[2] is not read.
void OrderByPlaces(const std::int16_t (&places)[3], const std::string (&n)[3], std::string (&ordered)[3]) {
  auto put = [&ordered](const std::string& a, const std::string& b, const std::string& c) {
    ordered[0] = a;
    ordered[1] = b;
    ordered[2] = c;
  };
  if (places[0] == 2) {
    if (places[1] == 1)
      put(n[0], n[1], n[2]);
    else
      put(n[0], n[2], n[1]);
  } else if (places[1] == 2) {
    if (places[0] == 1)
      put(n[1], n[0], n[2]);
    else
      put(n[1], n[2], n[0]);
  } else if (places[0] == 1) {
    put(n[2], n[0], n[1]);
  } else {
    put(n[2], n[1], n[0]);
  }
}

int FinalRankingEvent(int kind) {
  if (kind == kFinalRankingOfCup) return 1508;
  if (kind == kFinalRankingOfSeries) return 1505;
  return 1513;
}
