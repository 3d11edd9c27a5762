// Draws the program's picture set at build time, so that no picture has to be kept in the repository:
//   picturemaker deck <french|english|german> <folder> <script.rc>      the card pictures of a deck library
//   picturemaker scenes <library stem> <folder> <script.rc>     the pictures and texts of a scene library
//   picturemaker scenes all <folder> <stamp>                    every scene library, below <folder>/<stem>
//   picturemaker program <comparison table> <folder> <script.rc>
//                                                               the program's own pictures (the strength
//                                                               comparison's charts from its table)
//   picturemaker films - <folder> <stamp>                       the film set below <folder>/film
//   picturemaker page-german|page-english <comparison table> <page> <output>
//                                                               the manual's comparison page with the table
// Each picture set writes one bitmap file per picture into the folder and a resource-script fragment
// naming them; the film set writes the films and then the stamp file.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/pictures/catalog.h"
#include "tools/pictures/films.h"
#include "tools/pictures/picture_set.h"
#include "tools/pictures/strength_table.h"
#include "tools/pictures/scene_catalog.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: picturemaker deck|scenes|program|films <name> <folder> <script.rc or stamp>\n"
                 "       picturemaker page-german|page-english <comparison table> <page> <output>\n";
    return 2;
  }
  const std::string kind = argv[1], name = argv[2];
  if (kind == "page-german" || kind == "page-english") {
    pictures::StrengthTable comparison;
    std::string error;
    std::ifstream in(argv[3], std::ios::binary);
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string filled;
    if (!pictures::ReadStrengthTable(name, comparison, error)) {
      std::cerr << "picturemaker: " << error << "\n";
      return 1;
    }
    const auto language = kind == "page-german" ? pictures::Language::German : pictures::Language::English;
    if (!in || !pictures::FillStrengthPage(page, comparison, language, filled)) {
      std::cerr << "picturemaker: " << argv[3] << " is no comparison page (no @STRENGTH_TABLE@)\n";
      return 1;
    }
    std::ofstream out(argv[4], std::ios::binary);
    out << filled;
    if (!out) {
      std::cerr << "picturemaker: cannot write " << argv[4] << "\n";
      return 1;
    }
    return 0;
  }
  // The sets written below a folder, with a stamp file once they are.
  using FolderWriter = bool (*)(const std::string&, std::string&);
  const FolderWriter writer = kind == "scenes" && name == "all" ? pictures::WriteSceneLibraries
                              : kind == "films"                 ? pictures::WriteFilmSet
                                                                : nullptr;
  if (writer != nullptr) {
    std::string error;
    if (!writer(argv[3], error)) {
      std::cerr << "picturemaker: " << error << "\n";
      return 1;
    }
    std::ofstream(argv[4]) << kind << " drawn\n";
    return 0;
  }
  std::vector<pictures::PictureEntry> entries;
  std::string extra;
  bool known = true;
  if (kind == "deck") {
    known = pictures::DeckPictures(name, entries);
  } else if (kind == "scenes") {
    known = pictures::ScenePictures(name, entries);
    if (known) {
      const auto common = pictures::CommonScenePictures();
      entries.insert(entries.end(), common.begin(), common.end());
      extra = pictures::SceneLibraryScript(*pictures::FindSceneLibrary(name));
    }
  } else if (kind == "program") {
    pictures::StrengthTable comparison;
    std::string error;
    if (!pictures::ReadStrengthTable(name, comparison, error)) {
      std::cerr << "picturemaker: " << error << "\n";
      return 1;
    }
    entries = pictures::ProgramPictures(comparison);
  } else {
    known = false;
  }
  if (!known) {
    std::cerr << "picturemaker: unknown set " << kind << " " << name << "\n";
    return 2;
  }
  std::string error;
  if (!pictures::WritePictureSet(entries, argv[3], argv[4], error, extra)) {
    std::cerr << "picturemaker: " << error << "\n";
    return 1;
  }
  return 0;
}
