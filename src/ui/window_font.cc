#include "ui/window_font.h"

#include <QStringList>

namespace terrak {

QFont WindowFont() {
  // A list of families that Qt resolves when it first draws: asking the font database here would
  // make fontconfig substitute every alias at start, a cost that grows with the fonts installed.
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arial")});
  font.setPixelSize(11);
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  return font;
}

}  // namespace terrak
