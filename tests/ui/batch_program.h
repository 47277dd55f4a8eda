// Runs the real terrak-batch, built beside the tests (TERRAK_BATCH_PROGRAM), and keeps what it
// writes and its exit status: for the tests that cross the window with the tool.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace terrak {

struct BatchRun {
  int exit_code = -1;
  QByteArray out;
  QString err;
};

inline BatchRun RunBatch(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(TERRAK_BATCH_PROGRAM), arguments);
  process.waitForFinished(60000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace terrak
