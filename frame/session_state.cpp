/*
 * Fills in default settings, checks them against the bound deck source and keeps the card pictures
 * that go with them. A settings change goes through Apply, which gives back the old pictures,
 * selects the deck and loads its pictures for the current screen class. The picture tables hold
 * handles of that source, so it must outlive them, and they must be released before a full load
 * overwrites them. The rest works on stored fields alone: pauses, session mode and money.
 */
#include "frame/session_state.h"

#include <cstring>
#include <string>

#include "frame/frame_values.h"
#include "frame/settings_records.h"
#include "frame/strings.h"

bool SettingsChanged = false;
SessionState* GlobalSessionState = nullptr;

namespace {

// Items whose pause is shortened while a sound plays with them.
constexpr int kItemWithSoundCategory4 = 1503;
constexpr int kItemThirdPause = 1604;
constexpr int kItemQuarterPause = 1640;

}  // namespace

std::int16_t ScreenClassForWidth(std::int32_t width) {
  if (width < 650) return kScreenSmall;
  if (width < 842) return kScreenMedium;
  return kScreenLarge;
}

// Each id is a base to which the table index is added: in the medium class index 5 means A 2005, B
// 1105 and C 1005. B and C have equal bases in the small and large classes, so both tables may
// then hold one and the same handle.
CardPictureIds CardPictureIdsFor(int screenClass) {
  switch (screenClass) {
    case kScreenSmall:
      return {1000, 1100, 1100, 1200, 1035};
    case kScreenMedium:
      return {2000, 1100, 1000, 2200, 2035};
    default:
      return {2000, 1000, 1000, 2200, 2035};  // large, and the larger class beyond it
  }
}

SessionState::SessionState() : RootObject(), SettingsImage() {}

SessionState::~SessionState() { ReleaseCardPictures(); }

// Only the stored part is reset; the deck source stays bound. The pictures are released but not
// loaded again, so Apply or a reload has to bring them back.
void SessionState::SetDefaults(std::int32_t screenWidth) {
  ReleaseCardPictures();
  Image() = SettingsImage{};
  formatVersion = kSettingsFormatVersion;
  screenClass = ScreenClassForWidth(screenWidth);

  // The first five names of the simulated participants play the computer seats.
  for (int i = 1; i <= 5; ++i) {
    const std::string name = LoadListString(1500, i);
    // Copies at most 255 characters; the last byte is still zero from the reset above and ends the
    // name.
    std::strncpy(playerNames[i], name.c_str(), kPlayerNameSize - 1);
  }
  CopySkatDefaultKeys(skatKeys, EnglishInterface);

  sessionMode = kPlainTable;
  skatRamsch = 1;
  skatGrandValue24 = 1;
  skatKontraRe = 1;
  for (auto& code : skatPlayerCodes) code = 20;
  skatSuggestionCode = 26;
  skatSortVariant = 1;
  leagueParticipants = 9;
  gamesPerPairing = 15;
  leagueRounds = 28;
  gameEndMode = 1;
  bierlachsLimit = -501;
  endAfterGames = 30;
  targetPoints = 600;
  bockGames = 3;
  deckChoice = 1;
  fullSizeOwnCards = 1;
  skatJacksInline = 1;
  skatTrumpsInline = 1;
  diamondsLeft = 1;
  scheduleDay = 5;
  autosaveMinutes = 20;
  for (auto& category : soundCategories) category = 1;
  animationsOn = 1;
  announceDeclarer = 1;
  sortCards = 1;
  sceneBackground = 1;
  playPause = 10;
  collectPause = 20;
  const std::int32_t persons[6] = {1, 2, 3, 5, 1, 1};
  std::memcpy(personCodes, persons, sizeof(persons));
  // Play styles 0-5, 14-17 and 22-25.
  constexpr std::int32_t kStyleMask = 0x3F | (0xF << 14) | (0xF << 22);
  // Bit n stands for play style n; the three groups give 0x3C3C03F.
  leagueStyleMask = kStyleMask;
  cupStyleMask = kStyleMask;
  skatGrandOuvertValue = 36;
  oneClickPlay = 1;
  moneyTenths = 1000;
  drinkLevel = 2000;
  foodLevel = 2500;
  reduceByTaskbar = 1;
  compulsorySoloCount = 1;
  timeLimitMode = 1;
  timeLimitMinutes = 100;
  suitNameChoice[0] = 2;
  noSureCardsDisplay = 1;
  reserved1864 = 30;
  reserved1866 = 120;
  leagueTableType = 2;
  cupTableType = 2;
  for (auto& r : reserved1910) r = 1;
  reserved1918 = -60;
  for (auto& scene : sceneChoicePerGame) scene = 2;
  sceneChoicePerGame[3] = sceneChoicePerGame[6] = sceneChoicePerGame[7] = 20;
  sceneChoicePerGame[9] = 19;
  netOptionB = 3;
  startGameIndex = -1;
  ResetGamePart();
  playMode = 2;
}

