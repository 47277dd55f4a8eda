// Go on random texts in every field, random choices and check states, and either decimal mark:
// it must end normally or with one of the program's own errors.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/go.h"
#include "numtext/errors.h"
#include "numtext/extended.h"
#include "numtext/numtext.h"
#include "support/recording_window.h"

namespace {

// Mostly the window's own texts, sometimes random bytes, so that runs get deep into the
// calculation as well as into the readers.
std::string FieldText(FuzzedDataProvider& data, const std::string& usual) {
  switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return usual;
    case 1:
      return data.ConsumeRandomLengthString(24);
    case 2:
      return std::to_string(data.ConsumeIntegralInRange(-100, 1000));
    default: {
      std::string text = std::to_string(data.ConsumeIntegralInRange(-50, 500));
      text += data.ConsumeBool() ? ',' : '.';
      return text + std::to_string(data.ConsumeIntegralInRange(0, 99999));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  terrak::ResetArithmetic();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using terrak::Choice;
  using terrak::Field;
  using terrak::Switch;
  FuzzedDataProvider data(bytes, size);
  terrak::SetDecimalMark(data.ConsumeBool() ? ',' : '.');
  terrak::RecordingWindow window = terrak::DefaultWindow();
  for (int n = 0; n < terrak::kFieldCount; ++n) {
    std::string& text = window.Value(static_cast<Field>(n));
    text = FieldText(data, text);
  }
  window.Value(Choice::Section) = data.ConsumeIntegralInRange(-1, 2);
  window.Value(Choice::ContourShape) = data.ConsumeIntegralInRange(-1, 2);
  window.Value(Choice::RodSoil) = data.ConsumeIntegralInRange(-1, 3);
  window.Value(Choice::Layout) = data.ConsumeIntegralInRange(-1, 3);
  window.Value(Switch::AngleSteel) = data.ConsumeBool();
  window.Value(Switch::NaturalGrounding) = data.ConsumeBool();
  window.Value(Switch::Reinforce) = data.ConsumeBool();
  try {
    terrak::Go(window);
  } catch (const terrak::EMathError&) {
    terrak::ResetArithmetic();
  } catch (const terrak::EConvertError&) {
  }
  return 0;
}
