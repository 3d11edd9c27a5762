// Drawing ports, pen, shapes, fonts and text on Windows. The drawing code selects a window as the current
// port and draws on it; the bookkeeping (port table, offscreen mode, text state) is portable
// (frame/drawing_ports.h, frame/drawing_text.h), this side makes the device contexts, pens and fonts.
#pragma once

#include <windows.h>

#include <cstdint>

#include "frame/drawing_ports.h"
#include "frame/drawing_text.h"
#include "frame/geometry.h"

// Screen rectangle, pen width 1, black frames, the main window as the first port, the installed font
// families counted and named (the current font is "Courier New"), the deck and scene libraries cleared,
// the random generator seeded with the millisecond clock. Returns the background brush (red, green and
// blue 239), which stays the drawing state's until DisposeDrawingState.
HBRUSH InitDrawingState(HWND mainWindow);
// Deletes the current font and the background brush and gives every kept context back.
void DisposeDrawingState();

void SetDrawingPort(HWND window);
HWND GetDrawingPort(HWND* window = nullptr);
HDC GetDrawingDC();
// Painting: drawing goes to the paint context, and the port cannot change, until EndOffscreenDrawing.
void BeginOffscreenDrawing(HDC context);
void EndOffscreenDrawing();
// The offscreen flag alone, for the timer tick that must draw outside the painting.
bool IsOffscreenDrawing();
void SetOffscreenDrawing(bool offscreen);
// The window goes away: its kept context is released and its entry freed.
void ReleasePortWindow(HWND window);
void HideWindowByHandle(HWND window);
HWND GetFrontWindow();
void ShowArrowCursor();

// Pen and shapes, in the current port's client coordinates.
void MovePenTo(std::int16_t x, std::int16_t y);
void DrawLineTo(std::int16_t x, std::int16_t y);
// A line of the pen width in the line colour (SetForeColorTriple).
void DrawColorLineTo(std::int16_t x, std::int16_t y);
// Pen width 1: a one-pixel black frame. Otherwise an inside frame of the pen width in XOR mix, filled with
// the context's brush: drawn twice, the screen is as before.
void FrameRectWithPen(const RectRecord& rect);
void FillRectBlack(const RectRecord& rect);
void FillRectWhite(const RectRecord& rect);
void FillRectBackground(const RectRecord& rect);
// Marks the rectangle (none: the whole client area) of the current port for repainting with erase.
void InvalidatePortRect(const void* ignored, const RectRecord* rect);
// Marks the rectangle as painted, except while offscreen.
void ValidatePortRect(const void* ignored, const RectRecord& rect);
void SetClipToRect(const RectRecord& rect);

// Text in the current font (SetTextFont, SetTextSize, SetTextStyle of frame/drawing_text.h).
// Makes the font again when it is dirty; transparent background, background colour 239, 239, 239.
void ApplyTextFont(HDC context);
// Width in pixels of the text; a text beginning with 'p' is measured without it; 0 on failure.
int MeasureText(const char* text);
// Draws from the pen with the text's top at pen y - font height + 3; pen x moves by the width.
void DrawTextAtPen(const char* text, bool lengthPrefixed);
int DrawCharAtPen(char character);
// One line, bottom-aligned in the rectangle; pen x moves by the rectangle's width, which is returned.
int DrawTextInRect(const char* text, const RectRecord& rect);
// Word-wrapped in the rectangle; pen x moves by the rectangle's width, which is returned.
int DrawWrappedText(const char* text, const RectRecord& rect);

// The font families of the system, as the two enumeration callbacks of InitDrawingState see them.
int CALLBACK CountFontFamiliesProc(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD type,
                                   LPARAM count);
int CALLBACK CollectFontFamilyProc(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD type,
                                   LPARAM table);

RECT ToRect(const RectRecord& rect);
RectRecord ToRectRecord(const RECT& rect);
