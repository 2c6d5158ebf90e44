#pragma once
// The rules every dialog and box keeps for a user without a mouse, held by key presses on the
// window as the user has it: Tab and Shift+Tab go round every enabled control and out of every
// table and text box; a choice of radio buttons is one stop, on its ticked button; no access
// key is given twice among the controls shown together; the control that has the keyboard can
// be seen whole (inside what holds it, the window and the screen). Each rule
// answers the faults it found, one a line, each naming the control; "" when it holds.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTextEdit>
#include <QtTest/QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "PictureFolder.h"

namespace txtest {

// A control as a failure names it: its class, its name or caption.
inline std::string ControlName(const QWidget* w) {
  if (w == nullptr) return "nothing";
  QString what = w->objectName();
  if (auto* b = qobject_cast<const QAbstractButton*>(w); b != nullptr && !b->text().isEmpty()) what = "\"" + b->text() + "\"";
  if (what.isEmpty() && w->parentWidget() != nullptr) {
    // The label that names it, when one does.
    for (QLabel* l : w->window()->findChildren<QLabel*>())
      if (l->buddy() == w) what = "\"" + l->text() + "\"";
  }
  return std::string(w->metaObject()->className()) + (what.isEmpty() ? "" : " " + what.toStdString());
}

// A text box that takes Tab as a character.
inline bool TakesTab(const QWidget* w) {
  if (auto* t = qobject_cast<const QTextEdit*>(w)) return !t->tabChangesFocus() && !t->isReadOnly();
  if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->tabChangesFocus() && !t->isReadOnly();
  return false;
}

// The item view that w is (or is a cell editor of), else nullptr.
inline QAbstractItemView* ViewOf(QWidget* w) {
  for (QWidget* p = w; p != nullptr && !p->isWindow(); p = p->parentWidget())
    if (auto* v = qobject_cast<QAbstractItemView*>(p)) return v;
  return nullptr;
}

// Whether p only holds other controls (pages, frames, scrolled areas), so that what lies in
// it is a control of its own.
inline bool HoldsControls(const QWidget* p) {
  // A scrolled page's viewport hands the keyboard to its area, yet what it shows are
  // controls of their own (a table's viewport, by contrast, holds only its cell editors).
  if (auto* area = qobject_cast<const QScrollArea*>(p->parentWidget()); area != nullptr && area->viewport() == p) return true;
  return qobject_cast<const QTabWidget*>(p) != nullptr || qobject_cast<const QGroupBox*>(p) != nullptr ||
         qobject_cast<const QScrollArea*>(p) != nullptr || qobject_cast<const QStackedWidget*>(p) != nullptr ||
         qobject_cast<const QSplitter*>(p) != nullptr ||
         (!(p->focusPolicy() & Qt::TabFocus) && p->focusProxy() == nullptr);
}

// The controls of window that the keyboard must reach on what it shows now: visible, enabled,
// taking focus by Tab, not a part of another control (a scroll bar, a cell editor, a spin box's
// field, a calendar's month buttons) and not a radio button (held by the choice rule). A
// control that hands the keyboard on to another is that other.
inline std::vector<QWidget*> TabStops(QWidget* window) {
  std::vector<QWidget*> out;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisible() || !w->isEnabled()) continue;
    if (qobject_cast<QScrollBar*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr) continue;
    bool part = false;
    for (QWidget* p = w->parentWidget(); p != nullptr && p != window; p = p->parentWidget())
      if (!HoldsControls(p)) part = true;
    if (part) continue;
    QWidget* target = w;
    while (target->focusProxy() != nullptr) target = target->focusProxy();
    if (!(target->focusPolicy() & Qt::TabFocus) || !target->isVisible() || !target->isEnabled()) continue;
    if (std::find(out.begin(), out.end(), target) == out.end()) out.push_back(target);
  }
  return out;
}

