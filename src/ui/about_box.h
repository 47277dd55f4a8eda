// The About window: a borderless white card with a picture and the credits of the work. A click
// on the card, the picture, the panel or "ЛОРНИТ 2003" hides it; the other labels take a click
// themselves and do nothing.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QWidget>

class QShowEvent;

namespace terrak {

class TAboutBox : public QWidget {
  Q_OBJECT

 public:
  // The owner is the main window: the About window stays above it and goes with it.
  explicit TAboutBox(QWidget* owner);

  QLabel* ProgramIcon;
  QFrame* Panel1;
  QLabel* ProductName;
  QLabel* Label1;
  QLabel* Version;
  QLabel* Copyright;
  QLabel* Label2;
  QLabel* Comments;
  QLabel* Label3;
  QLabel* Label4;

 public slots:
  // Shows the window without waiting and brings it to the front.
  void Present();
  // Closes the window, which only hides it.
  void OKButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool placed_ = false;
};

}  // namespace terrak
