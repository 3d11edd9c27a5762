// Where the Skat table puts its cards and controls in each screen class: the human's hand (two rows of
// small cards, or the full-size cards side by side), the two Skat places, the three trick places, the
// computer seats' hands, the pad under the Skat, and the panel's buttons and lists for each question.
// Pure functions of the facts the view gathers, so that each screen class can be checked without a
// window.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "frame/geometry.h"

inline std::int32_t Width(const RectRecord& r) { return r.right - r.left; }
inline std::int32_t Height(const RectRecord& r) { return r.bottom - r.top; }
inline RectRecord Moved(const RectRecord& r, std::int32_t dx, std::int32_t dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

struct CardSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

struct SkatLayoutFacts {
  int screenClass = 0;
  int tableState = 0;
  bool fullSizeOwnCards = false;
  bool storyTable = false;     // the session's playMode is 2 or more
  bool compactLayout = false;  // set by the layout for a flat table with the bigger table cards
  bool raisedLayout = false;   // the scene's raised-layout flag
  bool sortLeft = false;
  std::int32_t taskbarAllowance = 0;
  RectRecord table;       // GetTableRect
  RectRecord background;  // the background picture at (0, 0)
  CardSize smallCard;     // SessionState::CardSizeA: the own hand in two rows, the Skat
  CardSize handCard;      // CardSizeB: the computer seats' hands
  CardSize tableCard;     // CardSizeC: the trick
  CardSize fullCard;      // CardSizeD: the full-size own cards
};

// GetScale: 1.0, in screen class 0 1.1683.
double SkatLayoutScale(int screenClass);
// GetInfoBoxWidth: 114 (class 0), 0 (class 1), 124 (classes 2, 3).
std::int16_t SkatInfoBoxWidth(int screenClass);
// The margin of the full-size hand in the table state (0 without full-size own cards).
std::int32_t FullHandMargin(const SkatLayoutFacts& facts);
// GetHandCardStep: the horizontal step between the own hand's cards.
std::int32_t HandCardStep(const SkatLayoutFacts& facts, std::int32_t cardWidth);
// GetPlayArea: the client area less two rows of small cards at the bottom.
RectRecord SkatPlayArea(const SkatLayoutFacts& facts, const RectRecord& client);

// The ten own hand places (place 1 first).
std::array<RectRecord, 10> OwnHandPlaces(const SkatLayoutFacts& facts);
// The two Skat places of the declarer's Skat (placed by the scale).
std::array<RectRecord, 2> SkatPlaces(const SkatLayoutFacts& facts);
// The trick places of seat 1, seat 0 and seat 2, in this order.
std::array<RectRecord, 3> TrickPlaces(const SkatLayoutFacts& facts);
// Ten places each for seats 1 (entries 0-9) and 2 (10-19), climbing from the bottom corners.
std::array<RectRecord, 20> ComputerHandPlaces(const SkatLayoutFacts& facts);
// The pad under the two Skat places: the places with a margin and room below them for the declaring
// button.
RectRecord SkatPadRect(const SkatLayoutFacts& facts, std::int32_t buttonHeight);

// The panel's controls, each at its size in pixels (the owner-drawn buttons take their pictures' sizes),
// placed for the question it belongs to so that no two controls of one question meet.
struct SkatControlFacts {
  SkatLayoutFacts layout;
  RectRecord client;       // the panel's client area
  RectRecord resultPanel;  // the result panel picture's size at (0, 0)
  std::int32_t statusHeight = 0;
  bool reduceByTaskbar = false;
};
std::map<int, RectRecord> SkatControlPlaces(const SkatControlFacts& facts);
// The smaller tables put the declaration controls under the Skat (the computer seats' cards take the sides).
bool IsCompactDeclaration(const SkatLayoutFacts& facts);
// Where the hint "Was spielen Sie?" is written: the pen position of its base line.
PointRecord DeclarationHintPlace(const SkatLayoutFacts& facts, const RectRecord& gameList);
// The result panel's place: centred, its bottom 6 pixels above the client area's bottom (CenterAtBottom).
RectRecord ResultPanelPlace(const RectRecord& client, const RectRecord& picture);
