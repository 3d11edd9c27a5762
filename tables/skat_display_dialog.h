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

struct DisplayDialogFacts {
  bool storyMode = false;
  bool germanSuitNames = false;  // a deck with German suits, outside the English interface
};

// The dialog as it opens: every row from the session, the currency name of the Schafkopf settings.
DialogForm ShowSkatDisplay(const SessionState& session, const std::string& currencyName, DisplayRooms& rooms,
                           const DisplayDialogFacts& facts);

// A click: the screen sizes switch "für Senioren", "mit Animation" its two options, "mit Kartensortierung"
// the sort options; a new scene checks "Größere Karten auf dem Tisch" for a flat-table room.
void SkatDisplayCommand(DialogForm& form, int id, DisplayRooms& rooms);
// The sort options follow "mit Kartensortierung".
void EnableSortOptions(DialogForm& form);

struct DisplayStoreResult {
  bool stored = false;       // false: the dialog stays open, nothing was stored
  bool deckChanged = false;  // the session's pictures must be made again (SessionState::Apply)
};

// "Anwenden" (withPauses false) and OK (true): the deck, the scene and every row, and with OK the two
// pauses. An unusable deck, or with OK a pause that is not a number of its field, refuses the whole
// store. The story-mode flag of the program follows the chosen play mode.
DisplayStoreResult StoreSkatDisplay(const DialogForm& form, SessionState& session, char* currencyName,
                                    std::size_t currencyNameSize, DisplayRooms& rooms, bool withPauses);
