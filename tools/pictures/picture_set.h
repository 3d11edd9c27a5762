// Writes a set of pictures as bitmap files into a folder, with a resource-script fragment that names
// each file under its resource number ("<id> BITMAP "<folder>/<id>.bmp""), for windres.
#pragma once

#include <string>
#include <vector>

#include "tools/pictures/catalog.h"

namespace pictures {

// Writes the pictures and gives the script's lines naming them; false with a message when a picture has
// the wrong size, a number appears twice or a file cannot be written.
bool WritePictures(const std::vector<PictureEntry>& entries, const std::string& folder, std::string& lines,
                   std::string& error);
// The whole script: a head line, `extra` (further resources), then the lines of the pictures.
bool WritePictureSet(const std::vector<PictureEntry>& entries, const std::string& folder,
                     const std::string& scriptPath, std::string& error, const std::string& extra = "");
// A script file: the head line and the text.
bool WriteScript(const std::string& scriptPath, const std::string& text, std::string& error);

// Every scene library below <folder>/<stem>/ with its script pictures.rc (its texts, seat positions and
// pictures), the interface pictures they share written once below <folder>/common.
bool WriteSceneLibraries(const std::string& folder, std::string& error);

}  // namespace pictures
