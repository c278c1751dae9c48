// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/preferences_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/preferences_text.h"

namespace bv {
namespace fs = std::filesystem;
namespace {

// Floats are kept as their exact text rather than as REAL: SQLite turns a NaN into NULL.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences ("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL) WITHOUT ROWID";

// The history of the games: the games held, and their rows in the order they were appended.
constexpr const char* kCreateHistory =
    "CREATE TABLE IF NOT EXISTS history_games (id INTEGER PRIMARY KEY, mode TEXT NOT NULL, finished INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS history_rows (game INTEGER NOT NULL, tick INTEGER NOT NULL, kind TEXT NOT NULL, "
    "label TEXT NOT NULL, figures TEXT NOT NULL)";

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

std::optional<std::string> ColumnText(sqlite3_stmt* row, int column) {
  if (sqlite3_column_type(row, column) != SQLITE_TEXT) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

std::optional<PrefValue> ColumnValue(sqlite3_stmt* row, std::string_view type) {
  if (type == "int") {
    if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 value = sqlite3_column_int64(row, 2);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    return preferences_text::IntValue(static_cast<std::int32_t>(value));
  }
  const auto text = ColumnText(row, 2);
  if (!text) return std::nullopt;
  if (type == "string") return preferences_text::StringValue(*text);
  if (type != "float") return std::nullopt;
  // A NaN or an infinity would reach the game's formulas and the scenery's counts.
  const auto value = preferences_text::ParseFloat(*text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return preferences_text::FloatValue(*value);
}

std::optional<std::pair<std::string, PrefValue>> ReadRow(sqlite3_stmt* row) {
  const auto key = ColumnText(row, 0);
  const auto type = ColumnText(row, 1);
  auto value = key && type ? ColumnValue(row, *type) : std::nullopt;
  if (!value) return std::nullopt;
  return std::pair{*key, std::move(*value)};
}

// Figures are kept as "name=value;name=value", each value as its exact text. A pair edited into
// something the game cannot hold is left out and reads as 0.
std::string FiguresText(const std::vector<std::pair<std::string, float>>& figures) {
  std::string text;
  for (const auto& [name, value] : figures) {
    if (!text.empty()) text += ';';
    text += name + "=" + preferences_text::FormatFloat(value);
  }
  return text;
}

std::vector<std::pair<std::string, float>> ParseFigures(std::string_view text) {
  std::vector<std::pair<std::string, float>> figures;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(';'), text.size());
    const std::string_view pair = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    const auto value = preferences_text::ParseFloat(std::string(pair.substr(equals + 1)));
    if (value && std::isfinite(*value)) figures.emplace_back(std::string(pair.substr(0, equals)), *value);
  }
  return figures;
}

std::optional<int> ColumnInt(sqlite3_stmt* row, int column) {
  if (sqlite3_column_type(row, column) != SQLITE_INTEGER) return std::nullopt;
  const sqlite3_int64 value = sqlite3_column_int64(row, column);
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<HistoryRow> ReadHistoryRow(sqlite3_stmt* row) {
  const auto game = ColumnInt(row, 0);
  const auto tick = ColumnInt(row, 1);
  const auto kind = ColumnText(row, 2);
  const auto label = ColumnText(row, 3);
  const auto figures = ColumnText(row, 4);
  if (!game || !tick || !kind || !label || !figures) return std::nullopt;
  return HistoryRow{*game, *tick, *kind, *label, ParseFigures(*figures)};
}

void BindText(sqlite3_stmt* statement, int column, const std::string& text) {
  sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Runs a statement that is used again later, leaving it ready for its next use.
int StepOnce(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code;
}

}  // namespace

void PreferencesDatabase::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void PreferencesDatabase::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

PreferencesDatabase::PreferencesDatabase(fs::path file, sqlite3* db)
    : file_(std::move(file)), db_(db) {}

PreferencesDatabase::Opened PreferencesDatabase::Open(const fs::path& file) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(
      file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
      nullptr);
  PreferencesDatabase database(file, raw);
  if (code != SQLITE_OK) database.FailToOpen(code);
  // Only another program, never a second instance of the game, can hold the database.
  sqlite3_busy_timeout(raw, 1000);
  // Everything is checked and read before the journal mode is changed, so that a file found
  // corrupt is moved aside exactly as it was: the tables are made in one transaction that a
  // failure to read them leaves uncommitted, and closing the file rolls it back.
  database.CheckIntegrity();
  // A file just made holds nothing to keep as it was, nor to lose: it takes its lasting form
  // and its tables without waiting for the disk (a crash meanwhile leaves at worst a file found
  // corrupt and set aside, empty), where a journal would be written and synced for each step.
  const bool fresh = database.ReadNumber("PRAGMA page_count") == 0;
  if (fresh) {
    database.ExecuteWhileOpening("PRAGMA synchronous=OFF");
    database.ExecuteWhileOpening("PRAGMA auto_vacuum=INCREMENTAL");
    database.UseTheLog();
  }
  database.ExecuteWhileOpening("BEGIN IMMEDIATE");
  database.ExecuteWhileOpening(kCreateTable);
  Rows rows = database.ReadAll();
  database.ExecuteWhileOpening(kCreateHistory);
  History history = database.ReadHistory();
  database.ExecuteWhileOpening("COMMIT");
  if (!fresh) database.UseTheLog();
  // From here on each commit waits for the disk.
  database.ExecuteWhileOpening("PRAGMA synchronous=FULL");
  database.GiveBackFreedPages();
  database.SetAside(rows);
  database.begin_ = database.Prepare("BEGIN IMMEDIATE");
  database.upsert_ = database.Prepare("INSERT OR REPLACE INTO preferences VALUES (?1, ?2, ?3)");
  database.commit_ = database.Prepare("COMMIT");
  database.rollback_ = database.Prepare("ROLLBACK");
  database.putGame_ = database.Prepare("INSERT OR REPLACE INTO history_games VALUES (?1, ?2, ?3)");
  database.putRow_ = database.Prepare("INSERT INTO history_rows VALUES (?1, ?2, ?3, ?4, ?5)");
  database.dropRows_ = database.Prepare("DELETE FROM history_rows WHERE game = ?1");
  database.dropGame_ = database.Prepare("DELETE FROM history_games WHERE id = ?1");
  database.thinRows_ = database.Prepare(
      "DELETE FROM history_rows WHERE game = ?1 AND kind = 'tick' AND tick < ?2 AND tick % ?3 != 0");
  database.freePages_ = database.Prepare("PRAGMA incremental_vacuum");
  return {std::move(database), std::move(rows.values), std::move(rows.bad), std::move(history)};
}

// The log plus full syncing makes each commit atomic and durable: after a crash the file holds
// every committed transaction and no part of an uncommitted one. The log is folded into the
// database every 64 pages and cut back to 256 KiB after each fold, so a long session neither
// fills a small disk with it nor leaves a kill to a log holding the whole session.
void PreferencesDatabase::UseTheLog() {
  ExecuteWhileOpening("PRAGMA journal_mode=WAL");
  ExecuteWhileOpening("PRAGMA wal_autocheckpoint=64");
  ExecuteWhileOpening("PRAGMA journal_size_limit=262144");
}

void PreferencesDatabase::SetDurableCommits(bool durable) {
  sqlite3_exec(db_.get(), durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
}

int PreferencesDatabase::ReadNumber(const char* pragma) {
  const Statement read = Prepare(pragma);
  if (sqlite3_step(read.get()) != SQLITE_ROW) FailToOpen(sqlite3_errcode(db_.get()));
  return sqlite3_column_int(read.get(), 0);
}

// The history drops old rows as a game goes on; the pages they held go back to the file system
// at the commit that drops them (see Write), so the file shrinks with its content. A file made
// before it kept the pages for that is rewritten once in that form: the rewrite is one
// transaction, so a failure (a full disk) leaves the file as it was, still read and written as
// before, and the next start tries again.
void PreferencesDatabase::GiveBackFreedPages() {
  constexpr int kIncremental = 2;
  if (ReadNumber("PRAGMA auto_vacuum") == kIncremental) return;
  sqlite3_exec(db_.get(), "PRAGMA auto_vacuum=INCREMENTAL", nullptr, nullptr, nullptr);
  sqlite3_exec(db_.get(), "VACUUM", nullptr, nullptr, nullptr);
}

// While opening, a failure of fixed statements means the file is damaged, is not SQLite,
// or has a table of another shape (a plain SQLITE_ERROR); anything else is the system's.
void PreferencesDatabase::FailToOpen(int code) const {
  const std::string reason = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
  const int primary = code & 0xff;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR) {
    throw CorruptPreferencesFile(reason);
  }
  throw PreferencesError("The preferences file " + Quoted(file_) + " cannot be opened (" +
                         reason + ").");
}

void PreferencesDatabase::ExecuteWhileOpening(const char* sql) {
  const int code = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) FailToOpen(code);
}

void PreferencesDatabase::CheckIntegrity() {
  const Statement check = Prepare("PRAGMA quick_check");
  int code = sqlite3_step(check.get());
  if (code == SQLITE_ROW) {
    auto verdict = ColumnText(check.get(), 0).value_or("integrity check failed");
    if (verdict != "ok") {
      std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // the warning is one line
      throw CorruptPreferencesFile(verdict);
    }
    code = sqlite3_step(check.get());
  }
  if (code != SQLITE_DONE) FailToOpen(code);
}

PreferencesDatabase::Statement PreferencesDatabase::Prepare(const char* sql) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  Statement statement(raw);
  if (code != SQLITE_OK) FailToOpen(code);
  return statement;
}

