/*
 * Runs the room manager against libraries held in memory and checks which decks and scenes it
 * finds, how it numbers them and what it reports when something is absent. A test fills the fake
 * with libraries under full paths, calls Load to build a manager over it, and then reads the
 * manager's tables or the calls the fake recorded. The folders, the interface language and the
 * suit names flag are globals, so they must be set before the call that reads them. Deck indices
 * count from 0 in the manager and from 1 in the session, while scene numbers start at 1.
 */
#include "frame/rooms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "tests/support/fake_services.h"

namespace {

// One library's contents by resource id. An id that is not in a map or set stands for a resource
// the library lacks, which several tests rely on.
struct FakeLibrary {
  std::map<int, std::string> strings;
  std::map<int, std::vector<std::uint8_t>> data;
  std::set<int> pictures;
};

// Library files by full path. Pictures are handles that carry their library and id.
class FakeLibraryFiles : public LibraryFiles {
 public:
  // The path is recorded before the lookup, so failed attempts show up in tried as well. The
  // handle is the address of the map's element; std::map does not move its elements on insertion,
  // so handles stay valid while more libraries are added.
  LibraryHandle LoadDataLibrary(const std::string& path) override {
    tried.push_back(path);
    auto it = files.find(path);
    return it == files.end() ? nullptr : &it->second;
  }
  // Records the handle without looking inside it or removing the library. That lets a test compare
  // freed handles later, and lets Load replace an old manager after files was assigned anew.
  void FreeLibrary(LibraryHandle library) override { freed.push_back(library); }
  // An absent string reads as empty, so an absent string and an empty one look the same to the
  // manager.
  std::string LibraryString(LibraryHandle library, int id) override {
    const auto& strings = Of(library).strings;
    auto it = strings.find(id);
    return it == strings.end() ? std::string() : it->second;
  }
  std::vector<std::uint8_t> LibraryData(LibraryHandle library, int id) override {
    const auto& data = Of(library).data;
    auto it = data.find(id);
    return it == data.end() ? std::vector<std::uint8_t>() : it->second;
  }
  void SetDeckLibrary(LibraryHandle library) override { deckSource = library; }
  void SetSceneLibrary(LibraryHandle library) override { sceneSource = library; }
  void SetPairingLibrary(LibraryHandle library) override { pairingSource = library; }
  // Looks in the library last set as deck source, so the result depends on SetDeckLibrary having
  // been called first. The returned pointer is just the id in disguise and must not be
  // dereferenced.
  CardPictureHandle LoadPictureQuietly(int id) override {
    ++asked[id];
    if (deckSource == nullptr || !Of(deckSource).pictures.count(id)) return nullptr;
    return reinterpret_cast<CardPictureHandle>(static_cast<std::intptr_t>(id));
  }
  void ReleasePicture(CardPictureHandle) override {}
  RectRecord PictureBounds(CardPictureHandle) override { return RectRecord{0, 0, 118, 94}; }

  // Creates the library on first use, so a bare call such as At(path) is enough to make a file
  // exist. Handle below throws for a path that was not added.
  FakeLibrary& At(const std::string& path) { return files[path]; }
  LibraryHandle Handle(const std::string& path) { return &files.at(path); }

  std::map<std::string, FakeLibrary> files;
  std::vector<std::string> tried;
  std::vector<LibraryHandle> freed;
  std::map<int, int> asked;
  LibraryHandle deckSource = nullptr;
  LibraryHandle sceneSource = nullptr;
  LibraryHandle pairingSource = nullptr;

