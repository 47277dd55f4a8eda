// The installed program as a user meets it: standard input to standard output, files, saved
// input sets, the locale's mark, sweeps, exit statuses and the summary.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_program.h"
#include "terrak_version.h"

namespace terrak::batch {
namespace {

// An object without keys is still a row: each input takes its default, and the inputs are written
// back beside the results. Without -q the summary goes to standard error, so standard output holds
// nothing but the row.
TEST(TerrakBatch, AnEmptyJsonObjectGivesTheDefaultResults) {
  TempFolder folder;
  const ProgramRun run = RunProgram(folder, "--from jsonl --to jsonl", "{}\n");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const nlohmann::json row = nlohmann::json::parse(run.out);
  EXPECT_EQ(row["total_resistance"], "71.18251287");
  EXPECT_EQ(row["main_impulse_resistance"], "27.04935489");
  // Results are compared as texts, padding included: 0.38 comes right-aligned in eight characters.
  // A result with nothing to show is an empty text, while a missing error is null.
  EXPECT_EQ(row["impulse_coefficient"], "    0.38");
  EXPECT_EQ(row["rod_resistance"], "");
  EXPECT_EQ(row["depth"], "0.8");
  EXPECT_TRUE(row["error"].is_null());
  EXPECT_EQ(run.err, "terrak-batch: 1 row, 1 ok, 0 failed\n");
}

TEST(TerrakBatch, AFailingRowFailsTheRunButNotTheOtherRows) {
  TempFolder folder;
  // Only the middle row is bad: its depth x is no number. The good rows on both sides show that
  // the run carries on after it, yet one failed row is enough for exit status 1.
  const ProgramRun run =
      RunProgram(folder, "", "depth,natural_grounding\n0.8,true\nx,false\n0.8,false\n");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "terrak-batch: 3 rows, 2 ok, 1 failed\n");
  // The line breaks at both ends pin the text to one whole line. The bad depth is written back as
  // it came, the inputs not given show their defaults, the cells after the level stay empty and
  // the message comes last.
  const std::string second =
      "\n100,80,x,1.4273,0.4,4,1,1,8,1,1,1,4,2,0.5,pipe,diameter,horizontal,100,false,false,"
      "false,none,,,,,,,,,,,,,,,'x' is not a valid floating point value\n";
  EXPECT_NE(run.out.find(second), std::string::npos) << run.out;
  // The failed row is spelled out above without this number, so it can only come from one of the
  // good rows.
  EXPECT_NE(run.out.find(",0.96434856,"), std::string::npos) << run.out;
}

// The locale is LANG's on POSIX; Windows takes the mark from its regional settings.
#ifndef _WIN32
TEST(TerrakBatch, TheRussianLocaleReadsCommasAndSeparatesBySemicolons) {
  TempFolder folder;
  // With -q a run without failures writes nothing to standard error, not even the summary.
  const ProgramRun run = RunProgram(folder, "-q", "depth;section\n0,8;strip\n", "ru_RU.UTF-8");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The depth given equals the default, so it is the strip section that makes the fourth cell
  // 1,42729929292222 instead of the default 1,4273. The long fraction also shows the comma in a
  // calculated number.
  EXPECT_NE(run.out.find("\n100;80;0,8;1,42729929292222;0,4;4;"), std::string::npos) << run.out;
  // The option wins over the locale.
  const ProgramRun point =
      RunProgram(folder, "--decimal-mark . --separator tab", "depth\n0.8\n", "ru_RU.UTF-8");
  EXPECT_EQ(point.exit_code, 0) << point.err;
  EXPECT_NE(point.out.find("\n100\t80\t0.8\t1.4273\t"), std::string::npos) << point.out;
}
#endif

TEST(TerrakBatch, ReadsSavedInputSetsAndWritesTheOutputFileWhole) {
  TempFolder folder;
  // The two good files differ in decimal mark, rod count, layout and reinforcement, so each must
  // be read by its own mark and the rows cannot be mistaken for one another.
  folder.Write("a.terrak", R"({
  "format": "terrak-input-set", "version": 1, "decimal_mark": ",",
  "soil_resistivity": "100", "lightning_current": "80", "depth": "0,8",
  "electrode_diameter": "1,4273", "strip_thickness": "0,4", "strip_width": "4",
  "ray_count": "1", "ray_length": "1", "contour_diameter": "8", "contour_length": "1",
  "contour_width": "1", "natural_resistance": "1", "rod_count": "2", "rod_length": "2",
  "rod_diameter": "0,5", "section": "pipe", "contour_shape": "diameter", "layout": "horizontal",
  "rod_soil_resistivity": "100", "angle_steel": false, "natural_grounding": false,
  "reinforce": true
})");
  folder.Write("b.terrak", R"({
  "format": "terrak-input-set", "version": 1, "decimal_mark": ".",
  "soil_resistivity": "100", "lightning_current": "80", "depth": "0.8",
  "electrode_diameter": "1.4273", "strip_thickness": "0.4", "strip_width": "4",
  "ray_count": "1", "ray_length": "1", "contour_diameter": "8", "contour_length": "1",
  "contour_width": "1", "natural_resistance": "1", "rod_count": "4", "rod_length": "2",
  "rod_diameter": "0.5", "section": "pipe", "contour_shape": "diameter", "layout": "vertical",
  "rod_soil_resistivity": "100", "angle_steel": false, "natural_grounding": false,
  "reinforce": false
})");
  // A saved file holds every key, as the window writes it; one without them all is refused.
  folder.Write("c.terrak", R"({"format": "terrak-input-set", "version": 1,
    "decimal_mark": ".", "layout": "vertical"})");
  // The good file comes first, yet the incomplete one fails the run with status 3, not with the 1
  // of a failed row. The message names the file and a key it lacks.
  const ProgramRun incomplete = RunProgram(folder, "a.terrak c.terrak -o out.jsonl");
  EXPECT_EQ(incomplete.exit_code, 3);
  EXPECT_NE(incomplete.err.find("c.terrak: no 'soil_resistivity'"), std::string::npos)
      << incomplete.err;
  // No --to is given: saved sets written to a name ending in .jsonl must come out as JSON Lines.
  const ProgramRun run = RunProgram(folder, "a.terrak b.terrak -o out.jsonl");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "");
  const std::string out = TempFolder::Read(folder / "out.jsonl");
  // The first line break parts the two rows. The second piece keeps its own line break, which the
  // JSON parser passes over as white space.
  const std::size_t split = out.find('\n');
  ASSERT_NE(split, std::string::npos);
  const nlohmann::json a = nlohmann::json::parse(out.substr(0, split));
  const nlohmann::json b = nlohmann::json::parse(out.substr(split + 1));
  EXPECT_EQ(a["total_resistance"], "    7.15");
  EXPECT_EQ(a["depth"], "0.8");  // the run's mark: the C locale's point
  EXPECT_EQ(b["main_resistance"], "89.69463296");
}

