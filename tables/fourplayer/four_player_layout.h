// Where the four-player tables put their cards and controls in each screen class: the human's hand (two
// rows of normal cards, or the large cards side by side), the four trick places, the hands of seats 1 to 3
// (drawn in the scenes with the raised layout), the moved scene areas, and the panel's controls of each
// question. Pure functions of the facts the view gathers, so that every screen class can be checked
// without a window.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "frame/geometry.h"

struct FourCardSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

constexpr int kFourHandPlaces = 12;

struct FourPlayerLayoutFacts {
  int screenClass = 0;
  int gameIndex = 1;  // 1 Doppelkopf, 2 Schafkopf
  int cardsPerHand = 12;
  bool fullSizeOwnCards = false;
  bool compactLayout = false;  // a flat-table room with the bigger table cards
  bool raisedLayout = false;   // the scene's raised-layout flag
  bool biggerTableCards = false;
  bool reduceByTaskbar = false;
  std::int32_t handCardStep = 0;  // GetHandCardStep of the large card's width
  RectRecord table;               // GetTableRect
  std::int32_t gaugeWidth = 0;    // the body gauge at the table's bottom right (story mode); 0 without
  FourCardSize normalCard;        // the own hand in two rows
  FourCardSize smallCard;         // the other seats' hands
  FourCardSize reducedCard;       // the trick
  FourCardSize largeCard;         // the trick on a flat table in the larger classes, the full-size hand
};

// GetScale: 1.1683 in screen class 0, else 1.0.
double FourPlayerScale(int screenClass);
// GetInfoBoxWidth: 108 (class 0), 0 (class 1), 120 (classes 2, 3).
std::int16_t FourPlayerInfoBoxWidth(int screenClass);
// GetPlayArea: the client area whose bottom is raised by two normal cards and 2.
RectRecord FourPlayerPlayArea(const RectRecord& client, std::int32_t normalCardHeight);

// The own hand's places (position 1 first; the places beyond cardsPerHand stay empty): two rows in
// columns (position p over p + n / 2), or with the full-size cards one row of overlapping large cards,
// which ends left of the body gauge (the row's step narrowed where the cards would reach it).
std::array<RectRecord, kFourHandPlaces> FourPlayerHandPlaces(const FourPlayerLayoutFacts& facts);
// The trick places by seat (0 the human at the bottom, 1 left, 2 top, 3 right).
std::array<RectRecord, 4> FourPlayerTrickPlaces(const FourPlayerLayoutFacts& facts);
// The hands of seats 1, 2 and 3 (index seat - 1), each of cardsPerHand places.
std::array<std::array<RectRecord, kFourHandPlaces>, 3> FourPlayerOtherHands(const FourPlayerLayoutFacts& facts);
// How GetAreaRect moves a scene area in the compact layout or a raised-layout scene.
PointRecord FourPlayerAreaOffset(int area, int screenClass, int tableState, bool compactLayout,
                                 bool raisedLayout);

// The panel's controls at their sizes in pixels, placed for the question they belong to so that no two
// controls of one question meet and none covers the hand: the question box at the bottom right of the
// play area (its text anchor, the answer buttons, the game list and the suit boxes), the continue button
// of the trick above the hand, and the deal button on the result panel.
struct FourPlayerControlFacts {
  FourPlayerLayoutFacts layout;
  RectRecord client;       // the panel's client area
  RectRecord resultPanel;  // the result panel picture's size at (0, 0)
  std::int32_t statusHeight = 0;
  std::int32_t statusWidth = 0;
};
struct FourPlayerControlPlaces {
  RectRecord questionBox;  // framed behind the question's text and controls
  RectRecord choiceBox;    // framed behind the game list, its suit boxes and "Fertig"
  std::map<int, RectRecord> controls;
};
// The ids are the panel's own: `question` the text anchor of the yes/no questions, `reservation` its
// answers' row (reservation anchor, then three buttons), and so on; the game views name them.
struct FourPlayerPanelIds {
  int reservationAnchor = 0;
  int reservationButtons[4] = {};  // left to right; a fourth (0 none) widens the box
  int yesNoAnchor = 0;
  int yesNoButtons[3] = {};
  int choiceAnchor = 0;
  int choiceList = 0;
  int choiceDone = 0;
  int suitBoxes[4] = {};
  int choiceExtras[3] = {};  // buttons in a row below the suit boxes (0 none)
  int continueTrick = 0;
  int deal = 0;
};
FourPlayerControlPlaces PlaceFourPlayerControls(const FourPlayerControlFacts& facts, const FourPlayerPanelIds& ids);
// The result panel's place: centred, its bottom 6 pixels above the client area's bottom (CenterAtBottom).
RectRecord FourPlayerResultPanelPlace(const RectRecord& client, const RectRecord& picture);
