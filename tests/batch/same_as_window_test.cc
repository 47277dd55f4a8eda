// The batch tool shows what the window shows: for the worked examples and for a table of
// random input sets, every field's text and every error message are those of Go on the window,
// with either decimal mark, from CSV or JSON Lines, on one thread or two.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "batch_paths.h"
#include "support/decimal_mark_scope.h"

namespace terrak::batch {
namespace {

// "#" stands for the decimal mark.
std::string WithMark(std::string text, char mark) {
  for (char& c : text) {
    if (c == '#') c = mark;
  }
  return text;
}

struct Example {
  const char* name;
  KeyedTexts set;
  std::vector<std::pair<Field, const char*>> texts;  // "#" for the mark
};

const Example kExamples[] = {
    {"defaults",
     {},
     {{Field::MainResistance, "71.18251287"},
      {Field::TotalResistance, "71.18251287"},
      {Field::RodResistance, ""},
      {Field::ElectrodeCurrent, "80.00000000"},
      {Field::ImpulseCoefficient, "    0.38"},
      {Field::MainImpulseResistance, "27.04935489"}}},
    {"natural grounding of 1 ohm",
     {{"natural_grounding", "true"}},
     {{Field::MainImpulseResistance, "0.96434856"}}},
    {"two rods in 100 ohm-metres",
     {{"reinforce", "true"}, {"rod_count", "2"}, {"rod_soil_resistivity", "100"}},
     {{Field::RodResistance, "47.93535057"},
      {Field::ElectrodeCurrent, "26.93658801"},
      {Field::ImpulseCoefficient, "    0.55"},
      {Field::MainImpulseResistance, "39.15038208"},
      {Field::RodImpulseCoefficient, "    0.75"},
      {Field::RodImpulseResistance, "    6.70"},
      {Field::RodUtilizationFactor, "    0.80"},
      {Field::TotalResistance, "    7.15"}}},
    {"one rod in 1000 ohm-metres",
     {{"reinforce", "true"}, {"rod_count", "1"}, {"rod_soil_resistivity", "1000"}},
     {{Field::RodResistance, "479.35350568"}, {Field::TotalResistance, "    5.04"}}},
    {"rods in 500 ohm-metres",
     {{"reinforce", "true"}, {"rod_count", "2"}, {"rod_soil_resistivity", "500"}},
     {{Field::RodResistance, "239.67675284"}}},
    {"the default four rods",
     {{"reinforce", "true"}},
     {{Field::RodImpulseCoefficient, "    0.75"}, {Field::RodUtilizationFactor, "    0.65"}}},
    {"contour of 8 m",
     {{"layout", "contour"}},
     {{Field::MainResistance, "6.62975492"}, {Field::ContourDiameter, "8"}}},
    {"contour 1 x 1 m",
     {{"layout", "contour"}, {"contour_shape", "rectangle"}},
     {{Field::ContourDiameter, "1#12837916709551"}, {Field::MainResistance, "29.41623920"}}},
    {"contour of 8 m with two rods",
     {{"layout", "contour"}, {"reinforce", "true"}, {"rod_count", "2"}},
     {{Field::RodUtilizationFactor, "    0.85"}}},
    {"vertical", {{"layout", "vertical"}}, {{Field::MainResistance, "89.69463296"}}},
    {"vertical angle steel",
     {{"layout", "vertical"}, {"angle_steel", "true"}},
     {{Field::MainResistance, "90.51099109"}, {Field::ElectrodeDiameter, "1#4273"}}},
    {"strip 0,4 x 4 cm",
     {{"section", "strip"}},
     {{Field::ElectrodeDiameter, "1#42729929292222"}, {Field::MainResistance, "71.18252075"}}},
    {"a typed resistivity of 150",
     {{"soil_resistivity", "150"}},
     {{Field::MainResistance, "106.77376930"}}},
    {"a depth that is not a number", {{"depth", "0#8 m"}}, {{Field::MainResistance, ""}}},
    {"natural grounding of 0 ohm",
     {{"natural_grounding", "true"}, {"natural_resistance", "0"}},
     {{Field::ImpulseCoefficient, "    0.38"}, {Field::MainImpulseResistance, "0.00000000"}}},
    {"a depth of 0: ln of 1 / 0",
     {{"depth", "0"}, {"reinforce", "true"}},
     {{Field::MainResistance, ""}, {Field::RodResistance, ""}}},
};

const OutputStyle kStyles[] = {
    {TextFormat::Csv, ','}, {TextFormat::Csv, ';'}, {TextFormat::JsonLines, ','}};

TEST(SameAsWindow, WorkedExamples) {
  for (const char mark : {',', '.'}) {
    const DecimalMarkScope scope(mark);
    std::vector<KeyedTexts> sets;
    for (const Example& example : kExamples) {
      KeyedTexts set = example.set;
      for (auto& [key, text] : set) text = WithMark(text, mark);
      sets.push_back(set);
    }
    for (const TextFormat from : {TextFormat::Csv, TextFormat::JsonLines}) {
      for (const OutputStyle& style : kStyles) {
        const std::vector<Outcome> batch = ThroughBatch(sets, mark, from, style, 2);
        ASSERT_EQ(batch.size(), sets.size());
        for (std::size_t i = 0; i < sets.size(); ++i) {
          const Example& example = kExamples[i];
          EXPECT_EQ(batch[i], ThroughWindow(sets[i], mark)) << example.name << " mark " << mark;
          for (const auto& [field, text] : example.texts) {
            const std::string expected = IsResult(field) ? text : WithMark(text, mark);
            EXPECT_EQ(batch[i].texts[static_cast<std::size_t>(field)], expected)
                << example.name << ": " << Key(field) << " mark " << mark;
          }
        }
      }
    }
  }
}

TEST(SameAsWindow, ErrorMessagesAreTheWindows) {
  const DecimalMarkScope scope(',');
  const std::vector<KeyedTexts> sets = {
      {{"depth", "0.8"}},
      {{"soil_resistivity", "1,5"}},
      {{"depth", "0"}},
      {{"electrode_diameter", "-1"}},
  };
  const std::vector<Outcome> batch = ThroughBatch(sets, ',', TextFormat::Csv, {}, 1);
  ASSERT_EQ(batch.size(), 4u);
  EXPECT_EQ(batch[0].error, "'0.8' is not a valid floating point value");
  EXPECT_EQ(batch[1].error, "'1,5' is not a valid integer value");
  EXPECT_EQ(batch[2].error, "Floating point division by zero");
  EXPECT_EQ(batch[3].error, "Invalid floating point operation");
}

// Texts that the window may hold, most of them numbers, some of them not; "#" is the mark.
const char* const kRealTexts[] = {"0#8", "1",      "2#5",    "0",   "-1",  "0#01", "100",
                                  "1E3", "1#4273", "12#75",  "0#5", "3",   " 4 ",  "",
                                  "abc", "1E400",  "5E500",  "-0",  "1;5", "a\"b", "x\ny",
                                  "Ток", "#",      "1E-400", "40"};
const char* const kIntegerTexts[] = {"1",  "2",   "3",    "4",          "0",          "-1", "10",
                                     "80", "150", "$1F",  "2147483648", "1#5",        "",   " 7",
                                     "x",  "500", "1000", "20",         "-2147483648"};

std::vector<KeyedTexts> RandomSets(int count, char mark, std::uint32_t seed) {
  std::mt19937 random(seed);
  const auto pick = [&](auto& pool) { return pool[random() % (sizeof pool / sizeof pool[0])]; };
  const auto number = [&] {
    // A plain decimal of up to 4 places, most of the time.
    if (random() % 4 == 0) return WithMark(pick(kRealTexts), mark);
    std::string text = std::to_string(random() % 5000);
    if (random() % 2) text += mark + std::to_string(random() % 10000);
    return text;
  };
  std::vector<KeyedTexts> sets;
  for (int n = 0; n < count; ++n) {
    KeyedTexts set;
    for (const Field field : AllInputs()) {
      if (random() % 2) continue;
      const bool integer = field == Field::SoilResistivity || field == Field::LightningCurrent ||
                           field == Field::RayCount || field == Field::RodCount ||
                           field == Field::RodLength;
      set.emplace_back(Key(field), integer ? WithMark(pick(kIntegerTexts), mark) : number());
    }
    for (const Choice choice : AllChoices()) {
      if (random() % 2) continue;
      const auto names = ItemNames(choice);
      set.emplace_back(Key(choice), names[random() % names.size()]);
    }
    for (const Switch check : AllSwitches()) {
      if (random() % 2) continue;
      set.emplace_back(Key(check), random() % 2 ? "true" : "false");
    }
    sets.push_back(set);
  }
  return sets;
}

TEST(SameAsWindow, ThousandRandomInputSets) {
  for (const char mark : {',', '.'}) {
    const DecimalMarkScope scope(mark);
    const std::vector<KeyedTexts> sets = RandomSets(1000, mark, 20240611);
    std::vector<Outcome> window;
    int failed = 0;
    for (const KeyedTexts& set : sets) {
      window.push_back(ThroughWindow(set, mark));
      failed += !window.back().error.empty();
    }
    // The table reaches both ends of a run.
    ASSERT_GT(failed, 50);
    ASSERT_LT(failed, 950);
    const struct {
      TextFormat from;
      OutputStyle style;
      int threads;
    } kRoads[] = {
        {TextFormat::Csv, {TextFormat::Csv, mark == ',' ? ';' : ','}, 2},
        {TextFormat::JsonLines, {TextFormat::JsonLines, ','}, 1},
        {TextFormat::Csv, {TextFormat::JsonLines, '\t'}, 3},
    };
    for (const auto& road : kRoads) {
      const std::vector<Outcome> batch =
          ThroughBatch(sets, mark, road.from, road.style, road.threads);
      ASSERT_EQ(batch.size(), sets.size());
      for (std::size_t i = 0; i < sets.size(); ++i) {
        ASSERT_EQ(batch[i], window[i])
            << "row " << i << " mark " << mark << " threads " << road.threads;
      }
    }
  }
}

// A row's decimal_mark tells the mark of its texts; they are read in the run's mark.
TEST(SameAsWindow, ARowInTheOtherMarkIsTurnedIntoTheRunsMark) {
  const DecimalMarkScope scope(',');
  TempFolder folder;
  const std::string path = folder.Write(
      "in.jsonl",
      R"({"decimal_mark": ".", "depth": "0.8", "section": "strip", "strip_thickness": "0.4"})"
      "\n");
  FileRows rows({{path, TextFormat::JsonLines}}, ';');
  StringSink sink;
  RunSettings settings;
  settings.style = {TextFormat::JsonLines, ';'};
  RunRows(rows, settings, sink);
  const auto outcome = ReadOutput(folder, sink.text, settings.style).at(0);
  EXPECT_EQ(outcome, ThroughWindow({{"section", "strip"}}, ','));
  EXPECT_EQ(outcome.texts[static_cast<std::size_t>(Field::ElectrodeDiameter)], "1,42729929292222");
}

}  // namespace
}  // namespace terrak::batch
