// Rows of JSON Lines and CSV: a row sets what it names and leaves the rest of the set, its texts
// come in its own decimal mark and are written in the set's, and a fault is refused by its kind,
// the first in the row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inputset/csv_columns.h"
#include "inputset/defaults.h"
#include "inputset/json_row.h"
#include "inputset/problem.h"

namespace terrak {
namespace {

using Kind = InputSetProblem::Kind;

InputSet JsonRow(const std::string& json, char mark = ',') {
  InputSet set = DefaultInputSet(mark);
  ReadJsonRow(json, set);
  return set;
}

InputSet CsvRow(const std::vector<std::string>& header, const std::vector<std::string_view>& row,
                char mark = ',') {
  InputSet set = DefaultInputSet(mark);
  CsvColumns(header).Read(row, set);
  return set;
}

TEST(JsonRow, SetsWhatItNamesAndLeavesTheRest) {
  const InputSet set = JsonRow(
      R"({"depth": "0,5", "ray_count": 3, "section": "strip", "reinforce": true,
          "rod_soil_resistivity": 500, "total_resistance": "1", "error": null,
          "format": "terrak-input-set", "version": 1})");
  InputSet expected = DefaultInputSet(',');
  expected.Text(Field::Depth) = "0,5";
  expected.Text(Field::RayCount) = "3";
  expected.Chosen(Choice::Section) = 1;
  expected.Chosen(Choice::RodSoil) = 1;
  expected.Checked(Switch::Reinforce) = true;
  EXPECT_EQ(set, expected);
  EXPECT_EQ(JsonRow("{}"), DefaultInputSet(','));
}

TEST(JsonRow, TheLevelAndTheObjectsName) {
  const InputSet set = JsonRow(R"({"protection_level": "II", "object_name": "Склад 3"})");
  EXPECT_EQ(set.protection_level, ProtectionLevel::II);
  EXPECT_EQ(set.object_name, "Склад 3");
  EXPECT_EQ(JsonRow("{}").protection_level, ProtectionLevel::None);
  const InputSet csv = CsvRow({"object_name", "protection_level"}, {"1,5", "IV"}, '.');
  EXPECT_EQ(csv.object_name, "1,5");  // a name, never a number: no mark turned
  EXPECT_EQ(csv.protection_level, ProtectionLevel::IV);
}

TEST(JsonRow, TextsComeInTheRowsMark) {
  const InputSet set = JsonRow(R"({"decimal_mark": ".", "depth": "0.5", "rod_diameter": "1,5"})");
  EXPECT_EQ(set.Text(Field::Depth), "0,5");
  EXPECT_EQ(set.Text(Field::RodDiameter), "1,5");  // no point in it: as written
  EXPECT_EQ(JsonRow(R"({"depth": "0,5"})", '.').Text(Field::Depth), "0,5");
  EXPECT_EQ(JsonRow(R"({"decimal_mark": ",", "depth": "0,5"})", '.').Text(Field::Depth), "0.5");
}

// A number for a text keeps the characters written, the sign of -0 with them, whatever its form
// or size.
TEST(JsonRow, NumbersAreTakenAsWritten) {
  EXPECT_EQ(JsonRow(R"({"ray_count": -0})").Text(Field::RayCount), "-0");
  EXPECT_EQ(JsonRow(R"({"depth": 0.8})", '.').Text(Field::Depth), "0.8");
  EXPECT_EQ(JsonRow(R"({"depth": 1e400})").Text(Field::Depth), "1e400");
  EXPECT_EQ(JsonRow(R"({"depth": 1E-400})").Text(Field::Depth), "1E-400");
  EXPECT_EQ(JsonRow(R"({"rod_soil_resistivity": 500})").Chosen(Choice::RodSoil), 1);
  EXPECT_EQ(JsonRow(R"({"soil_resistivity": 123456789012345678901234567890})")
                .Text(Field::SoilResistivity),
            "123456789012345678901234567890");
}

// The norm comes as a text in the row's mark, or as a JSON number, which is written with a
// point whatever the row's mark; it is kept in the set's mark.
TEST(JsonRow, TheNormAndWhatItAppliesTo) {
  const InputSet set = JsonRow(R"({"resistance_limit": "12,5", "limit_applies_to": "total"})");
  EXPECT_EQ(set.resistance_limit, "12,5");
  EXPECT_EQ(set.limit_applies_to, LimitAppliesTo::Total);
  EXPECT_EQ(JsonRow(R"({"resistance_limit": 12.5})").resistance_limit, "12,5");
  EXPECT_EQ(JsonRow(R"({"resistance_limit": 10})", '.').resistance_limit, "10");
  EXPECT_EQ(JsonRow(R"({"decimal_mark": ".", "resistance_limit": "0.5"})").resistance_limit, "0,5");
  EXPECT_EQ(JsonRow(R"({"resistance_limit": ""})").resistance_limit, "");
  const InputSet none = JsonRow("{}");
  EXPECT_EQ(none.resistance_limit, "");
  EXPECT_EQ(none.limit_applies_to, LimitAppliesTo::Installation);
}

TEST(CsvRow, TheNormAndWhatItAppliesTo) {
  const std::vector<std::string> header = {"decimal_mark", "resistance_limit", "limit_applies_to"};
  const InputSet set = CsvRow(header, {".", "4.5", "total"});
  EXPECT_EQ(set.resistance_limit, "4,5");
  EXPECT_EQ(set.limit_applies_to, LimitAppliesTo::Total);
  const InputSet empty = CsvRow(header, {",", "", "installation"}, '.');
  EXPECT_EQ(empty.resistance_limit, "");
  EXPECT_EQ(empty.limit_applies_to, LimitAppliesTo::Installation);
  const struct {
    std::vector<std::string_view> row;
    Kind kind;
    std::string key;
  } refused[] = {
      {{",", "0", "total"}, Kind::NotLimit, "resistance_limit"},
      {{",", "4.5", "total"}, Kind::NotLimit, "resistance_limit"},
      {{".", "-1", "total"}, Kind::NotLimit, "resistance_limit"},
      {{",", "10", "Total"}, Kind::NotItem, "limit_applies_to"},
      {{",", "10", ""}, Kind::NotItem, "limit_applies_to"},
  };
  for (const auto& c : refused) {
    try {
      CsvRow(header, c.row);
      ADD_FAILURE() << c.row[1] << " " << c.row[2] << " was read";
    } catch (const InputSetProblem& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.row[1] << " " << c.row[2];
      EXPECT_EQ(e.key(), c.key) << c.row[1] << " " << c.row[2];
    }
  }
}

struct Refused {
  const char* name;
  std::string json;
  Kind kind;
  std::string key;
};

TEST(JsonRow, RefusesEachFaultForItsReason) {
  const Refused cases[] = {
      {"an unknown key", R"({"dpth": "1"})", Kind::UnknownKey, "dpth"},
      {"a switch as text", R"({"reinforce": "true"})", Kind::NotSwitch, "reinforce"},
      {"a text as true", R"({"depth": true})", Kind::NotText, "depth"},
      {"a text as null", R"({"depth": null})", Kind::NotText, "depth"},
      {"a text as an array", R"({"depth": ["1"]})", Kind::NotText, "depth"},
      {"an item that is not one", R"({"layout": "star"})", Kind::NotItem, "layout"},
      {"an odd mark", R"({"depth": "1", "decimal_mark": ";"})", Kind::BadMark, "decimal_mark"},
      {"a newer version", R"({"version": 4})", Kind::NewerVersion, "version"},
      {"a version beyond a double", R"({"version": 1e400})", Kind::NewerVersion, "version"},
      {"a version below one", R"({"version": -1e400})", Kind::BadVersion, "version"},
      {"an item as a number that names none", R"({"layout": 1})", Kind::NotItem, "layout"},
      {"another format", R"({"format": "x"})", Kind::NotInputSet, "format"},
      {"the first of two faults", R"({"layout": "star", "dpth": 1})", Kind::NotItem, "layout"},
      {"an unknown level", R"({"protection_level": "V"})", Kind::NotItem, "protection_level"},
      {"a norm of zero", R"({"resistance_limit": 0})", Kind::NotLimit, "resistance_limit"},
      {"a norm below zero", R"({"resistance_limit": "-2"})", Kind::NotLimit, "resistance_limit"},
      {"a norm as true", R"({"resistance_limit": true})", Kind::NotText, "resistance_limit"},
      {"a norm applied to nothing known", R"({"limit_applies_to": "ground"})", Kind::NotItem,
       "limit_applies_to"},
  };
  for (const Refused& c : cases) {
    try {
      JsonRow(c.json);
      ADD_FAILURE() << c.name << " was read";
    } catch (const InputSetProblem& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.name;
      EXPECT_EQ(e.key(), c.key) << c.name;
    }
  }
}

TEST(CsvRow, SetsWhatItsColumnsNameInTheRowsMark) {
  const InputSet set = CsvRow(
      {"decimal_mark", "depth", "layout", "natural_grounding", "total_resistance", "error",
       "version", "format"},
      {".", "0.5", "contour", "true", "1", "Floating point overflow", "1", "terrak-input-set"});
  InputSet expected = DefaultInputSet(',');
  expected.Text(Field::Depth) = "0,5";
  expected.Chosen(Choice::Layout) = 1;
  expected.Checked(Switch::NaturalGrounding) = true;
  EXPECT_EQ(set, expected);
}

TEST(CsvRow, AHeaderOfKnownKeysOnceEach) {
  const std::pair<std::vector<std::string>, Kind> bad[] = {
      {{"depth", "dpth"}, Kind::UnknownKey},
      {{"depth", "ray_count", "depth"}, Kind::RepeatedKey},
      {{"depth", "\xC0\xAF"}, Kind::NotUtf8},
  };
  for (const auto& [header, kind] : bad) {
    try {
      CsvColumns columns(header);
      ADD_FAILURE() << header[1];
    } catch (const InputSetProblem& e) {
      EXPECT_EQ(e.kind(), kind) << header[1];
    }
  }
}

TEST(CsvRow, RefusesEachFaultForItsReasonAndColumn) {
  const std::vector<std::string> header = {"depth", "section", "reinforce", "version"};
  const struct {
    const char* name;
    std::vector<std::string_view> row;
    Kind kind;
    int column;
  } cases[] = {
      {"a row of another width", {"1", "pipe", "true"}, Kind::WrongFieldCount, 0},
      {"bytes that are not UTF-8", {"1", "pipe", "\xFF", "1"}, Kind::NotUtf8, 3},
      {"an item that is not one", {"1", "pip", "true", "1"}, Kind::NotItem, 0},
      {"an empty item", {"1", "", "true", "1"}, Kind::NotItem, 0},
      {"a switch that is not one", {"1", "pipe", "yes", "1"}, Kind::NotSwitch, 0},
      {"a newer version", {"1", "pipe", "true", "4"}, Kind::NewerVersion, 0},
      {"the first of two", {"1", "pip", "yes", "1"}, Kind::NotItem, 0},
  };
  for (const auto& c : cases) {
    try {
      CsvRow(header, c.row);
      ADD_FAILURE() << c.name << " was read";
    } catch (const InputSetProblem& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.name;
      EXPECT_EQ(e.column(), c.column) << c.name;
    }
  }
  // Version 1 and 2 are read, as the format's own.
  EXPECT_EQ(CsvRow(header, {"1", "pipe", "true", "1"}).Text(Field::Depth), "1");
  EXPECT_EQ(CsvRow(header, {"2", "pipe", "true", "2"}).Text(Field::Depth), "2");
  try {
    CsvRow(header, {"1", "pipe", "true"});
  } catch (const InputSetProblem& e) {
    EXPECT_EQ(e.count(), 3);
    EXPECT_EQ(e.expected(), 4);
  }
}

}  // namespace
}  // namespace terrak
