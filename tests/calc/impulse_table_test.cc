#include "calc/impulse_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "numtext/errors.h"
#include "numtext/extended.h"

namespace terrak {
namespace {

struct RowCase {
  double rho;
  double length;
  int row;
};

TEST(Indx, ClassesAndStrictLengthBands) {
  const RowCase cases[] = {
      {100, 1, 3},    {100, 8, 3},    {100, 8.01, 2},  {100, 15, 2}, {100, 15.01, 1},
      {300, 1, 3},    {300, 16, 1},   {300.5, 1, 7},   {301, 1, 7},  {500, 8, 7},
      {500, 8.01, 6}, {500, 15, 6},   {500, 15.01, 5}, {500, 25, 5}, {500, 25.01, 4},
      {800, 1, 7},    {800, 26, 4},   {800.5, 1, 10},  {801, 26, 8}, {1000, 15, 10},
      {1000, 16, 9},  {1000, 25, 9},  {1000, 26, 8},   {0, 1, 3},    {-100, 20, 1},
      {100, -1, 3},   {1e300, 1, 10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Indx(c.rho, c.length), c.row) << "rho " << c.rho << ", length " << c.length;
  }
}

struct ColumnCase {
  double current;
  int column;
};

TEST(ImpulseColumn, HalvesGoToTheEvenColumnAndTheEndsAreClamped) {
  const ColumnCase cases[] = {
      {15, 2},          {25, 2},      {35, 4},  {45, 4},         {55, 6},      {65, 6},
      {75, 8},          {85, 8},      {10, 1},  {14.999, 1},     {25.0001, 3}, {80, 8},
      {26.93658801, 3}, {5, 1},       {2.8, 1}, {0, 1},          {-0.0, 1},    {-10, 1},
      {-1e9, 1},        {85.0001, 8}, {95, 8},  {2147483647, 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ImpulseColumn(c.current), c.column) << c.current << " kA";
  }
}

struct CoefficientCase {
  double rho;
  double length;
  double current;
  double coefficient;
};

TEST(LookupImpulseCoefficient, TakesTheEntryOfRowAndColumnInHundredths) {
  const CoefficientCase cases[] = {
      {100, 1, 80, 0.38},    // the window's defaults: row 3, column 8
      {100, 20, 10, 1.15},   // row 1, column 1
      {1000, 1, 80, 0.35},   // row 10, column 8
      {500, 1, 30, 0.36},    // row 7 falls to 0.36 ...
      {500, 1, 40, 0.39},    // ... and rises again to 0.39
      {100, 2, 8.93, 0.75},  // a rod of the defaults with two rods
      {1000, 2, 5.9, 0.55},  //
      {100, 1, 2.8, 0.75},   // below the table: column 1
      {100, 1, 0, 0.75},     //
      {100, 1, 120, 0.38},   // above the table: column 8
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LookupImpulseCoefficient(c.rho, c.length, c.current), c.coefficient)
        << c.rho << ", " << c.length << " m, " << c.current << " kA";
  }
}

// One row of the table as typed from the method into tests/calc/data/impulse_table.csv: its
// resistivity class and length band (a bound left empty is open) and its entries in hundredths.
struct TranscribedRow {
  int row = 0;
  std::optional<double> resistivity_above, resistivity_up_to, length_above, length_up_to;
  std::array<int, 8> hundredths{};
};

std::optional<double> Bound(const std::string& cell) {
  if (cell.empty()) return std::nullopt;
  return std::stod(cell);
}

std::vector<TranscribedRow> Transcription() {
  std::ifstream file(TERRAK_IMPULSE_TABLE_CSV);
  EXPECT_TRUE(file) << TERRAK_IMPULSE_TABLE_CSV;
  std::vector<TranscribedRow> rows;
  std::string line;
  std::getline(file, line);  // the column heads
  while (std::getline(file, line)) {
    std::vector<std::string> cells;
    std::stringstream fields(line);
    for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
    if (line.ends_with(',')) cells.emplace_back();
    EXPECT_EQ(cells.size(), 13u) << line;
    if (cells.size() != 13) continue;
    TranscribedRow row;
    row.row = std::stoi(cells[0]);
    row.resistivity_above = Bound(cells[1]);
    row.resistivity_up_to = Bound(cells[2]);
    row.length_above = Bound(cells[3]);
    row.length_up_to = Bound(cells[4]);
    for (std::size_t column = 0; column < 8; ++column) {
      row.hundredths[column] = std::stoi(cells[5 + column]);
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(ImpulseTable, IsTheTranscriptionEntryForEntry) {
  const std::vector<TranscribedRow> rows = Transcription();
  ASSERT_EQ(rows.size(), 10u);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(rows[r].row, static_cast<int>(r + 1));
    for (std::size_t c = 0; c < 8; ++c) {
      EXPECT_EQ(static_cast<int>(kImpulseTable[r][c]), rows[r].hundredths[c])
          << "row " << r + 1 << ", column " << c + 1;
    }
  }
}

// Values inside a class or band and on its edges: just above an open lower bound, exactly on an
// upper bound (which belongs to the band), and well inside an open side.
std::vector<double> Samples(std::optional<double> above, std::optional<double> up_to,
                            double far_below) {
  std::vector<double> samples;
  if (above) {
    samples.push_back(std::nextafter(*above, std::numeric_limits<double>::infinity()));
  } else {
    samples.push_back(far_below);
  }
  samples.push_back(up_to ? *up_to : 10 * *above);
  return samples;
}

// Every row is reached for its own class and band, and gives its own entries at the current of
// each column, so every one of the 80 entries is read through the lookup.
TEST(LookupImpulseCoefficient, GivesEveryEntryOnTheEdgesOfItsClassAndBand) {
  for (const TranscribedRow& row : Transcription()) {
    for (const double rho : Samples(row.resistivity_above, row.resistivity_up_to, 0)) {
      for (const double length : Samples(row.length_above, row.length_up_to, 0.5)) {
        EXPECT_EQ(Indx(rho, length), row.row) << "rho " << rho << ", length " << length;
        for (int column = 1; column <= 8; ++column) {
          const int hundredths = row.hundredths[static_cast<std::size_t>(column - 1)];
          const double coefficient = LookupImpulseCoefficient(rho, length, 10.0 * column);
          EXPECT_EQ(coefficient, hundredths / 100.0)
              << "row " << row.row << ", rho " << rho << ", length " << length << ", "
              << 10 * column << " kA";
          // The quotient as the calculation's arithmetic forms it, then stored.
          EXPECT_EQ(coefficient, Store(Extended(hundredths) / 100));
        }
      }
    }
  }
}

// Properties of the whole table, held by the program's copy and by the transcription alike: a
// larger current never raises the coefficient, except in row 7 from 30 to 40 kA (0.36, then
// 0.39); and at 10 kA a longer band of a class has the larger coefficient.
template <typename Entry>
void ExpectTheTablesShape(const char* which, Entry entry) {
  for (int row = 1; row <= 10; ++row) {
    for (int column = 2; column <= 8; ++column) {
      const bool the_one_rise = row == 7 && column == 4;
      if (the_one_rise) {
        EXPECT_GT(entry(row, column), entry(row, column - 1)) << which;
      } else {
        EXPECT_LE(entry(row, column), entry(row, column - 1))
            << which << ": row " << row << ", column " << column;
      }
    }
  }
  const std::vector<std::vector<int>> classes = {{1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10}};
  for (const std::vector<int>& rows : classes) {
    for (std::size_t band = 1; band < rows.size(); ++band) {
      EXPECT_GT(entry(rows[band - 1], 1), entry(rows[band], 1)) << which << ": row " << rows[band];
    }
  }
}

TEST(ImpulseTable, FallsWithTheCurrentAndWithTheLengthSaveRowSeven) {
  ExpectTheTablesShape("the program's table", [](int row, int column) {
    return static_cast<int>(kImpulseTable[row - 1][column - 1]);
  });
  const std::vector<TranscribedRow> rows = Transcription();
  ASSERT_EQ(rows.size(), 10u);
  ExpectTheTablesShape("the transcription", [&](int row, int column) {
    return rows[static_cast<std::size_t>(row - 1)].hundredths[static_cast<std::size_t>(column - 1)];
  });
}

}  // namespace
}  // namespace terrak
