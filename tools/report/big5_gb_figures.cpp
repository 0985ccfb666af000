#include "report/figures.h"

void ReportBig5GBFigures(FigureReport& report) { report.Section("(not measured yet)"); }
