// Prints every figure the code-pair tables are measured by, beside the value it should have.
#include <iostream>

#include "report/figures.h"
#include "tables/code_pairs.h"

int main() {
  LoadCodePairs();
  FigureReport report(std::cout);
  ReportTradSimpFigures(report);
  ReportBig5GBFigures(report);
  report.Summary();
  return 0;
}
