// The record a finished run hands to its listener: the same texts the window got, the working
// values behind them, and nothing at all after a run that stopped.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/go.h"
#include "numtext/errors.h"
#include "support/decimal_mark_scope.h"
#include "support/recording_window.h"

namespace terrak {
namespace {

class KeepingListener : public CalculationListener {
 public:
  void Finished(const CalculationRecord& record) override { records.push_back(record); }
  std::vector<CalculationRecord> records;
};

const std::string& Written(const CalculationRecord& record, Field field) {
  return record.written.at(static_cast<std::size_t>(field)).value();
}

TEST(GoListener, RecordHoldsTheWindowsTextsAndTheWorkingValues) {
  DecimalMarkScope mark(',');
  RecordingWindow window = DefaultWindow();
  window.Value(Switch::Reinforce) = true;
  window.Value(Field::RodCount) = "2";
  KeepingListener listener;
  Go(window, &listener);
  ASSERT_EQ(listener.records.size(), 1u);
  const CalculationRecord& record = listener.records[0];

  // Every write the window saw is in the record with its text, and nothing else.
  std::size_t writes = 0;
  for (const RecordingWindow::Event& event : window.Events()) {
    if (!event.write) continue;
    ++writes;
  }
  std::size_t recorded = 0;
  for (int i = 0; i < kFieldCount; ++i) {
    const Field field = static_cast<Field>(i);
    const std::optional<std::string>& text = record.written.at(static_cast<std::size_t>(i));
    if (!text) continue;
    ++recorded;
    EXPECT_EQ(*text, window.Value(field)) << ControlName(field);
  }
  EXPECT_EQ(recorded, writes);
  EXPECT_EQ(Written(record, Field::TotalResistance), "    7.15");
  EXPECT_EQ(Written(record, Field::RodResistance), "47.93535057");
  EXPECT_EQ(record.read.at(static_cast<std::size_t>(Field::Depth)), "0,8");
  EXPECT_FALSE(record.read.at(static_cast<std::size_t>(Field::StripWidth)).has_value());

  EXPECT_EQ(record.input.RodCount, 2);
  EXPECT_DOUBLE_EQ(record.result.RayUtilizationFactor, 1.0);
  EXPECT_NEAR(record.main_current, 26.9365880, 1e-6);
  EXPECT_NEAR(record.rod_group_current, 17.8668408, 1e-6);
  EXPECT_NEAR(record.rod_current, 8.9334204, 1e-6);
  EXPECT_DOUBLE_EQ(record.main_length, 1.0);
  EXPECT_EQ(record.main_impulse.row, 3);
  EXPECT_EQ(record.main_impulse.column, 3);
  EXPECT_FALSE(record.main_impulse.clamped);
  EXPECT_EQ(record.rod_impulse.row, 3);
  EXPECT_EQ(record.rod_impulse.column, 1);
  EXPECT_FALSE(record.rod_impulse.clamped);
}

TEST(GoListener, ClampedColumnsAreMarked) {
  DecimalMarkScope mark(',');
  RecordingWindow window = DefaultWindow();
  window.Value(Switch::Reinforce) = true;  // four rods of about 2.8 kA each: below column 1
  KeepingListener listener;
  Go(window, &listener);
  ASSERT_EQ(listener.records.size(), 1u);
  EXPECT_EQ(listener.records[0].main_impulse.column, 1);
  EXPECT_EQ(listener.records[0].rod_impulse.column, 1);
  EXPECT_TRUE(listener.records[0].rod_impulse.clamped);

  RecordingWindow high = DefaultWindow();
  high.Value(Field::LightningCurrent) = "90";
  Go(high, &listener);
  ASSERT_EQ(listener.records.size(), 2u);
  EXPECT_EQ(listener.records[1].main_impulse.column, 8);
  EXPECT_TRUE(listener.records[1].main_impulse.clamped);
}

TEST(GoListener, NotCalledAfterAnErrorAndTheWindowGetsTheSameWrites) {
  DecimalMarkScope mark(',');
  for (const auto& [field, text] : {std::pair{Field::NaturalResistance, std::string("x")},
                                    std::pair{Field::RayCount, std::string("0")}}) {
    RecordingWindow with = DefaultWindow();
    RecordingWindow without = DefaultWindow();
    for (RecordingWindow* window : {&with, &without}) {
      window->Value(Switch::NaturalGrounding) = true;
      window->Value(field) = text;
    }
    KeepingListener listener;
    EXPECT_ANY_THROW(Go(with, &listener));
    EXPECT_ANY_THROW(Go(without));
    EXPECT_TRUE(listener.records.empty());
    EXPECT_EQ(with.Trace(), without.Trace());
  }
}

}  // namespace
}  // namespace terrak