void SessionState::ResetGamePart() {
  std::memset(gamePart, 0, sizeof(gamePart));
  ownScoreTotal = 0;
  ownStatistics = 1;
}

void SessionState::Apply() {
  ReleaseCardPictures();
  if (deckSource_ != nullptr) {
    if (deckChoice < 1 || deckChoice > deckSource_->DeckCount()) {
      deckChoice = 1;
      SettingsChanged = true;
    }
    // The list is 0-based, the stored choice 1-based. The old pictures were released above, before
    // the deck changes.
    deckSource_->SelectDeck(deckChoice - 1);
    if (fullSizeOwnCards != 0 && !deckSource_->AllowsBigCards()) {
      fullSizeOwnCards = 0;
      SettingsChanged = true;
    }
    LoadAllCardPictures();
  }
  if ((sessionMode == kLeague || sessionMode == kCup) && serverMode == 0 && !StoryMode)
    sessionMode = kPlainTable;
}

void SessionState::UpdateCardPictures(int previousScreenClass, bool force) {
  if (previousScreenClass == screenClass && !force) return;
  ReloadCardPictures();
}

void SessionState::ReloadCardPictures() {
  ReleaseCardPictures();
  LoadAllCardPictures();
}

RectRecord SessionState::Bounds(CardPictureHandle picture) {
  if (picture == nullptr || deckSource_ == nullptr) return RectRecord{};
  return deckSource_->PictureBounds(picture);
}

void SessionState::CardSizeA(RectRecord& out) { out = Bounds(cardPicturesA[1]); }

void SessionState::CardSizeB(RectRecord& out) {
  if (cardPicturesB[0] == nullptr) ReloadCardPictures();
  out = Bounds(cardPicturesB[0]);
}

void SessionState::CardSizeC(RectRecord& out) {
  if (cardPicturesC[0] == nullptr) ReloadCardPictures();
  out = Bounds(cardPicturesC[0]);
}

// With both big-card options off the reload leaves table D empty, and the answer is a default
// rectangle.
void SessionState::CardSizeD(RectRecord& out) {
  if (cardPicturesD[0] == nullptr) ReloadCardPictures();
  out = Bounds(cardPicturesD[0]);
}

// Whole-number division drops the rest: a playPause of 10 gives 5, 3 or 2. Item 1503 also needs
// its sound category on, the other two only soundsOn.
std::int16_t SessionState::PauseForItem(int item) const {
  if (item == kItemWithSoundCategory4 && soundsOn != 0 && soundCategories[4] != 0) return playPause / 2;
  if (item == kItemThirdPause && soundsOn != 0) return playPause / 3;
  if (item == kItemQuarterPause && soundsOn != 0) return playPause / 4;
  return playPause;
}

std::int16_t SessionState::ResetSessionMode() {
  const std::int16_t previous = sessionMode;
  serverMode = 0;
  remoteTable = 0;
  autosaveOn = 0;
  // Learning mode survives; league and cup become a plain table.
  if (sessionMode != kPlainTable && sessionMode != kLearningMode) sessionMode = kPlainTable;
  return previous;
}

void SessionState::AddMoney(std::int32_t cents) { ChangeMoney(cents); }

