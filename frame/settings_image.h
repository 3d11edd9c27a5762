// The stored part of the session state: every setting and session value that a game file carries at its
// end. Its byte image is a file format (3532 bytes, little-endian, fixed offsets); the struct is how the
// program works with it, SettingsImageToBytes and SettingsImageFromBytes cross between the two.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "frame/geometry.h"

// windowRects ends the image: it starts at 2892 and its 40 slots of 16 bytes reach 3532.
constexpr std::size_t kSettingsImageSize = 3532;
// SetDefaults stores this number in formatVersion; the two conversions do not compare it.
constexpr int kSettingsFormatVersion = 107;
// These counts are array lengths inside the image. The offsets in VisitSettingsImage are literals,
// so changing a count means moving every later field and breaks the file format. Here 6 names of
// 256 bytes fill 4 to 1539.
constexpr int kPlayerNameCount = 6;
constexpr int kPlayerNameSize = 256;
constexpr int kSkatKeyCount = 13;
constexpr int kSoundCategoryCount = 18;
constexpr int kGamePartSize = 300;
constexpr int kWindowRectSlots = 40;
constexpr int kSceneChoiceGames = 15;

// Screen classes: the size of the table and of the card pictures.
enum ScreenClass : std::int16_t {
  // The values are stored in files and do not follow the size: medium is 0 and small 1, so compare
  // classes by name and not with less or greater. A zeroed image reads as medium.
  kScreenMedium = 0,  // 800 x 600
  kScreenSmall = 1,   // 640 x 480
  kScreenLarge = 2,   // 1024 x 768
  // ScreenClassForWidth never returns it; CardPictureIdsFor gives it the large class's ids.
  kScreenLarger = 3,  // never chosen by the dialogs
};

// Session modes.
enum SessionMode : std::int16_t { kPlainTable = 1, kLeague = 2, kLearningMode = 4, kCup = 8 };

