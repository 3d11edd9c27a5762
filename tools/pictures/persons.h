// The characters at the tables, seen from above as the table is: each computer seat has its person (the
// lady on the left, the lady opposite and the gentleman on the right), who keeps her hands, hair and face
// in every room and changes her clothes with the room; the learning room has a teacher and a pupil at
// the first two seats, and in the death room Death himself sits opposite. Each sits at the edge of the
// table behind a card mat, on which her hands hold the cards she has left. The scenes and the films draw
// them with the same geometry, so that a film starts where the person sits.
#pragma once

#include <utility>

#include "tools/pictures/canvas.h"

namespace pictures {

struct PersonLook {
  Rgb skin;
  Rgb hair;
  Rgb clothes;
  Rgb trim;  // collar and cuffs
  bool woman = true;
  bool death = false;  // a hooded black robe and the hands of a skeleton
};

// The person of computer seat 1 (left), 2 (opposite) or 3 (right) in the room of a background digit (3, 5,
// 6, 7, 8 or 9); seat 0 is the human, of whom the films show the hands.
PersonLook LookOf(int seat, int backgroundDigit);

// Where a seat's person sits in a table picture of the given size: everything scales with the table.
struct SeatPlace {
  double x, y;      // the middle of the table's edge where the person sits
  double dx, dy;    // the direction from the person into the table
  double scale;     // 1 at the 640 table
  Box mat;          // the card mat in front of the person
  Box pose;         // the part of the mat that the pose pictures cover (whole pixels)
};
SeatPlace SeatPlaceOf(int seat, int width, int height);

// The person without her hands: head, shoulders and arms to the edge of the mat.
void DrawPersonBody(Canvas& canvas, const SeatPlace& place, const PersonLook& look);
// The card mat in front of a seat.
void DrawCardMat(Canvas& canvas, const SeatPlace& place);
// The hands on the mat holding `cards` cards (0 to 3 as the poses have them, more for a full hand);
// without `rightHand` only the hand that holds the fan (the other one is busy in a film).
void DrawPersonHands(Canvas& canvas, const SeatPlace& place, const PersonLook& look, int cards,
                     bool rightHand = true);
// A point of the seat's own frame: u into the table from the edge, w to the side, in the 640 table's
// pixels.
std::pair<double, double> SeatPointAt(const SeatPlace& place, double u, double w);
// The same place moved by (dx, dy): what a film at that corner draws.
SeatPlace Shifted(SeatPlace place, double dx, double dy);
// The box that the person and her mat cover.
Box PersonBox(const SeatPlace& place);

// Drawing helpers the films share.
void DrawHand(Canvas& canvas, double x, double y, double size, double angle, const PersonLook& look);
void DrawSleeve(Canvas& canvas, double ax, double ay, double bx, double by, double width, const PersonLook& look);
void DrawCardBackAt(Canvas& canvas, double cx, double cy, double w, double h, double angle);
// A head seen from above (the hair, a parting, the nose's tip towards the table).
void DrawHeadFromAbove(Canvas& canvas, double cx, double cy, double r, double dx, double dy, const PersonLook& look);

}  // namespace pictures
