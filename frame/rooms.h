// The room manager: the one object that knows the card decks and the table scenes. At start-up it loads
// the card-deck libraries named in the program's string list 2600 and the scene libraries (twelve
// places each for the three-player and the four-player tables), reads each scene library's names, flags,
// seat codes and seat positions, and makes one deck and one scene library the current picture sources.
// The libraries hold only pictures and texts: they are loaded as data, from full paths in the program's
// own folders, through LibraryFiles (frame/win32/library_files.h in the program; tests fake it).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frame/geometry.h"
#include "frame/session_state.h"

// A loaded library, opaque to portable code (a module handle in the program).
using LibraryHandle = void*;

// What the room manager needs of the platform.
class LibraryFiles {
 public:
  virtual ~LibraryFiles() = default;
  // Loads the library file at this full path as data (none of its code runs); null when it cannot.
  virtual LibraryHandle LoadDataLibrary(const std::string& path) = 0;
  virtual void FreeLibrary(LibraryHandle library) = 0;
  // String `id` of a library, Windows-1252; empty when missing.
  virtual std::string LibraryString(LibraryHandle library, int id) = 0;
  // The bytes of data resource (RCDATA) `id` of a library; empty when missing.
  virtual std::vector<std::uint8_t> LibraryData(LibraryHandle library, int id) = 0;
  // The toolbox's picture sources (the typed resources of the program).
  virtual void SetDeckLibrary(LibraryHandle library) = 0;
  virtual void SetSceneLibrary(LibraryHandle library) = 0;
  virtual void SetPairingLibrary(LibraryHandle library) = 0;
  // Picture `id` from where the toolbox takes it (the current deck library, else the program), without
  // any message when it is missing: the room manager reports that itself.
  virtual CardPictureHandle LoadPictureQuietly(int id) = 0;
  virtual void ReleasePicture(CardPictureHandle picture) = 0;
  virtual RectRecord PictureBounds(CardPictureHandle picture) = 0;
};

constexpr int kMaxDecks = 70;
constexpr int kSceneSlots = 12;  // library places per player count: the base library and A1 to A11
constexpr int kScenesPerSlot = 6;
constexpr int kSceneCount = kSceneSlots * kScenesPerSlot;
constexpr int kDeckNameLength = 33;   // characters kept of a deck's name (34 bytes with the end)
constexpr int kSceneNameLength = 32;  // characters kept of a scene's name (33 bytes with the end)

// A scene's seat positions (RCDATA 1041 + j of its library): nine points of (vertical, horizontal), seats
// 1 to 3 for the screen classes 1 (640), 0 (800) and 2 (1024) in this order.
struct SeatLayout {
  std::array<std::int16_t, 18> values{};
  PointRecord Seat(int classIndex, int seat) const {
    return PointRecord{values[static_cast<std::size_t>(6 * classIndex + 2 * seat)],
                       values[static_cast<std::size_t>(6 * classIndex + 2 * seat + 1)]};
  }
};
constexpr std::size_t kSeatLayoutBytes = 36;

// The program-wide flag of a deck with German suits (its library has a string 2621): the suits are then
// named Schellen, Rot, Grün and Eicheln.
extern bool AltSuitNamesFlag;
// The league pairing library and whether it has the newer row layout ("paarbank2.dll"); read by the game
// session. Null without one: the session then builds its pairings itself.
extern LibraryHandle PairingLibraryModule;
extern bool PairingNewerLayout;

class DeckDesignList : public RootObject {
 public:
  // 0 <= index < deckCount: it becomes the current deck, true; otherwise nothing changes, false.
  bool SelectDeck(int index);

  SessionState* owner = nullptr;
  std::int16_t deckCount = 0;
  std::array<std::string, kMaxDecks> deckNames{};   // string 2620 of each deck library (2623 in English)
  std::array<std::int16_t, kMaxDecks> deckKinds{};  // string 2622 as a number, -1 without one
  std::int16_t currentDeck = 0;
};

// The scene tables of one player count.
struct SceneTable {
  std::array<std::string, kSceneCount> names{};
  std::array<std::uint8_t, kSceneCount> flagA{};  // the computer seats' cards lie on the table
  std::array<std::uint8_t, kSceneCount> flagB{};  // the scene has its own seat positions
  std::array<std::optional<SeatLayout>, kSceneCount> layouts{};
  std::array<std::array<std::int16_t, 3>, kSceneCount> seatCodes{};
};

class RoomSet : public DeckDesignList {
 public:
  RoomSet();

  // The scene of that number (1-based) in the set of the current player count becomes current.
  // Numbers above 72 become 2; numbers below 1 (no scene chosen yet) become 1.
  void SelectSceneByNumber(std::int16_t& number);
  // Flat-table scenes: names beginning with "2D " (isTwoD) or containing "gr. Tisch" or "PalmOS".
  bool IsFlatTableRoom(bool& isTwoD, int sceneNumber);
  bool IsCurrentRoomFlatTable(bool& isTwoD);
  // Scene 1; a flat table there switches the session's bigger table cards on.
  bool SelectFirstUsableRoom(std::int16_t& sceneNumber);
  // Room kinds of the pub entrance's rotation.
  static bool IsRotationGroupA(int roomKind);
  static bool IsRotationGroupB(int roomKind);

