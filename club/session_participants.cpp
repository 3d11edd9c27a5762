// Participants: the name list of everyone taking part and the records of the humans, joining and leaving,
// the computer participants with their names and player codes, and the assignment of the free
// participants to the tables of due pairings.
#include <algorithm>
#include <cstring>
#include <vector>

#include "club/computer_codes.h"
#include "club/game_session.h"
#include "frame/frame_values.h"
#include "frame/services.h"
#include "frame/session_state.h"
#include "frame/strings.h"

namespace {

constexpr int kSurnameList = 1500;

}  // namespace

// ---- Lookups. Numbers are compared whole, as they are stored: a club server gives every account that ever
// logged in a number of its own, and past 65,535 of them the low 16 bits name another member.

int GameSession::FindNameListEntry(std::int32_t p) const {
  // The result is an index into the list, not a participant number, and it holds only until the
  // list changes.
  for (int i = 0; i < nameList.Count(); ++i)
    if (nameList[i].number == p) return i;
  return -1;
}

int GameSession::FindParticipantByConnection(std::int32_t connection) const {
  // The local player joins with connection 0, so a search for 0 finds the first record without a
  // connection of its own.
  for (int i = 0; i < participantList.Count(); ++i)
    if (participantList[i].connection == connection) return i;
  return -1;
}

int GameSession::FindParticipantByAccount(std::int32_t account) const {
  // Join stores -1 as the account, so a search for -1 finds the first record that has not been
  // given one.
  for (int i = 0; i < participantList.Count(); ++i)
    if (participantList[i].account == account) return i;
  return -1;
}

int GameSession::FindParticipantRecord(std::int32_t p) const {
  for (int i = 0; i < participantList.Count(); ++i)
    if (participantList[i].number == p) return i;
  return -1;
}

void GameSession::RemoveParticipantRecord(std::int32_t p) {
  const int i = FindParticipantRecord(p);
  if (i < 0) return;
  // A member logged in at the club server is online as long as it takes part: a record removed (the member
  // left, its connection died, or its table closed because another left) takes its online entry along.
  const ParticipantRecord removed = participantList[i];
  // The copy above is needed because this moves the following record into the slot; its connection
  // and account could no longer be read from there.
  participantList.RemoveAt(i);
  if (removed.connection == 0 || removed.number == kNoParticipant) return;
  // Counting down keeps the remaining indexes right while entries are removed, and the loop runs
  // on because several entries may carry the same account.
  for (int e = onlineList.Count() - 1; e >= 0; --e)
    if (onlineList[e].account == removed.account) onlineList.RemoveAt(e);
}

// The list still exists afterwards, only without records. Unlike RemoveParticipantRecord, this
// leaves the online entries alone.
void GameSession::ClearParticipants() { participantList.MakeEmpty(); }

// ---- Names and codes.

void GameSession::ParticipantName(std::string& name, std::int32_t p) {
  // Sources are tried in order: a human's entry in the name list, the settings for participant 0,
  // then the surname list or the settings. Participant 2 takes playerNames[2] at a plain table but
  // surname 2 in a league. A human number without an entry falls through to the later sources, and
  // a negative number gives an empty name.
  name.clear();
  if (p < 0) return;
  if (p < humanCount) {
    const int e = FindNameListEntry(p);
    if (e >= 0) {
      // strnlen stops at the field's end, so a name that fills it without a closing zero is still
      // read within bounds.
      name.assign(nameList[e].name, strnlen(nameList[e].name, kNameBytes));
      return;
    }
  }
  if (p == 0) {
    if (settings != nullptr) name = settings->playerNames[0];
  } else if (p > 2 || mode != kPlainTable) {
    name = LoadListString(kSurnameList, p);
  } else if (settings != nullptr) {
    name = settings->playerNames[p];
  }
  if (name.size() > static_cast<std::size_t>(kNameChars)) name.resize(kNameChars);
}

std::string GameSession::NameOf(std::int32_t p) {
  // Unlike ParticipantName, this takes computer names from the list as well. ParticipantName must
  // not, because Start uses it to make those names while their entries are still blank.
  const int e = FindNameListEntry(p);
  if (e >= 0 && p >= 0) return std::string(nameList[e].name, strnlen(nameList[e].name, kNameBytes));
  std::string name;
  ParticipantName(name, p);
  return name;
}

