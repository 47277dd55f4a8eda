#include "ui/num_pad.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "numtext/numtext.h"
#include "ui/error_report.h"

namespace terrak {

char32_t NumPadChar(char32_t typed, char mark) {
  if (typed <= 30) return typed;
  if (typed == U'.' || typed == U',') return static_cast<unsigned char>(mark);
  if (typed >= U'0' && typed <= U'9') return typed;
  return 0;
}

NumPadFilter::NumPadFilter(ErrorReporter& reporter, QObject* parent)
    : QObject(parent), reporter_(reporter) {}

void NumPadFilter::Watch(QObject* field) {
  fields_.insert(field);
  field->installEventFilter(this);
}

bool NumPadFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || resending_ || !fields_.contains(watched)) return false;
  bool consumed = false;
  Guarded(reporter_, [&] { consumed = NumPad(watched, *static_cast<const QKeyEvent*>(event)); });
  return consumed;
}

bool NumPadFilter::NumPad(QObject* sender, const QKeyEvent& key) {
  const QString text = key.text();
  // Delete types no character where these fields come from, although Qt reports it as DEL.
  if (text.isEmpty() || key.key() == Qt::Key_Delete) return false;
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;

  const char32_t typed = text.toUcs4().value(0);
  const char32_t entered = NumPadChar(typed, DecimalMark());
  if (entered == 0) return true;
  if (entered == typed && text.size() == 1) return false;

  const QString replaced = QString::fromUcs4(&entered, 1);
  const int code = entered == U',' ? Qt::Key_Comma : entered == U'.' ? Qt::Key_Period : key.key();
  QKeyEvent substitute(QEvent::KeyPress, code, key.modifiers(), replaced, key.isAutoRepeat());
  resending_ = true;
  QCoreApplication::sendEvent(sender, &substitute);
  resending_ = false;
  return true;
}

}  // namespace terrak
