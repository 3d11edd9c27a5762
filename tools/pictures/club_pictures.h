// The club dialogs' pictures: the login's table in the club room with the lines to the server (1499), and
// the small table of the table choice (1498).
#pragma once

#include "tools/pictures/canvas.h"

namespace pictures {

Canvas DrawClubLogin(int width, int height);
Canvas DrawClubTable(int width, int height);

}  // namespace pictures
