#include "bench/throughput_reporter.h"

#include <cstdio>
#include <utility>

ThroughputReporter::ThroughputReporter(std::string numerator, std::string denominator)
    : numerator_(std::move(numerator)), denominator_(std::move(denominator)) {}

void ThroughputReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    const auto rate = run.counters.find("bytes_per_second");
    if (run.error_occurred || rate == run.counters.end()) continue;
    // Of repeated runs only the median counts, the figure least moved by a busy machine.
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
    const std::string& name = run.run_name.function_name;
    if (!megabytes_per_second_.count(name)) names_.push_back(name);
    megabytes_per_second_[name] = rate->second.value / 1e6;
  }
}

void ThroughputReporter::Finalize() {
  std::printf("\n");
  for (const std::string& name : names_)
    std::printf("%-12s %8.1f MB/s\n", name.c_str(), megabytes_per_second_[name]);
  const auto numerator = megabytes_per_second_.find(numerator_);
  const auto denominator = megabytes_per_second_.find(denominator_);
  if (numerator != megabytes_per_second_.end() && denominator != megabytes_per_second_.end())
    std::printf("%s / %s: %.2f\n", numerator_.c_str(), denominator_.c_str(),
                numerator->second / denominator->second);
}
