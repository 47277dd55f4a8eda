// Go on random texts in every input field, random choices and check states, and either decimal
// mark: it must end normally or with one of the program's own errors.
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

// Mostly the window's own texts, sometimes random bytes of any length, so that runs get deep into
// the calculation as well as into the readers. How the bytes are taken is also written out in
// fuzz/go_seeds.py, which makes the seed corpus: change both together.
std::string FieldText(FuzzedDataProvider& data, const std::string& usual) {
  switch (data.ConsumeIntegralInRange(0, 5)) {
    case 0:
      return usual;
    case 1:
      return data.ConsumeRandomLengthString(24);
    case 2:
      return data.ConsumeRandomLengthString();  // as long as the input allows
    case 3:
      return std::to_string(data.ConsumeIntegralInRange(-100, 1000));
    case 4: {
      std::string text = std::to_string(data.ConsumeIntegralInRange(-50, 500));
      text += data.ConsumeBool() ? ',' : '.';
      return text + std::to_string(data.ConsumeIntegralInRange(0, 99999));
    }
    default:
      // A long text that still reads as the usual value.
      return std::string(data.ConsumeIntegralInRange(0, 40000), '0') + usual;
  }
}

// The window of one input: the decimal mark, then every input field, the choices and the
// switches. The results are never read, so they keep their empty texts.
terrak::RecordingWindow WindowOf(FuzzedDataProvider& data) {
  using terrak::Choice;
  using terrak::Field;
  using terrak::Switch;
  terrak::SetDecimalMark(data.ConsumeBool() ? ',' : '.');
  terrak::RecordingWindow window = terrak::DefaultWindow();
  window.StopRecording();
  for (int n = 0; n < terrak::kFieldCount; ++n) {
    const auto field = static_cast<Field>(n);
    if (terrak::IsResult(field)) continue;
    window.Value(field) = FieldText(data, window.Value(field));
  }
  window.Value(Choice::Section) = data.ConsumeIntegralInRange(-1, 2);
  window.Value(Choice::ContourShape) = data.ConsumeIntegralInRange(-1, 2);
  window.Value(Choice::RodSoil) = data.ConsumeIntegralInRange(-1, 3);
  window.Value(Choice::Layout) = data.ConsumeIntegralInRange(-1, 3);
  window.Value(Switch::AngleSteel) = data.ConsumeBool();
  window.Value(Switch::NaturalGrounding) = data.ConsumeBool();
  window.Value(Switch::Reinforce) = data.ConsumeBool();
  return window;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  terrak::ResetArithmetic();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  terrak::RecordingWindow window = WindowOf(data);
  try {
    terrak::Go(window);
  } catch (const terrak::EMathError&) {
    terrak::ResetArithmetic();
  } catch (const terrak::EConvertError&) {
  }
  return 0;
}
