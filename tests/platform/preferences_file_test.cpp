// SPDX-License-Identifier: GPL-3.0-or-later
#include <pwd.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/preferences_directory.h"
#include "platform/preferences_test_support.h"

namespace bv {
namespace {

namespace fs = std::filesystem;
using testing_support::Float;
using testing_support::Int;
using testing_support::SameEntries;
using testing_support::String;
using testing_support::TempDir;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

// Checks the preferences store against real files in temporary directories. The usual path is to
// open a store, write, commit, close it, and then read the result through a second opening or a
// separate SQLite connection. A directory can be held by one open store at a time, so a store's
// scope must end before the next opening. Faults come from raw bytes, SQL, permission bits, a lock
// held by another connection and child processes killed while writing. The last tests check which
// directories the environment variables lead to.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The stream is a temporary, so the file is flushed and closed by the
// end of the statement, before a store opens it.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Gives the nine permission bits without the sticky bit. A path that cannot be looked up gives 0,
// which matches none of the modes expected here.
unsigned Mode(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 0777;
}

// Asserts the message is one sentence on one line that names `path`.
void ExpectOneSentenceNaming(const std::string& message, const fs::path& path) {
  EXPECT_THAT(message, HasSubstr("\"" + path.string() + "\""));
  EXPECT_THAT(message, EndsWith("."));
  // A full stop followed by a space would start a second sentence; the one inside
  // "preferences.sqlite3" does not count.
  EXPECT_THAT(message, Not(HasSubstr(". ")));
  EXPECT_THAT(message, Not(HasSubstr("\n")));
}

// Returns the message of a failed opening. An opening that succeeds marks the test as failed but
// does not stop it: the caller gets an empty string and goes on. Exceptions of other types pass
// through.
std::string OpenError(const fs::path& dir) {
  try {
    Preferences::Open(dir, nullptr);
  } catch (const PreferencesError& error) {
    return error.what();
  }
  ADD_FAILURE() << "opened " << dir;
  return {};
}

// Runs SQL on a database file through a connection of its own, as another program would.
class Connection {
 public:
  // SQLite creates the database on the first write when there is no such file; the "table of
  // another shape" case relies on that.
  explicit Connection(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
  ~Connection() { sqlite3_close(db_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  // Returns SQLite's result code. The string may hold several statements, which run in order until
  // one fails.
  int Run(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
  // The first column of the first row of a query, as a number; -1 when the query fails.
  long long Count(const std::string& sql) {
    long long n = -1;
    // Captures nothing, so it converts to the plain function pointer SQLite wants; the result
    // travels through the void pointer instead. An SQL NULL gives -1, and returning 0 tells SQLite
    // to go on.
    auto take = [](void* out, int, char** values, char**) {
      *static_cast<long long*>(out) = values[0] ? std::atoll(values[0]) : -1;
      return 0;
    };
    if (sqlite3_exec(db_, sql.c_str(), take, &n, nullptr) != SQLITE_OK) return -1;
    return n;
  }

 private:
  sqlite3* db_ = nullptr;
};

// A forked process running `body`, with a pipe on which the body reports to the test.
class Child {
 public:
  // Returns in the parent only. The child leaves through _exit, so it does not come back into the
  // test runner, run the parent's destructors or flush its copied output buffers. An exception
  // from the body becomes exit status 2.
  explicit Child(const std::function<void(int report)>& body) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      ::close(ends[0]);
      try {
        body(ends[1]);
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(0);
    }
    ::close(ends[1]);
    // The parent's copy of the write end is closed by now. Were it still open, Read would wait
    // forever after the child's exit, as the pipe would still have a writer.
    report_ = ends[0];
  }
  ~Child() {
    // A child still running when its test ends, even by a failed assertion, is killed and reaped
    // here.
    Kill();
    ::close(report_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Everything the child reports until it closes the pipe (exits) or, with `bytes`, that many.
  std::string Read(std::size_t bytes = std::string::npos) {
    std::string text;
    char buffer[256];
    while (text.size() < bytes) {
      // Asks for no more than is still missing, so Read(1) returns after one byte while the child
      // runs on.
      const ssize_t got = ::read(report_, buffer, std::min(sizeof buffer, bytes - text.size()));
      // 0 is the end of the pipe and a negative result an error; both return what has come so far.
      if (got <= 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
  }
  // Returns the raw wait status, which is 0 for a child that ended with _exit(0). Clearing the pid
  // makes a later Kill, such as the destructor's, do nothing instead of signalling a process
  // number that may have been given out again.
  int Wait() {
    int status = 0;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }
  void Kill() {
    if (pid_ <= 0) return;  // never kill(-1, ...): that signals every process
    ::kill(pid_, SIGKILL);
    // SIGKILL cannot be caught, so no destructor runs in the child. Waiting makes sure it is gone,
    // and its locks with it, before the test opens the same directory.
    Wait();
  }

 private:
  pid_t pid_ = -1;
  int report_ = -1;
};

// For use inside a child: a failed or short write ends the process with status 3.
void Report(int fd, const std::string& text) {
  if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(3);
}

TEST(PreferencesFile, CommittedWritesSurviveReopenAndUncommittedOnesDoNot) {
  const TempDir dir;
  // Values that a careless format would change: text that looks like a boolean, an empty string,
  // accented keys, a negative zero, and the smallest positive float (about 1.4e-45), which
  // rounding would turn into 0.
  const std::map<std::string, PrefValue> committed = {
      {"Dificulté", Int(2)},          {"?Langue", String("true")},
      {"Setting_Volume", Float(0.5f)}, {"PireEtatOcéan", Float(-0.0f)},
      {"Charger", String("")},         {"tiny", Float(std::bit_cast<float>(0x00000001u))},
  };
  {
    const auto store = Preferences::Open(dir.path(), nullptr);
    for (const auto& [key, value] : committed) testing_support::Put(*store, key, value);
    EXPECT_TRUE(SameEntries(store->All(), committed));
    store->Commit();
    // Left without a commit: this store reads the new values at once, yet after closing,
    // "Dificulté" must be 2 again and "Or" must be absent.
    store->SetInt("Dificulté", 0);
    store->SetString("Or", "not committed");
    EXPECT_EQ(store->GetInt("Dificulté"), 0);
    EXPECT_EQ(store->GetString("Or"), "not committed");
  }
  const auto reopened = Preferences::Open(dir.path(), nullptr);
  EXPECT_TRUE(SameEntries(reopened->All(), committed));
  // A key that holds an empty string is present, unlike a missing key.
  EXPECT_TRUE(reopened->Has("Charger"));
}

TEST(PreferencesFile, DirectoriesAndFilesAreCreatedForTheOwnerOnly) {
  const TempDir dir;
  // Neither "share" nor "bleu-vert" exists yet, so the opening has to create both levels.
  const fs::path data = dir.path() / "share" / "bleu-vert";
  const auto store = Preferences::Open(data, nullptr);
  store->SetInt("Or", 1);
  store->Commit();
  EXPECT_EQ(Mode(dir.path() / "share"), 0700u);
  EXPECT_EQ(Mode(data), 0700u);
  // SQLite deletes the -wal file when the last connection closes cleanly, so the modes are read
  // while the store is still open.
  for (const char* name : {"preferences.sqlite3", "preferences.sqlite3-wal", "preferences.lock"}) {
    EXPECT_EQ(Mode(data / name), 0600u) << name;
  }
}

// A file of the store that others may read (made by hand, or by a copy that kept loose modes)
// is made the player's alone, and that is said once. The directory is the player's to set: it
// keeps its mode and is only pointed out, at every opening.
TEST(PreferencesFile, LooseFilesAreMadeOwnerOnlyAndThatIsSaidOnceWhileTheDirectoryKeepsItsMode) {
  const TempDir dir;
  const fs::path data = dir.path() / "bleu-vert";
  {
    const auto store = Preferences::Open(data, nullptr);
    store->SetInt("Or", 1);
    store->Commit();
  }
  ASSERT_EQ(::chmod(data.c_str(), 0755), 0);
  ASSERT_EQ(::chmod((data / "preferences.sqlite3").c_str(), 0664), 0);
  // 0604 leaves the group out and lets others read: that alone must count as loose.
  ASSERT_EQ(::chmod((data / "preferences.lock").c_str(), 0604), 0);
  std::vector<std::string> warnings;
  const auto warn = [&](const std::string& w) { warnings.push_back(w); };
  // Started after the first opening, so it holds what the second one logs. The directory is
  // reported through the log, the files through the warning callback.
  Log::Capture log;
  {
    const auto store = Preferences::Open(data, warn);
    EXPECT_EQ(store->GetInt("Or"), 1);
  }
  EXPECT_EQ(Mode(data), 0755u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"" + data.string() + "\" can be entered by other users"));
  EXPECT_EQ(Mode(data / "preferences.sqlite3"), 0600u);
  EXPECT_EQ(Mode(data / "preferences.lock"), 0600u);
  // One warning a file, the lock file's before the database's.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_THAT(warnings[0], HasSubstr("preferences.lock"));
  EXPECT_THAT(warnings[1], HasSubstr("preferences.sqlite3"));
  warnings.clear();
  // The returned store is a temporary and closes at the end of this statement.
  Preferences::Open(data, warn);
  EXPECT_TRUE(warnings.empty()) << "said once";
}

// One folder mode and whether opening a store there must log a warning. The name becomes part of
// the test's name, so it keeps to letters and digits.
struct FolderMode {
  const char* name;
  mode_t mode;
  bool pointedOut;
};

class ExistingDataFolder : public ::testing::TestWithParam<FolderMode> {};

// An existing folder named as the data directory (a shared folder with its sticky bit, a home)
// keeps its whole mode, sticky bit included.
TEST_P(ExistingDataFolder, KeepsItsModeAndIsPointedOutWhenOthersMayEnter) {
  const FolderMode& c = GetParam();
  const TempDir dir;
  const fs::path data = dir.path() / "shared";
  ASSERT_EQ(::mkdir(data.c_str(), 0700), 0);
  // The umask may cut the mode given to mkdir but not the one given to chmod, so this sets exactly
  // the wanted bits.
  ASSERT_EQ(::chmod(data.c_str(), c.mode), 0);
  Log::Capture log;
  {
    const auto store = Preferences::Open(data, nullptr);
    store->SetInt("Or", 2);
    store->Commit();
  }
  struct stat info {};
  ASSERT_EQ(::stat(data.c_str(), &info), 0);
  // The mask 07777 takes in the sticky bit, which Mode() leaves out: 01777 must come back as
  // 01777.
  EXPECT_EQ(info.st_mode & 07777, c.mode);
  EXPECT_EQ(log.Contains(LogLevel::Warning, "can be entered by other users"), c.pointedOut);
  EXPECT_EQ(Mode(data / "preferences.sqlite3"), 0600u);
}

// 0750 shows that rights for the group alone are enough for the warning.
INSTANTIATE_TEST_SUITE_P(Modes, ExistingDataFolder,
                         ::testing::Values(FolderMode{"StickyForEveryone", 01777, true}, FolderMode{"Home", 0755, true},
                                           FolderMode{"GroupOnly", 0750, true}, FolderMode{"OwnerOnly", 0700, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program holding the database's write lock makes a commit fail.
TEST(PreferencesFile, FailedCommitKeepsTheWritesPendingForTheNextOne) {
  const TempDir dir;
  const fs::path file = dir.path() / "preferences.sqlite3";
  auto store = Preferences::Open(dir.path(), nullptr);
  store->SetInt("Or", 4);
  store->Commit();

  Connection other(file);
  // IMMEDIATE takes the write lock at once, before anything is written, so the store's own commit
  // finds the database busy.
  ASSERT_EQ(other.Run("BEGIN IMMEDIATE"), SQLITE_OK);
  // The same value as the one committed. It must not count as pending, or the commit below would
  // need the lock and throw.
  store->SetInt("Or", 4);
  EXPECT_NO_THROW(store->Commit()) << "an unchanged value leaves nothing to commit";
  store->SetInt("Or", 5);
  store->SetString("Charger", "Forêt");
  try {
    store->Commit();
    ADD_FAILURE() << "committed while another program held the write lock";
  } catch (const PreferencesError& error) {
    ExpectOneSentenceNaming(error.what(), file);
  }
  // The failed commit has not rolled the values in memory back.
  EXPECT_EQ(store->GetInt("Or"), 5);
  ASSERT_EQ(other.Run("ROLLBACK"), SQLITE_OK);
  // Writes both values without their being set again, now that the lock is free.
  store->Commit();
  // Closes the store first: a second opening of the directory would be refused.
  store.reset();

  const auto reopened = Preferences::Open(dir.path(), nullptr);
  EXPECT_EQ(reopened->GetInt("Or"), 5);
  EXPECT_EQ(reopened->GetString("Charger"), "Forêt");
}

TEST(PreferencesFile, CorruptFileIsMovedAsideWithOneWarningAndTheStoreStartsEmpty) {
  // A way to leave a damaged database at `file` before the store is opened; `dir` is for cases
  // that start from a real store.
  struct Case {
    const char* name;
    std::function<void(const fs::path& dir, const fs::path& file)> spoil;
  };
  // 400 values of 100 characters fill 40 kB, or about ten pages of 4096 bytes, so the damage below
  // hits pages in use. The store closes on return, which brings the data into the main file before
  // it is read as bytes.
  const auto real_store = [](const fs::path& dir) {
    const auto store = Preferences::Open(dir, nullptr);
    for (int n = 0; n < 400; ++n) store->SetString("key " + std::to_string(n), std::string(100, 'x'));
    store->Commit();
  };
  const std::vector<Case> cases = {
      {"not a database", [](const fs::path&, const fs::path& file) {
         WriteFile(file, std::string(2000, 'z'));
       }},
      {"damaged table page", [&](const fs::path& dir, const fs::path& file) {
         real_store(dir);
         std::string bytes = ReadFile(file);
         // Makes sure the range filled below lies inside the file. A failure here leaves the
         // lambda, not the whole test.
         ASSERT_GT(bytes.size(), 3u * 4096);
         // Overwrites bytes 4096 to 12287, the second and third pages. The first page, with
         // SQLite's header, stays whole, so the file still looks like a database.
         std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\xab');
         WriteFile(file, bytes);
       }},
      {"truncated", [&](const fs::path& dir, const fs::path& file) {
         real_store(dir);
         const std::string bytes = ReadFile(file);
         // The header still counts the pages of the full file, half of which are gone.
         WriteFile(file, bytes.substr(0, bytes.size() / 2));
       }},
      {"table of another shape", [](const fs::path&, const fs::path& file) {
         // A sound database, but its table lacks the columns the store needs. The temporary
         // connection closes at the end of the statement.
         Connection(file).Run("CREATE TABLE preferences (name TEXT); INSERT INTO preferences VALUES ('a')");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    const fs::path file = dir.path() / "preferences.sqlite3";
    c.spoil(dir.path(), file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);  // only the damage is told
    // Taken before the opening, to compare byte for byte with the file moved aside.
    const std::string spoiled = ReadFile(file);

    std::vector<std::string> warnings;
    {
      const auto store = Preferences::Open(dir.path(), [&](const std::string& w) { warnings.push_back(w); });
      EXPECT_TRUE(store->All().empty());
      // The store must be usable right after the move, and what it commits goes to a fresh file.
      store->SetInt("Or", 8);
      store->Commit();
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("\"" + file.string() + "\""));
    EXPECT_THAT(warnings[0], HasSubstr(".corrupt-"));
    EXPECT_THAT(warnings[0], Not(HasSubstr("\n")));
    // The end of the new name is not known in advance, so the directory is searched by prefix.
    // Finding exactly one also shows that a single copy was made.
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      if (entry.path().filename().string().starts_with("preferences.sqlite3.corrupt-")) {
        aside.push_back(entry.path());
      }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr(aside[0].string()));
    // Compared as a boolean, so a failure does not print both files in full.
    EXPECT_TRUE(ReadFile(aside[0]) == spoiled) << "the corrupt file is kept as it was";

    std::vector<std::string> later_warnings;
    // The fresh file is in order: a second opening gives no warning and finds the value committed
    // after the damage.
    const auto reopened = Preferences::Open(dir.path(), [&](const std::string& w) { later_warnings.push_back(w); });
    EXPECT_TRUE(later_warnings.empty());
    EXPECT_TRUE(SameEntries(reopened->All(), {{"Or", Int(8)}}));
  }
}

// A hand-edited or damaged row costs only its own key: it reads as its default, the other
// rows are kept, and the row is kept in a side table for whoever wants to rescue it.
TEST(PreferencesFile, BadRowIsSetAsideWithOneWarningAndTheOtherRowsAreKept) {
  // `row` is the SQL tuple to insert: key, type, value.
  struct Case {
    const char* name;
    const char* row;
  };
  // Each row breaks one rule. 4294967296 is 2^32, too large for 32 bits signed or unsigned. Floats
  // are stored as text, so a bare 1.5 is refused although its value is fine. The last key is a
  // blob.
  const std::vector<Case> cases = {
      {"unknown type", "('Polution', 'double', '1')"},
      {"int holding text", "('Polution', 'int', 'abc')"},
      {"int beyond 32 bits", "('Polution', 'int', 4294967296)"},
      {"float not a number", "('Polution', 'float', 'nan')"},
      {"float nan with payload", "('Polution', 'float', 'nan(0x7fa00001)')"},
      {"float infinite", "('Polution', 'float', 'inf')"},
      {"float minus infinite", "('Polution', 'float', '-inf')"},
      {"float held as a number", "('Polution', 'float', 1.5)"},
      {"key that is not text", "(x'4f72', 'int', 3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    const fs::path file = dir.path() / "preferences.sqlite3";
    {
      const auto store = Preferences::Open(dir.path(), nullptr);
      store->SetFloat("Faune", 42.5f);
      store->SetString("Charger", "Océan");
      store->Commit();
    }
    // Inserted while the store is closed, so that the next opening is the first to see it.
    ASSERT_EQ(Connection(file).Run(std::string("INSERT INTO preferences VALUES ") + c.row), SQLITE_OK);

    std::vector<std::string> warnings;
    {
      const auto store = Preferences::Open(dir.path(), [&](const std::string& w) { warnings.push_back(w); });
      EXPECT_TRUE(SameEntries(store->All(), {{"Faune", Float(42.5f)}, {"Charger", String("Océan")}}));
      // A key whose row was set aside reads like a missing one: 0.
      EXPECT_EQ(store->GetFloat("Polution"), 0.0f);
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("\"" + file.string() + "\""));
    EXPECT_THAT(warnings[0], HasSubstr("set_aside"));
    EXPECT_THAT(warnings[0], Not(HasSubstr("\n")));
    EXPECT_EQ(Connection(file).Count("SELECT count(*) FROM set_aside"), 1) << "the row is kept aside";

    std::vector<std::string> later;
    // The bad row has left the main table, so this opening finds two good rows and has nothing to
    // report.
    const auto reopened = Preferences::Open(dir.path(), [&](const std::string& w) { later.push_back(w); });
    EXPECT_TRUE(later.empty()) << "said once";
    EXPECT_EQ(reopened->All().size(), 2u);
  }
}

TEST(PreferencesFile, DirectoryThatCannotBeCreatedGivesOneSentenceNamingIt) {
  const TempDir dir;
  WriteFile(dir.path() / "file", "a regular file");
  // A parent that is a regular file, the same with two levels to create, and the path itself being
  // a file. These fail for root too, so no child process is needed. The message must name the
  // directory asked for, not the parent where creation stopped.
  for (const fs::path& data : {dir.path() / "file" / "sub", dir.path() / "file" / "a" / "b", dir.path() / "file"}) {
    SCOPED_TRACE(data);
    ExpectOneSentenceNaming(OpenError(data), data);
  }
}

TEST(PreferencesFile, DatabasePathThatIsNotAFileIsReportedAndLeftAlone) {
  const TempDir dir;
  // An empty directory under the database's name. It must not be taken for a corrupt file and
  // moved aside.
  fs::create_directory(dir.path() / "preferences.sqlite3");
  ExpectOneSentenceNaming(OpenError(dir.path()), dir.path() / "preferences.sqlite3");
  EXPECT_TRUE(fs::is_directory(dir.path() / "preferences.sqlite3"));
}

// Permission bits do not stop root, so the open runs in a child that gives up root first.
std::string OpenErrorAsUnprivilegedUser(const fs::path& dir) {
  Child child([&](int report) {
    // The group goes first: a process that has given up root may no longer change its group.
    // Status 4 tells that one of the two calls failed.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(4);
    try {
      Preferences::Open(dir, nullptr);
      // Lets an opening that succeeds fail the caller's check, since this word names no path.
      Report(report, "opened");
    } catch (const PreferencesError& error) {
      Report(report, error.what());
    }
  });
  const std::string message = child.Read();
  // 0 rules out an unexpected exception (2), a cut report (3) and root rights that could not be
  // dropped (4).
  EXPECT_EQ(child.Wait(), 0);
  return message;
}

TEST(PreferencesFile, DirectoryWithoutWritePermissionGivesOneSentenceNamingIt) {
  const TempDir dir;
  // Lets the unprivileged child pass through the temporary directory. Otherwise it would be
  // stopped here and not at the data directory under test.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  const fs::path empty = dir.path() / "empty";
  const fs::path with_store = dir.path() / "with-store";
  {
    const auto store = Preferences::Open(with_store, nullptr);
    store->SetInt("Or", 1);
    store->Commit();
  }
  // Files the user may write in a directory where nothing new can be created.
  for (const char* name : {"preferences.lock", "preferences.sqlite3"}) {
    // Everything but the execute bits, that is 0666, so that the directory alone stands in the
    // way.
    fs::permissions(with_store / name, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                                           ~fs::perms::others_exec);
  }
  fs::create_directory(empty);
  // In the first nothing exists yet. In the second both files can be written, but SQLite still has
  // to create its -wal file beside the database.
  for (const fs::path& data : {empty, with_store}) {
    SCOPED_TRACE(data);
    // 0505: the directory can be listed and entered but not written, not even by its owner.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    const std::string message = OpenErrorAsUnprivilegedUser(data);
    ExpectOneSentenceNaming(message, data);
    EXPECT_THAT(message, HasSubstr("cannot be written"));
  }
}

TEST(PreferencesFile, SecondOpenOfTheSameDirectoryIsRefusedWhileTheFirstIsOpen) {
  const TempDir dir;
  auto first = Preferences::Open(dir.path(), nullptr);
  const std::string message = OpenError(dir.path());
  ExpectOneSentenceNaming(message, dir.path());
  EXPECT_THAT(message, HasSubstr("Another running instance"));
  // Told apart from other faults, so the launch can say it in a message box.
  EXPECT_THROW(Preferences::Open(dir.path(), nullptr), PreferencesInUse);
  // Closing the first store frees the directory within the same process.
  first.reset();
  EXPECT_NO_THROW(Preferences::Open(dir.path(), nullptr));
}

TEST(PreferencesFile, RunningProcessHoldsTheDirectoryAndAKilledOneLeavesItFree) {
  const TempDir dir;
  Child holder([&](int report) {
    const auto store = Preferences::Open(dir.path(), nullptr);
    store->SetString("Age", "true");
    store->Commit();
    // Sent after the commit, so once the parent has read it the directory is held and the value is
    // in the file. The child then sleeps with the store open until it is killed.
    Report(report, "!");
    ::pause();
  });
  ASSERT_EQ(holder.Read(1), "!");
  EXPECT_THAT(OpenError(dir.path()), HasSubstr("Another running instance"));
  holder.Kill();
  // The killed process leaves the lock file behind, so the file's mere presence must not count as
  // an open store.
  EXPECT_TRUE(fs::exists(dir.path() / "preferences.lock"));
  const auto store = Preferences::Open(dir.path(), nullptr);
  EXPECT_EQ(store->GetString("Age"), "true");
}

// Each frame writes its number to fifty int keys and to ten long strings, then commits.
TEST(PreferencesFile, KillDuringFrameBatchedWritesLeavesCompleteFramesOnly) {
  const TempDir dir;
  // The text follows from the frame number alone, so the parent can rebuild it: frame 12 gives
  // "12;" a hundred times, 300 characters.
  const auto frame_text = [](int frame) {
    std::string text;
    while (text.size() < 300) text += std::to_string(frame) + ";";
    return text;
  };
  int last_frame = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    Child writer([&](int report) {
      const auto store = Preferences::Open(dir.path(), nullptr);
      // Goes on from the frame the last round left. A missing key reads as 0, so the first round
      // starts at frame 1.
      const int first = store->GetInt("k0") + 1;
      for (int frame = first;; ++frame) {
        for (int k = 0; k < 50; ++k) store->SetInt("k" + std::to_string(k), frame);
        for (int s = 0; s < 10; ++s) store->SetString("s" + std::to_string(s), frame_text(frame));
        store->Commit();
        // Tells the parent that at least one new frame is committed; without it the check against
        // last_frame could fail for a child killed too early.
        if (frame == first) Report(report, "!");
      }
    });
    ASSERT_EQ(writer.Read(1), "!");
    ::usleep(static_cast<useconds_t>(10'000 + 13'000 * round));
    // The sleep grows from 10 ms in the first round to 75 ms in the sixth, so the kills land at
    // different points of the writing.
    writer.Kill();

    std::vector<std::string> warnings;
    const auto store = Preferences::Open(dir.path(), [&](const std::string& w) { warnings.push_back(w); });
    // A kill in the middle of a write must not be taken for corruption.
    EXPECT_TRUE(warnings.empty());
    // One key gives the frame number, and the other values must agree with it. A commit cut in two
    // would show a mix of two frames.
    const int frame = store->GetInt("k0");
    EXPECT_GT(frame, last_frame);
    for (int k = 0; k < 50; ++k) EXPECT_EQ(store->GetInt("k" + std::to_string(k)), frame) << k;
    for (int s = 0; s < 10; ++s) EXPECT_EQ(store->GetString("s" + std::to_string(s)), frame_text(frame)) << s;
    last_frame = frame;
  }
}

TEST(PreferencesFile, HistoryIsCommittedWithTheValuesAndReadBackOnReopen) {
  const TempDir dir;
  int game = 0;
  {
    const auto store = Preferences::Open(dir.path(), nullptr);
    game = store->history().NewGame("ocean");
    store->history().Append({game, 1, "tick", "", {{"Océan", 41.25f}, {"Dollar", 12}}});
    store->history().Append({game, 1, "risky", "2;success", {}});
    store->SetInt("Jour", 1);
    store->Commit();
    // Not committed, so two rows are expected after reopening, not three.
    store->history().Append({game, 2, "tick", "", {{"Océan", 40}}});
  }
  const auto store = Preferences::Open(dir.path(), nullptr);
  EXPECT_EQ(store->GetInt("Jour"), 1);
  // Both rows are of tick 1 and come back in the order they were appended.
  const auto rows = store->history().RowsOf(game);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Figure("Océan"), 41.25f);
  EXPECT_EQ(rows[0].Figure("Dollar"), 12);
  EXPECT_EQ(rows[1].label, "2;success");
  // The next game never takes the id of one already held.
  EXPECT_GT(store->history().NewGame("ocean"), game);
}

TEST(PreferencesFile, DroppedGamesLeaveTheFile) {
  const TempDir dir;
  std::vector<int> games;
  {
    const auto store = Preferences::Open(dir.path(), nullptr);
    // Two finished games more than are kept, so the first two must be dropped.
    for (int n = 0; n < History::kKeptFinished + 2; ++n) {
      games.push_back(store->history().NewGame("forest"));
      store->history().Append({games.back(), 1, "tick", "", {}});
      store->history().Finish(games.back());
      store->Commit();
    }
  }
  Connection db(dir.path() / "preferences.sqlite3");
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM history_games"), History::kKeptFinished);
  // With one row a game, equal counts mean that no rows outlived their game.
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM history_rows"), History::kKeptFinished);
  // games[0] and games[1] are gone, so the smallest id left is the third: the oldest games are the
  // ones dropped.
  EXPECT_EQ(db.Count("SELECT MIN(game) FROM history_rows"), games[2]);
}

// Turns a store into one as the game made them before it gave freed pages back: the same
// tables, in a file that keeps every page it ever used.
void KeepFreedPagesAsOlderStoresDid(const fs::path& dir) {
  Connection db(dir / "preferences.sqlite3");
  ASSERT_EQ(db.Run("PRAGMA auto_vacuum=NONE; VACUUM"), SQLITE_OK);
  ASSERT_EQ(db.Count("PRAGMA auto_vacuum"), 0);
}

TEST(PreferencesFile, StoreThatKeptItsFreedPagesIsConvertedOnOpeningWithNothingLost) {
  const TempDir dir;
  // 41.125 has an exact binary form, so it can be compared for equality after being stored.
  const std::map<std::string, PrefValue> values = {
      {"Jour", Int(412)}, {"Océan", Float(41.125f)}, {"Langue", String("fr")}, {"Vide", String("")}};
  int game = 0;
  {
    const auto store = Preferences::Open(dir.path(), nullptr);
    for (const auto& [key, value] : values) testing_support::Put(*store, key, value);
    game = store->history().NewGame("ocean");
    store->history().Append({game, 1, "tick", "", {{"Océan", 41.125f}}});
    store->history().Append({game, 1, "risky", "2;success", {}});
    store->Commit();
  }
  KeepFreedPagesAsOlderStoresDid(dir.path());

  // Converted at the first opening; the second reads the converted file.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    {
      const auto store = Preferences::Open(dir.path(), nullptr);
      // Checked at both openings: the conversion itself must lose nothing, and the converted file
      // must read the same.
      EXPECT_TRUE(SameEntries(store->All(), values));
      const auto rows = store->history().RowsOf(game);
      ASSERT_EQ(rows.size(), 2u);
      EXPECT_EQ(rows[0].Figure("Océan"), 41.125f);
      EXPECT_EQ(rows[1].label, "2;success");
    }
    Connection db(dir.path() / "preferences.sqlite3");
    // 2 is SQLite's INCREMENTAL mode: freed pages stay in the file until a command releases them.
    EXPECT_EQ(db.Count("PRAGMA auto_vacuum"), 2) << "gives freed pages back when told";
  }
}

TEST(PreferencesFile, HistoryThinnedOnOpeningGivesItsPagesBackToTheFileSystem) {
  const TempDir dir;
  const fs::path file = dir.path() / "preferences.sqlite3";
  { Preferences::Open(dir.path(), nullptr); }
  // The opening just above creates the tables; this puts the file in the older state before it is
  // filled.
  KeepFreedPagesAsOlderStoresDid(dir.path());
  constexpr int kTicks = 30'000;
  {
    // A long game written before its history was thinned: a tick a row, a purchase every 50.
    Connection db(file);
    // The first recursive query counts from 1 to 30000 for the tick rows. The second counts 50,
    // 100 and so on up to 30000 for the purchases, which makes 600 of them.
    ASSERT_EQ(db.Run("INSERT INTO history_games VALUES (1, 'ocean', 0);"
                     "WITH RECURSIVE d(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM d WHERE n < " +
                     std::to_string(kTicks) +
                     ") INSERT INTO history_rows SELECT 1, n, 'tick', '', printf('Océan=%d;Dollar=%d', n % 97, n % 37) "
                     "FROM d;"
                     "WITH RECURSIVE d(n) AS (SELECT 50 UNION ALL SELECT n + 50 FROM d WHERE n + 50 <= " +
                     std::to_string(kTicks) + ") INSERT INTO history_rows SELECT 1, n, 'simple', '3', '' FROM d;"),
              SQLITE_OK);
  }
  // Measured after the connection has closed, so the rows are in the main file and count in its
  // size.
  const auto long_size = fs::file_size(file);
  std::size_t held = 0;
  {
    const auto store = Preferences::Open(dir.path(), nullptr);
    // The number of rows the store holds after opening; the file must hold the same number once
    // the store is closed.
    held = store->history().RowsOf(1).size();
    store->Commit();
  }
  Connection db(file);
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM history_rows"), static_cast<long long>(held));
  // 30000 / 50 = 600: thinning may drop ticks but no purchase.
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM history_rows WHERE kind = 'simple'"), kTicks / 50) << "purchases kept";
  // No unused page is left inside the file, so the space went back to the file system.
  EXPECT_EQ(db.Count("PRAGMA freelist_count"), 0);
  // The rows left are about a tenth of those written; the file shrinks with them.
  EXPECT_LT(fs::file_size(file), long_size / 4) << long_size;
}

TEST(PreferencesFile, HistoryRowsEditedIntoNonsenseAreLeftOutAndTheRestIsRead) {
  const TempDir dir;
  { Preferences::Open(dir.path(), nullptr); }
  {
    Connection db(dir.path() / "preferences.sqlite3");
    // Game 5 has a blob and a text where a name and a number belong. Among the rows, one has a
    // tick that is not a number, one belongs to a game 7 that does not exist, and one holds 1e40,
    // beyond the largest float of about 3.4e38.
    ASSERT_EQ(db.Run("INSERT INTO history_games VALUES (4, 'ocean', 0), (5, x'00', 'no');"
                     "INSERT INTO history_rows VALUES (4, 1, 'tick', '', 'Océan=12;Faune=nan;Dollar;=3;Pollution=abc'),"
                     "(4, 'two', 'tick', '', ''), (7, 1, 'tick', '', ''), (4, 2, 'tick', '', 'Océan=1e40')"),
              SQLITE_OK);
  }
  const auto store = Preferences::Open(dir.path(), nullptr);
  ASSERT_EQ(store->history().Games().size(), 1u);
  const auto rows = store->history().RowsOf(4);
  // Ticks 1 and 2 of game 4: a row with bad figures is kept, without those figures.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Figure("Océan"), 12);
  // "nan", "abc" and the entry without an equals sign are dropped.
  EXPECT_EQ(rows[0].figures.size(), 2u);  // "Océan" and the nameless "=3"
  // Its one figure was out of range; the row itself stays.
  EXPECT_EQ(rows[1].figures.size(), 0u);
}

TEST(PreferencesFile, KillBetweenFramesLeavesHistoryAndValuesAgreeing) {
  const TempDir dir;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    Child writer([&](int report) {
      const auto store = Preferences::Open(dir.path(), nullptr);
      int game = store->GetInt("game");
      // In the first round the key is missing and reads as 0, so a game is started. Its id is
      // saved in the same commit as its first tick, and later rounds go on with that game.
      if (!store->history().Holds(game)) store->SetInt("game", game = store->history().NewGame("ocean"));
      const int first = store->GetInt("tick") + 1;
      for (int tick = first;; ++tick) {
        store->SetInt("tick", tick);
        store->history().Append({game, tick, "tick", "", {{"tick", static_cast<float>(tick)}}});
        // The value and the history row go into one commit, so a kill leaves both or neither.
        store->Commit();
        if (tick == first) Report(report, "!");
      }
    });
    ASSERT_EQ(writer.Read(1), "!");
    ::usleep(static_cast<useconds_t>(5'000 + 11'000 * round));
    // The sleep before this runs from 5 ms in the first round to 38 ms in the fourth.
    writer.Kill();

    const auto store = Preferences::Open(dir.path(), nullptr);
    const auto rows = store->history().RowsOf(store->GetInt("game"));
    // One row for each tick counted, over all rounds so far; the loop then checks that they run 1,
    // 2, 3 without a gap.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(store->GetInt("tick")));
    for (std::size_t n = 0; n < rows.size(); ++n) EXPECT_EQ(rows[n].tick, static_cast<int>(n) + 1);
  }
}

// Sets a variable, or unsets it for null, and puts the earlier state back when it goes out of
// scope. The name is kept as a pointer, so it must outlive the object, as a string literal does.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // Copied before the change, because setenv and unsetenv may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  // Without a value when the variable was unset, which is not the same as set to an empty string.
  std::optional<std::string> old_;
};

TEST(PreferencesFile, DefaultDirectoryFollowsXdgDataHomeThenHome) {
  struct Case {
    const char* data_home;
    const char* expected;
  };
  // Outlives the loop, so the cases share one HOME and differ in XDG_DATA_HOME alone.
  const ScopedEnvironment home("HOME", "/home/joueur");
  // An absolute path is used as given. Unset, empty and relative values all fall back to the
  // folder under HOME.
  for (const Case& c : {Case{"/data/é", "/data/é/bleu-vert"},
                        Case{nullptr, "/home/joueur/.local/share/bleu-vert"},
                        Case{"", "/home/joueur/.local/share/bleu-vert"},
                        Case{"relative/dir", "/home/joueur/.local/share/bleu-vert"}}) {
    const ScopedEnvironment data_home("XDG_DATA_HOME", c.data_home);
    EXPECT_EQ(Preferences::DefaultDirectory(), fs::path(c.expected)) << (c.data_home ? c.data_home : "unset");
  }
}

// Sets an environment variable (or unsets it, for null) for the test's lifetime.
class Environment {
 public:
  Environment(const char* name, const char* value) : name_(name) {
    // Copied now: the pointer may no longer be valid after setenv or unsetenv.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~Environment() {
    if (old_) ::setenv(name_.c_str(), old_->c_str(), 1);
    else ::unsetenv(name_.c_str());
  }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  // A copy of its own, so the caller's string need not outlive the object.
  std::string name_;
  std::optional<std::string> old_;
};

// One setting of the two variables and the folder that must come of it. The name becomes part of
// the test's name.
struct CacheCase {
  const char* name;
  const char* cacheHome;  // null: unset
  const char* home;       // null: unset
  const char* expected;   // "{passwd}" stands for the home the password database gives
};

class PictureCacheFolder : public ::testing::TestWithParam<CacheCase> {};

// A relative XDG_CACHE_HOME is not valid and is passed over; without HOME, the home the system
// knows for the player is used, never the folder the game was started from.
TEST_P(PictureCacheFolder, FollowsTheValidSettingsOnly) {
  const CacheCase& c = GetParam();
  const Environment cache("XDG_CACHE_HOME", c.cacheHome);
  const Environment home("HOME", c.home);
  std::string expected = c.expected;
  // The 8 characters of "{passwd}" give way to the home directory of the user running the test,
  // which cannot be written into the table.
  if (expected.rfind("{passwd}", 0) == 0) expected.replace(0, 8, ::getpwuid(::getuid())->pw_dir);
  const std::optional<fs::path> folder = PictureCacheDirectory();
  // Stops here when there is no folder, before the optional is dereferenced.
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(folder->string(), expected);
}

// An empty variable must act like an unset one: "EmptyHome" and "NoHome" expect the same folder.
INSTANTIATE_TEST_SUITE_P(
    Settings, PictureCacheFolder,
    ::testing::Values(CacheCase{"CacheHomeSet", "/srv/cache", "/home/p", "/srv/cache/bleu-vert/pictures"},
                      CacheCase{"CacheHomeRelative", "cache", "/home/p", "/home/p/.cache/bleu-vert/pictures"},
                      CacheCase{"CacheHomeEmpty", "", "/home/p", "/home/p/.cache/bleu-vert/pictures"},
                      CacheCase{"OnlyHome", nullptr, "/home/p", "/home/p/.cache/bleu-vert/pictures"},
                      CacheCase{"NoHome", nullptr, nullptr, "{passwd}/.cache/bleu-vert/pictures"},
                      CacheCase{"EmptyHome", "cache", "", "{passwd}/.cache/bleu-vert/pictures"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bv
