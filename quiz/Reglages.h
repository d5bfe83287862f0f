#pragma once

#include <cstdint>

namespace zarkane {

// The timings and sizes both shells use; the page reads them from the module (zk_reglages).

// The map's hint: shown once the mouse has rested this long after moving over the map, for
// this long (milliseconds).
inline constexpr int kAttenteBulleMs = 500;
inline constexpr int kDureeBulleMs = 2500;
// Type-ahead: a pause this long or longer between two keys starts a new prefix (milliseconds).
inline constexpr std::int64_t kPauseFrappeMs = 500;
// The stopwatch shown again this often while a round runs (milliseconds).
inline constexpr int kTicChronoMs = 500;
// A sample of the legend of "Mes progrès", a side (logical pixels, CSS pixels in the page).
inline constexpr int kCoteEchantillon = 18;

}  // namespace zarkane