PreferencesDatabase::Rows PreferencesDatabase::ReadAll() {
  const Statement select = Prepare("SELECT key, type, value FROM preferences");
  Rows rows;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    if (auto entry = ReadRow(select.get())) {
      rows.values.insert(std::move(*entry));
      continue;
    }
    // The stored key is copied before it is read as text, which may convert it in place.
    rows.badKeys.emplace_back(sqlite3_value_dup(sqlite3_column_value(select.get(), 0)), sqlite3_value_free);
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    rows.bad.push_back(name ? name : "");
  }
  if (code != SQLITE_DONE) FailToOpen(code);
  return rows;
}

// One bad row must not cost the player every other value: it is moved, as it was, to a side
// table where it can be rescued, and the key reads as its default.
void PreferencesDatabase::SetAside(const Rows& rows) {
  if (rows.badKeys.empty()) return;
  ExecuteWhileOpening(
      "CREATE TABLE IF NOT EXISTS set_aside (key NOT NULL, type, value, set_aside_at INTEGER NOT NULL)");
  ExecuteWhileOpening("BEGIN IMMEDIATE");
  const Statement copy = Prepare(
      "INSERT INTO set_aside SELECT key, type, value, CAST(strftime('%s', 'now') AS INTEGER) FROM preferences WHERE key = ?1");
  const Statement drop = Prepare("DELETE FROM preferences WHERE key = ?1");
  for (const auto& key : rows.badKeys) {
    for (sqlite3_stmt* statement : {copy.get(), drop.get()}) {
      sqlite3_bind_value(statement, 1, key.get());
      const int code = StepOnce(statement);
      if (code != SQLITE_DONE) {
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        FailToOpen(code);
      }
    }
  }
  ExecuteWhileOpening("COMMIT");
}

