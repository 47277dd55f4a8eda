// The one record of what a run read and wrote: the texts, the inputs, choices and switches in the
// order first read, and after a run that stopped, the field whose text was rejected and what was
// written up to there. And the errors a run ends with, by kind.
#include "calc/run_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/go.h"
#include "calc/run_policy.h"
#include "numtext/errors.h"
#include "support/decimal_mark_scope.h"
#include "support/recording_window.h"

namespace terrak {
namespace {

using enum Field;

TEST(RunRecorder, ReadsInTheOrderOfTheRun) {
  const DecimalMarkScope mark(',');
  const struct {
    const char* name;
    void (*set)(RecordingWindow&);
    std::vector<Field> fields;
    std::vector<Choice> choices;
    std::vector<Switch> switches;
  } cases[] = {
      {"defaults",
       [](RecordingWindow&) {},
       {SoilResistivity, Depth, LightningCurrent, RayCount, RayLength, ElectrodeDiameter},
       {Choice::Section, Choice::Layout},
       {Switch::Reinforce, Switch::NaturalGrounding}},
      {"strip contour with rods and natural grounding",
       [](RecordingWindow& w) {
         w.Choose(TElectrodeSection::esStrip);
         w.Choose(TElectrodeLayout::elContour);
         w.Choose(TContourShape::csRectangle);
         w.Value(Switch::Reinforce) = true;
         w.Value(Switch::NaturalGrounding) = true;
         w.Value(RodCount) = "2";
         w.Value(NaturalResistance) = "10";
       },
       {SoilResistivity, Depth, LightningCurrent, RayCount, RayLength, StripThickness, StripWidth,
        ContourLength, ContourWidth, RodCount, RodLength, RodDiameter, NaturalResistance},
       {Choice::Section, Choice::Layout, Choice::ContourShape, Choice::RodSoil},
       {Switch::Reinforce, Switch::NaturalGrounding}},
      {"vertical",
       [](RecordingWindow& w) { w.Choose(TElectrodeLayout::elVertical); },
       {SoilResistivity, Depth, LightningCurrent, RayCount, RayLength, ElectrodeDiameter},
       {Choice::Section, Choice::Layout},
       {Switch::AngleSteel, Switch::Reinforce, Switch::NaturalGrounding}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingWindow window = DefaultWindow();
    c.set(window);
    RunRecorder recorder(window);
    Go(recorder);
    const ReadInputs& read = recorder.Record().first_read;
    EXPECT_EQ(read.fields, c.fields);
    EXPECT_EQ(read.choices, c.choices);
    EXPECT_EQ(read.switches, c.switches);
    // Every input read has its text, and only those.
    for (int i = 0; i < kInputCount; ++i) {
      const auto field = static_cast<Field>(i);
      const bool listed = std::find(c.fields.begin(), c.fields.end(), field) != c.fields.end();
      EXPECT_EQ(recorder.Record().read[static_cast<std::size_t>(i)].has_value(), listed) << i;
    }
  }
}

// A listener that keeps texts gets the same reads in its record.
TEST(RunRecorder, GoHandsTheSameRecordToItsListener) {
  const DecimalMarkScope mark(',');
  struct Keep : CalculationListener {
    void Finished(const CalculationRecord& record) override { read = record.first_read; }
    ReadInputs read;
  } keep;
  RecordingWindow window = DefaultWindow();
  Go(window, &keep);
  EXPECT_EQ(keep.read.choices, (std::vector<Choice>{Choice::Section, Choice::Layout}));
  EXPECT_EQ(keep.read.fields.size(), 6u);
}

TEST(RunRecorder, AfterARejectedTextTheFieldAndTheWritesSoFar) {
  const DecimalMarkScope mark(',');
  RecordingWindow window = DefaultWindow();
  window.Choose(TElectrodeSection::esStrip);
  window.Value(StripWidth) = "4x";
  RunRecorder recorder(window);
  EXPECT_THROW(Go(recorder), EConvertError);
  EXPECT_EQ(recorder.LastRead(), StripWidth);
  EXPECT_TRUE(recorder.Written().empty());

  window.Value(StripWidth) = "4";
  window.Value(Switch::Reinforce) = true;
  window.Value(RodLength) = "2,5";
  RunRecorder second(window);
  EXPECT_THROW(Go(second), EConvertError);
  EXPECT_EQ(second.LastRead(), RodLength);
  // The strip's equivalent diameter went back into its field before the rods were read.
  EXPECT_EQ(second.Written(), std::vector<Field>{ElectrodeDiameter});
}

// Which inputs take whole numbers is what Go's readers say: a decimal text is rejected by the
// integer reader exactly there.
TEST(TakesWholeNumbers, AsGoReadsThem) {
  const DecimalMarkScope mark(',');
  for (int i = 0; i < kInputCount; ++i) {
    const auto field = static_cast<Field>(i);
    RecordingWindow window = DefaultWindow();
    window.Choose(TElectrodeSection::esStrip);
    window.Choose(TElectrodeLayout::elContour);
    window.Choose(TContourShape::csRectangle);
    window.Value(Switch::Reinforce) = true;
    window.Value(Switch::NaturalGrounding) = true;
    window.Value(NaturalResistance) = "10";
    window.Value(field) = "1,5";
    const std::optional<RunError> error = TryGo(window);
    if (field == ElectrodeDiameter || field == ContourDiameter) continue;  // written, not read
    SCOPED_TRACE(i);
    ASSERT_EQ(error.has_value(), TakesWholeNumbers(field));
    if (error) {
      EXPECT_EQ(error->kind, ErrorKind::NotAnInteger);
      EXPECT_EQ(error->text, "1,5");
    }
  }
}

TEST(TryGo, ErrorsByKindWithTheRejectedText) {
  const DecimalMarkScope mark(',');
  const struct {
    const char* name;
    Field field;
    const char* text;
    ErrorKind kind;
    const char* rejected;
    const char* message;
  } cases[] = {
      {"integer", RayCount, "4,5", ErrorKind::NotAnInteger, "4,5",
       "'4,5' is not a valid integer value"},
      {"real", Depth, "0.8", ErrorKind::NotARealNumber, "0.8",
       "'0.8' is not a valid floating point value"},
      {"quote inside", Depth, "'0", ErrorKind::NotARealNumber, "'0",
       "''0' is not a valid floating point value"},
      {"division by zero", Depth, "0", ErrorKind::DivisionByZero, "",
       "Floating point division by zero"},
      {"invalid operation", Depth, "-1", ErrorKind::InvalidOperation, "",
       "Invalid floating point operation"},
      {"overflow", Depth, "1E4000", ErrorKind::Overflow, "", "Floating point overflow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingWindow window = DefaultWindow();
    window.Value(c.field) = c.text;
    const std::optional<RunError> error = TryGo(window);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, c.kind);
    EXPECT_EQ(error->text, c.rejected);
    EXPECT_EQ(error->message, c.message);
    window.Value(c.field) = c.text;
    EXPECT_EQ(RunGo(window), c.message);
  }
}

}  // namespace
}  // namespace terrak
