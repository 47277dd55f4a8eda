// The order of Go's reads and writes on each path, and where a rejected text or a fault stops it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "calc/go.h"
#include "numtext/errors.h"
#include "support/decimal_mark_scope.h"
#include "support/fault_message.h"
#include "support/recording_window.h"

namespace terrak {
namespace {

using enum Field;
using enum TElectrodeLayout;
using enum TElectrodeSection;
using enum TContourShape;
using Trace = std::vector<std::string>;

struct Path {
  const char* name;
  std::function<void(RecordingWindow&)> setup;
  Trace trace;
};

const Path kPaths[] = {
    {"rays, pipe, no rods, no natural grounding",
     [](RecordingWindow&) {},
     {"read ComboBox2", "read Edit10", "read Edit1", "read Edit2", "read Edit3", "read RadioGroup1",
      "read Edit11", "read PageControl1", "read CheckBox3", "write Edit22", "write Edit19",
      "write Edit7", "write Edit8", "read CheckBox2", "write Edit9", "write Edit14", "write Edit21",
      "write Edit18", "write Edit20"}},
    {"rays, strip, rods, natural grounding",
     [](RecordingWindow& w) {
       w.Choose(esStrip);
       w.Value(Switch::Reinforce) = w.Value(Switch::NaturalGrounding) = true;
     },
     {"read ComboBox2",   "read Edit10",  "read Edit1",   "read Edit2",   "read Edit3",
      "read RadioGroup1", "read Edit5",   "read Edit6",   "write Edit11", "read PageControl1",
      "read CheckBox3",   "read Edit13",  "read Edit4",   "read Edit12",  "read ComboBox1",
      "write Edit22",     "write Edit20", "write Edit7",  "write Edit8",  "read CheckBox2",
      "read Edit23",      "write Edit9",  "write Edit14", "write Edit18", "write Edit21",
      "write Edit19"}},
    {"contour by diameter, pipe, rods",
     [](RecordingWindow& w) {
       w.Choose(elContour);
       w.Value(Switch::Reinforce) = true;
     },
     {"read ComboBox2",   "read Edit10",  "read Edit1",        "read Edit2",       "read Edit3",
      "read RadioGroup1", "read Edit11",  "read PageControl1", "read RadioGroup2", "read Edit15",
      "read CheckBox3",   "read Edit13",  "read Edit4",        "read Edit12",      "read ComboBox1",
      "write Edit22",     "write Edit20", "write Edit7",       "write Edit8",      "read CheckBox2",
      "write Edit9",      "write Edit14", "write Edit18",      "write Edit21",     "write Edit19"}},
    {"contour as rectangle, strip, natural grounding",
     [](RecordingWindow& w) {
       w.Choose(esStrip);
       w.Choose(elContour);
       w.Choose(csRectangle);
       w.Value(Switch::NaturalGrounding) = true;
     },
     {"read ComboBox2",   "read Edit10",  "read Edit1",   "read Edit2",   "read Edit3",
      "read RadioGroup1", "read Edit5",   "read Edit6",   "write Edit11", "read PageControl1",
      "read RadioGroup2", "read Edit16",  "read Edit17",  "write Edit15", "read CheckBox3",
      "write Edit22",     "write Edit19", "write Edit7",  "write Edit8",  "read CheckBox2",
      "read Edit23",      "write Edit9",  "write Edit14", "write Edit21", "write Edit18",
      "write Edit20"}},
    {"contour as rectangle, pipe, rods, natural grounding",
     [](RecordingWindow& w) {
       w.Choose(elContour);
       w.Choose(csRectangle);
       w.Value(Switch::Reinforce) = w.Value(Switch::NaturalGrounding) = true;
     },
     {"read ComboBox2",   "read Edit10",    "read Edit1",        "read Edit2",       "read Edit3",
      "read RadioGroup1", "read Edit11",    "read PageControl1", "read RadioGroup2", "read Edit16",
      "read Edit17",      "write Edit15",   "read CheckBox3",    "read Edit13",      "read Edit4",
      "read Edit12",      "read ComboBox1", "write Edit22",      "write Edit20",     "write Edit7",
      "write Edit8",      "read CheckBox2", "read Edit23",       "write Edit9",      "write Edit14",
      "write Edit18",     "write Edit21",   "write Edit19"}},
    {"vertical, strip, natural grounding",
     [](RecordingWindow& w) {
       w.Choose(esStrip);
       w.Choose(elVertical);
       w.Value(Switch::NaturalGrounding) = true;
     },
     {"read ComboBox2",   "read Edit10",    "read Edit1",   "read Edit2",   "read Edit3",
      "read RadioGroup1", "read Edit5",     "read Edit6",   "write Edit11", "read PageControl1",
      "read CheckBox1",   "read CheckBox3", "write Edit22", "write Edit19", "write Edit7",
      "write Edit8",      "read CheckBox2", "read Edit23",  "write Edit9",  "write Edit14",
      "write Edit21",     "write Edit18",   "write Edit20"}},
    {"vertical, pipe, rods",
     [](RecordingWindow& w) {
       w.Choose(elVertical);
       w.Value(Switch::Reinforce) = true;
     },
     {"read ComboBox2",   "read Edit10",  "read Edit1",        "read Edit2",     "read Edit3",
      "read RadioGroup1", "read Edit11",  "read PageControl1", "read CheckBox1", "read CheckBox3",
      "read Edit13",      "read Edit4",   "read Edit12",       "read ComboBox1", "write Edit22",
      "write Edit20",     "write Edit7",  "write Edit8",       "read CheckBox2", "write Edit9",
      "write Edit14",     "write Edit18", "write Edit21",      "write Edit19"}},
};

constexpr const char* kOld = "old";

// The window of a path, with every field Go may write already holding kOld, so that a field
// that keeps its text shows it.
RecordingWindow PathWindow(const Path& path) {
  RecordingWindow w = DefaultWindow();
  path.setup(w);
  for (const Field edit : {ElectrodeCurrent, ImpulseCoefficient, MainImpulseResistance,
                           RodImpulseCoefficient, RodImpulseResistance, TotalResistance,
                           RodResistance, RodUtilizationFactor, MainResistance}) {
    w.Value(edit) = kOld;
  }
  return w;
}

class GoTrace : public testing::Test {
 protected:
  DecimalMarkScope comma_{','};
};

TEST_F(GoTrace, ReadsAndWritesInOrderOnEachPath) {
  for (const Path& path : kPaths) {
    RecordingWindow window = PathWindow(path);
    Go(window);
    EXPECT_EQ(window.Trace(), path.trace) << path.name;
  }
}

// Which text field a read event names, if any: the edits and ComboBox2's text.
bool IsTextRead(const RecordingWindow::Event& event) {
  return !event.write && (event.control.starts_with("Edit") || event.control == "ComboBox2");
}

void MakeUnreadable(RecordingWindow& w, const std::string& control, const std::string& text) {
  for (int n = 0; n < kFieldCount; ++n) {
    if (ControlName(static_cast<Field>(n)) == control) w.Value(static_cast<Field>(n)) = text;
  }
}

// Every text read of every path, made unreadable in turn: Go stops right at that read, with the
// writes before it in place and every other field as it was.
TEST_F(GoTrace, ARejectedTextStopsAtItsRead) {
  const std::string bad = "1.5";  // a point where the mark is a comma
  for (const Path& path : kPaths) {
    RecordingWindow complete = PathWindow(path);
    Go(complete);
    const Trace complete_trace = complete.Trace();
    for (std::size_t at = 0; at < complete.Events().size(); ++at) {
      const RecordingWindow::Event& read = complete.Events()[at];
      if (!IsTextRead(read)) continue;
      RecordingWindow window = PathWindow(path);
      MakeUnreadable(window, read.control, bad);
      const std::string message = FaultMessage<EConvertError>([&] { Go(window); });
      const std::string where = std::string(path.name) + ", " + read.control;
      EXPECT_TRUE(message == "'1.5' is not a valid integer value" ||
                  message == "'1.5' is not a valid floating point value")
          << where << ": " << message;
      const Trace expected(complete_trace.begin(), complete_trace.begin() + at + 1);
      EXPECT_EQ(window.Trace(), expected) << where;

      RecordingWindow untouched = PathWindow(path);
      MakeUnreadable(untouched, read.control, bad);
      std::set<std::string> written;
      for (const auto& event : window.Events()) {
        if (event.write) written.insert(event.control);
      }
      for (int n = 0; n < kFieldCount; ++n) {
        const auto field = static_cast<Field>(n);
        const std::string control(ControlName(field));
        if (written.contains(control)) continue;
        EXPECT_EQ(window.Value(field), untouched.Value(field)) << where << ", " << control;
      }
    }
  }
}

struct Fault {
  const char* name;
  std::function<void(RecordingWindow&)> setup;
  const char* message;
  const char* last_event;  // the trace's last entry when the fault is raised
};

constexpr const char* kZeroDivide = "Floating point division by zero";
constexpr const char* kInvalid = "Invalid floating point operation";
constexpr const char* kOverflow = "Floating point overflow";

void Rods(RecordingWindow& w) {
  w.Value(Switch::Reinforce) = true;
}

const Fault kFaults[] = {
    {"d = 0", [](RecordingWindow& w) { w.Value(ElectrodeDiameter) = "0"; }, kZeroDivide,
     "read PageControl1"},
    {"h = 0", [](RecordingWindow& w) { w.Value(Depth) = "0"; }, kZeroDivide, "read PageControl1"},
    {"L = 0", [](RecordingWindow& w) { w.Value(RayLength) = "0"; }, kZeroDivide,
     "read PageControl1"},
    {"L = 0, vertical",
     [](RecordingWindow& w) {
       w.Value(RayLength) = "0";
       w.Choose(elVertical);
     },
     kZeroDivide, "read CheckBox1"},
    {"D = 0",
     [](RecordingWindow& w) {
       w.Value(ContourDiameter) = "0";
       w.Choose(elContour);
     },
     kZeroDivide, "read Edit15"},
    {"negative ray length", [](RecordingWindow& w) { w.Value(RayLength) = "-1"; }, kInvalid,
     "read PageControl1"},
    {"negative depth", [](RecordingWindow& w) { w.Value(Depth) = "-0,8"; }, kInvalid,
     "read PageControl1"},
    {"negative strip side",
     [](RecordingWindow& w) {
       w.Choose(esStrip);
       w.Value(StripThickness) = "-0,4";
     },
     kInvalid, "read Edit6"},
    {"negative rectangle side",
     [](RecordingWindow& w) {
       w.Choose(elContour);
       w.Choose(csRectangle);
       w.Value(ContourWidth) = "-1";
     },
     kInvalid, "read Edit17"},
    {"depth beyond a double", [](RecordingWindow& w) { w.Value(Depth) = "5E500"; }, kOverflow,
     "read Edit10"},
    {"RodDiameter 0",
     [](RecordingWindow& w) {
       Rods(w);
       w.Value(RodDiameter) = "0";
     },
     kZeroDivide, "write Edit22"},
    {"RodLength 0",
     [](RecordingWindow& w) {
       Rods(w);
       w.Value(RodLength) = "0";
     },
     kInvalid, "write Edit22"},
    {"RodCount 0",
     [](RecordingWindow& w) {
       Rods(w);
       w.Value(RodCount) = "0";
     },
     kZeroDivide, "write Edit20"},
    {"RayCount 0", [](RecordingWindow& w) { w.Value(RayCount) = "0"; }, kZeroDivide,
     "write Edit19"},
    {"RayCount 0 with rods",
     [](RecordingWindow& w) {
       Rods(w);
       w.Value(RayCount) = "0";
     },
     kZeroDivide, "write Edit20"},
    // ρ = 0 gives a main resistance of 0, and the rods' share divides by it.
    {"rho 0 with rods",
     [](RecordingWindow& w) {
       Rods(w);
       w.Value(Field::SoilResistivity) = "0";
     },
     kZeroDivide, "write Edit20"},
};

TEST_F(GoTrace, AFaultStopsAtItsStep) {
  for (const Fault& fault : kFaults) {
    RecordingWindow window = DefaultWindow();
    fault.setup(window);
    const std::string edit11 = window.Value(ElectrodeDiameter),
                      edit15 = window.Value(ContourDiameter);
    const std::string message = FaultMessage<EMathError>([&] { Go(window); });
    EXPECT_EQ(message, fault.message) << fault.name;
    ASSERT_FALSE(window.Events().empty()) << fault.name;
    EXPECT_EQ(window.Trace().back(), fault.last_event) << fault.name;
    EXPECT_EQ(window.Value(ElectrodeDiameter), edit11)
        << fault.name;  // no write-back after a fault
    EXPECT_EQ(window.Value(ContourDiameter), edit15) << fault.name;
  }
}

}  // namespace
}  // namespace terrak
