#include "ui/window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace terrak {

QFont WindowFont() {
  const QStringList families = {"MS Sans Serif", "Liberation Sans", "Arial"};
  QFont font;
  for (const QString& family : families) {
    if (QFontDatabase::hasFamily(family)) {
      font.setFamily(family);
      break;
    }
  }
  font.setPixelSize(11);
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  return font;
}

}  // namespace terrak
