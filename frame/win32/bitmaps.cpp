/*
 * Finds bitmap resources in the program, turns them into GDI bitmaps and draws them through a
 * temporary memory context. One palette is shared by the whole file: BuildAppPalette fills it on
 * palette displays, and the loading and drawing functions select it when there is one. It should
 * therefore exist before pictures are loaded, as their colours are matched to the context's
 * palette at that moment. Bitmaps returned from here belong to the caller.
 */
#include "frame/win32/bitmaps.h"

#include <cstdint>
#include <vector>

#include "frame/bitmaps_dib.h"
#include "frame/blocks.h"
#include "frame/win32/drawing.h"

namespace {

// Owned here; null means no palette, and the functions that use it then skip the palette steps.
HPALETTE g_palette = nullptr;

struct ResourceBytes {
  const void* data = nullptr;
  std::size_t size = 0;
};

// Empty when the resource is missing. The bytes belong to the loaded module and are not to be
// freed.
ResourceBytes ProgramBitmap(int bitmapId) {
  const HMODULE program = GetModuleHandleA(nullptr);
  const HRSRC found = FindResourceA(program, MAKEINTRESOURCEA(bitmapId), RT_BITMAP);
  if (found == nullptr) return {};
  const HGLOBAL loaded = LoadResource(program, found);
  if (loaded == nullptr) return {};
  return ResourceBytes{LockResource(loaded), SizeofResource(program, found)};
}

}  // namespace

HPALETTE AppPalette() { return g_palette; }

bool BuildAppPalette(int bitmapId, HDC context) {
  // Nothing to build counts as success, so true also comes back without a context or on a display
  // without palettes.
  if (context == nullptr || (GetDeviceCaps(context, RASTERCAPS) & RC_PALETTE) == 0) return true;
  const ResourceBytes bitmap = ProgramBitmap(bitmapId);
  if (bitmap.data == nullptr) return false;
  CreatePaletteFromDib(bitmap.data, bitmap.size);
  return true;
}

void CreatePaletteFromDib(const void* resourceData, std::size_t size) {
  // The old palette goes first, so each early return below leaves none rather than a stale one.
  DeleteAppPalette();
  const std::vector<PaletteColor> colors = PaletteFromDib(resourceData, size);
  if (colors.empty()) return;
  // The palette record is a memory block of the toolbox: version, count and the entries.
  auto* record = static_cast<LOGPALETTE*>(AllocBlock(colors.size() * 4 + 8));
  if (record == nullptr) return;
  // The version number Windows expects in a LOGPALETTE.
  record->palVersion = 0x300;
  record->palNumEntries = static_cast<WORD>(colors.size());
  for (std::size_t i = 0; i < colors.size(); ++i)
    record->palPalEntry[i] = PALETTEENTRY{colors[i].red, colors[i].green, colors[i].blue, PC_RESERVED};
  g_palette = CreatePalette(record);
  // CreatePalette has made its own copy of the entries, so the record can go, even if the call
  // failed.
  FreeBlock(record);
}

void SelectAppPalette(HDC context) {
  if (g_palette == nullptr || context == nullptr) return;
  SelectPalette(context, g_palette, FALSE);
  RealizePalette(context);
}

void DeleteAppPalette() {
  if (g_palette != nullptr) DeleteObject(g_palette);
  g_palette = nullptr;
}

HBITMAP LoadDibFromResource(HDC context, int bitmapId, bool selectPalette) {
  if (selectPalette) SelectAppPalette(context);
  const ResourceBytes bitmap = ProgramBitmap(bitmapId);
  // The palette was already selected above if wanted, hence false. A missing resource arrives as
  // null data and yields a null bitmap.
  return MakeBitmapFromResource(context, bitmap.data, bitmap.size, false);
}

