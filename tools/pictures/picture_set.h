// Writes a set of pictures as bitmap files into a folder, with a resource-script fragment that names
// each file under its resource number ("<id> BITMAP "<folder>/<id>.bmp""), for windres.
#pragma once

#include <string>
#include <vector>

#include "tools/pictures/catalog.h"

namespace pictures {

// False with a message when a picture has the wrong size or a file cannot be written.
bool WritePictureSet(const std::vector<PictureEntry>& entries, const std::string& folder,
                     const std::string& scriptPath, std::string& error);

}  // namespace pictures