// Both masks stay 0 without settings. A plain table gets the cup's masks here, but
// ChooseComputerPlayer does not use them in that mode.
void GameSession::GetAllowedPlayerMasks(std::uint32_t& mask1, std::uint32_t& mask2) {
  mask1 = mask2 = 0;
  if (settings == nullptr) return;
  if (mode == kLeague) {
    mask1 = static_cast<std::uint32_t>(settings->leagueStyleMask);
    mask2 = static_cast<std::uint32_t>(settings->leagueTableType);
  } else {
    mask1 = static_cast<std::uint32_t>(settings->cupStyleMask);
    mask2 = static_cast<std::uint32_t>(settings->cupTableType);
  }
}

std::int32_t GameSession::ChooseComputerPlayer(bool noHumans, std::int32_t j, std::uint32_t mask1,
                                               std::uint32_t mask2, NameListEntry& entry) {
  std::int32_t code = 0;
  if (mode == kPlainTable) {
    // A plain table has its three players set one by one, so the masks play no part; a number
    // outside 0 to 2 gets code 0.
    code = settings != nullptr && j >= 0 && j < 3 ? static_cast<std::uint8_t>(settings->skatPlayerCodes[j]) : 0;
  } else {
    if (mask1 == 0 && mask2 == 0) mask1 = kDefaultSkatMask1;
    code = DrawSkatComputerCode(mask1, mask2, [] { return Services().RandomNumber(); });
    // Without humans the code depends on the number and the mask instead of the draw.
    if (noHumans) code = FixedSkatComputerCode(j, mask1);
  }
  entry.playerCode = code;
  return code;
}

// ---- Joins.

std::int16_t GameSession::Join(std::int32_t number, const std::string& name, std::int32_t& participant,
                               std::int16_t localMark, std::int32_t connection, bool force) {
  // Set first, so that every refusal leaves the caller with no participant.
  participant = kNoParticipant;
  // At a club server a person is recorded before having a participant number. This path returns
  // kJoined with participant still at kNoParticipant, and it skips the checks for room and for the
  // name.
  if (transport != nullptr && transport->State() == kTransportConnected && started == 0 && mode == kSessionClubServer) {
    ParticipantRecord r{};
    r.flags = number != 0 ? kJoinedAtClubWithNumber : kJoinedAtClub;
    if (number != 0) r.localMark = static_cast<std::int16_t>(number);
    r.number = kNoParticipant;
    r.joinValue = -1;
    r.account = -1;
    r.connection = connection;
    CopyName(r.name, kNameBytes, name.c_str());
    return participantList.Append(r) ? kJoined : kJoinNoMemory;
  }
  // Records of people present are counted, not names. The test comes before the name search, so
  // someone returning under a known name is refused as well when the session is full.
  if (participantList.Count() >= maximumParticipants) return kJoinFull;
  if (!force) {
    const bool allowed = StoryMode ? HostFlag : settings != nullptr && settings->serverMode != 0;
    if (!allowed) return kJoinNotServer;
  }
  char cut[kNameBytes];
  // The name is cut exactly as the list stores it; compared uncut, a long name would never match
  // its own entry.
  CopyName(cut, kNameBytes, name.c_str());
  int entry = -1;
  // Only the human entries at the head of the list are searched, so a newcomer may bear the same
  // name as a computer player.
  for (int i = 0; i < humanCount && i < nameList.Count(); ++i)
    if (std::strncmp(nameList[i].name, cut, kNameBytes) == 0) entry = i;
  std::int32_t number32 = 0;
  if (entry >= 0) {
    number32 = nameList[entry].number;
    // A known name gets its old number back, even in a running session, as long as nobody present
    // holds it. A new name is accepted only before the start.
    if (FindParticipantRecord(number32) >= 0) return kJoinAlreadyIn;
  } else {
    if (started != 0) return kJoinStarted;
    if (!InsertHumanEntry(cut, 0, number32)) return kJoinNoMemory;
  }
  ParticipantRecord r{};
  r.number = number32;
  r.joinValue = -1;
  r.localMark = localMark;
  r.connection = connection;
  r.account = -1;
  if (!participantList.Append(r)) return kJoinNoMemory;
  participant = number32;
  return kJoined;
}

