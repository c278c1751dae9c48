// SPDX-License-Identifier: GPL-3.0-or-later
// `cmake --install` lays the game out as a desktop program (the binary, its data, a desktop
// entry, icons, software-centre metadata and a manual page), and the installed binary, staged
// somewhere it was never configured for and started by name from another folder, finds its
// own data rather than the source tree's.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "platform/data_paths.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs a command with its output (both streams) in `output`, in the working folder `cwd`.
int Spawn(std::vector<std::string> args, const fs::path& output, const fs::path& cwd = {}) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  pid_t pid = 0;
  int status = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A PNG's width and height, from its header.
std::array<int, 2> PngSize(const fs::path& file) {
  std::string bytes = Slurp(file);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto word = [&](std::size_t at) {
    int v = 0;
    for (std::size_t i = at; i < at + 4; ++i) v = v * 256 + static_cast<unsigned char>(bytes[i]);
    return v;
  };
  return {word(16), word(20)};
}

struct Install : ::testing::Test {
  fs::path work = fs::temp_directory_path() / ("bv-install-" + std::to_string(getpid()));
  fs::path stage = work / "stage";
  // The prefix the files are installed for; they land under the stage, as a package build has them.
  fs::path prefix = "/opt/bleu-vert-test";
  fs::path root = stage / prefix.relative_path();
  // Where the build's layout puts the binary and the data under the prefix.
  fs::path binary = root / BV_INSTALL_BINDIR / "bleu-vert";
  fs::path data = root / BV_INSTALL_DATADIR;
  fs::path log = work / "log";

  void SetUp() override {
    fs::remove_all(work);
    fs::create_directories(work);
    ASSERT_EQ(Spawn({"env", "DESTDIR=" + stage.string(), "cmake", "--install", fs::path(BV_BINARY).parent_path().string(),
                     "--prefix", prefix.string(), "--strip"},
                    log),
              0)
        << Slurp(log);
  }
  void TearDown() override { fs::remove_all(work); }
};

TEST_F(Install, PutsEveryFileWhereADesktopLooks) {
  EXPECT_TRUE(fs::is_regular_file(binary));
  for (const char* file : {"scenes/menu.xml", "lang/menu.xml", "settings.xml", "audio/theme.ogg", "games/ocean.xml", "games/forest.xml"})
    EXPECT_TRUE(fs::is_regular_file(data / file)) << file;
  for (const char* file : {"share/applications/bleu-vert.desktop", "share/icons/hicolor/scalable/apps/bleu-vert.svg",
                           "share/metainfo/bleu_vert.metainfo.xml", "share/man/man6/bleu-vert.6",
                           "share/doc/bleu-vert/README.md"})
    EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
  for (int size : {48, 64, 128, 256}) {
    std::string dir = std::to_string(size) + "x" + std::to_string(size);
    EXPECT_EQ(PngSize(root / "share/icons/hicolor" / dir / "apps/bleu-vert.png"), (std::array{size, size})) << dir;
  }
  // Documentation and the build tree's own files stay out of the data.
  EXPECT_FALSE(fs::exists(data / "README.md"));
  EXPECT_FALSE(fs::exists(binary.parent_path() / bv::kSourceDataMarker));

  std::string entry = Slurp(root / "share/applications/bleu-vert.desktop");
  for (const char* line : {"\nName=Bleu & Vert\n", "\nExec=bleu-vert\n", "\nIcon=bleu-vert\n",
                           "\nStartupWMClass=bleu-vert\n", "\nKeywords[fr]="})
    EXPECT_NE(entry.find(line), std::string::npos) << line;
}

// The menus of the desktops the game is packaged for read the entry as their validator does.
TEST_F(Install, TheDesktopEntryIsValid) {
  EXPECT_EQ(Spawn({"desktop-file-validate", (root / "share/applications/bleu-vert.desktop").string()}, log), 0)
      << Slurp(log);
  EXPECT_EQ(Slurp(log), "");
}

// The game has no web site and no bug tracker: its desktop files, documents and the settings
// of its pages point to no made-up address.
TEST_F(Install, NoDesktopFileOrDocumentNamesAMadeUpAddress) {
  for (const fs::path& file : {root / "share/applications/bleu-vert.desktop", root / "share/metainfo/bleu_vert.metainfo.xml",
                               root / "share/man/man6/bleu-vert.6", root / "share/doc/bleu-vert/README.md", data / "settings.xml"}) {
    ASSERT_TRUE(fs::is_regular_file(file)) << file;
    EXPECT_EQ(Slurp(file).find("example."), std::string::npos) << file;
  }
}

TEST_F(Install, TheSoftwareCentreMetadataIsValid) {
  EXPECT_EQ(Spawn({"appstream-util", "validate-relax", "--nonet",
                   (root / "share/metainfo/bleu_vert.metainfo.xml").string()},
                  log),
            0)
      << Slurp(log);
}

TEST_F(Install, TheStagedGameStartedByNameFromElsewhereUsesItsOwnData) {
  std::string bytes = Slurp(binary);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.find(BV_SOURCE_DIR "/data"), std::string::npos) << "the source tree's data path is in the binary";

  fs::path elsewhere = work / "elsewhere";
  fs::create_directories(elsewhere);
  std::string path = binary.parent_path().string() + ":" + (getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin");
  EXPECT_EQ(Spawn({"env", "PATH=" + path, "bleu-vert", "--headless", "--frames", "5", "--system-language", "en",
                   "--data-dir", (work / "store").string(), "--export-preferences", "-"},
                  log, elsewhere),
            0)
      << Slurp(log);
  std::string out = Slurp(log);
  EXPECT_NE(out.find("[debug] Data folder: " + data.string() + "\n"), std::string::npos) << out;
  EXPECT_NE(out.find("?Langue\tstring\ttrue"), std::string::npos) << out;
}