// Rows of a game the file does not hold, or that the player edited into something else, are
// left out: the history is there to be looked at, and the game plays on without it.
History PreferencesDatabase::ReadHistory() {
  std::vector<HistoryGame> games;
  const Statement selectGames = Prepare("SELECT id, mode, finished FROM history_games ORDER BY id");
  int code = SQLITE_OK;
  while ((code = sqlite3_step(selectGames.get())) == SQLITE_ROW) {
    const auto id = ColumnInt(selectGames.get(), 0);
    const auto mode = ColumnText(selectGames.get(), 1);
    const auto finished = ColumnInt(selectGames.get(), 2);
    if (id && mode && finished) games.push_back({*id, *mode, *finished != 0});
  }
  if (code != SQLITE_DONE) FailToOpen(code);
  std::vector<HistoryRow> rows;
  const Statement selectRows = Prepare("SELECT game, tick, kind, label, figures FROM history_rows ORDER BY rowid");
  while ((code = sqlite3_step(selectRows.get())) == SQLITE_ROW)
    if (auto row = ReadHistoryRow(selectRows.get())) rows.push_back(std::move(*row));
  if (code != SQLITE_DONE) FailToOpen(code);
  std::erase_if(rows, [&](const HistoryRow& r) {
    return std::none_of(games.begin(), games.end(), [&](const HistoryGame& g) { return g.id == r.game; });
  });
  return History(std::move(games), std::move(rows));
}

