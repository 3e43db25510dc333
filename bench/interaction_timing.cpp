/*
 * Pairs a steady wall clock with the calling thread's CPU clock, and turns two stamps into one
 * wall sample and one CPU sample in milliseconds. report stores the median of each list as two
 * counters on the benchmark run. BudgetReporter::ReportRuns collects those counters by function
 * name after the usual console output, and Finalize prints the budget table from them. A benchmark
 * that never calls report therefore gets no line. A line whose run or baseline has no medians is
 * skipped.
 */
#include "interaction_timing.h"

#include "bench_figures.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <set>

Stamp stampNow() {
  timespec cpu{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
  // Seconds times 1e3 plus nanoseconds times 1e-6 give CPU milliseconds.
  return {std::chrono::steady_clock::now(), double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) * 1e-6};
}

double Times::add(const Stamp& from, const Stamp& to) {
  wall.push_back(std::chrono::duration<double, std::milli>(to.wall - from.wall).count());
  cpu.push_back(to.cpuMs - from.cpuMs);
  return wall.back() / 1000;
}

namespace {

const char* sizeName(int channels) { return channels == 1000000 ? "1M" : "212k"; }

}  // namespace

void report(benchmark::State& state, const Times& times) {
  state.counters["median_ms"] = medianOf(times.wall);
  state.counters["median_cpu_ms"] = medianOf(times.cpu);
}

void BudgetReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    const auto m = run.counters.find("median_ms");
    const auto c = run.counters.find("median_cpu_ms");
    if (m != run.counters.end() && c != run.counters.end())
      medians_[run.run_name.function_name] = {m->second.value, c->second.value};
  }
}

void BudgetReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::printf("\n%-50s %5s | %8s %8s %9s | %8s %8s %9s\n", "interaction", "size", "wall ms", "/budget", "/baseline",
              "CPU ms", "/budget", "/baseline");
  std::set<std::string> baselines;
  for (const BudgetLine& line : lines_) {
    const auto m = medians_.find(line.run);
    const auto b = medians_.find(line.baseline);
    if (m == medians_.end() || b == medians_.end()) continue;
    baselines.insert(line.baseline);
    // 1M rows get 100 ms and any other count gets 50 ms, so 25 ms of wall time at 212k prints
    // 0.50x.
    const double budget = line.channels == 1000000 ? 100.0 : 50.0;
    const Median& x = m->second;
    const Median& base = b->second;
    std::printf("%-50s %5s | %8.2f %7.2fx %8.2fx | %8.2f %7.2fx %8.2fx\n", line.label.c_str(), sizeName(line.channels),
                x.wall, x.wall / budget, x.wall / base.wall, x.cpu, x.cpu / budget, x.cpu / base.cpu);
  }
  for (const std::string& base : baselines) {
    const Median& b = medians_.at(base);
    std::printf("baseline %-40s %8.2f ms wall %8.2f ms CPU\n", base.c_str(), b.wall, b.cpu);
  }
}
