// Bad input of every kind gets a clear message and its exit status, and never a half-written
// output file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_program.h"

namespace terrak::batch {
namespace {

struct BadInput {
  const char* name;
  std::string file;   // written as in.csv, in.jsonl or in.terrak by its contents' kind
  std::string bytes;  // the file's contents
  std::string arguments;
  int exit_code;
  std::string message;
};

const std::string kGood = "depth\n0.8\n";

const BadInput kBadInputs[] = {
    {"missing file", "", "", "nope.csv", 3,
     "terrak-batch: cannot open 'nope.csv': No such file or directory"},
    {"a directory", "", "", "folder.csv", 3, "'folder.csv' is a directory, not a file"},
    {"an empty file", "in.csv", "", "in.csv", 3, "in.csv: empty: no header and no rows"},
    {"a header only", "in.csv", "depth,ray_count\r\n", "in.csv", 3, "in.csv: a header but no rows"},
    {"no JSON lines", "in.jsonl", "\n  \n", "in.jsonl", 3, "in.jsonl: no rows"},
    {"non-UTF-8 bytes", "in.csv", "depth\n0.8\n\xC0\xAF\n", "in.csv", 3,
     "in.csv:3: bytes that are not UTF-8 in column 1"},
    {"non-UTF-8 bytes in JSON", "in.jsonl", "{\"depth\": \"\xFF\"}\n", "in.jsonl", 3,
     "in.jsonl:1: bytes that are not UTF-8"},
    {"a 1 MB field", "in.csv", "depth\n0.8\n" + std::string(1 << 20, '7') + "\n", "in.csv", 3,
     "in.csv:3: a field longer than 65536 bytes"},
    {"a 1 MB JSON line", "in.jsonl", "{\"depth\": \"" + std::string(1 << 20, '7') + "\"}\n",
     "in.jsonl", 3, "in.jsonl:1: a line longer than 65536 bytes"},
    {"a quote never closed", "in.csv", "depth\n\"0.8\n", "in.csv", 3,
     "in.csv:2: a quoted field that is never closed"},
    {"duplicate columns", "in.csv", "depth,ray_count,depth\n1,2,3\n", "in.csv", 3,
     "in.csv:1: column 'depth' appears twice"},
    {"an unknown column under --strict", "in.csv", "depth,dpth\n1,2\n", "in.csv --strict", 3,
     "in.csv:1: unknown column 'dpth'"},
    {"a row of another width", "in.csv", "depth,ray_count\n1,2\n3\n", "in.csv", 3,
     "in.csv:3: 1 fields where the header has 2"},
    {"an item that is not one", "in.csv", "section\npipe\npip\n", "in.csv", 3,
     "in.csv:3: section: 'pip' is not one of pipe, strip"},
    // A quoted field over two lines: the lines after it are still counted as a text editor does.
    {"a bad item after a field over two lines", "in.csv",
     "object_name,section\n\"a\nb\",pipe\nc,pipe\nd,pip\n", "in.csv", 3,
     "in.csv:5: section: 'pip' is not one of pipe, strip"},
    {"a bad item after a field over CRLF lines", "in.csv",
     "object_name,section\r\n\"a\r\nb\r\nc\",pipe\r\nd,pip\r\n", "in.csv", 3,
     "in.csv:5: section: 'pip' is not one of pipe, strip"},
    {"a CSV version newer than the program", "in.csv", "version,depth\n3,0.8\n4,0.8\n", "in.csv", 3,
     "in.csv:3: version 4 is newer than this program reads (3)"},
    {"a norm that is not positive", "in.csv", "resistance_limit\n10\n0\n", "in.csv", 3,
     "in.csv:3: resistance_limit: '0' is not a positive number of ohms"},
    {"a norm applied to nothing known", "in.jsonl", "{\"limit_applies_to\": \"ground\"}\n",
     "in.jsonl", 3, "in.jsonl:1: limit_applies_to: 'ground' is not one of installation, total"},
    {"a switch that is not one", "in.csv", "reinforce\nyes\n", "in.csv", 3,
     "in.csv:2: reinforce: 'yes' is neither true nor false"},
    {"a repeated JSON key", "in.jsonl", "{\"depth\": \"1\", \"depth\": \"2\"}\n", "in.jsonl", 3,
     "in.jsonl:1: key 'depth' appears twice"},
    {"a JSON array for a text", "in.jsonl", "{\"depth\": [0.8]}\n", "in.jsonl", 3,
     "in.jsonl:1: depth: expected a text in quotes"},
    {"a JSON true for a text", "in.jsonl", "{\"ray_count\": true}\n", "in.jsonl", 3,
     "in.jsonl:1: ray_count: expected a text in quotes"},
    {"an unknown option", "", "", "--frm csv", 2, "terrak-batch: The following argument"},
    {"a --jobs out of range", "", "", "-j 0", 2, "terrak-batch: --jobs"},
    {"JSON that is no object", "in.jsonl", "[1]\n", "in.jsonl", 3, "in.jsonl:1: not a JSON object"},
    {"broken JSON", "in.jsonl", "{\"depth\": \n", "in.jsonl", 3, "in.jsonl:1: not valid JSON"},
    {"an unknown JSON key", "in.jsonl", "{}\n{\"dpth\": \"1\"}\n", "in.jsonl --strict", 3,
     "in.jsonl:2: unknown column 'dpth'"},
    {"a saved file of a later version", "in.terrak",
     R"({"format": "terrak-input-set", "version": 4, "decimal_mark": ","})", "in.terrak", 3,
     "in.terrak: version 4 is newer than this program reads (3)"},
    {"a saved file that is something else", "in.terrak", "{\"depth\": \"1\"}", "in.terrak", 3,
     "in.terrak: not a saved input set"},
    {"an unknown format", "in.txt", kGood, "in.txt", 2, "cannot tell the format of 'in.txt'"},
    {"an unknown --from", "", "", "--from xml", 2, "--from"},
    {"a sweep that goes nowhere", "", "", "--sweep depth=2:1:1", 2, "the step leads away from TO"},
    {"a sweep around a bad row", "in.csv", "depth,section\n1,pipe\n2,pip\n",
     "in.csv --sweep ray_count=1:2:1", 3, "in.csv:3: section: 'pip' is not one of pipe, strip"},
    {"an output folder that does not exist", "in.csv", kGood, "in.csv -o none/out.csv", 4,
     "cannot create a file beside 'none/out.csv'"},
    {"an output that is a folder", "in.csv", kGood, "in.csv -o folder.csv", 4,
     "'folder.csv' is a directory"},
};

TEST(BadInput, EachHasItsMessageAndExitStatus) {
  for (const BadInput& bad : kBadInputs) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "folder.csv");
    if (!bad.file.empty()) folder.Write(bad.file, bad.bytes);
    const ProgramRun run = RunProgram(folder, bad.arguments);
    EXPECT_EQ(run.exit_code, bad.exit_code) << bad.name << ": " << run.err;
    EXPECT_NE(run.err.find(bad.message), std::string::npos) << bad.name << ": " << run.err;
    EXPECT_LT(run.err.size(), 400u) << bad.name << ": a clear message, not a dump";
  }
}

