// The session at the club server: logins confirmed by the database server, the members online, lost
// connections; and on a client the answer to its own login and the join relay.
#include <cstring>

#include "club/game_session.h"
#include "club/protocol/club_protocol.h"
#include "frame/frame_values.h"
#include "frame/services.h"

bool GameSession::InsertHumanEntry(const std::string& name, std::int32_t account, std::int32_t& number) {
  NameListEntry e{};
  e.number = humanCount;
  CopyName(e.name, kNameBytes, name.c_str());
  e.account = account;
  e.playerCode = kHumanPlayerCode;
  // The human entries come first: a computer entry in the way moves one place on.
  SessionList<NameListEntry> grown;
  if (!grown.Resize(nameList.Count() + 1)) return false;
  for (int i = 0; i < humanCount && i < nameList.Count(); ++i) grown[i] = nameList[i];
  grown[humanCount] = e;
  for (int i = humanCount; i < nameList.Count(); ++i) grown[i + 1] = nameList[i];
  nameList = std::move(grown);
  number = humanCount;
  ++humanCount;
  return true;
}

int GameSession::FindHumanEntryOfAccount(std::int32_t account) const {
  for (int i = 0; i < humanCount && i < nameList.Count(); ++i)
    if (nameList[i].account == account) return i;
  return -1;
}

std::int32_t GameSession::ConfirmLogin(std::int16_t& state, std::int32_t connection, std::int32_t account,
                                       bool pFlag, std::int32_t memberValue, const std::string& nickname) {
  // The login that waits on this connection under the nickname the database server was asked about; a
  // record already confirmed there, or one waiting under another name, is not it: the verdict on one name
  // must never let the connection in under another.
  char asked[kNameBytes];
  CopyName(asked, kNameBytes, nickname.c_str());
  int pending = -1;
  for (int i = 0; i < participantList.Count(); ++i)
    if (participantList[i].connection == connection && participantList[i].number == kNoParticipant &&
        std::strncmp(participantList[i].name, asked, kNameBytes) == 0)
      pending = i;
  if (pending < 0) {
    state = kClubNotRegistered;
    return kNoParticipant;
  }
  auto refuse = [&](std::int16_t newState) {
    state = newState;
    participantList.RemoveAt(pending);
    return kNoParticipant;
  };
  if (state == kClubBlocked || state == kClubWrongPassword || state == kClubNotFound) return refuse(state);
  // An account that plays on a connection of its own already logs in once only.
  for (int i = 0; i < participantList.Count(); ++i) {
    const ParticipantRecord& r = participantList[i];
    if (i != pending && r.number != kNoParticipant && r.connection != 0 && r.account == account)
      return refuse(kClubAlreadyLoggedIn);
  }
  // A session that started takes no new human entries: their numbers are the computer participants'.
  std::int32_t number = kNoParticipant;
  const std::string name(participantList[pending].name, strnlen(participantList[pending].name, kNameBytes));
  if (started != 0) return refuse(kClubNotRegistered);
  // An account that logged in before comes back under its entry and number: a new entry per login would
  // grow the list (and the seat numbers past 16 bits) with every login of the same member.
  const int known = account != 0 ? FindHumanEntryOfAccount(account) : -1;
  if (known >= 0) {
    number = nameList[known].number;
    CopyName(nameList[known].name, kNameBytes, name.c_str());
  } else if (!InsertHumanEntry(name, account, number)) {
    return refuse(kClubNotRegistered);
  }
  ParticipantRecord& r = participantList[pending];
  r.number = number;
  r.account = account;
  r.memberValue = memberValue;
  if (pFlag) r.flags |= kAccountAnsweredP;
  AddOnlineMember(connection, memberValue, name, account);
  return number;
}

void GameSession::AddOnlineMember(std::int32_t connection, std::int32_t memberValue, const std::string& nickname,
                                  std::int32_t account) {
  const int before = onlineList.Count();
  OnlineEntry e{};
  e.memberValue = memberValue;
  CopyName(e.nickname, kNickBytes, nickname.c_str());
  e.account = account;
  if (!onlineList.Append(e) || !HostFlag) return;
  for (int i = 0; i < before; ++i) {
    const int r = FindParticipantByAccount(onlineList[i].account);
    if (r >= 0 && participantList[r].localMark != 1)
      transport->SendMemberOnline(participantList[r].connection, account, memberValue, nickname);
  }
  for (int i = 0; i < before; ++i) {
    const OnlineEntry& m = onlineList[i];
    transport->SendMemberOnline(connection, m.account, m.memberValue,
                                std::string(m.nickname, strnlen(m.nickname, kNickBytes)));
  }
}

void GameSession::ConnectionLost(std::int32_t connection) {
  const int r = connection != 0 ? FindParticipantByConnection(connection) : -1;
  if (r < 0) return;
  // (No beep: peers come and go as they like, and a club server's host would hear every one of them.)
  // The player is gone for good: its seat is given up as if it had left (its record goes, and with it its
  // place in the online list).
  const ParticipantRecord lost = participantList[r];
  if (lost.number == kNoParticipant) {
    participantList.RemoveAt(r);
    return;
  }
  RemoveParticipant(lost.number);
  RemoveParticipantRecord(lost.number);
}

void GameSession::OnLoginAnswer(std::int16_t seat, std::int16_t state) {
  ownSeat = seat;
  if (state != 0) ShowJoinRefusal(state);
}

std::int16_t GameSession::SendJoin(const std::string& nickname, const std::string& password) {
  // The club transport logs in on the connection the login dialog opened; its answer comes later.
  if (transport->State() == kTransportConnected) {
    transport->SendJoin(nickname, password);
    return 3;
  }
  // A transport without connections: there is nobody to join.
  return 0;
}
