#pragma once

// The four one-way notices to the service: a rating, a flag, a bad-channel report and a
// new-channel submission. Each is one GET with a client of its own and User-Agent
// "Quorvix/<product version>"; the reply is dropped and so is every failure (no message, no
// retry). While a notice waits, the GUI event loop keeps running.

#include "catalogue/model.h"
#include "settings/settings_store.h"

#include <QByteArrayView>
#include <QString>
#include <chrono>

QString noticeUserAgent();
inline constexpr std::chrono::milliseconds kNoticeTransferTimeout{std::chrono::seconds(10)};

// Rating "1" to "5" for the channel at this position of info.channels. The position is
// appended to ratedPositions before the request and stays there whatever its outcome.
void sendRating(CatalogueModel& model, int position, QByteArrayView rating, const SettingsStore& settings);
// Flag word "ok", "bad", "wrong", "duplicate" or "spam"; the position goes to flaggedPositions.
void sendFlag(CatalogueModel& model, int position, QByteArrayView word, const SettingsStore& settings);
// For a list row (an index into visibleIndex). The caller sets the channel's sent mark.
void sendBadChannelReport(const CatalogueModel& model, int row, const SettingsStore& settings);
void sendNewChannel(const CatalogueModel& model, int row, const SettingsStore& settings);
// A position or row outside the model sends nothing and records nothing.
