// Our movie layer's screen on Windows: film files read by their wide-character names (the film names are
// built in Windows-1252, so "Kopfschütteln.sor" is found whatever the code page), the window's pixels
// under a film captured and the film's frames drawn with GDI inside its clip, and a short timer on the
// window of a playing film that lets the layer draw its frames between the frame's 400 ms ticks.
#pragma once

#include <windows.h>

#include <string>

#include "platform/movie/film_layer.h"

namespace movie {

// The wide-character form of a Windows-1252 path.
std::wstring WidePath(const std::string& path);

class Win32MovieScreen : public MovieScreen {
 public:
  bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) override;
  bool FileExists(const std::string& path) override;
  bool WindowExists(WindowHandle window) override;
  void Capture(WindowHandle window, const RectRecord& box, std::vector<std::uint32_t>& pixels) override;
  void Draw(WindowHandle window, const RectRecord& box, const std::vector<RectRecord>& clip,
            const std::vector<std::uint32_t>& pixels) override;
  void RunTimer(WindowHandle window, bool on) override;
};

// The program's movie layer on this screen (made on first use, installed by the start of the toolbox).
FilmLayer& ProgramFilmLayer();

}  // namespace movie
