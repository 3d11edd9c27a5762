// The film set, drawn at build time: every film that the film player can ask for (each category in each
// room and screen folder, the anteroom and the pub films) as a file of our movie layer, below a "film"
// folder: hands shuffling and dealing, a card going to the table, speech bubbles and nodding heads for the
// comments, talk, a cat, a skeleton and an onlooker in the anteroom, the fist and the shaking head of the
// entrance, and the five films of the cemetery (in German, and as "...Eng.sor" with English captions for the
// English interface). The same drawing serves every room.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

struct FilmFile {
  std::string path;  // below the film folder, '/' between folders, the name in UTF-8
  int category = 0;
  int screenClass = 0;
  bool english = false;  // the English variant of a cemetery film
};
// Every name the film player builds (categories 0 to 54, rooms 1 to 6, screen folders G792, G636 and
// G1016), and the English interface's cemetery films.
std::vector<FilmFile> FilmSet();
// The film file of a category at a screen class (with English words where the film has words).
std::vector<std::uint8_t> DrawFilm(int category, int screenClass, bool english = false);
// Writes the set below <folder>/film; false with a message when a file cannot be written.
bool WriteFilmSet(const std::string& folder, std::string& error);

}  // namespace pictures
