// Every test here reads the tables as the program does after its first press: filled.
#include <gtest/gtest.h>

#include "tables/code_pairs.h"

namespace {

class FilledTables : public testing::Environment {
 public:
  void SetUp() override { LoadCodePairs(); }
};

testing::Environment* const kFilledTables = testing::AddGlobalTestEnvironment(new FilledTables);

}  // namespace
