// The key filter of the number fields: per class of character on a "," system and on a "."
// system, in each field it serves and in those it does not; editing keys and shortcuts pass; the
// same rule for every other way text is typed; a paste or a drop that the rule would change is
// refused whole, with a note beside the field, unless only its decimal mark or spaces around it
// differ; no box cuts a long text.
#include "ui/num_pad.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>
#include <optional>

#include "numtext/numtext.h"
#include "support/decimal_mark_scope.h"
#include "support/main_window_fixture.h"
#include "ui/combo_box.h"
#include "ui/main_window.h"
#include "ui/radio_group.h"
#include "ui/refusal_hint.h"

namespace terrak {
namespace {

// Types each character as a key of its own, the way a keyboard delivers it.
void Type(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    // The char overload of keyClick carries one Latin-1 character, so a Cyrillic letter or the
    // euro sign goes as a key event built here, with the character itself as the event's text.
    if (c.unicode() < 128 && c.isPrint()) {
      QTest::keyClick(widget, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(c.toUpper().unicode()),
                          QString(c), Qt::NoModifier);
    }
  }
}

// The line edit inside an editable combo box, or the field itself. It is null for a pick list or
// any other widget, and the callers use the result unchecked, so pass text fields only.
QLineEdit* LineEditOf(QWidget* field) {
  if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(field);
}

}  // namespace

// QtTest runs init() and cleanup() around every data row, not just around every test function, so
// no row sees a window that another row has changed. A slot whose name ends in _data fills the
// table for the slot of the same name without that ending.
class NumPadTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void FilterPerCharacter_data();
  void FilterPerCharacter();
  void TypedKeys_data();
  void TypedKeys();
  void FieldsServed_data();
  void FieldsServed();
  void EditingKeysPass();
  void ShortcutsPassAndPasteIsFiltered();
  void EveryWayInFollowsTheRule_data();
  void EveryWayInFollowsTheRule();
  void PasteThatTheRuleWouldChangeIsRefused_data();
  void PasteThatTheRuleWouldChangeIsRefused();
  void PasteOfOnlyAnotherMarkOrSpacesGoesInConverted_data();
  void PasteOfOnlyAnotherMarkOrSpacesGoesInConverted();
  void RefusalNoteGoesByItself();
  void RefusalNoteShortensOnlyPastItsLimit_data();
  void RefusalNoteShortensOnlyPastItsLimit();
  void OtherBoxesShowInvisibleCharacters_data();
  void OtherBoxesShowInvisibleCharacters();
  void NoBoxCutsALongText();
  void RodSoilIsAPickList();

 private:
  // Brings the field on screen, focuses it and empties it.
  QWidget* Prepare(const QString& name);
  QLabel* Hint() const { return form_->findChild<QLabel*>("RefusalHint"); }
  // The note's label may not exist before the first refusal, so a missing label counts as not
  // shown.
  bool HintShown() const { return Hint() && Hint()->isVisible(); }

  // Optional, so that each row can build its window in init() and destroy it in cleanup().
  std::optional<MainWindowFixture> window_;
  // Points into window_, so it may be used only between init() and cleanup().
  TForm1* form_ = nullptr;
};

void NumPadTest::init() {
  window_.emplace();
  form_ = &window_->form;
  // The tests rely on keyboard focus and on popup menus, which need the window to be the active
  // one.
  QVERIFY(window_->Activate());
}

void NumPadTest::cleanup() {
  // A reported error fails the row even when its own checks passed. A failed check returns before
  // reset(); the emplace() of the next init() then destroys the old window before it builds the
  // new one.
  QVERIFY(window_->reporter.reports.isEmpty());
  window_.reset();
}

