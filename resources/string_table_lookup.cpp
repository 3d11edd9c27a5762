#include "resources/string_table.h"

#include <algorithm>

const char* StringTableText(int id) {
  // The generator writes the table in id order.
  const StringTableEntry* end = kStringTable + kStringTableSize;
  const StringTableEntry* at =
      std::lower_bound(kStringTable, end, id, [](const StringTableEntry& e, int wanted) { return e.id < wanted; });
  return at != end && at->id == id ? at->text : "";
}
