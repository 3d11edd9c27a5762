#include "tools/pictures/catalog.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include "tables/scene_pictures.h"
#include "tools/pictures/cards.h"
#include "tools/pictures/club_pictures.h"
#include "tools/pictures/dialog_pictures.h"
#include "tools/pictures/interface.h"
#include "tools/pictures/persons.h"
#include "tools/pictures/scenes.h"
#include "tools/pictures/title_pictures.h"

namespace pictures {

namespace {

void Add(std::vector<PictureEntry>& out, int id, int width, int height, std::function<Canvas()> draw) {
  out.push_back(PictureEntry{id, width, height, std::move(draw)});
}

constexpr int kIntroPicture = 11419, kIntroWidth = 480, kIntroHeight = 320;
constexpr int kFirstComparisonPicture = 1450, kChartWidth = 180, kChartHeight = 210;
// The German suit signs, every second number from here (the numbers between stay free): 3042 before them is
// the plain felt.
constexpr int kFirstGermanSuitPicture = 3043;

// Pictures with words: the German one under its number, the English one 10000 higher.
void AddBoth(std::vector<PictureEntry>& out, int id, int width, int height,
             const std::function<Canvas(Language)>& draw) {
  Add(out, id, width, height, [=] { return draw(Language::German); });
  Add(out, id + 10000, width, height, [=] { return draw(Language::English); });
}

// Pictures with cards: the German program's with the French deck, the English program's (10000 higher) with
// the English deck, whose letters are J, Q, K and A.
DeckStyle DeckOf(Language language) { return language == Language::German ? FrenchDeck() : EnglishDeck(); }

// A picture drawn once for every entry that shows it or a part of it.
class Memo {
 public:
  explicit Memo(std::function<Canvas()> draw) : state_(std::make_shared<State>(State{std::move(draw), {}})) {}
  const Canvas& Get() const {
    if (!state_->canvas) state_->canvas = state_->draw();
    return *state_->canvas;
  }

