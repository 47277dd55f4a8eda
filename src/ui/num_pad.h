// What may enter the window's text boxes. In the number fields one rule holds for what is typed:
// a typed key, a key event carrying several characters and an input method's commit: digits
// pass, "." and "," become the current decimal mark, everything else is refused, character by
// character. A paste (by key, context menu or middle button) or a drop never changes a number:
// a text that this rule would change is refused whole, the field's text kept, and a note beside
// the field says why; a text the rule leaves as it is goes in, and so does one that differs from
// a number only by the other decimal mark or by spaces around it, converted as typing would
// have done. The other boxes take any text, with invisible characters written visibly. No box
// cuts a long text.
#pragma once

#include <QObject>
#include <QSet>
#include <optional>

class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace terrak {

class ErrorReporter;
class RefusalHint;

// The filter over one typed character: the character to enter, or 0 when the key is swallowed.
// With mark ',': '7' -> '7', '.' -> ',', '\b' -> '\b', '-' -> 0, 'е' (Cyrillic) -> 0.
char32_t NumPadChar(char32_t typed, char mark);

// NumPadChar over a text that enters a number field in one piece. The control characters that
// NumPadChar lets through enter nothing, as typing them enters nothing: "0.8 m\t" -> "0,8".
QString NumPadText(const QString& text, char mark);

// What a text pasted or dropped whole into a number field enters, or nothing when it is refused.
// It enters as NumPadText makes it when that changes nothing, or only the decimal mark ("0.8",
// at most one mark) and spaces or line ends around it (" 12,5", a spreadsheet's "7,25\r\n"): with
// mark ',': "12" -> "12", "0.8" -> "0,8", " 12,5 " -> "12,5"; "-0,8", "1 000", "1.234,5" -> none.
std::optional<QString> PastedText(const QString& text, char mark);

class NumPadFilter : public QObject {
  Q_OBJECT

 public:
  NumPadFilter(ErrorReporter& reporter, QObject* parent);

  // A number field: a line edit or a combo box, editable or a pick-list.
  void Watch(QWidget* field);
  // Every other line edit inside `window`.
  void WatchOtherBoxes(QWidget* window);

  // The note shown when a paste or a drop is refused.
  const RefusalHint& Hint() const { return *hint_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each returns whether the event is consumed here.
  bool NumPad(QObject* sender, const QKeyEvent& key);
  bool KeyText(QObject* sender, const QKeyEvent& key);
  bool Drop(QObject* sender, QDropEvent& drop);
  bool ContextMenu(QLineEdit& edit, QPoint where);
  void CommitText(QObject* sender, QInputMethodEvent& input);

  // The text that enters `field` for `text`, by the field's rule.
  QString Admitted(QObject* field, const QString& text) const;
  // Whether a text pasted or dropped whole may enter: a number field takes it only as it is,
  // and says so beside `edit` otherwise.
  bool MayPasteWhole(QObject* field, QLineEdit& edit, const QString& text);
  void Paste(QLineEdit& edit, const QString& text);
  bool Resend(QObject* receiver, QEvent& event);

  ErrorReporter& reporter_;
  QSet<QObject*> number_fields_;
  QSet<QObject*> other_boxes_;
  RefusalHint* hint_;
  bool resending_ = false;
};

}  // namespace terrak
