// A JSON Lines row is one object a JSON parser reads back to the very texts: every byte a string
// must escape escaped, the switches as literals, a missing error as null, the keys in the
// columns' order.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "batch/writing/row_output.h"
#include "calc/control_names.h"
#include "inputset/defaults.h"
#include "inputset/keys.h"
#include "inputset/set_window.h"

namespace terrak::batch {
namespace {

using nlohmann::ordered_json;

ordered_json Parsed(const std::string& line) {
  EXPECT_FALSE(line.empty());
  EXPECT_EQ(line.back(), '\n');
  EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
  return ordered_json::parse(line);
}

TEST(JsonRow, EveryTextReadsBackAsWritten) {
  const std::string kTexts[] = {"",           "plain",      "say \"hi\"", "back\\slash",
                                "two\nlines", "cr\r tab\t", "\x01\x1f",   "Подстанция №2",
                                "/ and \x7f"};
  for (const std::string& text : kTexts) {
    InputSet set = DefaultInputSet(',');
    set.object_name = text;
    set.Text(Field::Depth) = text;
    InputSetWindow window;
    window.Start(set);
    window.SetText(Field::TotalResistance, text);
    const RowChecks checks{text, "4.47204101", "dwight-star-6", ""};
    std::string out = "before\n";
    RowWriter({TextFormat::JsonLines, ','}).Append(out, {window, text, &checks});
    ASSERT_EQ(out.substr(0, 7), "before\n");
    const ordered_json row = Parsed(out.substr(7));
    EXPECT_EQ(row[std::string(kObjectNameKey)], text);
    EXPECT_EQ(row[std::string(Key(Field::Depth))], text);
    EXPECT_EQ(row[std::string(Key(Field::TotalResistance))], text);
    EXPECT_EQ(row[std::string(kErrorKey)], text);
    EXPECT_EQ(row[std::string(kChecksKey)], text);
  }
}

TEST(JsonRow, KindsAndOrder) {
  InputSet set = DefaultInputSet(',');
  set.Checked(Switch::Reinforce) = true;
  InputSetWindow window;
  window.Start(set);
  std::string out;
  RowWriter({TextFormat::JsonLines, ','}).Append(out, {window, std::nullopt});
  const ordered_json row = Parsed(out);
  EXPECT_EQ(row[std::string(Key(Switch::Reinforce))], true);
  EXPECT_EQ(row[std::string(Key(Switch::AngleSteel))], false);
  EXPECT_TRUE(row[std::string(kErrorKey)].is_null());
  EXPECT_EQ(row[std::string(kChecksKey)], "");
  // The first key is the first input, the last the error.
  EXPECT_EQ(row.begin().key(), Key(static_cast<Field>(0)));
  EXPECT_EQ((--row.end()).key(), kErrorKey);

  out.clear();
  OutputStyle none{TextFormat::JsonLines, ','};
  none.columns = ChosenColumns("error", {});
  RowWriter(none).Append(out, {window, std::nullopt});
  EXPECT_EQ(out, "{\"error\":null}\n");
}

}  // namespace
}  // namespace terrak::batch