// The choices of radio buttons shown in window: the buttons of one exclusive button group,
// else the auto-exclusive buttons of one parent.
inline std::vector<std::vector<QRadioButton*>> Choices(QWidget* window) {
  QMap<QObject*, std::vector<QRadioButton*>> groups;
  for (QRadioButton* r : window->findChildren<QRadioButton*>()) {
    if (r->window() != window || !r->isVisible() || !r->isEnabled()) continue;
    QButtonGroup* g = r->group();
    if (g != nullptr && g->exclusive())
      groups[g].push_back(r);
    else if (r->autoExclusive())
      groups[r->parentWidget()].push_back(r);
  }
  std::vector<std::vector<QRadioButton*>> out;
  for (auto& g : groups)
    if (g.size() > 1) out.push_back(g);
  return out;
}

// One key to the widget that has the keyboard in window (or to the window).
inline void KeyIn(QWidget* window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr || target->window() != window) target = window->focusWidget() != nullptr ? window->focusWidget() : window;
  QTest::keyClick(target, key, mods);
  Settle();
}

// The part of w that can be seen, in window's coordinates: w's box cut by the box of every
// widget that holds it up to the window (a scroll area's viewport, a page, a frame; each
// clips what it holds), and by the window's own box.
inline QRect SeenPart(QWidget* window, const QWidget* w) {
  QRect part(w->mapTo(window, QPoint(0, 0)), w->size());
  for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
    part &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    if (p == window) break;
  }
  return part;
}

// A widget drawn over part of w: a later sibling of w or of anything that holds it (a later
// child is painted over an earlier one), such as the next row of a layout squeezed below its
// least size running over this one. Overlays that only draw (a focus ring, taking no mouse)
// do not count.
inline const QWidget* CoveredBy(QWidget* window, const QWidget* w) {
  const QRect box(w->mapTo(window, QPoint(0, 0)), w->size());
  for (const QWidget* held = w; held != window && held->parentWidget() != nullptr; held = held->parentWidget()) {
    bool later = false;
    for (QObject* o : held->parentWidget()->children()) {
      if (o == held) {
        later = true;
        continue;
      }
      auto* s = qobject_cast<QWidget*>(o);
      if (!later || s == nullptr || s->isWindow() || !s->isVisible() || s->testAttribute(Qt::WA_TransparentForMouseEvents))
        continue;
      if (QRect(s->mapTo(window, QPoint(0, 0)), s->size()).intersects(box)) return s;
    }
  }
  return nullptr;
}

// The rows a table shows whole: those whose whole height lies in its viewport, the header
// row not counted.
inline int WholeRowsShown(const QTableView* table) {
  if (table->model() == nullptr) return 0;
  const int height = table->viewport()->height();
  int whole = 0;
  for (int r = 0; r < table->model()->rowCount(); ++r) {
    if (table->isRowHidden(r)) continue;
    const int top = table->rowViewportPosition(r);
    if (top >= 0 && top + table->rowHeight(r) <= height) ++whole;
  }
  return whole;
}

// A table with the keyboard shows whole rows, at least five (all it has when it has
// fewer): a table squeezed to part of a row hides the row being typed in. "" when it holds.
inline std::string WholeRowsFault(const QTableView* table) {
  const int rows = table->model() != nullptr ? table->model()->rowCount() : 0;
  const int want = std::min(5, rows);
  const int whole = WholeRowsShown(table);
  if (whole >= want) return "";
  return "shows " + std::to_string(whole) + " whole rows of its " + std::to_string(rows) + " with the keyboard (at least " +
         std::to_string(want) + " wanted, " + std::to_string(table->viewport()->height()) + " pixels high)";
}

