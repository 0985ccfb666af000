#include "report/figures.h"

void ReportTradSimpFigures(FigureReport& report) { report.Section("(not measured yet)"); }
