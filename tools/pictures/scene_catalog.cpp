/*
 * Builds the list of scene libraries once, on first use, and serves lookups from it. Constant
 * themes and name tables go through BuildCatalog and Make into SceneLibrary records, which are
 * handed out by reference or pointer and which SceneLibraryScript turns into resource text. Two
 * orders run side by side: a library's styles are kept by the background's place, its names by the
 * scene's number. BackgroundDigitOfScene followed by BackgroundPlace leads from the second to the
 * first, so whoever pairs a name with a style has to go through both.
 */
#include "tools/pictures/scene_catalog.h"

#include <algorithm>

#include "tables/scene_pictures.h"
#include "tools/pictures/persons.h"

namespace pictures {

namespace {

// The felt of each room, by the background's place (digits 3, 5, 6, 7, 8, 9): the learning room's
// green, the leisure rooms' ochre, the lounge's turquoise, the adventure room's dark red, the club's dark
// blue and the death room's dusky pink. The room's films show the same colours.
constexpr std::array<Rgb, 6> kRoomFelt = {
    Rgb{26, 112, 58}, Rgb{176, 134, 52}, Rgb{24, 130, 136}, Rgb{118, 26, 36}, Rgb{28, 44, 112}, Rgb{172, 100, 124}};

// A library's look: its floor and wood by scene, around the felt of the scene's room.
struct Theme {
  // The index of these arrays is the background's place, not the scene's number, because StylesOf
  // pairs entry i with kRoomFelt[i]: entry 0 goes with digit 3, entry 5 with digit 9.
  Floor floors[6];
  // FloorColour blends between the two colours for planks and cobbles, lets them take turns for
  // tiles and grass, and uses floorB as the sparse figure on floorA for carpet and sand. Frame
  // reads neither.
  Rgb floorA[6], floorB[6];
  Rgb wood[6];
  // The members from here on have defaults, so a theme that stops after its woods gets plain,
  // untinted cloth and corners of 0.2, as kPub does. The themes below are initialised by position,
  // so a member inserted here shifts their values.
  FeltPattern pattern = FeltPattern::Plain;
  Rgb feltTint{};          // mixed into the room's felt: each place has cloths of its own
  double tint = 0;         // how much of it
  double corner = 0.2;     // the tables' corner radius
};

// Turns a theme into one finished style per background place. Only the felt is computed, the rest
// is copied. The tint is the weight of feltTint: 0 leaves the room's colour as it is, while
// kBeach's 0.46 takes nearly half from its sand tone, and the rooms still differ because each
// starts from its own felt.
std::array<SceneStyle, 6> StylesOf(const Theme& t) {
  std::array<SceneStyle, 6> styles{};
  for (std::size_t i = 0; i < 6; ++i)
    styles[i] = SceneStyle{Mix(kRoomFelt[i], t.feltTint, t.tint), t.wood[i], t.floors[i], t.floorA[i], t.floorB[i],
                           t.pattern, t.corner};
  return styles;
}

// Shared by the themes below, so changing one of these recolours the table rims of every theme
// that names it.
constexpr Rgb kOak{150, 100, 50}, kWalnut{104, 64, 36}, kCherry{122, 46, 30}, kPine{182, 132, 72},
    kEbony{56, 44, 38}, kBirch{196, 160, 100}, kTeak{142, 94, 48}, kGrey{150, 140, 120}, kWhitewood{222, 214, 196};

// Read the rows as columns by place. Column 2, for example, is digit 6: a carpet of {40, 50, 96}
// with figures in {150, 120, 60}, a walnut rim and the turquoise felt of kRoomFelt[2].
const Theme kPub = {{Floor::Planks, Floor::Planks, Floor::Carpet, Floor::Tiles, Floor::Planks, Floor::Cobbles},
                    {{124, 84, 48}, {150, 108, 64}, {40, 50, 96}, {150, 60, 44}, {92, 70, 52}, {84, 80, 86}},
                    {{104, 68, 38}, {132, 92, 52}, {150, 120, 60}, {120, 44, 34}, {76, 56, 40}, {58, 54, 62}},
                    {kOak, kPine, kWalnut, kCherry, kTeak, kEbony}};
// After the woods come pattern, tint colour, tint weight and corner radius. Both sets use this
// theme in slot 1, under different names, so a change here shows in kulisse3A1 and kulisse4A1
// alike.
const Theme kInn = {{Floor::Planks, Floor::Tiles, Floor::Carpet, Floor::Cobbles, Floor::Planks, Floor::Carpet},
                    {{124, 84, 48}, {172, 92, 62}, {118, 30, 32}, {116, 114, 106}, {176, 136, 92}, {32, 64, 44}},
                    {{104, 68, 38}, {150, 80, 54}, {160, 120, 60}, {88, 86, 80}, {156, 116, 76}, {90, 120, 70}},
                    {kOak, kWalnut, kCherry, kWalnut, kPine, kEbony}, FeltPattern::Plain, {120, 80, 40}, 0.2, 0.2};
const Theme kGarden = {{Floor::Grass, Floor::Tiles, Floor::Grass, Floor::Sand, Floor::Tiles, Floor::Cobbles},
                       {{70, 128, 52}, {204, 184, 144}, {56, 108, 44}, {222, 202, 152}, {226, 226, 220}, {150, 146, 136}},
                       {{96, 150, 60}, {186, 166, 126}, {84, 134, 52}, {200, 180, 132}, {180, 184, 186}, {118, 114, 108}},
                       {kBirch, kTeak, kWhitewood, kGrey, kWhitewood, kTeak}, FeltPattern::Plain, {60, 140, 60}, 0.22, 0.24};
const Theme kHotel = {{Floor::Carpet, Floor::Planks, Floor::Carpet, Floor::Carpet, Floor::Planks, Floor::Cobbles},
                      {{100, 24, 36}, {168, 120, 70}, {30, 40, 90}, {140, 24, 28}, {176, 146, 104}, {140, 136, 130}},
                      {{170, 130, 60}, {146, 100, 58}, {120, 110, 60}, {196, 160, 60}, {156, 126, 86}, {110, 106, 100}},
                      {kWalnut, kCherry, kCherry, kEbony, kPine, kBirch}, FeltPattern::Plain, {110, 30, 50}, 0.2, 0.12};
const Theme kCellar = {{Floor::Cobbles, Floor::Cobbles, Floor::Tiles, Floor::Planks, Floor::Cobbles, Floor::Cobbles},
                       {{120, 110, 96}, {132, 104, 80}, {110, 70, 50}, {96, 70, 48}, {100, 100, 108}, {70, 68, 74}},
                       {{92, 84, 72}, {104, 80, 62}, {86, 52, 38}, {78, 56, 38}, {78, 78, 86}, {50, 48, 54}},
                       {kOak, kWalnut, kTeak, kCherry, kWalnut, kEbony}, FeltPattern::Plain, {90, 80, 70}, 0.28, 0.08};
// Frame in floors[0] is what makes BuildCatalog treat the library as flat and leave out the
// persons. The floor colours can stay empty because FloorColour returns the wood for Frame, and
// the corner radius does not matter because ShapeOf uses a fixed one for flat tables.
const Theme kFlatStripes = {{Floor::Frame, Floor::Frame, Floor::Frame, Floor::Frame, Floor::Frame, Floor::Frame},
                            {},
                            {},
                            {kOak, kOak, kOak, kOak, kOak, kOak},
                            FeltPattern::Stripes};
const Theme kHarbour = {{Floor::Planks, Floor::Planks, Floor::Cobbles, Floor::Planks, Floor::Carpet, Floor::Planks},
                        {{150, 124, 92}, {176, 150, 110}, {128, 128, 124}, {120, 96, 70}, {30, 44, 80}, {80, 86, 90}},
                        {{128, 104, 76}, {156, 130, 94}, {100, 100, 98}, {100, 78, 56}, {170, 140, 60}, {60, 66, 70}},
                        {kTeak, kWhitewood, kGrey, kOak, kCherry, kEbony}, FeltPattern::Plain, {30, 60, 110}, 0.25, 0.32};
const Theme kMountains = {{Floor::Planks, Floor::Tiles, Floor::Planks, Floor::Carpet, Floor::Planks, Floor::Cobbles},
                          {{160, 112, 64}, {200, 196, 188}, {140, 96, 56}, {110, 40, 30}, {176, 136, 92}, {96, 92, 88}},
                          {{138, 94, 52}, {176, 172, 164}, {118, 78, 44}, {60, 90, 50}, {156, 116, 76}, {72, 70, 68}},
                          {kPine, kBirch, kOak, kWalnut, kPine, kGrey}, FeltPattern::Plain, {50, 90, 50}, 0.22, 0.15};
const Theme kBeach = {{Floor::Sand, Floor::Planks, Floor::Sand, Floor::Planks, Floor::Grass, Floor::Sand},
                      {{230, 210, 160}, {190, 160, 120}, {220, 196, 140}, {140, 116, 86}, {110, 150, 60}, {170, 160, 140}},
                      {{210, 188, 136}, {170, 140, 100}, {196, 172, 120}, {118, 96, 70}, {140, 176, 80}, {140, 132, 116}},
                      {kWhitewood, kTeak, kBirch, kGrey, kPine, kGrey}, FeltPattern::Plain, {220, 200, 150}, 0.25, 0.46};
// The squarest of the room tables. At a picture height of 260 its corner radius is 15.6 and the
// rim 13, which leaves 2.6 for the felt, just above the least radius of 2 that ShapeOf allows.
const Theme kTrain = {{Floor::Carpet, Floor::Carpet, Floor::Planks, Floor::Tiles, Floor::Carpet, Floor::Carpet},
                      {{110, 30, 40}, {40, 70, 60}, {150, 110, 70}, {200, 200, 196}, {60, 50, 90}, {40, 36, 44}},
                      {{190, 150, 80}, {170, 150, 90}, {126, 90, 56}, {60, 60, 64}, {150, 130, 70}, {100, 80, 110}},
                      {kCherry, kWalnut, kTeak, kGrey, kCherry, kEbony}, FeltPattern::Plain, {110, 40, 40}, 0.16, 0.06};
const Theme kCastle = {{Floor::Cobbles, Floor::Planks, Floor::Cobbles, Floor::Carpet, Floor::Carpet, Floor::Cobbles},
                       {{140, 136, 128}, {120, 84, 50}, {130, 120, 100}, {120, 24, 30}, {30, 30, 90}, {80, 80, 84}},
                       {{112, 108, 100}, {100, 68, 40}, {104, 96, 80}, {190, 150, 60}, {180, 150, 60}, {56, 56, 60}},
                       {kOak, kWalnut, kGrey, kEbony, kCherry, kEbony}, FeltPattern::Plain, {60, 50, 70}, 0.28, 0.1};
const Theme kCity = {{Floor::Tiles, Floor::Carpet, Floor::Tiles, Floor::Carpet, Floor::Planks, Floor::Tiles},
                     {{190, 190, 186}, {90, 30, 30}, {210, 200, 180}, {40, 40, 46}, {120, 80, 50}, {30, 30, 34}},
                     {{150, 150, 146}, {170, 130, 60}, {120, 90, 60}, {110, 40, 60}, {100, 64, 40}, {200, 60, 160}},
                     {kWhitewood, kWalnut, kBirch, kEbony, kCherry, kEbony}, FeltPattern::Plain, {40, 40, 50}, 0.22, 0.28};
// Used by kulisse4A5 alone. BuildCatalog afterwards sets that library's styles outright, so a
// colour changed only here does not reach the catalog, whereas Frame in floors[0] still decides
// that nobody sits there.
const Theme kFlatPatterns = {{Floor::Frame, Floor::Frame, Floor::Frame, Floor::Frame, Floor::Frame, Floor::Frame},
                             {},
                             {},
                             {{120, 78, 40}, {120, 78, 40}, {120, 78, 40}, {120, 78, 40}, {120, 78, 40}, {120, 78, 40}},
                             FeltPattern::Lattice};

// Names by the background's place in the library (the scenes are listed in the order the table view
// shows their backgrounds, which the place's order gives). No two scenes of a set share a name in either
// language: the display dialogs list them side by side.
using Names = std::array<SceneName, 6>;
// Entry k names the room drawn with column k of the theme, so the two tables have to be edited
// together. Make puts the names into scene order later. The extra pair of braces is for the plain
// array inside std::array.
const Names kPubNames = {{{"Lernstube", "Learning room"},
                          {"Freizeitraum", "Leisure room"},
                          {"Ruheraum", "Quiet room"},
                          {"Abenteuerzimmer", "Adventure room"},
                          {"Clubzimmer", "Club room"},
                          {"Totenstube", "Death room"}}};
const Names kInnNames = {{{"Stammtisch", "Regulars' table"},
                          {"Gaststube", "Tap room"},
                          {"Kaminzimmer", "Fireside room"},
                          {"Weinkeller", "Wine cellar"},
                          {"Nebenzimmer", "Back room"},
                          {"Clubraum", "Clubhouse"}}};
// Replaces kInnNames in the four-player set only. The theme stays kInn, so each name has to suit
// the floor in the same column there, such as cobbles for place 3.
const Names kInnFourNames = {{{"Ecktisch", "Corner table"},
                              {"Wirtsstube", "Landlord's parlour"},
                              {"Jägerstube", "Hunters' room"},
                              {"Bierstube", "Beer parlour"},
                              {"Saal", "Hall"},
                              {"Kegelbahn", "Skittle alley"}}};
const Names kGardenNames = {{{"Biergarten", "Beer garden"},
                             {"Terrasse", "Terrace"},
                             {"Gartenlaube", "Arbour"},
                             {"Seeufer", "Lakeside"},
                             {"Wintergarten", "Conservatory"},
                             {"Innenhof", "Courtyard"}}};
const Names kHotelNames = {{{"Hotelbar", "Hotel bar"},
                            {"Salon", "Salon"},
                            {"Bibliothek", "Library"},
                            {"Spielcasino", "Casino"},
                            {"Kajüte", "Cabin"},
                            {"Berghütte", "Mountain hut"}}};
const Names kCellarNames = {{{"Gewölbekeller", "Vaulted cellar"},
                             {"Weinprobe", "Wine tasting"},
                             {"Bierkeller", "Beer cellar"},
                             {"Kellerbar", "Cellar bar"},
                             {"Fasslager", "Barrel store"},
                             {"Gruft", "Crypt"}}};
// The colour words follow the order of kRoomFelt, which these tables show untinted. A felt changed
// there can make a name here untrue.
const Names kStripeNames = {{{"2D grün Streifen", "2D green stripes"},
                             {"2D ocker Streifen", "2D dark yellow stripes"},
                             {"2D türkis Streifen", "2D cyan stripes"},
                             {"2D dunkel rot Streifen", "2D dark red stripes"},
                             {"2D dunkel blau Streifen", "2D dark blue stripes"},
                             {"2D rosa Streifen", "2D pink stripes"}}};
const Names kPatternNames = {{{"2D grün Muster", "2D green pattern"},
                              {"2D ocker Muster", "2D dark yellow pattern"},
                              {"2D türkis Muster", "2D cyan pattern"},
                              {"2D dunkel rot Muster", "2D dark red pattern"},
                              {"2D dunkel blau Muster", "2D dark blue pattern"},
                              {"2D rosa Muster", "2D pink pattern"}}};
const Names kHarbourNames = {{{"Hafenkneipe", "Harbour pub"},
                              {"Sonnendeck", "Sun deck"},
                              {"Leuchtturm", "Lighthouse"},
                              {"Fischerhütte", "Fisherman's hut"},
                              {"Kapitänskajüte", "Captain's cabin"},
                              {"Geisterschiff", "Ghost ship"}}};
const Names kMountainNames = {{{"Almhütte", "Alpine hut"},
                               {"Sonnenterrasse", "Sun terrace"},
                               {"Skihütte", "Ski lodge"},
                               {"Jagdhaus", "Hunting lodge"},
                               {"Sennerei", "Dairy hut"},
                               {"Bergwerk", "Mine"}}};
const Names kBeachNames = {{{"Strandkorb", "Beach chair"},
                            {"Strandbar", "Beach bar"},
                            {"Düne", "Dune"},
                            {"Bootssteg", "Jetty"},
                            {"Palmenhain", "Palm grove"},
                            {"Sturmflut", "Storm tide"}}};
const Names kTrainNames = {{{"Speisewagen", "Dining car"},
                            {"Salonwagen", "Saloon car"},
                            {"Abteil", "Compartment"},
                            {"Bahnhofsgaststätte", "Station buffet"},
                            {"Wartesaal", "Waiting room"},
                            {"Nachtzug", "Night train"}}};
const Names kCastleNames = {{{"Rittersaal", "Knights' hall"},
                             {"Turmzimmer", "Tower room"},
                             {"Burghof", "Castle yard"},
                             {"Waffenkammer", "Armoury"},
                             {"Thronsaal", "Throne room"},
                             {"Verlies", "Dungeon"}}};
const Names kCityNames = {{{"Dachterrasse", "Roof terrace"},
                           {"Kaffeehaus", "Coffee house"},
                           {"Jazzkeller", "Jazz cellar"},
                           {"Billardsalon", "Billiard room"},
                           {"Lounge", "Lounge"},
                           {"Nachtclub", "Night club"}}};

// The seat positions of the flat tables, where nobody sits: the places the table views use without a
// scene of their own.
constexpr SeatPositions kFlatSeats = {{{{{177, 151}, {113, 283}, {167, 475}}},
                                       {{{231, 186}, {152, 354}, {218, 592}}},
                                       {{{330, 241}, {228, 454}, {313, 759}}}}};

// Fills one record from its tables. Styles are taken over in place order, whereas names are looked
// up scene by scene: the scene gives a background digit, the digit its place, and the place the
// name. Every digit met here has to be listed in SceneBackgroundDigits(), because the place -1 of
// an unlisted one would become a huge array index.
SceneLibrary Make(const std::string& stem, int players, int slot, const Names& names, const Theme& theme,
                  bool persons) {
  SceneLibrary l;
  l.stem = stem;
  l.players = players;
  l.slot = slot;
  l.persons = persons;
  l.styles = StylesOf(theme);
  // The names are listed by scene; the styles by the place of the background each scene shows.
  for (int s = 1; s <= 6; ++s)
    l.names[static_cast<std::size_t>(s - 1)] =
        names[static_cast<std::size_t>(BackgroundPlace(BackgroundDigitOfScene(slot, s)))];
  // These positions hold for flat tables; with persons all nine points are replaced below.
  l.seats = kFlatSeats;
  if (persons) {
    // Where the pose pictures lie: the inside of each seat's card mat.
    const int sizes[3][2] = {{636, 260}, {792, 346}, {1016, 510}};  // the screen classes 1, 0 and 2
    for (std::size_t c = 0; c < 3; ++c)
      for (std::size_t seat = 0; seat < 3; ++seat) {
        // DrawTableBackground and DrawPosePicture take their geometry from the same SeatPlaceOf,
        // so the positions in the resource follow the drawing. That holds only while the sizes
        // above are those the pictures are drawn in.
        const Box pose = SeatPlaceOf(static_cast<int>(seat) + 1, sizes[c][0], sizes[c][1]).pose;
        // The vertical coordinate comes first, as in kFlatSeats, and the casts drop any fraction.
        l.seats[c][seat] = SeatPoint{static_cast<std::int16_t>(pose.y0), static_cast<std::int16_t>(pose.x0)};
      }
  }
  return l;
}

// Makes 24 libraries, twelve slots for three players and then twelve for four, so a library stands
// at index (players - 3) * 12 + slot: kulisse4A5 is at 17. Slots 1 and 5 are the only ones where
// the two sets differ in names or theme.
std::vector<SceneLibrary> BuildCatalog() {
  struct Entry {
    const Names* names;
    const Theme* theme;
  };
  // One theme per place, the same for both sets; the four-player set has its own inn and its flat tables
  // with patterns (kulisse4A5), the three-player set its flat tables with stripes.
  const Entry three[12] = {{&kPubNames, &kPub},          {&kInnNames, &kInn},         {&kGardenNames, &kGarden},
                           {&kHotelNames, &kHotel},      {&kCellarNames, &kCellar},   {&kStripeNames, &kFlatStripes},
                           {&kHarbourNames, &kHarbour},  {&kMountainNames, &kMountains}, {&kBeachNames, &kBeach},
                           {&kTrainNames, &kTrain},      {&kCastleNames, &kCastle},   {&kCityNames, &kCity}};
  std::vector<SceneLibrary> catalog;
  for (const int players : {3, 4}) {
    for (int slot = 0; slot < 12; ++slot) {
      // A copy, so that the four-player exceptions below leave the shared table as it is.
      Entry e = three[slot];
      if (players == 4 && slot == 1) e.names = &kInnFourNames;
      if (players == 4 && slot == 5) e = {&kPatternNames, &kFlatPatterns};
      // Appended piece by piece: GCC 12 takes a literal put before a temporary string ("a" + std::to_string(n))
      // for an overlapping copy once it inlines the insert (-Wrestrict).
      std::string stem = "kulisse";
      stem += std::to_string(players);
      // Slot 0 has the bare name: the stems run "kulisse3", "kulisse3A1" and so on to
      // "kulisse3A11".
      if (slot > 0) {
        stem += 'A';
        stem += std::to_string(slot);
      }
      // One entry is enough to tell, since a theme has Frame either in all six places or in none.
      const bool flat = e.theme->floors[0] == Floor::Frame;
      SceneLibrary library = Make(stem, players, slot, *e.names, *e.theme, !flat);
      // Marks the patterned flat tables, whose script then gets string 1050.
      library.alsoThreePlayers = players == 4 && slot == 5;
      catalog.push_back(library);
    }
  }
  // The patterned flat tables keep the colours their names give.
  for (SceneLibrary& l : catalog)
    if (l.stem == "kulisse4A5")
      l.styles = {SceneStyle{{26, 112, 58}, {120, 78, 40}, Floor::Frame, {}, {}, FeltPattern::Lattice},
                  SceneStyle{{176, 134, 52}, {120, 78, 40}, Floor::Frame, {}, {}, FeltPattern::Lattice},
                  SceneStyle{{24, 138, 144}, {120, 78, 40}, Floor::Frame, {}, {}, FeltPattern::Lattice},
                  SceneStyle{{118, 26, 36}, {120, 78, 40}, Floor::Frame, {}, {}, FeltPattern::Lattice},
                  SceneStyle{{28, 44, 112}, {120, 78, 40}, Floor::Frame, {}, {}, FeltPattern::Lattice},
                  SceneStyle{{212, 138, 160}, {120, 78, 40}, Floor::Frame, {}, {}, FeltPattern::Lattice}};
  // The catalog is not changed after this point, which is what lets SceneLibraryCatalog hand out
  // lasting references to it.
  return catalog;
}

// Makes a resource-script string literal, in which a quotation mark is written twice: a"b becomes
// "a""b". Other characters, backslashes included, pass through unchanged.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace

// The order is a contract: kRoomFelt, the theme columns, the name tables and SceneLibrary::styles
// are all indexed by a digit's position in this list. Digit 4 is absent, so a place cannot be
// computed by subtraction and has to be looked up.
const std::vector<int>& SceneBackgroundDigits() {
  static const std::vector<int> digits = {3, 5, 6, 7, 8, 9};
  return digits;
}

// An unknown digit has place -1, which is raised to 0 and so gives the learning room's green
// instead of reading outside the table. The result is the room's plain felt, without a library's
// tint.
Rgb RoomFeltOf(int backgroundDigit) {
  return kRoomFelt[static_cast<std::size_t>(std::max(0, BackgroundPlace(backgroundDigit)))];
}

// Digit 3 gives 0, digit 5 gives 1 and digit 9 gives 5, while digit 4 gives -1. Callers that use
// the result as an index have to deal with the -1 first.
int BackgroundPlace(int digit) {
  const auto& digits = SceneBackgroundDigits();
  const auto it = std::find(digits.begin(), digits.end(), digit);
  return it == digits.end() ? -1 : static_cast<int>(it - digits.begin());
}

// Takes the digit out of the picture number itself, so that it stays in step with the numbering:
// 11520 / 100 is 115, and 115 % 10 is 5.
int BackgroundDigitOfVariant(int variant) { return (BackgroundPictureId(1, variant, 1, 0) / 100) % 10; }

// Slots count from 0 and scenes from 1, so scene 3 of slot 5 has the choice number 5 * 6 + 3 = 33.
// The number of players plays no part, which means both sets show the same background in the same
// place.
int BackgroundDigitOfScene(int slot, int sceneInSlot) {
  // The first library's scenes are chosen as scenes 1 to 6, the others' from 7 on.
  const int sceneChoice = slot * 6 + sceneInSlot;
  return BackgroundDigitOfVariant(FilmVariantOfRoom(SceneKindOf(sceneInSlot, sceneChoice)));
}

// Gives one or two digits, the scene's own first. The second is added only when the room of the
// same number has another background, so the list holds no duplicates. Scene 2 of slot 1 is number
// 8 and still gets the check; scene 3 of that slot is number 9 and does not.
std::vector<int> BackgroundDigitsOfScene(int slot, int sceneInSlot) {
  std::vector<int> digits = {BackgroundDigitOfScene(slot, sceneInSlot)};
  const int roomType = slot * 6 + sceneInSlot;
  if (roomType <= 8) {  // the pub's rooms 1 to 8 stand in the scenes of their numbers
    const int story = BackgroundDigitOfVariant(FilmVariantOfRoom(roomType));
    if (story != digits.front()) digits.push_back(story);
  }
  return digits;
}

// Built at the first call and kept until the program ends, so references and pointers into it stay
// valid.
const std::vector<SceneLibrary>& SceneLibraryCatalog() {
  static const std::vector<SceneLibrary> catalog = BuildCatalog();
  return catalog;
}

// Compares the whole stem, upper and lower case included. The caller has to check for null or
// already know that the stem exists; the pointer belongs to the catalog and must not be deleted.
const SceneLibrary* FindSceneLibrary(const std::string& stem) {
  for (const SceneLibrary& l : SceneLibraryCatalog())
    if (l.stem == stem) return &l;
  return nullptr;
}

// Keeps the catalog's order, so a stem has the same index here as its library has there.
std::vector<std::string> SceneLibraries() {
  std::vector<std::string> stems;
  for (const SceneLibrary& l : SceneLibraryCatalog()) stems.push_back(l.stem);
  return stems;
}

// The test for persons comes first, so the patterned four-player tables give "333" even for a
// scene that shows digit 9.
std::string SeatCodes(const SceneLibrary& library, int sceneInSlot) {
  if (!library.persons) return "333";
  if (library.players == 3) return "122";
  return BackgroundDigitOfScene(library.slot, sceneInSlot) == 9 ? "132" : "112";
}

// Writes one string table in blocks of ten numbers, with the scene's index 0 to 5 as the last
// digit, and then one RCDATA block per scene. Scene 3 thus has its German name at 1002, its
// English name at 1012, its seat codes at 1042 and its positions in RCDATA 1043. Strings and
// RCDATA are different resource types, so their overlapping numbers do not clash.
std::string SceneLibraryScript(const SceneLibrary& l) {
  std::string s = "STRINGTABLE\nBEGIN\n";
  auto line = [&](int id, const std::string& text) { s += "    " + std::to_string(id) + ", " + Quoted(text) + "\n"; };
  for (int j = 0; j < 6; ++j) line(1000 + j, l.names[static_cast<std::size_t>(j)].german);
  for (int j = 0; j < 6; ++j) line(1010 + j, l.names[static_cast<std::size_t>(j)].english);
  // The flat tables lay the computer seats' cards on the table; where people sit, they hold them.
  for (int j = 0; j < 6; ++j) line(1020 + j, l.persons ? "N" : "Y");
  for (int j = 0; j < 6; ++j) line(1030 + j, "Y");
  // SeatCodes counts scenes from 1, the string numbers from 0.
  for (int j = 0; j < 6; ++j) line(1040 + j, SeatCodes(l, j + 1));
  if (l.alsoThreePlayers) line(1050, "Y");
  s += "END\n\n";
  // All six blocks carry the same 18 numbers, since seats are kept per library: three screen
  // classes, three seats, two coordinates each. For a flat table they begin 177, 151, 113, 283.
  for (int j = 0; j < 6; ++j) {
    s += std::to_string(1041 + j) + " RCDATA\nBEGIN\n   ";
    bool first = true;
    for (const auto& seatsOfClass : l.seats)
      for (const SeatPoint& p : seatsOfClass) {
        // Numbers without an L suffix are stored as 16-bit words in RCDATA, which matches the
        // width of SeatPoint's members.
        s += std::string(first ? " " : ", ") + std::to_string(p.v) + ", " + std::to_string(p.h);
        first = false;
      }
    s += "\nEND\n";
  }
  return s;
}

}  // namespace pictures
