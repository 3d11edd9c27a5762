/*
 * Finds the deck and scene libraries, reads their names, flags and seat data into tables, and
 * keeps track of the deck and scene in use. Scene numbers count from 1 and split into a library
 * slot and a place in that slot; the slot then decides which library LibraryFiles draws scene
 * pictures from. Three-player and four-player scenes have separate libraries and tables, and
 * FourPlayers picks the set at each call. CreateRoomManager must come first: it loads everything
 * and then applies the session's scene choice.
 */
#include "frame/rooms.h"

#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/main_loop_rules.h"
#include "frame/resource_routes.h"
#include "frame/strings.h"

bool AltSuitNamesFlag = false;
LibraryHandle PairingLibraryModule = nullptr;
bool PairingNewerLayout = false;
RoomManager* GlobalRoomManager = nullptr;

namespace {

constexpr int kDeckListFirstId = 2600;
constexpr int kDeckNameId = 2620;
constexpr int kDeckSuitsId = 2621;
constexpr int kDeckKindId = 2622;
constexpr int kDeckEnglishNameId = 2623;
constexpr int kSceneNameId = 1000;
constexpr int kSceneEnglishNameId = 1010;
constexpr int kSceneFlagAId = 1020;
constexpr int kSceneFlagBId = 1030;
constexpr int kSeatCodesId = 1040;
constexpr int kAlsoThreePlayersId = 1050;
constexpr int kSeatLayoutId = 1041;
constexpr int kEnglishOnlyDeckKind = 7;

bool FirstIsY(const std::string& text) { return !text.empty() && text[0] == 'Y'; }

// Anything but '1' and '2' becomes 3, so an odd character still gives a code from 1 to 3.
std::int16_t SeatCode(char c) { return c == '1' ? 1 : c == '2' ? 2 : 3; }

// The folders where libraries are looked for; a folder that is not set is left out, so that a library is
// never asked for by its bare name (which the system would look for along its search path).
std::vector<std::string> InFolders(const std::string& name, std::initializer_list<std::string> folders) {
  std::vector<std::string> paths;
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    // No separator is put in between, so each folder has to end in a backslash, as DataSubfolder's
    // results do.
    const std::string path = folder + name;
    bool seen = false;
    // Two of the folders can be the same; the library is then tried there only once.
    for (const std::string& p : paths) seen = seen || p == path;
    if (!seen) paths.push_back(path);
  }
  return paths;
}

// A sub-folder of the data folder, or nothing when the data folder is not set.
std::string DataSubfolder(const char* name) {
  return DataFolder.empty() ? std::string() : DataFolder + name + "\\";
}

}  // namespace

// Slot 0 has no number in its name: three players and slot 0 give kulisse3.dll, four players and
// slot 2 give kulisse4A2.dll.
std::string SceneLibraryFileName(bool fourPlayers, int slot) {
  const std::string stem = fourPlayers ? "kulisse4" : "kulisse3";
  return slot == 0 ? stem + ".dll" : stem + "A" + std::to_string(slot) + ".dll";
}

// ---- DeckDesignList ----

bool DeckDesignList::SelectDeck(int index) {
  // A refused index leaves the current deck as it was. The limit is the count of decks loaded, not
  // the room in the arrays.
  if (index < 0 || index >= deckCount) return false;
  currentDeck = static_cast<std::int16_t>(index);
  return true;
}

// ---- RoomSet ----

bool RoomSet::SelectRoom(int index) { return SelectDeck(index); }

RoomSet::RoomSet() : activeGame([] { return GetActiveGameIndex(false); }) {
  for (auto& codes : scenes4.seatCodes) codes = {1, 1, 2};
  for (auto& codes : scenes3.seatCodes) codes = {1, 2, 2};
  deckKinds.fill(-1);
}

// The first test keeps an unset activeGame from being called; without it the set counts as
// four-player, as for every game but Skat.
bool RoomSet::FourPlayers() const { return !activeGame || activeGame() != kGameSkat; }

