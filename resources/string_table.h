// The program's string table as compiled-in data (generated from resources/strings*.rc), for builds and
// tests that read texts without the Windows resources, with its English twin (resources/english/
// strings*.rc, the texts of the English program). Texts are UTF-8 here.
#pragma once

struct StringTableEntry {
  int id;
  const char* text;
};

extern const StringTableEntry kStringTable[];
extern const int kStringTableSize;
extern const StringTableEntry kEnglishStringTable[];
extern const int kEnglishStringTableSize;

// The UTF-8 text of string-table id `id` (German); empty when missing.
const char* StringTableText(int id);
// The same from the English table when `english` is set.
const char* StringTableText(int id, bool english);
