// The film set, drawn at build time: every film that the film player can ask for (each category in each
// room and screen folder, the anteroom and the pub films) as a file of our movie layer, below a "film"
// folder. The table films show the room's people at their seats, as the scenes seat them: the person of
// a seat shuffles, deals and picks up the cards at her place, her cards fly from there to the others, her
// played card goes from her hand into the trick, keeping the cards she has left in the other hand, and
// her remarks come in a bubble that points at her head; she wears the clothes of the room, so that every
// room's films differ. The words in the films read the same in German and English. Then the anteroom's
// talk, cat, skeleton and onlooker, the fist and the shaking head of the entrance, and the five films of
// the cemetery (in German, and as "...Eng.sor" with English captions for the English interface).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

struct FilmFile {
  std::string path;  // below the film folder, '/' between folders, the name in UTF-8
  int category = 0;
  int room = 0;  // the room code 0 to 5 of a table film
  int screenClass = 0;
  bool english = false;  // the English variant of a cemetery film
};
// Every name the film player builds (categories 0 to 54, rooms 1 to 6, screen folders G792, G636 and
// G1016), and the English interface's cemetery films.
std::vector<FilmFile> FilmSet();
// The film file of a category in a room (its code 0 to 5) at a screen class (with English words where the
// film has words).
std::vector<std::uint8_t> DrawFilm(int category, int roomCode, int screenClass, bool english = false);
// Writes the set below <folder>/film; false with a message when a file cannot be written.
bool WriteFilmSet(const std::string& folder, std::string& error);

}  // namespace pictures
