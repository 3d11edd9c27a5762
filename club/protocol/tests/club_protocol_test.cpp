// The club protocol's bytes: golden messages, the escaping, every formatter's and parser's bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/protocol/club_protocol.h"

namespace {

// Takes the bytes by length and not up to the first NUL, so the zero tail is compared as well.
std::string MessageBytes(const ClubMessage& m) { return std::string(reinterpret_cast<const char*>(m.bytes), m.length); }
// Puts the expected bytes together without the formatter, so a mistake there cannot hide in both
// sides of a comparison.
std::string Wire(std::uint32_t type, const std::string& text) {
  std::string out = {static_cast<char>(type >> 24), static_cast<char>(type >> 16), static_cast<char>(type >> 8),
                     static_cast<char>(type)};
  return out + text + std::string(4, '\0');
}

// Sends a formatted message through both reading steps. The check is an EXPECT because a gtest
// ASSERT cannot be used in a function that returns a value.
ParsedClubMessage Parse(const ClubMessage& m) {
  std::uint32_t type = 0;
  std::string text;
  EXPECT_TRUE(ReadClubMessage(m.bytes, m.length, type, text));
  return ParseClubMessage(type, text);
}

TEST(ClubProtocolTest, GoldenMessages) {
  // Each text is written out as it must stand on the wire. In the unescaped row the empty last
  // field leaves just its separator, hence the trailing blank in "3 a b ".
  const struct {
    std::uint32_t type;
    std::vector<ClubField> fields;
    bool escape;
    std::string text;
  } cases[] = {
      {kClubJoin, {Num(0), Text(""), Text("pw")}, true, "0 &&& pw"},  // an empty nickname
      {kClubJoin, {Num(0), Text("a_b c"), Text("x")}, true, "0 a_b_c x"},
      {kClubLoginAnswer, {Num(-1), Num(8)}, true, "ffffffff 8"},
      {kClubMemberOnline, {Num(0x7fffffff), Num(0), Text("abc")}, true, "7fffffff 0 abc"},
      {kClubMemberOnline, {Num(1), Num(2), Text("K\xfc\t!")}, true, "1 2 K__!"},  // umlaut, tab
      {kClubLoginToDatabase, {Num(3), Text("a b"), Text("")}, false, "3 a b "},  // not escaped
      {kClubDatabaseLogout, {}, true, ""},
  };
  for (const auto& c : cases) {
    ClubMessage m;
    // The 8 is the four type bytes plus the NUL and its three zeros. The ASSERT stops the test
    // before bytes of a wrong length are compared.
    ASSERT_EQ(FormatClubMessage(m, c.type, c.fields, c.escape), c.text.size() + 8) << c.text;
    EXPECT_EQ(MessageBytes(m), Wire(c.type, c.text));
    // Everything behind the text is zero, also beyond the length.
    for (std::size_t i = 4 + c.text.size(); i < kClubMessageBytes; ++i) ASSERT_EQ(m.bytes[i], 0) << i;
  }
}

TEST(ClubProtocolTest, EscapedTextsArriveAsTheProtocolSays) {
  ClubMessage m;
  FormatClubMessage(m, kClubJoin, {Num(0), Text(""), Text("a_b c")});
  ParsedClubMessage p = Parse(m);
  ASSERT_TRUE(p.valid);
  EXPECT_EQ(p.fields.texts, (std::vector<std::string>{"", "a b c"}));  // the underscore becomes a blank
  FormatClubMessage(m, kClubLoginAnswer, {Num(-1), Num(3)});
  p = Parse(m);
  ASSERT_TRUE(p.valid);
  EXPECT_EQ(static_cast<std::int32_t>(p.fields.numbers[0]), -1);
  // Cutting ffffffff down to 16 bits leaves ffff, so a field read as a short number is -1 as well.
  EXPECT_EQ(static_cast<std::int16_t>(p.fields.numbers[0]), -1);
}

// Ten text fields of three letters and the flag 1: a text of 41 characters, a length of 49.
TEST(ClubProtocolTest, AccountMessageLength) {
  // Filled by position, so a new or moved member of AccountRequest shifts these values.
  AccountRequest r{"abc", true, "abc", "abc", "abc", "abc", "abc", "abc", "abc", "abc", "abc"};
  ClubMessage m;
  // Ten texts of 3, one flag digit and ten blanks make 30 + 1 + 10 = 41; the type and the tail add
  // 8.
  EXPECT_EQ(FormatAccountMessage(m, r), 49);
  EXPECT_EQ(MessageBytes(m), Wire(kClubAccount, "abc 1 abc abc abc abc abc abc abc abc abc"));
  EXPECT_TRUE(Parse(m).valid);
  // A flag other than 0 or 1, or ten fields, is not a new account.
  EXPECT_FALSE(ParseClubMessage(kClubAccount, "abc 2 abc abc abc abc abc abc abc abc abc").valid);
  // The tenth field is not the last of the shape, so the parser looks for a blank behind it and
  // finds none.
  EXPECT_FALSE(ParseClubMessage(kClubAccount, "abc 1 abc abc abc abc abc abc abc abc").valid);
}

TEST(ClubProtocolTest, FormattersStopAt850Bytes) {
  ClubMessage m;
  // The formatter does not compare fields with the type's shape, so a single text is enough to
  // reach the limit.
  EXPECT_EQ(FormatClubMessage(m, kClubSessionCommand, {Text(std::string(842, 'a'))}), 850);
  EXPECT_EQ(FormatClubMessage(m, kClubSessionCommand, {Text(std::string(843, 'a'))}), 0);
  // The same object held a full message just before; length 0 shows that nothing of it is left to
  // send.
  EXPECT_EQ(m.length, 0);
}

TEST(ClubProtocolTest, ReadingRefusesBrokenMessages) {
  // Eleven bytes: four of type, three of text, four zeros. The cuts below are counted from this.
  const std::string ok = Wire(kClubCard, "1 2");
  std::uint32_t type = 0;
  std::string text;
  // `type` and `text` are captured by reference, so the checks after a call see what that call
  // read.
  auto read = [&](const std::string& bytes) {
    return ReadClubMessage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), type, text);
  };
  ASSERT_TRUE(read(ok));
  EXPECT_EQ(type, kClubCard);
  EXPECT_EQ(text, "1 2");
  EXPECT_TRUE(read(ok.substr(0, 4)));  // a type alone
  EXPECT_EQ(text, "");
  EXPECT_FALSE(read(ok.substr(0, 3)));
  // Seven bytes end right behind the "2", before the NUL.
  EXPECT_FALSE(read(ok.substr(0, 7)));  // no NUL
  // The filler lies behind the first NUL and is ignored, so 850 bytes are still accepted; one more
  // fails on size alone.
  EXPECT_TRUE(read(ok + std::string(850 - ok.size(), 'x')));
  EXPECT_FALSE(read(ok + std::string(851 - ok.size(), 'x')));
}

