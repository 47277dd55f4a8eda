// Passes a calculation's operations on to a window and keeps what crossed in a record: by field
// the text read and the text written last, the inputs, choices and switches in the order first
// read, and the field read last, which is the one a reader rejected when the run stops with a
// conversion error. Go fills a listener's record this way; the window keeps what a run did even
// when it stopped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation_record.h"
#include "calc/grounding_window.h"

namespace terrak {

class RunRecorder : public GroundingWindow {
 public:
  // Into `record`, which must outlive the recorder.
  RunRecorder(GroundingWindow& window, CalculationRecord& record)
      : window_(window), record_(record) {}
  // Into a record of its own.
  explicit RunRecorder(GroundingWindow& window) : window_(window), record_(own_.emplace()) {}
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  std::string_view Text(Field field) override;
  void SetText(Field field, std::string text) override;
  int Chosen(Choice choice) override;
  bool Checked(Switch check) override;

  const CalculationRecord& Record() const { return record_; }
  std::optional<Field> LastRead() const { return last_read_; }
  // The fields written, in the order of Field.
  std::vector<Field> Written() const;

 private:
  GroundingWindow& window_;
  std::optional<CalculationRecord> own_;
  CalculationRecord& record_;
  std::optional<Field> last_read_;
};

}  // namespace terrak
