// Writing the built tables as C++ constants for the tables library.
#pragma once

#include <filesystem>

#include "generate/code_pair_tables.h"

// Writes tables/code_pair_counts.h and tables/code_pair_data.h below out_dir.
void WriteCodePairHeaders(const CodePairTables& tables, const std::filesystem::path& out_dir);
