/*
 * Builds the calculator window around a TCalculatorModel. Each button and key first loads the
 * expression line into the model and calls one model operation, then Refresh redraws the register
 * list, the line, the Arc button's weight and the VAT hint from the model. The widgets hold no
 * state of their own; they are rebuilt from the model each time. Window place, height, decimal
 * places and VAT rate go back to AppSettings whenever the window loses activation or closes.
 */
#include "shell/gui/CalculatorForm.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/gui/HelpKey.h"
#include "core/UserMessages.h"
#include "core/gui/DialogHelpers.h"
#include "core/text/NumberFormat.h"
#include "shell/settings/SettingsVars.h"

namespace {
constexpr int kMinHeight = 330;
constexpr int kMaxHeight = 800;
// The decimal-place buttons in left-to-right order: first the "full" choice, then fixed place
// counts, each of which is also reachable with Ctrl and its figure.
constexpr int kDecimalChoices[] = {CalcFullDecimals, 0, 1, 2, 3, 4, 5};

std::string Std(const QString& s) { return s.toStdString(); }
}  // namespace

// The model starts from the saved VAT rate and decimal places. The keypad grid has columns 0..4,
// with the operators in column 3 and the trigonometric buttons, Arc and RM in column 4.
TCalculatorForm::TCalculatorForm(QWidget* mainForm)
    // A window of its own with a title and a close box; never minimised or maximised apart
    // from the program.
    : QWidget(mainForm, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint),
      model_(AppSettings.CalcVATRate, AppSettings.Places.CalcDP), mainForm_(mainForm) {
  setObjectName(QStringLiteral("Calculator"));
  setWindowTitle(QStringLiteral("CALCULATOR"));
  setProperty(kHelpTopicProperty, 100054);
  SetDefFont(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  expr_ = new QLineEdit(this);
  expr_->setObjectName(QStringLiteral("Expr"));
  expr_->installEventFilter(this);
  // The model follows every edit, so the buttons and keys work on what is typed.
  connect(expr_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.SetExpression(Std(text)); });
  layout->addWidget(expr_);
  register_ = new QListWidget(this);
  register_->setObjectName(QStringLiteral("lbRegister"));
  register_->installEventFilter(this);
  // The Monospace hint makes font matching fall back to a fixed-pitch face when Courier New is
  // missing; the point size follows the dialog font.
  QFont mono(QStringLiteral("Courier New"));
  mono.setStyleHint(QFont::Monospace);
  mono.setPointSizeF(font().pointSizeF());
  register_->setFont(mono);
  // Only a row the user picks changes the model's highlight; rows set while Refresh rebuilds the
  // list are ignored through refreshing_.
  connect(register_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!refreshing_ && row != model_.Highlight()) model_.SetHighlight(row);
  });
  layout->addWidget(register_, 1);

  auto* keys = new QGridLayout;
  keys->setSpacing(3);
  layout->addLayout(keys);
  const auto place = [&](QPushButton* b, int r, int c, int span = 1) { keys->addWidget(b, r, c, 1, span); };
  // Digits 7 8 9 / 4 5 6 / 1 2 3 / 0 and the decimal separator.
  for (int d = 0; d <= 9; ++d) {
    auto* b = AddButton(QStringLiteral("bt%1").arg(d), QStringLiteral("&%1").arg(d));
    connect(b, &QPushButton::clicked, this, [this, d] { Input(std::to_string(d)); });
    // The phone-pad layout is worked out by arithmetic: d = 7 gives row 2 - 6/3 = 0, column 0, and
    // d = 3 gives row 2, column 2; 0 sits at row 3.
    if (d == 0)
      place(b, 3, 0);
    else
      place(b, 2 - (d - 1) / 3, (d - 1) % 3);
  }
  const QString sep(QChar::fromLatin1(DecimalSeparator()));
  auto* point = AddButton(QStringLiteral("btPoint"), QStringLiteral("&") + sep);
  connect(point, &QPushButton::clicked, this, [this] { Input(std::string(1, DecimalSeparator())); });
  place(point, 3, 1);
  auto* pi = AddButton(QStringLiteral("btPi"), QString(QChar(0x03C0)), QStringLiteral("pi (Alt+P)"));
  // The Greek letter cannot be typed: Alt+P stands for it.
  pi->setShortcut(QKeySequence(Qt::ALT | Qt::Key_P));
  connect(pi, &QPushButton::clicked, this, [this] { Input("pi"); });
  place(pi, 3, 2);
  const char* ops[] = {"+", "-", "x", "/", "^"};
  const char* opNames[] = {"btPlus", "btMinus", "btTimes", "btDivide", "btPower"};
  for (int i = 0; i < 5; ++i) {
    auto* b = AddButton(QString::fromLatin1(opNames[i]), QStringLiteral("&") + QString::fromLatin1(ops[i]));
    const std::string op = ops[i];
    connect(b, &QPushButton::clicked, this, [this, op] { Input(op); });
    // The five operators run down column 3, in rows 0 to 4.
    place(b, i < 4 ? i : 4, 3);
  }
  const char* trig[] = {"Sin", "Cos", "Tan"};
  for (int i = 0; i < 3; ++i) {
    // Cos takes its access key from o because &C belongs to the clear button; each button passes
    // the lower-case function name to the model.
    auto* b = AddButton(QStringLiteral("bt") + QString::fromLatin1(trig[i]), QString::fromLatin1(i == 1 ? "C&os" : i == 0 ? "&Sin" : "&Tan"),
                        QStringLiteral("Angle in degrees"));
    const std::string name = QString::fromLatin1(trig[i]).toLower().toStdString();
    connect(b, &QPushButton::clicked, this, [this, name] { Trig(name); });
    place(b, i, 4);
  }
  auto* arc = AddButton(QStringLiteral("btArc"), QStringLiteral("&Arc"));
  connect(arc, &QPushButton::clicked, this, [this] {
    model_.ToggleArc();
    Refresh();
  });
  place(arc, 3, 4);
  auto* clr = AddButton(QStringLiteral("btClr"), QStringLiteral("&C"));
  connect(clr, &QPushButton::clicked, this, [this] {
    model_.ClearExpression();
    Refresh();
  });
  place(clr, 4, 0);
  auto* cm = AddButton(QStringLiteral("btClear"), QStringLiteral("C&M"), QStringLiteral("Clear register"));
  connect(cm, &QPushButton::clicked, this, [this] {
    model_.ClearRegister();
    Refresh();
  });
  place(cm, 4, 1);
  auto* eq = AddButton(QStringLiteral("btEquals"), QStringLiteral("&="));
  connect(eq, &QPushButton::clicked, this, [this] { EqualsClick(); });
  place(eq, 4, 2);
  auto* rm = AddButton(QStringLiteral("btRecall"), QStringLiteral("&RM"), QStringLiteral("Recall highlighted result"));
  connect(rm, &QPushButton::clicked, this, [this] {
    model_.RecallResult();
    Refresh();
  });
  place(rm, 4, 4);
  auto* hash = AddButton(QStringLiteral("sbRecallExpr"), QStringLiteral("#"), QStringLiteral("Recall last expression"));
  connect(hash, &QPushButton::clicked, this, [this] {
    model_.RecallExpression();
    Refresh();
  });
  place(hash, 5, 0);
  auto* vat = AddButton(QStringLiteral("btVAT"), QStringLiteral("&VAT"));
  connect(vat, &QPushButton::clicked, this, [this] { VatClick(); });
  place(vat, 5, 1);
  auto* close = AddButton(QStringLiteral("btQuit"), QStringLiteral("Clos&e"));
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  place(close, 5, 3, 2);

  auto* dp = new QHBoxLayout;
  dp->setSpacing(2);
  for (int d : kDecimalChoices) {
    const bool full = d == CalcFullDecimals;
    // The figures' access keys are the keypad's: Ctrl and the figure choose the places.
    auto* b = AddButton(full ? QStringLiteral("sbDPF") : QStringLiteral("sbDP%1").arg(d),
                        full ? QStringLiteral(" &F") : QString::number(d),
                        full ? QStringLiteral("Decimal places: full") : QStringLiteral("Decimal places (Ctrl+%1)").arg(d));
    // Qt::Key_0 + d names the figure key, so d = 3 gives Ctrl+3.
    if (!full) b->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + d)));
    b->setCheckable(true);
    connect(b, &QPushButton::clicked, this, [this, d] { SetDecimals(d); });
    dp->addWidget(b);
  }
  layout->addLayout(dp);
  SetDecimals(model_.Decimals());
}

