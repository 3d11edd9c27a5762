// The sound library as the generator makes it: the six voices (espeak-ng variant, pitch and speed, the
// pitch of their hum), the wave files to make from the phrase table, the string table from sound id to
// file name, and the library's resource script.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/sounds/phrase_table.h"

struct VoiceSound {
  const char* variant;  // espeak-ng's voice with this variant ("de+f1"; "en+f1" for the English library)
  int pitch;            // espeak-ng 0..99
  int speed;            // words a minute
  int humHz;            // the pitch of the voice's hum
};
// Sets 0 to 2 are women's voices, 3 to 5 men's, each with a pitch and a speed of its own; the English
// library's voices speak English with the same pitches and speeds.
const VoiceSound& VoiceOfSet(int set, bool english = false);

// Every file goes below the program's folder as "sounds\<file>".
constexpr char kSoundFolder[] = "sounds";

struct SoundFile {
  std::string file;  // "11018.wav"
  PhraseKind kind = PhraseKind::Say;
  std::string text;
  int set = -1;  // the voice of a spoken phrase or a hum; -1 for a noise
  bool english = false;  // spoken by the English voice of the set
};

struct SoundSetPlan {
  std::vector<SoundFile> files;
  std::map<int, std::string> names;  // sound id -> "sounds\11018.wav"
};
// Every event has an id in each of the six voice sets: a spoken phrase and a hum a file per set, a noise
// one file that all its ids name. The English library (Sounds2.dll) has the English voice bases (5000
// higher) and its files begin with "e", so that both libraries' files lie in the same folder.
SoundSetPlan PlanSoundSet(const std::vector<Phrase>& phrases, bool english = false);

// The library's resource script: the string table and the data resource 1280.
std::string SoundLibraryScript(const SoundSetPlan& plan);
// The string table back from such a script (the test of what the generator made).
std::map<int, std::string> ReadSoundLibraryStrings(const std::string& script);