TEST(TerrakBatch, SweepsAroundTheDefaults) {
  TempFolder folder;
  // A range reads first:last:step with both ends included: 1:2:0,5 gives 1, 1.5 and 2, and 1:2:1
  // gives 1 and 2, so 3 x 2 = 6 rows. The step's comma is accepted although the run writes a
  // point.
  const ProgramRun run =
      RunProgram(folder, "--sweep ray_length=1:2:0,5 --sweep ray_count=1:2:1 --to jsonl -j 2");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  std::string pairs;
  std::size_t start = 0;
  // Each row, the last one too, has to end in a line break: end + 1 then reaches the size of the
  // output and the loop stops.
  while (start < run.out.size()) {
    const std::size_t end = run.out.find('\n', start);
    const nlohmann::json row = nlohmann::json::parse(run.out.substr(start, end - start));
    pairs += row["ray_length"].get<std::string>() + "/" + row["ray_count"].get<std::string>() + " ";
    start = end + 1;
  }
  // The first sweep named changes slowest and the second runs through its values inside it. Two
  // threads must not disturb that order.
  EXPECT_EQ(pairs, "1/1 1/2 1.5/1 1.5/2 2/1 2/2 ");
  EXPECT_EQ(run.err, "terrak-batch: 6 rows, 6 ok, 0 failed\n");
}

