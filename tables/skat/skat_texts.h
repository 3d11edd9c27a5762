// The string lists the Skat table reads its texts from, and the texts it loads when it opens.
#pragma once

class SkatTableView;

constexpr int kWorldList = 1400;    // money, stakes, the rooms' questions
constexpr int kTableList = 1501;    // the table's messages, bid texts and game names
constexpr int kNotesList = 1503;    // notes, remarks of the characters, the result panel's extras
constexpr int kGeneralList = 1600;  // status line and information box

// The styles of the texts at the seats (the first of the areas a row of seats uses).
constexpr int kBidTextStyle = 32;
constexpr int kAnnouncementStyle = 36;

// The view's own texts ("Skat", the bid texts, the claim texts) and the program-wide names of the suits
// and game kinds (SkatGameNames).
void LoadSkatViewTexts(SkatTableView& view);
