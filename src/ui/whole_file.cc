#include "ui/whole_file.h"

#include <QSaveFile>

namespace terrak {

FileWrite WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // Unbuffered, so that a write cut short by a full disk shows in write()'s count; a buffered
  // flush passes a partial write over and the commit would go ahead.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return {FileWrite::Outcome::NotOpened, file.errorString()};
  }
  if (file.write(bytes) != bytes.size()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return {FileWrite::Outcome::NotWritten, reason};
  }
  if (!file.commit()) return {FileWrite::Outcome::NotWritten, file.errorString()};
  return {};
}

}  // namespace terrak