// The corrected number goes back to the caller: below 1 it becomes 1, above kSceneCount it becomes
// 2. Number 1 gives slot 0 and place 1, since slots count from 0 and places from 1.
void RoomSet::SelectSceneByNumber(std::int16_t& number) {
  if (number < 1) number = 1;
  if (number > kSceneCount) number = 2;
  const int i = number - 1;
  SceneTable& table = CurrentTable();
  currentSlot = static_cast<std::int16_t>(i / kScenesPerSlot);
  currentSceneInSlot = static_cast<std::int16_t>(i % kScenesPerSlot + 1);
  currentFlagA = table.flagA[static_cast<std::size_t>(i)];
  currentFlagB = table.flagB[static_cast<std::size_t>(i)];
  const auto& layout = table.layouts[static_cast<std::size_t>(i)];
  // This points into the table and is no copy, so once ReadScenes has refilled the entry the scene
  // has to be selected again.
  currentLayout = layout ? &*layout : nullptr;
  currentSeatCodes = table.seatCodes[static_cast<std::size_t>(i)];
}

// The room is judged by its scene name alone: "2D " counts only at the start and also sets isTwoD,
// the other two marks count anywhere. A number out of range or a scene without a name answers
// false.
bool RoomSet::IsFlatTableRoom(bool& isTwoD, int sceneNumber) {
  isTwoD = false;
  const std::string name = GetSceneName(sceneNumber - 1);
  if (name.empty()) return false;
  if (name.rfind("2D ", 0) == 0) {
    isTwoD = true;
    return true;
  }
  return name.find("gr. Tisch") != std::string::npos || name.find("PalmOS") != std::string::npos;
}

bool RoomSet::IsCurrentRoomFlatTable(bool& isTwoD) {
  isTwoD = false;
  return owner != nullptr && IsFlatTableRoom(isTwoD, owner->sceneChoice);
}

bool RoomSet::SelectFirstUsableRoom(std::int16_t& sceneNumber) {
  sceneNumber = 1;  // every scene counts as usable
  bool isTwoD = false;
  // A flat first room switches biggerTableCards on; any other room leaves the setting alone.
  if (IsFlatTableRoom(isTwoD, sceneNumber) && owner != nullptr) owner->biggerTableCards = 1;
  SelectScene(sceneNumber);
  return true;
}

// Kinds 7 and 10 trade places with the interface: German has 7 in this group, English has 10. The
// one left out belongs to neither group.
bool RoomSet::IsRotationGroupA(int roomKind) {
  switch (roomKind) {
    case 6:
    case 8:
    case 11:
      return true;
    case 7:
      return !EnglishInterface;
    case 10:
      return EnglishInterface;
    default:
      return false;
  }
}

bool RoomSet::IsRotationGroupB(int roomKind) {
  return roomKind == 4 || roomKind == 5 || roomKind == 9 || roomKind == 13;
}

// ---- RoomManager ----

RoomManager::RoomManager(LibraryFiles& files) : files_(files) {}

RoomManager::~RoomManager() {
  files_.SetDeckLibrary(nullptr);  // the toolbox must not keep a library that is freed here
  for (LibraryHandle& library : deckLibraries) {
    if (library != nullptr) files_.FreeLibrary(library);
    library = nullptr;
  }
}

// The scene libraries have to be in their slots before SelectSceneLibrary picks one. The session
// may be null, which is why owner is tested before use.
void RoomManager::LoadLibraries(SessionState* session) {
  owner = session;
  LoadDeckLibraries();
  LoadSceneLibraries();
  SelectSceneLibrary();
}

LibraryHandle RoomManager::LoadFromFolders(const std::vector<std::string>& paths) {
  for (const std::string& path : paths)
    if (LibraryHandle library = files_.LoadDataLibrary(path)) return library;
  return nullptr;
}

