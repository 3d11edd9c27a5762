// Draws the program's picture set at build time, so that no picture has to be kept in the repository:
//   picturemaker deck <french|german> <folder> <script.rc>      the card pictures of a deck library
//   picturemaker scenes <library stem> <folder> <script.rc>     the pictures of a scene library
//   picturemaker program - <folder> <script.rc>                 the program's own table pictures
//   picturemaker films - <folder> <stamp>                       the film set below <folder>/film
// Each picture set writes one bitmap file per picture into the folder and a resource-script fragment
// naming them; the film set writes the films and then the stamp file.
#include <iostream>
#include <string>
#include <vector>

#include <fstream>

#include "tools/pictures/catalog.h"
#include "tools/pictures/films.h"
#include "tools/pictures/picture_set.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: picturemaker deck|scenes|program|films <name> <folder> <script.rc or stamp>\n";
    return 2;
  }
  const std::string kind = argv[1], name = argv[2];
  if (kind == "films") {
    std::string error;
    if (!pictures::WriteFilmSet(argv[3], error)) {
      std::cerr << "picturemaker: " << error << "\n";
      return 1;
    }
    std::ofstream(argv[4]) << "films drawn\n";
    return 0;
  }
  std::vector<pictures::PictureEntry> entries;
  bool known = true;
  if (kind == "deck") {
    known = pictures::DeckPictures(name, entries);
  } else if (kind == "scenes") {
    known = pictures::ScenePictures(name, entries);
  } else if (kind == "program") {
    entries = pictures::ProgramPictures();
  } else {
    known = false;
  }
  if (!known) {
    std::cerr << "picturemaker: unknown set " << kind << " " << name << "\n";
    return 2;
  }
  std::string error;
  if (!pictures::WritePictureSet(entries, argv[3], argv[4], error)) {
    std::cerr << "picturemaker: " << error << "\n";
    return 1;
  }
  return 0;
}
