#include "resources/string_table.h"

const char* StringTableText(int id) {
  for (int i = 0; i < kStringTableSize; ++i)
    if (kStringTable[i].id == id) return kStringTable[i].text;
  return "";
}
