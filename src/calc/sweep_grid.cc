#include "calc/sweep_grid.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "numtext/numtext.h"

namespace terrak {

namespace {

// A decimal number as digits: value = units / 10^decimals.
struct Decimal {
  std::int64_t units = 0;
  int decimals = 0;
};

// Kept below 10^18 so that a difference of two and one more step still fit 64 bits.
constexpr std::int64_t kUnitsLimit = 1'000'000'000'000'000'000;
constexpr int kMaxDigits = 18;

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Quoted(std::string_view text) {
  return "«" + std::string(text) + "»";
}

Decimal ParseDecimal(std::string_view text, const char* what) {
  const std::string_view trimmed = Trimmed(text);
  const auto not_a_number = [&] {
    return std::invalid_argument(std::string(what) + " " + Quoted(trimmed) + " не является числом");
  };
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
      if (seen_point) throw not_a_number();
      seen_point = true;
    } else if (c >= '0' && c <= '9') {
      seen_digit = true;
      if (number.units >= kUnitsLimit / 10) {
        throw std::invalid_argument(std::string(what) + " " + Quoted(trimmed) +
                                    ": слишком много цифр (не больше " +
                                    std::to_string(kMaxDigits) + ")");
      }
      number.units = number.units * 10 + (c - '0');
      if (seen_point) ++number.decimals;
    } else {
      throw not_a_number();
    }
  }
  if (!seen_digit) throw not_a_number();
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

std::string DecimalText(std::int64_t units, int decimals, char mark) {
  const bool negative = units < 0;
  std::string digits = std::to_string(negative ? -units : units);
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

}  // namespace

std::vector<std::string> SweepPoints(std::string_view from, std::string_view to,
                                     std::string_view step) {
  Decimal first = ParseDecimal(from, "Начало диапазона");
  Decimal last = ParseDecimal(to, "Конец диапазона");
  Decimal increment = ParseDecimal(step, "Шаг");
  if (increment.units == 0) throw std::invalid_argument("Шаг не может быть равен нулю");

  const int decimals = std::max({first.decimals, last.decimals, increment.decimals});
  if (!Rescale(first, decimals) || !Rescale(last, decimals) || !Rescale(increment, decimals)) {
    throw std::invalid_argument("Слишком много цифр в диапазоне (не больше " +
                                std::to_string(kMaxDigits) + ")");
  }
  const std::int64_t span = last.units - first.units;
  if ((span > 0 && increment.units < 0) || (span < 0 && increment.units > 0)) {
    throw std::invalid_argument("Шаг " + Quoted(Trimmed(step)) + " не ведёт от " +
                                Quoted(Trimmed(from)) + " к " + Quoted(Trimmed(to)) +
                                ": нужен шаг другого знака");
  }
  const std::int64_t count = span / increment.units + 1;
  if (count > kMaxSweepPoints) {
    throw std::invalid_argument("Слишком много точек: " + std::to_string(count) + " (не больше " +
                                std::to_string(kMaxSweepPoints) + ")");
  }

  const char mark = DecimalMark();
  std::vector<std::string> points;
  points.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    points.push_back(DecimalText(first.units + i * increment.units, decimals, mark));
  }
  return points;
}

}  // namespace terrak
