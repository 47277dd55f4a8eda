#include "ui/stale_result.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>

namespace terrak {

namespace {

constexpr char kStale[] = "stale";

}  // namespace

void ShowStale(QLineEdit* field, bool stale) {
  if (IsShownStale(field) == stale) return;
  field->setProperty(kStale, stale);
  const QPalette usual = QApplication::palette(field);
  QPalette palette = field->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Text,
                     usual.color(stale ? QPalette::Disabled : group, QPalette::Text));
  }
  field->setPalette(palette);
}

bool IsShownStale(const QLineEdit* field) {
  return field->property(kStale).toBool();
}

}  // namespace terrak
