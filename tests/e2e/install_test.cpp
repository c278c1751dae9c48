// `cmake --install` lays the game out as a desktop program: the binary, its data, a desktop
// entry and an icon, and the installed binary finds its data.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

int Spawn(std::vector<std::string> args, const fs::path& output) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  int status = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Install, PutsTheGameWhereADesktopLooksAndTheInstalledGameRuns) {
  fs::path prefix = fs::temp_directory_path() / ("bv-install-" + std::to_string(getpid()));
  fs::remove_all(prefix);
  fs::path log = prefix.string() + ".log";
  ASSERT_EQ(Spawn({"cmake", "--install", fs::path(BV_BINARY).parent_path().string(), "--prefix", prefix.string()}, log), 0)
      << Slurp(log);
  for (const char* file : {"bin/bleu-vert", "share/bleu-vert/scenes/menu.xml", "share/bleu-vert/lang/menu.xml",
                           "share/bleu-vert/settings.xml", "share/bleu-vert/audio/theme.ogg",
                           "share/applications/bleu-vert.desktop", "share/icons/hicolor/scalable/apps/bleu-vert.svg"})
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  std::string entry = Slurp(prefix / "share/applications/bleu-vert.desktop");
  EXPECT_NE(entry.find("\nName=Bleu & Vert\n"), std::string::npos);
  EXPECT_NE(entry.find("\nExec=bleu-vert\n"), std::string::npos);
  EXPECT_NE(entry.find("\nIcon=bleu-vert\n"), std::string::npos);

  fs::path store = prefix / "store";
  EXPECT_EQ(Spawn({(prefix / "bin/bleu-vert").string(), "--headless", "--quiet", "--frames", "5", "--system-language",
                   "en", "--data-dir", store.string(), "--export-preferences", "-"},
                  log),
            0);
  EXPECT_NE(Slurp(log).find("?Langue\tstring\ttrue"), std::string::npos) << Slurp(log);
  fs::remove_all(prefix);
  fs::remove(log);
}

}  // namespace
