/*
 * The main window owns the settings store and a DataSequences built over the app state, the
 * settings and the window itself as MainWindowHooks. It forwards the data steps and the close
 * query to that object.
 */
#pragma once

// The main window.

#include "app/app_state.h"
#include "app/data_sequences.h"
#include "app/settings_store.h"

#include <QMainWindow>
#include <memory>

class T_mainForm : public QMainWindow, public MainWindowHooks {
  Q_OBJECT
 public:
  // settingsPath: the settings file; empty for the per-user default.
  explicit T_mainForm(const QString& settingsPath = {}, QWidget* parent = nullptr);
  ~T_mainForm() override;

  // Start-up step 4: the download, filter and add/update dialogs.
  void CreateDialogs();

  void GetData() { sequences_.GetData(); }
  void FormActivate() { sequences_.FormActivate(); }
  void ReloadData(ReloadVariant variant) { sequences_.ReloadData(variant); }
  bool FormCloseQuery() { return sequences_.FormCloseQuery(); }

  // MainWindowHooks
  void SortByName() override;
  void RefreshChannelList() override;
  int ShowDownloadDialog() override;

  const SettingsStore& settings() const { return settings_; }
  AppState& state() { return appState(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void onFocusWindowChanged(QWindow* focusWindow);

  // Must stay declared before sequences_, which is constructed with a reference to it.
  SettingsStore settings_;
  DataSequences sequences_;
  QWindow* lastFocusWindow_ = nullptr;
};