// The JSON Lines rows as objects, one per line.
std::vector<nlohmann::json> JsonRows(const std::string& out) {
  std::vector<nlohmann::json> rows;
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = out.find('\n', start);
    rows.push_back(nlohmann::json::parse(out.substr(start, end - start)));
    start = end + 1;
  }
  return rows;
}

// A number given for a text is the characters written, as the same text in quotes would be:
// in the row written back, in the calculation and in its message.
TEST(TerrakBatch, JsonNumbersAreTakenAsWritten) {
  struct Case {
    const char* key;
    const char* number;
    const char* error;  // "" when the row goes through
  };
  // Each number would change if it went through a binary one: 1e1 would become the integer 10, the
  // thirty digits would be rounded, -0 could lose its sign, and 1e-400 and 1e400 lie outside a
  // double's range. The same 1e1 is refused for a count but accepted for a length.
  const Case cases[] = {
      {"ray_count", "1e1", "'1e1' is not a valid integer value"},
      {"ray_count", "123456789012345678901234567890",
       "'123456789012345678901234567890' is not a valid integer value"},
      {"ray_length", "-0", "Floating point division by zero"},
      {"ray_length", "1e-400", "Floating point division by zero"},
      {"ray_length", "1e400", "Floating point overflow"},
      {"ray_length", "1e1", ""},
      {"depth", "0.5", ""},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    // For depth and 0.5 the two lines are {"depth":0.5} and {"depth":"0.5"}.
    const std::string as_number = std::string("{\"") + c.key + "\":" + c.number + "}\n";
    const std::string as_text = std::string("{\"") + c.key + "\":\"" + c.number + "\"}\n";
    const ProgramRun run = RunProgram(folder, "--from jsonl --to jsonl -q", as_number + as_text);
    EXPECT_EQ(run.exit_code, *c.error ? 1 : 0) << c.number << ": " << run.err;
    const std::vector<nlohmann::json> rows = JsonRows(run.out);
    // The checks below index both rows, so a wrong count has to end the test here.
    ASSERT_EQ(rows.size(), 2u) << c.number << ": " << run.out;
    EXPECT_EQ(rows[0][c.key], c.number);
    if (*c.error) {
      EXPECT_EQ(rows[0]["error"], c.error) << c.number;
    } else {
      EXPECT_TRUE(rows[0]["error"].is_null()) << c.number;
    }
    // Whole objects are compared, so the results and the message must agree as well as the input
    // itself.
    EXPECT_EQ(rows[0], rows[1]) << c.number;
  }
}

