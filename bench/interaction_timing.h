#pragma once

// Timing of single interactions for the browsing benchmarks: each interaction is timed alone by
// wall clock and by the thread's CPU clock, and a reporter prints, after Google Benchmark's
// table, one line per interaction next to its budget (50 ms at 212k channels, 100 ms at 1M) and
// a baseline measured in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

// Wall clock and the thread's CPU clock: on a machine busy with other work the wall clock also
// counts the time the thread waited for a processor, the CPU clock does not.
struct Stamp {
  std::chrono::steady_clock::time_point wall;
  double cpuMs;
};

Stamp stampNow();

struct Times {
  std::vector<double> wall;
  std::vector<double> cpu;

  // Records one timed interaction and returns its wall seconds.
  double add(const Stamp& from, const Stamp& to);
};

// Sets the median wall and CPU milliseconds as the run's counters.
void report(benchmark::State& state, const Times& times);

// One line of the budget table: a benchmark run, its channel count and its baseline's run name.
struct BudgetLine {
  std::string label;
  int channels;
  std::string run;
  std::string baseline;
};

// The usual table, then one line per interaction: median ms, share of the budget, ratio to its
// baseline; each ratio divides like by like (wall by wall, CPU by CPU).
class BudgetReporter : public benchmark::ConsoleReporter {
 public:
  explicit BudgetReporter(std::vector<BudgetLine> lines) : lines_(std::move(lines)) {}
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Median {
    double wall;
    double cpu;
  };
  std::vector<BudgetLine> lines_;
  std::map<std::string, Median> medians_;
};
