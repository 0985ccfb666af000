// The sections of the table report, one function for each pair of tables.
#pragma once

#include "common/figure_report.h"

// Expects LoadCodePairs to have run.
void ReportTradSimpFigures(FigureReport& report);
void ReportBig5GBFigures(FigureReport& report);