// What the control with the keyboard shows of itself: a fault unless its whole box can be
// seen (nothing of it cut off by what holds it or by the window, nothing drawn over it) and
// the window lies whole on the screen. A table's cell editor counts as its table.
inline std::string SeenFault(QWidget* window, QWidget* w) {
  if (w == nullptr) return "";
  if (QAbstractItemView* view = ViewOf(w)) w = view;
  const QRect screen = window->screen()->availableGeometry();
  const QRect box(w->mapTo(window, QPoint(0, 0)), w->size());
  const QRect part = SeenPart(window, w);
  const auto size = [](const QRect& r) { return std::to_string(r.width()) + " x " + std::to_string(r.height()); };
  std::string why;
  if (!w->isVisible() || part.isEmpty())
    why = "is hidden";
  else if (part != box) {
    // The first widget that cuts it, named as a help to mend it.
    const QWidget* cut = w->parentWidget();
    while (cut != nullptr && cut != window && QRect(cut->mapTo(window, QPoint(0, 0)), cut->size()).contains(box)) cut = cut->parentWidget();
    why = "is cut off (" + size(part) + " of " + size(box) + " pixels seen, by " +
          (cut != nullptr ? std::string(cut->metaObject()->className()) + (cut->objectName().isEmpty() ? "" : " " + cut->objectName().toStdString()) : "the window") + ")";
  }
  else if (const QWidget* over = CoveredBy(window, w))
    why = "is partly covered by " + ControlName(over);
  else if (!screen.contains(window->frameGeometry()))
    why = "is in a window that lies off the screen";
  else if (auto* table = qobject_cast<QTableView*>(w))
    why = WholeRowsFault(table);
  return why.empty() ? "" : ControlName(w) + " " + why;
}

// The Tab walk, forward (Tab) or backward (Shift+Tab), from where the keyboard is: each
// step leaves a table by Tab from cell to cell, a text box that takes Tab by Ctrl+Tab, and
// anything else by one Tab. Ends when the keyboard is back where it started. The controls
// it reached, the faults it found (a control that keeps the keyboard, one that cannot be
// seen as it takes the keyboard).
struct TTabWalk {
  QSet<QWidget*> reached;
  std::vector<std::string> faults;
  // The faults of the access keys among the controls shown at any step of the walk (a
  // table's own buttons come up only while the table has the keyboard).
  std::vector<std::string> keyFaults;
  // The controls that were disabled at some step (a command that acts on the table's
  // current row is off on a row it cannot act on).
  QSet<QWidget*> disabledOnTheWay;
};

inline std::vector<std::string> AccessKeyFaults(QWidget* window);
inline std::vector<std::string> CommandKeyFaults(QWidget* window, const QSet<QAbstractButton*>& defaults = {});

inline TTabWalk WalkTabs(QWidget* window, bool forward) {
  TTabWalk out;
  const Qt::KeyboardModifiers back = forward ? Qt::NoModifier : Qt::ShiftModifier;
  QWidget* start = QApplication::focusWidget();
  if (start == nullptr || start->window() != window) {
    out.faults.push_back("nothing in the window has the keyboard");
    return out;
  }
  // The dialog's default button, which Enter presses: while another button has the
  // keyboard that one takes Enter, and the default is still the dialog's.
  QSet<QAbstractButton*> defaults;
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (b->window() == window && b->isDefault()) defaults.insert(b);
  int steps = 0;
  QWidget* at = start;
  while (steps++ < 400) {
    for (QWidget* p = at; p != nullptr && p != window; p = p->parentWidget()) out.reached.insert(p);
    const std::string seen = SeenFault(window, at);
    if (!seen.empty() && std::find(out.faults.begin(), out.faults.end(), seen) == out.faults.end()) out.faults.push_back(seen);
    for (QWidget* w : window->findChildren<QWidget*>())
      if (!w->isEnabled()) out.disabledOnTheWay.insert(w);
    for (std::vector<std::string> keys : {AccessKeyFaults(window), CommandKeyFaults(window, defaults)})
      for (std::string& k : keys)
        if (std::find(out.keyFaults.begin(), out.keyFaults.end(), k) == out.keyFaults.end()) out.keyFaults.push_back(k);
    QWidget* from = at;
    if (QAbstractItemView* view = ViewOf(at)) {
      // From cell to cell, then out.
      const int cells = view->model() != nullptr ? view->model()->rowCount() * qMax(1, view->model()->columnCount()) : 1;
      int n = 0;
      while (ViewOf(QApplication::focusWidget()) == view && n++ <= cells + 2) KeyIn(window, Qt::Key_Tab, back);
      if (ViewOf(QApplication::focusWidget()) == view) {
        out.faults.push_back(ControlName(view) + " keeps the keyboard: " + (forward ? "Tab" : "Shift+Tab") +
                             " goes round its cells");
        return out;
      }
    } else if (TakesTab(at)) {
      KeyIn(window, Qt::Key_Tab, Qt::ControlModifier | back);
      if (QApplication::focusWidget() == from) {
        out.faults.push_back(ControlName(at) + " keeps the keyboard: " + (forward ? "Ctrl+Tab" : "Ctrl+Shift+Tab") +
                             " does not leave it");
        return out;
      }
    } else {
      KeyIn(window, Qt::Key_Tab, back);
    }
    at = QApplication::focusWidget();
    if (at == nullptr || at->window() != window) {
      out.faults.push_back(std::string(forward ? "Tab" : "Shift+Tab") + " from " + ControlName(from) +
                           " left the window");
      return out;
    }
    if (at == start) return out;
    if (at == from) {
      out.faults.push_back(ControlName(at) + " keeps the keyboard");
      return out;
    }
  }
  out.faults.push_back("Tab never came back to " + ControlName(start));
  return out;
}

