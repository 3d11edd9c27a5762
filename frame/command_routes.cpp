/*
 * Translates command ids into routes by plain lookup, without carrying anything out or keeping
 * state. RoutePanelCommand picks the table of the game; the Doppelkopf and Schafkopf tables ask
 * the shared one first and then their own ids, while Skat has a table of its own. An id that no
 * table lists yields a default PanelRoute, which means the side panel. Two further rules work on
 * plain values: which declaration boxes follow a changed one, and which announcement comes next.
 */
#include "frame/command_routes.h"

namespace {

using A = PanelAction;

// What the three games share among their ids.
bool SharedFourPlayerRoute(int id, PanelRoute& route) {
  // The result tells whether the id was found; on false the route is left as it was, and the
  // caller goes on with its own table.
  switch (id) {
    case 1202:
      route = {A::SuperSmallCards, 0};
      return true;
    case 1203:
      route = {A::RuleHints, 0};
      return true;
    case 1209:
      route = {A::NextGameDay, 0};
      return true;
    case 1408:
      route = {A::ShowGameDayTables, 0};
      return true;
    case 1409:
      route = {A::ShowStandings, 0};
      return true;
    case 1208:
    case 1410:
    case 1411:
      route = {A::Beep, 0};  // the pairings come by the game day; the cup and the server window are Skat's
      return true;
    case 1210:
      route = {A::Reception, 0};
      return true;
    case 1211:
      route = {A::Restaurant, 0};
      return true;
    case 1406:
      route = {A::ShowManualDeal, 0};
      return true;
    case 1412:
    case 1413:
    case 1414:
      // The argument is the seat: 1412 gives 1, 1413 gives 2 and 1414 gives 3.
      route = {A::ShowOpenCards, id - 1411};
      return true;
    default:
      return false;
  }
}

// Skat does not ask the shared table, so an action both have must be listed here under Skat's own
// id: the standings are 809 here and 1409 there. Only 1202 means the same in both.
PanelRoute SkatRoute(int id) {
  switch (id) {
    case 201:
      return {A::ViewCommandAndRedraw, 0};
    case 202:
    case 203:
    case 205:
    case 206:
    case 212:
    case 213:
    case 214:
    case 215:
      return {A::ViewCommand, 0};
    case 204:
    case 211:
      return {A::ViewCommandOnSelection, 0};
    case 207:
      return {A::Nothing, 0};
    case 208:
    case 209:
    case 210:
      return {A::DeclarationBox, 0};
    case 701:
      return {A::Suggest, 0};
    case 703:
      return {A::NewDeal, 0};
    case 704:
      return {A::KontraRe, 0};
    case 705:
      return {A::Replay, 0};
    case 706:
      return {A::ClaimRest, 0};
    case 707:
      return {A::GiveUp, 0};
    case 709:
      return {A::NextPairing, 0};
    case 710:
      return {A::NextGameDay, 0};
    case 712:
      return {A::Reception, 0};
    case 713:
      return {A::Restaurant, 0};
    case 714:
      return {A::RamschOnly, 0};
    case 802:
      return {A::ShowStatistics, 0};
    case 803:
      return {A::ShowLastTrick, 0};
    case 804:
      return {A::ShowPlayedCards, 0};
    case 805:
      return {A::ShowResults, 0};
    case 807:
      return {A::ShowManualDeal, 0};
    case 808:
      return {A::ShowGameDayTables, 0};
    case 809:
      return {A::ShowStandings, 0};
    case 810:
      return {A::ShowCupRound, 0};
    case 811:
      return {A::ShowSessionWindow, 0};
    case 814:
      // Ids 814 and 815 carry seats 1 and 2, the same kind of argument that the shared table
      // computes for ShowOpenCards.
      return {A::ShowOpenCardsMarked, 1};
    case 815:
      return {A::ShowOpenCardsMarked, 2};
    case 1202:
      return {A::SuperSmallCards, 0};
    default:
      return {};
  }
}

PanelRoute DokoRoute(int id) {
  PanelRoute route;
  // The shared ids win over the switch below, so a case added there for one of them, such as 1209,
  // would never be reached.
  if (SharedFourPlayerRoute(id, route)) return route;
  // The whole id travels as the argument, not an offset: 1601 gives argument 1601. Both ends of
  // the range are included.
  if (id >= 1601 && id <= 1624) return {A::PreviewSoloSort, id};
  switch (id) {
    case 3:
      return {A::SuggestAnnouncement, 0};
    case 100:
    case 101:
    case 102:
    case 109:
    case 110:
    case 111:
    case 112:
    case 114:
    case 115:
      return {A::ViewCommand, 0};
    case 116:
      return {A::ViewCommandAndRedraw, 0};
    case 117:
      return {A::ViewCommandOnSelection, 0};
    case 105:
    case 106:
    case 107:
    case 108:
      return {A::Nothing, 0};
    case 1201:
      return {A::Suggest, 0};
    case 1204:
      return {A::NewDeal, 0};
    case 1205:
      return {A::Replay, 0};
    case 1206:
      return {A::ClaimRest, 0};
    case 1207:
      return {A::GiveUp, 0};
    case 1301:
      // The arguments from here on are announcement numbers, the same ones SuggestedAnnouncement
      // returns; a change to one numbering must be made in the other too.
      return {A::Announce, 0};  // Kontra
    case 1302:
      return {A::Announce, 1};  // Re
    case 1303:
      return {A::Announce, 2};  // keine 90
    case 1304:
      return {A::Announce, 3};  // keine 60
    case 1305:
      return {A::Announce, 4};  // keine 30
    case 1306:
      return {A::Announce, 5};  // Schwarz
    case 1308:
      return {A::Announce, 6};  // Sau
    case 1309:
      return {A::Announce, 7};  // Supersau
    case 1402:
      return {A::ShowStatistics, 0};
    case 1403:
      return {A::ShowLastTrick, 0};
    case 1404:
      return {A::ShowPlayedCards, 0};
    case 1405:
      return {A::ShowResults, 0};
    case 1407:
      return {A::ShowCardHints, 0};
    default:
      return {};
  }
}

PanelRoute SchafRoute(int id) {
  PanelRoute route;
  if (SharedFourPlayerRoute(id, route)) return route;
  switch (id) {
    case 114:
    case 115:
    case 130:
    case 131:
    case 133:
    case 140:
    case 141:
    case 142:
    case 143:
    case 144:
    case 145:
    case 146:
    case 147:
      return {A::ViewCommand, 0};
    case 116:
      return {A::ViewCommandAndRedraw, 0};
    case 139:
      return {A::ViewCommandOnSelection, 0};
    case 135:
    case 136:
    case 137:
    case 138:
      return {A::Nothing, 0};
    case 301:
      return {A::Announce, 0};  // Kontra
    case 302:
      return {A::Announce, 1};  // Re
    case 303:
      // Supra and Resupra take 8 and 9, because 2 to 7 already stand for Doppelkopf announcements;
      // Kontra and Re are 0 and 1 in both games.
      return {A::Announce, 8};  // Supra
    case 304:
      return {A::Announce, 9};  // Resupra
    case 401:
      return {A::Suggest, 0};
    case 406:
      return {A::NewDeal, 0};
    case 407:
      return {A::Replay, 0};
    case 408:
      return {A::ClaimRest, 0};
    case 409:
      return {A::GiveUp, 0};
    case 502:
      return {A::ShowStatistics, 0};
    case 503:
      return {A::ShowLastTrick, 0};
    case 504:
      return {A::ShowPlayedCards, 0};
    case 505:
      return {A::ShowResults, 0};
    case 508:
      return {A::ShowCardHints, 0};
    default:
      return {};
  }
}

}  // namespace

