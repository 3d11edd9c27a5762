/*
 * Guarded access to two arrays of the bound settings record, the convention words and each seat's
 * thinking-time words: with no record bound or an index out of range, a read answers 0 and a write
 * is dropped, so callers need no check of their own.
 */
#include "engine/rules_record.h"

std::int16_t DokoRulesView::SeatModelWord(int index) const {
  if (settings_ == nullptr || index < 0 || index >= kSeatModelWords) return 0;
  return settings_->conventions[index];
}

void DokoRulesView::SetSeatModelWord(int index, std::int16_t value) {
  if (settings_ == nullptr || index < 0 || index >= kSeatModelWords) return;
  settings_->conventions[index] = value;
}

std::int16_t DokoRulesView::ThinkingTimeWord(int seat, int index) const {
  if (settings_ == nullptr || seat < 0 || seat >= 4 || index < 0 || index >= kThinkingTimeWords) return 0;
  return settings_->thinkingTimeStats[seat][index];
}

void DokoRulesView::SetThinkingTimeWord(int seat, int index, std::int16_t value) {
  if (settings_ == nullptr || seat < 0 || seat >= 4 || index < 0 || index >= kThinkingTimeWords) return;
  settings_->thinkingTimeStats[seat][index] = value;
}
