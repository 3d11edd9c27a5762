// The interface pictures around the tables: name plates, boxes and panels, marks, the pub's pictures
// (anteroom, entrance, restaurant, cemetery) and the program's own small table pictures. Pictures that
// carry words come in a German and an English variant.
#pragma once

#include <string>

#include "tools/pictures/canvas.h"
#include "tools/pictures/suits.h"

namespace pictures {

enum class Language { German, English };

// Panels and boxes on which the program writes its texts.
Canvas DrawNamePlate(int width, int height);
Canvas DrawPaperPanel(int width, int height, bool withHeader);
Canvas DrawLinedPaper(int width, int height);
Canvas DrawStatusBar(int width, int height);
Canvas DrawTimeFrame(int width, int height);
Canvas DrawSkatPad(int width, int height);
Canvas DrawPlainFelt(int width, int height);

// Marks and small symbols.
Canvas DrawSuitPicture(int suit, int size, SuitStyle style = SuitStyle::French);  // a suit sign on white
Canvas DrawLetterMark(const std::string& letter, Rgb disc, int size);
Canvas DrawPositionBadge(int width, int height);
Canvas DrawDot(int width, int height, Rgb colour);
Canvas DrawStar(int size);
Canvas DrawPaletteSwatch();  // the program palette, one pixel per colour

// Buttons of the Skat panel.
Canvas DrawPushButton(int width, int height, bool pressed, bool enabled, bool strong);
Canvas DrawCheckButton(int width, int height, bool checked, bool enabled);

// The pub.
Canvas DrawPlate(int width, int height);
Canvas DrawBeerGlass(int width, int height, Rgb ground = {247, 240, 218});
Canvas DrawDrinks(int width, int height);
Canvas DrawMenuCard(int width, int height);
Canvas DrawAnteroom(int width, int height);
Canvas DrawFloorStrip(int width, int height);
Canvas DrawSideSign(int width, int height, Language language);
Canvas DrawFigure(int width, int height);
Canvas DrawCemetery(int width, int height);
Canvas DrawInscription(int width, int height, Language language);
Canvas DrawEntranceDoor(int width, int height);
Canvas DrawDoorman(int width, int height);
Canvas DrawMoney(int width, int height, bool enough);
Canvas DrawSpeechBubble(int width, int height);
Canvas DrawFist(int width, int height, Language language);
Canvas DrawRoomSign(int width, int height, int which);
Canvas DrawWelcomeSign(int width, int height, Language language);
Canvas DrawScorePad(int width, int height);
Canvas DrawBeerMat(int width, int height);

}  // namespace pictures
