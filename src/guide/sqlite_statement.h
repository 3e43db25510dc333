#pragma once

// Thin RAII over the SQLite calls the guide makes: a connection and prepared statements that
// bind and read QStrings as UTF-8.

#include <sqlite3.h>
#include <QByteArray>
#include <QString>

class SqliteDatabase {
 public:
  SqliteDatabase() = default;
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;
  ~SqliteDatabase() { close(); }

  // flags: SQLITE_OPEN_READONLY, or SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE.
  bool open(const QString& path, int flags);
  void close();
  // Runs statements without results; false with lastError() set on a failure.
  bool exec(const char* sql);
  QString lastError() const;
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  ~SqliteStatement() { sqlite3_finalize(statement_); }

  bool prepare(SqliteDatabase& db, const char* sql);
  bool prepare(SqliteDatabase& db, const QByteArray& sql) { return prepare(db, sql.constData()); }
  bool isValid() const { return statement_ != nullptr; }
  // Before the connection closes, so it closes at once.
  void finalize() {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
  }

  // Parameters count from 1. Text is copied, so the QString need not outlive the call.
  void bind(int index, qint64 value) { sqlite3_bind_int64(statement_, index, value); }
  void bind(int index, const QString& text);
  void bindNull(int index) { sqlite3_bind_null(statement_, index); }

  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step() { return sqlite3_step(statement_); }
  // Ready for new parameters and another run.
  void reset() { sqlite3_reset(statement_); }

  qint64 int64(int column) const { return sqlite3_column_int64(statement_, column); }
  bool isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
  QString text(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
};
