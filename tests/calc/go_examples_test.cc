// Whole runs of Go on the window's defaults and small changes to them, checked text for text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calc/go.h"
#include "decimal_mark_scope.h"
#include "recording_window.h"

namespace terrak {
namespace {

using enum TEditBox;

struct Example {
  const char* name;
  std::function<void(RecordingWindow&)> setup;
  std::vector<std::pair<TEditBox, const char*>> texts;
};

void WithRods(RecordingWindow& w, const char* count, int comboBox1) {
  w.checkBox3 = true;
  w.Text(Edit13) = count;
  w.comboBox1 = comboBox1;
}

const Example kExamples[] = {
    {"defaults",
     [](RecordingWindow&) {},
     {{Edit22, "71.18251287"},
      {Edit19, "71.18251287"},
      {Edit14, ""},
      {Edit21, ""},
      {Edit18, ""},
      {Edit20, ""},
      {Edit7, "80.00000000"},
      {Edit8, "    0.38"},
      {Edit9, "27.04935489"}}},
    {"natural grounding of 1 ohm",
     [](RecordingWindow& w) { w.checkBox2 = true; },
     {{Edit9, "0.96434856"}, {Edit22, "71.18251287"}, {Edit19, "71.18251287"}}},
    {"two rods in 100 ohm-metres",
     [](RecordingWindow& w) { WithRods(w, "2", 0); },
     {{Edit22, "71.18251287"},
      {Edit20, "47.93535057"},
      {Edit7, "26.93658801"},
      {Edit8, "    0.55"},
      {Edit9, "39.15038208"},
      {Edit14, "    0.75"},
      {Edit18, "    6.70"},
      {Edit21, "    0.80"},
      {Edit19, "    7.15"}}},
    {"one rod in 1000 ohm-metres",
     [](RecordingWindow& w) { WithRods(w, "1", 2); },
     {{Edit22, "71.18251287"},
      {Edit20, "479.35350568"},
      {Edit7, "11.87975255"},
      {Edit8, "    0.75"},
      {Edit9, "53.38688465"},
      {Edit14, "    0.55"},
      {Edit18, "    5.56"},
      {Edit21, "    1.00"},
      {Edit19, "    5.04"}}},
    {"rods in 500 ohm-metres",
     [](RecordingWindow& w) { WithRods(w, "2", 1); },
     {{Edit20, "239.67675284"}}},
    // No item chosen: no rod resistance, no current share, and the smallest column.
    {"rods with no soil chosen",
     [](RecordingWindow& w) { WithRods(w, "4", -1); },
     {{Edit20, "0.00000000"},
      {Edit7, "0.00000000"},
      {Edit8, "    0.75"},
      {Edit9, "53.38688465"},
      {Edit14, "    0.75"},
      {Edit18, "    0.00"},
      {Edit21, "    0.65"},
      {Edit19, "    0.00"}}},
    // About 2.8 kA per rod lies below the table: column 1.
    {"the default four rods",
     [](RecordingWindow& w) { WithRods(w, "4", 0); },
     {{Edit14, "    0.75"}, {Edit21, "    0.65"}}},
    {"contour of 8 m",
     [](RecordingWindow& w) { w.activePage = 1; },
     {{Edit22, "6.62975492"}, {Edit19, "6.62975492"}, {Edit15, "8"}}},
    {"contour 1 x 1 m",
     [](RecordingWindow& w) {
       w.activePage = 1;
       w.radioGroup2 = 1;
     },
     {{Edit15, "1,12837916709551"}, {Edit22, "29.41623920"}}},
    {"contour of 8 m with two rods: r = 4",
     [](RecordingWindow& w) {
       w.activePage = 1;
       WithRods(w, "2", 0);
     },
     {{Edit21, "    0.85"}}},
    {"vertical", [](RecordingWindow& w) { w.activePage = 2; }, {{Edit22, "89.69463296"}}},
    {"vertical angle steel",
     [](RecordingWindow& w) {
       w.activePage = 2;
       w.checkBox1 = true;
     },
     {{Edit22, "90.51099109"}, {Edit11, "1,4273"}}},
    {"strip 0,4 x 4 cm",
     [](RecordingWindow& w) { w.radioGroup1 = 1; },
     {{Edit11, "1,42729929292222"}, {Edit22, "71.18252075"}}},
    {"a typed resistivity of 150",
     [](RecordingWindow& w) { w.comboBox2Text = "150"; },
     {{Edit22, "106.77376930"}}},
};

class GoExamples : public testing::Test {
 protected:
  DecimalMarkScope comma_{','};
};

TEST_F(GoExamples, GiveExactlyTheseTexts) {
  for (const Example& example : kExamples) {
    RecordingWindow window = DefaultWindow();
    example.setup(window);
    Go(window);
    for (const auto& [edit, text] : example.texts) {
      EXPECT_EQ(window.Text(edit), text) << example.name << ": " << RecordingWindow::EditName(edit);
    }
  }
}

TEST_F(GoExamples, TheRayCountDoesNotChangeTheMainResistance) {
  for (const int page : {0, 1, 2}) {
    RecordingWindow one = DefaultWindow(), four = DefaultWindow();
    one.activePage = four.activePage = page;
    four.Text(Edit2) = "4";
    Go(one);
    Go(four);
    EXPECT_EQ(four.Text(Edit22), one.Text(Edit22)) << "page " << page;
    EXPECT_NE(four.Text(Edit7), one.Text(Edit7)) << "page " << page;
  }
}

TEST_F(GoExamples, ARunWithoutRodsEmptiesTheRodFieldsOfTheLastRun) {
  RecordingWindow window = DefaultWindow();
  WithRods(window, "2", 0);
  Go(window);
  ASSERT_EQ(window.Text(Edit19), "    7.15");
  window.checkBox3 = false;
  Go(window);
  for (const TEditBox edit : {Edit14, Edit21, Edit18, Edit20}) EXPECT_EQ(window.Text(edit), "");
  EXPECT_EQ(window.Text(Edit22), "71.18251287");
  EXPECT_EQ(window.Text(Edit19), "71.18251287");
}

// The write-backs use the decimal mark, so that they read back on the next run.
TEST_F(GoExamples, WriteBacksFeedTheNextRun) {
  RecordingWindow window = DefaultWindow();
  window.radioGroup1 = 1;
  window.activePage = 1;
  window.radioGroup2 = 1;
  Go(window);
  const std::string fromStripAndRectangle = window.Text(Edit22);
  window.radioGroup1 = 0;
  window.radioGroup2 = 0;
  Go(window);
  EXPECT_EQ(window.Text(Edit11), "1,42729929292222");
  EXPECT_EQ(window.Text(Edit15), "1,12837916709551");
  EXPECT_EQ(window.Text(Edit22), fromStripAndRectangle);
}

TEST(GoWithPointMark, ReadsAndWritesBackWithThePoint) {
  const DecimalMarkScope point('.');
  RecordingWindow window = DefaultWindow();
  window.Text(Edit10) = "0.8";
  window.Text(Edit11) = "1.4273";
  window.Text(Edit5) = "0.4";
  window.Text(Edit12) = "0.5";
  window.radioGroup1 = 1;
  window.activePage = 1;
  window.radioGroup2 = 1;
  Go(window);
  EXPECT_EQ(window.Text(Edit11), "1.42729929292222");
  EXPECT_EQ(window.Text(Edit15), "1.12837916709551");

  RecordingWindow defaults = DefaultWindow();
  defaults.Text(Edit10) = "0.8";
  defaults.Text(Edit11) = "1.4273";
  Go(defaults);
  EXPECT_EQ(defaults.Text(Edit22), "71.18251287");
  EXPECT_EQ(defaults.Text(Edit9), "27.04935489");
}

}  // namespace
}  // namespace terrak
