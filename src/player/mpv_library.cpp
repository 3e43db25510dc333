/*
 * Loads libmpv at run time with dlopen and fills an MpvApi table by dlsym. A library is accepted
 * only when every listed symbol resolves and its client API version is in the supported range.
 * Successful loads are cached by library name under a mutex and never closed, so a returned table
 * stays valid for the life of the process. probeMpvClientApi reports a version without keeping
 * open a library it had not already loaded.
 */
#include "player/mpv_library.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <memory>

namespace {

template <typename Fn>
bool resolve(void* library, const char* name, Fn& target) {
  // dlsym gives null for a missing symbol; the && chain below stops at the first one.
  target = reinterpret_cast<Fn>(dlsym(library, name));
  return target != nullptr;
}

std::unique_ptr<MpvApi> resolveAll(void* library) {
  auto api = std::make_unique<MpvApi>();
  const bool complete =
      resolve(library, "mpv_client_api_version", api->client_api_version) &&
      resolve(library, "mpv_error_string", api->error_string) && resolve(library, "mpv_free", api->free) &&
      resolve(library, "mpv_free_node_contents", api->free_node_contents) &&
      resolve(library, "mpv_create", api->create) && resolve(library, "mpv_initialize", api->initialize) &&
      resolve(library, "mpv_terminate_destroy", api->terminate_destroy) &&
      resolve(library, "mpv_set_option_string", api->set_option_string) &&
      resolve(library, "mpv_set_property_async", api->set_property_async) &&
      resolve(library, "mpv_get_property", api->get_property) &&
      resolve(library, "mpv_get_property_async", api->get_property_async) &&
      resolve(library, "mpv_get_property_string", api->get_property_string) &&
      resolve(library, "mpv_command_async", api->command_async) &&
      resolve(library, "mpv_observe_property", api->observe_property) &&
      resolve(library, "mpv_request_log_messages", api->request_log_messages) &&
      resolve(library, "mpv_request_event", api->request_event) &&
      resolve(library, "mpv_wait_event", api->wait_event) &&
      resolve(library, "mpv_set_wakeup_callback", api->set_wakeup_callback) &&
      resolve(library, "mpv_hook_add", api->hook_add) && resolve(library, "mpv_hook_continue", api->hook_continue) &&
      resolve(library, "mpv_render_context_create", api->render_context_create) &&
      resolve(library, "mpv_render_context_free", api->render_context_free) &&
      resolve(library, "mpv_render_context_render", api->render_context_render) &&
      resolve(library, "mpv_render_context_set_update_callback", api->render_context_set_update_callback) &&
      resolve(library, "mpv_render_context_report_swap", api->render_context_report_swap);
  if (!complete) return nullptr;
  const unsigned long version = api->client_api_version();
  // The version holds the major in its high 16 bits: 0x00020003 is 2.3. Below the minimum, or with
  // a major above the maximum, the library is refused.
  if (version < kMinimumMpvClientApi || (version >> 16) > kMaximumMpvClientMajor) return nullptr;
  return api;
}

QMutex loadMutex;
QHash<QString, const MpvApi*> loadedApis;  // never freed: see the header

void* openLibrary(const QString& libraryName) {
  // RTLD_NOW binds all of the library's symbols at once, so a broken library fails here;
  // RTLD_LOCAL keeps its symbols out of later lookups for other libraries.
  return dlopen(QFile::encodeName(libraryName).constData(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

const MpvApi* loadMpvApi(const QString& libraryName) {
  QMutexLocker lock(&loadMutex);
  // A name loaded before returns the same table; a name that failed is not cached and is tried
  // again on the next call.
  if (const auto it = loadedApis.constFind(libraryName); it != loadedApis.constEnd()) return it.value();

  void* library = openLibrary(libraryName);
  if (!library) return nullptr;
  std::unique_ptr<MpvApi> api = resolveAll(library);
  if (!api) {
    // Closing on failure leaves nothing loaded for a library that will not be used.
    dlclose(library);
    return nullptr;
  }
  // Once released into the cache, the table and its opening are kept for the life of the process.
  const MpvApi* result = api.release();
  loadedApis.insert(libraryName, result);
  return result;
}

unsigned long probeMpvClientApi(const QString& libraryName) {
  QMutexLocker lock(&loadMutex);
  // A cached library answers from its table without opening it again.
  if (const MpvApi* api = loadedApis.value(libraryName)) return api->client_api_version();
  // Unloading is safe: no mpv handle was made from this opening, so no thread of mpv's runs in
  // the library, and one loadMpvApi opened under another name stays (the loader counts openings).
  void* library = openLibrary(libraryName);
  if (!library) return 0;
  const std::unique_ptr<MpvApi> api = resolveAll(library);
  // 0 when the library could not be opened, lacks a symbol or has a version out of range.
  const unsigned long version = api ? api->client_api_version() : 0;
  dlclose(library);
  return version;
}
