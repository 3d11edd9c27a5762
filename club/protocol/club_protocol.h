// The club-server protocol's messages: a 32-bit big-endian type, then text fields separated by one blank,
// a NUL and three more bytes (sent as zeros, never read). Numbers travel as lower-case hexadecimal of their
// 32 bits ("ffffffff" is -1). The text fields of most messages are escaped: an empty text becomes "&&&",
// and every blank, control byte and byte from 0x80 becomes "_"; the receiver turns "&&&" back into the
// empty text and every "_" into a blank. The two messages to the database server are not escaped.
//
// Peers are strangers: a received message is read only when it is whole and exactly what its type asks
// for (ParseClubMessage); anything else is dropped unread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum ClubMessageType : std::uint32_t {
  kClubNewGame = 1,
  kClubLeave = 2,
  kClubBid = 3,
  kClubJoin = 4,
  kClubConnectionLost = 5,
  kClubDeclaration = 6,
  kClubCard = 7,
  kClubContinue = 8,
  kClubRedeal = 9,
  kClubSessionCommand = 10,
  kClubBeep = 11,
  kClubAccount = 12,
  kClubLoginAnswer = 511,
  kClubServerBeep = 512,
  kClubAccountAnswer = 513,
  kClubMemberOnline = 515,
  kClubMemberNote = 516,
  kClubMemberPair = 517,
  kClubDatabaseLogin = 2000,
  kClubDatabaseLogout = 2001,
  kClubDatabaseAnswer = 2002,
  kClubLoginToDatabase = 2500,
  kClubAccountToDatabase = 2501,
};

// Answer kinds of message 2002.
constexpr std::uint32_t kDatabaseLoginAnswer = 2005;
constexpr std::uint32_t kDatabaseAccountAnswer = 2006;

// Club states of a login (message 511).
enum ClubState : std::int16_t {
  kClubLoggedIn = 3,
  kClubBlocked = 4,
  kClubWrongPassword = 5,
  kClubNotFound = 6,
  kClubAlreadyLoggedIn = 7,
  kClubNotRegistered = 8,
};

// Account answer codes (message 513).
enum AccountCode : std::int32_t {
  kAccountNicknameTaken = 0,
  kAccountAccepted = 1,
  kAccountAcceptedByMail = 2,
  kAccountOther = 1000,
};

constexpr std::size_t kClubMessageBytes = 850;
constexpr std::size_t kClubTypeBytes = 4;
// Behind the text: its NUL and the three bytes nobody reads.
constexpr std::size_t kClubTailBytes = 4;

// The longest texts the receiver keeps in each kind of field.
constexpr std::size_t kNicknameChars = 65;
constexpr std::size_t kPasswordChars = 35;
constexpr std::size_t kAccountFieldChars = 65;
constexpr std::size_t kLongTextChars = 255;

// A message as it is sent: the type, the text, its NUL and three zero bytes.
struct ClubMessage {
  std::uint8_t bytes[kClubMessageBytes] = {};
  std::uint16_t length = 0;  // text length + 8; 0 when the fields did not fit
};

// One field of a message: a number or a text.
struct ClubField {
  bool isText = false;
  std::uint32_t number = 0;
  std::string text;
};
inline ClubField Num(std::int64_t n) { return {false, static_cast<std::uint32_t>(n), {}}; }
inline ClubField Text(std::string t) { return {true, 0, std::move(t)}; }

std::string EscapeClubText(const std::string& text);
std::string UnescapeClubText(const std::string& text);
// What escaping would change: a blank, a control byte or a byte from 0x80.
bool IsEscapedByte(std::uint8_t byte);

// Formats the fields (the texts escaped when `escape`) into `message`; the length, 0 when the message
// would be longer than 850 bytes (then nothing is sent).
std::uint16_t FormatClubMessage(ClubMessage& message, std::uint32_t type, const std::vector<ClubField>& fields,
                                bool escape = true);

// A received message: its type and its text up to the NUL. False (nothing read) when it is shorter than
// its type or longer than 850 bytes, or when bytes follow the type without a NUL among them.
bool ReadClubMessage(const std::uint8_t* bytes, std::size_t size, std::uint32_t& type, std::string& text);

// The fields of a text by shape: 'x' a hexadecimal number of at most 8 digits, 's' an escaped text (bytes
// 0x21 to 0x7e only, unescaped on the way out) of at most `textChars` characters after unescaping. True
// only when the text is exactly those fields, separated by single blanks.
struct ClubFields {
  std::vector<std::uint32_t> numbers;
  std::vector<std::string> texts;
};
bool ParseClubFields(const std::string& text, const char* shape, const std::vector<std::size_t>& textChars,
                     ClubFields& out);

// A received message read by its type. `known` is false for types the protocol ignores; `valid` is false
// for a known type whose text is not what the type asks for (the message is then dropped).
struct ParsedClubMessage {
  std::uint32_t type = 0;
  bool known = false;
  bool valid = false;
  ClubFields fields;
};
ParsedClubMessage ParseClubMessage(std::uint32_t type, const std::string& text);

// The fields of message 12 in their order: nickname, money-account flag (0 or 1), password, e-mail, first
// name, last name, street, postcode and town, country, telephone, fax.
constexpr int kAccountFields = 11;
struct AccountRequest {
  std::string nickname;
  bool moneyAccount = false;
  std::string password, email, firstName, lastName, street, town, country, phone, fax;
};
std::uint16_t FormatAccountMessage(ClubMessage& message, const AccountRequest& request);

// The database server's answer text to a login: its first character gives the club state ("Y" logged
// in, "N" not found, "W" wrong password, else blocked), a second "P" the P flag, and after "Y" the text
// from its third character the member value (a signed decimal number, 0 when there is none).
struct LoginVerdict {
  std::int16_t state = kClubBlocked;
  bool pFlag = false;
  std::int32_t memberValue = 0;
};
LoginVerdict ReadLoginVerdict(const std::string& answer);
// The answer to a new account: "Y" 1, "N" 2, else 1000.
std::int32_t ReadAccountCode(const std::string& answer);
