/*
 * Holds the fixed rules of the sounds as functions without state: which switch, pause and wait
 * belong to an event, which variants it has, and which number range a voice uses. VariantDivisor
 * and VariantOfIndex are a pair: the caller draws an index below the divisor and passes it to the
 * second, which returns the event itself for an index without a replacement. Changing a divisor
 * therefore changes how often each variant is heard. What varies at run time, such as the room or
 * the last prompt, comes in through VariantFacts.
 */
#include "world/sound_rules.h"

#include <initializer_list>

#include "world/one_of.h"

namespace {

bool In(int event, int first, int last) { return event >= first && event <= last; }

SoundRow Row(int soundSwitch, std::int32_t waitAfter) {
  SoundRow row;
  row.soundSwitch = soundSwitch;
  row.waitAfter = waitAfter;
  return row;
}

SoundRow CallWithLeadIn(std::int32_t waitAfter) {
  SoundRow row = Row(kSwitchCalls, waitAfter);
  row.leadIn = true;
  return row;
}

// The idle prompt's variants in the order in which a repeated one gives way to the next.
constexpr int kPromptTries[] = {1552, 1553, 1582};

// The draws 0 and 1 start at 1552, 2 and 3 at 1553, 4 and 5 at 1582, and 6 keeps the event. With
// 1552 as the last prompt, draw 0 moves on to 1553. The search does not wrap around: draw 4 after
// 1582 gives the event itself.
int IdlePrompt(int r, int lastPrompt) {
  if (r >= 6) return kIdlePromptEvent;
  for (int i = r / 2; i < 3; ++i)
    if (kPromptTries[i] != lastPrompt) return kPromptTries[i];
  return kIdlePromptEvent;
}

int RoomRemark(int r, int roomCode) {
  switch (roomCode) {
    case 0:
    case 3:
      // Here the draw is below 6, so only 5 keeps the event; for the room codes 1 and 2 it is
      // below 7, and both 5 and 6 do.
      return r <= 1 ? 1433 : r <= 3 ? 1434 : r == 4 ? 1435 : kRoomRemarkEvent;
    case 1:
    case 2:
      return r <= 1 ? 1431 : r <= 3 ? 1435 : r == 4 ? 1434 : kRoomRemarkEvent;
    case 4:
      return r <= 3 ? 1435 : r == 4 ? 1432 : kRoomRemarkEvent;
    default:
      return kRoomRemarkEvent;
  }
}

}  // namespace

std::int16_t VoiceSetBase(int set, bool english) {
  // The sets 0 to 2 give 11000, 12000 and 13000, the sets 3 to 5 give 1000, 2000 and 3000, before
  // the English offset.
  const int base = set <= 2 ? 11000 + 1000 * set : 1000 * (set - 2);
  return static_cast<std::int16_t>(base + (english ? kEnglishVoiceOffset : 0));
}

int VoiceSetOfChoice(std::int32_t voiceChoice) {
  // Only the low 16 bits count, read as a signed number. Choice 1 gives set 0 and choice 5 set 3;
  // 0 or 8 falls outside the six sets and gives -1.
  const int v = static_cast<std::int16_t>(voiceChoice & 0xFFFF);
  const int set = v <= 3 ? v - 1 : v - 2;
  return set >= 0 && set < kVoiceSetCount ? set : -1;
}

// The first match decides: the single events of the switch come before the ranges, and the ranges
// are tried from top to bottom.
SoundRow SoundRowOf(int event) {
  switch (event) {
    case 1500:
      return Row(kSwitchGreeting, 0);
    case kShuffleEvent: {
      SoundRow row = Row(kSwitchShuffle, 120);
      row.pause = SoundPause::BeforeShuffle;
      return row;
    }
    case 1502:
    case 1506:
    case 1515:
      return Row(kSwitchSayings, 40);
    case kCardEvent: {
      SoundRow row = Row(kSwitchCard, 0);
      // PlayEvent comes back only when the card's sound has ended, which is why no wait after it
      // is needed.
      row.synchronous = true;
      row.pause = SoundPause::BeforeCard;
      return row;
    }
    case 1504:
      return Row(kSwitchLost, 0);
    case 1505:
      return Row(kSwitchWon, 0);
    case 1507:
    case 1511:
    case 1512:
      return Row(kSwitchFun, 120);
    case 1508:
    case 1513:
      return Row(kSwitchSeries, 0);
    case kCardPlayStartEvent:
      return Row(kSwitchCardPlayStart, 30);
    case 1510:
      return Row(kSwitchOther, 0);
    case 1514:
      return Row(kSwitchSayings, 80);
    case kRoomRemarkEvent:
    case kIdlePromptEvent:
      return Row(kSwitchSayings, 0);
    case 1565:
    case 1566:
      return Row(kSwitchCalls, 0);
    default:
      break;
  }
  if (In(event, kFirstSuitCallEvent, kLastSuitCallEvent)) {
    SoundRow row = CallWithLeadIn(40);
    row.altSuitNames = true;
    return row;
  }
  if (In(event, 1526, 1529) || OneOf(event, {1532, 1533, 1704, 1705})) return CallWithLeadIn(50);
  if (In(event, 1607, 1616) || OneOf(event, {1633, 1637, 1639, 1642, 1643, 1752, 1753})) return CallWithLeadIn(80);
  if (In(event, 1617, 1632) || In(event, 1634, 1636) || event == 1638 || In(event, 1644, 1647) ||
      In(event, 1654, 1661) || In(event, 1754, 1765))
    return CallWithLeadIn(120);
  if (In(event, 1707, 1716) || event == 1738 || event == 1739) return CallWithLeadIn(115);
  if (In(event, 1717, 1737) || In(event, 1740, 1751)) return CallWithLeadIn(180);
  // Whatever no rule above names counts as a call without lead-in, and its wait is found from the
  // variant's number.
  return Row(kSwitchCalls, kWaitByVariant);
}

