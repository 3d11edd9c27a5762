// What the club transport asks of the game session when messages arrive: the seat operations of the
// participant confirmed on a connection, the logins, and the client's own answer. The program's session
// fills it (GameSessionPort); tests put a spy in its place.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class GameSession;

class ClubSessionPort {
 public:
  virtual ~ClubSessionPort() = default;

  // The participant whose login was confirmed on the connection, -1 none.
  virtual std::int32_t ConfirmedParticipant(std::int32_t connection) = 0;
  // A login is waiting on the connection (sent to the database server, not yet answered).
  virtual bool LoginWaiting(std::int32_t connection) = 0;
  // Logins are taken: the club server runs (mode 16) and its session has not started.
  virtual bool TakesLogins() = 0;
  virtual std::int16_t Join(const std::string& nickname, std::int32_t connection) = 0;
  // The database server's verdict on the login of `nickname` it was asked about on the connection.
  virtual std::int32_t ConfirmLogin(std::int16_t& state, std::int32_t connection, std::int32_t account, bool pFlag,
                                    std::int32_t memberValue, const std::string& nickname) = 0;
  // The connection on which the account's participant is confirmed, other than `except`; 0 when none (or
  // when it is this program's own).
  virtual std::int32_t ConnectionOfAccount(std::int32_t account, std::int32_t except) = 0;
  // The login waiting on the connection is answered without the database server: its participant goes.
  virtual void DropLogin(std::int32_t connection) = 0;
  // The members logged in on connections of the server, as (connection, account), in the order of the
  // participants.
  virtual void MembersOnline(std::vector<std::pair<std::int32_t, std::int32_t>>& members) = 0;
  virtual void ConnectionLost(std::int32_t connection) = 0;
  virtual void OnLoginAnswer(std::int16_t seat, std::int16_t state) = 0;
  // The client's server is gone.
  virtual void ServerEnded() = 0;

  virtual void NewGame(std::int32_t participant, bool flag) = 0;
  virtual void RemoveParticipant(std::int32_t participant) = 0;
  virtual void Bid(std::int32_t participant, std::int16_t position, std::int16_t value) = 0;
  virtual void Declare(std::int32_t participant, std::int32_t word, std::int16_t card1, std::int16_t card2) = 0;
  virtual void PlayCard(std::int32_t participant, std::int16_t card) = 0;
  virtual void Continue(std::int32_t participant) = 0;
  virtual void Redeal(std::int32_t participant) = 0;
  virtual void SessionCommand(std::int32_t participant, std::int16_t kind, std::int32_t data,
                              const std::string& text) = 0;
};

// The program's session behind the port.
class GameSessionPort : public ClubSessionPort {
 public:
  explicit GameSessionPort(GameSession& session) : session_(session) {}

  std::int32_t ConfirmedParticipant(std::int32_t connection) override;
  bool LoginWaiting(std::int32_t connection) override;
  bool TakesLogins() override;
  std::int16_t Join(const std::string& nickname, std::int32_t connection) override;
  std::int32_t ConfirmLogin(std::int16_t& state, std::int32_t connection, std::int32_t account, bool pFlag,
                            std::int32_t memberValue, const std::string& nickname) override;
  std::int32_t ConnectionOfAccount(std::int32_t account, std::int32_t except) override;
  void DropLogin(std::int32_t connection) override;
  void MembersOnline(std::vector<std::pair<std::int32_t, std::int32_t>>& members) override;
  void ConnectionLost(std::int32_t connection) override;
  void OnLoginAnswer(std::int16_t seat, std::int16_t state) override;
  void ServerEnded() override;
  void NewGame(std::int32_t participant, bool flag) override;
  void RemoveParticipant(std::int32_t participant) override;
  void Bid(std::int32_t participant, std::int16_t position, std::int16_t value) override;
  void Declare(std::int32_t participant, std::int32_t word, std::int16_t card1, std::int16_t card2) override;
  void PlayCard(std::int32_t participant, std::int16_t card) override;
  void Continue(std::int32_t participant) override;
  void Redeal(std::int32_t participant) override;
  void SessionCommand(std::int32_t participant, std::int16_t kind, std::int32_t data,
                      const std::string& text) override;

 private:
  GameSession& session_;
};
