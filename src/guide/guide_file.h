#pragma once

// The guide's one file in the folder the program gives it (the XDG cache folder), and the
// layout both the import and the store know.

#include <QString>

// "<folder>/guide.sqlite".
QString guideFilePath(const QString& folder);

// PRAGMA user_version of the layout below; a file of another is not read (import again).
inline constexpr int kGuideFileFormat = 1;

// channel: one row per XMLTV id (declared, or only named by programmes), key numbering it.
// programme: what lists and grids show, ids in the file's order; per channel no two at one
// start, none overlapping, each stop after its start (stop is NULL only during an import).
// programme_detail: the rest of a programme, by the same id. meta: key/value text.
inline constexpr const char* kGuideSchema = R"(
CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE channel(key INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, icon TEXT NOT NULL DEFAULT '');
CREATE TABLE display_name(channel INTEGER NOT NULL, position INTEGER NOT NULL, name TEXT NOT NULL,
                          lang TEXT NOT NULL, PRIMARY KEY(channel, position)) WITHOUT ROWID;
CREATE TABLE programme(id INTEGER PRIMARY KEY, channel INTEGER NOT NULL, start INTEGER NOT NULL,
                       stop INTEGER, title TEXT NOT NULL, sub_title TEXT NOT NULL,
                       title_key TEXT NOT NULL);
CREATE TABLE programme_detail(id INTEGER PRIMARY KEY, description TEXT NOT NULL, categories TEXT NOT NULL,
                              episode_xmltv_ns TEXT NOT NULL, episode_onscreen TEXT NOT NULL,
                              icon TEXT NOT NULL);
)";

// Made after the programmes are in, which is faster than keeping it up while they go in. It
// holds stop, so a range query reads no row it does not return.
inline constexpr const char* kGuideIndexes = "CREATE INDEX programme_by_channel ON programme(channel, start, stop);";

// Categories are stored joined by this (a category is simplified text, so it holds none).
inline constexpr char16_t kCategorySeparator = u'\n';
