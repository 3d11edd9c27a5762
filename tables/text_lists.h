// The string lists the tables read their texts from.
#pragma once

inline constexpr int kWorldList = 1400;    // money, stakes, the rooms' questions
inline constexpr int kTableList = 1501;    // the table's messages, bid texts and game names
inline constexpr int kNotesList = 1503;    // notes, remarks of the characters, the result panel's extras
inline constexpr int kGeneralList = 1600;  // status line and information box
