#include "batch/sweep.h"

#include <algorithm>
#include <optional>

#include "batch/input_error.h"
#include "batch/input_set.h"
#include "calc/control_names.h"

namespace terrak::batch {
namespace {

constexpr int kMaxDigits = 18;
constexpr std::int64_t kMaxPoints = 1'000'000'000;

bool IsIntegerInput(Field field) {
  switch (field) {
    case Field::SoilResistivity:
    case Field::LightningCurrent:
    case Field::RayCount:
    case Field::RodCount:
    case Field::RodLength:
      return true;
    default:
      return false;
  }
}

struct Decimal {
  __int128 mantissa = 0;
  int scale = 0;
};

std::optional<Decimal> ParseDecimal(std::string_view text) {
  Decimal d;
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (++digits > kMaxDigits) return std::nullopt;
      d.mantissa = d.mantissa * 10 + (c - '0');
      if (point) ++d.scale;
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  if (negative) d.mantissa = -d.mantissa;
  return d;
}

__int128 Scaled(const Decimal& d, int scale) {
  __int128 m = d.mantissa;
  for (int s = d.scale; s < scale; ++s) m *= 10;
  return m;
}

}  // namespace

std::string SweepRange::Text(std::int64_t i, char mark) const {
  __int128 value = from + step * i;
  const bool negative = value < 0;
  if (negative) value = -value;
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  if (static_cast<int>(digits.size()) <= scale) {
    digits.insert(0, static_cast<std::size_t>(scale) + 1 - digits.size(), '0');
  }
  std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(scale));
  std::string fraction = digits.substr(whole.size());
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string text = negative ? "-" : "";
  text += whole;
  if (!fraction.empty()) {
    text += mark;
    text += fraction;
  }
  return text;
}

SweepRange ParseSweep(std::string_view spec) {
  const std::string shown = "--sweep " + std::string(spec);
  const std::size_t equals = spec.find('=');
  if (equals == std::string_view::npos) {
    throw UsageError(shown + ": expected NAME=FROM:TO:STEP");
  }
  const std::string_view name = spec.substr(0, equals);
  std::optional<Column> column;
  try {
    column = ColumnOfKey(name);
  } catch (const InputError&) {
  }
  if (!column || column->kind != Column::Kind::Text) {
    throw UsageError(shown + ": '" + std::string(name) +
                     "' is not a number input (such as depth or ray_length)");
  }
  std::string_view rest = spec.substr(equals + 1);
  Decimal parts[3];
  for (int k = 0; k < 3; ++k) {
    const std::size_t colon = k < 2 ? rest.find(':') : rest.size();
    if (colon == std::string_view::npos) {
      throw UsageError(shown + ": expected NAME=FROM:TO:STEP");
    }
    const std::optional<Decimal> d = ParseDecimal(rest.substr(0, colon));
    if (!d) {
      throw UsageError(shown + ": '" + std::string(rest.substr(0, colon)) +
                       "' is not a decimal number of at most 18 digits");
    }
    parts[k] = *d;
    rest = k < 2 ? rest.substr(colon + 1) : std::string_view{};
  }
  SweepRange range;
  range.field = column->field;
  range.scale = std::max({parts[0].scale, parts[1].scale, parts[2].scale});
  if (IsIntegerInput(range.field) && range.scale > 0) {
    throw UsageError(shown + ": " + std::string(name) + " takes whole numbers");
  }
  range.from = Scaled(parts[0], range.scale);
  const __int128 to = Scaled(parts[1], range.scale);
  range.step = Scaled(parts[2], range.scale);
  if (range.step == 0) throw UsageError(shown + ": the step is zero");
  const __int128 span = to - range.from;
  if ((span < 0) != (range.step < 0) && span != 0) {
    throw UsageError(shown + ": the step leads away from TO");
  }
  const __int128 count = span / range.step + 1;
  if (count > kMaxPoints) throw UsageError(shown + ": more than a billion points");
  range.count = static_cast<std::int64_t>(count);
  return range;
}

SweepRows::SweepRows(const MemoryWindow& base, std::vector<SweepRange> ranges, char mark)
    : base_(base), ranges_(std::move(ranges)), mark_(mark), index_(ranges_.size(), 0) {}

bool SweepRows::Next(Item& item) {
  if (done_) return false;
  item.origin = nullptr;
  item.line = 0;
  // An item that held a point before keeps its window: assigning reuses the texts' buffers.
  if (item.ready) {
    *item.ready = base_;
  } else {
    item.ready = std::make_unique<MemoryWindow>(base_);
  }
  for (std::size_t r = 0; r < ranges_.size(); ++r) {
    item.ready->Value(ranges_[r].field) = ranges_[r].Text(index_[r], mark_);
  }
  // The last range turns fastest.
  std::size_t r = ranges_.size();
  for (;;) {
    if (r == 0) {
      done_ = true;
      break;
    }
    --r;
    if (++index_[r] < ranges_[r].count) break;
    index_[r] = 0;
  }
  return true;
}

}  // namespace terrak::batch
