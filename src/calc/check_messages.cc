#include "calc/check_messages.h"

#include <cmath>
#include <string_view>

#include "calc/check_numbers.h"
#include "calc/ohms_text.h"
#include "numtext/numtext.h"

namespace terrak {

using Q = CheckQuantity;

namespace {

// A level the check carries, as the window captions it; "—" for none.
std::string_view LevelName(double level) {
  for (const ProtectionLevelItem& item : kProtectionLevels) {
    if (item.level != ProtectionLevel::None && static_cast<double>(item.level) == level) {
      return item.caption;
    }
  }
  return "—";
}

// Reads the check's numbers (one the check does not carry reads as NaN and prints "—"),
// and writes numbers with the message's decimal mark, places per kind of number: what the
// window's inputs and results show, without the noise of a double's last digits.
class Numbers {
 public:
  Numbers(const MethodCheck& check, char mark) : check_(check), mark_(mark) {}
  bool Has(CheckQuantity quantity) const { return check_.Number(quantity).has_value(); }
  double operator[](CheckQuantity quantity) const {
    return check_.Number(quantity).value_or(std::nan(""));
  }

  std::string Metres(double value) const { return MessageNumber(value, 3, true, mark_); }
  std::string Centimetres(double metres) const {
    return MessageNumber(metres * 100, 4, true, mark_);
  }
  std::string Ohms(double value) const { return OhmsText(value, mark_); }
  std::string Kiloamperes(double value) const { return MessageNumber(value, 2, false, mark_); }
  std::string Plain(double value) const { return MessageNumber(value, 2, true, mark_); }
  std::string Whole(double value) const { return MessageNumber(value, 0, true, mark_); }

