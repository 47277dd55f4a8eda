/*
 * Builds the folders searched for modules by joining and tidying paths, without disk access.
 */
#include "ui/module_directories.h"

#include <QDir>

namespace terrak {

QStringList ModuleDirectories(const QString& program_dir) {
  return {QDir::cleanPath(program_dir),
          QDir::cleanPath(program_dir + "/" + TERRAK_MODULE_DIR_FROM_PROGRAM)};
}

}  // namespace terrak
