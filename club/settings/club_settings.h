// The club settings: what the client and the server role of the club-server connection need. One record
// for the run, made at start-up with its defaults; the network settings and login dialogs change it. It
// holds passwords: it is never written to a file, and nothing logs or shows what it holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr std::size_t kServerTitleChars = 63;
constexpr std::size_t kServerTitleUsedChars = 31;  // the server names its listener with at most these
constexpr std::size_t kServerAddressChars = 255;
constexpr std::size_t kDatabasePasswordChars = 35;
constexpr std::size_t kLoginNicknameChars = 65;
constexpr std::size_t kLoginPasswordChars = 33;
// The database server's password the peers know unless the operator sets another.
inline constexpr char kBuiltInDatabasePassword[] = "KolTaf1987";
// Where the database server may log in from unless the operator names other addresses: this machine.
inline constexpr char kBuiltInDatabaseAddresses[] = "127.0.0.1 ::1";
// The server's connection limit unless the operator sets another, and the largest it may set (the limit is
// read as a signed 16-bit number).
constexpr std::int32_t kDefaultMaximumConnections = 10;
constexpr std::int32_t kMostMaximumConnections = 32767;

struct ClubSettings {
  std::int32_t version = 100;
  std::string serverTitle = "Halvik`s Clubserver Beta";
  // The club server this program logs in to: its own server role, unless the player names another.
  std::string serverAddress = "localhost";
  std::int32_t port = 7821;
  std::int32_t replyTimeout = 15;  // seconds a client waits for an answer
  // What a database server must send to be taken; read from TISCHRUND_DB_PASSWORD when that is set.
  std::string databasePassword = kBuiltInDatabasePassword;
  // The addresses a database server may log in from, separated by blanks or commas; read from
  // TISCHRUND_DB_ADDRESSES when that is set.
  std::string databaseAddresses = kBuiltInDatabaseAddresses;
  // The server's connection limit, read as 16-bit; read from TISCHRUND_MAX_CONNECTIONS when that names a
  // number from 1 to 32,767.
  std::int32_t maximumConnections = kDefaultMaximumConnections;
  // A value of TISCHRUND_MAX_CONNECTIONS that named no limit (the server's start says so); empty when none.
  std::string refusedMaximumConnections;
  std::string nickname = "Gast";
  std::int16_t savePassword = 1;  // 1: the login dialog fills in and keeps name and password
  std::string password = "7mk3z";
};

// Puts `value` into `field`, cut to `chars` characters.
void SetClubText(std::string& field, const std::string& value, std::size_t chars);
// The database password from the environment's value (null: unset), whole: a value the server cannot use
// is refused when the server starts, never cut into another.
void TakeDatabasePassword(ClubSettings& settings, const char* environmentValue);
// The addresses of the environment's value (null: unset) in place of the built-in ones.
void TakeDatabaseAddresses(ClubSettings& settings, const char* environmentValue);
// The connection limit of the environment's value (null: unset) when it is decimal digits alone naming a
// number from 1 to 32,767; any other value leaves the default and is kept in `refusedMaximumConnections`.
void TakeMaximumConnections(ClubSettings& settings, const char* environmentValue);
// The addresses the settings name, each once.
std::vector<std::string> DatabaseAddressList(const ClubSettings& settings);
// Whether a database server may log in from that address ("a.b.c.d" as the network layer reads it).
bool IsDatabaseAddress(const ClubSettings& settings, const std::string& address);
// Whether a database server can ever log in with this password: 1 to 35 characters, each a printable 7-bit
// character other than the underscore (the wire turns an underscore into a blank, and a blank, a control
// character or a letter outside 7-bit ASCII into an underscore), and not "&&&" (the wire's empty text).
bool IsUsableDatabasePassword(const std::string& password);

// The start-up step: the record with its defaults (and the database password, its addresses and the
// connection limit from the environment).
bool CreateClubSettings();
// The record of the run; its defaults before the start-up step made it.
ClubSettings& TheClubSettings();
