#include "player/player_version.h"

#include "player/mpv_library.h"

int32_t PlayerApiVersion(const QString& library) {
  const MpvApi* api = LoadMpvApi(library);
  if (!api) return 0;
  return static_cast<int32_t>(api->client_api_version() + (7ul << 16));
}
