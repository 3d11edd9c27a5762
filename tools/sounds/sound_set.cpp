/*
 * Turns phrases into the list of wave files to make and a map from sound id to file name, then
 * writes that map as a resource script and reads it back. The planner decides ids and names; the
 * writer and the reader share one line format, so a change to one must be matched in the other.
 * Nothing here keeps state between calls or touches the disk.
 */
#include "tools/sounds/sound_set.h"

#include <sstream>

#include "world/sound_rules.h"

namespace {

constexpr VoiceSound kVoices[kVoiceSetCount] = {
    {"de+f1", 50, 165, 175}, {"de+f2", 68, 150, 235}, {"de+f4", 95, 175, 290},
    {"de+m2", 22, 155, 90},  {"de+m3", 45, 140, 114}, {"de+m7", 75, 180, 149},
};
constexpr VoiceSound kEnglishVoices[kVoiceSetCount] = {
    {"en+f1", 50, 165, 175}, {"en+f2", 68, 150, 235}, {"en+f4", 95, 175, 290},
    {"en+m2", 22, 155, 90},  {"en+m3", 45, 140, 114}, {"en+m7", 75, 180, 149},
};

// The voice set whose base is 1000 in the German library: its ids are the events themselves.
constexpr int kPlainVoiceSet = 3;

std::string NameOf(const std::string& file) { return std::string(kSoundFolder) + "\\" + file; }

}  // namespace

// The set must be 0 to kVoiceSetCount - 1, as it indexes the table directly; the -1 of a noise
// must not come here.
const VoiceSound& VoiceOfSet(int set, bool english) { return english ? kEnglishVoices[set] : kVoices[set]; }

SoundSetPlan PlanSoundSet(const std::vector<Phrase>& phrases, bool english) {
  SoundSetPlan plan;
  const std::string prefix = english ? "e" : "";
  for (const Phrase& phrase : phrases) {
    const std::string shared = prefix + std::to_string(phrase.event) + ".wav";
    // A noise is listed once, ahead of the loop, which then only points each voice's id at this
    // file.
    if (phrase.kind == PhraseKind::Noise) plan.files.push_back({shared, phrase.kind, phrase.text, -1, english});
    for (int set = 0; set < kVoiceSetCount; ++set) {
      // Taking off 1000 lets the base 1000 leave an event as it is, while event 1505 on the base
      // 11000 becomes 11505.
      const int id = phrase.event + VoiceSetBase(set, english) - 1000;
      if (phrase.kind == PhraseKind::Noise) {
        plan.names[id] = NameOf(shared);
        continue;
      }
      const std::string file = prefix + std::to_string(id) + ".wav";
      plan.files.push_back({file, phrase.kind, phrase.text, set, english});
      plan.names[id] = NameOf(file);
    }
    // A sound played by its event alone (a test button, a plain sound) has the event as its id: in the
    // German library that is the fourth voice's id; the English one names it the same way.
    plan.names.emplace(phrase.event, plan.names.at(phrase.event + VoiceSetBase(kPlainVoiceSet, english) - 1000));
  }
  return plan;
}

std::string SoundLibraryScript(const SoundSetPlan& plan) {
  std::ostringstream out;
  out << "// Made by soundmaker from the phrase table: the sound library's string table (sound id -> wave\n"
         "// file below the program's folder) and the data resource 1280 that lets the shuffle and card\n"
         "// sounds play their variants.\n"
         "STRINGTABLE\nBEGIN\n";
  // The map hands out its ids in rising order, so equal plans give equal scripts.
  for (const auto& [id, name] : plan.names) {
    out << "  " << id << ", \"";
    for (const char c : name) {
      if (c == '\\') out << '\\';
      out << c;
    }
    out << "\"\n";
  }
  out << "END\n\n1280 RCDATA { 1 }\n";
  return out.str();
}

std::map<int, std::string> ReadSoundLibraryStrings(const std::string& script) {
  std::map<int, std::string> names;
  std::istringstream in(script);
  std::string line;
  bool inTable = false;
  while (std::getline(in, line)) {
    if (line == "BEGIN") inTable = true;
    if (line == "END") inTable = false;
    const std::size_t comma = line.find(", \"");
    // The size test keeps the opening quote from passing as the closing one; an empty name between
    // two quotes is the shortest accepted.
    if (!inTable || comma == std::string::npos || line.size() < comma + 4 || line.back() != '"') continue;
    std::string name;
    for (std::size_t i = comma + 3; i + 1 < line.size(); ++i) {
      if (line[i] == '\\') ++i;
      name += line[i];
    }
    // stoi skips the indent; of an id given twice the later name stays.
    names[std::stoi(line.substr(0, comma))] = name;
  }
  return names;
}
