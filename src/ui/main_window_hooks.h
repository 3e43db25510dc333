#pragma once

// The main window as the dialogs and the load sequences see it; the window implements it, so
// code beneath the window never includes it.

// How the catalogue download dialog ended. Completed: closed with Close while the status read
// "Complete!" (a new catalogue is stored and should be loaded). NotCompleted: every other end
// (a failed or cancelled download, the close box, Escape), and the answer No before it. The
// values are the dialog's QDialog result codes.
enum class DownloadOutcome { Completed = 1, NotCompleted = 2 };

class MainWindowHooks {
 public:
  virtual ~MainWindowHooks() = default;
  // Sorts the whole channel array by name in the direction descending gives.
  virtual void sortByName() = 0;
  virtual void refreshChannelList() = 0;
  // Shows the download dialog modally.
  virtual DownloadOutcome showDownloadDialog() = 0;
};