// Field order and widths follow the byte image; the comment is the image offset. "reservedNNNN" fields
// have no known meaning and keep their defaults and their place.
struct SettingsImage {
  std::int32_t formatVersion;                           // 0
  char playerNames[kPlayerNameCount][kPlayerNameSize];  // 4: [0] the human, [1]..[5] computer players
  char skatKeys[kSkatKeyCount];                         // 1540, no terminator
  // Fills the odd byte after the 13 keys, so that screenClass starts at the even offset 1554.
  std::uint8_t reserved1553;
  std::int16_t screenClass;  // 1554
  std::int16_t sessionMode;  // 1556
  std::int16_t skatOfficialRules;
  std::int16_t skatRamsch;
  std::int16_t skatGrandValue24;
  std::int32_t skatKontraRe;        // 1564
  std::int32_t skatPlayerCodes[3];  // 1568
  std::int32_t reserved1580;
  std::int16_t skatSuggestionCode;  // 1584
  std::int16_t skatSortVariant;
  std::int16_t leagueParticipants;
  std::int16_t gamesPerPairing;
  std::int16_t skatHandLostDouble;
  std::int16_t skatDiscardedLost;
  std::int32_t performanceRating;  // 1596
  std::int32_t leagueRounds;       // 1600
  std::int16_t skatRuleOptionA;    // 1604
  std::int16_t skatRuleOptionB;
  std::int32_t gameEndMode;     // 1608
  std::int32_t bierlachsLimit;  // 1612
  std::int32_t endAfterGames;   // 1616
  std::int32_t targetPoints;    // 1620
  std::int32_t bockFlags;       // 1624
  std::int16_t bockGames;       // 1628
  // Apply puts a choice below 1 or above the deck count back to 1, and takes 1 off for the 0-based
  // SelectDeck.
  std::int16_t deckChoice;      // 1630, 1-based
  // While non-zero, LoadCardPictures leaves table C as it is.
  std::int16_t superSmallCards;
  // Needs the pictures of table D. Apply clears it when the deck source allows no big cards,
  // LoadAllCardPictures when a picture of D is missing.
  std::int16_t fullSizeOwnCards;
  std::int16_t sortLeft;
  std::int16_t skatJacksInline;
  std::int16_t skatTrumpsInline;
  std::int16_t diamondsLeft;
  std::int16_t scheduleDay;  // 1644
  std::int16_t showCardsOnGiveUp;
  // Non-zero keeps a league or cup alive in Apply outside story mode; ResetSessionMode clears it.
  std::int16_t serverMode;
  std::int16_t remoteTable;
  std::int16_t autosaveOn;
  std::int16_t autosaveMinutes;                       // 1654
  // Master switch for the shortened pauses: while it is 0, PauseForItem returns the full playPause
  // whatever the categories say.
  std::int32_t soundsOn;                              // 1656
  // Category 4 is the one PauseForItem looks at, for item 1503.
  std::int16_t soundCategories[kSoundCategoryCount];  // 1660
  std::int16_t animationsOn;                          // 1696
  std::int16_t ownStatistics;
  std::int16_t announceDeclarer;
  std::int16_t sortCards;
  std::int16_t sceneBackground;
  std::int16_t playPause;  // 1706, tenths of a second
  std::int16_t collectPauseOn;
  std::int16_t collectPause;         // 1710, tenths of a second
  std::int32_t suitOrderClubsFirst;  // 1712
  std::int32_t personCodes[6];       // 1716
  std::int32_t leagueStyleMask;      // 1740
  std::int32_t cupStyleMask;         // 1744
  std::int16_t reserved1748;
  std::int16_t voiceSetOption;
  std::int16_t skatSchneider91;
  std::int16_t voiceQuality;  // 1754
  std::int32_t reserved1756;
  std::int32_t reserved1760[3];
  // ResetGamePart clears it along with gamePart, though the two lie apart in the image.
  std::int32_t ownScoreTotal;         // 1772
  std::int16_t skatGrandOuvertValue;  // 1776
  std::int16_t skatKontraAlways;
  std::int16_t skatJungfrauZero;
  std::int16_t skatPointsAsLoss;
  std::int16_t oneClickPlay;  // 1784
  std::int16_t reserved1786;
  // The whole amount in cents is moneyTenths * 10 + moneyCents: 1000 and 0 are 100.00 units, -1
  // and 7 are minus 3 cents. Change both through AddMoney and SubtractMoney, which keep the digit
  // in 0..9 even for a debt.
  std::int32_t moneyTenths;  // 1788
  std::int16_t drinkLevel;   // 1792, millilitres
  std::int16_t foodLevel;    // kilocalories
  std::int16_t sceneOption;
  std::int16_t drinkNeed;
  std::int16_t foodNeed;
  std::int16_t animationOptions;  // 1802
  std::int32_t entranceValue;     // 1804
  std::int16_t stakeTimesFive;    // 1808
  std::int16_t surchargeBits;
  std::int16_t surchargePercent[7];  // 1812
  std::int16_t moneyCents;           // 1826, 0..9
  std::int16_t playMode;             // 1828: 2 story, 1 plain table
  std::int16_t reduceByTaskbar;
  std::int16_t compulsorySolos;
  std::int16_t compulsorySoloCount;
  std::int16_t timeLimitMode;
  std::int16_t timeLimitMinutes;
  std::int16_t usageHintsShown;
  std::int16_t sceneChoice;        // 1842, 1-based over all scene-library slots, 0 none
  std::int16_t suitNameChoice[5];  // 1844
  std::int16_t deaths;             // 1854
  std::int16_t reserved1856[3];
  std::int16_t noSureCardsDisplay;  // 1862
  std::int16_t reserved1864;
  std::int16_t reserved1866;
  std::int16_t seniorsView;  // 1868
  // Shares table D with fullSizeOwnCards: either one makes LoadAllCardPictures load it, and one
  // missing picture switches both off.
  std::int16_t biggerTableCards;
  std::int16_t reserved1872[14];
  std::int32_t leagueTableType;  // 1900
  std::int32_t cupTableType;     // 1904
  std::int16_t reserved1908;
  std::int16_t reserved1910[4];
  std::int16_t reserved1918;
  std::int16_t reserved1920[3];
  std::int16_t reserved1926[20];
  std::int16_t sceneChoicePerGame[kSceneChoiceGames];  // 1966, by GameIndex
  std::int16_t netOptionA;                             // 1996
  std::int16_t netOptionB;
  std::int16_t reserved2000[3];
  // Zero-initialising the struct gives 0 here, not -1; SetDefaults has to write the -1.
  std::int16_t startGameIndex;  // 2006, -1 none
  std::int16_t reserved2008;
  std::int16_t reserved2010[290];
  // Bridges the two bytes between the 290 values, which end at 2590, and gamePart at 2592.
  std::uint8_t reserved2590[2];
  // Cleared as raw bytes by ResetGamePart, which also sets ownStatistics to 1.
  std::uint8_t gamePart[kGamePartSize];      // 2592: the human's Skat statistics counters
  RectRecord windowRects[kWindowRectSlots];  // 2892: saved rectangle per window slot
};

