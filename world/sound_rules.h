// The rules of the event sounds as pure functions: which variant an event may be played as, which voice
// set a seat speaks with and which sound id that gives, and how each event is played (its switch, its
// pauses, its lead-in and the wait after it).
#pragma once

#include <cstdint>

// Events with a meaning of their own to the sound rules.
constexpr int kBidCallEvents = 1000;    // + a bid value: the spoken bid calls
constexpr int kLeadInEvent = 1584;      // the short sound a voice may start a comment with
constexpr int kIdlePromptEvent = 1599;  // the idle reminder, never the same variant twice in a row
constexpr int kRoomRemarkEvent = 1430;  // a remark that depends on the room
constexpr int kShuffleEvent = 1501;
constexpr int kCardEvent = 1503;
constexpr int kCardPlayStartEvent = 1509;
// Plain events: without a seat these are never spoken in a voice.
constexpr int kFirstPlainEvent = 1400;
constexpr int kLastPlainEvent = 1513;
// The suit calls of the Skat declaration; with a deck of the alternative suit names the id is this higher.
constexpr int kFirstSuitCallEvent = 1518;
constexpr int kLastSuitCallEvent = 1521;
constexpr int kAltSuitNamesOffset = 16;

// Voice sets: six of them; sets 0 to 2 are the women's voices, 3 to 5 the men's.
constexpr int kVoiceSetCount = 6;
constexpr int kEnglishVoiceOffset = 5000;
// The sound-id base of a voice set (set 3 plays the plain event numbers).
std::int16_t VoiceSetBase(int set, bool english);
// The voice set of a voice choice (only its low 16 bits count): 1 to 3 give sets 0 to 2, 4 to 7 give 2
// to 5 (3 and 4 are both set 2); anything else gives -1, no voice.
int VoiceSetOfChoice(std::int32_t voiceChoice);

// The sound switches of the session (soundCategories) that the events are played under.
constexpr int kSwitchGreeting = 0;
constexpr int kSwitchCalls = 1;
constexpr int kSwitchShuffle = 2;
constexpr int kSwitchCardPlayStart = 3;
constexpr int kSwitchCard = 4;
constexpr int kSwitchSayings = 5;
constexpr int kSwitchFun = 6;
constexpr int kSwitchWon = 7;
constexpr int kSwitchLost = 8;
constexpr int kSwitchSeries = 10;
constexpr int kSwitchOther = 11;

enum class SoundPause : std::uint8_t { None, BeforeShuffle, BeforeCard };
constexpr std::int32_t kWaitByVariant = -1;  // 80 ticks below variant 1500, 60 below 1600, else 110
constexpr std::int32_t kPauseTicks = 50;     // before the shuffle and card sounds of an animated table
constexpr std::int32_t kLeadInWait = 70;

// How an event (as reported, not its variant) is played.
struct SoundRow {
  int soundSwitch = kSwitchCalls;
  bool synchronous = false;
  std::int32_t waitAfter = kWaitByVariant;  // ticks, 0 none
  bool leadIn = false;                      // with probability one half
  bool altSuitNames = false;                // + 16 with a deck of the alternative suit names
  SoundPause pause = SoundPause::None;
};
SoundRow SoundRowOf(int event);
// The wait of the row, with kWaitByVariant resolved by the variant number (1000 to 1999).
std::int32_t WaitAfterOf(const SoundRow& row, int variantNumber);

// What the choice of a variant depends on besides chance.
struct VariantFacts {
  bool english = false;       // the English interface
  bool variantTable = false;  // the sound library has the data resource 1280
  bool tableView = false;     // a current table view exists
  int roomCode = 0;           // its room code for the films
  int lastPrompt = -1;        // the idle prompt chosen last
};
// The divisor of the random number for the event's variants; 0 when the event has none.
int VariantDivisor(int event, const VariantFacts& facts);
// The variant of the event for index r (0 <= r < divisor).
int VariantOfIndex(int event, int r, const VariantFacts& facts);
