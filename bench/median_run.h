// Which of Google Benchmark's reported runs gives a benchmark's figure.
#pragma once

#include <benchmark/benchmark.h>

// Of repeated runs only the median counts, the figure least moved by a busy machine; a run that
// is not repeated counts as it is.
inline bool IsTheFigure(const benchmark::BenchmarkReporter::Run& run) {
  using Run = benchmark::BenchmarkReporter::Run;
  if (run.error_occurred) return false;
  return run.run_type != Run::RT_Aggregate || run.aggregate_name == "median";
}