void RoomManager::LoadDeckLibraries() {
  currentDeck = 0;
  std::vector<std::string> names;
  // The list ends at its first empty string, so a gap would cut off the decks after it. The limit
  // keeps the deck arrays from overrunning.
  for (int id = kDeckListFirstId; names.size() < kMaxDecks; ++id) {
    std::string name = LoadListString(kDeckListFirstId, id - kDeckListFirstId);
    if (name.empty()) break;
    names.push_back(std::move(name));
  }
  int n = 0;
  for (const std::string& name : names) {
    // The data folder, its "karten" folder, then the program's own folder (never the system's search).
    LibraryHandle library =
        LoadFromFolders(InFolders(name, {DataFolder, DataSubfolder("karten"), InstallFolder}));
    // A deck whose library is not found leaves no gap: if the second of three is missing, the
    // third gets index 1. A deck index is therefore not its place in the name list.
    if (library == nullptr) continue;
    const auto i = static_cast<std::size_t>(n);
    // The English interface shows a deck's English name where the library has one.
    std::string deckName = EnglishInterface ? files_.LibraryString(library, kDeckEnglishNameId) : std::string();
    if (deckName.empty()) deckName = files_.LibraryString(library, kDeckNameId);
    deckNames[i] = deckName.substr(0, kDeckNameLength);
    std::int32_t kind = -1;
    // Set again on failure, so that -1 stands for "no kind" whatever the failed parse left behind.
    if (!ParseNumber(files_.LibraryString(library, kDeckKindId), kind)) kind = -1;
    deckKinds[i] = static_cast<std::int16_t>(kind);
    deckLibraries[i] = library;
    ++n;
  }
  deckCount = static_cast<std::int16_t>(n);
  // The request only takes effect later, so the caller still goes on to the scenes with no deck
  // loaded; code that uses currentDeck has to check it against deckCount.
  if (deckCount == 0) {
    ShowStopAlert(1000, 255);
    RequestQuit();
  }
}

// Fills the kScenesPerSlot table entries that belong to `slot`; scene j of the library has its
// texts at the base ids plus j. The table is a parameter because one library can be read into
// both.
void RoomManager::ReadScenes(LibraryHandle library, SceneTable& table, int slot, bool fourPlayerDefaults) {
  for (int j = 0; j < kScenesPerSlot; ++j) {
    const auto i = static_cast<std::size_t>(kScenesPerSlot * slot + j);
    table.names[i] =
        files_.LibraryString(library, (EnglishInterface ? kSceneEnglishNameId : kSceneNameId) + j)
            .substr(0, kSceneNameLength);
    table.flagA[i] = FirstIsY(files_.LibraryString(library, kSceneFlagAId + j)) ? 1 : 0;
    table.flagB[i] = FirstIsY(files_.LibraryString(library, kSceneFlagBId + j)) ? 1 : 0;
    table.seatCodes[i] =
        fourPlayerDefaults ? std::array<std::int16_t, 3>{1, 1, 2} : std::array<std::int16_t, 3>{1, 2, 2};
    // Fewer than three characters keep the defaults set above; "121" gives the codes 1, 2, 1.
    const std::string codes = files_.LibraryString(library, kSeatCodesId + j);
    if (codes.size() > 2)
      for (std::size_t seat = 0; seat < 3; ++seat) table.seatCodes[i][seat] = SeatCode(codes[seat]);
    // A layout shorter than its 36 bytes would be read past its end: it counts as missing.
    const std::vector<std::uint8_t> bytes = files_.LibraryData(library, kSeatLayoutId + j);
    // Cleared first, so that a library without a layout does not keep the one read into this place
    // before.
    table.layouts[i].reset();
    if (bytes.size() >= kSeatLayoutBytes) {
      SeatLayout layout;
      // The values are stored low byte first: the bytes 0x2C 0x01 give 300.
      for (std::size_t k = 0; k < layout.values.size(); ++k)
        layout.values[k] = static_cast<std::int16_t>(bytes[2 * k] | (bytes[2 * k + 1] << 8));
      table.layouts[i] = layout;
    }
  }
}

