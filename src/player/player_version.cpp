#include "player/player_version.h"

#include "player/mpv_library.h"

static_assert(kMinimumPlayerApiVersion == kMinimumMpvClientApi);

unsigned long PlayerApiVersion(const QString& library) {
  const MpvApi* api = LoadMpvApi(library);
  return api ? api->client_api_version() : 0;
}
