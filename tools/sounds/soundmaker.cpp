// soundmaker [--english] [--cache <folder>] <phrase table> <output folder> <resource script>
// Makes the sound library's wave files (11025 Hz, mono, 8-bit PCM) into <output folder>/sounds/: the
// phrases spoken by espeak-ng in six voices, the plain sounds and the hums made by sox; then writes the
// library's resource script. Runs a few makers at a time; the script is written last, only when every
// file was made.
// --cache: a wave file is also kept in <folder>, under a key made of the commands that make it and the
// versions of espeak-ng and sox. A later run (another build of the same tree) copies a kept file instead
// of speaking it again: the same commands of the same programs make the same file.
#include <fcntl.h>
#include <unistd.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/sounds/phrase_table.h"
#include "tools/sounds/sound_set.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs a program with these arguments (no shell); true when it ended with 0.
bool Run(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return false;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// sox's arguments for an 11025 Hz mono 8-bit wave file, repeatable (no random dither).
std::vector<std::string> SoxTo(const std::string& input, const std::string& output) {
  std::vector<std::string> a = {"sox", "-R"};
  if (input.empty()) {
    a.push_back("-n");
  } else {
    a.push_back(input);
  }
  for (const char* s : {"-r", "11025", "-c", "1", "-b", "8", "-e", "unsigned-integer"}) a.push_back(s);
  a.push_back(output);
  return a;
}

void AppendWords(std::vector<std::string>& arguments, const std::string& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) arguments.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// The commands that make one wave file, with kOutput for the file and kSpeech for espeak-ng's own.
constexpr const char* kOutput = "<output>";
constexpr const char* kSpeech = "<speech>";
using Recipe = std::vector<std::vector<std::string>>;

Recipe RecipeOf(const SoundFile& sound) {
  if (sound.kind == PhraseKind::Noise) {
    std::vector<std::string> a = SoxTo("", kOutput);
    AppendWords(a, sound.text);
    return {a};
  }
  const VoiceSound& voice = VoiceOfSet(sound.set, sound.english);
  if (sound.kind == PhraseKind::Hum) {
    std::vector<std::string> a = SoxTo("", kOutput);
    const std::string length = sound.text;
    AppendWords(a, "synth " + length + " sine " + std::to_string(voice.humHz) + " tremolo 6 30 fade q 0.04 " + length +
                       " 0.15 vol 0.5");
    return {a};
  }
  std::vector<std::string> volume = SoxTo(kSpeech, kOutput);
  volume.push_back("vol");
  volume.push_back("0.85");
  return {{"espeak-ng", "-v", voice.variant, "-p", std::to_string(voice.pitch), "-s", std::to_string(voice.speed),
           "-w", kSpeech, sound.text},
          volume};
}

bool Make(const Recipe& recipe, const std::string& target) {
  const std::string spoken = target + ".speech.wav";
  bool ok = true;
  for (std::vector<std::string> command : recipe) {
    for (std::string& a : command) {
      if (a == kOutput) a = target;
      if (a == kSpeech) a = spoken;
    }
    if (!(ok = Run(command))) break;
  }
  std::error_code ignored;
  fs::remove(spoken, ignored);
  return ok;
}

// What a program prints of its version (empty when it cannot be run).
std::string VersionOf(const char* command) {
  std::string text;
  if (FILE* pipe = popen(command, "r")) {
    std::array<char, 256> buffer;
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) text += buffer.data();
    pclose(pipe);
  }
  return text;
}

// The cache's name of a file: a 64-bit FNV-1a hash of the tools' versions and the recipe.
std::string CacheKey(const std::string& versions, const Recipe& recipe) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto add = [&hash](const std::string& text) {
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    hash = (hash ^ 0xff) * 1099511628211ull;  // ends each part, so that no two recipes read alike
  };
  add(versions);
  for (const std::vector<std::string>& command : recipe) {
    for (const std::string& a : command) add(a);
    add("\n");
  }
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.wav", static_cast<unsigned long long>(hash));
  return name;
}

// Makes the file, or copies it from the cache when the cache (not empty) keeps it; a file made anew is
// kept there too, written under a name of its own and renamed, so that builds beside each other never
// read half a file.
bool MakeOrCopy(const SoundFile& sound, const fs::path& folder, const fs::path& cache, const std::string& versions) {
  const std::string target = (folder / sound.file).string();
  const Recipe recipe = RecipeOf(sound);
  if (cache.empty()) return Make(recipe, target);
  const fs::path kept = cache / CacheKey(versions, recipe);
  std::error_code error;
  if (fs::is_regular_file(kept, error) && fs::copy_file(kept, target, fs::copy_options::overwrite_existing, error))
    return true;
  if (!Make(recipe, target)) return false;
  const fs::path part = kept.string() + "." + std::to_string(getpid()) + "." + sound.file + ".part";
  if (fs::copy_file(target, part, fs::copy_options::overwrite_existing, error)) fs::rename(part, kept, error);
  if (error) fs::remove(part, error);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // --english: the English library (Sounds2.dll), its voices and ids.
  const bool english = argc > 1 && std::string(argv[1]) == "--english";
  if (english) {
    --argc;
    ++argv;
  }
  fs::path cache;
  if (argc > 2 && std::string(argv[1]) == "--cache") {
    cache = argv[2];
    argc -= 2;
    argv += 2;
  }
  if (argc != 4) {
    std::fprintf(stderr, "usage: soundmaker [--english] [--cache <folder>] <phrase table> <output folder> <resource script>\n");
    return 2;
  }
  std::vector<Phrase> phrases;
  std::string error;
  if (!ReadPhraseTable(argv[1], phrases, error)) {
    std::fprintf(stderr, "soundmaker: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  const SoundSetPlan plan = PlanSoundSet(phrases, english);
  const fs::path folder = fs::path(argv[2]) / kSoundFolder;
  std::error_code made;
  fs::create_directories(folder, made);
  if (made) {
    std::fprintf(stderr, "soundmaker: cannot make %s\n", folder.string().c_str());
    return 1;
  }

  std::string versions;
  if (!cache.empty()) {
    std::error_code ignored;
    fs::create_directories(cache, ignored);
    versions = VersionOf("espeak-ng --version 2>&1") + VersionOf("sox --version 2>&1");
  }

  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex report;
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&] {
      for (std::size_t i = next++; i < plan.files.size() && !failed; i = next++) {
        if (MakeOrCopy(plan.files[i], folder, cache, versions)) continue;
        failed = true;
        const std::lock_guard<std::mutex> lock(report);
        std::fprintf(stderr, "soundmaker: could not make %s (are espeak-ng and sox installed?)\n",
                     plan.files[i].file.c_str());
      }
    });
  }
  for (std::thread& t : threads) t.join();
  if (failed) return 1;

  std::ofstream script(argv[3], std::ios::binary | std::ios::trunc);
  script << SoundLibraryScript(plan);
  if (!script) {
    std::fprintf(stderr, "soundmaker: cannot write %s\n", argv[3]);
    return 1;
  }
  std::printf("soundmaker: %zu wave files, %zu sound ids\n", plan.files.size(), plan.names.size());
  return 0;
}
