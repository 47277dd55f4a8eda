#include "ui/close_button.h"

#include <QStyle>

namespace terrak {

TCloseButton::TCloseButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton, nullptr, this));
  connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
}

}  // namespace terrak
