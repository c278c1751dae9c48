// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/history.h"
#include "platform/preferences.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace bv {

// The database file is not a preferences database this game can read: damaged, not SQLite
// at all, or holding a table of another shape. The message says what was found.
class CorruptPreferencesFile : public PreferencesError {
 public:
  using PreferencesError::PreferencesError;
};

// The SQLite file behind the store: one table of (key, type, value) rows.
class PreferencesDatabase {
 public:
  struct Opened;
  // Opens an existing file, checks it and reads every row. Throws CorruptPreferencesFile for
  // a file that is not readable as a preferences database, before anything in it is changed,
  // and PreferencesError for any other failure (permissions, I/O). A row whose value the game
  // cannot hold (an unknown type, a wrong kind of value, a float that is not finite) is moved
  // to the table set_aside and named in `setAside`; the other rows are read.
  static Opened Open(const std::filesystem::path& file);
  // Writes the values of `keys` and the history's changes in one transaction; on a failure
  // rolls it back and throws PreferencesError.
  void Write(const std::map<std::string, PrefValue>& values, const std::set<std::string>& keys,
             const History::Changes& history);
  // Full syncing at every commit, or only when the log is folded into the file.
  void SetDurableCommits(bool durable);

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
  struct Rows {
    std::map<std::string, PrefValue> values;
    std::vector<std::string> bad;
    std::vector<std::unique_ptr<sqlite3_value, void (*)(sqlite3_value*)>> badKeys;
  };

  PreferencesDatabase(std::filesystem::path file, sqlite3* db);
  [[noreturn]] void FailToOpen(int code) const;
  void ExecuteWhileOpening(const char* sql);
  void CheckIntegrity();
  int ReadNumber(const char* pragma);
  void UseTheLog();
  void GiveBackFreedPages();
  Rows ReadAll();
  void SetAside(const Rows& rows);
  Statement Prepare(const char* sql);
  int WriteRows(const std::map<std::string, PrefValue>& values, const std::set<std::string>& keys);
  History ReadHistory();
  int WriteHistory(const History::Changes& changes);

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, CloseDatabase> db_;
  Statement begin_;
  Statement upsert_;
  Statement commit_;
  Statement rollback_;
  Statement putGame_;
  Statement putRow_;
  Statement dropRows_;
  Statement thinRows_;
  Statement dropGame_;
  Statement freePages_;
};

struct PreferencesDatabase::Opened {
  PreferencesDatabase database;
  std::map<std::string, PrefValue> values;
  std::vector<std::string> setAside;
  History history;
};

}  // namespace bv