std::int32_t WaitAfterOf(const SoundRow& row, int variantNumber) {
  if (row.waitAfter != kWaitByVariant) return row.waitAfter;
  // 1438 waits 80 ticks, 1556 waits 60 and 1653 waits 110. Rows with a wait of their own never get
  // here.
  return variantNumber < 1500 ? 80 : variantNumber < 1600 ? 60 : 110;
}

// The result is the number of equally likely draws, or 0 for an event without variants; a caller
// must test for 0 before taking a remainder.
int VariantDivisor(int event, const VariantFacts& facts) {
  switch (event) {
    case 1500:
    case 1508:
    case 1513:
      return 12;
    case 1505:
      return 8;
    case 1506:
      return 5;
    case 1512:
    case 1533:
    case 1565:
      return 3;
    case 1516:
    case 1517:
    case 1549:
      return 9;
    case 1510:
    case 1607:
    case 1633:
    case 1650:
    case 1784:
    case 1022:
    case 1023:
    case 1024:
    case 1027:
      return 2;
    case kShuffleEvent:
      // The extra shuffle and card sounds need the library's variant table; without it the two
      // events are always played as themselves.
      return facts.variantTable ? 2 : 0;
    case kCardEvent:
      return facts.variantTable ? 14 : 0;
    case kIdlePromptEvent:
      return 7;
    case kRoomRemarkEvent:
      if (!facts.tableView) return 0;
      return facts.roomCode == 1 || facts.roomCode == 2 ? 7 : facts.roomCode == 5 ? 0 : 6;
    default:
      return 0;
  }
}

int VariantOfIndex(int event, int r, const VariantFacts& facts) {
  switch (event) {
    case 1500:
    case 1508:
    case 1513: {
      // Twelve draws for eleven entries: 11 keeps the event, and 1417 stands twice, so it comes up
      // twice as often as the others.
      constexpr int kGreetings[] = {1410, 1411, 1412, 1413, 1414, 1415, 1417, 1417, 1418, 1419, 1438};
      return r >= 0 && r <= 10 ? kGreetings[r] : event;
    }
    case 1505:
      // Of eight draws, 0 gives 1404, 1 to 3 give 1436, 4 gives 1438, and 5 to 7 keep the event.
      return r == 0 ? 1404 : r <= 3 ? 1436 : r == 4 ? 1438 : event;
    case 1506:
      return r == 0 ? 1400 : r == 1 ? 1401 : r <= 3 ? 1597 : event;
    case 1510:
      return r == 0 ? 1405 : event;
    case 1512:
      return r == 0 ? 1402 : r == 1 ? 1403 : event;
    case 1516: {
      constexpr int kHolds[] = {1550, 1561, 1578, 1579, 1580, 1581, 1585};
      // In English 1561 takes the place of 1550, so it has two draws of nine and 1550 none.
      if (r == 0 && facts.english) return 1561;
      return r >= 0 && r <= 6 ? kHolds[r] : event;
    }
    case 1517:
    case 1549: {
      constexpr int kPasses[] = {1556, 1557, 1562, 1562, 1574, 1586, 1587};
      if (r >= 0 && r <= 6) return kPasses[r];
      // For the draws 7 and 8 event 1517 stays itself, but 1549 turns into 1558 and so is never
      // played under its own number.
      return event == 1549 ? 1558 : event;
    }
    case 1533:
      return r == 0 ? 1563 : event;
    case 1565:
      return r == 0 ? 1566 : event;
    case 1607:
      return r == 0 ? 1606 : event;
    case 1633:
      return r == 0 ? 1653 : event;
    case 1650:
      return r == 0 ? 1652 : event;
    case 1784:
      return r == 0 ? 1785 : event;
    case 1022:
      return r == 0 ? 1592 : event;
    case 1023:
      return r == 0 ? 1593 : event;
    case 1024:
      return r == 0 ? 1594 : event;
    case 1027:
      return r == 0 ? 1595 : event;
    case kShuffleEvent:
      return facts.variantTable && r == 0 ? 1422 : event;
    case kCardEvent:
      if (!facts.variantTable) return event;
      // Of fourteen draws, four give 1420, nine give 1421, and only 13 keeps the event.
      return r <= 3 ? 1420 : r <= 12 ? 1421 : event;
    case kIdlePromptEvent:
      return IdlePrompt(r, facts.lastPrompt);
    case kRoomRemarkEvent:
      return facts.tableView ? RoomRemark(r, facts.roomCode) : event;
    default:
      return event;
  }
}