int PreferencesDatabase::WriteHistory(const History::Changes& changes) {
  for (int game : changes.dropped) {
    for (sqlite3_stmt* statement : {dropRows_.get(), dropGame_.get()}) {
      sqlite3_bind_int(statement, 1, game);
      if (const int code = StepOnce(statement); code != SQLITE_DONE) return code;
    }
  }
  for (const auto& [game, thinning] : changes.thinned) {
    sqlite3_bind_int(thinRows_.get(), 1, game);
    sqlite3_bind_int(thinRows_.get(), 2, thinning.below);
    sqlite3_bind_int(thinRows_.get(), 3, thinning.stride);
    if (const int code = StepOnce(thinRows_.get()); code != SQLITE_DONE) return code;
  }
  if (!changes.dropped.empty() || !changes.thinned.empty()) {
    // The pragma may give rows before it is done.
    int code = SQLITE_ROW;
    while (code == SQLITE_ROW) code = sqlite3_step(freePages_.get());
    sqlite3_reset(freePages_.get());
    if (code != SQLITE_DONE) return code;
  }
  for (const HistoryGame& game : changes.games) {
    sqlite3_bind_int(putGame_.get(), 1, game.id);
    BindText(putGame_.get(), 2, game.mode);
    sqlite3_bind_int(putGame_.get(), 3, game.finished ? 1 : 0);
    if (const int code = StepOnce(putGame_.get()); code != SQLITE_DONE) return code;
  }
  for (const HistoryRow& row : changes.rows) {
    sqlite3_bind_int(putRow_.get(), 1, row.game);
    sqlite3_bind_int(putRow_.get(), 2, row.tick);
    BindText(putRow_.get(), 3, row.kind);
    BindText(putRow_.get(), 4, row.label);
    BindText(putRow_.get(), 5, FiguresText(row.figures));
    if (const int code = StepOnce(putRow_.get()); code != SQLITE_DONE) return code;
  }
  return SQLITE_DONE;
}

void PreferencesDatabase::Write(const std::map<std::string, PrefValue>& values,
                                const std::set<std::string>& keys, const History::Changes& history) {
  int code = StepOnce(begin_.get());
  if (code == SQLITE_DONE) code = WriteRows(values, keys);
  if (code == SQLITE_DONE) code = WriteHistory(history);
  if (code == SQLITE_DONE) code = StepOnce(commit_.get());
  if (code == SQLITE_DONE) return;
  if (sqlite3_get_autocommit(db_.get()) == 0) StepOnce(rollback_.get());
  if ((code & 0xff) == SQLITE_FULL) {
    throw PreferencesDiskFull("The preferences could not be saved to " + Quoted(file_) + ": the disk is full.");
  }
  throw PreferencesError("The preferences could not be saved to " + Quoted(file_) + " (" +
                         sqlite3_errstr(code) + ").");
}

int PreferencesDatabase::WriteRows(const std::map<std::string, PrefValue>& values,
                                   const std::set<std::string>& keys) {
  sqlite3_stmt* upsert = upsert_.get();
  for (const std::string& key : keys) {
    const PrefValue& value = values.at(key);
    const std::string text = value.type == PrefType::Float ? preferences_text::FormatFloat(value.f)
                                                           : std::string();
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert, 2, preferences_text::TypeName(value.type), -1, SQLITE_STATIC);
    switch (value.type) {
      case PrefType::Int: sqlite3_bind_int(upsert, 3, value.i); break;
      case PrefType::Float:
        sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        break;
      case PrefType::String:
        sqlite3_bind_text(upsert, 3, value.s.data(), static_cast<int>(value.s.size()), SQLITE_STATIC);
        break;
    }
    const int code = StepOnce(upsert);
    if (code != SQLITE_DONE) return code;
  }
  return SQLITE_DONE;
}

}  // namespace bv