// The list has gaps, so it cannot be shortened to ranges: 1005 and 1008 belong to the frame, 1006
// and 1007 do not. No id here is also routed by a panel table, and a new one should keep it that
// way.
bool IsFrameCommand(int id) {
  switch (id) {
    case 1001:
    case 1002:
    case 1003:
    case 1004:
    case 1005:
    case 1008:
    case 1010:
    case 1101:
    case 1102:
    case 1103:
    case 1104:
    case 1105:
    case 1106:
    case 1107:
    case 1110:
    case 1111:
    case 1501:
    case 1502:
    case 1505:
    case 1506:
    case 1507:
    case 1508:
    case 1511:
    case 1512:
    // The club server: start, stop, and the command without a task.
    case 1701:
    case 1702:
    case 1704:
      return true;
    default:
      return false;
  }
}

// The same id can mean different things by game: 1205 is Replay in Doppelkopf but goes to the side
// panel in Skat and Schafkopf. A game number outside 0 to 2 sends every id to the side panel.
PanelRoute RoutePanelCommand(int game, int id) {
  switch (game) {
    case 0:
      return SkatRoute(id);
    case 1:
      return DokoRoute(id);
    case 2:
      return SchafRoute(id);
    default:
      return {};
  }
}

// Only the first entries, as many as the result says, are written; the rest of the array keeps its
// old content and must not be read. Unchecking the open box, or any change of the hand box,
// changes no other box.
int DeclarationBoxChanges(int id, bool nowChecked, BoxChange (&changes)[2]) {
  if (id == kOpenBox && nowChecked) {
    changes[0] = {kSchneiderBox, true};
    changes[1] = {kSchwarzBox, true};
    return 2;
  }
  // One answer serves both boxes, so unchecking 210 also lists 210 itself as unchecked, which it
  // already is. Box 209 is not listed: without "Schwarz", "Schneider" may stay checked.
  if ((id == kSchneiderBox || id == kSchwarzBox) && !nowChecked) {
    changes[0] = {kOpenBox, false};
    changes[1] = {kSchwarzBox, false};
    return 2;
  }
  if (id == kSchwarzBox && nowChecked) {
    changes[0] = {kSchneiderBox, true};
    return 1;
  }
  return 0;
}

// The party's own call, 1 for Re or 0 for Kontra, comes first; after it both parties climb the
// same steps. For Re the results run 1, 2, 3, 4, 5 and then -1, for Kontra 0, 2, 3, 4, 5 and then
// -1.
int SuggestedAnnouncement(bool reParty, int level) {
  if (reParty && level < 1) return 1;   // Re
  if (!reParty && level < 0) return 0;  // Kontra
  // This test must stand before the next one, which would otherwise answer 2 for a Kontra party at
  // level 1.
  if (!reParty && level == 1) return -1;
  // Reached with level 1 for Re or 0 for Kontra. Kontra thus skips 1, which is why level + 1
  // cannot be used yet.
  if (level < 2) return 2;
  // Levels 2 to 4 lead to 3 to 5. From level 5 on nothing is suggested, so 6 and 7 are never
  // proposed.
  if (level < 5) return level + 1;
  return -1;
}