std::int16_t GameSession::ShowJoinRefusal(std::int16_t result) {
  // The result is 1 when there is nothing to show, 2 when an alert was shown and 0 for a number
  // not handled here. While connected, 4 to 8 pick texts 226 to 230: a result of 5 shows text 222
  // + 5 = 227.
  if (transport != nullptr && transport->State() == kTransportConnected &&
      (transport->IsClientConnected() || transport->IsListening())) {
    if (result == 3) return 1;
    if (result >= 4 && result <= 8) {
      ShowStopAlert(1400, 222 + result);
      return 2;
    }
    return 0;
  }
  switch (result) {
    case kJoined:
      return 1;
    case kJoinNoMemory:
      ShowStopAlert(kSessionTextList, kTextJoinNoMemory);
      return 2;
    case kJoinFull:
      ShowStopAlert(kSessionTextList, kTextJoinFull);
      return 2;
    case kJoinNotServer:
      ShowStopAlert(kSessionTextList, kTextJoinNotServer);
      return 2;
    case kJoinStarted:
      ShowStopAlert(kSessionTextList, kTextJoinStarted);
      return 2;
    case kJoinAlreadyIn:
      ShowStopAlert(kSessionTextList, kTextJoinAlreadyIn);
      return 2;
    case kJoinWrongVersion:
      ShowStopAlert(kSessionTextList, kTextJoinWrongVersion);
      return 2;
    default:
      return 0;
  }
}

bool GameSession::SetTableView(SessionView* view, bool force) {
  if (view != nullptr) {
    const bool serverMode = settings != nullptr && settings->serverMode != 0;
    if (serverMode || HostFlag || force) {
      // Read before tableView is replaced at the end; an unforced call joins only when there was
      // no view yet.
      const bool hadView = tableView != nullptr;
      ownSeat = -1;
      const bool blocked = settings != nullptr && settings->remoteTable != 0;
      if (force || (!blocked && !hadView)) {
        std::int32_t p = kNoParticipant;
        std::string name = settings != nullptr ? settings->playerNames[0] : "";
        // Without a name of its own the player joins under the name its table shows for it.
        if (name.empty()) name = view->SeatName(0);
        // Local mark 1 and connection 0 make this the player at this program: Leave sends it no
        // notice, and NotifyNoPairing shows it an alert instead of a message.
        const std::int16_t result = Join(0, name, p, 1, 0, force);
        if (result != kJoined)
          ShowJoinRefusal(result);
        else
          ownSeat = static_cast<std::int16_t>(p);
      }
    }
  } else if (ownSeat != -1) {
    SendLeave();
    ownSeat = -1;
  }
  tableView = view;
  return true;
}

// ---- Start, tables, leaving.

void GameSession::Start(bool flag) {
  started = flag ? 1 : 0;
  if (!flag) return;
  if (participantList.Count() == 0) humanCount = 0;
  for (PairingRecord& row : pairingList) MarkComputerSeats(row);
  // Resize comes last in the condition, so the list grows only when computer players are needed.
  // If it fails, no computer entries are made, but the tables are still assigned.
  if (nameList.Count() < maximumParticipants && maximumParticipants > humanCount &&
      nameList.Resize(maximumParticipants)) {
    std::uint32_t mask1 = 0;
    std::uint32_t mask2 = 0;
    GetAllowedPlayerMasks(mask1, mask2);
    const bool noHumans = humanCount == 0;
    const std::int32_t names = kMaxLeagueParticipants - humanCount;
    for (std::int32_t j = humanCount; j < maximumParticipants; ++j) {
      NameListEntry& e = nameList[j];
      e = NameListEntry{};
      e.number = j;
      ChooseComputerPlayer(noHumans, j, mask1, mask2, e);
      std::string name;
      // Numbers beyond the supply of names start over after the humans. Were the limit 50 with 2
      // humans, there would be 48 names, and participant 50 would get (50 - 2) % 48 + 2 = 2, the
      // name of participant 2.
      const std::int32_t named = mode == kPlainTable || names <= 0 ? j : (j - humanCount) % names + humanCount;
      ParticipantName(name, named);
      CopyName(e.name, kNameBytes, name.c_str());
    }
  }
  AssignTables(-1);
  UpdateTables(0);
}

