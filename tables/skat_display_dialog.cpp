#include "tables/skat_display_dialog.h"

#include <algorithm>

#include "frame/frame_values.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "resources/skat_dialog_ids.h"

namespace {

constexpr int kLastScene = 71;  // the scene list ends with entry 71 of the room manager's table
constexpr int kSurchargeDeckLock = 0x70;  // surcharges 4, 5 and 6 fix the deck in the story mode
constexpr int kPlayModeStory = 2;
constexpr int kPlayModeTable = 1;
constexpr std::int16_t kLastPlainScene = 6;  // later scenes have no films
constexpr std::int16_t kNoShuffleFilm = 1;
constexpr std::int16_t kNoPlayFilm = 2;

class RoomManagerRooms : public DisplayRooms {
 public:
  explicit RoomManagerRooms(RoomManager& rooms) : rooms_(rooms) {}
  std::vector<std::string> DeckNames() override {
    return {rooms_.deckNames.begin(), rooms_.deckNames.begin() + std::clamp<int>(rooms_.deckCount, 0, kMaxDecks)};
  }
  std::vector<std::string> SceneListNames() override {
    std::vector<std::string> names;
    for (int i = 0; i <= kLastScene; ++i) {
      std::string name = rooms_.GetSceneName(i);
      if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
  }
  bool AllowsBigCards() override { return rooms_.AllowsBigCards(); }
  bool IsDeckUsable(int deckIndex) override {
    std::string message;
    return rooms_.IsDeckUsable(deckIndex, message);
  }
  void SelectDeck(int deckIndex) override { rooms_.SelectDeck(deckIndex); }
  std::int16_t ListPositionToScene(std::int16_t position) override {
    rooms_.ListPositionToScene(position);
    return position;
  }
  std::int16_t SceneNumberToListPosition(std::int16_t scene) override {
    return rooms_.SceneNumberToListPosition(scene);
  }
  void SelectScene(std::int16_t& scene) override { rooms_.SelectScene(scene); }
  bool IsFlatTableRoom(std::int16_t scene) override {
    bool isTwoD = false;
    return rooms_.IsFlatTableRoom(isTwoD, scene);
  }

 private:
  RoomManager& rooms_;
};

std::string NumberText(int value) { return NumberToText(value); }

// The scene that the list's selection names (the list leaves out empty library places).
std::int16_t ChosenScene(const DialogForm& form, DisplayRooms& rooms) {
  const int selection = std::max(form.Selection(IDC_DISP_SCENES), 0);
  return rooms.ListPositionToScene(static_cast<std::int16_t>(selection + 1));
}

void EnableSeniors(DialogForm& form) {
  const bool large = form.Checked(IDC_DISP_LARGE);
  form.Enable(IDC_DISP_SENIORS, large);
  if (!large) form.Check(IDC_DISP_SENIORS, false);
}

void EnableAnimationOptions(DialogForm& form) {
  const bool on = form.Checked(IDC_DISP_ANIMATION);
  form.Enable(IDC_DISP_NO_SHUFFLE_FILM, on);
  form.Enable(IDC_DISP_NO_PLAY_FILM, on);
}

}  // namespace

std::unique_ptr<DisplayRooms> MakeDisplayRooms(RoomManager& rooms) {
  return std::make_unique<RoomManagerRooms>(rooms);
}

void EnableSortOptions(DialogForm& form) {
  const bool on = form.Checked(IDC_DISP_SORT);
  form.EnableRange(IDC_DISP_SORT_LEFT, IDC_DISP_CLUBS_FIRST, on);
  form.EnableRange(IDC_DISP_JACKS_INLINE, IDC_DISP_TRUMPS_OUTSIDE, on);
}

DialogForm ShowSkatDisplay(const SessionState& s, const std::string& currencyName, DisplayRooms& rooms,
                           const DisplayDialogFacts& facts) {
  DialogForm form;
  const int sizeButton = s.screenClass == kScreenSmall    ? IDC_DISP_SMALL
                         : s.screenClass == kScreenMedium ? IDC_DISP_MEDIUM
                         : s.screenClass == kScreenLarge  ? IDC_DISP_LARGE
                                                          : 0;  // the larger class has no button
  form.CheckRadio({IDC_DISP_SMALL, IDC_DISP_MEDIUM, IDC_DISP_LARGE}, sizeButton);
  form.Check(IDC_DISP_SENIORS, s.seniorsView != 0);
  form.Enable(IDC_DISP_SENIORS, s.screenClass >= kScreenLarge);
  form.Check(IDC_DISP_BIGGER_CARDS, s.biggerTableCards != 0);
  form.Check(IDC_DISP_ANIMATION, s.animationsOn != 0);
  form.Check(IDC_DISP_NO_SHUFFLE_FILM, (s.animationOptions & kNoShuffleFilm) != 0);
  form.Check(IDC_DISP_NO_PLAY_FILM, (s.animationOptions & kNoPlayFilm) != 0);
  EnableAnimationOptions(form);
  form.CheckRadio({IDC_DISP_SORT_LEFT, IDC_DISP_SORT_RIGHT}, s.sortLeft != 0 ? IDC_DISP_SORT_LEFT : IDC_DISP_SORT_RIGHT);
  form.CheckRadio({IDC_DISP_KARO_LEFT, IDC_DISP_KARO_RIGHT},
                  s.diamondsLeft != 0 ? IDC_DISP_KARO_LEFT : IDC_DISP_KARO_RIGHT);
  form.CheckRadio({IDC_DISP_JACKS_INLINE, IDC_DISP_JACKS_OUTSIDE},
                  s.skatJacksInline == 1 ? IDC_DISP_JACKS_INLINE : IDC_DISP_JACKS_OUTSIDE);
  form.CheckRadio({IDC_DISP_TRUMPS_INLINE, IDC_DISP_TRUMPS_OUTSIDE},
                  s.skatTrumpsInline == 1 ? IDC_DISP_TRUMPS_INLINE : IDC_DISP_TRUMPS_OUTSIDE);
  form.CheckRadio({IDC_DISP_ONE_CLICK, IDC_DISP_DOUBLE_CLICK},
                  s.oneClickPlay != 0 ? IDC_DISP_ONE_CLICK : IDC_DISP_DOUBLE_CLICK);
  form.Check(IDC_DISP_CLUBS_FIRST, s.suitOrderClubsFirst != 0);
  form.Check(IDC_DISP_SORT, s.sortCards != 0);
  EnableSortOptions(form);
  form.CheckRadio({IDC_DISP_STORY, IDC_DISP_TABLE}, s.playMode == kPlayModeStory ? IDC_DISP_STORY : IDC_DISP_TABLE);
  form.Check(IDC_DISP_CARDS_ON_GIVE_UP, s.showCardsOnGiveUp != 0);
  form.Check(IDC_DISP_SUPER_SMALL, s.superSmallCards != 0);
  form.Check(IDC_DISP_OWN_STATISTICS, s.ownStatistics != 0);
  form.Check(IDC_DISP_COLLECT_PAUSE_ON, s.collectPauseOn != 0);
  form.Check(IDC_DISP_TASKBAR, s.reduceByTaskbar != 0);
  form.SetText(IDC_DISP_CURRENCY, currencyName);
  const bool bigCards = rooms.AllowsBigCards();
  form.Check(IDC_DISP_FULL_SIZE, bigCards && s.fullSizeOwnCards != 0);
  form.Enable(IDC_DISP_FULL_SIZE, bigCards);
  form.SetText(IDC_DISP_PLAY_PAUSE, NumberText(s.playPause));
  form.SetText(IDC_DISP_COLLECT_PAUSE, NumberText(s.collectPause));

  form.entries[IDC_DISP_DECKS] = rooms.DeckNames();
  const int decks = static_cast<int>(form.entries[IDC_DISP_DECKS].size());
  form.Select(IDC_DISP_DECKS, s.deckChoice >= 1 && s.deckChoice <= decks ? s.deckChoice - 1 : -1);
  form.Enable(IDC_DISP_DECKS, !(facts.storyMode && (s.surchargeBits & kSurchargeDeckLock) != 0));

  form.entries[IDC_DISP_SCENES] = rooms.SceneListNames();
  const int scenes = static_cast<int>(form.entries[IDC_DISP_SCENES].size());
  const int scenePosition = s.sceneChoice == 0 ? 0 : rooms.SceneNumberToListPosition(s.sceneChoice) - 1;
  form.Select(IDC_DISP_SCENES, scenes == 0 ? -1 : std::clamp(scenePosition, 0, scenes - 1));

  form.SetText(IDC_DISP_KARO_LABEL, facts.germanSuitNames ? "- Schelle:" : "- Karo:");
  form.SetText(IDC_DISP_CLUBS_FIRST, facts.germanSuitNames ? "Folge: Eicheln Grün..." : "Folge: Kreuz, Pik,...");
  return form;
}

void SkatDisplayCommand(DialogForm& form, int id, DisplayRooms& rooms) {
  switch (id) {
    case IDC_DISP_SMALL:
    case IDC_DISP_MEDIUM:
    case IDC_DISP_LARGE:
      EnableSeniors(form);
      break;
    case IDC_DISP_ANIMATION:
      EnableAnimationOptions(form);
      break;
    case IDC_DISP_SORT:
      EnableSortOptions(form);
      break;
    case IDC_DISP_SCENES:
      form.Check(IDC_DISP_BIGGER_CARDS, rooms.IsFlatTableRoom(ChosenScene(form, rooms)));
      break;
    default:
      break;
  }
}

DisplayStoreResult StoreSkatDisplay(const DialogForm& form, SessionState& s, char* currencyName,
                                    std::size_t currencyNameSize, DisplayRooms& rooms, bool withPauses) {
  DisplayStoreResult result;
  const int deckIndex = std::max(form.Selection(IDC_DISP_DECKS), 0);
  if (!rooms.IsDeckUsable(deckIndex)) return result;
  // The pauses are checked before anything is stored, so that a refused OK leaves every setting as it was.
  std::int32_t playPause = s.playPause, collectPause = s.collectPause;
  if (withPauses && (!ReadFormNumber(form.Text(IDC_DISP_PLAY_PAUSE), false, 0, INT16_MAX, playPause) ||
                     !ReadFormNumber(form.Text(IDC_DISP_COLLECT_PAUSE), false, 0, INT16_MAX, collectPause)))
    return result;

  const std::int16_t deckBefore = s.deckChoice;
  s.deckChoice = static_cast<std::int16_t>(deckIndex + 1);
  rooms.SelectDeck(deckIndex);
  result.deckChanged = s.deckChoice != deckBefore;

  const auto sceneList = form.entries.find(IDC_DISP_SCENES);
  if (sceneList != form.entries.end() && !sceneList->second.empty()) {
    std::int16_t scene = ChosenScene(form, rooms);
    s.sceneChoice = scene;
    s.sceneChoicePerGame[kGameSkat] = scene;
    rooms.SelectScene(scene);
  }

  s.screenClass = form.Checked(IDC_DISP_SMALL)    ? kScreenSmall
                  : form.Checked(IDC_DISP_MEDIUM) ? kScreenMedium
                                                  : kScreenLarge;
  s.seniorsView = form.Checked(IDC_DISP_SENIORS);
  s.biggerTableCards = form.Checked(IDC_DISP_BIGGER_CARDS);
  s.animationsOn = form.Checked(IDC_DISP_ANIMATION) && s.sceneChoice <= kLastPlainScene;
  s.animationOptions = static_cast<std::int16_t>((s.animationOptions & ~(kNoShuffleFilm | kNoPlayFilm)) |
                                                 (form.Checked(IDC_DISP_NO_SHUFFLE_FILM) ? kNoShuffleFilm : 0) |
                                                 (form.Checked(IDC_DISP_NO_PLAY_FILM) ? kNoPlayFilm : 0));
  s.sortLeft = form.Checked(IDC_DISP_SORT_LEFT);
  s.diamondsLeft = form.Checked(IDC_DISP_KARO_LEFT);
  s.skatJacksInline = form.Checked(IDC_DISP_JACKS_INLINE);
  s.skatTrumpsInline = form.Checked(IDC_DISP_TRUMPS_INLINE);
  s.oneClickPlay = form.Checked(IDC_DISP_ONE_CLICK);
  s.suitOrderClubsFirst = form.Checked(IDC_DISP_CLUBS_FIRST);
  s.sortCards = form.Checked(IDC_DISP_SORT);
  s.playMode = form.Checked(IDC_DISP_STORY) ? kPlayModeStory : kPlayModeTable;
  StoryMode = s.playMode == kPlayModeStory;
  s.showCardsOnGiveUp = form.Checked(IDC_DISP_CARDS_ON_GIVE_UP);
  s.superSmallCards = form.Checked(IDC_DISP_SUPER_SMALL);
  s.ownStatistics = form.Checked(IDC_DISP_OWN_STATISTICS);
  s.collectPauseOn = form.Checked(IDC_DISP_COLLECT_PAUSE_ON);
  s.reduceByTaskbar = form.Checked(IDC_DISP_TASKBAR);
  if (currencyName != nullptr) StoreFormText(form.Text(IDC_DISP_CURRENCY), currencyName, currencyNameSize);
  s.fullSizeOwnCards = form.Checked(IDC_DISP_FULL_SIZE) && rooms.AllowsBigCards();
  if (withPauses) {
    s.playPause = static_cast<std::int16_t>(playPause);
    s.collectPause = static_cast<std::int16_t>(collectPause);
  }
  result.stored = true;
  return result;
}
