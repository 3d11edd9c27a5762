// The text of the beginner-hints window: each situation of a Doppelkopf game composes its explanation from
// the hint texts (list 2900) and fills their "#" places with what the game says. The text is bounded: an
// item that would not fit is left out whole, never cut.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int kHintList = 2900;
constexpr std::size_t kHintTextCapacity = 999;  // characters; the window's text buffer holds 1000 bytes

// The situations the table views report.
enum BeginnerHintSituation : int {
  kHintAnnouncement = 0,       // a seat has just announced
  kHintClubQueen = 3,          // a Kreuz Dame lies in the trick
  kHintHumanToPlay = 4,        // the human is to play a card
  kHintEarlyAnnouncement = 8,  // the first announcement came earlier than necessary
  kHintSoloChoice = 11,        // the human chooses a solo
  kHintReservation = 13,       // the reservation question
  kHintCompulsorySolo = 18,    // the compulsory-solo question
};

// One entry of the engine's announcement list.
struct HintAnnouncement {
  int kind = 0;  // 0 Kontra, 1 Re, 2 keine 90, 3 keine 60, 4 keine 30, 5 Schwarz
  int seat = 0;
  int manner = 0;  // low two bits 2: announced earlier than necessary
};

// What the composition reads of the running game: the controller, its card-play engine and the settings.
class BeginnerHintFacts {
 public:
  virtual ~BeginnerHintFacts() = default;
  virtual int AnnouncementCount() = 0;
  virtual HintAnnouncement AnnouncementAt(int index) = 0;  // 0 is the first
  virtual int PartyWord(int seat) = 0;
  virtual bool HumanHoldsBothClubQueens() = 0;
  virtual int TrickLeader() = 0;
  virtual int TrickCard(int seat) = 0;  // 0 none
  virtual int PersonCode(int seat) = 0;  // the character at the seat: above 4 a man
  virtual std::string SeatName(int seat) = 0;
  virtual std::string AnnouncementName(int kind) = 0;  // empty for an unknown kind
  // The trick as it stands, counted from its leader through the human's seat.
  virtual int WinningSeatThroughHuman() = 0;
  virtual bool PartiesFixedByKind() = 0;  // a solo or a throw-in
  virtual bool SpecialTrickForMoversParty() = 0;
  virtual int SpecialCardsOfMoversPartners() = 0;
  virtual bool HumanCanFollow() = 0;
  virtual bool LedClassIsTrump() = 0;
  // Whether the running kind has trumps at all (a Fleischloser has none).
  virtual bool GameHasTrumps() = 0;
  // The game the computer would choose for the human's hand: its flag word and its name.
  virtual std::uint32_t SuggestedKindFlags() = 0;
  virtual std::string SuggestedKindName() = 0;
  virtual int GameEndMode() = 0;
  virtual int CompulsorySoloCount() = 0;
  virtual int EndAfterGames() = 0;
  virtual int GamesPlayed() = 0;
};

constexpr int kHintClubQueenCard = 29;
constexpr int kHintGameEndAfterGames = 8;

// Composes the text of `situation` into `text`: the first item replaces the text unless `append`, every
// further item is added. A situation that composes nothing leaves the text as it was.
void BeginnerHints(int situation, std::string& text, BeginnerHintFacts& facts, bool option, bool append);
