/*
 * Prints comparison rows to a borrowed stream and counts them; both Row overloads end in the text
 * one, so Summary's totals cover every row printed so far.
 */
#include "common/figure_report.h"

#include <iomanip>
#include <ostream>

FigureReport::FigureReport(std::ostream& out) : out_(out) {}

void FigureReport::Section(const std::string& title) {
  out_ << "\n== " << title << " ==\n";
}

void FigureReport::Row(const std::string& figure, int64_t expected, int64_t ours) {
  std::string measured = std::to_string(ours);
  // Expected 10 and ours 12 give "12 (+2)"; ours 7 gives "7 (-3)", its minus sign coming from
  // to_string. Equal numbers get no suffix, so the text comparison still finds them the same.
  if (ours != expected)
    measured +=
        " (" + std::string(ours > expected ? "+" : "") + std::to_string(ours - expected) + ")";
  Row(figure, std::to_string(expected), measured);
}

void FigureReport::Row(const std::string& figure, const std::string& expected,
                       const std::string& ours) {
  const bool same = ours == expected;
  ++rows_;
  if (same) ++same_;
  // setw pads but never cuts, so a long figure pushes its row's columns to the right.
  out_ << std::left << std::setw(56) << figure << " | " << std::setw(14) << expected << " | "
       << std::setw(20) << ours << " | " << (same ? "same" : "OFF") << "\n";
}

void FigureReport::Summary() {
  out_ << "\n" << same_ << " of " << rows_ << " figures agree\n";
}
