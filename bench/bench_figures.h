#pragma once

// Small figures every benchmark program reads the same way.

#include <vector>

// Median of v (the mean of the middle two for an even count); 0 for none.
double medianOf(std::vector<double> v);

// VmHWM of a process in KiB (0: this one); -1 when it cannot be read. A child's own figure:
// getrusage's ru_maxrss would also carry the parent's resident size from before the exec.
long long peakRssKiB(long long pid = 0);
