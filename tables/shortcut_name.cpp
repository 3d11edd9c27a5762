/*
 * Joins folder and target by text alone, cutting the target after its last slash or backslash; the
 * disk is not touched.
 */
#include "tables/shortcut_name.h"

std::string ShortcutFileName(const std::string& folder, const std::string& target) {
  std::string name = folder;
  while (!name.empty() && (name.back() == '\\' || name.back() == '/')) name.pop_back();
  const std::size_t last = target.find_last_of("\\/");
  return name + '\\' + (last == std::string::npos ? target : target.substr(last + 1)) + ".lnk";
}
