#include "calc/sweep_grid.h"

#include <algorithm>
#include <stdexcept>

#include "numtext/numtext.h"

namespace terrak {

namespace {

// A decimal number as digits: value = units / 10^decimals.
struct Decimal {
  std::int64_t units = 0;
  int decimals = 0;
};

// Below 10^18, a difference of two numbers and one more step still fit 64 bits.
constexpr std::int64_t kUnitsLimit = 1'000'000'000'000'000'000;

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

Decimal ParseDecimal(std::string_view text, SweepRangeError::Part part) {
  using Kind = SweepRangeError::Kind;
  const std::string_view trimmed = Trimmed(text);
  const auto fail = [&](Kind kind) { return SweepRangeError(kind, part, std::string(trimmed)); };
  std::string_view rest = trimmed;
  bool negative = false;
  if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  Decimal number;
  bool seen_digit = false;
  bool seen_point = false;
  for (char c : rest) {
    if (c == '.' || c == ',') {
      if (seen_point) throw fail(Kind::NotANumber);
      seen_point = true;
    } else if (c >= '0' && c <= '9') {
      seen_digit = true;
      if (number.units >= kUnitsLimit / 10) throw fail(Kind::TooManyDigits);
      number.units = number.units * 10 + (c - '0');
      if (seen_point) ++number.decimals;
    } else {
      throw fail(Kind::NotANumber);
    }
  }
  if (!seen_digit) throw fail(Kind::NotANumber);
  if (negative) number.units = -number.units;
  return number;
}

// The same number with more decimals; false when it would not stay below the limit.
bool Rescale(Decimal& number, int decimals) {
  for (; number.decimals < decimals; ++number.decimals) {
    if (number.units >= kUnitsLimit / 10 || number.units <= -kUnitsLimit / 10) return false;
    number.units *= 10;
  }
  return true;
}

std::string Quoted(std::string_view text) {
  return "«" + std::string(text) + "»";
}

// The window's words for a refused range.
std::string RussianMessage(const SweepRangeError& error, std::string_view from, std::string_view to,
                           std::string_view step) {
  using Kind = SweepRangeError::Kind;
  using Part = SweepRangeError::Part;
  const char* what = error.part() == Part::From ? "Начало диапазона"
                     : error.part() == Part::To ? "Конец диапазона"
                                                : "Шаг";
  switch (error.kind()) {
    case Kind::NotANumber:
      return std::string(what) + " " + Quoted(error.text()) + " не является числом";
    case Kind::TooManyDigits:
      return std::string(what) + " " + Quoted(error.text()) + ": слишком много цифр (не больше " +
             std::to_string(kMaxSweepDigits) + ")";
    case Kind::ScaleTooLarge:
      return "Слишком много цифр в диапазоне (не больше " + std::to_string(kMaxSweepDigits) + ")";
    case Kind::ZeroStep:
      return "Шаг не может быть равен нулю";
    case Kind::WrongWay:
      return "Шаг " + Quoted(Trimmed(step)) + " не ведёт от " + Quoted(Trimmed(from)) + " к " +
             Quoted(Trimmed(to)) + ": нужен шаг другого знака";
    case Kind::NotWhole:
      return std::string(what) + " " + Quoted(error.text()) +
             ": эта величина принимает только целые числа";
    case Kind::TooManyPoints:
      return "Слишком много точек: " + std::to_string(error.count()) + " (не больше " +
             std::to_string(kMaxSweepPoints) + ")";
  }
  return "";
}

}  // namespace

std::string SweepRange::Text(std::int64_t i, char mark) const {
  const std::int64_t units = from + i * step;
  const bool negative = units < 0;
  // The magnitude as unsigned: -INT64_MIN does not fit, though no range reaches it.
  const auto magnitude =
      negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  std::string digits = std::to_string(magnitude);
  if (decimals > 0) {
    if (static_cast<int>(digits.size()) <= decimals) {
      digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, mark);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == mark) digits.pop_back();
  }
  if (negative && digits != "0") digits.insert(0, 1, '-');
  return digits;
}

SweepRange ParseSweepRange(Field input, std::string_view from, std::string_view to,
                           std::string_view step, std::int64_t max_points) {
  using Kind = SweepRangeError::Kind;
  using Part = SweepRangeError::Part;
  Decimal first = ParseDecimal(from, Part::From);
  Decimal last = ParseDecimal(to, Part::To);
  Decimal increment = ParseDecimal(step, Part::Step);
  if (TakesWholeNumbers(input)) {
    const std::pair<const Decimal&, Part> parts[] = {
        {first, Part::From}, {last, Part::To}, {increment, Part::Step}};
    for (const auto& [number, part] : parts) {
      if (number.decimals > 0) {
        const std::string_view text = part == Part::From ? from : part == Part::To ? to : step;
        throw SweepRangeError(Kind::NotWhole, part, std::string(Trimmed(text)));
      }
    }
  }
  if (increment.units == 0) throw SweepRangeError(Kind::ZeroStep, Part::Step, std::string(step));

  const int decimals = std::max({first.decimals, last.decimals, increment.decimals});
  if (!Rescale(first, decimals) || !Rescale(last, decimals) || !Rescale(increment, decimals)) {
    throw SweepRangeError(Kind::ScaleTooLarge, Part::Step, std::string(step));
  }
  const std::int64_t span = last.units - first.units;
  if ((span > 0 && increment.units < 0) || (span < 0 && increment.units > 0)) {
    throw SweepRangeError(Kind::WrongWay, Part::Step, std::string(Trimmed(step)));
  }
  const std::int64_t count = span / increment.units + 1;
  if (count > max_points) {
    throw SweepRangeError(Kind::TooManyPoints, Part::Step, std::string(Trimmed(step)), count);
  }
  return {first.units, increment.units, decimals, count};
}

std::vector<std::string> SweepPoints(Field input, std::string_view from, std::string_view to,
                                     std::string_view step) {
  SweepRange range;
  try {
    range = ParseSweepRange(input, from, to, step, kMaxSweepPoints);
  } catch (const SweepRangeError& e) {
    throw std::invalid_argument(RussianMessage(e, from, to, step));
  }
  const char mark = DecimalMark();
  std::vector<std::string> points;
  points.reserve(static_cast<std::size_t>(range.count));
  for (std::int64_t i = 0; i < range.count; ++i) points.push_back(range.Text(i, mark));
  return points;
}

}  // namespace terrak
