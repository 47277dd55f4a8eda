// A button with the platform's close picture that closes the window it sits on.
#pragma once

#include <QPushButton>

namespace terrak {

class TCloseButton : public QPushButton {
  Q_OBJECT

 public:
  explicit TCloseButton(const QString& caption, QWidget* parent = nullptr);
};

}  // namespace terrak