// The access keys of the controls window shows: a key given to two controls is a fault.
inline std::vector<std::string> AccessKeyFaults(QWidget* window) {
  QMap<QChar, QStringList> keys;
  const auto take = [&](const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
      if (text[i] != QLatin1Char('&')) continue;
      if (text[i + 1] == QLatin1Char('&')) {
        ++i;
        continue;
      }
      keys[text[i + 1].toLower()] << QString(text).remove(QLatin1Char('&'));
      return;
    }
  };
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisible()) continue;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) take(b->text());
    if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && l->buddy() != nullptr) take(l->text());
    if (auto* g = qobject_cast<QGroupBox*>(w); g != nullptr && g->isCheckable()) take(g->title());
    if (auto* t = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < t->count(); ++i) take(t->tabText(i));
  }
  std::vector<std::string> out;
  for (auto k = keys.begin(); k != keys.end(); ++k)
    if (k.value().size() > 1)
      out.push_back("Alt+" + QString(k.key().toUpper()).toStdString() + " is given to " + k.value().join(" and ").toStdString());
  return out;
}

// Whether text gives an access key (an "&" before a character, "&&" being a plain "&").
inline bool HasAccessKey(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return true;
    ++i;
  }
  return false;
}

// Every command button shown has an access key: a push or tool button whose words hold a
// letter or a figure (or a key of its own). Enter reaches the default button, Escape the one that cancels or
// closes and F1 Help, so those three may do without, and so may a one-key position button
// (its key is typed in the load table). A button that is a part of another
// control (a calendar's month and year) is that control's.
inline std::vector<std::string> CommandKeyFaults(QWidget* window, const QSet<QAbstractButton*>& defaults) {
  std::vector<std::string> out;
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (b->window() != window || !b->isVisible()) continue;
    if (qobject_cast<QPushButton*>(b) == nullptr && qobject_cast<QToolButton*>(b) == nullptr) continue;
    bool part = false;
    for (QWidget* p = b->parentWidget(); p != nullptr && p != window; p = p->parentWidget())
      if (!HoldsControls(p)) part = true;
    if (part) continue;
    const QString words = QString(b->text()).remove(QLatin1Char('&')).trimmed();
    if (std::none_of(words.begin(), words.end(), [](QChar c) { return c.isLetterOrNumber(); })) continue;
    if (auto* push = qobject_cast<QPushButton*>(b); push != nullptr && (push->isDefault() || defaults.contains(b))) continue;
    if (words == "Cancel" || words == "Close" || words == "Help") continue;
    // A load-position button whose key the load table beside it takes typed ("A" gives way
    // to Apply's Alt+A).
    if (words.size() == 1 && b->toolTip().contains("position")) continue;
    // A key of its own (a letter that cannot be typed, figures the keypad already takes)
    // serves as well.
    if (!HasAccessKey(b->text()) && b->shortcut().isEmpty()) out.push_back(ControlName(b) + " has no access key");
  }
  return out;
}

