// The one settings-and-session object of the program: the stored settings (SettingsImage, written at the
// end of every game file) and, at run time, the card pictures of the chosen deck. The frame makes it at
// start-up and owns it; controllers, windows, dialogs and the pub world read and write its fields.
#pragma once

#include <cstdint>

#include "frame/geometry.h"
#include "frame/settings_image.h"

// A card picture of the current deck, opaque to portable code (a bitmap in the program).
using CardPictureHandle = void*;

// What the session state needs of the card decks: the room manager's deck list and pictures and the
// toolbox's release and bounds of a picture. The room manager binds one at start-up.
class DeckPictureSource {
 public:
  virtual ~DeckPictureSource() = default;
  virtual int DeckCount() = 0;
  virtual bool SelectDeck(int index) = 0;  // 0-based
  virtual bool AllowsBigCards() = 0;
  virtual bool HasCardPictures() = 0;
  virtual bool UpdateSuitNames() = 0;
  // Picture `id` of the current deck; null when the deck has none.
  virtual CardPictureHandle GetDeckPicture(int id) = 0;
  virtual void ReleasePicture(CardPictureHandle picture) = 0;
  virtual RectRecord PictureBounds(CardPictureHandle picture) = 0;
};

constexpr int kCardPictureCount = 33;  // index 0..32: picture id base + index
constexpr int kExtraCardPictures = 3;

// Picture id bases of the card tables for a screen class.
struct CardPictureIds {
  int a, b, c, d, extra;
};
CardPictureIds CardPictureIdsFor(int screenClass);

// The screen class for a screen that wide: below 650 small, below 842 medium, else large.
std::int16_t ScreenClassForWidth(std::int32_t width);

// Raised when a setting had to be corrected on its own (the deck choice, the big cards).
extern bool SettingsChanged;

class SessionState : public RootObject, public SettingsImage {
 public:
  SessionState();
  ~SessionState() override;
  SessionState(const SessionState&) = delete;
  SessionState& operator=(const SessionState&) = delete;

  // The room manager's decks; without one, Apply leaves the deck and the card pictures alone.
  void BindDeckPictures(DeckPictureSource* source) { deckSource_ = source; }

  // Every default, for a screen of the given width.
  void SetDefaults(std::int32_t screenWidth);
  // Clears the Skat statistics counters and the running score; statistics are kept again.
  void ResetGamePart();
  // After start-up and every settings dialog: checks the deck choice and the big cards, selects the deck,
  // loads the card pictures and leaves a league or cup that can no longer be played here.
  void Apply();
  void UpdateCardPictures(int previousScreenClass, bool force);
  void ReloadCardPictures();
  bool IsSmallScreen() const { return screenClass == kScreenSmall; }

  // Bounds of picture 1 of table A, and of picture 0 of tables B, C and D (loaded first when missing).
  void CardSizeA(RectRecord& out);
  void CardSizeB(RectRecord& out);
  void CardSizeC(RectRecord& out);
  void CardSizeD(RectRecord& out);
  CardPictureHandle CardPictureA(int index) const { return PictureAt(cardPicturesA, index); }
  CardPictureHandle CardPictureB(int index) const { return PictureAt(cardPicturesB, index); }
  CardPictureHandle CardPictureC(int index) const { return PictureAt(cardPicturesC, index); }
  CardPictureHandle CardPictureD(int index) const { return PictureAt(cardPicturesD, index); }

  // The pause after a spoken item, tenths of a second: shorter for the items that a sound accompanies.
  std::int16_t PauseForItem(int item) const;
  // Back to a plain table without hosting or autosave; returns the mode before.
  std::int16_t ResetSessionMode();

  // Money is kept as tenths of a currency unit and a cents digit 0..9.
  void AddMoney(std::int32_t cents);
  void SubtractMoney(std::int32_t cents);
  double GetMoney() const { return moneyTenths / 10.0 + moneyCents / 100.0; }

  bool LoadCardPictures();
  bool LoadAllCardPictures();
  void ReleaseCardPictures();

  SettingsImage& Image() { return *this; }
  const SettingsImage& Image() const { return *this; }
  SettingsImageBytes ImageBytes() const { return SettingsImageToBytes(*this); }

  CardPictureHandle cardPicturesA[kCardPictureCount] = {};
  CardPictureHandle cardPicturesB[kCardPictureCount] = {};
  CardPictureHandle cardPicturesC[kCardPictureCount] = {};
  CardPictureHandle cardPicturesD[kCardPictureCount] = {};
  CardPictureHandle extraCardPictures[kExtraCardPictures] = {};

 private:
  template <std::size_t N>
  static CardPictureHandle PictureAt(CardPictureHandle const (&table)[N], int index) {
    return index >= 0 && index < static_cast<int>(N) ? table[index] : nullptr;
  }
  void ChangeMoney(std::int64_t cents);
  void Release(CardPictureHandle& picture);
  void ReleaseTableD();
  RectRecord Bounds(CardPictureHandle picture);

  DeckPictureSource* deckSource_ = nullptr;
};

// The session state of the run (made by CreateSessionAndSettings, frame/game_settings.h).
extern SessionState* GlobalSessionState;
