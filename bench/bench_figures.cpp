/*
 * Computes two benchmark figures: the median of a sample, sorted on a copy, and a process's peak
 * resident size read from its /proc status file.
 */
#include "bench_figures.h"

#include <algorithm>
#include <fstream>
#include <string>

double medianOf(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  // Odd n takes the middle element; even n averages the two middles, so {1,3,5,9} gives 4.
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

long long peakRssKiB(long long pid) {
  std::ifstream status(pid == 0 ? std::string("/proc/self/status") : "/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
  return -1;
}