using SettingsImageBytes = std::array<std::uint8_t, kSettingsImageSize>;

SettingsImageBytes SettingsImageToBytes(const SettingsImage& image);
// Takes values as stored; a deckChoice outside the deck list is put right later by Apply.
SettingsImage SettingsImageFromBytes(const SettingsImageBytes& bytes);

// The layout of the byte image, shared by writing, reading and the layout test.
template <class Layout, class Image>
void VisitSettingsImage(Layout& l, Image& s) {
  // Every field has its offset spelled out, so padding and member order of the struct do not shape
  // the file. A new field needs a line here as well: without one it is not written and stays zero
  // after reading. Image is a template parameter so that writing can pass a const record and
  // reading a changeable one.
  l.Field(0, s.formatVersion);
  l.Field(4, s.playerNames);
  l.Field(1540, s.skatKeys);
  l.Field(1553, s.reserved1553);
  l.Field(1554, s.screenClass);
  l.Field(1556, s.sessionMode);
  l.Field(1558, s.skatOfficialRules);
  l.Field(1560, s.skatRamsch);
  l.Field(1562, s.skatGrandValue24);
  l.Field(1564, s.skatKontraRe);
  // Arrays are passed whole, and the next offset follows from their size: 3 codes of 4 bytes from
  // 1568 end at 1580.
  l.Field(1568, s.skatPlayerCodes);
  l.Field(1580, s.reserved1580);
  l.Field(1584, s.skatSuggestionCode);
  l.Field(1586, s.skatSortVariant);
  l.Field(1588, s.leagueParticipants);
  l.Field(1590, s.gamesPerPairing);
  l.Field(1592, s.skatHandLostDouble);
  l.Field(1594, s.skatDiscardedLost);
  l.Field(1596, s.performanceRating);
  l.Field(1600, s.leagueRounds);
  l.Field(1604, s.skatRuleOptionA);
  l.Field(1606, s.skatRuleOptionB);
  l.Field(1608, s.gameEndMode);
  l.Field(1612, s.bierlachsLimit);
  l.Field(1616, s.endAfterGames);
  l.Field(1620, s.targetPoints);
  l.Field(1624, s.bockFlags);
  l.Field(1628, s.bockGames);
  l.Field(1630, s.deckChoice);
  l.Field(1632, s.superSmallCards);
  l.Field(1634, s.fullSizeOwnCards);
  l.Field(1636, s.sortLeft);
  l.Field(1638, s.skatJacksInline);
  l.Field(1640, s.skatTrumpsInline);
  l.Field(1642, s.diamondsLeft);
  l.Field(1644, s.scheduleDay);
  l.Field(1646, s.showCardsOnGiveUp);
  l.Field(1648, s.serverMode);
  l.Field(1650, s.remoteTable);
  l.Field(1652, s.autosaveOn);
  l.Field(1654, s.autosaveMinutes);
  l.Field(1656, s.soundsOn);
  l.Field(1660, s.soundCategories);
  l.Field(1696, s.animationsOn);
  l.Field(1698, s.ownStatistics);
  l.Field(1700, s.announceDeclarer);
  l.Field(1702, s.sortCards);
  l.Field(1704, s.sceneBackground);
  l.Field(1706, s.playPause);
  l.Field(1708, s.collectPauseOn);
  l.Field(1710, s.collectPause);
  l.Field(1712, s.suitOrderClubsFirst);
  l.Field(1716, s.personCodes);
  l.Field(1740, s.leagueStyleMask);
  l.Field(1744, s.cupStyleMask);
  l.Field(1748, s.reserved1748);
  l.Field(1750, s.voiceSetOption);
  l.Field(1752, s.skatSchneider91);
  l.Field(1754, s.voiceQuality);
  l.Field(1756, s.reserved1756);
  l.Field(1760, s.reserved1760);
  l.Field(1772, s.ownScoreTotal);
  l.Field(1776, s.skatGrandOuvertValue);
  l.Field(1778, s.skatKontraAlways);
  l.Field(1780, s.skatJungfrauZero);
  l.Field(1782, s.skatPointsAsLoss);
  l.Field(1784, s.oneClickPlay);
  l.Field(1786, s.reserved1786);
  l.Field(1788, s.moneyTenths);
  l.Field(1792, s.drinkLevel);
  l.Field(1794, s.foodLevel);
  l.Field(1796, s.sceneOption);
  l.Field(1798, s.drinkNeed);
  l.Field(1800, s.foodNeed);
  l.Field(1802, s.animationOptions);
  l.Field(1804, s.entranceValue);
  l.Field(1808, s.stakeTimesFive);
  l.Field(1810, s.surchargeBits);
  l.Field(1812, s.surchargePercent);
  // Lies 38 bytes behind moneyTenths although the two form one amount; both are needed to restore
  // it.
  l.Field(1826, s.moneyCents);
  l.Field(1828, s.playMode);
  l.Field(1830, s.reduceByTaskbar);
  l.Field(1832, s.compulsorySolos);
  l.Field(1834, s.compulsorySoloCount);
  l.Field(1836, s.timeLimitMode);
  l.Field(1838, s.timeLimitMinutes);
  l.Field(1840, s.usageHintsShown);
  l.Field(1842, s.sceneChoice);
  l.Field(1844, s.suitNameChoice);
  l.Field(1854, s.deaths);
  l.Field(1856, s.reserved1856);
  l.Field(1862, s.noSureCardsDisplay);
  l.Field(1864, s.reserved1864);
  l.Field(1866, s.reserved1866);
  l.Field(1868, s.seniorsView);
  l.Field(1870, s.biggerTableCards);
  l.Field(1872, s.reserved1872);
  l.Field(1900, s.leagueTableType);
  l.Field(1904, s.cupTableType);
  l.Field(1908, s.reserved1908);
  l.Field(1910, s.reserved1910);
  l.Field(1918, s.reserved1918);
  l.Field(1920, s.reserved1920);
  l.Field(1926, s.reserved1926);
  l.Field(1966, s.sceneChoicePerGame);
  l.Field(1996, s.netOptionA);
  l.Field(1998, s.netOptionB);
  l.Field(2000, s.reserved2000);
  l.Field(2006, s.startGameIndex);
  l.Field(2008, s.reserved2008);
  l.Field(2010, s.reserved2010);
  l.Field(2590, s.reserved2590);
  l.Field(2592, s.gamePart);
  // The last 640 bytes; nothing can follow without enlarging kSettingsImageSize.
  l.Field(2892, s.windowRects);
}
