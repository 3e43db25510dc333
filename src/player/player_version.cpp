#include "player/player_version.h"

#include "player/mpv_library.h"

static_assert(kMinimumPlayerApiVersion == kMinimumMpvClientApi);

unsigned long PlayerApiVersion(const QString& library) { return ProbeMpvClientApi(library); }
