// Every file the program writes (an input set, the report's PDF, the sweep's points and picture)
// goes to disk through here: formed in memory first, then written into a temporary file beside
// the target, which replaces the target only when every byte is on disk. A failure leaves the
// old file, if any, as it was.
#pragma once

#include <QByteArray>
#include <QString>

namespace terrak {

struct FileWrite {
  enum class Outcome {
    Written,
    NotOpened,   // no temporary file could be made beside the target
    NotWritten,  // the bytes or the replacement did not go through
  };
  Outcome outcome = Outcome::Written;
  QString reason;  // the system's words for a failure

  bool Ok() const { return outcome == Outcome::Written; }
};

FileWrite WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace terrak
