// The module's entry: the program finds this factory by its interface id.
#include <QObject>

#include "ui/sweep/sweep_window.h"
#include "ui/sweep_module.h"

namespace terrak {

class SweepPlugin : public QObject, public SweepWindowFactory {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID TERRAK_SWEEP_FACTORY_IID)
  Q_INTERFACES(terrak::SweepWindowFactory)

 public:
  QWidget* CreateSweepWindow(SweepHost& host, QWidget* owner) override {
    return new SweepWindow(host, owner);
  }
};

}  // namespace terrak

#include "sweep_plugin.moc"
