/*
 * Builds and reads the messages of the club-server protocol. Outgoing fields go through
 * FormatClubMessage, which joins them into one text and packs it behind the type. Incoming bytes
 * take two steps: ReadClubMessage cuts out type and text, then ParseClubMessage finds the type's
 * shape and lets ParseClubFields check and split the text. The database server's answer texts have
 * two small readers of their own. Nothing is kept between calls but the constant table of shapes.
 */
#include "club/protocol/club_protocol.h"

#include <cstring>

namespace {

// Stands in for an empty text because ParseClubFields refuses a field of no characters.
constexpr const char* kEmptyText = "&&&";

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Relies on the caller having checked that there are only hexadecimal digits and at most 8 of
// them; a ninth would push the first out at the top.
std::uint32_t HexValue(const std::string& digits) {
  std::uint32_t value = 0;
  for (char c : digits) {
    // Setting bit 0x20 folds upper case to lower, so 'F' and 'f' both give 15.
    const std::uint32_t d = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    value = value << 4 | d;
  }
  return value;
}

std::string Hex(std::uint32_t value) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  // The body runs once even for 0, which must become "0" and not an empty field.
  do {
    out.insert(out.begin(), kDigits[value & 15]);
    value >>= 4;
  } while (value != 0);
  return out;
}

// The fields each type carries: the shape for ParseClubFields and the room of its texts.
struct Shape {
  std::uint32_t type;
  const char* fields;  // null: any text
  // One limit for each 's' in `fields`, in the same order.
  std::vector<std::size_t> textChars;
};

// Built on the first call. A type without an entry, such as 2500 or 2501, is reported as not known
// by ParseClubMessage. Of the account's eleven fields one is the flag, hence kAccountFields - 1
// text limits.
const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {kClubNewGame, "xx", {}},
      {kClubLeave, "x", {}},
      {kClubBid, "xxx", {}},
      {kClubJoin, "xss", {kNicknameChars, kPasswordChars}},
      {kClubConnectionLost, "", {}},
      {kClubDeclaration, "xxxx", {}},
      {kClubCard, "xx", {}},
      {kClubContinue, "x", {}},
      {kClubRedeal, "x", {}},
      {kClubSessionCommand, "xxs", {kLongTextChars}},
      {kClubBeep, "", {}},
      {kClubAccount, "sxsssssssss", std::vector<std::size_t>(kAccountFields - 1, kAccountFieldChars)},
      {kClubLoginAnswer, "xx", {}},
      {kClubServerBeep, nullptr, {}},
      {kClubAccountAnswer, "x", {}},
      {kClubMemberOnline, "xxs", {kNicknameChars}},
      {kClubMemberNote, "xxs", {kLongTextChars}},
      {kClubMemberPair, "xx", {}},
      {kClubDatabaseLogin, "s", {kPasswordChars}},
      {kClubDatabaseLogout, "", {}},
      {kClubDatabaseAnswer, "xxxs", {kLongTextChars}},
  };
  return shapes;
}

}  // namespace

// As a signed byte everything from 0x80 is negative, so the one comparison catches those bytes
// together with the control bytes.
bool IsEscapedByte(std::uint8_t byte) { return byte == ' ' || static_cast<std::int8_t>(byte) < 0x20; }

std::string EscapeClubText(const std::string& text) {
  if (text.empty()) return kEmptyText;
  std::string out = text;
  for (char& c : out)
    if (IsEscapedByte(static_cast<std::uint8_t>(c))) c = '_';
  return out;
}

std::string UnescapeClubText(const std::string& text) {
  // Only a text that is "&&&" as a whole means empty; inside a longer text the characters stay.
  if (text == kEmptyText) return {};
  std::string out = text;
  for (char& c : out)
    if (c == '_') c = ' ';
  return out;
}

std::uint16_t FormatClubMessage(ClubMessage& message, std::uint32_t type, const std::vector<ClubField>& fields,
                                bool escape) {
  // Clearing first supplies the NUL and the zero tail, and leaves length 0 when the fields turn
  // out not to fit.
  message = ClubMessage{};
  std::string text;
  for (const ClubField& f : fields) {
    // The address test covers an empty first field that is not escaped: the text is still empty
    // then, but the second field needs its blank.
    if (!text.empty() || &f != &fields.front()) text += ' ';
    text += f.isText ? (escape ? EscapeClubText(f.text) : f.text) : Hex(f.number);
  }
  // Must come before the copy, which has no bound of its own. A text of 842 characters just fits:
  // 4 + 842 + 4 = 850.
  if (kClubTypeBytes + text.size() + kClubTailBytes > kClubMessageBytes) return 0;
  message.bytes[0] = static_cast<std::uint8_t>(type >> 24);
  message.bytes[1] = static_cast<std::uint8_t>(type >> 16);
  message.bytes[2] = static_cast<std::uint8_t>(type >> 8);
  message.bytes[3] = static_cast<std::uint8_t>(type);
  std::memcpy(message.bytes + kClubTypeBytes, text.data(), text.size());
  message.length = static_cast<std::uint16_t>(text.size() + 8);
  return message.length;
}

