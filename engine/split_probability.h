// The split tables behind EngineRoot's split probabilities, for tests and tools that look at single
// splits. Values are hundredths of a percent.
#pragma once

// Unseen cards in each hand the tables were built for, and the most cards out the three-seat table knows.
constexpr int kSplitHandSize = 12;
constexpr int kSplitMaxThreeSeat = 26;

// The chance that a + b + c cards fall a, b, c (in any order) among three hands of twelve unseen cards;
// a >= b >= c, else 0.
int SplitTableThreeSeats(int a, int b, int c);
// The chance that n cards give one of two hands of twelve unseen cards exactly a and the other n - a,
// a >= n - a; else 0.
int SplitTableTwoSeats(int n, int a);
