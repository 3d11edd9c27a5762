// The decisions of the Doppelkopf table that need neither a window nor a controller: the solo list and
// what a choice in it declares, the names of the kinds of game, the seats' answers, the poverty exchange's
// picks, the announcement that F5 makes, the sorting preview, the score rows of the result panel, the game
// events and the game menu. The view gathers the facts and acts on the answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/menu_state.h"
#include "tables/fourplayer/four_player_rules.h"

// ---- The solo list (control 117) and its codes.
constexpr std::int16_t kSoloNone = -1;
constexpr std::int16_t kSoloMarriage = 2;
constexpr std::int16_t kSoloSuit = 3;
constexpr std::int16_t kSoloPureSuit = 4;
constexpr std::int16_t kSoloThrowIn = 15;
constexpr std::int16_t kSoloPoverty = 16;
constexpr int kSoloTextList = 2700;
constexpr int kGermanSoloOffset = 20;
// The party and kind bits of a kind word (without the compulsory bit).
inline constexpr std::uint32_t kPartyKindMask = 0x23FFF;

struct SoloListFacts {
  bool withMarriage = false;    // the human reserved and holds both Kreuz Damen
  std::int32_t soloKinds = 0;   // the rules' allowed solos
  bool throwInHand = false;     // the engine's throw-in test for the human's hand
  bool povertyAllowed = false;  // the controller allows the human a poverty
  bool forcedSolo = false;      // a compulsory solo is being forced
  bool germanDeck = false;
};
struct SoloListEntry {
  std::int16_t code = kSoloNone;
  int textIndex = 1;  // item of list 2700
};
// "***" first, then "Hochzeit", the allowed solos, "Schmeissen (Könige & 9)" and "Trumpfarmut"; a forced
// solo lists the solos alone.
std::vector<SoloListEntry> SoloListEntries(const SoloListFacts& facts);
// The kind word and suit a code declares (suit 4 none); kind 0 for "***".
struct SoloChoice {
  std::int32_t kind = 0;
  std::int32_t suit = 4;
};
SoloChoice SoloChoiceOfCode(std::int16_t code);
// The codes whose kind needs a suit: Farbsolo, reines Farbsolo and the two suit solos of Buben and Damen.
bool SoloCodeNeedsSuit(std::int16_t code);
// ReadSoloChoice: the choice of the selected code and the suit box that is on (0..3, -1 none); false
// (the caller beeps) for "***" and for a suit kind without a suit.
bool ReadSoloChoiceOf(std::int16_t code, int suitBox, SoloChoice& choice);

// ---- Names of the kinds of game (list 1600).
constexpr int kDokoTextList = 1600;
struct KindTextIndex {
  int item = 0;  // 0: no name (the caller beeps)
  bool needsSuit = false;
};
KindTextIndex GameKindTextIndex(std::uint32_t kindWord, bool germanDeck);
// "Karo-Solo", "reines Herz-Solo", "Damen-Solo", "Rufspiel"; the suit's name as the user chose it.
std::string FormatGameKindName(std::uint32_t kindWord, int suit, bool germanDeck, const std::string& suitName);

// ---- The seats' answers: the item of list 1600 drawn at a seat, 0 for none.
struct SeatAnswerFacts {
  std::int16_t phase = 0;
  std::int16_t seat = 0;
  std::int32_t answerWord = 0;  // SeatGameKind of the seat
  bool poorSeat = false;        // the seat declared the poverty
  std::int16_t povertyAnswer = 0;  // the seat's answer to the poverty question (2 yes, 3 no)
};
int SeatAnswerText(const SeatAnswerFacts& facts);
// The answer areas: 32 + seat, or 36 + seat for the marriage and the poverty marks.
int SeatAnswerArea(std::int16_t phase, std::int16_t seat);

