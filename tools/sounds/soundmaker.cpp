// soundmaker [--english] <phrase table> <output folder> <resource script>
// Makes the sound library's wave files (11025 Hz, mono, 8-bit PCM) into <output folder>/sounds/: the
// phrases spoken by espeak-ng in six voices, the plain sounds and the hums made by sox; then writes the
// library's resource script. Runs a few makers at a time; the script is written last, only when every
// file was made.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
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

bool Make(const SoundFile& sound, const fs::path& folder) {
  const std::string target = (folder / sound.file).string();
  if (sound.kind == PhraseKind::Noise) {
    std::vector<std::string> a = SoxTo("", target);
    AppendWords(a, sound.text);
    return Run(a);
  }
  const VoiceSound& voice = VoiceOfSet(sound.set, sound.english);
  if (sound.kind == PhraseKind::Hum) {
    std::vector<std::string> a = SoxTo("", target);
    const std::string length = sound.text;
    AppendWords(a, "synth " + length + " sine " + std::to_string(voice.humHz) + " tremolo 6 30 fade q 0.04 " + length +
                       " 0.15 vol 0.5");
    return Run(a);
  }
  const std::string spoken = target + ".speech.wav";
  const bool ok = Run({"espeak-ng", "-v", voice.variant, "-p", std::to_string(voice.pitch), "-s",
                       std::to_string(voice.speed), "-w", spoken, sound.text}) &&
                  Run([&] {
                    std::vector<std::string> a = SoxTo(spoken, target);
                    a.push_back("vol");
                    a.push_back("0.85");
                    return a;
                  }());
  std::error_code ignored;
  fs::remove(spoken, ignored);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // --english: the English library (Sounds2.dll), its voices and ids.
  const bool english = argc > 1 && std::string(argv[1]) == "--english";
  if (english) {
    --argc;
    ++argv;
  }
  if (argc != 4) {
    std::fprintf(stderr, "usage: soundmaker [--english] <phrase table> <output folder> <resource script>\n");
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

  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex report;
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&] {
      for (std::size_t i = next++; i < plan.files.size() && !failed; i = next++) {
        if (Make(plan.files[i], folder)) continue;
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
