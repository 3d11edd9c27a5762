// The phrase table and the sound library that the generator made from it: the table holds every event
// that the sound rules name and every bid call, and every sound id that the variant and voice rules make
// of them has a string whose file exists and is an 11025 Hz mono PCM wave file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "games/skat/skat_table_controller.h"
#include "tools/sounds/phrase_table.h"
#include "tools/sounds/sound_set.h"
#include "world/sound_rules.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

std::vector<Phrase> PhraseTable(const char* path = TISCH_PHRASE_TABLE) {
  std::vector<Phrase> phrases;
  std::string error;
  EXPECT_TRUE(ReadPhraseTable(path, phrases, error)) << error;
  return phrases;
}

void AddRange(std::set<int>& events, int first, int last) {
  for (int e = first; e <= last; ++e) events.insert(e);
}

// The events that the tables sound: every event the play rules list, every variant the variant rules can
// choose, the suit calls of the alternative suit names, the lead-in, the events the four-player tables
// send, and the bid calls of all three ladders.
std::set<int> NamedEvents() {
  std::set<int> events = {1430, 1599, 1532, 1533, 1704, 1705, 1633, 1637, 1639,        1642,
                          1643, 1752, 1753, 1638, 1738, 1739, 1565, 1566, kLeadInEvent};
  AddRange(events, 1500, 1517);
  AddRange(events, 1518, 1531);
  AddRange(events, 1518 + kAltSuitNamesOffset, 1521 + kAltSuitNamesOffset);
  AddRange(events, 1607, 1632);
  AddRange(events, 1634, 1636);
  AddRange(events, 1644, 1647);
  AddRange(events, 1654, 1661);
  AddRange(events, 1754, 1765);
  AddRange(events, 1707, 1751);
  for (const int e : {1549, 1600, 1601, 1602, 1603, 1604, 1605, 1640, 1641, 1648,
                      1650, 1651, 1700, 1701, 1702, 1703, 1782, 1784, 1786, 1789})
    events.insert(e);
  AddRange(events, 1770, 1773);
  AddRange(events, 1778, 1781);

  std::vector<int> sources(events.begin(), events.end());
  for (const int e : {1022, 1023, 1024, 1027}) sources.push_back(e);
  for (const int source : sources) {
    for (const bool english : {false, true}) {
      for (int room = 0; room <= 5; ++room) {
        for (const int last : {-1, 1552, 1553, 1582}) {
          VariantFacts facts{english, true, true, room, last};
          const int divisor = VariantDivisor(source, facts);
          for (int r = 0; r < divisor; ++r) events.insert(VariantOfIndex(source, r, facts));
        }
      }
    }
  }
  for (const std::int16_t grandOuvert : {24, 30, 36}) {
    SkatTableController::InstallBidLadder(grandOuvert);
    for (int i = 0; i < SkatBidLadderCount; ++i) events.insert(kBidCallEvents + SkatBidLadder[i]);
  }
  return events;
}

TEST(SoundLibrary, ThePhraseTableHoldsEveryEventOfTheRules) {
  std::set<int> inTable;
  for (const Phrase& phrase : PhraseTable()) {
    inTable.insert(phrase.event);
    EXPECT_FALSE(phrase.text.empty()) << phrase.event;
  }
  for (const int event : NamedEvents()) EXPECT_EQ(inTable.count(event), 1u) << "event " << event;
}

// The English library's table has every event of the German one (the words in English): the same events of
// the same kinds, the same noises and hums.
TEST(SoundLibrary, TheEnglishPhraseTableHasTheSameEvents) {
  const std::vector<Phrase> german = PhraseTable();
  const std::vector<Phrase> english = PhraseTable(TISCH_ENGLISH_PHRASE_TABLE);
  ASSERT_EQ(english.size(), german.size());
  std::map<int, Phrase> byEvent;
  for (const Phrase& phrase : english) byEvent[phrase.event] = phrase;
  for (const Phrase& phrase : german) {
    ASSERT_EQ(byEvent.count(phrase.event), 1u) << "event " << phrase.event;
    const Phrase& twin = byEvent[phrase.event];
    EXPECT_EQ(twin.kind, phrase.kind) << phrase.event;
    if (phrase.kind != PhraseKind::Say) { EXPECT_EQ(twin.text, phrase.text) << phrase.event; }
  }
}