// Makes the choices that show the field before focusing it. The name must be that of an existing
// text field, since neither the lookup nor the line edit is checked for null.
QWidget* NumPadTest::Prepare(const QString& name) {
  auto* field = form_->findChild<QWidget*>(name);
  if (form_->Panel1->isAncestorOf(field)) form_->RadioGroup1->Button(1)->click();
  if (form_->TabSheet2->isAncestorOf(field)) form_->PageControl1->setCurrentIndex(1);
  if (form_->Panel6->isAncestorOf(field)) form_->RadioGroup2->Button(1)->click();
  // Asked after the choices above, which may themselves show the field. Unlike isVisible(),
  // isHidden() does not report a field as hidden merely because its parent is.
  if (field->isHidden()) form_->CheckBox3->setChecked(true);
  // Fields can hold a default value, or the text of an earlier round when a test prepares the same
  // field in a loop. Emptied, the field ends up holding just what the test enters.
  LineEditOf(field)->clear();
  field->setFocus();
  return field;
}

void NumPadTest::FilterPerCharacter_data() {
  QTest::addColumn<char>("mark");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("entered");

  for (char mark : {',', '.'}) {
    const QString m(QChar::fromLatin1(mark));
    auto row = [&](const char* name, const QString& typed, const QString& entered) {
      QTest::addRow("%s, mark %c", name, mark) << mark << typed << entered;
    };
    // The length is given because the text starts with NUL, where fromUtf16 would otherwise stop
    // and yield an empty string.
    row("NUL, Ctrl+C, Backspace, Tab, Enter, Esc, 30 pass",
        QString::fromUtf16(u"\0\x03\b\t\r\x1b\x1e", 7),
        QString::fromUtf16(u"\0\x03\b\t\r\x1b\x1e", 7));
    row("digits pass", "0123456789", "0123456789");
    row("full stop and comma become the mark", ".,", m + m);
    // With the first row this pins the border: code 30 still passes as a control code, while 31 is
    // swallowed.
    row("31 and space are swallowed", QString::fromUtf16(u"\x1f "), "");
    row("signs and punctuation are swallowed", "-+*/;:'\"$()_=!?~`", "");
    row("Latin letters are swallowed", "eEaZx", "");
    row("Cyrillic letters are swallowed", "аЖёЁя", "");
    // U+0660 is a digit to Unicode but not one of 0 to 9, so a filter built on QChar::isDigit
    // would fail this row.
    row("DEL and other characters are swallowed",
        QString::fromUtf16(u"\x7f\u00a0\u00bd\u20ac\u0660"), "");
  }
}

void NumPadTest::FilterPerCharacter() {
  QFETCH(char, mark);
  QFETCH(QString, typed);
  QFETCH(QString, entered);
  QString result;
  // The rule takes whole code points, so a character outside the basic plane is asked about once
  // and not as two surrogates.
  for (char32_t c : typed.toUcs4()) {
    const char32_t out = NumPadChar(c, mark);
    // NumPadChar answers 0 for a swallowed character. For NUL the same 0 is the character itself,
    // so it is counted as passed.
    if (out != 0 || c == 0) result += QString::fromUcs4(&out, 1);
  }
  QCOMPARE(result, entered);
}

void NumPadTest::TypedKeys_data() {
  QTest::addColumn<char>("mark");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");
  QTest::newRow("comma system: full stop") << ',' << "1.5"
                                           << "1,5";
  QTest::newRow("comma system: comma") << ',' << "1,5"
                                       << "1,5";
  // The filter judges each key alone and does not count marks: a second stop is converted like the
  // first, giving "2,,". A paste with two marks is treated differently, see the "1.2.3" row
  // further down.
  QTest::newRow("comma system: two stops") << ',' << "2.."
                                           << "2,,";
  QTest::newRow("full stop system: comma") << '.' << "1,5"
                                           << "1.5";
  QTest::newRow("full stop system: full stop") << '.' << "0.25"
                                               << "0.25";
  // The sign, both letters, the plus and the space drop out one by one, which leaves 1, 2 and 3.
  QTest::newRow("signs, letters, space") << ',' << "-1e+2 E3"
                                         << "123";
  QTest::newRow("Cyrillic") << ',' << "4ю2Б"
                            << "42";
  QTest::newRow("other characters") << ',' << "7€½"
                                    << "7";
}