  // The deck at that 0-based place of the list becomes the current one (the start-up's deck check
  // chooses with it); false and no change outside the list.
  bool SelectRoom(int index);

  virtual void SelectScene(std::int16_t& number) = 0;
  virtual std::string GetSceneName(int sceneIndex) = 0;

  SceneTable scenes4;  // four-player tables
  SceneTable scenes3;  // three-player tables
  std::int16_t currentSlot = 0;
  std::int16_t currentSceneInSlot = 1;
  std::uint8_t currentFlagA = 0;
  std::uint8_t currentFlagB = 0;
  const SeatLayout* currentLayout = nullptr;
  std::array<std::int16_t, 3> currentSeatCodes{1, 1, 2};

 protected:
  // Four-player tables unless the active game is Skat.
  bool FourPlayers() const;
  SceneTable& CurrentTable() { return FourPlayers() ? scenes4 : scenes3; }

 public:
  // The game that decides the player count (the frame's active game; tests set their own).
  std::function<int()> activeGame;
};

class RoomManager : public RoomSet, public DeckPictureSource {
 public:
  explicit RoomManager(LibraryFiles& files);
  ~RoomManager() override;
  RoomManager(const RoomManager&) = delete;
  RoomManager& operator=(const RoomManager&) = delete;

  // The deck libraries, then the scene libraries, then the scene library of the current scene.
  virtual void LoadLibraries(SessionState* session);
  // Makes the current deck's library the deck picture source and loads picture `id` from it; a missing
  // picture is reported once per deck and id.
  CardPictureHandle GetDeckPicture(int id) override;
  void SelectScene(std::int16_t& number) override;
  // The name of a scene (0-based) of the current player count; empty outside the list.
  std::string GetSceneName(int sceneIndex) override;
  // Decks outside the list and of unknown kind are usable; kind 7 only in the English interface.
  virtual bool IsDeckUsable(int deckIndex, std::string& message);
  bool AllowsBigCards() override { return true; }
  // The German-suits flag from the current deck's string 2621 (false without a deck).
  bool UpdateSuitNames() override;
  bool HasCardPictures() override { return true; }
  // A 1-based position in the shown scene list (which leaves out empty library places) to a scene
  // number, and back.
  virtual bool ListPositionToScene(std::int16_t& number);
  std::int16_t SceneNumberToListPosition(std::int16_t sceneNumber);
  // The current scene's library, else the first of its player count's set, else of the other set.
  void SelectSceneLibrary();

  // What the session state asks of its deck.
  int DeckCount() override { return deckCount; }
  bool SelectDeck(int index) override { return DeckDesignList::SelectDeck(index); }
  void ReleasePicture(CardPictureHandle picture) override { files_.ReleasePicture(picture); }
  RectRecord PictureBounds(CardPictureHandle picture) override { return files_.PictureBounds(picture); }

  std::array<LibraryHandle, kMaxDecks> deckLibraries{};
  std::array<LibraryHandle, kSceneSlots> sceneLibraries3{};
  std::array<LibraryHandle, kSceneSlots> sceneLibraries4{};

 private:
  void LoadDeckLibraries();
  void LoadSceneLibraries();
  LibraryHandle LoadFromFolders(const std::vector<std::string>& paths);
  void ReadScenes(LibraryHandle library, SceneTable& table, int slot, bool fourPlayerDefaults);

  LibraryFiles& files_;
  std::set<std::pair<int, int>> reportedMissing_;  // (deck, picture id)
};

// The room manager of the run.
extern RoomManager* GlobalRoomManager;

// The start-up's deck check: a chosen deck (the session's 1-based deckChoice) that this interface cannot
// show is replaced by the first deck of the kind made for it (7 in the English interface, 10 in the
// German one), chosen in the session and in the manager; without such a deck nothing changes.
void ReplaceUnusableDeck(RoomManager& rooms, SessionState& session);

// Start-up: makes the room manager on these files, binds it to the session state as its deck source,
// loads the libraries and selects the session's scene. The film player is made by the pub world.
RoomManager* CreateRoomManager(LibraryFiles& files);
void DestroyRoomManager();
// The pairing library: "paarbank2.dll" (newer layout) in the data, then the installation folder, else
// "paarbank.dll" there. Missing is no error.
void LoadPairingLibrary(LibraryFiles& files);

// The library file names of the scene places: "kulisse3.dll" / "kulisse4.dll" for place 0, then the
// same stem with "A1" to "A11".
std::string SceneLibraryFileName(bool fourPlayers, int slot);
