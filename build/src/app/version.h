#pragma once

// Compiled-in version resource.
namespace tellvane {
inline constexpr const char kProductName[] = "Tellvane";
inline constexpr const char kProductVersion[] = "8.1";
}  // namespace tellvane
