// The program's string table as compiled-in data (generated from resources/strings*.rc), for builds and
// tests that read texts without the Windows resources. Texts are UTF-8 here.
#pragma once

struct StringTableEntry {
  int id;
  const char* text;
};

extern const StringTableEntry kStringTable[];
extern const int kStringTableSize;

// The UTF-8 text of string-table id `id`; empty when missing.
const char* StringTableText(int id);
