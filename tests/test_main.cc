// The tests run under the arithmetic settings the program establishes at start.
#include <gtest/gtest.h>

#include "numtext/extended.h"

int main(int argc, char** argv) {
  terrak::ResetArithmetic();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
