#include "calc/run_policy.h"

#include "calc/go.h"
#include "numtext/errors.h"
#include "numtext/extended.h"

namespace terrak {

std::string Recovered(const std::exception& error) {
  if (dynamic_cast<const EConvertError*>(&error) == nullptr) ResetArithmetic();
  if (const auto* own = dynamic_cast<const Exception*>(&error)) return own->Message();
  return error.what();
}

std::optional<RunError> TryGo(GroundingWindow& window, CalculationListener* listener) {
  try {
    Go(window, listener);
  } catch (const Exception& e) {
    const auto* rejected = dynamic_cast<const EConvertError*>(&e);
    return RunError{e.Kind(), rejected != nullptr ? rejected->Text() : std::string(), Recovered(e)};
  }
  return std::nullopt;
}

}  // namespace terrak
