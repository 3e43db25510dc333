/*
 * Opens SQLite connections and prepares, binds and reads statements, turning QStrings into UTF-8
 * and back.
 */
#include "guide/sqlite_statement.h"

#include <QFile>

bool SqliteDatabase::open(const QString& path, int flags) {
  close();
  // NOMUTEX drops SQLite's locking per connection; a store is used by one thread at a time.
  const int status = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (status != SQLITE_OK) return false;  // db_ stays set, for lastError(); close() frees it
  sqlite3_extended_result_codes(db_, 1);
  return true;
}

void SqliteDatabase::close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteDatabase::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

QString SqliteDatabase::lastError() const {
  return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
}

bool SqliteStatement::prepare(SqliteDatabase& db, const char* sql) {
  sqlite3_finalize(statement_);
  statement_ = nullptr;
  // The old statement is finalized first, so preparing again does not leak it; PERSISTENT tells
  // SQLite the statement will run many times.
  return sqlite3_prepare_v3(db.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) == SQLITE_OK;
}

void SqliteStatement::bind(int index, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  // TRANSIENT makes SQLite copy the bytes, since utf8 is gone once this returns.
  sqlite3_bind_text(statement_, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

QString SqliteStatement::text(int column) const {
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return QString::fromUtf8(data, sqlite3_column_bytes(statement_, column));
}