TEST_F(Install, AStagedCopyWithoutItsScenesFailsAndNamesWhatIsMissing) {
  fs::remove_all(data / "scenes");
  EXPECT_EQ(Spawn({binary.string(), "--headless", "--frames", "1", "--data-dir",
                   (work / "store").string()},
                  log),
            1);
  std::string out = Slurp(log);
  EXPECT_EQ(out, "bleu-vert: the game's data folder " + data.string() +
                     " is incomplete: it has no scenes/ folder\n");
}

// The text between the first `after` and the next `before`; empty when either is missing.
std::string Between(const std::string& text, const std::string& after, const std::string& before) {
  std::size_t start = text.find(after);
  if (start == std::string::npos) return {};
  start += after.size();
  std::size_t end = text.find(before, start);
  return end == std::string::npos ? std::string() : text.substr(start, end - start);
}

// The version is written in several files that ship; they must all name the one being built.
TEST(PackagingFiles, NameTheVersionBeingBuilt) {
  std::string version = bv::GameVersion();
  fs::path source = BV_SOURCE_DIR;
  std::string metainfo = Slurp(source / "packaging/bleu_vert.metainfo.xml");
  EXPECT_EQ(Between(metainfo, "<release version=\"", "\""), version) << "the newest release of the metainfo";
  std::string manual = Slurp(source / "packaging/bleu-vert.6");
  EXPECT_EQ(Between(manual.substr(0, manual.find('\n')), "\"bleu-vert ", "\""), version) << "the manual's header";
  std::string changelog = Slurp(source / "debian/changelog");
  EXPECT_EQ(changelog.rfind("bleu-vert (", 0), 0u);
  EXPECT_EQ(Between(changelog, "bleu-vert (", ")"), version) << "the first entry of debian/changelog";
}

// Whether a bold line of the manual (an option's heading) names the option, given as the manual
// writes it, with escaped dashes.
bool ManualHeads(const std::string& manual, const std::string& escaped) {
  std::istringstream lines(manual);
  for (std::string line; std::getline(lines, line);) {
    std::size_t at = line.find(" " + escaped);
    if (line.rfind(".B", 0) != 0 || at == std::string::npos) continue;
    std::size_t end = at + 1 + escaped.size();
    if (end == line.size() || line[end] == ' ' || line[end] == '"' || line[end] == ',') return true;
  }
  return false;
}

// The manual page is written by hand beside the built-in help; an option missing from it is
// an option a packaged game's users cannot look up.
TEST(PackagingFiles, TheManualPageHasAHeadingForEveryOptionOfTheHelp) {
  std::string manual = Slurp(fs::path(BV_SOURCE_DIR) / "packaging/bleu-vert.6");
  std::istringstream help(bv::app::Usage());
  int options = 0;
  for (std::string word; help >> word;) {
    if (word.rfind("--", 0) != 0 || word.size() < 3 || !std::isalpha(static_cast<unsigned char>(word[2]))) continue;
    word = word.substr(0, word.find_first_of("=,.)"));
    std::string escaped;
    for (char c : word) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_TRUE(ManualHeads(manual, escaped)) << word;
    ++options;
  }
  EXPECT_GT(options, 10) << "the help's options were not found";
}

// The project has no mailbox: the package's maintainer is a plainly local address unless the
// builder names one through DEBFULLNAME and DEBEMAIL, as Debian's own tools read them.
TEST(PackageMaintainer, IsTheLocalAddressUnlessTheBuilderNamesOne) {
  struct Case {
    std::vector<std::string> env;  // for env(1): what is set and unset
    std::string maintainer;
  };
  const Case cases[] = {
      {{"-u", "DEBFULLNAME", "-u", "DEBEMAIL"}, "Bleu & Vert team <bleu-vert@localhost>"},
      {{"DEBFULLNAME=Ana Lopez", "DEBEMAIL=ana@lopez.test"}, "Ana Lopez <ana@lopez.test>"},
      {{"-u", "DEBFULLNAME", "DEBEMAIL=Bo Li <bo@li.test>"}, "Bo Li <bo@li.test>"},
      {{"-u", "DEBFULLNAME", "DEBEMAIL=cy@cy.test"}, "Bleu & Vert team <cy@cy.test>"},
  };
  const fs::path source = BV_SOURCE_DIR;
  for (const char* file : {"debian/control", "debian/changelog"})
    EXPECT_EQ(Slurp(source / file).find("example."), std::string::npos) << file;
  const fs::path work = fs::temp_directory_path() / ("bv-maintainer-" + std::to_string(getpid()));
  for (const Case& c : cases) {
    fs::remove_all(work);
    fs::create_directories(work / "debian");
    for (const char* file : {"control", "changelog"}) fs::copy_file(source / "debian" / file, work / "debian" / file);
    std::vector<std::string> args{"env"};
    args.insert(args.end(), c.env.begin(), c.env.end());
    args.push_back((source / "scripts/set-maintainer").string());
    args.push_back(work.string());
    ASSERT_EQ(Spawn(args, work / "log"), 0) << Slurp(work / "log");
    const std::string control = Slurp(work / "debian/control"), changelog = Slurp(work / "debian/changelog");
    EXPECT_NE(control.find("\nMaintainer: " + c.maintainer + "\n"), std::string::npos) << control;
    EXPECT_NE(changelog.find("\n -- " + c.maintainer + "  "), std::string::npos) << changelog;
    EXPECT_EQ(control.find("localhost") == std::string::npos, c.maintainer.find("localhost") == std::string::npos);
  }
  fs::remove_all(work);
}

}  // namespace