void NumPadTest::TypedKeys() {
  QFETCH(char, mark);
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  // init() has already built the window, so these rows also require the filter to follow the mark
  // in force when a key arrives, not the one at construction. The scope has to live until the
  // typing is done.
  const DecimalMarkScope mark_scope(mark);
  QWidget* field = Prepare("Edit10");
  Type(field, typed);
  QCOMPARE(form_->Edit10->text(), shown);
}

void NumPadTest::FieldsServed_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("shown");
  // Every field gets the same keys, "-3.5x". Where the filter works, the sign and the letter are
  // lost and the stop becomes a comma. No mark is set in this test, so the expected comma relies
  // on the one already in force.
  for (const char* name : {"ComboBox2", "Edit10", "Edit5", "Edit6", "Edit11", "Edit2", "Edit3",
                           "Edit15", "Edit13", "Edit4", "Edit12", "Edit23"}) {
    QTest::newRow(name) << name << "3,5";
  }
  // The rectangle's sides and the results take any character.
  for (const char* name :
       {"Edit16", "Edit17", "Edit19", "Edit9", "Edit22", "Edit14", "Edit20", "Edit21", "Edit18"}) {
    QTest::newRow(name) << name << "-3.5x";
  }
}

void NumPadTest::FieldsServed() {
  QFETCH(QString, field);
  QFETCH(QString, shown);
  QWidget* widget = Prepare(field);
  // Checks that Prepare() made the right choices for this field; otherwise the keys would go to a
  // field the user cannot reach.
  QVERIFY(widget->isVisible());
  Type(widget, "-3.5x");
  QCOMPARE(LineEditOf(widget)->text(), shown);
}

void NumPadTest::EditingKeysPass() {
  QWidget* field = Prepare("Edit10");
  Type(field, "123");
  QTest::keyClick(field, Qt::Key_Backspace);
  QCOMPARE(form_->Edit10->text(), "12");
  QTest::keyClick(field, Qt::Key_Home);
  QTest::keyClick(field, Qt::Key_Delete);
  QCOMPARE(form_->Edit10->text(), "2");
  // End and then Left put the cursor before the "2", so the 9 lands in front of it: "92" and not
  // "29" shows that both keys moved the cursor.
  QTest::keyClick(field, Qt::Key_End);
  QTest::keyClick(field, Qt::Key_Left);
  Type(field, "9");
  QCOMPARE(form_->Edit10->text(), "92");
  // Return calculates, as from every input field.
  QTest::keyClick(field, Qt::Key_Return);
  // Edit19 is a result field, so any text in it shows that Return got through the filter and
  // started the calculation.
  QVERIFY(!form_->Edit19->text().isEmpty());
  QTest::keyClick(field, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form_->RadioGroup1->Button(0));
}

