/*
 * Gives the film layer its files, pixels and timer through Win32 and GDI. Pixels travel both ways
 * as 32-bit values, row by row from the top: Capture takes what lies under a film and Draw puts
 * finished frames on the window. RunTimer keeps one timer for each window, and its ticks go back
 * into the one program-wide layer, which then draws through this screen again.
 */
#include "platform/movie/win32/win32_movie_screen.h"

#include <set>

namespace movie {

namespace {

// The timer of the layer on a film's window: about 25 frames a second are looked at.
constexpr UINT_PTR kMovieTimer = 0x4D4F;
constexpr UINT kMovieTimerMs = 40;

HWND Window(WindowHandle window) { return static_cast<HWND>(window); }

// The windows whose timer runs, shared by all calls of RunTimer.
std::set<HWND>& TimedWindows() {
  static std::set<HWND> windows;
  return windows;
}

// The window is ignored: a tick serves every film of the layer, whichever window it came from.
void CALLBACK MovieTimerProc(HWND, UINT, UINT_PTR, DWORD) { ProgramFilmLayer().TaskAll(); }

// At 32 bits a row needs no padding, so a vector of width x height values matches the bitmap
// exactly.
BITMAPINFO TopDownInfo(int width, int height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

// The first call only measures, the second converts. The length is passed explicitly, so no
// terminator is counted; an empty path returns early because the conversion refuses a length of 0.
std::wstring WidePath(const std::string& path) {
  if (path.empty()) return {};
  const int length = MultiByteToWideChar(1252, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(1252, 0, path.data(), static_cast<int>(path.size()), wide.data(), length);
  return wide;
}

// Files of 64 MiB (67,108,864 bytes) or more are refused before memory is taken. An empty file
// counts as read, while a short read fails; after false, `bytes` may already have been resized.
bool Win32MovieScreen::ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  const HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size = {};
  bool read = GetFileSizeEx(file, &size) && size.QuadPart >= 0 && size.QuadPart < (64 << 20);
  if (read) {
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    DWORD got = 0;
    read = bytes.empty() ||
           (::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) && got == bytes.size());
  }
  CloseHandle(file);
  return read;
}

bool Win32MovieScreen::FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32MovieScreen::WindowExists(WindowHandle window) { return window != nullptr && IsWindow(Window(window)); }

// The result has width x height values even when no device context is to be had; they are then 0,
// black. A box without area gives an empty vector.
void Win32MovieScreen::Capture(WindowHandle window, const RectRecord& box, std::vector<std::uint32_t>& pixels) {
  const int width = box.right - box.left, height = box.bottom - box.top;
  pixels.assign(static_cast<std::size_t>(width > 0 && height > 0 ? width * height : 0), 0);
  if (pixels.empty()) return;
  const HDC screen = GetDCEx(Window(window), nullptr, DCX_CACHE | DCX_CLIPCHILDREN);
  if (screen == nullptr) return;
  const HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = TopDownInfo(width, height);
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr && bits != nullptr) {
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
    // GDI may batch the copy; it has to be finished before the bitmap's memory is read directly.
    GdiFlush();
    const auto* source = static_cast<const std::uint32_t*>(bits);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = source[i] & 0x00FFFFFF;
    // A bitmap cannot be deleted while it is selected into a device context.
    SelectObject(memory, old);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(Window(window), screen);
}

void Win32MovieScreen::Draw(WindowHandle window, const RectRecord& box, const std::vector<RectRecord>& clip,
                            const std::vector<std::uint32_t>& pixels) {
  const int width = box.right - box.left, height = box.bottom - box.top;
  // GDI reads width x height values from the vector, so a shorter one would be read past its end.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width * height)) return;
  const HDC dc = GetDCEx(Window(window), nullptr, DCX_CACHE | DCX_CLIPCHILDREN);
  if (dc == nullptr) return;
  // An empty clip list means no clipping, not an invisible film.
  if (!clip.empty()) {
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    for (const RectRecord& r : clip) {
      const HRGN part = CreateRectRgn(r.left, r.top, r.right, r.bottom);
      CombineRgn(region, region, part, RGN_OR);
      DeleteObject(part);
    }
    // Intersecting keeps the child windows excluded. The context takes a copy of the region, so
    // ours can be deleted at once.
    ExtSelectClipRgn(dc, region, RGN_AND);
    DeleteObject(region);
  }
  BITMAPINFO info = TopDownInfo(width, height);
  SetDIBitsToDevice(dc, box.left, box.top, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                    static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(Window(window), dc);
}

// Acts only on a change, so a second "on" does not restart the running period. A destroyed window
// has lost its timer already and is only taken off the set.
void Win32MovieScreen::RunTimer(WindowHandle window, bool on) {
  const HWND hwnd = Window(window);
  std::set<HWND>& timed = TimedWindows();
  if (on && timed.insert(hwnd).second) SetTimer(hwnd, kMovieTimer, kMovieTimerMs, MovieTimerProc);
  if (!on && timed.erase(hwnd) != 0 && IsWindow(hwnd)) KillTimer(hwnd, kMovieTimer);
}

FilmLayer& ProgramFilmLayer() {
  // The screen is made first and so destroyed last, after the layer that uses it.
  static Win32MovieScreen screen;
  static FilmLayer layer(screen);
  return layer;
}

}  // namespace movie
