#pragma once

// Replacing a file in one step: the new bytes go to a temporary file beside it, which is
// written in full, flushed to disk and closed (each step checked) before it is renamed over
// the old one. A full disk or a crash leaves the old file, never a short or empty one.

#include <string>
#include <string_view>

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error);
