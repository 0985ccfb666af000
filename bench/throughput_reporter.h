// The console report of Google Benchmark, followed by each benchmark's throughput in MB/s
// (10^6 bytes of input a second; the median where runs repeat) and the ratio of two of them.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class ThroughputReporter : public benchmark::ConsoleReporter {
 public:
  ThroughputReporter(std::string numerator, std::string denominator);

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::string numerator_;
  std::string denominator_;
  std::vector<std::string> names_;
  std::map<std::string, double> megabytes_per_second_;
};
