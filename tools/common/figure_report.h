// Printing measured figures beside the expected ones, one row each.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

class FigureReport {
 public:
  explicit FigureReport(std::ostream& out);
  void Section(const std::string& title);
  // One row: what is counted, the expected value, ours, and whether they agree.
  void Row(const std::string& figure, int64_t expected, int64_t ours);
  // A row whose values are not plain numbers (a pair, a list of codes ...).
  void Row(const std::string& figure, const std::string& expected, const std::string& ours);
  // "N of M rows agree", printed at the end.
  void Summary();

 private:
  std::ostream& out_;
  int rows_ = 0;
  int same_ = 0;
};
