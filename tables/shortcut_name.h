// The file name of a program's shortcut in a folder: the folder without its trailing backslashes, one
// backslash, the target's last component and ".lnk" ("Tischrund.exe.lnk").
#pragma once

#include <string>

std::string ShortcutFileName(const std::string& folder, const std::string& target);
