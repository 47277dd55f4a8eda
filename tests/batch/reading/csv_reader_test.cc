// Fields survive writing and reading back whatever they hold; malformed records are refused
// with the line where they are.
#include "batch/reading/csv_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "batch/errors.h"
#include "inputset/csv_text.h"
#include "read_csv.h"
#include "temp_folder.h"

namespace terrak::batch {
namespace {

TEST(Csv, FieldsRoundTripWithEverySeparator) {
  const std::vector<std::string> fields = {
      "",          "plain",      "1,5",          "a;b",
      "tab\there", "say \"hi\"", "\"",           "two\nlines",
      "cr\r\nlf",  "  spaced  ", "Проводимость", "'1;5' is not a valid floating point value",
      "end\r"};
  TempFolder folder;
  for (const char separator : {',', ';', '\t'}) {
    std::string bytes;
    for (int copy = 0; copy < 2; ++copy) {
      for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) bytes += separator;
        AppendCsvField(bytes, fields[i], separator);
      }
      bytes += '\n';
    }
    const auto records = ReadAll(folder, bytes, separator);
    ASSERT_EQ(records.size(), 2u) << "separator " << int(separator);
    EXPECT_EQ(records[0], fields) << "separator " << int(separator);
    EXPECT_EQ(records[1], fields) << "separator " << int(separator);
  }
}

// Unquoted lines are split in one pass, sixteen bytes at a time: separators at every place of a
// block and in the tail, empty fields, and bytes one off the separator.
TEST(Csv, SplitsPlainLinesWithFieldsOfEveryLength) {
  TempFolder folder;
  // Bytes that differ from the separator in the lowest, one middle and the highest bit.
  constexpr int kNear[] = {0x01, 0x40, 0x80};
  for (const char separator : {',', ';', '\t'}) {
    std::vector<std::vector<std::string>> expected;
    std::string bytes;
    for (int lengths = 1; lengths < 20; ++lengths) {  // an empty line is no record
      std::vector<std::string> fields;
      for (int i = 0; i <= lengths; ++i) {
        std::string field;
        for (int j = 0; j < (i * 7 + lengths) % 12; ++j) {
          field += static_cast<char>(separator ^ kNear[j % 3]);
        }
        if (i % 5 == 3) field += "\xD0\x9F";  // not ASCII
        fields.push_back(field);
      }
      for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) bytes += separator;
        bytes += fields[i];
      }
      bytes += lengths % 2 == 0 ? "\n" : "\r\n";
      expected.push_back(fields);
    }
    EXPECT_EQ(ReadAll(folder, bytes, separator), expected) << "separator " << int(separator);
  }
}

// A quote or a carriage return at any place of a line, in a block or in the tail, sends the
// line through the quoting rules.
TEST(Csv, SeesAQuotedFieldAtEveryPlaceOfALine) {
  TempFolder folder;
  std::vector<std::vector<std::string>> expected;
  std::string bytes;
  for (std::size_t place = 0; place < 40; ++place) {
    std::vector<std::string> fields = {std::string(place, '7'), "a,\"b\"\r\nc", "9"};
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) bytes += ',';
      AppendCsvField(bytes, fields[i], ',');
    }
    bytes += '\n';
    expected.push_back(fields);
    // A lone carriage return ends a line, as old Mac files have it.
    bytes += std::string(place + 1, '7') + "\r8,9\n";
    expected.push_back({std::string(place + 1, '7')});
    expected.push_back({"8", "9"});
  }
  EXPECT_EQ(ReadAll(folder, bytes, ','), expected);
}

TEST(Csv, ReadsLineEndsMarksAndBlankLinesAsSpreadsheetsWriteThem) {
  TempFolder folder;
  const auto records = ReadAll(folder,
                               "\xEF\xBB\xBF"
                               "a,b\r\n\r\n1,\"x\r\ny\"\n\n2,3",
                               ',');
  const std::vector<std::vector<std::string>> expected = {{"a", "b"}, {"1", "x\r\ny"}, {"2", "3"}};
  EXPECT_EQ(records, expected);
}

// A line cut between two reads (a pipe hands over what it has) is read as a whole one: the
// plain lines, the quoted fields and the line breaks split at every place, with their lines.
TEST(Csv, ReadsTheSameRecordsWhateverPiecesTheBytesComeIn) {
  const std::string bytes =
      "depth;ray_length;error\r\n0,8;1,5;\n\n\"0,7\";\"2\n3\";\"say \"\"hi\"\"\"\r\n"
      "0,6;0123456789abcdef0123;x\r0,5;4;\"a\r\nb\"\n0,4;5;";
  const auto read = [&](std::size_t piece) {
    std::size_t at = 0;
    ByteInput input("in.csv", [&](char* to, std::size_t room) {
      const std::size_t n = std::min({piece, room, bytes.size() - at});
      bytes.copy(to, n, at);
      at += n;
      return n;
    });
    CsvReader reader(input, ';');
    std::vector<std::pair<std::int64_t, std::vector<std::string>>> records;
    CsvRecord record;
    while (reader.Next(record)) {
      std::vector<std::string> fields;
      for (std::size_t i = 0; i < record.size(); ++i) fields.emplace_back(record[i]);
      records.emplace_back(reader.RecordLine(), fields);
    }
    return records;
  };
  const std::vector<std::pair<std::int64_t, std::vector<std::string>>> expected = {
      {1, {"depth", "ray_length", "error"}}, {2, {"0,8", "1,5", ""}},
      {4, {"0,7", "2\n3", "say \"hi\""}},    {6, {"0,6", "0123456789abcdef0123", "x"}},
      {7, {"0,5", "4", "a\r\nb"}},           {9, {"0,4", "5", ""}}};
  for (std::size_t piece = 1; piece <= bytes.size(); ++piece) {
    EXPECT_EQ(read(piece), expected) << "pieces of " << piece;
  }
}

TEST(Csv, TellsTheLineOfAMalformedRecord) {
  const struct {
    const char* bytes;
    const char* message;
  } kCases[] = {
      {"a\n\"x\"y\n", "in.csv:2: text after the closing quote of a field"},
      {"a\nx\"y\n", "in.csv:2: a quote inside an unquoted field"},
      {"a\n1\n\"open\nand never closed\n", "in.csv:3: a quoted field that is never closed"},
  };
  TempFolder folder;
  for (const auto& c : kCases) {
    try {
      ReadAll(folder, c.bytes, ',');
      ADD_FAILURE() << c.bytes;
    } catch (const InputError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

TEST(Csv, RefusesAFieldBeyondTheLimitButTakesOneAtIt) {
  TempFolder folder;
  const std::string at_limit(kMaxFieldBytes, 'x');
  EXPECT_EQ(ReadAll(folder, "a\n" + at_limit + "\n", ',').at(1).at(0), at_limit);
  EXPECT_THROW(ReadAll(folder, "a\n\"" + at_limit + "x\"\n", ','), InputError);
  EXPECT_THROW(ReadAll(folder, "a\n" + std::string(1 << 20, 'x'), ','), InputError);
  EXPECT_THROW(ReadAll(folder, std::string(300, ',') + "\n", ','), InputError);
}

}  // namespace
}  // namespace terrak::batch
