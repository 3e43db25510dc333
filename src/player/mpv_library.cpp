#include "player/mpv_library.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <memory>

namespace {

template <typename Fn>
bool Resolve(void* library, const char* name, Fn& target) {
  target = reinterpret_cast<Fn>(dlsym(library, name));
  return target != nullptr;
}

std::unique_ptr<MpvApi> ResolveAll(void* library) {
  auto api = std::make_unique<MpvApi>();
  const bool complete =
      Resolve(library, "mpv_client_api_version", api->client_api_version) &&
      Resolve(library, "mpv_error_string", api->error_string) && Resolve(library, "mpv_free", api->free) &&
      Resolve(library, "mpv_create", api->create) && Resolve(library, "mpv_initialize", api->initialize) &&
      Resolve(library, "mpv_terminate_destroy", api->terminate_destroy) &&
      Resolve(library, "mpv_set_option_string", api->set_option_string) &&
      Resolve(library, "mpv_set_property_async", api->set_property_async) &&
      Resolve(library, "mpv_get_property", api->get_property) &&
      Resolve(library, "mpv_get_property_async", api->get_property_async) &&
      Resolve(library, "mpv_get_property_string", api->get_property_string) &&
      Resolve(library, "mpv_command_async", api->command_async) &&
      Resolve(library, "mpv_observe_property", api->observe_property) &&
      Resolve(library, "mpv_request_log_messages", api->request_log_messages) &&
      Resolve(library, "mpv_request_event", api->request_event) &&
      Resolve(library, "mpv_wait_event", api->wait_event) &&
      Resolve(library, "mpv_set_wakeup_callback", api->set_wakeup_callback) &&
      Resolve(library, "mpv_hook_add", api->hook_add) && Resolve(library, "mpv_hook_continue", api->hook_continue) &&
      Resolve(library, "mpv_render_context_create", api->render_context_create) &&
      Resolve(library, "mpv_render_context_free", api->render_context_free) &&
      Resolve(library, "mpv_render_context_render", api->render_context_render) &&
      Resolve(library, "mpv_render_context_set_update_callback", api->render_context_set_update_callback) &&
      Resolve(library, "mpv_render_context_report_swap", api->render_context_report_swap);
  if (!complete) return nullptr;
  const unsigned long version = api->client_api_version();
  if (version < kMinimumMpvClientApi || (version >> 16) > kMaximumMpvClientMajor) return nullptr;
  return api;
}

QMutex loadMutex;
QHash<QString, const MpvApi*> loadedApis;  // never freed: see the header

void* OpenLibrary(const QString& libraryName) {
  return dlopen(QFile::encodeName(libraryName).constData(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

const MpvApi* LoadMpvApi(const QString& libraryName) {
  QMutexLocker lock(&loadMutex);
  if (const auto it = loadedApis.constFind(libraryName); it != loadedApis.constEnd()) return it.value();

  void* library = OpenLibrary(libraryName);
  if (!library) return nullptr;
  std::unique_ptr<MpvApi> api = ResolveAll(library);
  if (!api) {
    dlclose(library);
    return nullptr;
  }
  const MpvApi* result = api.release();
  loadedApis.insert(libraryName, result);
  return result;
}

unsigned long ProbeMpvClientApi(const QString& libraryName) {
  QMutexLocker lock(&loadMutex);
  if (const MpvApi* api = loadedApis.value(libraryName)) return api->client_api_version();
  // Unloading is safe: no mpv handle was made from this opening, so no thread of mpv's runs in
  // the library, and one LoadMpvApi opened under another name stays (the loader counts openings).
  void* library = OpenLibrary(libraryName);
  if (!library) return 0;
  const std::unique_ptr<MpvApi> api = ResolveAll(library);
  const unsigned long version = api ? api->client_api_version() : 0;
  dlclose(library);
  return version;
}