// Buttons never take focus, so typing stays in the expression line or the register list, where the
// event filter sees it; with autoDefault off, no button claims Return.
QPushButton* TCalculatorForm::AddButton(const QString& name, const QString& caption, const QString& hint) {
  auto* b = new QPushButton(caption, this);
  b->setObjectName(name);
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  b->setMinimumWidth(40);
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

QPushButton* TCalculatorForm::Button(const QString& name) const { return findChild<QPushButton*>(name); }

// Each operation first loads the line into the model so that it works on exactly the text shown;
// afterwards Refresh writes the model's result back.
void TCalculatorForm::Input(const std::string& text) {
  model_.SetExpression(Std(expr_->text()));
  model_.Append(text);
  Refresh();
}

void TCalculatorForm::Trig(const std::string& name) {
  model_.SetExpression(Std(expr_->text()));
  model_.AppendTrig(name);
  Refresh();
}

// The window is redrawn before the warning appears, so while the box is up it shows the model's
// state, including the kept line.
void TCalculatorForm::EqualsClick() {
  model_.SetExpression(Std(expr_->text()));
  const bool ok = model_.Equals();
  Refresh();
  if (!ok) WarningBox("The line cannot be worked out", model_.LastError(), "Nothing was added to the register");
}

void TCalculatorForm::VatClick() {
  model_.SetExpression(Std(expr_->text()));
  const bool ok = model_.AddVat();
  Refresh();
  if (!ok) WarningBox("The line cannot be worked out", model_.LastError(), "Nothing was added to the register");
}

// The buttons are marked from model_.Decimals() after it is set, so they show the count the model
// kept: that button is checked, bold and 15 px, and the others are plain at 12 px.
void TCalculatorForm::SetDecimals(int decimals) {
  model_.SetDecimals(decimals);
  for (int d : kDecimalChoices) {
    QPushButton* b = Button(d == CalcFullDecimals ? QStringLiteral("sbDPF") : QStringLiteral("sbDP%1").arg(d));
    const bool chosen = d == model_.Decimals();
    b->setChecked(chosen);
    QFont f = b->font();
    f.setPixelSize(chosen ? 15 : 12);
    f.setBold(chosen);
    b->setFont(f);
  }
  expr_->setFocus();
}

// Both clear() and setCurrentRow emit currentRowChanged. The refreshing_ flag stops these signals
// from being written back as a user's choice; otherwise the row -1 reported by clear() would drop
// the highlight.
void TCalculatorForm::Refresh() {
  const auto& lines = model_.Register();
  refreshing_ = true;
  {
    register_->clear();
    for (const auto& line : lines) {
      auto* item = new QListWidgetItem(QString::fromStdString(line), register_);
      item->setToolTip(item->text());
    }
  }
  // A highlight of -1 leaves no row current, and nothing is scrolled.
  register_->setCurrentRow(model_.Highlight());
  if (model_.Highlight() >= 0) register_->scrollToItem(register_->currentItem());
  refreshing_ = false;
  expr_->setText(QString::fromStdString(model_.Expression()));
  expr_->end(false);
  expr_->setFocus();
  QPushButton* arc = Button(QStringLiteral("btArc"));
  QFont f = arc->font();
  f.setBold(model_.ArcDown());
  arc->setFont(f);
  Button(QStringLiteral("btVAT"))->setToolTip(QString::fromStdString(model_.VatHint()));
}

// Named keys are handled first. After that, a single typed character is upper-cased, so c and C
// match, and it clicks the button it stands for. Any other character, digits and operators
// included, returns false and reaches the line as typed.
bool TCalculatorForm::FormKey(QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      // The line is saved first because Refresh rewrites it from the model after the highlight
      // moves one row up or down.
      model_.SetExpression(Std(expr_->text()));
      model_.MoveHighlight(key->key() == Qt::Key_Up ? -1 : 1);
      Refresh();
      return true;
    case Qt::Key_F11:
      InfoDlg("Torvex calculator. It is supplied as it is: check every figure you take from it.");
      expr_->setFocus();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      EqualsClick();
      return true;
    case Qt::Key_Escape:
      close();
      return true;
    default: break;
  }
  const QString t = key->text();
  if (t.size() != 1) return false;
  const QChar c = t[0].toUpper();
  const auto click = [this](const char* name) {
    Button(QString::fromLatin1(name))->click();
    return true;
  };
  switch (c.unicode()) {
    case 'C': return click("btCos");
    case 'S': return click("btSin");
    case 'T': return click("btTan");
    case 'V': return click("btVAT");
    case 'M': return click("btClear");
    case 'R': return click("btRecall");
    case 'A': return click("btArc");
    case '#': return click("sbRecallExpr");
    case '=': EqualsClick(); return true;
    default: return false;
  }
}

