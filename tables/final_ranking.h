// The final ranking at the end of a series, a league or a cup (dialog 1557 "Das Ende ..."): three names,
// put in order by the places the session counted for them.
#pragma once

#include <cstdint>
#include <string>

enum FinalRankingKind : int {
  kFinalRankingOfSeries = 1,  // the three-person game's series ended
  kFinalRankingOfLeague = 2,  // the league's best three
  kFinalRankingOfCup = 8,     // the cup's final
};

// places[0] and places[1] are the places of the first two names (2 beats both others, 1 one, 0 none); the
// third name takes the place left. The names in the order first, second, third.
void OrderByPlaces(const std::int16_t (&places)[3], const std::string (&names)[3], std::string (&ordered)[3]);

// The game event that the dialog signals as it opens (for no seat).
int FinalRankingEvent(int kind);

// The dialog's items: the picture and the three names (centre, left, right).
constexpr int kFinalRankingDialog = 1557;
constexpr int kFinalRankingPictureItem = 200;
constexpr int kFinalRankingFirstItem = 201;
constexpr int kFinalRankingSecondItem = 202;
constexpr int kFinalRankingThirdItem = 203;
constexpr int kFinalRankingPicture = 3030;