 private:
  const MethodCheck& check_;
  const char mark_;
};

std::string ColumnClamped(const Numbers& n) {
  std::string text =
      "Ток на один электрод вне столбцов таблицы импульсных коэффициентов "
      "(больше 5 кА и не больше 85 кА): ";
  if (n.Has(Q::ElectrodeCurrent)) {
    text += "основной заземлитель — " + n.Kiloamperes(n[Q::ElectrodeCurrent]) +
            " кА, взят столбец " + n.Plain(n[Q::ElectrodeColumnCurrent]) + " кА";
    if (n.Has(Q::RodCurrent)) text += "; ";
  }
  if (n.Has(Q::RodCurrent)) {
    text += "один стержень — " + n.Kiloamperes(n[Q::RodCurrent]) + " кА, взят столбец " +
            n.Plain(n[Q::RodColumnCurrent]) + " кА";
  }
  return text + ".";
}

std::string HiddenInputsUsed(const Numbers& n) {
  return "Число лучей n = " + n.Plain(n[Q::RayCount]) +
         " и длина луча L = " + n.Metres(n[Q::RayLength]) +
         " м со страницы «Горизонтальный», которая сейчас не показана, вошли в выбор строки "
         "таблицы импульсных коэффициентов и в деление на n·η = " +
         n.Plain(n[Q::RayDivisor]) + " (η = " + n.Plain(n[Q::RayFactor]) + ").";
}

std::string OneRay(const Numbers& n) {
  return "Показанное R = " + n.Ohms(n[Q::MainResistance]) +
         " Ом — сопротивление одного луча; у звезды из n = " + n.Plain(n[Q::RayCount]) +
         " лучей оно около R/(n·η) = " + n.Ohms(n[Q::StarResistance]) +
         " Ом (η = " + n.Plain(n[Q::RayFactor]) + ").";
}

std::string NoUtilizationFactor(const Numbers& n) {
  return "Для n = " + n.Plain(n[Q::RayCount]) +
         " лучей коэффициент использования не табулирован и взят η = " + n.Plain(n[Q::RayFactor]) +
         ": лучи считаются независимыми, поэтому результат занижен.";
}

std::string RodFactorFallback(const Numbers& n) {
  return "Коэффициент использования стержней для m = " + n.Plain(n[Q::RodCount]) +
         " при отношении длин " + n.Plain(n[Q::LengthRatio]) +
         " не табулирован (таблица: от 2 до 4 стержней, отношение не равно 3); взят "
         "коэффициент лучей η = " +
         n.Plain(n[Q::RodFactor]) + ".";
}

std::string RayTooShort(const Numbers& n) {
  std::string text = "Формула луча вне области применимости: ";
  if (n.Has(Q::LengthLimit)) {
    text += "длина луча L = " + n.Metres(n[Q::RayLength]) +
            " м меньше 2h = " + n.Metres(n[Q::LengthLimit]) + " м";
    if (n.Has(Q::DiameterLimit)) text += "; ";
  }
  if (n.Has(Q::DiameterLimit)) {
    text += "диаметр d = " + n.Centimetres(n[Q::Diameter]) +
            " см не меньше глубины h = " + n.Metres(n[Q::DiameterLimit]) + " м";
  }
  return text + ".";
}

std::string ContourSmall(const Numbers& n) {
  std::string text = "Контур мал для своей глубины: D = " + n.Metres(n[Q::ContourDiameter]) +
                     " м меньше 3h = " + n.Metres(n[Q::ContourLimit]) + " м";
  if (n.Has(Q::LogarithmLimit)) {
    text += "; при D ≤ 4h/π = " + n.Metres(n[Q::LogarithmLimit]) +
            " м логарифм ln(πD/4h) в формуле не положителен и уменьшает сопротивление";
  }
  return text + ".";
}

std::string VerticalDepth(const Numbers& n) {
  std::string text;
  if (n.Has(Q::Depth)) {
    text +=
        "Формула вертикального электрода считает его верх на поверхности земли, а он на "
        "глубине h = " +
        n.Metres(n[Q::Depth]) + " м";
  }
  if (n.Has(Q::Slenderness)) {
    text += text.empty() ? "Отношение" : "; отношение";
    text += " длины к диаметру L/d = " + n.Plain(n[Q::Slenderness]) +
            " меньше 20: формула тонкого стержня неточна";
  }
  return text + ". Независимая оценка (средний потенциал с отображением) — " +
         n.Ohms(n[Q::IndependentResistance]) + " Ом, по методике — " +
         n.Ohms(n[Q::MainResistance]) + " Ом.";
}

std::string RodDepth(const Numbers& n) {
  return "Формула стержня берёт глубину заложения h = " + n.Metres(n[Q::Depth]) +
         " м там, где должна стоять длина стержня l = " + n.Metres(n[Q::RodLength]) +
         " м. Независимая оценка одного стержня (средний потенциал с отображением, верх на "
         "глубине h) — " +
         n.Ohms(n[Q::IndependentResistance]) + " Ом, по методике — " + n.Ohms(n[Q::RodResistance]) +
         " Ом.";
}

std::string RodsNoGroupFactor(const Numbers& n) {
  return "Группа из m = " + n.Plain(n[Q::RodCount]) +
         " стержней взята как R/m = " + n.Ohms(n[Q::RodGroupResistance]) +
         " Ом при R одного стержня " + n.Ohms(n[Q::RodResistance]) +
         " Ом: стержни считаются не экранирующими друг друга при делении тока.";
}

std::string StripEqualArea(const Numbers& n) {
  return "Полоса " + n.Centimetres(n[Q::StripThickness]) + " × " + n.Centimetres(n[Q::StripWidth]) +
         " см заменена трубой равной площади: d = √(4ab/π) = " + n.Centimetres(n[Q::Diameter]) +
         " см; справочники для полосы берут d = b/2 = " + n.Centimetres(n[Q::StripHalfWidth]) +
         " см.";
}

std::string LevelAndSoil(const Numbers& n) {
  return "уровень защиты " + std::string(LevelName(n[Q::ProtectionLevel])) +
         ", ρ = " + n.Whole(n[Q::SoilResistivity]) + " Ом·м";
}

std::string IecLength(const Numbers& n) {
  std::string text = "IEC 62305-3, п. 5.4.2.1 (" + LevelAndSoil(n) + "): ";
  if (n.Has(Q::RayLength)) {
    text += "каждый горизонтальный заземлитель не короче l1 = " + n.Metres(n[Q::LengthLimit]) +
            " м, а длина луча L = " + n.Metres(n[Q::RayLength]) + " м";
  } else {
    text += "вертикальный заземлитель не короче " + n.Metres(0.5) +
            "·l1 = " + n.Metres(n[Q::LengthLimit]) +
            " м, а его длина L = " + n.Metres(n[Q::VerticalLength]) + " м";
  }
  return text +
         ". Требование снимается при сопротивлении заземления меньше 10 Ом, а по "
         "методике оно " +
         n.Ohms(n[Q::InstallationResistance]) + " Ом.";
}

std::string IecRing(const Numbers& n) {
  return "IEC 62305-3, п. 5.4.2.2 (" + LevelAndSoil(n) +
         "): средний радиус контура rₑ = D/2 = " + n.Metres(n[Q::RingRadius]) +
         " м меньше l1 = " + n.Metres(n[Q::MinimumLength]) +
         " м; добавьте на каждый токоотвод горизонтальный заземлитель lr = l1 − rₑ = " +
         n.Metres(n[Q::AddedHorizontal]) +
         " м или вертикальный lv = (l1 − rₑ)/2 = " + n.Metres(n[Q::AddedVertical]) + " м.";
}

std::string Over10Ohm(const Numbers& n) {
  std::string text = "Стационарное сопротивление установки по методике " +
                     n.Ohms(n[Q::InstallationResistance]) +
                     " Ом больше 10 Ом, рекомендованных IEC 62305-3 (при измерении на низкой "
                     "частоте). Основной заземлитель — " +
                     n.Ohms(n[Q::MainElectrodeResistance]) + " Ом";
  if (n.Has(Q::RodGroupResistance)) {
    text += ", параллельно стержни R/m = " + n.Ohms(n[Q::RodGroupResistance]) + " Ом";
  }
  if (n.Has(Q::NaturalResistance)) {
    text += ", параллельно естественный заземлитель " + n.Ohms(n[Q::NaturalResistance]) + " Ом";
  }
  return text + ".";
}

std::string Shallow(const Numbers& n) {
  return "Глубина заложения h = " + n.Metres(n[Q::Depth]) + " м меньше " + n.Metres(0.5) +
         " м, которых требует IEC 62305-3, п. 5.4.3.";
}

}  // namespace

std::string CheckMessage(const MethodCheck& check) {
  return CheckMessage(check, DecimalMark());
}

std::string CheckMessage(const MethodCheck& check, char mark) {
  const Numbers n(check, mark);
  switch (check.Code()) {
    case CheckCode::ColumnClamped:
      return ColumnClamped(n);
    case CheckCode::HiddenInputsUsed:
      return HiddenInputsUsed(n);
    case CheckCode::OneRay:
      return OneRay(n);
    case CheckCode::NoUtilizationFactor:
      return NoUtilizationFactor(n);
    case CheckCode::RodFactorFallback:
      return RodFactorFallback(n);
    case CheckCode::RayTooShort:
      return RayTooShort(n);
    case CheckCode::ContourSmall:
      return ContourSmall(n);
    case CheckCode::VerticalDepth:
      return VerticalDepth(n);
    case CheckCode::RodDepth:
      return RodDepth(n);
    case CheckCode::RodsNoGroupFactor:
      return RodsNoGroupFactor(n);
    case CheckCode::StripEqualArea:
      return StripEqualArea(n);
    case CheckCode::IecLength:
      return IecLength(n);
    case CheckCode::IecRing:
      return IecRing(n);
    case CheckCode::Over10Ohm:
      return Over10Ohm(n);
    case CheckCode::Shallow:
      return Shallow(n);
  }
  return {};
}

}  // namespace terrak
