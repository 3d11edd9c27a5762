/*
 * Both public overloads end in one binary search over a compiled-in table and differ only in the
 * table they pass.
 */
#include "resources/string_table.h"

#include <algorithm>

namespace {

const char* Lookup(const StringTableEntry* table, int size, int id) {
  // The generator writes the tables in id order.
  const StringTableEntry* end = table + size;
  const StringTableEntry* at =
      std::lower_bound(table, end, id, [](const StringTableEntry& e, int wanted) { return e.id < wanted; });
  // An id in a gap lands on the next higher entry, so the ids are compared again before the text
  // is returned.
  return at != end && at->id == id ? at->text : "";
}

}  // namespace

const char* StringTableText(int id) { return Lookup(kStringTable, kStringTableSize, id); }

const char* StringTableText(int id, bool english) {
  return english ? Lookup(kEnglishStringTable, kEnglishStringTableSize, id) : StringTableText(id);
}
