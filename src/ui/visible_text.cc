#include "ui/visible_text.h"

namespace terrak {

namespace {

bool Invisible(QChar c) {
  const QChar::Category category = c.category();
  return category == QChar::Other_Control || category == QChar::Separator_Line ||
         category == QChar::Separator_Paragraph;
}

QString Escape(char16_t unit) {
  switch (unit) {
    case u'\t':
      return QStringLiteral("\\t");
    case u'\n':
      return QStringLiteral("\\n");
    case u'\r':
      return QStringLiteral("\\r");
    default:
      return QStringLiteral("\\u%1").arg(static_cast<unsigned>(unit), 4, 16, QChar('0'));
  }
}

}  // namespace

QString VisibleText(const QString& text) {
  QString visible;
  visible.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      visible += c;
      visible += text[++i];
    } else if (c.isSurrogate() || Invisible(c)) {
      visible += Escape(c.unicode());
    } else {
      visible += c;
    }
  }
  return visible;
}

}  // namespace terrak