// Widened before the sign change, since the negative of the smallest 32-bit number does not fit in
// 32 bits.
void SessionState::SubtractMoney(std::int32_t cents) { ChangeMoney(-std::int64_t{cents}); }

void SessionState::ChangeMoney(std::int64_t cents) {
  // The carry and the borrow of the cents digit are those of whole cents counted from zero.
  std::int64_t total = std::int64_t{moneyTenths} * 10 + moneyCents + cents;
  // Division truncates toward zero, so a negative total leaves a negative digit, which a borrow
  // then turns positive: -3 cents gives 0 and -3, then -1 and 7, and -10 + 7 is -3 again.
  std::int64_t tenths = total / 10;
  std::int64_t digit = total % 10;
  if (digit < 0) {
    digit += 10;
    --tenths;
  }
  moneyTenths = static_cast<std::int32_t>(tenths);
  moneyCents = static_cast<std::int16_t>(digit);
}

// The slot is emptied even without a deck source, so a second release of it does nothing.
void SessionState::Release(CardPictureHandle& picture) {
  if (picture != nullptr && deckSource_ != nullptr) deckSource_->ReleasePicture(picture);
  picture = nullptr;
}

void SessionState::ReleaseTableD() {
  for (auto& picture : cardPicturesD) Release(picture);
}

void SessionState::ReleaseCardPictures() {
  for (int i = 0; i < kCardPictureCount; ++i) {
    Release(cardPicturesA[i]);
    // B and C may hold the same picture; it is released once.
    if (cardPicturesC[i] == cardPicturesB[i]) cardPicturesC[i] = nullptr;
    Release(cardPicturesB[i]);
    Release(cardPicturesC[i]);
  }
  ReleaseTableD();
  for (auto& picture : extraCardPictures) Release(picture);
}

// Reloads table C alone, with the ids from 1100 in every screen class. A C handle shared with B is
// overwritten without a release, as B still holds it.
bool SessionState::LoadCardPictures() {
  if (superSmallCards != 0) return true;
  if (deckSource_ == nullptr) return false;
  for (int i = 0; i < kCardPictureCount; ++i) {
    if (cardPicturesC[i] != cardPicturesB[i]) Release(cardPicturesC[i]);
    cardPicturesC[i] = deckSource_->GetDeckPicture(1100 + i);
  }
  return true;
}

// Old handles are overwritten unreleased, so call ReleaseCardPictures first, as Apply and
// ReloadCardPictures do.
bool SessionState::LoadAllCardPictures() {
  if (deckSource_ == nullptr) return false;
  if (!deckSource_->HasCardPictures()) {
    fullSizeOwnCards = 0;
    superSmallCards = 0;
    screenClass = kScreenSmall;
  }
  deckSource_->UpdateSuitNames();
  // Read after the check above, which may have changed screenClass.
  const CardPictureIds ids = CardPictureIdsFor(screenClass);
  // One missing picture does not leave the rest of the deck unloaded: every other picture is loaded (the
  // deck source reports the missing one) and the answer says that something is missing.
  bool complete = true;
  auto load = [&](void*& slot, int id) {
    slot = deckSource_->GetDeckPicture(id);
    if (slot == nullptr) complete = false;
  };
  for (int i = 0; i < kCardPictureCount; ++i) {
    load(cardPicturesB[i], ids.b + i);
    load(cardPicturesC[i], ids.c + i);
    load(cardPicturesA[i], ids.a + i);
    if (fullSizeOwnCards != 0 || biggerTableCards != 0) {
      // Loaded without the lambda, so a missing full-size picture does not make the answer false.
      // Once both options are cleared, the remaining indexes skip table D.
      cardPicturesD[i] = deckSource_->GetDeckPicture(ids.d + i);
      if (cardPicturesD[i] == nullptr) {
        // Without the full-size pictures neither option can be shown: both go off, table D stays empty.
        fullSizeOwnCards = 0;
        biggerTableCards = 0;
        ReleaseTableD();
      }
    }
  }
  for (int j = 0; j < kExtraCardPictures; ++j) load(extraCardPictures[j], ids.extra + j);
  return complete;
}