// What the window asks of the window manager's frame: a dialog (any window the walk
// brings up) is never offered a minimise or maximise button. A frame whose flags name no
// button at all is left to the window manager, which then offers every one.
inline std::vector<std::string> FrameFaults(QWidget* window) {
  std::vector<std::string> out;
  const Qt::WindowFlags f = window->windowFlags();
  const Qt::WindowType type = window->windowType();
  if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || (f & Qt::FramelessWindowHint)) return out;
  if (f & Qt::WindowMinimizeButtonHint) out.push_back("its frame offers a minimise button");
  if (f & Qt::WindowMaximizeButtonHint) out.push_back("its frame offers a maximise button");
  if ((f & Qt::CustomizeWindowHint) && !(f & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)))
    out.push_back("its frame names no button, so the window manager offers every one (minimise and maximise too)");
  return out;
}

// The buttons whose words do not fit them as shown: a button narrower than its own text
// (its access key's mark left out), measured in its font, shows that text cut.
inline std::vector<std::string> CutTextFaults(QWidget* window) {
  std::vector<std::string> out;
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (b->window() != window || !b->isVisible() || b->text().isEmpty()) continue;
    if (qobject_cast<QTabBar*>(b->parentWidget()) != nullptr) continue;
    const QString text = QString(b->text()).replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace(QChar(1), QChar('&'));
    const int need = b->fontMetrics().horizontalAdvance(text);
    if (b->width() < need)
      out.push_back(ControlName(b) + " shows its words cut (" + std::to_string(b->width()) + " of the " + std::to_string(need) +
                    " pixels they take)");
  }
  return out;
}

// A field a user types or picks in: a text box, a drop-down list, a spin box.
inline bool IsField(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) != nullptr || qobject_cast<const QComboBox*>(w) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(w) != nullptr || qobject_cast<const QTextEdit*>(w) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(w) != nullptr;
}

// The keys (lower case) that controls shown in window give, other than by skip; with
// enabledOnly, only those of controls that take their key now (a field's label when its field
// is on).
inline QString KeysShown(QWidget* window, const QWidget* skip, bool enabledOnly = false) {
  QString keys;
  const auto take = [&keys](const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
      if (text[i] != QLatin1Char('&')) continue;
      if (text[i + 1] != QLatin1Char('&')) {
        keys += text[i + 1].toLower();
        return;
      }
      ++i;
    }
  };
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w == skip || w->window() != window || !w->isVisible() || (enabledOnly && !w->isEnabled())) continue;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) take(b->text());
    if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && l->buddy() != nullptr && (!enabledOnly || l->buddy()->isEnabled()))
      take(l->text());
    if (auto* g = qobject_cast<QGroupBox*>(w); g != nullptr && g->isCheckable()) take(g->title());
    if (auto* t = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < t->count(); ++i)
        if (!enabledOnly || t->isTabEnabled(i)) take(t->tabText(i));
  }
  return keys;
}

// The letters a to z that no control of window takes as its access key now.
inline QString FreeAltLetters(QWidget* window) {
  const QString taken = KeysShown(window, nullptr, true);
  QString free;
  for (char c = 'a'; c <= 'z'; ++c)
    if (!taken.contains(QLatin1Char(c))) free += QLatin1Char(c);
  return free;
}

// What a text field holds ("" for other widgets).
inline QString FieldText(const QWidget* w) {
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
  if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->toPlainText();
  return {};
}

// The text fields of window under within (the window when null) that take typing now.
inline std::vector<QWidget*> TypingFields(QWidget* window, QWidget* within = nullptr) {
  std::vector<QWidget*> out;
  for (QWidget* w : (within != nullptr ? within : window)->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisible() || !w->isEnabled()) continue;
    if (auto* e = qobject_cast<QLineEdit*>(w); e != nullptr && !e->isReadOnly()) out.push_back(w);
    if (auto* m = qobject_cast<QPlainTextEdit*>(w); m != nullptr && !m->isReadOnly()) out.push_back(w);
    if (auto* t = qobject_cast<QTextEdit*>(w); t != nullptr && !t->isReadOnly()) out.push_back(w);
  }
  return out;
}

