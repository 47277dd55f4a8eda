// On Windows the separator comes from the user's regional settings, which a test cannot change
// from inside. Wine derives them from the locale it is started in, so scripts/windows-check runs
// this test once per locale and says in TERRAK_EXPECTED_DECIMAL_MARK which separator it gives.
#ifdef _WIN32
#include <gtest/gtest.h>

#include <cstdlib>

#include "numtext/numtext.h"

namespace terrak {
namespace {

TEST(DecimalMarkFromRegionalSettings, IsTheSeparatorOfTheUsersLocale) {
  const char* expected = std::getenv("TERRAK_EXPECTED_DECIMAL_MARK");
  if (expected == nullptr || expected[0] == '\0') {
    GTEST_SKIP() << "TERRAK_EXPECTED_DECIMAL_MARK is not set";
  }
  EXPECT_EQ(DecimalMarkFromLocale(), expected[0]);
}

}  // namespace
}  // namespace terrak
#endif
