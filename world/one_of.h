// Whether a number is one of a few given ones, as the pub's tables of events and film categories ask it.
#pragma once

#include <algorithm>
#include <initializer_list>

inline bool OneOf(int value, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}
