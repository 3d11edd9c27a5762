// Why the simple Skat player chose a card: one value per rule of its cascades that plays, so a test (and a
// hint) can check the card together with the rule that chose it.
#pragma once

#include <cstdint>

// The list drives both the values and their names.
#define SIMPLE_REASONS(X)        \
  X(None)                        \
  X(DeclarerTrumpLeadLowBube)    \
  X(DeclarerTrumpLeadTop)        \
  X(DeclarerTrumpLeadLowTrump)   \
  X(DeclarerSideLeadLongTop)     \
  X(DeclarerSideLeadTop)         \
  X(DeclarerSideLeadBest)        \
  X(DeclarerSideLeadLongLow)     \
  X(DeclarerOnlyBuben)           \
  X(DeclarerSideLeadLow)         \
  X(DeclarerOnlyTrumps)          \
  X(DeclarerDiscardByRank)       \
  X(DeclarerLowTrump)            \
  X(DeclarerTopTrumpSuitCard)    \
  X(DeclarerBeatWithTrump)       \
  X(DeclarerTrumpRun)            \
  X(DeclarerRuffLow)             \
  X(DeclarerRuffHigh)            \
  X(DeclarerDiscardSingleton)    \
  X(DeclarerDiscardBesideAs)     \
  X(DeclarerDiscardLongSuit)     \
  X(DeclarerDiscardLow)          \
  X(DeclarerDiscardFirst)        \
  X(DeclarerFollowTopBeats)      \
  X(DeclarerFollowLow)           \
  X(DeclarerFollowBest)          \
  X(DeclarerFollowForPoints)     \
  X(DeclarerFollowSecondLowest)  \
  X(DeclarerTrumpOverTen)        \
  X(DeclarerGrandLastBuben)      \
  X(DeclarerGrandDrawBuben)      \
  X(DefenderTopTrump)            \
  X(DefenderTrumpBelowTop)       \
  X(DefenderLowTrumpSchwarz)     \
  X(DefenderLowTrump)            \
  X(DefenderLowTrumpBube)        \
  X(DefenderOvertakeBube)        \
  X(DefenderTrumpForPoints)      \
  X(DefenderTrumpUnderDeclarer)  \
  X(DefenderBubeOnTen)           \
  X(DefenderSmearTrump)          \
  X(DefenderFollowBube)          \
  X(DefenderAsHeadedSuit)        \
  X(DefenderUnderAs)             \
  X(DefenderFollowOnly)          \
  X(DefenderSmear)               \
  X(DefenderTakeTrick)           \
  X(DefenderFollowLow)           \
  X(DefenderTrumpToWin)          \
  X(DefenderVoidHighBube)        \
  X(DefenderVoidTrump)           \
  X(DefenderTrumpHigh)           \
  X(DefenderLeadGuardedLow)      \
  X(DefenderLeadLongTop)         \
  X(DefenderLeadShortSuit)       \
  X(DefenderLeadHighCard)        \
  X(DefenderLeadByRank)          \
  X(DefenderFallbackTrump)       \
  X(DefenderFallbackBube)        \
  X(DefenderFallbackSafeSuit)    \
  X(DefenderFallbackOpenSuit)    \
  X(DefenderFallbackFirst)       \
  X(DefenderLeadBareTen)         \
  X(DefenderLeadTrumpPoints)     \
  X(DefenderLeadLastResort)      \
  X(DefenderLeadDeclarerVoid)    \
  X(DefenderLeadHighBube)        \
  X(DefenderLeadDrawTrumps)      \
  X(DefenderLeadAsThrough)       \
  X(DefenderLeadBestCard)        \
  X(DefenderLeadShortOfDeclarer) \
  X(NullLeadBare8)               \
  X(NullLead9Over8)              \
  X(NullLeadLongSuit)            \
  X(NullLeadBare7)               \
  X(NullLeadSecond8)             \
  X(NullLeadShortest)            \
  X(NullFollowBelow)             \
  X(NullFollowLowest)            \
  X(NullDiscardUncovered)        \
  X(NullDiscardHighest)          \
  X(NullDefenderLeadFromList)    \
  X(NullDefenderLead7)           \
  X(NullDefenderLeadAgain)       \
  X(NullDefenderDiscardTop)      \
  X(NullDefenderDiscardHigh)     \
  X(NullDefenderUnderDeclarer)   \
  X(NullDefenderLeaveToPartner)  \
  X(NullDefenderOverDeclarer)    \
  X(NullDefenderPartnerCovers)   \
  X(NullDefenderJustAbove)       \
  X(NullDefenderAboveGap)        \
  X(NullDefenderBelowGap)        \
  X(NullOuvertLeadMarkedSuit)    \
  X(NullOuvertLeadAttack)        \
  X(NullOuvertLeadSafeSuit)      \
  X(NullOuvertLeadShortSuit)     \
  X(NullOuvertLeadLow)           \
  X(NullOuvertDiscard)           \
  X(NullOuvertFollowLow)         \
  X(NullOuvertFollowCandidate)   \
  X(NullOuvertFollowTop)         \
  X(RamschDuck)                  \
  X(RamschLowest)                \
  X(RamschTakeHigh)              \
  X(RamschLeadBube)              \
  X(RamschLeadSingleton)         \
  X(RamschLeadLow)               \
  X(RamschLeadSecondLowest)      \
  X(RamschLeadFirst)             \
  X(RamschFollowBube)            \
  X(RamschThrowBube)             \
  X(RamschDiscardDangerous)      \
  X(RamschDiscardTop)            \
  X(RamschFollowOnly)            \
  X(RamschTakenByBube)           \
  X(RamschCheapTrick)            \
  X(RamschSecondHandLow)         \
  X(LegalCardInstead)

// Values follow the position in the list, from `None` = 0 and `DeclarerTrumpLeadLowBube` = 1
// upwards. A name inserted in the middle therefore shifts every later value by one, which matters
// wherever the number rather than the name is kept; adding at the end leaves the existing values
// alone. A zero-initialized reason is `None`. The one-byte type has room for 256 names, and a
// longer list would not compile. Because the enum is scoped, a short name such as `None` cannot
// clash with others in namespace `simple`, but no name may appear twice in the list.
enum class SimpleReason : std::uint8_t {
// Turns one entry into one enumerator with its comma; the comma left after the last entry is legal
// in an enum. The helper is undefined again right after its use, while `SIMPLE_REASONS` stays
// defined, so that another one-argument macro can walk the same entries in the same order, for
// example one that turns each name into text.
#define SIMPLE_REASON_VALUE(name) name,
  // Expands to `None, DeclarerTrumpLeadLowBube,` and so on down to `LegalCardInstead,`. The list
  // is a single macro joined by backslashes, so each entry but the last needs one at the very end
  // of its line. A `//` comment inside the list would swallow the entries after it, since lines
  // are joined before comments are removed.
  SIMPLE_REASONS(SIMPLE_REASON_VALUE)
#undef SIMPLE_REASON_VALUE
};

// The rule's name, for test messages.
const char* SimpleReasonName(SimpleReason reason);
