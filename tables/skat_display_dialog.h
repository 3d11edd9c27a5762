// The Skat display settings (dialog 1901 "Bildschirmdarstellung"): screen size, card pictures and
// sorting, animations, pauses, the card deck and the scene. What the dialog shows when it opens, what a
// click changes in it and what "Anwenden" and OK store into the session state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tables/dialog_form.h"

class RoomManager;
class SessionState;

// What the display dialog needs of the room manager.
class DisplayRooms {
 public:
  virtual ~DisplayRooms() = default;
  virtual std::vector<std::string> DeckNames() = 0;
  // The entries of the scene list, in list order.
  virtual std::vector<std::string> SceneListNames() = 0;
  virtual bool AllowsBigCards() = 0;
  virtual bool IsDeckUsable(int deckIndex) = 0;  // 0-based
  virtual void SelectDeck(int deckIndex) = 0;
  // A 1-based position of the scene list to a scene number, and back.
  virtual std::int16_t ListPositionToScene(std::int16_t position) = 0;
  virtual std::int16_t SceneNumberToListPosition(std::int16_t scene) = 0;
  virtual void SelectScene(std::int16_t& scene) = 0;
  virtual bool IsFlatTableRoom(std::int16_t scene) = 0;
};

// The room manager as the display dialogs see it.
std::unique_ptr<DisplayRooms> MakeDisplayRooms(RoomManager& rooms);

// The controls of a display dialog (the Skat one, 1901, and the four-player games', 1701, differ in their
// numbers; a row a dialog does not have is 0), and the game whose scene the dialog stores.
struct DisplayDialogIds {
  int small = 0, medium = 0, large = 0, seniors = 0, taskbar = 0, animation = 0, noShuffleFilm = 0, noPlayFilm = 0;
  int currency = 0, decks = 0, scenes = 0, fullSize = 0, biggerCards = 0, superSmall = 0, sort = 0, clubsFirst = 0;
  int sortLeft = 0, sortRight = 0, karoLeft = 0, karoRight = 0, karoLabel = 0, playPause = 0, collectPauseOn = 0;
  int collectPause = 0, ownStatistics = 0, oneClick = 0, doubleClick = 0, story = 0, table = 0;
  int jacksInline = 0, jacksOutside = 0, trumpsInline = 0, trumpsOutside = 0, cardsOnGiveUp = 0;
  int game = 0;
};
const DisplayDialogIds& SkatDisplayIds();

struct DisplayDialogFacts {
  bool storyMode = false;
  bool germanSuitNames = false;  // a deck with German suits, outside the English interface
};

// The dialog as it opens: every row from the session, the currency name of the Schafkopf settings.
DialogForm ShowSkatDisplay(const SessionState& session, const std::string& currencyName, DisplayRooms& rooms,
                           const DisplayDialogFacts& facts, const DisplayDialogIds& ids = SkatDisplayIds());

// A click: the screen sizes switch "für Senioren", "mit Animation" its two options, "mit Kartensortierung"
// the sort options; a new scene checks "Größere Karten auf dem Tisch" for a flat-table room.
void SkatDisplayCommand(DialogForm& form, int id, DisplayRooms& rooms,
                        const DisplayDialogIds& ids = SkatDisplayIds());
// The sort options follow "mit Kartensortierung".
void EnableSortOptions(DialogForm& form, const DisplayDialogIds& ids = SkatDisplayIds());

struct DisplayStoreResult {
  bool stored = false;       // false: the dialog stays open, nothing was stored
  bool deckChanged = false;  // the session's pictures must be made again (SessionState::Apply)
};

// "Anwenden" (withPauses false) and OK (true): the deck, the scene and every row, and with OK the two
// pauses. An unusable deck, or with OK a pause that is not a number of its field, refuses the whole
// store. The story-mode flag of the program follows the chosen play mode.
DisplayStoreResult StoreSkatDisplay(const DialogForm& form, SessionState& session, char* currencyName,
                                    std::size_t currencyNameSize, DisplayRooms& rooms, bool withPauses,
                                    const DisplayDialogIds& ids = SkatDisplayIds());
