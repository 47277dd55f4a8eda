// The key filter of the number fields: digits and control keys pass, a typed "." or "," becomes
// the current decimal mark, everything else is swallowed. Pasted text is not filtered.
#pragma once

#include <QObject>
#include <QSet>

class QKeyEvent;

namespace terrak {

class ErrorReporter;

// The filter over one typed character: the character to enter, or 0 when the key is swallowed.
// With mark ',': '7' -> '7', '.' -> ',', '\b' -> '\b', '-' -> 0, 'е' (Cyrillic) -> 0.
char32_t NumPadChar(char32_t typed, char mark);

// Watches the key presses of the fields it is installed on and applies NumPadChar to the
// character each one types. Keys that type nothing and shortcuts held with Ctrl, Alt or Meta
// pass untouched, so editing keys, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z keep working.
class NumPadFilter : public QObject {
  Q_OBJECT

 public:
  NumPadFilter(ErrorReporter& reporter, QObject* parent);

  void Watch(QObject* field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Returns whether the key is consumed here (swallowed, or entered as another character).
  bool NumPad(QObject* sender, const QKeyEvent& key);

  ErrorReporter& reporter_;
  QSet<QObject*> fields_;
  bool resending_ = false;
};

}  // namespace terrak
