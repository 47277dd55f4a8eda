#include "ui/input_set_file.h"

#include <QFile>
#include <QFileInfo>

#include "inputset/saved_file.h"
#include "ui/whole_file.h"

namespace terrak {

namespace {

QString InFile(const QString& path, const QString& problem) {
  return QStringLiteral("Не удалось открыть файл «%1»: %2")
      .arg(QFileInfo(path).fileName(), problem);
}

QString OutFile(const QString& path, const QString& problem) {
  return QStringLiteral("Не удалось сохранить файл «%1»: %2")
      .arg(QFileInfo(path).fileName(), problem);
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString WrongType(const std::string& key, const char* wanted) {
  return QStringLiteral("значение «%1» должно быть %2.")
      .arg(FromUtf8(key), QString::fromUtf8(wanted));
}

}  // namespace

QString ProblemText(const InputSetProblem& problem) {
  using Kind = InputSetProblem::Kind;
  switch (problem.kind()) {
    case Kind::Empty:
      return QStringLiteral("файл пуст.");
    case Kind::TooLarge:
      return QStringLiteral("файл слишком велик (набор исходных данных занимает меньше 1 МБ).");
    case Kind::NotUtf8:
      return QStringLiteral("файл записан не в кодировке UTF-8.");
    case Kind::NotJson:
      return QStringLiteral("это не файл JSON (ошибка в позиции %1).").arg(problem.position());
    case Kind::NotObject:
    case Kind::NotInputSet:
      return QStringLiteral("это не набор исходных данных расчета заземлителя.");
    case Kind::RepeatedKey:
      return QStringLiteral("значение «%1» указано дважды.").arg(FromUtf8(problem.key()));
    case Kind::BadVersion:
      return QStringLiteral("неверный номер версии формата.");
    case Kind::NewerVersion:
      return QStringLiteral(
                 "файл записан более новой версией программы (версия формата %1, эта "
                 "программа читает версию %2).")
          .arg(FromUtf8(problem.text()).left(40))
          .arg(kFormatVersion);
    case Kind::Missing:
      return QStringLiteral("нет значения «%1».").arg(FromUtf8(problem.key()));
    case Kind::BadMark:
      return QStringLiteral("знак десятичной дроби должен быть «,» или «.».");
    case Kind::NotText:
      return WrongType(problem.key(), "строкой");
    case Kind::NotItem:
      return QStringLiteral("недопустимое значение «%1» для «%2».")
          .arg(FromUtf8(problem.text()).left(40), FromUtf8(problem.key()));
    case Kind::NotSwitch:
      return WrongType(problem.key(), "true или false");
    case Kind::NotLimit:
      return QStringLiteral("норма сопротивления «%1» — не положительное число.")
          .arg(FromUtf8(problem.text()).left(40));
    case Kind::UnknownKey:
    case Kind::WrongFieldCount:
      // Rows of the batch tool only: a saved file passes unknown keys over and has no records.
      break;
  }
  return QStringLiteral("это не набор исходных данных расчета заземлителя.");
}

OpenedInputSet ReadInputSetFile(const QString& path, char mark) {
  QFile file(path);
  if (!QFileInfo::exists(path)) {
    return {std::nullopt, InFile(path, QStringLiteral("файл не найден."))};
  }
  if (QFileInfo(path).isDir()) {
    return {std::nullopt, InFile(path, QStringLiteral("это папка, а не файл."))};
  }
  if (!file.open(QIODevice::ReadOnly)) {
    return {std::nullopt, InFile(path, QStringLiteral("нет доступа к файлу."))};
  }
  // The size is checked before reading, and the read stops one byte past the limit in case the
  // file grows meanwhile or reports no size.
  if (file.size() > kMaxSavedFileBytes) {
    return {std::nullopt, InFile(path, QStringLiteral("файл слишком велик (%1 байт; набор "
                                                      "исходных данных занимает меньше 1 МБ).")
                                           .arg(file.size()))};
  }
  const QByteArray bytes = file.read(kMaxSavedFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    return {std::nullopt, InFile(path, QStringLiteral("ошибка чтения."))};
  }
  try {
    return {ReadSavedFile(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), mark),
            QString()};
  } catch (const InputSetProblem& problem) {
    return {std::nullopt, InFile(path, ProblemText(problem))};
  }
}

QString WriteInputSetFile(const QString& path, const InputSet& set) {
  const std::string bytes = WriteSavedFile(set);
  switch (WriteWholeFile(path, QByteArray::fromStdString(bytes)).outcome) {
    case FileWrite::Outcome::Written:
      return QString();
    case FileWrite::Outcome::NotOpened:
      return OutFile(path, QStringLiteral("нет доступа к папке или файлу; прежний файл, если он "
                                          "был, не изменен."));
    case FileWrite::Outcome::NotWritten:
      break;
  }
  return OutFile(path, QStringLiteral("запись не удалась (нет места на диске или нет доступа); "
                                      "прежний файл, если он был, не изменен."));
}

}  // namespace terrak
