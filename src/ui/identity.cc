#include "ui/identity.h"

#include <QApplication>

#include "ui/pictures.h"

namespace terrak {

void SetApplicationIdentity() {
  QApplication::setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));
  // The window class and the desktop file are both "terrak", so the desktop finds its entry.
  QApplication::setApplicationName(QStringLiteral("terrak"));
  QApplication::setDesktopFileName(QStringLiteral("terrak"));
  QApplication::setApplicationVersion(QStringLiteral("1.0.3.19"));
  QApplication::setWindowIcon(ApplicationIcon());
}

}  // namespace terrak