// The English plan: ids on the English voice bases, English voices, and files of their own beside the German
// ones.
TEST(SoundLibrary, TheEnglishPlanHasItsOwnIdsVoicesAndFiles) {
  const std::vector<Phrase> phrases = {{1505, PhraseKind::Say, "Won! Very nice."},
                                       {1501, PhraseKind::Noise, "synth 1 pinknoise"}};
  const SoundSetPlan german = PlanSoundSet(phrases);
  const SoundSetPlan english = PlanSoundSet(phrases, true);
  EXPECT_EQ(english.names.at(16505), "sounds\\e16505.wav");
  EXPECT_EQ(english.names.at(6505), "sounds\\e6505.wav");
  EXPECT_EQ(english.names.at(16501), "sounds\\e1501.wav");
  EXPECT_EQ(english.names.count(11505), 0u);
  // A sound played by its event alone: the fourth voice's file, as in the German library.
  EXPECT_EQ(english.names.at(1505), english.names.at(6505));
  EXPECT_EQ(english.names.at(1501), "sounds\\e1501.wav");
  EXPECT_EQ(german.names.at(1505), "sounds\\1505.wav");
  std::set<std::string> germanFiles;
  for (const SoundFile& f : german.files) germanFiles.insert(f.file);
  for (const SoundFile& f : english.files) {
    EXPECT_EQ(germanFiles.count(f.file), 0u) << f.file;
    EXPECT_TRUE(f.english) << f.file;
  }
  EXPECT_STREQ(VoiceOfSet(0, true).variant, "en+f1");
  EXPECT_STREQ(VoiceOfSet(5, false).variant, "de+m7");
}

TEST(SoundLibrary, BadLinesOfThePhraseTableAreRefused) {
  const char* bad[] = {"1500 say Hallo",     "15x0\tsay\tHallo", "999\tsay\tHallo",
                       "1500\tshout\tHallo", "1500\tsay\t",      "1500\tsay\tHallo\n1500\tsay\tServus"};
  for (const char* content : bad) {
    std::vector<Phrase> phrases;
    std::string error;
    EXPECT_FALSE(ParsePhraseTable(content, phrases, error)) << content;
    EXPECT_FALSE(error.empty());
  }
  std::vector<Phrase> phrases;
  std::string error;
  ASSERT_TRUE(
      ParsePhraseTable("# words\n\n1501\tnoise\tsynth 1 pinknoise\r\n1500\tsay\tGuten Abend!\n", phrases, error));
  ASSERT_EQ(phrases.size(), 2u);
  EXPECT_EQ(phrases[0].kind, PhraseKind::Noise);
  EXPECT_EQ(phrases[0].text, "synth 1 pinknoise");
  EXPECT_EQ(phrases[1].text, "Guten Abend!");
}

// The format of a wave file: "RIFF" ... "WAVE" with its "fmt " chunk; empty when it is none.
struct WaveFormat {
  std::uint16_t format = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0;
  std::size_t dataBytes = 0;
};
bool ReadWaveFormat(const std::string& bytes, WaveFormat& wave) {
  auto u16 = [&](std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                  << 8);
  };
  auto u32 = [&](std::size_t at) { return static_cast<std::uint32_t>(u16(at) | u16(at + 2) << 16); };
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return false;
  bool hasFormat = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = u32(at + 4);
    if (bytes.compare(at, 4, "fmt ") == 0 && at + 24 <= bytes.size()) {
      wave.format = u16(at + 8);
      wave.channels = u16(at + 10);
      wave.rate = u32(at + 12);
      wave.bits = u16(at + 22);
      hasFormat = true;
    }
    if (bytes.compare(at, 4, "data") == 0) wave.dataBytes = size;
    at += 8 + size + (size & 1);
  }
  return hasFormat && wave.dataBytes > 0;
}