void NumPadTest::ShortcutsPassAndPasteIsFiltered() {
  // Edit16 is not filtered, so it can supply a text with a letter and a sign. The "x-1" copied
  // here is what the first paste below brings.
  QWidget* sides = Prepare("Edit16");
  Type(sides, "x-1");
  QTest::keyClick(sides, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(sides, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), "x-1");

  // A text the rule would change does not go in: the sign would be lost.
  QWidget* depth = Prepare("Edit10");
  QTest::keyClick(depth, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(form_->Edit10->text(), "");
  QVERIFY(HintShown());
  QApplication::clipboard()->setText("1");
  QTest::keyClick(depth, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(form_->Edit10->text(), "1");
  QVERIFY(!HintShown());
  // One undo takes back the whole pasted text, so an accepted paste counts as a single edit.
  QTest::keyClick(depth, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(form_->Edit10->text(), "");
  QApplication::clipboard()->setText("2.5 m");
  QTest::keyClick(depth, Qt::Key_A, Qt::ControlModifier);
  // Shift+Insert is Qt's other paste key and must obey the same rule. "2.5 m" is refused for its
  // inner space and letter, although its mark alone could have been converted.
  QTest::keyClick(depth, Qt::Key_Insert, Qt::ShiftModifier);
  QCOMPARE(form_->Edit10->text(), "");
  QVERIFY(HintShown());
  QApplication::clipboard()->setText("2,5");
  QTest::keyClick(depth, Qt::Key_Insert, Qt::ShiftModifier);
  QCOMPARE(form_->Edit10->text(), "2,5");
  QTest::keyClick(depth, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(depth, Qt::Key_X, Qt::ControlModifier);
  QCOMPARE(form_->Edit10->text(), "");
  QCOMPARE(QApplication::clipboard()->text(), "2,5");

  // Nothing admitted: the selection stays, as it does for a refused key.
  QApplication::clipboard()->setText("abc");
  Type(depth, "12");
  QTest::keyClick(depth, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(depth, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(form_->Edit10->text(), "12");
  QCOMPARE(form_->Edit10->selectedText(), "12");

  // Filtered character by character this would become "1,53", a quite different number, which is
  // why the paste is refused whole.
  QApplication::clipboard()->setText("-1.5e3");
  QWidget* resistivity = Prepare("ComboBox2");
  QTest::keyClick(resistivity, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(form_->ComboBox2->currentText(), "");
  QApplication::clipboard()->setText("150");
  QTest::keyClick(resistivity, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(form_->ComboBox2->currentText(), "150");
}

namespace {

// Passed through the data tables as an int. The number also appears in the row names of
// OtherBoxesShowInvisibleCharacters, so reordering the values renames those rows.
enum class Way { KeyEvent, InputMethod, PasteKey, ContextMenu, Drop };

// Brings `text` into the focused `field` the given way, as Qt delivers it.
void Enter(QWidget* field, Way way, const QString& text) {
  QLineEdit* edit = LineEditOf(field);
  switch (way) {
    case Way::KeyEvent:
      // The whole text travels in one event with no known key, so the filter has to work through
      // all of its characters and not only the first.
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text, Qt::NoModifier);
      break;
    case Way::InputMethod: {
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(field, &commit);
      break;
    }
    case Way::PasteKey:
      QApplication::clipboard()->setText(text);
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      break;
    case Way::ContextMenu: {
      QApplication::clipboard()->setText(text);
      QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                              edit->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(edit, &click);
      // QLineEdit opens its menu without waiting for it to close, so the menu can be fetched as
      // soon as sendEvent returns.
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      for (QAction* action : menu->actions()) {
        // Qt's own translation is looked up so that the entry is found in any interface language.
        // Only the start is compared, because Qt may append the shortcut to the entry's text.
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) action->trigger();
      }
      // Triggering an action from code does not close the menu, and an open popup would take the
      // keys that follow.
      menu->close();
      break;
    }
    case Way::Drop: {
      // A drop arrives after the drag has entered and moved over the box.
      QMimeData data;
      data.setText(text);
      // Two pixels inside the right edge lies beyond the end of a short text, so the dropped text
      // is placed after it.
      const QPoint at(edit->width() - 2, edit->height() / 2);
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &enter);
      QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &move);
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &drop);
      break;
    }
  }
}

}  // namespace

void NumPadTest::EveryWayInFollowsTheRule_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("way");
  QTest::addColumn<char>("mark");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<bool>("refused");
  const std::pair<Way, const char*> ways[] = {{Way::KeyEvent, "key event"},
                                              {Way::InputMethod, "input method"},
                                              {Way::PasteKey, "Ctrl+V"},
                                              {Way::ContextMenu, "context menu"},
                                              {Way::Drop, "drop"}};
  for (const char* field : {"Edit10", "ComboBox2"}) {
    for (const auto& [way, name] : ways) {
      // Typed, a text enters as the rule makes it; pasted or dropped, it enters only when the
      // rule leaves it as it is or changes only its decimal mark, and is refused whole
      // otherwise.
      const bool typed = way == Way::KeyEvent || way == Way::InputMethod;
      auto row = [&](const char* what, char mark, const QString& text, const QString& shown,
                     bool only_the_mark = false) {
        // For example, "0.8" pasted on a comma system differs from the expected "0,8" but is
        // flagged as a change of mark, so it goes in. "x" differs from the expected empty text and
        // is refused with a note; typed, it just vanishes without one.
        const bool refused = !typed && shown != text && !only_the_mark;
        QTest::addRow("%s, %s, %s", field, name, what)
            << field << static_cast<int>(way) << mark << text << (refused ? QString() : shown)
            << refused;
      };
      row("two digits", ',', "12", "12");
      row("full stop on a comma system", ',', "0.8", "0,8", true);
      row("comma on a full-stop system", '.', "0,8", "0.8", true);
      // Of these characters 0, the comma, 8 and the last 1 survive, hence "0,81" when typed.
      row("letters and signs refused", ',', QString::fromUtf8("-0,8абв e+1"), "0,81");
      // NumPadChar lets control codes through as keys, but here they must put nothing into the
      // box. The literal is split because "\04" would be read as one octal escape, and the length
      // of 8 is needed to get past the NUL.
      row("control characters enter nothing", ',',
          QString::fromUtf16(u"1\t2\n3\r\0"
                             "4",
                             8),
          "1234");
      row("nothing admitted", ',', "x", "");
    }
  }
}

void NumPadTest::EveryWayInFollowsTheRule() {
  QFETCH(QString, field);
  QFETCH(int, way);
  QFETCH(char, mark);
  QFETCH(QString, text);
  QFETCH(QString, shown);
  QFETCH(bool, refused);
  const DecimalMarkScope mark_scope(mark);
  QWidget* widget = Prepare(field);
  Enter(widget, static_cast<Way>(way), text);
  QCOMPARE(LineEditOf(widget)->text(), shown);
  // Checked for typed rows too: keys that are dropped one by one must not raise the note.
  QCOMPARE(HintShown(), refused);
}

void NumPadTest::PasteThatTheRuleWouldChangeIsRefused_data() {
  QTest::addColumn<int>("way");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("refused");
  const std::pair<Way, const char*> ways[] = {
      {Way::PasteKey, "Ctrl+V"}, {Way::ContextMenu, "context menu"}, {Way::Drop, "drop"}};
  for (const auto& [way, name] : ways) {
    // What the rule made of them, character by character: "0,8", "2,53", "13", "1234".
    for (const char* text : {"-0,8", "2.5E-3", "1e3", "12ab34"}) {
      QTest::addRow("%s, %s", name, text) << static_cast<int>(way) << text << true;
    }
    // The counterpart of the refused texts: it already obeys the rule, so it must go in unchanged
    // and without a note.
    QTest::addRow("%s, 12,5", name) << static_cast<int>(way) << "12,5" << false;
  }
}

// In the depth field: a refused text leaves the field's text as it was and says what was refused
// and why beside the field, until the next edit; an accepted one goes in as it is.
void NumPadTest::PasteThatTheRuleWouldChangeIsRefused() {
  QFETCH(int, way);
  QFETCH(QString, text);
  QFETCH(bool, refused);
  QWidget* depth = Prepare("Edit10");
  // A refusal is tried on a filled field, where a text lost or overwritten would show. An accepted
  // text goes into an empty one, so that the result can be compared with it directly.
  const QString before = refused ? "0,75" : "";
  form_->Edit10->setText(before);
  Enter(depth, static_cast<Way>(way), text);
  if (!refused) {
    QCOMPARE(form_->Edit10->text(), text);
    QVERIFY(!HintShown());
    return;
  }
  QCOMPARE(form_->Edit10->text(), before);
  QVERIFY(HintShown());
  QCOMPARE(Hint()->text(), "Не вставлено «" + text + "»: здесь только цифры и «,»");
  // Beside the field: just under it, on the left.
  const QPoint field = form_->Edit10->mapToGlobal(QPoint(0, form_->Edit10->height()));
  // The label's pos() is compared with screen coordinates, which works only while the note is a
  // window of its own and not placed inside the form.
  QVERIFY(std::abs(Hint()->pos().x() - field.x()) <= 2);
  QVERIFY(Hint()->pos().y() >= field.y() && Hint()->pos().y() <= field.y() + 10);
  // The next edit takes it away.
  form_->Edit10->setFocus();
  // The attempted paste or drop may have moved the cursor. Sent to the end without selecting, it
  // makes the typed 5 follow the old text: "0,755".
  form_->Edit10->end(false);
  QTest::keyClick(depth, Qt::Key_5);
  QCOMPARE(form_->Edit10->text(), before + "5");
  QVERIFY(!HintShown());
}

void NumPadTest::PasteOfOnlyAnotherMarkOrSpacesGoesInConverted_data() {
  QTest::addColumn<char>("mark");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("entered");  // empty: refused whole
  auto row = [](const char* what, char mark, const QString& text, const QString& entered) {
    QTest::addRow("%s, mark %c", what, mark) << mark << text << entered;
  };
  row("the other mark", ',', "0.8", "0,8");
  row("the other mark", '.', "0,8", "0.8");
  row("a space before", ',', " 12,5", "12,5");
  row("spaces around and the other mark", '.', "  12,5 ", "12.5");
  // Tabs and line ends count as spaces around the number, so a copied cell goes in as "7,25".
  row("a spreadsheet cell's tab and line end", ',', "\t7.25\r\n", "7,25");
  row("no-break spaces around", ',', QString::fromUtf16(u"\u00a03.5\u00a0"), "3,5");
  // No digit is required: the rule looks at the characters, not at whether they make a number.
  row("a mark alone", ',', ".", ",");
  row("a space inside", ',', "1 000", "");
  row("a space inside and the other mark", ',', " 1 0.5", "");
  row("a sign", ',', " -0.8", "");
  row("a letter after the spaces", ',', "0.8 m", "");
  // Two marks are refused even when they are of one kind, since turning each into the system's
  // mark would give "1,2,3". The grouped numbers below fail for the same reason: "1.234,5" would
  // become "1,234,5".
  row("two marks of one kind", ',', "1.2.3", "");
  row("a grouped number", ',', "1.234,5", "");
  row("a grouped number", '.', "1,234.5", "");
  // Without its spaces nothing is left, and that counts as a refusal, not as an empty paste.
  row("only spaces", ',', "   ", "");
}

// Pasted or dropped, a number that differs only by its mark or by spaces around it goes in as
// typing would have put it; anything else that the rule would change is refused whole.
void NumPadTest::PasteOfOnlyAnotherMarkOrSpacesGoesInConverted() {
  QFETCH(char, mark);
  QFETCH(QString, text);
  QFETCH(QString, entered);
  const DecimalMarkScope mark_scope(mark);
  const std::optional<QString> pasted = PastedText(text, mark);
  QCOMPARE(pasted.value_or(QString()), entered);
  // A refusal is an absent value and never an empty string, so callers can tell it from an
  // accepted text by has_value() alone.
  QCOMPARE(pasted.has_value(), !entered.isEmpty());
  for (Way way : {Way::PasteKey, Way::ContextMenu, Way::Drop}) {
    QWidget* depth = Prepare("Edit10");
    form_->Edit10->setText("4");  // the cursor at its end, where the drop lands too
    Enter(depth, way, text);
    // The "4" shows both outcomes: "0.8" gives "40,8", while a refused text adds nothing and
    // leaves "4".
    QCOMPARE(form_->Edit10->text(), "4" + entered);
    QCOMPARE(HintShown(), entered.isEmpty());
  }
}

void NumPadTest::RefusalNoteGoesByItself() {
  QWidget* depth = Prepare("Edit10");
  // The single x gets the 81 characters refused; the digits around it make the text long enough to
  // be shortened.
  QApplication::clipboard()->setText(QString(40, '1') + "x" + QString(40, '2'));
  QTest::keyClick(depth, Qt::Key_V, Qt::ControlModifier);
  QVERIFY(HintShown());
  // A long text is shortened in the middle.
  QCOMPARE(Hint()->text(), "Не вставлено «111111111111…222222222222»: здесь только цифры и «,»");
  // Polls until the note is gone. The 3000 milliseconds on top of its own time leave room for a
  // slow machine.
  QTRY_VERIFY_WITH_TIMEOUT(!HintShown(), kRefusalHintMilliseconds + 3000);
  QCOMPARE(form_->Edit10->text(), "");
}

// The note shows a text of up to 24 characters whole; one character more and it shows the first
// and the last twelve.
void NumPadTest::RefusalNoteShortensOnlyPastItsLimit_data() {
  QTest::addColumn<QString>("refused");
  QTest::addColumn<QString>("shown");
  const QString start(12, 'a');
  const QString end(12, 'b');
  QTest::newRow("23") << start + end.left(11) << start + end.left(11);
  QTest::newRow("24, the limit") << start + end << start + end;
  // The x in the middle gives way to the ellipsis, so it shows which part is cut out.
  QTest::newRow("25") << start + "x" + end << start + "…" + end;
}

void NumPadTest::RefusalNoteShortensOnlyPastItsLimit() {
  QFETCH(QString, refused);
  QFETCH(QString, shown);
  QCOMPARE(RefusalHintText(refused, ','), "Не вставлено «" + shown + "»: здесь только цифры и «,»");
}

void NumPadTest::OtherBoxesShowInvisibleCharacters_data() {
  QTest::addColumn<int>("way");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");
  for (Way way : {Way::KeyEvent, Way::InputMethod, Way::PasteKey, Way::ContextMenu, Way::Drop}) {
    QTest::addRow("way %d: letters and signs", static_cast<int>(way))
        << static_cast<int>(way) << "-3.5x"
        << "-3.5x";
    QTest::addRow("way %d: control characters", static_cast<int>(way))
        << static_cast<int>(way)
        << QString::fromUtf16(
               u"1\t2\n3\0"
               "4\x7f",
               8)
        << "1\\t2\\n3\\u00004\\u007f";
    QTest::addRow("way %d: lone surrogate", static_cast<int>(way))
        << static_cast<int>(way) << QString::fromUtf16(u"5\xd800") << "5\\ud800";
  }
}

void NumPadTest::OtherBoxesShowInvisibleCharacters() {
  QFETCH(int, way);
  QFETCH(QString, text);
  QFETCH(QString, shown);
  QWidget* sides = Prepare("Edit16");
  Enter(sides, static_cast<Way>(way), text);
  QCOMPARE(form_->Edit16->text(), shown);
}

void NumPadTest::NoBoxCutsALongText() {
  // Longer than QLineEdit's default limit of 32767 characters, so a box left at that limit would
  // cut the text and lose the "0,8" at its end.
  const QString spaces(40000, ' ');
  // The search goes through all levels, so it also reaches the line edits inside editable combo
  // boxes.
  for (QLineEdit* edit : form_->findChildren<QLineEdit*>()) {
    edit->setText(spaces + "0,8");
    QCOMPARE(edit->text().size(), spaces.size() + 3);
  }
  // Typed after a long text, too.
  QWidget* resistivity = Prepare("ComboBox2");
  form_->ComboBox2->lineEdit()->setText(spaces);
  form_->ComboBox2->lineEdit()->end(false);
  Type(resistivity, "0.8");
  QCOMPARE(form_->ComboBox2->currentText(), spaces + "0,8");
}

void NumPadTest::RodSoilIsAPickList() {
  form_->CheckBox3->setChecked(true);
  // Prepare() cannot be used here: it clears the field's line edit, and a pick list has none.
  QWidget* rod_soil = form_->ComboBox1;
  QVERIFY(!form_->ComboBox1->isEditable());
  QVERIFY(form_->ComboBox1->lineEdit() == nullptr);
  rod_soil->setFocus();
  // Keys can only choose an item; whatever is typed, the text shown is the item chosen.
  for (const QString& typed : {QString("700"), QString("5"), QString("-x."), QString("1000")}) {
    Type(rod_soil, typed);
    const int chosen = form_->ComboBox1->ItemIndex();
    // A key that matches no item must leave the previous choice in place and not clear it.
    QVERIFY(chosen >= 0);
    QCOMPARE(form_->ComboBox1->currentText(), form_->ComboBox1->itemText(chosen));
  }
}

}  // namespace terrak

// The window's widgets need a QApplication, which this macro creates before it runs the tests. The
// .moc file is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(terrak::NumPadTest)
#include "num_pad_test.moc"
