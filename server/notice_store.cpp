/*
 * Maps flag words to FlagWord and picks the notice store backend from the location string.
 */
#include "notice_store.h"

#include "postgres_notice_store.h"
#include "sqlite_notice_store.h"

// The index in kFlagWords is the enum value, and the match is exact and case-sensitive, so "OK" is
// refused.
std::optional<FlagWord> flagWordFromText(std::string_view text) {
  for (size_t i = 0; i < kFlagWords.size(); ++i)
    if (kFlagWords[i] == text) return FlagWord(i);
  return std::nullopt;
}

bool NoticeStore::IsPostgresLocation(std::string_view location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://") ||
         location.starts_with("postgresql:");
}

std::unique_ptr<NoticeStore> NoticeStore::Open(const std::string& location, Mode mode, std::string* error) {
  if (location.starts_with("postgresql://") || location.starts_with("postgres://"))
    return PostgresNoticeStore::Open(location, mode, error);
  if (location.starts_with("postgresql:"))
    return PostgresNoticeStore::Open(location.substr(std::string_view("postgresql:").size()), mode, error);
  return SqliteNoticeStore::Open(location, mode, error);
}
