// What a spreadsheet's user brings: columns of their own carried through in place, the columns
// they choose, switches as spreadsheets write them, a bad row that fails alone, and the method
// checks beside the results.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "run_program.h"

namespace terrak::batch {
namespace {

TEST(Spreadsheet, ColumnsOfTheUsersOwnAreCarriedThrough) {
  TempFolder folder;
  const ProgramRun chosen =
      RunProgram(folder, "--columns site,total_resistance -q", "site,ray_length\nA,5\nB,7\n");
  EXPECT_EQ(chosen.exit_code, 0) << chosen.err;
  EXPECT_EQ(chosen.out, "site,total_resistance\nA,24.48250255\nB,19.01753667\n");
  // In place: after the known column before it, quoted as it needs, and by name in a later file.
  folder.Write("a.csv", "ray_length,site,depth,id\n5,\"A, \"\"x\"\"\",0.8,1\n");
  folder.Write("b.csv", "id,ray_length\n2,7\n");
  const ProgramRun all = RunProgram(folder, "a.csv b.csv -q");
  EXPECT_EQ(all.exit_code, 0) << all.err;
  const std::string header = all.out.substr(0, all.out.find('\n'));
  EXPECT_EQ(header.rfind("soil_resistivity,lightning_current,depth,id,electrode_diameter,", 0), 0u)
      << header;
  EXPECT_NE(header.find(",ray_count,ray_length,site,contour_diameter,"), std::string::npos)
      << header;
  EXPECT_NE(all.out.find("\n100,80,0.8,1,1.4273,0.4,4,1,5,\"A, \"\"x\"\"\",8,"), std::string::npos)
      << all.out;
  EXPECT_NE(all.out.find("\n100,80,0.8,2,1.4273,0.4,4,1,7,,8,"), std::string::npos) << all.out;
  // A later file may not bring a column of its own: its cells would have no column.
  folder.Write("c.csv", "ray_length,note\n7,x\n");
  const ProgramRun more = RunProgram(folder, "a.csv c.csv");
  EXPECT_EQ(more.exit_code, 3);
  EXPECT_NE(more.err.find("c.csv:1: column 'note' is not in the first file's header"),
            std::string::npos)
      << more.err;
  // A sweep carries its row's cells to every point.
  const ProgramRun swept =
      RunProgram(folder, "--columns site,ray_count -q --sweep ray_count=1:2:1", "site\nA\nB\n");
  EXPECT_EQ(swept.out, "site,ray_count\nA,1\nA,2\nB,1\nB,2\n") << swept.err;
}

TEST(Spreadsheet, ColumnsAreChosenByKeyOrGroup) {
  TempFolder folder;
  const ProgramRun groups = RunProgram(folder, "--columns checks,error,depth -q", "depth\n0.8\n");
  EXPECT_EQ(groups.exit_code, 0) << groups.err;
  EXPECT_EQ(groups.out,
            "checks,independent_resistance,independent_formula,rod_independent_resistance,error,"
            "depth\nray-too-short over-10-ohm,79.95345203,dwight-ray,,,0.8\n");
  const ProgramRun wrong = RunProgram(folder, "--columns depth,nothing", "depth\n0.8\n");
  EXPECT_EQ(wrong.exit_code, 2);
  EXPECT_NE(wrong.err.find("--columns: 'nothing' is neither a key"), std::string::npos)
      << wrong.err;
}

TEST(Spreadsheet, KeepGoingMakesABadValueAFailedRow) {
  TempFolder folder;
  const std::string input =
      "site,reinforce,section\nA,ИСТИНА,pipe\nB,yes,pipe\nC,0,pip\nD,нет,strip\n";
  const ProgramRun stop = RunProgram(folder, "--columns site,error", input);
  EXPECT_EQ(stop.exit_code, 3);
  EXPECT_EQ(stop.out, "site,error\nA,\n");
  const ProgramRun kept = RunProgram(folder, "--columns site,reinforce,error --keep-going", input);
  EXPECT_EQ(kept.exit_code, 1) << kept.err;
  EXPECT_EQ(kept.out,
            "site,reinforce,error\nA,true,\nB,false,reinforce: 'yes' is neither true nor false\n"
            "C,false,\"section: 'pip' is not one of pipe, strip\"\nD,false,\n");
  EXPECT_EQ(kept.err, "terrak-batch: 4 rows, 2 ok, 2 failed\n");
}

TEST(Spreadsheet, TheChecksStandBesideTheResults) {
  TempFolder folder;
  const ProgramRun run = RunProgram(folder, "--from jsonl --to jsonl -q",
                                    "{\"ray_count\":\"6\",\"ray_length\":\"10\"}\n");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const nlohmann::json row = nlohmann::json::parse(run.out);
  EXPECT_EQ(row["checks"], "one-ray no-utilization-factor");
  EXPECT_GT(std::stod(row["independent_resistance"].get<std::string>()), 0);
  EXPECT_EQ(row["independent_formula"], "dwight-star-6");
  EXPECT_EQ(row["rod_independent_resistance"], "");
  EXPECT_EQ(row["protection_level"], "none");
  // The level and the object's name are read and written; a level changes the checks.
  const ProgramRun level = RunProgram(
      folder, "--from jsonl --to jsonl -q",
      "{\"protection_level\":\"I\",\"object_name\":\"Склад \\\"1\\\"\",\"reinforce\":true}\n");
  ASSERT_EQ(level.exit_code, 0) << level.err;
  const nlohmann::json leveled = nlohmann::json::parse(level.out);
  EXPECT_EQ(leveled["protection_level"], "I");
  EXPECT_EQ(leveled["object_name"], "Склад \"1\"");
  EXPECT_NE(leveled["checks"].get<std::string>().find("iec-length"), std::string::npos);
  EXPECT_NE(leveled["rod_independent_resistance"], "");
  // A failed run has no checks.
  const ProgramRun failed = RunProgram(folder, "--columns checks,error -q", "depth\nx\n");
  // "checks" names the group of four
  EXPECT_EQ(failed.out,
            "checks,independent_resistance,independent_formula,rod_independent_resistance,error\n"
            ",,,,'x' is not a valid floating point value\n");
  const ProgramRun all_failed = RunProgram(folder, "--columns checks -q", "depth\nx\n");
  EXPECT_EQ(all_failed.out,
            "checks,independent_resistance,independent_formula,rod_independent_resistance\n,,,\n");
}

// The locale is LANG's on POSIX; Windows takes the mark from its regional settings.
#ifndef _WIN32
// A Russian spreadsheet's file: ";" between cells, "," in every number, no padding; the window's
// texts on request; and the file reads back, with the same settings, into the same rows.
TEST(Spreadsheet, ACsvsNumbersAreTheSpreadsheetsOfItsLocaleAndReadBack) {
  TempFolder folder;
  const std::string input = "site;depth;reinforce\nA;0,8;false\nB;0,5;true\n";
  const ProgramRun run = RunProgram(folder, "-q", input, "ru_RU.UTF-8");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out.rfind("site;soil_resistivity;lightning_current;depth;", 0), 0u) << run.out;
  EXPECT_NE(run.out.find(";71,18251287;"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(";0,38;"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("; "), std::string::npos) << run.out;  // no padded cell
  folder.Write("written.csv", run.out);
  const ProgramRun again = RunProgram(folder, "-q written.csv", "", "ru_RU.UTF-8");
  EXPECT_EQ(again.exit_code, 0) << again.err;
  EXPECT_EQ(again.out, run.out);

  const ProgramRun window = RunProgram(folder, "-q --texts window", input, "ru_RU.UTF-8");
  EXPECT_NE(window.out.find(";71.18251287;"), std::string::npos) << window.out;
  EXPECT_NE(window.out.find(";    0.38;"), std::string::npos) << window.out;
  // JSON Lines holds the window's texts and nothing else.
  const ProgramRun json = RunProgram(folder, "-q --to jsonl", input, "ru_RU.UTF-8");
  EXPECT_EQ(json.exit_code, 0) << json.err;
  EXPECT_NE(json.out.find("\"impulse_coefficient\":\"    0.38\""), std::string::npos) << json.out;
  const ProgramRun refused = RunProgram(folder, "-q --to jsonl --texts numbers", input);
  EXPECT_EQ(refused.exit_code, 2);
  EXPECT_NE(refused.err.find("--texts numbers: JSON Lines holds the window's texts"),
            std::string::npos)
      << refused.err;
}
#endif

}  // namespace
}  // namespace terrak::batch
