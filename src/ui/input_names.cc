#include "ui/input_names.h"

#include <array>
#include <span>
#include <string_view>

#include "calc/choice_items.h"

namespace terrak {

namespace {

struct Names {
  const char* name;
  const char* unit;
};

ReadableName Make(const Names& names) {
  return {QString::fromUtf8(names.name), QString::fromUtf8(names.unit)};
}

// By Field. The window calls the rods' soil and the main electrode's soil both "Проводимость";
// only the latter is a field.
constexpr std::array<Names, kFieldCount> kFieldNames = {{
    {"Проводимость", "Ом·м"},
    {"Ток молнии", "кА"},
    {"Глубина", "м"},
    {"Диаметр стержня", "см"},
    {"Толщина полосы", "см"},
    {"Ширина полосы", "см"},
    {"Кол-во лучей", ""},
    {"Длина лучей", "м"},
    {"Диаметр контура", "м"},
    {"Длина контура", "м"},
    {"Ширина контура", "м"},
    {"Сопротивление естественного заземлителя", "Ом"},
    {"Кол-во стержней усиления", ""},
    {"Длина стержней усиления", "м"},
    {"Диаметр стержней усиления", "см"},
    {"Общее сопротивление", "Ом"},
    {"Ток на заземлитель", "кА"},
    {"Коэфф импульса", ""},
    {"Rи основн", "Ом"},
    {"R основн", "Ом"},
    {"ai Усиления", ""},
    {"R трубы", "Ом"},
    {"Коэф. исп. труб", ""},
    // A rod's current times its impulse coefficient: a current, although the method adds it
    // as a resistance.
    {"Сопр стержней", "кА"},
}};

constexpr std::array<Names, kChoiceCount> kChoiceNames = {{
    {"Сечение заземлителя", ""},
    {"Размер контура", ""},
    {"Заземлитель", ""},
    {"Проводимость у стержней", "Ом·м"},
}};

constexpr std::array<Names, kSwitchCount> kSwitchNames = {{
    {"Уголковая сталь", ""},
    {"Естественный заземлитель", ""},
    {"Усиление стержнями", ""},
}};

}  // namespace

ReadableName NameOf(Field field) {
  return Make(kFieldNames.at(static_cast<std::size_t>(field)));
}

ReadableName NameOf(Choice choice) {
  return Make(kChoiceNames.at(static_cast<std::size_t>(choice)));
}

ReadableName NameOf(Switch check) {
  return Make(kSwitchNames.at(static_cast<std::size_t>(check)));
}

QString ItemCaption(Choice choice, int item) {
  const std::span<const ChoiceItem> items = ChoiceItems(choice);
  if (item < 0 || static_cast<std::size_t>(item) >= items.size()) {
    return QStringLiteral("не выбрано");
  }
  const std::string_view caption = items[static_cast<std::size_t>(item)].caption;
  return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

QString YesNo(bool value) {
  return value ? QStringLiteral("да") : QStringLiteral("нет");
}

}  // namespace terrak
