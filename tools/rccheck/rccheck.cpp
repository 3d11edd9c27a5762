// Checks the English program's resource scripts against the German ones (rc_check.h) and the English
// program's resource script against the German program's: every German script with texts has its twin in
// resources/english/ and the English program includes that twin where the German one includes the script.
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
  for (const auto& p : problems) std::cerr << (lenient ? "rccheck (not yet enforced): " : "rccheck: ") << p << "\n";
  if (!problems.empty() && !lenient) return 1;
  std::ofstream(stamp) << problems.size() << " problems\n";
  return 0;
}