 private:
  struct State {
    std::function<Canvas()> draw;
    std::optional<Canvas> canvas;
  };
  std::shared_ptr<State> state_;
};

// What a pose picture shows: the seat, the screen class, the hands (the room's digit where the room has
// its own person at the seat, else the regular's) and the pose.
using PoseKey = std::tuple<int, int, int, int>;
PoseKey PoseKeyOf(int seat, int screenClass, int digit, int pose) {
  const bool ownPerson = (digit == 3 && seat <= 2) || (digit == 9 && seat == 2);
  return {seat, screenClass, ownPerson ? digit : 5, pose};
}

const SceneSize& SizeOfClass(int screenClass) {
  for (const SceneSize& z : SceneSizes())
    if (z.screenClass == screenClass) return z;
  return SceneSizes().front();
}

void AddRunLength(std::vector<PictureEntry>& out, int id, int width, int height, std::function<Canvas()> draw) {
  Add(out, id, width, height, std::move(draw));
  out.back().runLength = true;
}

// The pictures that every scene library carries (numbers below are picture numbers + 10000).
void AddCommonScenePictures(std::vector<PictureEntry>& out) {
  // the body-and-soul question and the restaurant
  Add(out, 11400, 64, 64, [] { return DrawPlate(64, 64); });
  Add(out, 11401, 64, 64, [] { return DrawBeerGlass(64, 64); });
  Add(out, 11405, 48, 96, [] { return DrawFigure(48, 96); });
  Add(out, 11406, 96, 72, [] { return DrawDrinks(96, 72); });
  Add(out, 11407, 96, 72, [] { return DrawPlate(96, 72); });
  Add(out, 11408, 64, 64, [] { return DrawMenuCard(64, 64); });
  // the side panel: anteroom, its sign and its floor in the screen classes 1, 0 and 2 (the side panel
  // stretches them over the table, whose shape they have roughly)
  const struct { int offset, width, height; } panel[] = {{0, 180, 102}, {20, 220, 125}, {40, 280, 158}};
  for (const auto& p : panel) {
    Add(out, 11402 + p.offset, p.width, p.height, [=] { return DrawAnteroom(p.width, p.height); });
    const int signWidth = p.width / 3;
    AddBoth(out, 11403 + p.offset, signWidth, p.height,
            [=](Language l) { return DrawSideSign(signWidth, p.height, l); });
    Add(out, 11404 + p.offset, p.width, p.height / 4, [=] { return DrawFloorStrip(p.width, p.height / 4); });
  }
  // the cemetery
  Add(out, 11409, 420, 300, [] { return DrawCemetery(420, 300); });
  Add(out, 11410, 120, 60, [] { return DrawInscription(120, 60, Language::German); });
  Add(out, 11411, 160, 60, [] { return DrawInscription(160, 60, Language::English); });
  // the entrance
  Add(out, 11480, 240, 180, [] { return DrawEntranceDoor(240, 180); });
  Add(out, 11481, 160, 120, [] { return DrawDoorman(160, 120); });
  Add(out, 11482, 120, 80, [] { return DrawMoney(120, 80, false); });
  Add(out, 11483, 120, 80, [] { return DrawMoney(120, 80, true); });
  Add(out, 11484, 100, 60, [] { return DrawSpeechBubble(100, 60); });
  AddBoth(out, 11485, 80, 80, [](Language l) { return DrawFist(80, 80, l); });
  for (int k = 0; k < 5; ++k) Add(out, 11490 + k, 64, 48, [=] { return DrawRoomSign(64, 48, k); });
  AddBoth(out, 11497, 160, 40, [](Language l) { return DrawWelcomeSign(160, 40, l); });
  // the tables: name plates, result panel, information box, score box, trick mark and Skat pad
  Add(out, 11500, 72, 29, [] { return DrawNamePlate(72, 29); });
  Add(out, 11501, 72, 29, [] { return DrawNamePlate(72, 29); });
  Add(out, 11502, 112, 29, [] { return DrawNamePlate(112, 29); });
  Add(out, 11503, 112, 29, [] { return DrawNamePlate(112, 29); });
  Add(out, 11504, 540, 280, [] { return DrawPaperPanel(540, 280, true); });
  Add(out, 11505, 180, 170, [] { return DrawPaperPanel(180, 170, false); });
  Add(out, 11506, 200, 150, [] { return DrawLinedPaper(200, 150); });
  Add(out, 11507, 16, 16, [] { return DrawStar(16); });
  Add(out, 11508, 260, 115, [] { return DrawSkatPad(260, 115); });
}

}  // namespace

const std::vector<CardSet>& CardSets() {
  // Cards in rows are wider than tall: the normal ones 2000 (and 1000 on small screens), the reduced
  // ones 1000 (1100 on small screens); the tables switch to the reduced set below 100 or 112 pixels of
  // width. 1200 and 2200 are the full upright cards.
  static const std::vector<CardSet> sets = {
      {1000, 101, 80}, {1100, 76, 60}, {1200, 80, 112}, {2000, 118, 94}, {2200, 100, 140}};
  return sets;
}

const std::vector<SceneSize>& SceneSizes() {
  static const std::vector<SceneSize> sizes = {
      {1, 636, 260, 20, 0, 22, 14}, {0, 792, 346, 40, 10, 31, 20}, {2, 1016, 510, 60, 20, 46, 30}};
  return sizes;
}

std::vector<int> PosePictureIds(const SceneLibrary& library, int sceneInSlot, int backgroundDigit, int screenClass,
                                int seat, int pose) {
  ScenePictureFacts facts;
  const SceneSize* size = nullptr;
  for (const SceneSize& z : SceneSizes())
    if (z.screenClass == screenClass) size = &z;
  if (size == nullptr) return {};
  facts.backgroundId = 1000 + 100 * backgroundDigit + size->backgroundOffset;
  facts.screenClass = screenClass;
  facts.ownSeatPositions = true;
  facts.sceneInSlot = sceneInSlot;
  facts.librarySlot = library.slot;
  facts.backgroundsSame = false;
  facts.skatTable = library.players == 3;
  std::vector<int> ids = AreaPictureIds(40 + 3 * pose + seat - 1, facts);
  for (int& id : ids) id += 10000;
  return ids;
}

bool DeckPictures(const std::string& design, std::vector<PictureEntry>& out) {
  DeckStyle style;
  if (design == "french") {
    style = FrenchDeck();
  } else if (design == "english") {
    style = EnglishDeck();
  } else if (design == "german") {
    style = GermanDeck();
  } else {
    return false;
  }
  out.clear();
  for (const CardSet& set : CardSets())
    for (int i = 0; i <= 32; ++i)
      Add(out, set.base + i, set.width, set.height,
          [=] { return DrawCard(style, i, set.width, set.height); });
  return true;
}

bool ScenePictures(const std::string& name, std::vector<PictureEntry>& out) {
  const SceneLibrary* found = FindSceneLibrary(name);
  if (found == nullptr) return false;
  const SceneLibrary library = *found;
  out.clear();
  const int players = library.persons ? library.players : 0;
  for (std::size_t s = 0; s < library.styles.size(); ++s) {
    const SceneStyle style = library.styles[s];
    const int digit = SceneBackgroundDigits()[s];
    for (const SceneSize& size : SceneSizes()) {
      const int background = 11000 + digit * 100 + size.backgroundOffset;
      const Memo room([=] { return DrawTableBackground(style, size.width, size.height, players); });
      AddRunLength(out, background, size.width, size.height, [room] { return room.Get(); });
      // the same room with the people at the table: the background the table shows while they play
      if (library.persons)
        AddRunLength(out, background + 3, size.width, size.height,
                     [=] { return DrawTableWithPersons(room.Get(), players, digit); });
      // groups of five: the trick piles of the seats and the Skat pad
      for (int k = 1; k <= 5; ++k) {
        const int id = 12300 + 50 * static_cast<int>(s) + size.smallOffset + k;
        Add(out, id, size.smallWidth, size.smallHeight,
            [=] { return DrawSceneSmallPicture(style, k, size.smallWidth, size.smallHeight); });
      }
    }
  }
  if (!library.persons) return true;
  // The pose pictures every scene of the library asks for, with each background it can show (the story
  // mode shows the room's background in the scene of the room's number). The table view takes the first
  // number of its list that the library has; where one number would have to show two different pictures
  // (two seats of the death room ask for some of the same numbers), the library leaves it out and both
  // take their next number.
  struct Request {
    std::vector<int> ids;
    PoseKey key;
    std::size_t at = 0;  // the number it gets: the first that the library is left without is passed
  };
  std::vector<Request> requests;
  for (int scene = 1; scene <= 6; ++scene)
    for (const int digit : BackgroundDigitsOfScene(library.slot, scene))
      for (const SceneSize& size : SceneSizes())
        for (int seat = 1; seat <= 3; ++seat)
          for (int pose = 0; pose <= 3; ++pose) {
            Request r{PosePictureIds(library, scene, digit, size.screenClass, seat, pose),
                      PoseKeyOf(seat, size.screenClass, digit, pose)};
            if (!r.ids.empty()) requests.push_back(r);
          }
  std::set<int> leftOut;
  std::map<int, std::set<PoseKey>> shows;
  for (bool clash = true; clash;) {
    shows.clear();
    for (Request& r : requests) {
      while (r.at < r.ids.size() && leftOut.count(r.ids[r.at])) ++r.at;
      if (r.at < r.ids.size()) shows[r.ids[r.at]].insert(r.key);
    }
    clash = false;
    for (const auto& [id, keys] : shows)
      if (keys.size() > 1) clash = leftOut.insert(id).second || clash;
  }
  for (const auto& [id, keys] : shows) {
    const auto [seat, screenClass, digit, pose] = *keys.begin();
    const SceneSize& size = SizeOfClass(screenClass);
    const Box box = SeatPlaceOf(seat, size.width, size.height).pose;
    AddRunLength(out, id, static_cast<int>(box.x1 - box.x0), static_cast<int>(box.y1 - box.y0),
                 [=] { return DrawPosePicture(seat, size.width, size.height, digit, pose); });
  }
  return true;
}

std::vector<PictureEntry> CommonScenePictures() {
  std::vector<PictureEntry> out;
  AddCommonScenePictures(out);
  return out;
}

std::vector<PictureEntry> ProgramPictures(const StrengthTable& comparison) {
  std::vector<PictureEntry> out;
  // the extra table pictures beside the deck's cards
  for (int j = 0; j < 3; ++j) {
    Add(out, 1035 + j, 101, 80, [=] { return DrawExtraTablePicture(j, 101, 80); });
    Add(out, 2035 + j, 118, 94, [=] { return DrawExtraTablePicture(j, 118, 94); });
  }
  // its colour table is the program palette of displays with 256 colours
  Add(out, 1050, 16, 16, [] { return DrawPaletteSwatch(); });
  out.back().programPalette = true;
  // score columns and result panels of the larger screens
  Add(out, 3007, 110, 140, [] { return DrawLinedPaper(110, 140); });
  Add(out, 3053, 120, 170, [] { return DrawLinedPaper(120, 170); });
  Add(out, 3054, 640, 330, [] { return DrawPaperPanel(640, 330, true); });
  Add(out, 3055, 640, 330, [] { return DrawPaperPanel(640, 330, true); });
  // the position badge of the Skat table and its marks
  Add(out, 3010, 89, 20, [] { return DrawPositionBadge(89, 20); });
  Add(out, 3011, 10, 10, [] { return DrawDot(10, 10, Rgb{30, 130, 50}); });
  Add(out, 3012, 10, 6, [] { return DrawDot(10, 6, Rgb{200, 40, 40}); });
  Add(out, 3013, 8, 8, [] { return DrawDot(8, 8, Rgb{40, 70, 170}); });
  for (int s = 0; s < 4; ++s) Add(out, 3020 + s, 16, 16, [=] { return DrawSuitPicture(s, 16); });
  // the German suit signs (Schellen, Rot, Grün, Eichel) beside the French ones in the suit-name dialog
  for (int s = 0; s < 4; ++s)
    Add(out, kFirstGermanSuitPicture + 2 * s, 16, 16, [=] { return DrawSuitPicture(s, 16, SuitStyle::German); });
  // forehand and dealer marks of the information boxes
  Add(out, 3040, 24, 24, [] { return DrawLetterMark("V", Rgb{30, 120, 60}, 24); });
  Add(out, 3041, 24, 24, [] { return DrawLetterMark("G", Rgb{40, 70, 160}, 24); });
  Add(out, 3042, 792, 346, [] { return DrawPlainFelt(792, 346); });
  Add(out, 3050, 230, 230, [] { return DrawPaperPanel(230, 230, false); });
  Add(out, 3051, 112, 29, [] { return DrawNamePlate(112, 29); });
  Add(out, 3052, 112, 29, [] { return DrawNamePlate(112, 29); });
  // play time and status line
  Add(out, 3095, 64, 20, [] { return DrawTimeFrame(64, 20); });
  Add(out, 3096, 420, 20, [] { return DrawStatusBar(420, 20); });
  Add(out, 3097, 520, 22, [] { return DrawStatusBar(520, 22); });
  Add(out, 3098, 660, 26, [] { return DrawStatusBar(660, 26); });
  // Schafkopf result boxes (special points, players, scores) for the smaller and the larger screens
  const struct {
    int id, width, height;
  } boxes[] = {{3204, 250, 110}, {3205, 250, 80}, {3206, 250, 200},
               {3207, 290, 130}, {3208, 290, 95}, {3209, 290, 240}};
  for (const auto& b : boxes)
    Add(out, b.id, b.width, b.height, [=] { return DrawPaperPanel(b.width, b.height, true); });
  // Doppelkopf result boxes (special points, players, scores) for the smaller and the larger screens
  const struct {
    int id, width, height;
  } dokoBoxes[] = {{3104, 250, 110}, {3105, 250, 80}, {3106, 250, 200},
                   {3109, 290, 130}, {3110, 290, 95}, {3111, 290, 240}};
  for (const auto& b : dokoBoxes)
    Add(out, b.id, b.width, b.height, [=] { return DrawPaperPanel(b.width, b.height, true); });
  // side pictures beside the hand
  Add(out, 3210, 120, 60, [] { return DrawScorePad(120, 60); });
  Add(out, 3211, 60, 60, [] { return DrawBeerMat(60, 60); });
  // the owner-drawn buttons of the Skat panel
  Add(out, 3300, 96, 24, [] { return DrawPushButton(96, 24, false, true, true); });
  Add(out, 3304, 96, 24, [] { return DrawPushButton(96, 24, false, true, false); });
  Add(out, 3305, 96, 24, [] { return DrawPushButton(96, 24, true, true, false); });
  Add(out, 3306, 96, 24, [] { return DrawPushButton(96, 24, false, false, false); });
  Add(out, 3307, 140, 20, [] { return DrawCheckButton(140, 20, false, false); });
  Add(out, 3308, 140, 20, [] { return DrawCheckButton(140, 20, true, false); });
  Add(out, 3309, 140, 20, [] { return DrawCheckButton(140, 20, true, true); });
  Add(out, 3310, 140, 20, [] { return DrawCheckButton(140, 20, false, true); });
  // the settings dialogs' pictures: the about box, the sound tests, the key table and the sorting; those
  // with cards or letters have their English twins 10000 higher
  AddBoth(out, 100, 96, 96, [](Language l) { return DrawAboutEmblem(96, 96, DeckOf(l)); });
  // the final ranking "Das Ende ..."
  Add(out, 3030, 240, 160, [] { return DrawPodium(240, 160); });
  Add(out, 101, 24, 16, [] { return DrawSpeaker(24, 16); });
  AddBoth(out, 3006, 150, 90, [](Language l) { return DrawKeyboard(150, 90, l); });
  // the usage hints, the intro and the three charts of the strength comparison (Skat, Doppelkopf,
  // Schafkopf); the English ones 10000 higher
  AddBoth(out, 3014, 96, 96, [](Language l) { return DrawAboutEmblem(96, 96, DeckOf(l)); });
  AddBoth(out, kIntroPicture, kIntroWidth, kIntroHeight,
          [](Language l) { return DrawIntro(kIntroWidth, kIntroHeight, l); });
  const StrengthGame games[] = {StrengthGame::Skat, StrengthGame::Doppelkopf, StrengthGame::Schafkopf};
  for (int k = 0; k < 3; ++k)
    AddBoth(out, kFirstComparisonPicture + k, kChartWidth, kChartHeight, [=](Language l) {
      return DrawStrengthChart(comparison, games[k], kChartWidth, kChartHeight, l);
    });
  AddBoth(out, 3026, 96, 36, [](Language l) { return DrawSortedHand(0, 96, 36, DeckOf(l)); });
  AddBoth(out, 3027, 96, 36, [](Language l) { return DrawSortedHand(1, 96, 36, DeckOf(l)); });
  // the club dialogs: the login's picture (with the English twin of its cards) and the table choice's tables
  AddBoth(out, 1499, 120, 96, [](Language l) { return DrawClubLogin(120, 96, DeckOf(l)); });
  Add(out, 1498, 36, 24, [] { return DrawClubTable(36, 24); });
  return out;
}

}  // namespace pictures