// A sweep takes one argument, so files and options come in any order, and it is laid around
// every row read, from files or standard input; with nothing to read, around the defaults.
TEST(TerrakBatch, SweepsEveryInputRowWhateverTheOrderOfTheArguments) {
  TempFolder folder;
  // Every source has a ray count of its own, which tells where a row came from: 2 and 3 for this
  // file, 4 for the saved set, 5 for standard input and 1 for the defaults.
  folder.Write("two.csv", "ray_count,section\n2,pipe\n3,strip\n");
  // Unlike the version 1 sets in the test above, this version 2 set also carries a protection
  // level and an object name.
  folder.Write("good.terrak", R"({
  "format": "terrak-input-set", "version": 2, "decimal_mark": ".",
  "soil_resistivity": "100", "lightning_current": "80", "depth": "0.8",
  "electrode_diameter": "1.4273", "strip_thickness": "0.4", "strip_width": "4",
  "ray_count": "4", "ray_length": "1", "contour_diameter": "8", "contour_length": "1",
  "contour_width": "1", "natural_resistance": "1", "rod_count": "2", "rod_length": "2",
  "rod_diameter": "0.5", "section": "pipe", "contour_shape": "diameter", "layout": "horizontal",
  "rod_soil_resistivity": "100", "angle_steel": false, "natural_grounding": false,
  "reinforce": false, "protection_level": "none", "object_name": ""
})");
  // Gives the count before the length, so 4/2 is the saved set's row with the swept length 2.
  const auto pairs = [](const std::string& out) {
    std::string text;
    for (const nlohmann::json& row : JsonRows(out)) {
      text +=
          row["ray_count"].get<std::string>() + "/" + row["ray_length"].get<std::string>() + " ";
    }
    return text;
  };
  struct Case {
    const char* arguments;
    const char* input;
    const char* pairs;
  };
  // The first case would fail if --sweep took the file name after it as a second range. A lone --
  // ends the options, and a lone - names standard input. In the JSON Lines case the empty object
  // is a row of its own and is swept from the default count 1.
  const Case cases[] = {
      {"--sweep ray_length=1:3:1 good.terrak", "", "4/1 4/2 4/3 "},
      {"good.terrak --sweep ray_length=1:2:1 --decimal-mark .", "", "4/1 4/2 "},
      {"--sweep ray_length=1:2:1 two.csv", "", "2/1 2/2 3/1 3/2 "},
      {"--sweep ray_length=1:2:1 -j 2 -- two.csv good.terrak", "", "2/1 2/2 3/1 3/2 4/1 4/2 "},
      {"--from jsonl --sweep ray_length=1:2:1", "{\"ray_count\":\"2\"}\n{}\n", "2/1 2/2 1/1 1/2 "},
      {"--sweep ray_length=1:2:1 -", "ray_count\n5\n", "5/1 5/2 "},
      {"--sweep ray_length=1:2:1", "", "1/1 1/2 "},
  };
  for (const Case& c : cases) {
    const ProgramRun run = RunProgram(folder, std::string("--to jsonl -q ") + c.arguments, c.input);
    EXPECT_EQ(run.exit_code, 0) << c.arguments << ": " << run.err;
    EXPECT_EQ(pairs(run.out), c.pairs) << c.arguments;
  }
}

TEST(TerrakBatch, ManyRowsOnTwoThreadsComeOutInTheirOrder) {
  TempFolder folder;
  std::string input = "ray_length\n";
  // The lengths run 2, 3, up to 97, then 1, and start again. Neighbouring rows therefore differ,
  // and two rows swapped by the threads would show in the comparison.
  for (int i = 1; i <= 5000; ++i) input += std::to_string(i % 97 + 1) + "\n";
  const ProgramRun one = RunProgram(folder, "-j 1 -q", input);
  const ProgramRun two = RunProgram(folder, "-j 2 -q", input);
  EXPECT_EQ(one.exit_code, 0);
  EXPECT_EQ(two.exit_code, 0);
  // The header and 5000 rows. Counting them keeps two equally short outputs from passing as equal.
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 5001);
  EXPECT_EQ(two.out, one.out);
}

TEST(TerrakBatch, HelpAndVersion) {
  TempFolder folder;
  const ProgramRun version = RunProgram(folder, "--version");
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out, std::string("terrak-batch ") + kVersion + "\n");
  const ProgramRun help = RunProgram(folder, "--help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.out.find("--sweep"), std::string::npos);
  EXPECT_NE(help.out.find("Exit status"), std::string::npos);
  // A wrong argument has its own status, 2, apart from 1 for a failed row and 3 for a refused
  // input file.
  const ProgramRun wrong = RunProgram(folder, "--no-such-option");
  EXPECT_EQ(wrong.exit_code, 2);
}

}  // namespace
}  // namespace terrak::batch
