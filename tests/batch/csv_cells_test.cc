// A CSV row's cells as the batch reads and writes them: item names and true/false are taken
// exactly and nothing near them is, whether the cell is quoted or not; an output row is its
// cells, each quoted when it holds the separator, a quote or a line break.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "batch/csv.h"
#include "batch/input_error.h"
#include "batch/input_set.h"
#include "batch/keys.h"
#include "batch/row_output.h"
#include "calc/control_names.h"
#include "temp_folder.h"

namespace terrak::batch {
namespace {

// Reads `cell` (as it stands in the file) under the column `key` into a fresh window.
MemoryWindow ReadCell(const std::string& key, const std::string& cell) {
  TempFolder folder;
  ByteInput input(folder.Write("in.csv", key + ",depth\n" + cell + ",1\n"));
  CsvReader reader(input, ',');
  std::vector<std::string> names;
  CsvRecord record;
  EXPECT_TRUE(reader.Next(names));
  EXPECT_TRUE(reader.Next(record));
  MemoryWindow window(',');
  ApplyCsvRecord(ReadCsvHeader(names), record, ',', window, reader.RecordIsAscii());
  return window;
}

// Whether the message of `e` holds `part`, up to a NUL in it, where the message ends.
bool Says(const InputError& e, const std::string& part) {
  return std::string(e.what()).find(part.substr(0, part.find('\0'))) != std::string::npos;
}

std::string Quoted(const std::string& text) {
  return '"' + text + '"';
}

// Texts near `word`: each byte changed, one byte less or more, a NUL after it, spaces.
std::vector<std::string> NearMisses(const std::string& word) {
  std::vector<std::string> near = {
      word.substr(0, word.size() - 1), word + "e", word + '\0', " " + word, word + " ",
      word + std::string(20, 'x'),     ""};
  for (std::size_t i = 0; i < word.size(); ++i) {
    std::string changed = word;
    changed[i] = static_cast<char>(changed[i] ^ 0x20);  // the case of a letter; ! for 1
    near.push_back(changed);
  }
  return near;
}

TEST(CsvCells, ChoicesTakeTheirItemNamesAndNothingNear) {
  for (const Choice choice : kChoices) {
    const std::string key(Key(choice));
    const auto names = ItemNames(choice);
    for (std::size_t item = 0; item < names.size(); ++item) {
      const std::string name(names[item]);
      EXPECT_EQ(ReadCell(key, name).Value(choice), static_cast<int>(item)) << name;
      EXPECT_EQ(ReadCell(key, Quoted(name)).Value(choice), static_cast<int>(item)) << name;
      for (const std::string& near : NearMisses(name)) {
        bool named = false;
        for (const std::string_view other : names) named = named || near == other;
        if (named) continue;
        for (const std::string& cell : {near, Quoted(near)}) {
          try {
            ReadCell(key, cell);
            ADD_FAILURE() << key << " took '" << cell << "'";
          } catch (const InputError& e) {
            EXPECT_TRUE(Says(e, key + ": '" + near + "' is not one of")) << e.what();
          }
        }
      }
    }
  }
}

TEST(CsvCells, SwitchesTakeTrueAndFalseAndNothingNear) {
  for (const Switch check : kSwitches) {
    const std::string key(Key(check));
    for (const bool value : {true, false}) {
      const std::string word = value ? "true" : "false";
      EXPECT_EQ(ReadCell(key, word).Value(check), value) << key;
      EXPECT_EQ(ReadCell(key, Quoted(word)).Value(check), value) << key;
      for (const std::string& near : NearMisses(word)) {
        try {
          ReadCell(key, near);
          ADD_FAILURE() << key << " took '" << near << "'";
        } catch (const InputError& e) {
          EXPECT_TRUE(Says(e, key + ": '" + near + "' is neither true nor false")) << e.what();
        }
      }
    }
  }
}

// The row as the cells' own quoting gives it.
std::string ExpectedRow(const MemoryWindow& window, const std::optional<std::string>& error,
                        char separator) {
  std::string row;
  for (const Field field : kInputFields) {
    AppendCsvField(row, window.Value(field), separator);
    row += separator;
  }
  for (const Choice choice : kChoices)
    (row += ItemNames(choice)[window.Value(choice)]) += separator;
  for (const Switch check : kSwitches) (row += window.Value(check) ? "true" : "false") += separator;
  for (const Field field : kResultFields) {
    AppendCsvField(row, window.Value(field), separator);
    row += separator;
  }
  if (error) AppendCsvField(row, *error, separator);
  return row + '\n';
}

TEST(CsvCells, ARowQuotesTheCellsThatNeedItAndNoOthers) {
  const std::string kTexts[] = {"1,5",
                                "1;5",
                                "a\tb",
                                "say \"hi\"",
                                "\"",
                                "two\nlines",
                                "cr\r",
                                "Ток; 5",
                                "    0.38",
                                "",
                                "0123456789abcdef,",
                                ",0123456789abcdef"};
  std::vector<Field> fields(kInputFields.begin(), kInputFields.end());
  fields.insert(fields.end(), kResultFields.begin(), kResultFields.end());
  for (const char separator : {',', ';', '\t'}) {
    for (const std::string& text : kTexts) {
      // The text in each cell in turn, after a row already in the output.
      for (const Field field : fields) {
        MemoryWindow window(',');
        window.Value(Field::TotalResistance) = "71.18251287";
        window.Value(field) = text;
        std::string out = "before\n";
        AppendRow(out, {TextFormat::Csv, separator}, window, std::nullopt);
        EXPECT_EQ(out, "before\n" + ExpectedRow(window, std::nullopt, separator))
            << Key(field) << " '" << text << "' separator " << int(separator);
      }
      MemoryWindow window(',');
      std::string out;
      AppendRow(out, {TextFormat::Csv, separator}, window, text);
      EXPECT_EQ(out, ExpectedRow(window, text, separator))
          << "error '" << text << "' separator " << int(separator);
    }
  }
}

}  // namespace
}  // namespace terrak::batch