void RoomManager::LoadSceneLibraries() {
  sceneLibraries3.fill(nullptr);
  sceneLibraries4.fill(nullptr);
  // The three-player pass has to come first: it writes every three-player place, empty ones
  // included, and so would wipe out the places that four-player libraries take in the second pass.
  for (bool four : {false, true}) {
    auto& places = four ? sceneLibraries4 : sceneLibraries3;
    SceneTable& table = four ? scenes4 : scenes3;
    for (int slot = 0; slot < kSceneSlots; ++slot) {
      const std::string name = SceneLibraryFileName(four, slot);
      LibraryHandle library =
          LoadFromFolders(InFolders(name, {DataFolder, DataSubfolder("Motive"), InstallFolder}));
      places[static_cast<std::size_t>(slot)] = library;
      // Done for a missing library too: an empty name is how GetSceneName's callers see that there
      // is no scene.
      for (int j = 0; j < kScenesPerSlot; ++j)
        table.names[static_cast<std::size_t>(kScenesPerSlot * slot + j)].clear();
      if (library == nullptr) continue;
      ReadScenes(library, table, slot, four);
      if (!four || !FirstIsY(files_.LibraryString(library, kAlsoThreePlayersId))) continue;
      // A four-player library that also serves the three-player tables takes the first empty place there.
      for (int s = 0; s < kSceneSlots; ++s)
        if (sceneLibraries3[static_cast<std::size_t>(s)] == nullptr) {
          // The place need not match the library's own slot. The same handle now stands in both
          // arrays, so freeing it by way of each would free it twice.
          sceneLibraries3[static_cast<std::size_t>(s)] = library;
          ReadScenes(library, scenes3, s, false);
          break;
        }
    }
  }
}

// Prefers the library of the current slot, then the first one loaded for this number of players,
// then the first of the other set. A substitute does not change currentSlot, so a later call tries
// the wanted slot again.
void RoomManager::SelectSceneLibrary() {
  const bool four = FourPlayers();
  const auto& own = four ? sceneLibraries4 : sceneLibraries3;
  const auto& other = four ? sceneLibraries3 : sceneLibraries4;
  LibraryHandle library =
      currentSlot >= 0 && currentSlot < kSceneSlots ? own[static_cast<std::size_t>(currentSlot)] : nullptr;
  // The loops run to the end, but the null test lets only the first candidate through.
  for (const auto* set : {&own, &other})
    for (LibraryHandle candidate : *set)
      if (library == nullptr && candidate != nullptr) library = candidate;
  if (library == nullptr) {
    ShowStopAlert(1000, 261);
    RequestQuit();
    return;
  }
  files_.SetSceneLibrary(library);
}

// SelectDeck changes only the index, so the deck's library is set anew before each picture. The
// route is asked only whether a miss is worth a box, and the pair of deck and id is recorded only
// for those misses.
CardPictureHandle RoomManager::GetDeckPicture(int id) {
  const bool haveDeck = currentDeck >= 0 && currentDeck < deckCount;
  files_.SetDeckLibrary(haveDeck ? deckLibraries[static_cast<std::size_t>(currentDeck)] : nullptr);
  CardPictureHandle picture = files_.LoadPictureQuietly(id);
  // Missing pictures come back each time the pictures are reloaded: one box per deck and picture is enough.
  if (picture == nullptr &&
      RouteTypedResource(kTypePict, static_cast<std::int16_t>(id), EnglishInterface).reportMissing &&
      reportedMissing_.insert({currentDeck, id}).second)
    ShowDebugValue("Pict fehlt: ", id);
  return picture;
}

void RoomManager::SelectScene(std::int16_t& number) {
  // This sets currentSlot, which the next call reads; the other way round, the library of the
  // previous scene would stay in use.
  SelectSceneByNumber(number);
  SelectSceneLibrary();
}

std::string RoomManager::GetSceneName(int sceneIndex) {
  if (sceneIndex < 0 || sceneIndex >= kSceneCount) return {};
  return CurrentTable().names[static_cast<std::size_t>(sceneIndex)];
}

bool RoomManager::IsDeckUsable(int deckIndex, std::string& message) {
  message.clear();
  // An index outside the loaded decks counts as usable, so ReplaceUnusableDeck leaves such a
  // choice alone.
  if (deckIndex < 0 || deckIndex >= deckCount) return true;
  const std::int16_t kind = deckKinds[static_cast<std::size_t>(deckIndex)];
  if (kind == kEnglishOnlyDeckKind) return EnglishInterface;
  return true;
}

