#include "ui/num_pad.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <limits>

#include "numtext/numtext.h"
#include "ui/error_report.h"
#include "ui/refusal_hint.h"
#include "ui/visible_text.h"

namespace terrak {

namespace {

QLineEdit* LineEditOf(QObject* field) {
  if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(field);
}

// Qt cuts a box's text at 32767 characters unless told otherwise; nothing typed may be lost.
void LiftLengthLimit(QLineEdit* edit) {
  if (edit) edit->setMaxLength(std::numeric_limits<int>::max());
}

// The menu's Paste calls QLineEdit::paste directly, past every event; this finds it so that it
// can be routed through the rule instead. Qt has connected it by name or by pointer.
bool DisconnectPaste(QAction* action, QLineEdit* edit) {
  return QObject::disconnect(action, &QAction::triggered, edit, &QLineEdit::paste) ||
         QObject::disconnect(action, SIGNAL(triggered()), edit, SLOT(paste()));
}

}  // namespace

char32_t NumPadChar(char32_t typed, char mark) {
  if (typed <= 30) return typed;
  if (typed == U'.' || typed == U',') return static_cast<unsigned char>(mark);
  if (typed >= U'0' && typed <= U'9') return typed;
  return 0;
}

QString NumPadText(const QString& text, char mark) {
  QString admitted;
  for (char32_t typed : text.toUcs4()) {
    const char32_t entered = NumPadChar(typed, mark);
    if (entered > 30) admitted += QString::fromUcs4(&entered, 1);
  }
  return admitted;
}

std::optional<QString> PastedText(const QString& text, char mark) {
  const QString admitted = NumPadText(text, mark);
  if (admitted == text) return admitted;
  // Spaces around a number, and the other decimal mark, change nothing a person meant. Two marks
  // ("1.234,5") are a grouped number, which the mark alone would turn into another one.
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || admitted.size() != trimmed.size()) return std::nullopt;
  if (admitted.count(QLatin1Char(mark)) > 1) return std::nullopt;
  return admitted;
}

NumPadFilter::NumPadFilter(ErrorReporter& reporter, QObject* parent)
    : QObject(parent), reporter_(reporter), hint_(new RefusalHint(this)) {}

void NumPadFilter::Watch(QWidget* field) {
  number_fields_.insert(field);
  field->installEventFilter(this);
  if (QLineEdit* edit = LineEditOf(field); edit && edit != field) {
    // Keys and input methods reach a combo box; menus, drops and clicks reach its line edit.
    number_fields_.insert(edit);
    edit->installEventFilter(this);
  }
  LiftLengthLimit(LineEditOf(field));
}

void NumPadFilter::WatchOtherBoxes(QWidget* window) {
  for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
    if (number_fields_.contains(edit)) continue;
    other_boxes_.insert(edit);
    edit->installEventFilter(this);
    LiftLengthLimit(edit);
  }
}

bool NumPadFilter::eventFilter(QObject* watched, QEvent* event) {
  if (resending_) return false;
  const bool number = number_fields_.contains(watched);
  if (!number && !other_boxes_.contains(watched)) return false;
  bool consumed = false;
  Guarded(reporter_, [&] {
    QLineEdit* edit = LineEditOf(watched);
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto& key = *static_cast<const QKeyEvent*>(event);
        if (key.matches(QKeySequence::Paste)) {
          if (edit && !edit->isReadOnly()) {
            Paste(*edit, QApplication::clipboard()->text());
            consumed = true;
          }
        } else {
          consumed = number ? NumPad(watched, key) : KeyText(watched, key);
        }
        break;
      }
      case QEvent::InputMethod:
        CommitText(watched, *static_cast<QInputMethodEvent*>(event));
        break;
      case QEvent::Drop:
        consumed = Drop(watched, *static_cast<QDropEvent*>(event));
        break;
      case QEvent::ContextMenu:
        if (edit == watched) {
          consumed = ContextMenu(*edit, static_cast<QContextMenuEvent*>(event)->globalPos());
        }
        break;
      case QEvent::MouseButtonRelease:
        // X11 pastes the selection where the middle button lets go.
        if (edit == watched && !edit->isReadOnly() &&
            static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QApplication::clipboard()->supportsSelection()) {
          Paste(*edit, QApplication::clipboard()->text(QClipboard::Selection));
          consumed = true;
        }
        break;
      default:
        break;
    }
  });
  return consumed;
}

