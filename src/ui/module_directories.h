// Where the program's modules (the sweep window, printing) are looked for.
#pragma once

#include <QString>
#include <QStringList>

namespace terrak {

// The folders that may hold a module, in order: the program's own (as in the build tree) and the
// library folder the program is installed beside.
QStringList ModuleDirectories(const QString& program_dir);

}  // namespace terrak