// An access key that no control takes never types its letter: each text field of window
// (under within) given the keyboard, its text selected, and Alt with each free letter pressed
// keeps its text. The keyboard goes back where it was.
inline std::vector<std::string> AltKeyTypingFaults(QWidget* window, QWidget* within = nullptr) {
  std::vector<std::string> out;
  QPointer<QWidget> start = QApplication::focusWidget();
  const QString free = FreeAltLetters(window);
  for (QWidget* field : TypingFields(window, within)) {
    field->setFocus(Qt::TabFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(field)) e->selectAll();
    Settle();
    if (QApplication::focusWidget() != field) continue;  // a field that hands the keyboard on
    const QString before = FieldText(field);
    for (QChar c : free) {
      if (QApplication::focusWidget() != field) break;
      QTest::keyClick(field, static_cast<Qt::Key>(c.toUpper().unicode()), Qt::AltModifier);
    }
    Settle();
    if (FieldText(field) != before)
      out.push_back("Alt+" + free.toUpper().toStdString() + " (keys of no control) typed into " + ControlName(field) + ": \"" +
                    FieldText(field).toStdString() + "\"");
  }
  if (!start.isNull()) start->setFocus(Qt::OtherFocusReason);
  Settle();
  return out;
}

// A field's label takes the keyboard to its field by an access key. The label of a field is
// found as a user finds it, by where it stands: words ending within a short reach to the left
// of the field, on its row, with nothing between them (words just after another field that end
// without a colon finish that field's label instead). Such a label has the field as its
// buddy and an access key, unless every letter and figure of its words is already a key of a
// control shown with it.
inline std::vector<std::string> FieldLabelFaults(QWidget* window) {
  std::vector<std::string> out;
  std::vector<QWidget*> shown;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->window() == window && w->isVisible() && !w->visibleRegion().isEmpty()) shown.push_back(w);
  const auto box = [window](const QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
  for (QWidget* lw : shown) {
    auto* label = qobject_cast<QLabel*>(lw);
    const QString words = label != nullptr ? QString(label->text()).remove(QLatin1Char('&')).trimmed() : QString();
    if (label == nullptr || words.isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) continue;
    if (std::none_of(words.begin(), words.end(), [](QChar c) { return c.isLetter(); })) continue;
    const QRect l = box(label);
    // The nearest control to the right on the label's row, within 40 pixels of its words' end.
    const int wordsEnd = l.left() + label->contentsRect().left() + label->fontMetrics().horizontalAdvance(words);
    QWidget* next = nullptr;
    for (QWidget* w : shown) {
      if (w == label || w->isAncestorOf(label) || label->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus)) continue;
      if (!IsField(w) && qobject_cast<QAbstractButton*>(w) == nullptr && qobject_cast<QLabel*>(w) == nullptr) continue;
      const QRect r = box(w);
      if (r.left() < l.right() - 2 || r.top() > l.center().y() || r.bottom() < l.center().y()) continue;
      if (next == nullptr || r.left() < box(next).left()) next = w;
    }
    if (next == nullptr || !IsField(next) || box(next).left() - wordsEnd > 200) continue;
    // Words close after a field that end without a colon ("% Dead") finish that field's label.
    const bool afterField = std::any_of(shown.begin(), shown.end(), [&](QWidget* w) {
      const QRect r = box(w);
      return w != label && IsField(w) && r.right() <= l.left() + 2 && l.left() - r.right() < 40 && r.top() <= l.center().y() &&
             r.bottom() >= l.center().y();
    });
    if (afterField && !words.endsWith(QLatin1Char(':'))) continue;
    QWidget* buddy = label->buddy();
    while (buddy != nullptr && buddy->focusProxy() != nullptr) buddy = buddy->focusProxy();
    QWidget* field = next;
    while (field->focusProxy() != nullptr) field = field->focusProxy();
    const std::string name = "the label \"" + words.toStdString() + "\"";
    if (buddy != field && !(buddy != nullptr && buddy->isAncestorOf(field))) {
      out.push_back(name + " does not take the keyboard to its field " + ControlName(next));
      continue;
    }
    if (HasAccessKey(label->text())) continue;
    const QString taken = KeysShown(window, label);
    if (std::any_of(words.begin(), words.end(), [&](QChar c) { return c.isLetterOrNumber() && !taken.contains(c.toLower()); }))
      out.push_back(name + " has no access key");
  }
  return out;
}

