#include "ui/error_report.h"

#include <QMessageBox>

#include "ui/identity.h"
#include "ui/visible_text.h"

namespace terrak {

namespace {

// Qt wraps a label's text only where a break is allowed; one unbroken run as wide as the screen
// would make the box so. A zero-width space allows a break and shows nothing.
constexpr qsizetype kUnbrokenRun = 32;

// The text written visibly, with a break allowed after every kUnbrokenRun characters without a
// space; never inside a surrogate pair or an escape.
QString VisibleBreakable(const QString& text) {
  QString shown;
  qsizetype run = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool pair =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    const QString piece = VisibleText(text.mid(i, pair ? 2 : 1));
    if (pair) ++i;
    if (piece[0].isSpace()) {
      run = 0;
    } else if (run >= kUnbrokenRun) {
      shown += QChar(0x200B);
      run = 0;
    }
    shown += piece;
    run += piece.size();
  }
  return shown;
}

// Where to cut `text` near `at` without parting a surrogate pair.
qsizetype CutNear(const QString& text, qsizetype at) {
  return at > 0 && at < text.size() && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate()
             ? at + 1
             : at;
}

}  // namespace

QString ReportText(const std::string& message) {
  QString text = QString::fromStdString(message);
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') text += '.';
  return text;
}

QString ShownReportText(const QString& text) {
  // The quoted text is the field's, from the first quote to the last.
  const qsizetype open = text.indexOf('\'');
  const qsizetype close = text.lastIndexOf('\'');
  if (open < 0 || close <= open) return VisibleText(text);
  const QString quoted = text.mid(open + 1, close - open - 1);
  QString shown;
  if (quoted.size() > kLongQuote) {
    const qsizetype head = CutNear(quoted, kLongQuote / 2);
    const qsizetype tail = CutNear(quoted, quoted.size() - kLongQuote / 2);
    shown =
        VisibleBreakable(quoted.left(head)) + QChar(0x2026) + VisibleBreakable(quoted.mid(tail));
  } else {
    shown = VisibleBreakable(quoted);
  }
  return VisibleText(text.left(open + 1)) + shown + VisibleText(text.mid(close));
}

void MessageBoxReporter::Report(const QString& text) {
  const QString shown = ShownReportText(text);
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle), shown,
                  QMessageBox::Ok, owner_);
  box.setTextFormat(Qt::PlainText);
  QString unbroken = shown;
  if (unbroken.remove(QChar(0x200B)) != VisibleText(text)) box.setDetailedText(VisibleText(text));
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace terrak
