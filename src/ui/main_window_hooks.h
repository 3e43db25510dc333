#pragma once

// The main window as the dialogs and the load sequences see it; the window implements it, so
// code beneath the window never includes it.

class MainWindowHooks {
 public:
  virtual ~MainWindowHooks() = default;
  // Sorts the whole channel array by name in the direction descending gives.
  virtual void sortByName() = 0;
  virtual void refreshChannelList() = 0;
  // Shows the download dialog modally; 1 when a download completed, else 2.
  virtual int showDownloadDialog() = 0;
};