// A message that names a field gives that field the keyboard and shows it. The fields it
// names are the buddies of window's labels whose words (the access key's mark and the colon
// left out) it holds as whole words, in any case, quoted or not. "" when it holds or when the
// message names no field of window.
inline std::vector<std::pair<QWidget*, QString>> FieldsNamedIn(QWidget* window, const QString& message) {
  std::vector<std::pair<QWidget*, QString>> out;
  for (QLabel* l : window->findChildren<QLabel*>()) {
    if (l->buddy() == nullptr || l->window() != window) continue;
    const QString words = QString(l->text()).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
    if (words.isEmpty()) continue;
    const QRegularExpression whole(QStringLiteral("\\b") + QRegularExpression::escape(words) + QStringLiteral("\\b"),
                                   QRegularExpression::CaseInsensitiveOption);
    if (!whole.match(QString(message).replace(QLatin1Char('\n'), QLatin1Char(' '))).hasMatch()) continue;
    QWidget* field = l->buddy();
    while (field->focusProxy() != nullptr) field = field->focusProxy();
    out.emplace_back(field, words);
  }
  return out;
}

inline std::string NamedFieldFault(QWidget* window, const QString& message) {
  std::vector<QWidget*> named;
  QStringList names;
  for (const auto& [field, words] : FieldsNamedIn(window, message)) {
    named.push_back(field);
    names << words;
  }
  if (named.empty()) return "";
  QWidget* now = QApplication::focusWidget();
  const bool given = std::any_of(named.begin(), named.end(), [now](QWidget* f) { return now != nullptr && (now == f || f->isAncestorOf(now)); });
  const std::string what = "the message names the field \"" + names.join("\" / \"").toStdString() + "\"";
  if (!given) return what + " but the keyboard is in " + ControlName(now);
  const std::string seen = SeenFault(window, now);
  return seen.empty() ? "" : what + ", which has the keyboard: " + seen;
}

// The rules of the Tab walk on what window shows now: every stop reached both ways, each
// choice of radio buttons reached once on its ticked button.
inline std::vector<std::string> TabFaults(QWidget* window) {
  std::vector<std::string> out;
  QWidget* start = QApplication::focusWidget();
  for (bool forward : {true, false}) {
    if (start != nullptr && start->window() == window) start->setFocus(Qt::OtherFocusReason);
    Settle();
    // The stops the window shows as the walk sets out: a control that comes up on the way
    // (a table's own buttons) is asked for only when it is there from the start, and one
    // that the way turns off (a command on the current row) is not asked for. One that goes
    // as the keyboard nears it is missed.
    std::vector<QPointer<QWidget>> stops;
    for (QWidget* w : TabStops(window)) stops.emplace_back(w);
    const TTabWalk walk = WalkTabs(window, forward);
    const std::string way = forward ? "Tab" : "Shift+Tab";
    for (const std::string& f : walk.faults) out.push_back(way + ": " + f);
    for (const std::string& f : walk.keyFaults)
      if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
    if (!walk.faults.empty()) continue;
    for (QWidget* w : stops)
      if (w != nullptr && !walk.reached.contains(w) && !walk.disabledOnTheWay.contains(w)) out.push_back(way + " never reaches " + ControlName(w));
    for (const auto& choice : Choices(window)) {
      QStringList stops;
      QRadioButton* ticked = nullptr;
      for (QRadioButton* r : choice) {
        if (walk.reached.contains(r)) stops << r->text();
        if (r->isChecked()) ticked = r;
      }
      const std::string names = ControlName(choice.front()) + " ...";
      if (stops.size() != 1)
        out.push_back(way + " stops " + std::to_string(stops.size()) + " times in the choice of " + names + " (" +
                      stops.join(", ").toStdString() + ")");
      else if (ticked != nullptr && !walk.reached.contains(ticked))
        out.push_back(way + " lands on " + stops.front().toStdString() + ", not on the ticked " +
                      ticked->text().toStdString());
    }
  }
  if (start != nullptr && start->window() == window) start->setFocus(Qt::OtherFocusReason);
  Settle();
  return out;
}

}  // namespace txtest