void GameSession::AssignTables(std::int32_t q) {
  const int count = std::max<int>(maximumParticipants, nameList.Count());
  std::vector<std::uint8_t> free(static_cast<std::size_t>(std::max(count, 0)), 0);
  // Computers are free from the outset; a human becomes free only through a record in
  // participantList, so nobody absent is given a table.
  for (int p = 0; p < count; ++p) free[p] = IsHumanParticipant(p) ? 0 : 1;
  for (const ParticipantRecord& r : participantList)
    if (r.number >= 0 && r.number < count) free[r.number] = 1;
  const int seats = SeatsPerRow();
  // Only humans still sitting at an open table are taken out. Computer seats are passed over, so a
  // computer player at one table can be drawn on for another.
  for (const OpenTableRecord& t : openTables)
    for (int s = 0; s < seats; ++s)
      if (t.computerSeats[s] == 0 && t.left[s] == 0 && t.participants[s] >= 0 && t.participants[s] < count)
        free[t.participants[s]] = 0;
  auto isFree = [&](std::int32_t p) { return p >= 0 && p < count && free[p] != 0; };
  auto heldByTable = [&](int row) {
    return std::any_of(openTables.begin(), openTables.end(), [row](const OpenTableRecord& t) { return t.pairingRow == row; });
  };
  if (pairingList.Exists()) {
    // The first pass opens pairings up to the current game day, the second takes later ones for
    // whoever is still free. Due games therefore come before games played ahead.
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 0; i < participantList.Count(); ++i) {
        const std::int32_t p = participantList[i].number;
        // Asked anew for each participant, because a table opened earlier in this call may have
        // seated this one already.
        if (!isFree(p)) continue;
        for (int r = 0; r < pairingList.Count(); ++r) {
          const PairingRecord& row = pairingList[r];
          // Stopping here relies on the rows being in order of game day: with day 3 current, the
          // first row of day 4 ends the search.
          if (pass == 0 && row.gameDay > currentGameDay) break;
          if (row.done != 0 || heldByTable(r)) continue;
          bool sits = false;
          bool allFree = true;
          for (int s = 0; s < seats; ++s) {
            if (row.participants[s] == p) sits = true;
            if (!isFree(row.participants[s])) allFree = false;
          }
          if (!sits || !allFree) continue;
          if (seats == 4) {
            const std::int32_t four[4] = {row.participants[0], row.participants[1], row.participants[2],
                                          row.participants[3]};
            OpenFourPlayerTable(four, free.data(), r, pairingList);
          } else {
            const std::int32_t three[3] = {row.participants[0], row.participants[1], row.participants[2]};
            OpenSkatTable(three, free.data(), r, pairingList);
          }
          // All seats of the new table are taken, computers included, so no later row in this call
          // can use them again.
          for (int s = 0; s < seats; ++s)
            if (row.participants[s] >= 0 && row.participants[s] < count) free[row.participants[s]] = 0;
          break;
        }
      }
    }
  }
  // Whoever is still free has no pairing to play. With q at -1 all of them hear of it, otherwise
  // only participant q.
  for (int i = 0; i < participantList.Count(); ++i) {
    const std::int32_t p = participantList[i].number;
    if (isFree(p) && (q == -1 || p == q)) NotifyNoPairing(p);
  }
}

void GameSession::Leave() {
  if (ClientMode) {
    SendLeave();
    return;
  }
  if (!HostFlag) return;
  pendingValue32 = 0;
  pendingValue16 = 0;
  started = 0;
  // The notices need the participant records, so they go out before the list is emptied.
  for (int i = participantList.Count() - 1; i >= 0; --i)
    if (participantList[i].localMark != 1) NotifySeatLeft(participantList[i].number, -1, 0);
  participantList.MakeEmpty();
  ClearOpenTables();
  // Freeing the list alone returns only the memory of its rows, so their score lists have to be
  // released before it.
  FreeRowScoreLists(savedRoundList);
  savedRoundList.Free();
  qualifiedList.Free();
}

void GameSession::NotifyNoPairing(std::int32_t p) {
  const int r = FindParticipantRecord(p);
  if (r < 0) return;
  // The player at this program sees an alert with a text of its own for the cup; others are sent
  // the general text over their connection in every mode.
  if (p == ownSeat || participantList[r].localMark == 1) {
    ShowWarningAlert(kSessionTextList, mode == kCup ? kTextNoPairingInCup : kTextNoPairing);
    return;
  }
  if (transport != nullptr) transport->NotifyMessage(participantList[r].connection, kMessageText, kTextNoPairing, {});
}
