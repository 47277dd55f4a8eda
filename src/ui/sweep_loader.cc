#include "ui/sweep_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QWidget>

#include "numtext/errors.h"
#include "ui/main_window.h"
#include "ui/module_directories.h"
#include "ui/sweep_host.h"
#include "ui/sweep_module.h"

namespace terrak {

SweepWindowFactory& LoadSweepModule(const QStringList& directories) {
  const QString file_name = QStringLiteral(TERRAK_SWEEP_MODULE_FILE);
  for (const QString& directory : directories) {
    const QString path = QDir(directory).filePath(file_name);
    if (!QFileInfo::exists(path)) continue;
    // Never unloaded: the window's code must stay until the window is gone, at the end.
    auto* loader = new QPluginLoader(path, QCoreApplication::instance());
    auto* factory = qobject_cast<SweepWindowFactory*>(loader->instance());
    if (!factory) {
      throw Exception(QString("Не удалось загрузить модуль графиков %1: %2")
                          .arg(QDir::toNativeSeparators(path), loader->errorString())
                          .toStdString());
    }
    return *factory;
  }
  QStringList shown;
  for (const QString& directory : directories) shown << QDir::toNativeSeparators(directory);
  throw Exception(QString("Модуль графиков %1 не найден. Он должен лежать в одной из папок: %2")
                      .arg(file_name, shown.join("; "))
                      .toStdString());
}

SweepLauncher::SweepLauncher(TForm1& form) : QObject(&form), form_(form) {}

// The window asks the host until it is gone, so it goes first.
SweepLauncher::~SweepLauncher() {
  delete window_.data();
}

void SweepLauncher::Open() {
  if (!window_) {
    SweepWindowFactory& factory =
        LoadSweepModule(ModuleDirectories(QCoreApplication::applicationDirPath()));
    host_ = std::make_unique<FormSweepHost>(form_);
    window_ = factory.CreateSweepWindow(*host_, &form_);
  }
  QMetaObject::invokeMethod(window_, "Present");
}

}  // namespace terrak
