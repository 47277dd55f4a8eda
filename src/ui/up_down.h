// A pair of arrow buttons bound to an edit box: each step moves Position by Increment between
// Min and Max, without wrapping, and writes it into the box as a whole number. The box itself
// stays a plain edit that takes any text; the Up and Down keys in it step as the buttons do.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace terrak {

class TUpDown : public QWidget {
  Q_OBJECT

 public:
  explicit TUpDown(QWidget* parent = nullptr);

  // Binds the box and writes the current Position into it.
  void SetAssociate(QLineEdit* edit);
  QLineEdit* Associate() const { return associate_; }

  void SetRange(int min, int max);
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetIncrement(int increment) { increment_ = increment; }
  int Increment() const { return increment_; }
  void SetPosition(int position);
  int Position() const { return position_; }

  // Steps by Increment times the given number of steps (+1 up, -1 down).
  void Step(int steps);

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 signals:
  void PositionChanged(int position);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void WriteAssociate();

  QToolButton* up_;
  QToolButton* down_;
  QLineEdit* associate_ = nullptr;
  int min_ = 0;
  int max_ = 100;
  int increment_ = 1;
  int position_ = 0;
};

}  // namespace terrak
