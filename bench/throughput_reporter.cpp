/*
 * Collects throughputs while the console report runs and prints them at the end. ReportRuns fills
 * the map that Finalize reads, so the ratio can be formed whatever order the two benchmarks ran
 * in.
 */
#include "bench/throughput_reporter.h"

#include <cstdio>
#include <utility>

#include "bench/median_run.h"

ThroughputReporter::ThroughputReporter(std::string numerator, std::string denominator)
    : numerator_(std::move(numerator)), denominator_(std::move(denominator)) {}

void ThroughputReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // The counter exists only where a benchmark set its bytes processed; one without it stays off
    // the list.
    const auto rate = run.counters.find("bytes_per_second");
    if (!IsTheFigure(run) || rate == run.counters.end()) continue;
    by_registration_[run.family_index] = {run.run_name.function_name, rate->second.value / 1e6};
  }
}

// Where two benchmarks share a name, the one with the lower family index is found. The pointer
// leads into the map, which keeps ownership.
const ThroughputReporter::Throughput* ThroughputReporter::Find(const std::string& name) const {
  for (const auto& [family, throughput] : by_registration_)
    if (throughput.Name == name) return &throughput;
  return nullptr;
}

void ThroughputReporter::Finalize() {
  std::printf("\n");
  for (const auto& [family, throughput] : by_registration_)
    std::printf("%-12s %8.1f MB/s\n", throughput.Name.c_str(), throughput.MegabytesPerSecond);
  const Throughput* numerator = Find(numerator_);
  const Throughput* denominator = Find(denominator_);
  if (numerator && denominator)
    std::printf("%s / %s: %.2f\n", numerator_.c_str(), denominator_.c_str(),
                numerator->MegabytesPerSecond / denominator->MegabytesPerSecond);
}
