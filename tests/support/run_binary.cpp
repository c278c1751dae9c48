// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/run_binary.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// Runs the game's binary as a child process with its output caught in files, and hands back its
// exit status and text. RunGame merges the caller's settings over the inherited environment and
// deletes its own folder at the end, so files a test wants to keep belong in a ScratchFolder.
// Around a run, AddImport extends the argument list beforehand, and ReadExportedStore parses a
// store file into the map that StoredInt and StoredText search.
extern char** environ;

namespace bv::test {

namespace {
std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
// One entry a name, the last given, in the order the names first came.
std::vector<std::string> LastOfEachName(const std::vector<std::string>& entries) {
  std::vector<std::string> kept;
  for (const std::string& entry : entries) {
    // The '=' is kept in the name, so "DATA=" cannot match an entry that starts with "DATA_HOME=".
    const std::string name = entry.substr(0, entry.find('=') + 1);
    auto same = std::find_if(kept.begin(), kept.end(), [&](const std::string& k) { return k.rfind(name, 0) == 0; });
    if (same != kept.end()) *same = entry;
    else kept.push_back(entry);
  }
  return kept;
}

}  // namespace

RunResult RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env,
                  const std::filesystem::path& workDir) {
  static int counter = 0;
  // The process id separates test processes running at once, the counter the runs within one
  // process.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("bv-run-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(dir);
  std::filesystem::path out = dir / "out";
  std::filesystem::path err = dir / "err";

  const char* other = std::getenv("BV_TEST_BINARY");
  std::vector<std::string> all = {other && *other ? other : BV_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of `all`, which must not change or grow until the spawn.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  // The run keeps to the folder of its own: its picture cache and, without --data-dir, its
  // store go there rather than into the real home. The caller's settings come last and win.
  std::vector<std::string> envs;
  for (char** e = environ; *e; ++e) envs.emplace_back(*e);
  envs.push_back("XDG_CACHE_HOME=" + (dir / "cache").string());
  envs.push_back("XDG_DATA_HOME=" + (dir / "data").string());
  envs.insert(envs.end(), env.begin(), env.end());
  // Merging comes before the pointers are taken, since it replaces the strings they would point
  // to.
  envs = LastOfEachName(envs);
  std::vector<char*> envp;
  for (auto& e : envs) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Output goes to files, not pipes, so a talkative child cannot block on a full pipe while the
  // parent sits in waitpid.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // Actions run in the order added: the output files are opened before the folder changes.
  if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
  pid_t pid = 0;
  RunResult result;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, the same status as one that could not be spawned.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = Slurp(out);
  result.err = Slurp(err);
  std::filesystem::remove_all(dir);
  return result;
}

ScratchFolder::ScratchFolder(const std::string& prefix) {
  static int counter = 0;
  path_ = std::filesystem::temp_directory_path() /
          (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;  // a folder already gone is no fault of the test
  std::filesystem::remove_all(path_, ignored);
}

void AddImport(std::vector<std::string>& args, const std::filesystem::path& file, const std::vector<std::string>& lines) {
  // The stream closes on return, so the lines are on file before the caller starts the game.
  std::ofstream in(file);
  for (const std::string& line : lines) in << line << "\n";
  args.push_back("--import-preferences");
  args.push_back(file.string());
}

ExportedStore ReadExportedStore(const std::filesystem::path& file) {
  ExportedStore store;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string key, type, value;
    std::getline(words, key, '\t');
    std::getline(words, type, '\t');
    // The value is the whole rest of the line, further tabs included.
    std::getline(words, value);
    store[key] = {type, value};
  }
  return store;
}

int StoredInt(const ExportedStore& store, const std::string& key) {
  auto it = store.find(key);
  // Text that does not start with a number gives 0, and "80.5" gives 80.
  return it == store.end() ? -1 : std::atoi(it->second.value.c_str());
}

std::string StoredText(const ExportedStore& store, const std::string& key) {
  auto it = store.find(key);
  return it == store.end() ? "" : it->second.value;
}

}  // namespace bv::test
