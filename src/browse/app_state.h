#pragma once

// The state of the running program: the catalogue model with its companion lists, the data
// folder and the outdated flag. The program makes one (app/program.h) and hands it to the parts
// that need it when it makes them.

#include "browse/sort/channel_sort.h"
#include "catalogue/model.h"
#include "catalogue/playlist_sources.h"

#include <QString>

struct AppState {
  CatalogueModel model;  // the catalogue and its companion lists
  QString dataHome;      // the XDG data folder, without a trailing separator
  bool catalogueOutdated = false;
  SortState sort;                   // shared by every sort of the channel array
  PlaylistSources playlistSources;  // as the last load read them, changed by the source commands
};

// The folder holding channels.dat, favorites.dat and userdef.dat.
QString dataFolderOf(const AppState& state);

// Asks the program to end: honoured as soon as the event loop runs (a zero-timer quit),
// so a request made during start-up lets start-up finish and then ends the loop at once.
void requestProgramEnd();
bool programEndRequested();
// Tests clear the request between cases.
void clearProgramEndRequest();
