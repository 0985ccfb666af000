/*
 * ReportRuns hands each batch to the console and files one figure per registration in an ordered
 * map; Finalize walks that map after the last batch.
 */
#include "bench/relative_time_reporter.h"

#include <cstdio>
#include <utility>

#include "bench/median_run.h"

RelativeTimeReporter::RelativeTimeReporter(std::string baseline) : baseline_(std::move(baseline)) {}

void RelativeTimeReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (!IsTheFigure(run)) continue;
    // The adjusted time is in the run's own unit: 250 ms divided by 1000 gives 0.25 s, stored as
    // 250.
    const double seconds =
        run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    std::string name = run.run_name.function_name;
    if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
    by_registration_[{run.family_index, run.per_family_instance_index}] = {name, seconds * 1e3};
  }
}

void RelativeTimeReporter::Finalize() {
  const Time* baseline = nullptr;
  // Names carry their arguments, so a baseline with arguments matches only as name/arguments.
  // Without a match, the times print without ratios.
  for (const auto& [family, time] : by_registration_)
    if (time.Name == baseline_) baseline = &time;
  std::printf("\n");
  for (const auto& [family, time] : by_registration_) {
    // Names may hold Chinese, whose width no padding of bytes gets right, so no columns.
    std::printf("%s: %.1f ms", time.Name.c_str(), time.Milliseconds);
    if (baseline && &time != baseline)
      std::printf(", %.2f x %s", time.Milliseconds / baseline->Milliseconds, baseline_.c_str());
    std::printf("\n");
  }
}
