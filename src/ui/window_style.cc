#include "ui/window_style.h"

#include <QApplication>
#include <QPointer>

namespace terrak {

int TWindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
      return 13;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
      return 4;
    case PM_TabBarTabHSpace:
      return 12;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

TWindowStyle* WindowStyle() {
  static QPointer<TWindowStyle> style;
  if (!style) {
    style = new TWindowStyle;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace terrak