// The flag is global and follows the deck only through this call, so a change of deck needs a new
// one.
bool RoomManager::UpdateSuitNames() {
  const bool haveDeck = currentDeck >= 0 && currentDeck < deckCount;
  AltSuitNamesFlag =
      haveDeck &&
      !files_.LibraryString(deckLibraries[static_cast<std::size_t>(currentDeck)], kDeckSuitsId).empty();
  return AltSuitNamesFlag;
}

// The list shows only scenes of loaded slots, so each empty slot passed on the way adds its scenes
// to the number. Were there ten scenes to a slot and slot 1 empty, position 12 would become scene
// 22; SceneNumberToListPosition turns 22 back into 12.
bool RoomManager::ListPositionToScene(std::int16_t& number) {
  const auto& places = FourPlayers() ? sceneLibraries4 : sceneLibraries3;
  int toPlace = (number - 1) / kScenesPerSlot;
  int scene = number;
  for (int slot = 0; slot < kSceneSlots && toPlace >= 0; ++slot) {
    if (places[static_cast<std::size_t>(slot)] != nullptr) {
      --toPlace;
    } else {
      scene += kScenesPerSlot;
    }
  }
  number = static_cast<std::int16_t>(scene);
  return true;
}

std::int16_t RoomManager::SceneNumberToListPosition(std::int16_t sceneNumber) {
  const auto& places = FourPlayers() ? sceneLibraries4 : sceneLibraries3;
  int position = sceneNumber;
  const int lastSlot = (sceneNumber - 1) / kScenesPerSlot;
  for (int slot = 0; slot <= lastSlot && slot < kSceneSlots; ++slot)
    if (places[static_cast<std::size_t>(slot)] == nullptr) position -= kScenesPerSlot;
  return static_cast<std::int16_t>(position);
}

// ---- start-up ----

RoomManager* CreateRoomManager(LibraryFiles& files) {
  GlobalRoomManager = new RoomManager(files);
  if (GlobalSessionState != nullptr) GlobalSessionState->BindDeckPictures(GlobalRoomManager);
  GlobalRoomManager->LoadLibraries(GlobalSessionState);
  if (GlobalSessionState != nullptr) {
    // Selecting may correct the number, so it is written back and the session holds the scene
    // really shown.
    std::int16_t scene = GlobalSessionState->sceneChoice;
    GlobalRoomManager->SelectScene(scene);
    GlobalSessionState->sceneChoice = scene;
  }
  return GlobalRoomManager;
}

void DestroyRoomManager() {
  // Unbound before the delete, so that the session is not left with a pointer to a manager that is
  // gone.
  if (GlobalSessionState != nullptr) GlobalSessionState->BindDeckPictures(nullptr);
  delete GlobalRoomManager;
  GlobalRoomManager = nullptr;
}

void LoadPairingLibrary(LibraryFiles& files) {
  PairingLibraryModule = nullptr;
  PairingNewerLayout = false;
  // The name is the outer loop: paarbank2.dll in the program's folder wins over paarbank.dll in
  // the data folder. With neither found, the module stays null and no library is set.
  for (const char* name : {"paarbank2.dll", "paarbank.dll"})
    for (const std::string& path : InFolders(name, {DataFolder, InstallFolder}))
      if (LibraryHandle library = files.LoadDataLibrary(path)) {
        PairingLibraryModule = library;
        PairingNewerLayout = std::string(name) == "paarbank2.dll";
        files.SetPairingLibrary(library);
        return;
      }
}

// Deck choices count from 1, deck indexes from 0. In German with deck kinds 7, 7, 10, choice 1 is
// refused and becomes 3, and SelectRoom gets index 2. If no deck of the wanted kind is loaded, the
// choice stays.
void ReplaceUnusableDeck(RoomManager& rooms, SessionState& session) {
  std::string message;
  if (rooms.IsDeckUsable(session.deckChoice - 1, message)) return;
  const std::int16_t wanted = EnglishInterface ? 7 : 10;
  for (int deck = 0; deck < rooms.deckCount; ++deck) {
    if (rooms.deckKinds[static_cast<std::size_t>(deck)] != wanted) continue;
    session.deckChoice = static_cast<std::int16_t>(deck + 1);
    rooms.SelectRoom(deck);
    return;
  }
}
