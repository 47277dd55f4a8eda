#include "ui/sweep/sweep_messages.h"

namespace terrak {

QString RussianMessage(const SweepPoint& point) {
  if (!point.Failed()) return QString();
  const QString text = QString::fromStdString(point.error_text);
  switch (point.error_kind) {
    case ErrorKind::NotAnInteger:
      return QStringLiteral("«%1» не является целым числом").arg(text);
    case ErrorKind::NotARealNumber:
      return QStringLiteral("«%1» не является числом").arg(text);
    case ErrorKind::InvalidOperation:
      return QStringLiteral(
          "недопустимая операция (логарифм или корень отрицательного числа, 0/0)");
    case ErrorKind::DivisionByZero:
      return QStringLiteral("деление на ноль");
    case ErrorKind::Overflow:
      return QStringLiteral("переполнение");
    case ErrorKind::Other:
      break;
  }
  return QString::fromStdString(point.error);
}

QString CountText(std::size_t count) {
  QString digits = QString::number(count);
  if (digits.size() < 5) return digits;
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QChar(0x00A0));
  return digits;
}

}  // namespace terrak
