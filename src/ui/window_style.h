// The metrics of the classic desktop controls that the window was laid out for: a 13-pixel check
// indicator with 4 pixels before its caption, and tabs padded by 6 pixels on each side, so that
// the captions fit the places given to them.
#pragma once

#include <QProxyStyle>

namespace terrak {

class TWindowStyle : public QProxyStyle {
  Q_OBJECT

 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};

// One instance for every window, owned by the application.
TWindowStyle* WindowStyle();

}  // namespace terrak