// Only the expression line and the register list carry this filter; since the buttons never take
// focus, keys can only arrive at these two.
bool TCalculatorForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == expr_ || watched == register_))
    if (FormKey(static_cast<QKeyEvent*>(event))) return true;
  return QWidget::eventFilter(watched, event);
}

// The width is fixed to the layout's hint, and the saved height is clamped to 330..800, so a saved
// height of 900 becomes 800. The register is redrawn on every show.
void TCalculatorForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  const int width = sizeHint().width();
  setMinimumSize(width, kMinHeight);
  setMaximumSize(width, kMaxHeight);
  setGeometry(AppSettings.Places.CalcLeft, AppSettings.Places.CalcTop, width,
              std::clamp(AppSettings.Places.CalcHeight, kMinHeight, kMaxHeight));
  Refresh();
}

// Gaining activation re-checks the window's place against the main form and renews the VAT hint.
// Losing it saves the place, so the settings stay current even while the window sits in the
// background.
void TCalculatorForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    if (mainForm_) CheckPos(this, mainForm_);
    Button(QStringLiteral("btVAT"))->setToolTip(QString::fromStdString(model_.VatHint()));
  } else {
    KeepPlace();
  }
}

void TCalculatorForm::closeEvent(QCloseEvent* event) {
  KeepPlace();
  QWidget::closeEvent(event);
}

void TCalculatorForm::KeepPlace() {
  AppSettings.Places.CalcLeft = x();
  AppSettings.Places.CalcTop = y();
  AppSettings.Places.CalcHeight = height();
  AppSettings.Places.CalcDP = model_.Decimals();
  AppSettings.CalcVATRate = model_.VatRate();
}

// The static QPointer becomes null once the form is destroyed (for instance with its main form),
// and the next call then makes a fresh form. Otherwise the same form, with its model and register,
// is shown again and brought to the front.
TCalculatorForm* ShowCalculator(QWidget* mainForm) {
  static QPointer<TCalculatorForm> calculator;
  if (!calculator) calculator = new TCalculatorForm(mainForm);
  calculator->show();
  calculator->raise();
  calculator->activateWindow();
  return calculator;
}
