#pragma once

// libmpv's entry points, resolved at run time with dlopen/dlsym. The program is not linked
// against libmpv, so a machine without it reaches our own "media engine required" prompt
// instead of failing in the dynamic loader. Only player/ (and the benchmark) include this:
// it pulls in the mpv headers.

#include <mpv/client.h>
#include <mpv/render.h>
#include <mpv/render_gl.h>

#include <QString>

struct MpvApi {
  decltype(&::mpv_client_api_version) client_api_version;
  decltype(&::mpv_error_string) error_string;
  decltype(&::mpv_free) free;
  decltype(&::mpv_free_node_contents) free_node_contents;
  decltype(&::mpv_create) create;
  decltype(&::mpv_initialize) initialize;
  decltype(&::mpv_terminate_destroy) terminate_destroy;
  decltype(&::mpv_set_option_string) set_option_string;
  decltype(&::mpv_set_property_async) set_property_async;
  decltype(&::mpv_get_property) get_property;
  decltype(&::mpv_get_property_async) get_property_async;
  decltype(&::mpv_get_property_string) get_property_string;
  decltype(&::mpv_command_async) command_async;
  decltype(&::mpv_observe_property) observe_property;
  decltype(&::mpv_request_log_messages) request_log_messages;
  decltype(&::mpv_request_event) request_event;
  decltype(&::mpv_wait_event) wait_event;
  decltype(&::mpv_set_wakeup_callback) set_wakeup_callback;
  decltype(&::mpv_hook_add) hook_add;
  decltype(&::mpv_hook_continue) hook_continue;
  decltype(&::mpv_render_context_create) render_context_create;
  decltype(&::mpv_render_context_free) render_context_free;
  decltype(&::mpv_render_context_render) render_context_render;
  decltype(&::mpv_render_context_set_update_callback) render_context_set_update_callback;
  decltype(&::mpv_render_context_report_swap) render_context_report_swap;
};

// The oldest client API we can drive: playlist entry ids in START_FILE/END_FILE and in
// loadfile's reply (1.108) are how stale events of an earlier stream are told apart.
inline constexpr unsigned long kMinimumMpvClientApi = MPV_MAKE_VERSION(1, 108);
// Newer majors may change the layouts of the event structures read here.
inline constexpr unsigned long kMaximumMpvClientMajor = 2;

// Loads the library and resolves every entry point above; nullptr when the library is missing,
// lacks one of them, or its client API is outside the range we can drive. A library once
// loaded stays loaded for the life of the process (mpv's threads may outlive a handle briefly).
const MpvApi* loadMpvApi(const QString& libraryName);

// The same check as loadMpvApi without keeping the library: its client API version, or 0 where
// loadMpvApi would give nullptr. The library (and the ~170 it pulls in) is unloaded again
// unless loadMpvApi holds it already, so the check costs no memory until a player needs mpv.
unsigned long probeMpvClientApi(const QString& libraryName);