 private:
  // The handle must be a non-null pointer to a FakeLibrary in files; callers check for null
  // themselves where it can occur.
  static FakeLibrary& Of(LibraryHandle library) { return *static_cast<FakeLibrary*>(library); }
};

// Builds a seat layout of 18 consecutive 16-bit values, low byte first, 36 bytes in all.
// LayoutBytes(177) starts with 0xB1 0x00 for 177 and ends with 0xC2 0x00 for 194.
std::vector<std::uint8_t> LayoutBytes(std::int16_t first) {
  std::vector<std::uint8_t> bytes;
  for (int k = 0; k < 18; ++k) {
    const auto v = static_cast<std::uint16_t>(first + k);
    bytes.push_back(static_cast<std::uint8_t>(v & 0xff));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  return bytes;
}

// Gives each test two distinct folders, so a path shows which one a library came from, and puts
// the previous folders back afterwards. The interface language is not restored here; tests that
// need a particular one set it.
class Rooms : public ::testing::Test {
 protected:
  void SetUp() override {
    savedData_ = DataFolder;
    savedInstall_ = InstallFolder;
    DataFolder = "D:\\Daten\\";
    InstallFolder = "C:\\Programm\\";
    AltSuitNamesFlag = false;
  }
  void TearDown() override {
    DataFolder = savedData_;
    InstallFolder = savedInstall_;
  }

  // A deck in the data folder: name, optional kind and German-suits text, and the pictures it has.
  FakeLibrary& AddDeck(const std::string& file, const std::string& name, const std::string& kind = "",
                       const std::string& suits = "") {
    // An empty kind or suits text leaves the string out altogether, which is how a test gets a
    // deck without a kind.
    FakeLibrary& deck = files.At(DataFolder + file);
    deck.strings[2620] = name;
    if (!kind.empty()) deck.strings[2622] = kind;
    if (!suits.empty()) deck.strings[2621] = suits;
    return deck;
  }

  // A scene library in the data folder whose six scenes are called prefix + " 1" to prefix + " 6".
  FakeLibrary& AddScenes(const std::string& file, const std::string& prefix, bool alsoThreePlayers = false) {
    // German names go to 1000 to 1005 and English ones to 1010 to 1015, one per scene. String 1050
    // marks a four-player library that also serves the three-player table.
    FakeLibrary& library = files.At(DataFolder + file);
    for (int j = 0; j < 6; ++j) {
      library.strings[1000 + j] = prefix + " " + std::to_string(j + 1);
      library.strings[1010 + j] = prefix + " english " + std::to_string(j + 1);
    }
    if (alsoThreePlayers) library.strings[1050] = "Y";
    return library;
  }

  // Builds a new manager over the current contents of files and drops the previous one, so a
  // reference from an earlier Load must not be used afterwards. Libraries have to be added before
  // this call to be found.
  RoomManager& Load(int game = kGameDoko) {
    manager_ = std::make_unique<RoomManager>(files);
    manager_->activeGame = [game] { return game; };
    manager_->LoadLibraries(nullptr);
    return *manager_;
  }

  // Must stay declared before manager_: members are destroyed in reverse order, and the manager
  // frees its decks through files when it goes.
  FakeLibraryFiles files;
  std::unique_ptr<RoomManager> manager_;

 private:
  std::string savedData_, savedInstall_;
};

// A path without a backslash names no folder, which would leave the choice of folder to the
// system's own search.
bool HasBarePath(const std::vector<std::string>& paths) {
  for (const std::string& p : paths)
    if (p.find('\\') == std::string::npos) return true;
  return false;
}

}  // namespace

TEST_F(Rooms, DecksComeFromTheProgramsFoldersNeverFromTheSystemSearch) {
  // The program's list names Karten3.dll, Karten1.dll and Karten2.dll (strings 2600 to 2602); here
  // Karten3.dll is nowhere.
  files.At("D:\\Daten\\karten\\Karten1.dll").strings = {{2620, std::string(40, 'x')}, {2622, "3"}};
  files.At("C:\\Programm\\Karten2.dll").strings = {{2620, "Deutsches Blatt"}};
  // A decoy under a bare name: it would be found only if the manager asked for the file without a
  // folder.
  files.At("Karten1.dll").strings = {{2620, "from the search path"}};
  AddScenes("kulisse4.dll", "Raum");
  RoomManager& rooms = Load();
  ASSERT_EQ(rooms.deckCount, 2);
  EXPECT_EQ(rooms.deckNames[0], std::string(33, 'x'));  // 33 characters are kept
  EXPECT_EQ(rooms.deckKinds[0], 3);
  EXPECT_EQ(rooms.deckNames[1], "Deutsches Blatt");
  EXPECT_EQ(rooms.deckKinds[1], -1);  // no string 2622
  EXPECT_EQ(files.tried[0], "D:\\Daten\\Karten3.dll");
  // The subfolder karten has to be tried directly after the data folder itself, before the install
  // folder. The second ASSERT guards first[1] against reading past the end.
  const auto first = std::find(files.tried.begin(), files.tried.end(), "D:\\Daten\\Karten1.dll");
  ASSERT_NE(first, files.tried.end());
  ASSERT_NE(first + 1, files.tried.end());
  EXPECT_EQ(first[1], "D:\\Daten\\karten\\Karten1.dll");
  EXPECT_FALSE(HasBarePath(files.tried));
  EXPECT_TRUE(TestServices().alerts.empty());
}

TEST_F(Rooms, TheEnglishInterfaceNamesADeckByItsEnglishNameWhereTheLibraryHasOne) {
  // This library has no string 2623, so its name from 2620 must appear in both languages.
  files.At("D:\\Daten\\Karten3.dll").strings = {{2620, "English deck"}, {2622, "7"}};
  files.At("D:\\Daten\\Karten1.dll").strings = {{2620, "Franz\xF6sisches Blatt"}, {2623, "French-suited deck"}};
  files.At("D:\\Daten\\Karten2.dll").strings = {{2620, "Deutsches Blatt"}, {2623, "German-suited deck"}};
  AddScenes("kulisse4.dll", "Raum");
  for (const bool english : {false, true}) {
    EnglishInterface = english;
    RoomManager& rooms = Load();
    ASSERT_EQ(rooms.deckCount, 3);
    EXPECT_EQ(rooms.deckNames[0], "English deck");
    EXPECT_EQ(rooms.deckNames[1], english ? "French-suited deck" : "Franz\xF6sisches Blatt");
    EXPECT_EQ(rooms.deckNames[2], english ? "German-suited deck" : "Deutsches Blatt");
  }
  EnglishInterface = false;
}

// Adding a file name to an empty folder would give a bare path, so an unset folder has to be
// skipped rather than searched.
TEST_F(Rooms, FoldersThatAreNotSetAreNotSearched) {
  DataFolder.clear();
  files.At("C:\\Programm\\Karten1.dll").strings = {{2620, "Blatt"}};
  files.At("C:\\Programm\\kulisse4.dll");
  RoomManager& rooms = Load();
  EXPECT_EQ(rooms.deckCount, 1);
  EXPECT_FALSE(HasBarePath(files.tried));
  // rfind with start position 0 can match only at the beginning, so 0 means that the path starts
  // with the install folder.
  for (const std::string& p : files.tried) EXPECT_EQ(p.rfind("C:\\Programm\\", 0), 0u) << p;
}

// One row lacks decks and the other lacks scenes. Either gap alone must raise exactly one stop
// alert and request quitting, each with its own message index.
TEST_F(Rooms, WithoutAnyDeckOrSceneTheProgramStops) {
  struct Case {
    bool deck, scenes;
    int index;  // the stop alert of list 1000
  } cases[] = {{false, true, 255}, {true, false, 261}};
  for (const Case& c : cases) {
    // Alerts and the quit request would otherwise carry over from the first row and spoil the
    // count of one.
    TestServices().Reset();
    files = FakeLibraryFiles();
    if (c.deck) AddDeck("Karten1.dll", "Blatt");
    if (c.scenes) AddScenes("kulisse3.dll", "Raum");
    Load();
    ASSERT_EQ(TestServices().alerts.size(), 1u) << c.index;
    EXPECT_EQ(TestServices().alerts[0].list, 1000);
    EXPECT_EQ(TestServices().alerts[0].index, c.index);
    EXPECT_EQ(TestServices().alerts[0].title, "Stop");
    EXPECT_TRUE(TestServices().quitRequested);
  }
}

// Only the kind-7 deck depends on the language: unusable in German, usable in English. A deck
// without a kind is usable, and so are the indices 2 and -1, which name no deck.
TEST_F(Rooms, DeckUsabilityByKind) {
  AddDeck("Karten1.dll", "A");
  AddDeck("Karten2.dll", "B", "7");
  AddScenes("kulisse4.dll", "Raum");
  RoomManager& rooms = Load();
  std::string message;
  struct Case {
    int index;
    bool english, usable;
  } cases[] = {{0, false, true}, {1, false, false}, {1, true, true}, {2, false, true}, {-1, false, true}};
  for (const Case& c : cases) {
    EnglishInterface = c.english;
    EXPECT_EQ(rooms.IsDeckUsable(c.index, message), c.usable) << c.index << " " << c.english;
  }
}

// The start-up's deck check: a kind-7 deck in the German interface gives way to the first deck of kind
// 10, chosen in the session (1-based) and in the manager (0-based); without one the choice stays.
TEST_F(Rooms, StartUpReplacesADeckThisInterfaceCannotShow) {
  AddDeck("Karten1.dll", "A", "7");
  AddDeck("Karten2.dll", "B", "10");
  AddScenes("kulisse4.dll", "Raum");
  RoomManager& rooms = Load();
  struct Case {
    bool english;
    int chosen, expected, current;
  } cases[] = {{false, 1, 2, 1}, {true, 1, 1, 0}, {false, 2, 2, 0}, {false, 9, 9, 0}};
  for (const Case& c : cases) {
    EnglishInterface = c.english;
    SessionState session;
    session.deckChoice = static_cast<std::int16_t>(c.chosen);
    // Set back to 0 before each row so that the last column shows whether the manager was touched.
    // Choice 1 in German moves to deck 2, index 1; choice 2 is already usable, so the manager
    // stays at 0, and choice 9 names no deck.
    rooms.currentDeck = 0;
    ReplaceUnusableDeck(rooms, session);
    EXPECT_EQ(session.deckChoice, c.expected) << c.chosen << " " << c.english;
    EXPECT_EQ(rooms.currentDeck, c.current) << c.chosen << " " << c.english;
  }
  EXPECT_TRUE(rooms.SelectRoom(1));
  EXPECT_EQ(rooms.currentDeck, 1);
  // Index 2 is past the two decks: the call is refused and the earlier selection stays.
  EXPECT_FALSE(rooms.SelectRoom(2));
  EXPECT_EQ(rooms.currentDeck, 1);
}

TEST_F(Rooms, AKindSevenDeckStaysWithoutADeckOfKindTen) {
  AddDeck("Karten1.dll", "A", "7");
  // Kind 3 is usable in German too, but only kind 10 counts as a replacement, so the choice does
  // not move.
  AddDeck("Karten2.dll", "B", "3");
  AddScenes("kulisse4.dll", "Raum");
  RoomManager& rooms = Load();
  SessionState session;
  session.deckChoice = 1;
  ReplaceUnusableDeck(rooms, session);
  EXPECT_EQ(session.deckChoice, 1);
  EXPECT_EQ(rooms.currentDeck, 0);
}

TEST_F(Rooms, OnlyTheFourPlayerBaseLibraryServesTheSkatTableToo) {
  AddDeck("Karten1.dll", "Blatt");
  AddScenes("kulisse4.dll", "Vier");
  RoomManager& rooms = Load(kGameSkat);
  EXPECT_EQ(rooms.scenes4.names[0], "Vier 1");
  EXPECT_EQ(rooms.scenes4.names[5], "Vier 6");
  EXPECT_EQ(rooms.GetSceneName(0), "");  // the Skat table's own list is empty
  // SelectScene takes the number by reference and may correct it, hence a variable instead of a
  // literal.
  std::int16_t scene = 1;
  rooms.SelectScene(scene);
  EXPECT_EQ(files.sceneSource, files.Handle("D:\\Daten\\kulisse4.dll"));
  EXPECT_TRUE(TestServices().alerts.empty());
}

// Each library place holds six scenes, so place p starts at index 6 * p. The library fills place 5
// of the four-player list, index 30, and also place 1 of the three-player list, index 6, because
// kulisse3.dll already holds place 0.
TEST_F(Rooms, AFourPlayerLibraryForBothTablesTakesTheFirstEmptyThreePlayerPlace) {
  AddDeck("Karten1.dll", "Blatt");
  AddScenes("kulisse3.dll", "Drei");
  AddScenes("kulisse4A5.dll", "Muster", true);
  RoomManager& rooms = Load(kGameSkat);
  EXPECT_EQ(rooms.sceneLibraries4[5], files.Handle("D:\\Daten\\kulisse4A5.dll"));
  EXPECT_EQ(rooms.sceneLibraries3[1], files.Handle("D:\\Daten\\kulisse4A5.dll"));
  EXPECT_EQ(rooms.GetSceneName(0), "Drei 1");
  EXPECT_EQ(rooms.GetSceneName(6), "Muster 1");    // three-player list, place 1
  EXPECT_EQ(rooms.scenes4.names[30], "Muster 1");  // four-player list, place 5
  EXPECT_EQ(rooms.scenes3.seatCodes[6], (std::array<std::int16_t, 3>{1, 2, 2}));  // three-player defaults
}

// Scene numbers count the empty places, list positions do not. With places 0 and 2 filled, scene
// 13 is the first of place 2 (2 * 6 + 1) and comes seventh in the list, after the six of place 0.
TEST_F(Rooms, ListPositionsSkipEmptyLibraryPlaces) {
  AddDeck("Karten1.dll", "Blatt");
  AddScenes("kulisse4.dll", "Null");
  AddScenes("kulisse4A2.dll", "Zwei");
  RoomManager& rooms = Load();
  EXPECT_EQ(rooms.SceneNumberToListPosition(13), 7);
  EXPECT_EQ(rooms.SceneNumberToListPosition(6), 6);
  std::int16_t n = 7;
  EXPECT_TRUE(rooms.ListPositionToScene(n));
  EXPECT_EQ(n, 13);
  // Going to a list position and back must return the same number for scenes of both filled
  // places, including their first and last.
  for (std::int16_t scene : {1, 4, 6, 13, 15, 18}) {
    std::int16_t position = rooms.SceneNumberToListPosition(scene);
    rooms.ListPositionToScene(position);
    EXPECT_EQ(position, scene);
  }
}

TEST_F(Rooms, SceneNumbersOutsideTheListFallBack) {
  AddDeck("Karten1.dll", "Blatt");
  FakeLibrary& library = AddScenes("kulisse4.dll", "Raum");
  // String 1021 belongs to the second scene, so currentFlagA tells below whether the corrected
  // number was also used for the scene's data.
  library.strings[1021] = "Y";
  std::int16_t n = 80;
  RoomManager& rooms = Load();
  rooms.SelectScene(n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(rooms.currentSlot, 0);
  EXPECT_EQ(rooms.currentSceneInSlot, 2);
  EXPECT_EQ(rooms.currentFlagA, 1);  // scene 2's flag
  n = 0;                             // no scene chosen yet
  rooms.SelectScene(n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(rooms.currentFlagA, 0);
  // Scene 14 is the second one of place 2: 13 / 6 gives place 2 and the remainder 1 gives scene 2
  // there. The number and place are kept although that place has no library; the scene pictures
  // then come from place 0.
  n = 14;
  rooms.SelectScene(n);
  EXPECT_EQ(rooms.currentSlot, 2);
  EXPECT_EQ(rooms.currentSceneInSlot, 2);
  EXPECT_EQ(files.sceneSource, files.Handle("D:\\Daten\\kulisse4.dll"));  // place 2 is empty
}

TEST_F(Rooms, FlagsSeatCodesAndSeatPositionsOfTheScenes) {
  AddDeck("Karten1.dll", "Blatt");
  FakeLibrary& library = AddScenes("kulisse4.dll", "Raum");
  library.strings[1020] = "Y";
  library.strings[1021] = "N";
  // Only the first character has to be Y, so "Yes" sets the flag as well.
  library.strings[1022] = "Yes";
  library.strings[1030] = "Y";
  library.strings[1040] = "212";
  library.strings[1041] = "1";  // too short: the defaults stay
  // Characters other than the digits give code 3, so "x2y" becomes 3, 2, 3.
  library.strings[1042] = "x2y";
  // Layout data starts at 1041 for the first scene, while the seat code strings start at 1040. The
  // data id 1041 and the string id 1041 therefore belong to different scenes.
  library.data[1041] = LayoutBytes(177);
  library.data[1042] = std::vector<std::uint8_t>(10, 1);  // shorter than a layout: none
  RoomManager& rooms = Load();
  const SceneTable& t = rooms.scenes4;
  EXPECT_EQ(t.flagA[0], 1);
  EXPECT_EQ(t.flagA[1], 0);
  EXPECT_EQ(t.flagA[2], 1);
  EXPECT_EQ(t.flagA[3], 0);  // no string: not set
  EXPECT_EQ(t.flagB[0], 1);
  EXPECT_EQ(t.flagB[1], 0);
  EXPECT_EQ(t.seatCodes[0], (std::array<std::int16_t, 3>{2, 1, 2}));
  EXPECT_EQ(t.seatCodes[1], (std::array<std::int16_t, 3>{1, 1, 2}));
  EXPECT_EQ(t.seatCodes[2], (std::array<std::int16_t, 3>{3, 2, 3}));
  ASSERT_TRUE(t.layouts[0].has_value());
  EXPECT_FALSE(t.layouts[1].has_value());
  std::int16_t n = 1;
  rooms.SelectScene(n);
  ASSERT_NE(rooms.currentLayout, nullptr);
  // Values are stored as pairs with v before h, so seat (0, 0) holds the first two, 177 and 178.
  // Seat (2, 2) holds the last pair of the nine, and its h is value 18, 177 + 17.
  EXPECT_EQ(rooms.currentLayout->Seat(0, 0).v, 177);
  EXPECT_EQ(rooms.currentLayout->Seat(0, 0).h, 178);
  EXPECT_EQ(rooms.currentLayout->Seat(2, 2).h, 177 + 17);
  EXPECT_EQ(rooms.currentSeatCodes, (std::array<std::int16_t, 3>{2, 1, 2}));
  n = 2;
  rooms.SelectScene(n);
  // Scene 2 had too little data for a layout, so the pointer must go back to null and not keep the
  // layout of scene 1.
  EXPECT_EQ(rooms.currentLayout, nullptr);
}

TEST_F(Rooms, SceneNamesFollowTheInterfaceLanguage) {
  AddDeck("Karten1.dll", "Blatt");
  AddScenes("kulisse4.dll", "Raum").strings[1000] = std::string(40, 'n');
  EnglishInterface = true;
  RoomManager& rooms = Load();
  EXPECT_EQ(rooms.GetSceneName(1), "Raum english 2");
  // The list has 12 places of 6 scenes, so 72 is the first index past its end and gives an empty
  // name.
  EXPECT_EQ(rooms.GetSceneName(72), "");
  EnglishInterface = false;
  RoomManager& german = Load();
  EXPECT_EQ(german.GetSceneName(0), std::string(32, 'n'));  // 32 characters are kept
}

TEST_F(Rooms, FlatTableScenes) {
  AddDeck("Karten1.dll", "Blatt");
  FakeLibrary& library = AddScenes("kulisse4.dll", "Raum");
  library.strings[1000] = "2D grün Muster";
  library.strings[1001] = "Der gr. Tisch";
  library.strings[1002] = "PalmOS Tisch";
  // "2D" counts only where the name starts with it; at the end of a name it makes no flat table.
  library.strings[1003] = "Stammtisch 2D";
  library.strings[1004] = "";
  RoomManager& rooms = Load();
  struct Case {
    int scene;
    bool flat, twoD;
  } cases[] = {{1, true, true},   {2, true, false},  {3, true, false},
               {4, false, false}, {5, false, false}, {9, false, false}};
  for (const Case& c : cases) {
    // Starts out true so that a false afterwards proves the call wrote it, also for rooms that are
    // not flat.
    bool twoD = true;
    EXPECT_EQ(rooms.IsFlatTableRoom(twoD, c.scene), c.flat) << c.scene;
    EXPECT_EQ(twoD, c.twoD) << c.scene;
  }
}

TEST_F(Rooms, TheFirstUsableRoomOnAFlatTableTakesTheBiggerCards) {
  CreateSessionAndSettings(1024);
  AddDeck("Karten1.dll", "Blatt");
  AddScenes("kulisse4.dll", "Raum").strings[1000] = "2D grün Muster";
  RoomManager& rooms = Load();
  // Connects the manager to the session, whose biggerTableCards it has to switch on for a flat
  // table.
  rooms.owner = GlobalSessionState;
  GlobalSessionState->biggerTableCards = 0;
  std::int16_t n = 5;
  EXPECT_TRUE(rooms.SelectFirstUsableRoom(n));
  EXPECT_EQ(n, 1);
  EXPECT_EQ(GlobalSessionState->biggerTableCards, 1);
  DestroySessionAndSettings();
}

// A missing picture is reported once per deck and id: asking twice for 2002 leaves one alert,
// while 2001, present in the first deck, adds a second alert once the other deck lacks it.
TEST_F(Rooms, DeckPicturesComeFromTheCurrentDeckAndAMissingOneIsReportedOnce) {
  AddDeck("Karten1.dll", "A").pictures = {2000, 2001};
  AddDeck("Karten2.dll", "B").pictures = {2000};
  AddScenes("kulisse4.dll", "Raum");
  RoomManager& rooms = Load();
  EXPECT_NE(rooms.GetDeckPicture(2000), nullptr);
  EXPECT_EQ(files.deckSource, files.Handle("D:\\Daten\\Karten1.dll"));
  EXPECT_EQ(rooms.GetDeckPicture(2002), nullptr);
  EXPECT_EQ(rooms.GetDeckPicture(2002), nullptr);  // asked again, as a reload does
  EXPECT_NE(rooms.GetDeckPicture(2001), nullptr);  // the others still load
  ASSERT_EQ(TestServices().alerts.size(), 1u);
  EXPECT_EQ(TestServices().alerts[0].text, "Pict fehlt:  2002");
  ASSERT_TRUE(rooms.SelectDeck(1));
  EXPECT_EQ(rooms.GetDeckPicture(2001), nullptr);
  EXPECT_EQ(files.deckSource, files.Handle("D:\\Daten\\Karten2.dll"));
  EXPECT_EQ(TestServices().alerts.size(), 2u);  // another deck's missing picture
  // An index past the last deck is refused and leaves the current deck alone.
  EXPECT_FALSE(rooms.SelectDeck(2));
  EXPECT_EQ(rooms.currentDeck, 1);
}

TEST_F(Rooms, GermanSuitsFollowTheCurrentDeck) {
  AddDeck("Karten1.dll", "Französisch");
  AddDeck("Karten2.dll", "Deutsch", "2", "Schellen");
  AddScenes("kulisse4.dll", "Raum");
  RoomManager& rooms = Load();
  // The first deck has no string 2621, the text that marks German suits, so the result is false
  // until deck 1 is selected.
  EXPECT_FALSE(rooms.UpdateSuitNames());
  rooms.SelectDeck(1);
  EXPECT_TRUE(rooms.UpdateSuitNames());
  EXPECT_TRUE(AltSuitNamesFlag);
  files = FakeLibraryFiles();
  AddScenes("kulisse4.dll", "Raum");
  RoomManager& none = Load();
  EXPECT_FALSE(none.UpdateSuitNames());  // no deck at all
  EXPECT_FALSE(AltSuitNamesFlag);
}

// Both decks are freed, in the order they were loaded, and the deck source is cleared so that no
// handle to a freed library stays in use.
TEST_F(Rooms, DeckLibrariesAreFreedWithTheManager) {
  AddDeck("Karten1.dll", "A");
  AddDeck("Karten2.dll", "B");
  AddScenes("kulisse4.dll", "Raum");
  Load().GetDeckPicture(2000);
  manager_.reset();
  EXPECT_EQ(files.deckSource, nullptr);
  EXPECT_EQ(files.freed, (std::vector<LibraryHandle>{files.Handle("D:\\Daten\\Karten1.dll"),
                                                     files.Handle("D:\\Daten\\Karten2.dll")}));
}

TEST_F(Rooms, StartUpBindsTheSessionsDeckAndScene) {
  CreateSessionAndSettings(1024);
  FakeLibrary& first = AddDeck("Karten1.dll", "A");
  FakeLibrary& second = AddDeck("Karten2.dll", "B");
  // Gives both decks full picture sets of 33 each, ids base + 0 to base + 32, so an alert could
  // only come from a wrong id or a wrong deck.
  for (int base : {1000, 1100, 1200, 2000, 2200})
    for (int i = 0; i <= 32; ++i) {
      first.pictures.insert(base + i);
      second.pictures.insert(base + i);
    }
  for (int id : {1035, 1036, 1037, 2035, 2036, 2037}) second.pictures.insert(id);  // the program's, in truth
  AddScenes("kulisse4.dll", "Raum");
  GlobalSessionState->sceneChoice = 0;
  GlobalSessionState->deckChoice = 2;
  // Creating the manager already turns the unset scene choice 0 into scene 1; the deck choice 2
  // reaches the manager, as index 1, with Apply.
  CreateRoomManager(files);
  GlobalRoomManager->activeGame = [] { return int{kGameDoko}; };
  EXPECT_EQ(GlobalSessionState->sceneChoice, 1);
  GlobalSessionState->Apply();
  EXPECT_EQ(GlobalRoomManager->currentDeck, 1);
  EXPECT_EQ(files.deckSource, files.Handle("D:\\Daten\\Karten2.dll"));
  EXPECT_NE(GlobalSessionState->CardPictureA(32), nullptr);
  EXPECT_TRUE(TestServices().alerts.empty());
  DestroyRoomManager();
  DestroySessionAndSettings();
}

TEST_F(Rooms, PairingLibrarySearchOrder) {
  struct Case {
    std::vector<std::string> present;
    std::string chosen;  // empty: none
    bool newer;
  } cases[] = {
      {{"D:\\Daten\\paarbank.dll", "C:\\Programm\\paarbank2.dll"}, "C:\\Programm\\paarbank2.dll", true},
      {{"D:\\Daten\\paarbank2.dll", "C:\\Programm\\paarbank2.dll"}, "D:\\Daten\\paarbank2.dll", true},
      {{"C:\\Programm\\paarbank.dll", "D:\\Daten\\paarbank.dll"}, "D:\\Daten\\paarbank.dll", false},
      {{"paarbank2.dll"}, "", false},
  };
  for (const Case& c : cases) {
    FakeLibraryFiles pairing;
    for (const auto& path : c.present) pairing.At(path);
    LoadPairingLibrary(pairing);
    EXPECT_EQ(PairingLibraryModule, c.chosen.empty() ? nullptr : pairing.Handle(c.chosen)) << c.chosen;
    EXPECT_EQ(pairing.pairingSource, PairingLibraryModule);
    EXPECT_EQ(PairingNewerLayout, c.newer) << c.chosen;
    EXPECT_TRUE(TestServices().alerts.empty());
  }
  // The global points into a fake that lives for one pass of the loop, so it must not keep a
  // handle after the test.
  PairingLibraryModule = nullptr;
}

// The language changes one member of group A: kind 7 belongs to it in German and kind 10 in
// English. Group B is the same in both.
TEST(RoomRotation, GroupsOfRoomKinds) {
  for (bool english : {false, true}) {
    EnglishInterface = english;
    std::set<int> a, b;
    for (int kind = 0; kind <= 14; ++kind) {
      if (RoomSet::IsRotationGroupA(kind)) a.insert(kind);
      if (RoomSet::IsRotationGroupB(kind)) b.insert(kind);
    }
    EXPECT_EQ(a, english ? (std::set<int>{6, 8, 10, 11}) : (std::set<int>{6, 7, 8, 11}));
    EXPECT_EQ(b, (std::set<int>{4, 5, 9, 13}));
  }
}

// Place 0 is the base library without a suffix; later places add A and their number.
TEST(SceneLibraryNames, PlacesAndStems) {
  EXPECT_EQ(SceneLibraryFileName(false, 0), "kulisse3.dll");
  EXPECT_EQ(SceneLibraryFileName(false, 1), "kulisse3A1.dll");
  EXPECT_EQ(SceneLibraryFileName(true, 11), "kulisse4A11.dll");
}
