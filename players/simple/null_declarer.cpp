// The declarer of a Null game, who must take no trick. The hand is in the natural order (a lower code within
// a suit is the lower card) and the declarer counts its two laid-away cards as gone (playedMaskA).
#include "players/simple/simple_rules.h"

namespace simple {

namespace {

using R = SimpleReason;

int GoneOfNullSuit(const SimpleTurn& t, int suit) {
  return t.rec.CountPlayedOfSuit(true, static_cast<std::int16_t>(suit));
}
bool RankGone(const SimpleTurn& t, int suit, int step) {
  return (t.rec.playedMaskA[(step + 1) & 7] & Bit(suit)) != 0;
}
// Step of the natural order: 0 the 7 .. 7 the As.
int StepAt(const SimpleTurn& t, int position) { return StepOf(t.Card(position)); }

void NullDeclarerLead(SimpleTurn& t) {
  for (int s = kKaro; s <= kKreuz; ++s)
    if (t.Count(s) == 1 && StepAt(t, t.First(s)) == kStep8)
      return t.PlayNullDeclarer(t.First(s), R::NullLeadBare8);
  for (int s = kKaro; s <= kKreuz; ++s)
    if (t.Count(s) == 2 && StepAt(t, t.First(s)) == kStep8 && StepAt(t, t.First(s) + 1) == kStep9)
      return t.PlayNullDeclarer(t.First(s) + 1, R::NullLead9Over8);
  for (int s = kKaro; s <= kKreuz; ++s) {
    if (t.Count(s) < 5) continue;
    const int total = t.Count(s) + GoneOfNullSuit(t, s);
    const int first = t.First(s);
    const bool second8 = StepAt(t, first + 1) == kStep8;
    if (total == kCardsPerSuit) continue;
    if ((total == 6 && second8) || total > 6 || (total < 6 && second8 && StepAt(t, first + 2) <= kStep9))
      return t.PlayNullDeclarer(first, R::NullLeadLongSuit);
  }
  for (int s = kKaro; s <= kKreuz; ++s)
    if (t.Count(s) == 1 && StepAt(t, t.First(s)) == kStep7)
      return t.PlayNullDeclarer(t.First(s), R::NullLeadBare7);
  for (int s = kKaro; s <= kKreuz; ++s) {
    const int first = t.First(s);
    if (t.Count(s) == 4 && StepAt(t, first + 1) == kStep8 && StepAt(t, first + 2) <= kStep10 &&
        StepAt(t, first + 3) <= kStepDame)
      return t.PlayNullDeclarer(first + 1, R::NullLeadSecond8);
  }
  for (int s = kKaro; s <= kKreuz; ++s) {
    const int first = t.First(s);
    if (t.Count(s) == 3 && StepAt(t, first + 1) == kStep8 && StepAt(t, first + 2) <= kStep10)
      return t.PlayNullDeclarer(first + 1, R::NullLeadSecond8);
  }
  for (int s = kKaro; s <= kKreuz; ++s)
    if (t.Count(s) == 2 && StepAt(t, t.First(s) + 1) == kStep8)
      return t.PlayNullDeclarer(t.First(s) + 1, R::NullLeadSecond8);
  int shortest = -1;
  for (int s = kKaro; s <= kKreuz; ++s)
    if (t.Count(s) > 0 && (shortest < 0 || t.Count(s) < t.Count(shortest))) shortest = s;
  t.PlayNullDeclarer(shortest >= 0 ? t.First(shortest) : kFirstHandPlace, R::NullLeadShortest);
}

void NullDeclarerFollow(SimpleTurn& t, int x, int s) {
  const int second = SimpleTurn::Next(t.rec.leader);
  if (second != t.rec.declarer) {
    const int y = t.rec.trickCardNatural[second];
    if (y != 0 && SuitOf(y) == s && y > x) x = y;
  }
  for (int p = t.Last(s); p >= t.First(s); --p)
    if (t.Card(p) < x) return t.PlayNullDeclarer(p, R::NullFollowBelow);
  t.PlayNullDeclarer(t.First(s), R::NullFollowLowest);
}

// Whether the declarer's cards of a suit are safe: walking up from the 7, each outside card not yet gone
// must be matched by an own card below it, by the suit's own rule of how many it can stand.
bool IsCovered(const SimpleTurn& t, int s) {
  const int count = t.Count(s);
  bool covered = true;
  int h = 0;
  int o = 0;
  int next = t.First(s);
  for (int step = kStep7; step <= kStepDame && h < count && covered; ++step) {
    if (RankGone(t, s, step)) continue;
    if (next <= t.Last(s) && StepAt(t, next) == step) {
      ++h;
      ++next;
    } else {
      ++o;
    }
    if (h == 0 && o > 0) {
      covered = false;
      continue;
    }
    switch (count) {
      case 1:
        covered = h > 0;
        break;
      case 2:
        covered = o < 2;
        break;
      case 3:
        if (h == 1) covered = o < 2;
        if (h == 2) covered = o < 3;
        break;
      case 4:
        if (h == 1) covered = o < 2;
        if (h == 2) covered = o < 3;
        if (h == 3) covered = o < 4;
        break;
      default:
        break;
    }
  }
  return covered;
}

void NullDeclarerDiscard(SimpleTurn& t) {
  bool covered[4];
  for (int s = kKaro; s <= kKreuz; ++s) covered[s] = t.Count(s) == 0 || IsCovered(t, s);
  for (int n = 1; n <= 4; ++n)
    for (int s = kKaro; s <= kKreuz; ++s)
      if (t.Count(s) == n && !covered[s]) return t.PlayNullDeclarer(t.Last(s), R::NullDiscardUncovered);
  t.PlayNullDeclarer(t.LastPosition(), R::NullDiscardHighest);
}

}  // namespace

void NullDeclarerCard(SimpleTurn& t) {
  if (t.rec.declarer == t.rec.leader) return NullDeclarerLead(t);
  const int x = t.rec.trickCardNatural[t.rec.leader];
  const int s = SuitOf(x);
  if (t.Count(s) == 0) return NullDeclarerDiscard(t);
  NullDeclarerFollow(t, x, s);
}

}  // namespace simple