// ---- The poverty exchange: the human returns as many cards as it received.
// The hand size the bound counts with: 12, or 10 without nines (the hand the player holds then).
int ExchangeHandSize(bool withoutNines);
// May a pick be taken: while fewer picks than the hand's non-trump cards are made, only non-trump hand
// cards are taken (the received cards are trumps).
bool ExchangePickAllowed(int picksMade, int handSize, int trumpCount, bool pickIsTrumpOrReceived);

// ---- Announcements.
constexpr int kAnnouncementKontra = 0;
constexpr int kAnnouncementRe = 1;
constexpr int kAnnouncementNo90 = 2;
constexpr int kAnnouncementSau = 6;
constexpr int kAnnouncementSupersau = 7;
// F5 in card play: Re (party below 1) or keine 90 (party at 1) for the Re party; Kontra (below 0) or keine
// 90 (at 0) for the Kontra party; -1 at higher levels.
int F5Announcement(bool humanIsRe, int partyLevel);
// The name of an announcement level ("Kontra", "Re", "keine 90" ... "Schwarz"): item 51 + level.
int AnnouncementTextItem(int level);

// ---- The hint's announcement advice ("Vorschlag" in card play): the level the hint would announce (0
// Kontra .. 5 Schwarz) and the moment the engine chose for it (the hint's style).
struct HintAdviceText {
  int note = 0;            // the silent Kontra request's note, shown first; 0 none
  int advice = 0;          // "Ich würde sagen: ..." (138 + level); 0 none
  int timing = 0;          // the moment, put into the advice's ^1; 0 none (^1 empty)
};
HintAdviceText HintAdvice(int level, int style, bool marriage);

// ---- The sorting preview (1601..1624): the kind and suit the hand is sorted in for a moment.
SoloChoice SortPreviewKind(int command);

// ---- The result panel's score rows: the text item (81 + kind; Bock rounds "Bockrunden") and the value
// shown ("2 *" for the Bock rounds).
struct ScoreRowText {
  int item = 0;
  std::string value;
};
ScoreRowText ScoreRow(int kind, int value);

// ---- Game events.
int ReservationEvent(std::int32_t answer);  // 1604 Vorbehalt (answer 2 or more), 1603 Gesund
int CompulsorySoloEvent(std::int32_t answerWord);
int VoluntarySoloEvent(std::int32_t answerWord);
int AnnouncementEvent(int level);
// The kind of a computer declarer's game; 0 for none.
int GameKindEvent(std::uint32_t kindWord, int suit, bool germanDeck);

// ---- A relayed answer of another seat is taken only in the phase the table asks now.
bool RelayedAnswerAccepted(std::int16_t relayedPhase, std::int16_t tablePhase);

// The codes of the hosted table's reservation round beside a seat's own answer word (round state 1) and
// its "Ja" (2) or "Nein" (3) in the yes/no questions.
enum SeatDecisionCode : std::int16_t {
  kSeatDecisionYes = 2,
  kSeatDecisionNo = 3,
  kSeatDecisionAllAnswered = 65,  // with seat -1: every seat has answered, "Weiter" may be pressed
  kSeatDecisionMarriage = 66,
  kSeatDecisionPoorSeat = 67,
  kSeatDecisionNoTaker = 68,
  kSeatDecisionNone = 69,  // nothing to show
};

// The own seat's commands at a hosted table of four.
enum OwnTableCommand : std::int16_t { kOwnTableHealthy = 0, kOwnTableReservation = 1, kOwnTableContinue = 64 };

// ---- The Doppelkopf game menu.
struct DokoMenuFacts {
  FourPlayerMenuFacts base;
  std::int32_t soloKinds = 0;
  bool sauAllowed = false;
  bool supersauAllowed = false;
  bool announcementsAllowed = false;  // the rules' kontraRe
  bool humanMayAnnounce = false;      // NextPossibleAnnouncement (seat 0)
  int nextLevel = -1;
  bool humanIsRe = false;
  int partyLevel = -1;
};
std::vector<MenuStep> DokoViewMenuSteps(const DokoMenuFacts& facts);
