/*
 * Wraps one SQLite connection in types that clean up after themselves and turn the failures they
 * check into DatabaseError. A Database owns the connection and hands out Statements that only
 * borrow it, so each Statement has to be gone before its Database is. A Statement is bound, then
 * stepped, and its columns hold values only after a Step that returned true. A Transaction spans
 * whatever runs on the same connection while it lives, so statements need no link to it.
 */
#include "server/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace server {
namespace {

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
  throw DatabaseError(fmt::format("{}: {}", what, db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

// The length goes along with the text, so `sql` needs no terminating null. If preparing fails, the
// destructor won't run, but SQLite then leaves the handle null and nothing leaks.
Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
    Fail(db, "prepare");
  }
}

// Finalizing a null handle does nothing, which is why a moved-from Statement only needs its
// pointer cleared.
Statement::~Statement() { sqlite3_finalize(statement_); }

Statement::Statement(Statement&& other) noexcept : db_(other.db_), statement_(other.statement_) {
  other.statement_ = nullptr;
}

Statement& Statement::Bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) Fail(db_, "bind");
  return *this;
}

Statement& Statement::Bind(int index, double value) {
  if (sqlite3_bind_double(statement_, index, value) != SQLITE_OK) Fail(db_, "bind");
  return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once. Callers rely on it: a view of a temporary
  // string may be dead by the time of Step.
  if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
    Fail(db_, "bind");
  }
  return *this;
}

Statement& Statement::BindNull(int index) {
  if (sqlite3_bind_null(statement_, index) != SQLITE_OK) Fail(db_, "bind");
  return *this;
}

bool Statement::Step() {
  int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  // Fail doesn't return, so this path needs no return value.
  Fail(db_, "step");
}

void Statement::Run() {
  while (Step()) {
  }
}

void Statement::Reset() {
  // Resetting alone would keep the old bindings; clearing them makes each parameter NULL until it
  // is bound again.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

double Statement::Real(int column) const { return sqlite3_column_double(statement_, column); }

std::string Statement::Text(int column) const {
  // The text is fetched before its size, because the fetch may convert the value and the size must
  // be that of the converted text. NULL comes back as an empty string; IsNull tells the two apart.
  const unsigned char* text = sqlite3_column_text(statement_, column);
  int size = sqlite3_column_bytes(statement_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

Database::Database(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // The message is built before the close, since its text belongs to the handle. A failed open
    // usually still yields a handle, and that must be closed too.
    std::string message = fmt::format("cannot open {}: {}", file.string(), db_ ? sqlite3_errmsg(db_) : "no memory");
    sqlite3_close(db_);
    throw DatabaseError(message);
  }
  // Waits up to 5 seconds for another connection's lock before a statement fails as busy.
  sqlite3_busy_timeout(db_, 5000);
  // A killed server keeps every write it answered: the log is synced at each commit.
  Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
}

Database::~Database() { sqlite3_close(db_); }

void Database::Execute(std::string_view sql) {
  // sqlite3_exec needs a null-terminated string, which a view doesn't promise.
  std::string text(sql);
  char* error = nullptr;
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw DatabaseError(fmt::format("execute: {}", message));
  }
}

Statement Database::Prepare(std::string_view sql) { return Statement(db_, sql); }

std::int64_t Database::Changes() const { return sqlite3_changes64(db_); }

// IMMEDIATE takes the write lock here rather than at the first write. Transactions don't nest: a
// second BEGIN on this connection throws.
Database::Transaction::Transaction(Database& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
  if (done_) return;
  try {
    db_.Execute("ROLLBACK");
  } catch (const DatabaseError&) {
    // Nothing more can be done in a destructor; SQLite has already undone a failed write.
  }
}

void Database::Transaction::Commit() {
  db_.Execute("COMMIT");
  // Set only after COMMIT succeeded, so a commit that throws is still rolled back by the
  // destructor.
  done_ = true;
}

}  // namespace server
