// The console report of Google Benchmark, followed by each benchmark's throughput in MB/s
// (10^6 bytes of input a second; the median where runs repeat), in the order the benchmarks
// were registered, and the ratio of two of them.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ThroughputReporter : public benchmark::ConsoleReporter {
 public:
  ThroughputReporter(std::string numerator, std::string denominator);

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Throughput {
    std::string Name;
    double MegabytesPerSecond;
  };

  const Throughput* Find(const std::string& name) const;

  std::string numerator_;
  std::string denominator_;
  std::map<int64_t, Throughput> by_registration_;
};
