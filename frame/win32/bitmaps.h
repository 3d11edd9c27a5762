// The program palette and the pictures: bitmap resources (the program's own, the card-deck and the scene
// libraries') turned into bitmaps for a device context and drawn. Where the parts of a resource lie is
// read by frame/bitmaps_dib.h.
#pragma once

#include <windows.h>

#include "frame/geometry.h"

// On a display with palettes: builds the program palette from the colour table of the program's bitmap
// resource of that id (1050 at start-up). False only when that resource is missing.
bool BuildAppPalette(int bitmapId, HDC context);
// Replaces the program palette with one made of the resource's colour table (PC_RESERVED entries);
// a bitmap without a colour table leaves none.
void CreatePaletteFromDib(const void* resourceData, std::size_t size);
void SelectAppPalette(HDC context);
void DeleteAppPalette();
// The program palette; none on displays without palettes.
HPALETTE AppPalette();

// The program's own bitmap resource of that id as a bitmap compatible with the context; null when
// missing (the typed-resource layer reports missing pictures).
HBITMAP LoadDibFromResource(HDC context, int bitmapId, bool selectPalette);
// The same for resource bytes loaded from any module; null for no data or data that is no bitmap.
HBITMAP MakeBitmapFromResource(HDC context, const void* resourceData, std::size_t size, bool selectPalette);

// Copies the whole bitmap at its own size to (x, y), through a memory context with the program palette.
void DrawBitmapAt(HDC context, HBITMAP bitmap, int x, int y);
// The bitmap stretched over the rectangle.
void DrawBitmapStretched(HDC context, HBITMAP bitmap, const RECT& rect);
// DrawBitmapAt on the window's context (got and released for the call), or without a window on the
// current drawing context.
void DrawPictureAtPoint(HWND window, HBITMAP bitmap, int x, int y);
// At the rectangle's top-left corner (taken as 16-bit values) on the current drawing context.
void DrawPictureAt(HBITMAP bitmap, const RectRecord& rect);
// At the top-left corner of the owner-drawn item's rectangle, not clipped to it.
void DrawBitmapInItem(HWND window, HBITMAP bitmap, const DRAWITEMSTRUCT* item);
// 0, 0, width, height.
void GetBitmapBounds(HBITMAP bitmap, RectRecord& bounds);