HBITMAP MakeBitmapFromResource(HDC context, const void* resourceData, std::size_t size, bool selectPalette) {
  DibLayout layout;
  if (!ReadDibLayout(resourceData, size, layout)) return nullptr;
  // Must come before CreateDIBitmap, which converts the colours for the palette selected in the
  // context.
  if (selectPalette) SelectAppPalette(context);
  // Without a drawing context the bitmap is made for the screen.
  const HDC dc = context != nullptr ? context : GetDC(nullptr);
  const auto* info = static_cast<const BITMAPINFO*>(resourceData);
  // The pixels start behind the header and colour table, at the offset ReadDibLayout worked out.
  const auto* bits = static_cast<const std::uint8_t*>(resourceData) + layout.bitsOffset;
  const HBITMAP bitmap = CreateDIBitmap(dc, &info->bmiHeader, CBM_INIT, bits, info, DIB_RGB_COLORS);
  // Only the screen context borrowed here is given back; the caller's stays with the caller.
  if (context == nullptr) ReleaseDC(nullptr, dc);
  return bitmap;
}

void DrawBitmapAt(HDC context, HBITMAP bitmap, int x, int y) {
  if (context == nullptr || bitmap == nullptr) return;
  const HDC memory = CreateCompatibleDC(context);
  if (memory == nullptr) return;
  HPALETTE oldPalette = nullptr;
  if (g_palette != nullptr) {
    oldPalette = SelectPalette(memory, g_palette, FALSE);
    RealizePalette(memory);
  }
  const HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
  if (GetStretchBltMode(context) != COLORONCOLOR) SetStretchBltMode(context, COLORONCOLOR);
  BITMAP size{};
  GetObjectA(bitmap, sizeof size, &size);
  BitBlt(context, x, y, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
  // The bitmap must leave the memory context before that is deleted: GDI lets a bitmap be selected
  // into one context at a time.
  SelectObject(memory, oldBitmap);
  if (oldPalette != nullptr) SelectPalette(memory, oldPalette, FALSE);
  DeleteDC(memory);
}

void DrawBitmapStretched(HDC context, HBITMAP bitmap, const RECT& rect) {
  if (context == nullptr || bitmap == nullptr) return;
  const HDC memory = CreateCompatibleDC(context);
  if (memory == nullptr) return;
  HPALETTE oldPalette = nullptr;
  if (g_palette != nullptr) {
    oldPalette = SelectPalette(memory, g_palette, FALSE);
    RealizePalette(memory);
  }
  const HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
  // Smooth halftone stretching; the brush origin is set again as the mode asks.
  const int oldMode = SetStretchBltMode(context, HALFTONE);
  SetBrushOrgEx(context, 0, 0, nullptr);
  BITMAP size{};
  GetObjectA(bitmap, sizeof size, &size);
  StretchBlt(context, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, memory, 0, 0,
             size.bmWidth, size.bmHeight, SRCCOPY);
  // The caller's context gets its former stretching mode back.
  SetStretchBltMode(context, oldMode);
  SelectObject(memory, oldBitmap);
  if (oldPalette != nullptr) SelectPalette(memory, oldPalette, FALSE);
  DeleteDC(memory);
}

void DrawPictureAtPoint(HWND window, HBITMAP bitmap, int x, int y) {
  if (window == nullptr) {
    // The current drawing context was not obtained here, so it is not released either.
    DrawBitmapAt(GetDrawingDC(), bitmap, x, y);
    return;
  }
  const HDC dc = GetDC(window);
  DrawBitmapAt(dc, bitmap, x, y);
  ReleaseDC(window, dc);
}

void DrawPictureAt(HBITMAP bitmap, const RectRecord& rect) {
  // Cut to 16 bits: a left edge of 70000 would land at 4464.
  DrawPictureAtPoint(nullptr, bitmap, static_cast<std::int16_t>(rect.left),
                     static_cast<std::int16_t>(rect.top));
}

void DrawBitmapInItem(HWND, HBITMAP bitmap, const DRAWITEMSTRUCT* item) {
  if (item == nullptr) return;
  DrawBitmapAt(item->hDC, bitmap, item->rcItem.left, item->rcItem.top);
}

void GetBitmapBounds(HBITMAP bitmap, RectRecord& bounds) {
  BITMAP size{};
  // GetObjectA returns 0 for a handle that is no bitmap; the bounds are then all zero, as for
  // null.
  if (bitmap == nullptr || GetObjectA(bitmap, sizeof size, &size) == 0) {
    bounds = RectRecord{};
    return;
  }
  bounds = RectRecord{0, 0, size.bmWidth, size.bmHeight};
}