bool ReadClubMessage(const std::uint8_t* bytes, std::size_t size, std::uint32_t& type, std::string& text) {
  type = 0;
  text.clear();
  if (bytes == nullptr || size < kClubTypeBytes || size > kClubMessageBytes) return false;
  type = static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
  if (size == kClubTypeBytes) return true;
  const auto* begin = reinterpret_cast<const char*>(bytes + kClubTypeBytes);
  // The search ends with the received bytes, so a missing NUL cannot lead past them. On that
  // failure `type` is already set, so callers must go by the result.
  const void* end = std::memchr(begin, '\0', size - kClubTypeBytes);
  if (end == nullptr) return false;
  text.assign(begin, static_cast<const char*>(end));
  return true;
}

bool ParseClubFields(const std::string& text, const char* shape, const std::vector<std::size_t>& textChars,
                     ClubFields& out) {
  out = ClubFields{};
  const std::size_t count = std::strlen(shape);
  // The loop below would not run for an empty shape and would let leftover text pass.
  if (count == 0) return text.empty();
  std::size_t at = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t end = text.find(' ', at);
    const bool last = i + 1 == count;
    // The last field must run to the end and each earlier one must meet a blank. For "xxx", "1 2"
    // fails at its second field and "1 2 3 4" at its third.
    if (last != (end == std::string::npos)) return false;
    if (end == std::string::npos) end = text.size();
    const std::string field = text.substr(at, end - at);
    at = end + 1;
    // Two blanks in a row, or a leading one, show up here as an empty field.
    if (field.empty()) return false;
    if (shape[i] == 'x') {
      if (field.size() > 8) return false;
      for (char c : field)
        if (!IsHexDigit(c)) return false;
      out.numbers.push_back(HexValue(field));
    } else {
      for (char c : field)
        if (static_cast<std::uint8_t>(c) < 0x21 || static_cast<std::uint8_t>(c) > 0x7e) return false;
      std::string plain = UnescapeClubText(field);
      // The number of texts already taken is the index of this one's limit; a list that is too
      // short falls back to the long limit.
      const std::size_t room = out.texts.size() < textChars.size() ? textChars[out.texts.size()] : kLongTextChars;
      if (plain.size() > room) return false;
      out.texts.push_back(std::move(plain));
    }
  }
  return true;
}

ParsedClubMessage ParseClubMessage(std::uint32_t type, const std::string& text) {
  ParsedClubMessage parsed;
  parsed.type = type;
  for (const Shape& s : Shapes()) {
    if (s.type != type) continue;
    parsed.known = true;
    parsed.valid = s.fields == nullptr || ParseClubFields(text, s.fields, s.textChars, parsed.fields);
    // The money-account flag of a new account is 0 or 1.
    if (parsed.valid && type == kClubAccount && parsed.fields.numbers[0] > 1) parsed.valid = false;
    // A text can fail at a late field after earlier ones were stored; callers get none of them.
    if (!parsed.valid) parsed.fields = ClubFields{};
    return parsed;
  }
  return parsed;
}

// The order of the list is the wire order and must match the kClubAccount shape. Lengths of single
// fields are not checked here, though the receiver refuses a text over its limit.
std::uint16_t FormatAccountMessage(ClubMessage& message, const AccountRequest& r) {
  return FormatClubMessage(message, kClubAccount,
                           {Text(r.nickname), Num(r.moneyAccount ? 1 : 0), Text(r.password), Text(r.email),
                            Text(r.firstName), Text(r.lastName), Text(r.street), Text(r.town), Text(r.country),
                            Text(r.phone), Text(r.fax)});
}

LoginVerdict ReadLoginVerdict(const std::string& answer) {
  LoginVerdict v;
  const char first = answer.empty() ? '\0' : answer[0];
  v.state = first == 'Y' ? kClubLoggedIn : first == 'N' ? kClubNotFound : first == 'W' ? kClubWrongPassword
                                                                                         : kClubBlocked;
  // Read whatever the first character is, so "NP99" sets the flag too.
  v.pFlag = answer.size() > 1 && answer[1] == 'P';
  if (first != 'Y' || answer.size() < 3) return v;
  // A signed decimal number as a scan reads it: blanks, a sign, digits; kept within 32 bits.
  std::size_t at = 2;
  while (at < answer.size() && (answer[at] == ' ' || answer[at] == '\t')) ++at;
  bool negative = false;
  if (at < answer.size() && (answer[at] == '-' || answer[at] == '+')) negative = answer[at++] == '-';
  std::int64_t value = 0;
  for (; at < answer.size() && answer[at] >= '0' && answer[at] <= '9'; ++at) {
    value = value * 10 + (answer[at] - '0');
    // Capping at each digit keeps a long run of digits from overflowing 64 bits. The cap is 2^31,
    // the magnitude of the lowest 32-bit number.
    if (value > 0x80000000LL) value = 0x80000000LL;
  }
  // The sign goes on before the upper limit, so -2147483648 survives while +2147483648 becomes
  // 2147483647.
  if (negative) value = -value;
  if (value > 0x7fffffffLL) value = 0x7fffffffLL;
  v.memberValue = static_cast<std::int32_t>(value);
  return v;
}

std::int32_t ReadAccountCode(const std::string& answer) {
  if (answer.empty()) return kAccountOther;
  return answer[0] == 'Y' ? kAccountAccepted : answer[0] == 'N' ? kAccountAcceptedByMail : kAccountOther;
}