// The rows before a bad one are computed, yet the output file is not made: nothing at all
// rather than a part that looks whole; no temporary file stays behind.
TEST(BadInput, LeavesNoOutputFileBehind) {
  TempFolder folder;
  std::string rows = "depth\n";
  for (int i = 0; i < 2000; ++i) rows += "0.8\n";
  rows += "\"0.8\n";
  folder.Write("in.csv", rows);
  for (const char* jobs : {"1", "2"}) {
    const ProgramRun run = RunProgram(folder, std::string("in.csv -o out.csv -j ") + jobs);
    EXPECT_EQ(run.exit_code, 3);
    EXPECT_NE(run.err.find("nothing written to 'out.csv'"), std::string::npos) << run.err;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      files += entry.path().filename().string().find("out.csv") != std::string::npos;
    }
    EXPECT_EQ(files, 0) << "jobs " << jobs;
  }
  // On standard output the rows before the bad one are written, and no row after it.
  const ProgramRun run = RunProgram(folder, "in.csv -j 2");
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2001);
}

// Both versions of the format are read from a column: an output read again carries one.
TEST(BadInput, AVersionColumnOfOneOrTwoIsRead) {
  TempFolder folder;
  folder.Write("in.csv", "format,version,depth\nterrak-input-set,1,0.8\nterrak-input-set,2,0.9\n");
  const ProgramRun run = RunProgram(folder, "in.csv -q");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3) << run.out;
  EXPECT_EQ(run.err, "");
}

// The norm and what it applies to are keys of a row, in CSV and JSON Lines: taken under --strict,
// never carried as a column of no key.
TEST(BadInput, TheNormsColumnsAreKeys) {
  TempFolder folder;
  folder.Write("in.csv",
               "depth,resistance_limit,limit_applies_to\n0.8,10,total\n0.8,,installation\n");
  folder.Write("in.jsonl", "{\"resistance_limit\": 10, \"limit_applies_to\": \"total\"}\n{}\n");
  for (const char* file : {"in.csv", "in.jsonl"}) {
    const ProgramRun run = RunProgram(folder, std::string(file) + " --strict -q");
    EXPECT_EQ(run.exit_code, 0) << file << ": " << run.err;
    EXPECT_EQ(run.err, "") << file;
  }
}

TEST(BadInput, ALastLineWithoutItsLineBreakIsARow) {
  TempFolder folder;
  folder.Write("in.csv", "depth,ray_count\r\n0.8,1\r\n0.8,2");
  folder.Write("in.jsonl", "{}\n{\"ray_count\": \"2\"}");
  for (const char* file : {"in.csv", "in.jsonl"}) {
    const ProgramRun run = RunProgram(folder, std::string(file) + " --to jsonl");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << file;
    EXPECT_NE(run.out.find("\"ray_count\":\"2\""), std::string::npos) << file;
  }
}

}  // namespace
}  // namespace terrak::batch