bool NumPadFilter::NumPad(QObject* sender, const QKeyEvent& key) {
  const QString text = key.text();
  // Delete types no character where these fields come from, although Qt reports it as DEL.
  if (text.isEmpty() || key.key() == Qt::Key_Delete) return false;
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  // An input method or a remote keyboard may send several characters in one event.
  if (text.toUcs4().size() > 1) return KeyText(sender, key);

  const char32_t typed = text.toUcs4().value(0);
  const char32_t entered = NumPadChar(typed, DecimalMark());
  if (entered == 0) return true;
  if (entered == typed && text.size() == 1) return false;

  const QString replaced = QString::fromUcs4(&entered, 1);
  const int code = entered == U',' ? Qt::Key_Comma : entered == U'.' ? Qt::Key_Period : key.key();
  QKeyEvent substitute(QEvent::KeyPress, code, key.modifiers(), replaced, key.isAutoRepeat());
  Resend(sender, substitute);
  return true;
}

bool NumPadFilter::KeyText(QObject* sender, const QKeyEvent& key) {
  const QString text = key.text();
  if (text.toUcs4().size() <= 1) return false;
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString admitted = Admitted(sender, text);
  if (admitted == text) return false;
  if (!admitted.isEmpty()) {
    QKeyEvent substitute(QEvent::KeyPress, key.key(), key.modifiers(), admitted,
                         key.isAutoRepeat());
    Resend(sender, substitute);
  }
  return true;
}

void NumPadFilter::CommitText(QObject* sender, QInputMethodEvent& input) {
  const QString commit = input.commitString();
  if (commit.isEmpty()) return;
  const QString admitted = Admitted(sender, commit);
  if (admitted != commit) {
    input.setCommitString(admitted, input.replacementStart(), input.replacementLength());
  }
}

bool NumPadFilter::Drop(QObject* sender, QDropEvent& drop) {
  const QMimeData* data = drop.mimeData();
  if (data == nullptr || !data->hasText()) return false;
  const QString text = data->text();
  if (QLineEdit* edit = LineEditOf(sender); edit && !MayPasteWhole(sender, *edit, text)) {
    drop.ignore();
    return true;
  }
  const QString admitted = Admitted(sender, text);
  if (admitted == text) return false;
  if (admitted.isEmpty()) {
    drop.ignore();
    return true;
  }
  QMimeData admitted_data;
  admitted_data.setText(admitted);
  QDropEvent substitute(drop.position(), drop.possibleActions(), &admitted_data, drop.buttons(),
                        drop.modifiers());
  substitute.setDropAction(drop.dropAction());
  Resend(sender, substitute);
  drop.setDropAction(substitute.dropAction());
  drop.setAccepted(substitute.isAccepted());
  return true;
}

bool NumPadFilter::ContextMenu(QLineEdit& edit, QPoint where) {
  QMenu* menu = edit.createStandardContextMenu();
  if (menu == nullptr) return false;
  for (QAction* action : menu->actions()) {
    if (!DisconnectPaste(action, &edit)) continue;
    connect(action, &QAction::triggered, &edit, [this, &edit] {
      Guarded(reporter_, [&] { Paste(edit, QApplication::clipboard()->text()); });
    });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(where);
  return true;
}

QString NumPadFilter::Admitted(QObject* field, const QString& text) const {
  return number_fields_.contains(field) ? NumPadText(text, DecimalMark()) : VisibleText(text);
}

bool NumPadFilter::MayPasteWhole(QObject* field, QLineEdit& edit, const QString& text) {
  if (!number_fields_.contains(field)) return true;
  const char mark = DecimalMark();
  if (PastedText(text, mark)) {
    hint_->Hide();
    return true;
  }
  hint_->Show(edit, RefusalHintText(text, mark));
  return false;
}

void NumPadFilter::Paste(QLineEdit& edit, const QString& text) {
  if (!MayPasteWhole(&edit, edit, text)) return;
  // Like a typed key that is refused, a paste of nothing admitted leaves the selection alone.
  const QString admitted = Admitted(&edit, text);
  if (!admitted.isEmpty()) edit.insert(admitted);
}

bool NumPadFilter::Resend(QObject* receiver, QEvent& event) {
  const QScopedValueRollback<bool> resending(resending_, true);
  return QCoreApplication::sendEvent(receiver, &event);
}

}  // namespace terrak
