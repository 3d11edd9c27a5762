// Checks the English program's resource scripts against the German ones (rc_check.h) and the English
// program's resource script against the German program's: every German script with texts has its twin in
// resources/english/ and the English program includes that twin where the German one includes the script.
// Each game's menu bar, German and English, is also held to the game's accelerator table: a key an item shows
// does what the item does.
// Writes the stamp file when all is well, else fails the build; with --lenient it only reports.
//   rccheck [--lenient] <stamp> <source folder>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "tools/rccheck/rc_check.h"

namespace fs = std::filesystem;

namespace {

bool ReadFile(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int a = 1;
  bool lenient = false;
  if (a < argc && std::string(argv[a]) == "--lenient") {
    lenient = true;
    ++a;
  }
  if (argc - a != 2) {
    std::cerr << "usage: rccheck [--lenient] <stamp> <source folder>\n";
    return 2;
  }
  const fs::path stamp = argv[a];
  const fs::path root = argv[a + 1];
  std::vector<std::string> problems;
  std::set<std::string> withTexts;
  std::set<fs::path> scripts;
  for (const auto& entry : fs::directory_iterator(root / "resources"))
    if (entry.path().extension() == ".rc") scripts.insert(entry.path());
  for (const fs::path& path : scripts) {
    std::string german;
    ReadFile(path, german);
    const rccheck::RcScript g = rccheck::ParseRcScript(german);
    if (!g.HasTexts()) continue;
    const std::string name = path.filename().string();
    withTexts.insert("resources/" + name);
    std::string english;
    if (!ReadFile(root / "resources" / "english" / name, english)) {
      problems.push_back("resources/" + name + " has no English twin resources/english/" + name);
      continue;
    }
    for (auto& p : rccheck::CompareScripts(g, rccheck::ParseRcScript(english), "resources/english/" + name,
                                           "resources/" + name))
      problems.push_back(p);
  }
  // The English program includes the twin of each script with texts, and every other script as it is.
  std::string germanProgram, englishProgram;
  if (!ReadFile(root / "app" / "Tischrund.rc", germanProgram) ||
      !ReadFile(root / "app" / "TischrundEnglish.rc", englishProgram)) {
    problems.push_back("app/Tischrund.rc or app/TischrundEnglish.rc cannot be read");
  } else {
    const auto germanIncludes = rccheck::ParseRcScript(germanProgram).includes;
    const auto englishIncludes = rccheck::ParseRcScript(englishProgram).includes;
    const std::set<std::string> included(englishIncludes.begin(), englishIncludes.end());
    for (const std::string& include : germanIncludes) {
      const std::string wanted =
          withTexts.count(include) ? "resources/english/" + include.substr(std::string("resources/").size()) : include;
      if (!included.count(wanted))
        problems.push_back("app/TischrundEnglish.rc does not include " + wanted + " (Tischrund.rc has " + include + ")");
    }
    for (const std::string& include : englishIncludes)
      if (withTexts.count(include))
        problems.push_back("app/TischrundEnglish.rc includes the German texts of " + include);
  }
  // The keys the menus show against the accelerator tables the program loads with each menu bar.
  std::string accelerators;
  if (!ReadFile(root / "resources" / "accelerators.rc", accelerators)) {
    problems.push_back("resources/accelerators.rc cannot be read");
  } else {
    const auto tables = rccheck::ParseAccelerators(accelerators);
    const std::pair<const char*, const char*> menuTables[] = {
        {"Skatmenu", "IDA_SKAT"}, {"Dokomenu", "IDA_DOKO"}, {"Schafmenu", "IDA_SCHAF"}};
    for (const char* menus : {"resources/menus.rc", "resources/english/menus.rc"}) {
      std::string text;
      ReadFile(root / menus, text);
      const rccheck::RcScript script = rccheck::ParseRcScript(text);
      for (const auto& [menu, table] : menuTables) {
        const auto m = script.resources.find(menu);
        const auto t = tables.find(table);
        if (m == script.resources.end() || t == tables.end()) {
          problems.push_back(std::string(menus) + " or resources/accelerators.rc lacks " + menu + " or " + table);
          continue;
        }
        for (auto& p : rccheck::CheckMenuKeys(m->second, menu, t->second, table, menus)) problems.push_back(p);
      }
    }
  }
  for (const auto& p : problems) std::cerr << (lenient ? "rccheck (not yet enforced): " : "rccheck: ") << p << "\n";
  if (!problems.empty() && !lenient) return 1;
  std::ofstream(stamp) << problems.size() << " problems\n";
  return 0;
}