TEST(ClubProtocolTest, ParsersTakeExactlyTheirFields) {
  // The bid rows vary one shape of three numbers; the join rows sit on each text limit and one
  // character past it. Upper-case digits are accepted although the formatter writes lower case.
  const struct {
    std::uint32_t type;
    std::string text;
    bool valid;
  } cases[] = {
      {kClubBid, "1 2 12", true},
      {kClubBid, "ffffffff FFFFFFFF 0", true},
      {kClubBid, "1 2", false},           // a field short
      {kClubBid, "1 2 3 4", false},       // a field more
      {kClubBid, "1  2 3", false},        // two blanks
      {kClubBid, " 1 2 3", false},        // a leading blank
      {kClubBid, "1 2 3 ", false},        // a trailing blank
      {kClubBid, "1 2 123456789", false},  // beyond 32 bits
      {kClubBid, "1 2 -1", false},
      {kClubBid, "1 2 0x1", false},
      {kClubContinue, "", false},
      {kClubBeep, "", true},
      {kClubBeep, "1", false},
      {kClubServerBeep, "whatever it says", true},
      {kClubJoin, "0 " + std::string(kNicknameChars, 'n') + " p", true},
      {kClubJoin, "0 " + std::string(kNicknameChars + 1, 'n') + " p", false},
      {kClubJoin, "0 nick " + std::string(kPasswordChars, 'p'), true},
      {kClubJoin, "0 nick " + std::string(kPasswordChars + 1, 'p'), false},
      {kClubJoin, "0 ni\tck pw", false},  // a control byte where the sender escapes
      {kClubJoin, "0 ni\xfc pw", false},
      {kClubDatabaseAnswer, "7d5 3 1 YP1234", true},
      {kClubDatabaseAnswer, "7d5 3 1", false},
  };
  for (const auto& c : cases) {
    const ParsedClubMessage p = ParseClubMessage(c.type, c.text);
    // Makes sure that a refusal comes from the text and not from a type without a shape.
    EXPECT_TRUE(p.known);
    EXPECT_EQ(p.valid, c.valid) << c.type << " '" << c.text << "'";
    // "1 2 -1" fails only at its third field, when two numbers have already been stored; they must
    // not reach the caller.
    if (!p.valid) {
      EXPECT_TRUE(p.fields.numbers.empty() && p.fields.texts.empty());
    }
  }
  // 2500 and 2501 are named message types but have no shape for reading, so they count as unknown
  // like the numbers without a name.
  for (std::uint32_t ignored : {0u, 500u, 510u, 514u, 518u, 2500u, 2501u, 99999u})
    EXPECT_FALSE(ParseClubMessage(ignored, "1").known) << ignored;
}

TEST(ClubProtocolTest, DatabaseAnswers) {
  // In "Yx-7" the second character is no P but is still skipped, so the number starts at the minus
  // sign. "NP99" keeps its flag but no value, as only "Y" carries one, and eleven nines stop at
  // the largest 32-bit number.
  const struct {
    std::string text;
    std::int16_t state;
    bool p;
    std::int32_t value;
  } logins[] = {
      {"YP1234", kClubLoggedIn, true, 1234}, {"Yx-7", kClubLoggedIn, false, -7}, {"Y", kClubLoggedIn, false, 0},
      {"YPabc", kClubLoggedIn, true, 0},     {"NP99", kClubNotFound, true, 0},   {"Nz", kClubNotFound, false, 0},
      {"W", kClubWrongPassword, false, 0},   {"", kClubBlocked, false, 0},       {"Q1", kClubBlocked, false, 0},
      {"YP99999999999", kClubLoggedIn, true, 0x7fffffff},
  };
  for (const auto& c : logins) {
    const LoginVerdict v = ReadLoginVerdict(c.text);
    EXPECT_EQ(v.state, c.state) << c.text;
    EXPECT_EQ(v.pFlag, c.p) << c.text;
    EXPECT_EQ(v.memberValue, c.value) << c.text;
  }
  EXPECT_EQ(ReadAccountCode("Y"), 1);
  EXPECT_EQ(ReadAccountCode("N"), 2);
  // A "W" has a meaning of its own only in a login answer; for an account it falls under the other
  // answers.
  EXPECT_EQ(ReadAccountCode("Wait"), 1000);
  EXPECT_EQ(ReadAccountCode(""), 1000);
}

}  // namespace
