/*
 * Moves the display settings between the session and a dialog form, without touching a window
 * itself. ShowSkatDisplay fills a form from the session, SkatDisplayCommand keeps dependent
 * controls in step while the user clicks, and StoreSkatDisplay writes the form back on OK. All
 * three take the same table of control ids, in which 0 stands for a control that a dialog lacks.
 * Decks and scenes are reached through DisplayRooms, which MakeDisplayRooms puts over the room
 * manager. Storing checks what can be refused first and changes the session afterwards.
 */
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
// These two are bits of animationOptions and can be set together; a set bit means that the film is
// left out.
constexpr std::int16_t kNoShuffleFilm = 1;
constexpr std::int16_t kNoPlayFilm = 2;

// Holds a reference and owns nothing, so the room manager has to outlive the object that
// MakeDisplayRooms returns.
class RoomManagerRooms : public DisplayRooms {
 public:
  explicit RoomManagerRooms(RoomManager& rooms) : rooms_(rooms) {}
  std::vector<std::string> DeckNames() override {
    // The count is clamped to the size of the name array, so a wrong deckCount can't read past its
    // end.
    return {rooms_.deckNames.begin(), rooms_.deckNames.begin() + std::clamp<int>(rooms_.deckCount, 0, kMaxDecks)};
  }
  std::vector<std::string> SceneListNames() override {
    std::vector<std::string> names;
    for (int i = 0; i <= kLastScene; ++i) {
      std::string name = rooms_.GetSceneName(i);
      // Unnamed scenes are left out, so a row of this list is not a scene number;
      // ListPositionToScene and SceneNumberToListPosition translate between the two.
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
    // The room manager replaces the position by the scene number in place; the parameter is a
    // copy, so the caller's value stays as it was.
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
std::int16_t ChosenScene(const DialogForm& form, DisplayRooms& rooms, const DisplayDialogIds& ids) {
  // With nothing selected the first row counts. Rows start at 0 and list positions at 1, so row 3
  // is asked for as position 4.
  const int selection = std::max(form.Selection(ids.scenes), 0);
  return rooms.ListPositionToScene(static_cast<std::int16_t>(selection + 1));
}

// The tick is removed as well as the box disabled, because storing reads the tick without asking
// whether the box is enabled.
void EnableSeniors(DialogForm& form, const DisplayDialogIds& ids) {
  const bool large = form.Checked(ids.large);
  form.Enable(ids.seniors, large);
  if (!large) form.Check(ids.seniors, false);
}

// Unlike the seniors box, these two keep their ticks while disabled, so switching the animation
// back on brings the earlier choice back.
void EnableAnimationOptions(DialogForm& form, const DisplayDialogIds& ids) {
  const bool on = form.Checked(ids.animation);
  form.Enable(ids.noShuffleFilm, on);
  form.Enable(ids.noPlayFilm, on);
}

}  // namespace

std::unique_ptr<DisplayRooms> MakeDisplayRooms(RoomManager& rooms) {
  return std::make_unique<RoomManagerRooms>(rooms);
}

void EnableSortOptions(DialogForm& form, const DisplayDialogIds& ids) {
  const bool on = form.Checked(ids.sort);
  // Ids of 0 are passed over, so a dialog without the jack and trump buttons can use the same
  // function.
  for (int id : {ids.sortLeft, ids.sortRight, ids.karoLeft, ids.karoRight, ids.clubsFirst, ids.jacksInline,
                 ids.jacksOutside, ids.trumpsInline, ids.trumpsOutside})
    if (id != 0) form.Enable(id, on);
}

const DisplayDialogIds& SkatDisplayIds() {
  // Built at the first call and shared afterwards, so the returned reference stays valid for the
  // rest of the program.
  static const DisplayDialogIds ids = [] {
    DisplayDialogIds d;
    d.small = IDC_DISP_SMALL, d.medium = IDC_DISP_MEDIUM, d.large = IDC_DISP_LARGE, d.seniors = IDC_DISP_SENIORS;
    d.taskbar = IDC_DISP_TASKBAR, d.animation = IDC_DISP_ANIMATION, d.noShuffleFilm = IDC_DISP_NO_SHUFFLE_FILM;
    d.noPlayFilm = IDC_DISP_NO_PLAY_FILM, d.currency = IDC_DISP_CURRENCY, d.decks = IDC_DISP_DECKS;
    d.scenes = IDC_DISP_SCENES, d.fullSize = IDC_DISP_FULL_SIZE, d.biggerCards = IDC_DISP_BIGGER_CARDS;
    d.superSmall = IDC_DISP_SUPER_SMALL, d.sort = IDC_DISP_SORT, d.clubsFirst = IDC_DISP_CLUBS_FIRST;
    d.sortLeft = IDC_DISP_SORT_LEFT, d.sortRight = IDC_DISP_SORT_RIGHT, d.karoLeft = IDC_DISP_KARO_LEFT;
    d.karoRight = IDC_DISP_KARO_RIGHT, d.karoLabel = IDC_DISP_KARO_LABEL, d.playPause = IDC_DISP_PLAY_PAUSE;
    d.collectPauseOn = IDC_DISP_COLLECT_PAUSE_ON, d.collectPause = IDC_DISP_COLLECT_PAUSE;
    d.ownStatistics = IDC_DISP_OWN_STATISTICS, d.oneClick = IDC_DISP_ONE_CLICK, d.doubleClick = IDC_DISP_DOUBLE_CLICK;
    d.story = IDC_DISP_STORY, d.table = IDC_DISP_TABLE, d.jacksInline = IDC_DISP_JACKS_INLINE;
    d.jacksOutside = IDC_DISP_JACKS_OUTSIDE, d.trumpsInline = IDC_DISP_TRUMPS_INLINE;
    d.trumpsOutside = IDC_DISP_TRUMPS_OUTSIDE, d.cardsOnGiveUp = IDC_DISP_CARDS_ON_GIVE_UP;
    // The game number picks the place in sceneChoicePerGame where the chosen scene is remembered.
    d.game = kGameSkat;
    return d;
  }();
  return ids;
}

DialogForm ShowSkatDisplay(const SessionState& s, const std::string& currencyName, DisplayRooms& rooms,
                           const DisplayDialogFacts& facts, const DisplayDialogIds& ids) {
  DialogForm form;
  const int sizeButton = s.screenClass == kScreenSmall    ? ids.small
                         : s.screenClass == kScreenMedium ? ids.medium
                         : s.screenClass == kScreenLarge  ? ids.large
                                                          : 0;  // the larger class has no button
  form.CheckRadio({ids.small, ids.medium, ids.large}, sizeButton);
  form.Check(ids.seniors, s.seniorsView != 0);
  // Compared with >= because the class above large has no button but allows the seniors view too.
  form.Enable(ids.seniors, s.screenClass >= kScreenLarge);
  form.Check(ids.biggerCards, s.biggerTableCards != 0);
  form.Check(ids.animation, s.animationsOn != 0);
  form.Check(ids.noShuffleFilm, (s.animationOptions & kNoShuffleFilm) != 0);
  form.Check(ids.noPlayFilm, (s.animationOptions & kNoPlayFilm) != 0);
  // Has to follow the tick of the animation box, which it reads from the form; the same holds for
  // EnableSortOptions after the sort box below.
  EnableAnimationOptions(form, ids);
  form.CheckRadio({ids.sortLeft, ids.sortRight}, s.sortLeft != 0 ? ids.sortLeft : ids.sortRight);
  form.CheckRadio({ids.karoLeft, ids.karoRight},
                  s.diamondsLeft != 0 ? ids.karoLeft : ids.karoRight);
  if (ids.jacksInline != 0) {
    form.CheckRadio({ids.jacksInline, ids.jacksOutside},
                    s.skatJacksInline == 1 ? ids.jacksInline : ids.jacksOutside);
    form.CheckRadio({ids.trumpsInline, ids.trumpsOutside},
                    s.skatTrumpsInline == 1 ? ids.trumpsInline : ids.trumpsOutside);
  }
  form.CheckRadio({ids.oneClick, ids.doubleClick},
                  s.oneClickPlay != 0 ? ids.oneClick : ids.doubleClick);
  form.Check(ids.clubsFirst, s.suitOrderClubsFirst != 0);
  form.Check(ids.sort, s.sortCards != 0);
  EnableSortOptions(form, ids);
  form.CheckRadio({ids.story, ids.table}, s.playMode == kPlayModeStory ? ids.story : ids.table);
  if (ids.cardsOnGiveUp != 0) form.Check(ids.cardsOnGiveUp, s.showCardsOnGiveUp != 0);
  form.Check(ids.superSmall, s.superSmallCards != 0);
  form.Check(ids.ownStatistics, s.ownStatistics != 0);
  form.Check(ids.collectPauseOn, s.collectPauseOn != 0);
  form.Check(ids.taskbar, s.reduceByTaskbar != 0);
  form.SetText(ids.currency, currencyName);
  const bool bigCards = rooms.AllowsBigCards();
  // A deck without big cards shows the box empty and disabled, whatever the session holds.
  form.Check(ids.fullSize, bigCards && s.fullSizeOwnCards != 0);
  form.Enable(ids.fullSize, bigCards);
  form.SetText(ids.playPause, NumberText(s.playPause));
  form.SetText(ids.collectPause, NumberText(s.collectPause));

  form.entries[ids.decks] = rooms.DeckNames();
  const int decks = static_cast<int>(form.entries[ids.decks].size());
  // The session counts decks from 1 and the list from 0: choice 3 of 5 selects row 2, while 0 or 6
  // selects nothing.
  form.Select(ids.decks, s.deckChoice >= 1 && s.deckChoice <= decks ? s.deckChoice - 1 : -1);
  form.Enable(ids.decks, !(facts.storyMode && (s.surchargeBits & kSurchargeDeckLock) != 0));

  form.entries[ids.scenes] = rooms.SceneListNames();
  const int scenes = static_cast<int>(form.entries[ids.scenes].size());
  // Scene 0 takes the first row directly. Other scenes go through their list position, which
  // counts from 1, so position 4 becomes row 3.
  const int scenePosition = s.sceneChoice == 0 ? 0 : rooms.SceneNumberToListPosition(s.sceneChoice) - 1;
  // The empty list is handled first, since clamping between 0 and -1 is not defined. Otherwise a
  // position outside the list ends at its nearest row.
  form.Select(ids.scenes, scenes == 0 ? -1 : std::clamp(scenePosition, 0, scenes - 1));

  // A deck with German suits renames two captions; otherwise they keep the dialog's own texts (which are
  // English in the English program).
  if (facts.germanSuitNames) {
    form.SetText(ids.karoLabel, "- Schelle:");
    form.SetText(ids.clubsFirst, "Folge: Eicheln Grün...");
  }
  return form;
}

void SkatDisplayCommand(DialogForm& form, int id, DisplayRooms& rooms, const DisplayDialogIds& ids) {
  // Without this test a command with id 0 would match controls the dialog lacks, whose id is 0
  // too.
  if (id == 0) return;
  if (id == ids.small || id == ids.medium || id == ids.large) {
    EnableSeniors(form, ids);
  } else if (id == ids.animation) {
    EnableAnimationOptions(form, ids);
  } else if (id == ids.sort) {
    EnableSortOptions(form, ids);
  } else if (id == ids.scenes) {
    // Choosing a scene sets the tick anew, on for a flat table room and off for others, and
    // overrides what the user had ticked. Showing the form doesn't do this, so a stored choice
    // survives until another scene is picked.
    form.Check(ids.biggerCards, rooms.IsFlatTableRoom(ChosenScene(form, rooms, ids)));
  }
}

DisplayStoreResult StoreSkatDisplay(const DialogForm& form, SessionState& s, char* currencyName,
                                    std::size_t currencyNameSize, DisplayRooms& rooms, bool withPauses,
                                    const DisplayDialogIds& ids) {
  DisplayStoreResult result;
  const int deckIndex = std::max(form.Selection(ids.decks), 0);
  // An unusable deck refuses the whole OK: the result goes back without stored set and the session
  // is untouched.
  if (!rooms.IsDeckUsable(deckIndex)) return result;
  // The pauses are checked before anything is stored, so that a refused OK leaves every setting as it was.
  std::int32_t playPause = s.playPause, collectPause = s.collectPause;
  // The upper limit is that of a 16-bit number, so the casts further down lose nothing. Without
  // withPauses the texts are not even read.
  if (withPauses && (!ReadFormNumber(form.Text(ids.playPause), false, 0, INT16_MAX, playPause) ||
                     !ReadFormNumber(form.Text(ids.collectPause), false, 0, INT16_MAX, collectPause)))
    return result;

  const std::int16_t deckBefore = s.deckChoice;
  s.deckChoice = static_cast<std::int16_t>(deckIndex + 1);
  rooms.SelectDeck(deckIndex);
  result.deckChanged = s.deckChoice != deckBefore;

  // The form is const, so the list is looked up with find. If there are no scenes, the session
  // keeps its scene.
  const auto sceneList = form.entries.find(ids.scenes);
  if (sceneList != form.entries.end() && !sceneList->second.empty()) {
    std::int16_t scene = ChosenScene(form, rooms, ids);
    s.sceneChoice = scene;
    s.sceneChoicePerGame[ids.game] = scene;
    rooms.SelectScene(scene);
  }

  // Large is the fallback when neither small nor medium is checked.
  s.screenClass = form.Checked(ids.small)    ? kScreenSmall
                  : form.Checked(ids.medium) ? kScreenMedium
                                                  : kScreenLarge;
  s.seniorsView = form.Checked(ids.seniors);
  s.biggerTableCards = form.Checked(ids.biggerCards);
  // Needs the scene stored just above: with scene 7 the animations go off even if the box is
  // ticked, with scene 6 the tick counts.
  s.animationsOn = form.Checked(ids.animation) && s.sceneChoice <= kLastPlainScene;
  // Replaces the two film bits and keeps the others: options 5 with just the play film box ticked
  // become 4 and then 6.
  s.animationOptions = static_cast<std::int16_t>((s.animationOptions & ~(kNoShuffleFilm | kNoPlayFilm)) |
                                                 (form.Checked(ids.noShuffleFilm) ? kNoShuffleFilm : 0) |
                                                 (form.Checked(ids.noPlayFilm) ? kNoPlayFilm : 0));
  s.sortLeft = form.Checked(ids.sortLeft);
  s.diamondsLeft = form.Checked(ids.karoLeft);
  // A dialog without these buttons must leave the values alone, or every OK there would reset
  // them.
  if (ids.jacksInline != 0) {
    s.skatJacksInline = form.Checked(ids.jacksInline);
    s.skatTrumpsInline = form.Checked(ids.trumpsInline);
  }
  s.oneClickPlay = form.Checked(ids.oneClick);
  s.suitOrderClubsFirst = form.Checked(ids.clubsFirst);
  s.sortCards = form.Checked(ids.sort);
  s.playMode = form.Checked(ids.story) ? kPlayModeStory : kPlayModeTable;
  // The global flag has to follow the session's play mode, so both are set together.
  StoryMode = s.playMode == kPlayModeStory;
  if (ids.cardsOnGiveUp != 0) s.showCardsOnGiveUp = form.Checked(ids.cardsOnGiveUp);
  s.superSmallCards = form.Checked(ids.superSmall);
  s.ownStatistics = form.Checked(ids.ownStatistics);
  s.collectPauseOn = form.Checked(ids.collectPauseOn);
  s.reduceByTaskbar = form.Checked(ids.taskbar);
  if (currencyName != nullptr) StoreFormText(form.Text(ids.currency), currencyName, currencyNameSize);
  // Asked after the deck and scene have been selected, so a tick can't outlast a change to cards
  // that don't allow the full size.
  s.fullSizeOwnCards = form.Checked(ids.fullSize) && rooms.AllowsBigCards();
  if (withPauses) {
    s.playPause = static_cast<std::int16_t>(playPause);
    s.collectPause = static_cast<std::int16_t>(collectPause);
  }
  // Set at the very end, so a caller that finds it true knows that every step above has run.
  result.stored = true;
  return result;
}
