// The console report of Google Benchmark, followed by each benchmark's time in milliseconds (the
// median where runs repeat), in the order the benchmarks and their arguments were registered, and
// its ratio to the time of one of them.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RelativeTimeReporter : public benchmark::ConsoleReporter {
 public:
  explicit RelativeTimeReporter(std::string baseline);

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Time {
    std::string Name;
    double Milliseconds;
  };

  std::string baseline_;
  std::map<std::pair<int64_t, int64_t>, Time> by_registration_;
};
