// Checked extended arithmetic: the x87 80-bit format, every step rounded to the 64-bit
// significand, to nearest. Each operation raises the program's floating-point error at the
// failing step, so no infinity or NaN ever leaves it, and formulas read as written:
//   Extended a = Ln((2 * L) / d);  double r = Store((b + a) * k);
#pragma once

#include <cmath>
#include <compare>

#include "numtext/errors.h"

namespace terrak {

class Extended {
 public:
  constexpr Extended() = default;
  // Implicit, so that 2, 0.5L and stored doubles mix into a formula; widening is exact.
  constexpr Extended(long double value) : value_(value) {}  // NOLINT(google-explicit-constructor)
  constexpr long double value() const { return value_; }

  friend constexpr std::partial_ordering operator<=>(Extended a, Extended b) {
    return a.value_ <=> b.value_;
  }
  friend constexpr bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }

 private:
  long double value_ = 0;
};

namespace detail {
// Only a finite operand can reach here, so an infinite result is an overflow.
inline Extended Finite(long double r) {
  if (std::isinf(r)) throw EOverflow();
  return r;
}
}  // namespace detail

inline Extended operator+(Extended a, Extended b) {
  return detail::Finite(a.value() + b.value());
}
inline Extended operator-(Extended a, Extended b) {
  return detail::Finite(a.value() - b.value());
}
inline Extended operator-(Extended a) {
  return -a.value();
}
inline Extended operator*(Extended a, Extended b) {
  return detail::Finite(a.value() * b.value());
}
inline Extended operator/(Extended a, Extended b) {
  if (b.value() == 0) {
    if (a.value() == 0) throw EInvalidOp();
    throw EZeroDivide();
  }
  return detail::Finite(a.value() / b.value());
}

// Natural logarithm as the x87 forms it: ln 2 times log2 x, in one fyl2x.
inline Extended Ln(Extended x) {
  if (x.value() == 0) throw EZeroDivide();
  if (x.value() < 0) throw EInvalidOp();
  long double r;
  asm("fldln2\n\tfxch\n\tfyl2x" : "=t"(r) : "0"(x.value()) : "st(1)");
  return r;
}

// The square root of -0 is -0; of any other negative number a fault.
inline Extended Sqrt(Extended x) {
  if (x.value() < 0) throw EInvalidOp();
  return std::sqrt(x.value());
}

// Rounds once to a double, as a stored value is.
inline double Store(Extended x) {
  const double d = static_cast<double>(x.value());
  if (std::isinf(d)) throw EOverflow();
  return d;
}

// Sets the x87 to a 64-bit significand, rounding to nearest, and clears pending faults.
// Called at start and again after every floating-point error.
void ResetArithmetic();

}  // namespace terrak
