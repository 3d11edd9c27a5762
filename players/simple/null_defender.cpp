// A defender in a Null game against a closed hand: the defenders try to force the declarer to take a trick.
// Cards are in the natural order. A defender remembers the suit it chose to attack in `nullLeadSuit`, and
// its own copy of that mark in its hand's trump-suit field.
#include "players/simple/simple_rules.h"

namespace simple {

namespace {

using R = SimpleReason;

// Values of the suit choice list: a suit postponed once, and a suit taken out of the list.
constexpr std::uint8_t kPostponed = 9;
constexpr std::uint8_t kRemoved = 11;
// More picks than a list of four can give: the cascades below end well before.
constexpr int kMaxPicks = 16;

int Own(const SimpleTurn& t, int suit) { return t.Count(suit); }
bool PartnerVoid(const SimpleTurn& t, int suit) { return t.IsVoid(t.Partner(), Bit(suit)); }

// The suit with the smallest value in the list (the later one on ties), and the value it had.
struct Pick {
  int suit;
  std::uint8_t before;
};

Pick TakeSuit(std::uint8_t* list) {
  std::uint8_t copy[4] = {list[0], list[1], list[2], list[3]};
  const int suit = IndexOfSmallestOfFour(list);
  return {suit, copy[suit]};
}

// Rule 3: a suit from the list, passing once over each suit the declarer is void in.
void LeadFromList(SimpleTurn& t, std::uint8_t* list) {
  for (int i = 0; i < kMaxPicks; ++i) {
    const Pick x = TakeSuit(list);
    if (x.before == kRemoved) break;
    if (Own(t, x.suit) == 0) continue;
    t.rec.nullLeadSuit = static_cast<std::uint8_t>(x.suit);
    int position = t.First(x.suit);
    const int outside = kCardsPerSuit - PlayedOf(t, x.suit) - Own(t, x.suit);
    if (Own(t, x.suit) > 1 && StepOf(t.Card(position)) == kStep7 && outside > 2) ++position;
    if (DeclarerVoid(t, x.suit) && x.before != kPostponed) {
      list[x.suit] = kPostponed;
      continue;
    }
    return t.Play(position, R::NullDefenderLeadFromList);
  }
  // Every suit taken out of the list (some by the search for a second suit): the hand's first card.
  t.Play(kFirstHandPlace, R::NullDefenderLeadFromList);
}

void NullDefenderLead(SimpleTurn& t, std::uint8_t* list) {
  for (int s = kKaro; s <= kKreuz; ++s) {
    if (Own(t, s) == 0 || StepOf(t.Card(t.First(s))) != kStep7) continue;
    const int out = kCardsPerSuit - PlayedOf(t, s) - Own(t, s);
    if ((!PartnerVoid(t, s) && out == 1) || (PartnerVoid(t, s) && out > 1))
      return t.Play(t.First(s), R::NullDefenderLead7);
  }
  const int mark = t.rec.nullLeadSuit;
  if (mark != kNoNullLeadSuit && mark == t.hand.trumpSuit && mark <= kKreuz && Own(t, mark) > 0) {
    int position = t.First(mark);
    const int step = StepOf(t.Card(position));
    if (step == kStep7 || (step == kStep8 && !Played(t, mark, kStep7))) {
      if (Own(t, mark) == 2) ++position;
      if ((!DeclarerVoid(t, mark) && Own(t, mark) + PlayedOf(t, mark) != kCardsPerSuit) ||
          list[mark] == kPostponed)
        return t.Play(position, R::NullDefenderLeadAgain);
      list[mark] = kPostponed;
    } else if (step == kStep8) {
      return t.Play(position, R::NullDefenderLeadAgain);
    } else {
      for (int i = 0; i < kMaxPicks; ++i) {
        const Pick x = TakeSuit(list);
        if (x.before == kRemoved) break;
        if (Own(t, x.suit) == 0 || x.suit == mark || Own(t, x.suit) >= 3) {
          if (x.before == kPostponed) break;
          continue;
        }
        if (x.before == kPostponed) break;
        t.rec.nullLeadSuit = static_cast<std::uint8_t>(x.suit);
        if (DeclarerVoid(t, mark)) {
          list[x.suit] = kPostponed;
          break;
        }
        return t.Play(position, R::NullDefenderLeadAgain);
      }
    }
  }
  LeadFromList(t, list);
}

void NullDefenderDiscard(SimpleTurn& t, int m, std::uint8_t* list) {
  t.MarkOwnVoid(m);
  for (int i = 0; i < kMaxPicks; ++i) {
    const Pick x = TakeSuit(list);
    if (x.before == kRemoved) break;
    if (Own(t, x.suit) == 0) continue;
    const bool low = StepOf(t.Card(t.First(x.suit))) <= kStep8;
    if ((DeclarerVoid(t, x.suit) || low) && x.before != kPostponed) {
      list[x.suit] = kPostponed;
      continue;
    }
    const int top = t.Last(x.suit);
    if (StepOf(t.Card(top)) > kStep8) return t.Play(top, R::NullDefenderDiscardTop);
    // A 7 or 8 is the defenders' weapon: give up a high card of another suit instead.
    for (int p = t.LastPosition(); p >= kFirstHandPlace; --p)
      if (StepOf(t.Card(p)) > kStep9) return t.Play(p, R::NullDefenderDiscardHigh);
    return t.Play(top, R::NullDefenderDiscardTop);
  }
  t.Play(t.LastPosition(), R::NullDefenderDiscardTop);
}

void NullDefenderFollow(SimpleTurn& t, int s) {
  t.hand.trumpSuit = t.rec.nullLeadSuit;
  if (t.rec.leader != t.rec.declarer) return NullPartnerLedFollow(t, s);
  if (t.PlaysLast()) return NullLastHandFollow(t, s);
  const int dc = t.rec.trickCardNatural[t.rec.declarer];
  const int i = NullOwnLowest(t, s);
  if (t.Card(i) < dc) {
    if (StepOf(t.Card(i)) >= kStep9) return t.Play(i, R::NullDefenderUnderDeclarer);
    if (!PartnerVoid(t, s)) return t.Play(NullOwnTop(t, s), R::NullDefenderLeaveToPartner);
    return t.Play(i, R::NullDefenderUnderDeclarer);
  }
  t.Play(NullOwnTop(t, s), R::NullDefenderOverDeclarer);
}

}  // namespace

int NullOwnLowest(const SimpleTurn& t, int suit) { return t.First(suit); }
int NullOwnTop(const SimpleTurn& t, int suit) { return t.Last(suit); }

void NullLastHandFollow(SimpleTurn& t, int s) {
  const int dc = t.rec.trickCardNatural[t.rec.declarer];
  const int pc = t.rec.trickCardNatural[t.Partner()];
  if (!PartnerVoid(t, s) && dc <= pc) return t.Play(NullOwnTop(t, s), R::NullDefenderPartnerCovers);
  if (t.Card(NullOwnLowest(t, s)) > dc) return t.Play(NullOwnTop(t, s), R::NullDefenderOverDeclarer);
  t.Play(NullOwnLowest(t, s), R::NullDefenderUnderDeclarer);
}

void NullPartnerLedFollow(SimpleTurn& t, int s) {
  if (SimpleTurn::Next(t.me) != t.rec.declarer) return NullLastHandFollow(t, s);
  const int led = t.rec.trickCardNatural[t.Partner()];
  const int own = Own(t, s);
  const int declarerCount = t.rec.work.suitCount[s];
  const bool open = (t.rec.work.nullVariant & kNullOpenBit) != 0;
  const int lowest = NullOwnLowest(t, s);
  for (int p = lowest; p <= t.Last(s); ++p) {
    const int u = t.Card(p);
    if (u < led) continue;
    if (StepOf(u) == StepOf(led) + 1) return t.Play(p, R::NullDefenderJustAbove);
    if (StepOf(u) == 0 || Played(t, s, StepOf(u) - 1)) continue;
    const int outside = kCardsPerSuit - declarerCount - own;
    const bool openShort = open && outside < declarerCount && outside < own;
    const bool seven = StepOf(t.Card(lowest)) == kStep7 && PlayedOf(t, s) < 3;
    if (p == lowest || openShort || seven) return t.Play(p, R::NullDefenderAboveGap);
    return t.Play(p - 1, R::NullDefenderBelowGap);
  }
  t.Play(NullOwnTop(t, s), R::NullDefenderOverDeclarer);
}

void NullDefenderCard(SimpleTurn& t) {
  if ((t.rec.work.nullVariant & kNullOpenBit) != 0) return NullDefenderOuvert(t);
  if (t.rec.trickNumber == 1) t.hand.trumpSuit = kNoNullLeadSuit;
  std::uint8_t list[4];
  for (int s = kKaro; s <= kKreuz; ++s) list[s] = t.hand.suitCount[s];
  if (t.Leads()) return NullDefenderLead(t, list);
  const int s = SuitOf(t.rec.trickCardNatural[t.rec.leader]);
  if (Own(t, s) == 0) return NullDefenderDiscard(t, Bit(s), list);
  NullDefenderFollow(t, s);
}

}  // namespace simple
