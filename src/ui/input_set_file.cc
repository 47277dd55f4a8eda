#include "ui/input_set_file.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>

#include "calc/control_names.h"

namespace terrak {

namespace {

constexpr char kFormat[] = "terrak-input-set";

QString KeyText(std::string_view key) {
  return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

QString ItemText(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString InFile(const QString& path, const QString& problem) {
  return QStringLiteral("Не удалось открыть файл «%1»: %2")
      .arg(QFileInfo(path).fileName(), problem);
}

QString OutFile(const QString& path, const QString& problem) {
  return QStringLiteral("Не удалось сохранить файл «%1»: %2")
      .arg(QFileInfo(path).fileName(), problem);
}

QString Missing(std::string_view key) {
  return QStringLiteral("нет значения «%1».").arg(KeyText(key));
}

QString WrongType(std::string_view key, const char* wanted) {
  return QStringLiteral("значение «%1» должно быть %2.")
      .arg(KeyText(key), QString::fromUtf8(wanted));
}

}  // namespace

InputSet TakeInputSet(GroundingWindow& window) {
  InputSet set;
  for (int i = 0; i < kInputFieldCount; ++i) {
    const Field field = static_cast<Field>(i);
    set.Text(field) = QString::fromUtf8(window.Text(field));
  }
  for (int i = 0; i < kChoiceCount; ++i) {
    const Choice choice = static_cast<Choice>(i);
    set.Chosen(choice) = window.Chosen(choice);
  }
  for (int i = 0; i < kSwitchCount; ++i) {
    const Switch check = static_cast<Switch>(i);
    set.Checked(check) = window.Checked(check);
  }
  return set;
}

QByteArray EncodeInputSet(const InputSet& set, char mark) {
  QJsonObject object;
  object.insert("format", kFormat);
  object.insert("version", kInputSetVersion);
  object.insert("decimal_mark", QString(QChar(mark)));
  for (int i = 0; i < kInputFieldCount; ++i) {
    const Field field = static_cast<Field>(i);
    object.insert(KeyText(Key(field)), set.Text(field));
  }
  for (int i = 0; i < kChoiceCount; ++i) {
    const Choice choice = static_cast<Choice>(i);
    const auto names = ItemNames(choice);
    const int item = set.chosen.at(static_cast<std::size_t>(i));
    const bool chosen = item >= 0 && item < static_cast<int>(names.size());
    object.insert(KeyText(Key(choice)),
                  ItemText(names[chosen ? static_cast<std::size_t>(item) : 0]));
  }
  for (int i = 0; i < kSwitchCount; ++i) {
    const Switch check = static_cast<Switch>(i);
    object.insert(KeyText(Key(check)), set.checked.at(static_cast<std::size_t>(i)));
  }
  return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

DecodedInputSet DecodeInputSet(const QByteArray& bytes, char mark) {
  auto refuse = [](const QString& problem) { return DecodedInputSet{std::nullopt, problem}; };
  if (bytes.trimmed().isEmpty()) return refuse(QStringLiteral("файл пуст."));
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    return refuse(QStringLiteral("это не файл JSON (ошибка в позиции %1).").arg(error.offset));
  }
  const QJsonObject object = document.object();
  if (!document.isObject() || object.value("format") != QJsonValue(kFormat)) {
    return refuse(QStringLiteral("это не набор исходных данных расчета заземлителя."));
  }
  const QJsonValue version = object.value("version");
  if (!version.isDouble() || version.toDouble() != version.toInteger() || version.toInteger() < 1) {
    return refuse(QStringLiteral("неверный номер версии формата."));
  }
  if (version.toInteger() > kInputSetVersion) {
    return refuse(QStringLiteral("файл записан более новой версией программы (версия формата "
                                 "%1, эта программа читает версию %2).")
                      .arg(version.toInteger())
                      .arg(kInputSetVersion));
  }
  const QJsonValue file_mark = object.value("decimal_mark");
  if (file_mark.isUndefined()) return refuse(Missing("decimal_mark"));
  if (file_mark != QJsonValue(",") && file_mark != QJsonValue(".")) {
    return refuse(QStringLiteral("знак десятичной дроби должен быть «,» или «.»."));
  }
  const QChar from = file_mark.toString().at(0);

  InputSet set;
  for (int i = 0; i < kInputFieldCount; ++i) {
    const Field field = static_cast<Field>(i);
    const QJsonValue value = object.value(KeyText(Key(field)));
    if (value.isUndefined()) return refuse(Missing(Key(field)));
    if (!value.isString()) return refuse(WrongType(Key(field), "строкой"));
    set.Text(field) = value.toString().replace(from, QChar(mark));
  }
  for (int i = 0; i < kChoiceCount; ++i) {
    const Choice choice = static_cast<Choice>(i);
    const QJsonValue value = object.value(KeyText(Key(choice)));
    if (value.isUndefined()) return refuse(Missing(Key(choice)));
    if (!value.isString()) return refuse(WrongType(Key(choice), "строкой"));
    const std::optional<int> item = ItemOfName(choice, value.toString().toStdString());
    if (!item) {
      return refuse(QStringLiteral("недопустимое значение «%1» для «%2».")
                        .arg(value.toString().left(40), KeyText(Key(choice))));
    }
    set.Chosen(choice) = *item;
  }
  for (int i = 0; i < kSwitchCount; ++i) {
    const Switch check = static_cast<Switch>(i);
    const QJsonValue value = object.value(KeyText(Key(check)));
    if (value.isUndefined()) return refuse(Missing(Key(check)));
    if (!value.isBool()) return refuse(WrongType(Key(check), "true или false"));
    set.Checked(check) = value.toBool();
  }
  return {set, QString()};
}

DecodedInputSet ReadInputSetFile(const QString& path, char mark) {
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
  if (file.size() > kMaxInputSetBytes) {
    return {std::nullopt, InFile(path, QStringLiteral("файл слишком велик (%1 байт; набор "
                                                      "исходных данных занимает меньше 1 МБ).")
                                           .arg(file.size()))};
  }
  const QByteArray bytes = file.read(kMaxInputSetBytes + 1);
  if (bytes.size() > kMaxInputSetBytes) {
    return {std::nullopt, InFile(path, QStringLiteral("файл слишком велик."))};
  }
  if (file.error() != QFileDevice::NoError) {
    return {std::nullopt, InFile(path, QStringLiteral("ошибка чтения."))};
  }
  DecodedInputSet decoded = DecodeInputSet(bytes, mark);
  if (!decoded.set) decoded.problem = InFile(path, decoded.problem);
  return decoded;
}

QString WriteInputSetFile(const QString& path, const InputSet& set, char mark) {
  QSaveFile file(path);
  // Unbuffered, so that a write cut short by a full disk shows in write()'s count; a buffered
  // flush passes a partial write over and the commit would go ahead.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return OutFile(path, QStringLiteral("нет доступа к папке или файлу; прежний файл, если он был, "
                                        "не изменен."));
  }
  const QByteArray bytes = EncodeInputSet(set, mark);
  if (file.write(bytes) != bytes.size() || !file.commit()) {
    file.cancelWriting();
    return OutFile(path, QStringLiteral("запись не удалась (нет места на диске или нет доступа); "
                                        "прежний файл, если он был, не изменен."));
  }
  return QString();
}

}  // namespace terrak