TEST(SoundLibrary, EveryIdOfEveryVoiceNamesAWaveFileThatExists) {
  const std::string folder = TISCH_SOUND_LIBRARY;
  const std::map<int, std::string> names = ReadSoundLibraryStrings(ReadFile(folder + "/Sounds.rc"));
  ASSERT_FALSE(names.empty());
  std::set<std::string> checked;
  for (const Phrase& phrase : PhraseTable()) {
    for (int set = 0; set < kVoiceSetCount; ++set) {
      const int id = phrase.event + VoiceSetBase(set, false) - 1000;
      const auto name = names.find(id);
      ASSERT_NE(name, names.end()) << "no string for sound id " << id;
      ASSERT_EQ(name->second.rfind("sounds\\", 0), 0u) << name->second;
      if (!checked.insert(name->second).second) continue;
      std::string path = folder + "/" + name->second;
      path[path.size() - name->second.size() + 6] = '/';
      WaveFormat wave;
      ASSERT_TRUE(ReadWaveFormat(ReadFile(path), wave)) << path;
      EXPECT_EQ(wave.format, 1) << path;  // PCM
      EXPECT_EQ(wave.channels, 1) << path;
      EXPECT_EQ(wave.rate, 11025u) << path;
      EXPECT_EQ(wave.bits, 8) << path;
    }
  }
  // Each voice speaks its own words; a noise is one file for every voice.
  EXPECT_NE(names.at(11505), names.at(1505));
  EXPECT_EQ(names.at(11501), names.at(1501));
}

// The generator with a cache: a second run makes the same files and the same script from the files the
// first one kept, though espeak-ng and sox now fail at everything but telling their version.
TEST(SoundLibrary, ASecondRunCopiesTheKeptFilesInsteadOfSpeaking) {
  namespace fs = std::filesystem;
  const fs::path work = fs::temp_directory_path() / ("soundmaker-cache-" + std::to_string(getpid()));
  fs::remove_all(work);
  fs::create_directories(work / "tools");
  std::ofstream(work / "phrases.txt") << "1500\tsay\tGuten Abend!\n1501\tnoise\tsynth 0.1 pinknoise\n"
                                      << "1502\thum\t0.2\n";
  for (const char* tool : {"espeak-ng", "sox"}) {
    const fs::path fake = work / "tools" / tool;
    std::ofstream(fake) << "#!/bin/sh\n[ \"$1\" = --version ] && PATH=\"" << std::getenv("PATH")
                        << "\" exec " << tool << " --version\nexit 1\n";
    fs::permissions(fake, fs::perms::owner_all);
  }
  const auto run = [&](const std::string& out, const std::string& path, const char* cache = "cache") {
    const std::string command = "PATH='" + path + "' '" TISCH_SOUNDMAKER "' --cache '" + (work / cache).string() +
                                "' '" + (work / "phrases.txt").string() + "' '" + (work / out).string() + "' '" +
                                (work / out / "Sounds.rc").string() + "' >/dev/null";
    return std::system(command.c_str());
  };
  ASSERT_EQ(run("first", std::getenv("PATH")), 0);
  ASSERT_NE(run("unkept", (work / "tools").string() + ":" + std::getenv("PATH"), "empty"), 0)
      << "the fake tools must fail: the test would prove nothing";
  fs::remove_all(work / "unkept");
  ASSERT_EQ(run("second", (work / "tools").string() + ":" + std::getenv("PATH")), 0);

  std::size_t files = 0;
  for (const fs::directory_entry& made : fs::directory_iterator(work / "first" / "sounds")) {
    const fs::path copy = work / "second" / "sounds" / made.path().filename();
    EXPECT_EQ(ReadFile(copy.string()), ReadFile(made.path().string())) << copy;
    ++files;
  }
  EXPECT_EQ(files, 13u);  // six voices speak, one noise, six hums
  EXPECT_EQ(ReadFile((work / "second" / "Sounds.rc").string()), ReadFile((work / "first" / "Sounds.rc").string()));
  fs::remove_all(work);
}

}  // namespace
