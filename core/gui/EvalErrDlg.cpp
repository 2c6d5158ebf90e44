#include "core/gui/EvalErrDlg.h"

#include <QApplication>
#include <QPointer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/expr/ExprContext.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/DlgGlyphs.h"
#include "core/gui/HelpTopics.h"

const char* const TEvalErrDlg::BadCharStyle =
    "color:#c00000; background-color:#ffffff; text-decoration:underline; font-size:x-large;";

namespace {

// Text as it shows: a blank, a tab, a control or an invisible format character gets a sign
// that can be seen.
QString Visible(const QString& text) {
  QString out;
  for (const QChar c : text) {
    if (c == QChar(' ')) {
      out += QChar(0x2423);  // open box
    } else if (c == QChar('\t')) {
      out += QChar(0x2192);  // arrow
    } else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c.isSpace()) {
      out += QStringLiteral("[U+%1]").arg(static_cast<int>(c.unicode()), 4, 16, QChar('0')).toUpper();
    } else {
      out += c;
    }
  }
  return out;
}

// The message as rich text: everything escaped; the part the evaluator marks with <B>..</B>
// (the character it stopped at) stands out from the bold message: red on white, underlined,
// larger, with any blank in it made visible.
QString MessageHtml(const std::string& message) {
  const QString text = QString::fromStdString(message);
  const int open = text.indexOf(QStringLiteral("<B>"), 0, Qt::CaseInsensitive);
  const int close = open < 0 ? -1 : text.indexOf(QStringLiteral("</B>"), open + 3, Qt::CaseInsensitive);
  if (open < 0 || close < 0) return text.toHtmlEscaped();
  const QString marked = text.mid(open + 3, close - open - 3);
  return text.left(open).toHtmlEscaped() + QStringLiteral("<span style=\"") + QString::fromLatin1(TEvalErrDlg::BadCharStyle) + QStringLiteral("\">") +
         Visible(marked).toHtmlEscaped() + QStringLiteral("</span>") + text.mid(close + 4).toHtmlEscaped();
}

}  // namespace

TEvalErrDlg::TEvalErrDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("TEvalErrDlg");
  setWindowTitle("Please correct error in expression");
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  SetDefFont(this);

  lbWhere = new QLabel(this);
  lbWhere->setObjectName("lbWhere");
  lbWhere->setTextFormat(Qt::PlainText);
  lbWhere->setWordWrap(true);
  lbWhere->hide();

  pnErrorMsg = new QLabel(this);
  pnErrorMsg->setObjectName("pnErrorMsg");
  pnErrorMsg->setTextFormat(Qt::RichText);
  pnErrorMsg->setWordWrap(true);
  pnErrorMsg->setAlignment(Qt::AlignCenter);
  pnErrorMsg->setMargin(6);
  pnErrorMsg->setAutoFillBackground(true);
  QPalette pal = pnErrorMsg->palette();
  pal.setColor(QPalette::Window, QColor(255, 255, 0));
  pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
  pnErrorMsg->setPalette(pal);
  QFont bold = pnErrorMsg->font();
  bold.setBold(true);
  pnErrorMsg->setFont(bold);

  ExprLine = new QLineEdit(this);
  ExprLine->setObjectName("ExprLine");

  btHelp = new QPushButton("Help", this);
  btHelp->setObjectName("btHelp");
  btHelp->setAutoDefault(false);
  btOK = new QPushButton("OK", this);
  btOK->setObjectName("btOK");
  btOK->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btHelp);
  buttons->addStretch(1);
  buttons->addWidget(btOK);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->addWidget(lbWhere);
  layout->addWidget(pnErrorMsg);
  layout->addWidget(ExprLine);
  layout->addLayout(buttons);

  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btHelp, &QPushButton::clicked, this, [] { OpenHelpTopic(HelpContext); });
}

void TEvalErrDlg::Setup(const std::string& message, const std::string& text, int maxLen, const std::string& where) {
  pnErrorMsg->setText(MessageHtml(message));
  lbWhere->setText(QString::fromStdString(where));
  lbWhere->setVisible(!where.empty());
  ExprLine->setMaxLength(maxLen > 0 ? maxLen : 32767);
  ExprLine->setText(QString::fromStdString(text));
  ExprLine->selectAll();
  // The client is as wide as the widest of: the edit's needs (its text or its full length)
  // + 6, the caption with the title bar's buttons, the message on one line (up to a limit,
  // beyond which it wraps), the name of the field; never narrower than the buttons. The edit
  // is 10 less than the client.
  const QFontMetrics fm(ExprLine->font());
  const int chars = maxLen > 0 ? std::min(maxLen, 80) : static_cast<int>(text.size());
  const int needed = std::max(fm.horizontalAdvance(ExprLine->text()),
                              fm.horizontalAdvance(QString(chars, QChar('0')))) +
                     16;
  // Title bars draw the caption in bold, and a desktop's title font is often larger than the
  // application's: the caption is measured in the bold of the larger font, a fifth wider.
  QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  if (QApplication::font().pointSizeF() > titleFont.pointSizeF()) titleFont.setPointSizeF(QApplication::font().pointSizeF());
  titleFont.setBold(true);
  const int caption = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) * 6 / 5 + kTitleBarButtons;
  const QFontMetrics msgFm(pnErrorMsg->font());
  const QString plainMessage = QString::fromStdString(message).remove(QStringLiteral("<B>"), Qt::CaseInsensitive)
                                   .remove(QStringLiteral("</B>"), Qt::CaseInsensitive);
  const int messageWidth =
      std::min(kMaxMessageWidth, msgFm.horizontalAdvance(plainMessage) + 2 * pnErrorMsg->margin() + 24);
  const int whereWidth = where.empty() ? 0 : std::min(kMaxMessageWidth, QFontMetrics(lbWhere->font())
                                                                              .horizontalAdvance(lbWhere->text()) +
                                                                              16);
  const int client = std::max({needed + 6, btHelp->sizeHint().width() + btOK->sizeHint().width() + 30, caption,
                               messageWidth, whereWidth});
  ExprLine->setFixedWidth(client - 10);
  setFixedWidth(client);
  adjustSize();
  // The 32-pixel glyphs go on buttons at least 34 pixels high.
  SetButtonGlyph(btHelp, dgHelp);
  SetButtonGlyph(btOK, dgOK);
}

std::string TEvalErrDlg::Text() const { return ExprLine->text().toStdString(); }

void TEvalErrDlg::PlaceAt(const QWidget* mainWindow) {
  anchor_ = mainWindow ? const_cast<QWidget*>(mainWindow->window()) : nullptr;
  QRect area;
  if (anchor_) area = anchor_->frameGeometry();
  else if (const QScreen* screen = QGuiApplication::primaryScreen()) area = screen->availableGeometry();
  if (area.isEmpty()) return;
  // The whole dialog, its frame included, stands on the main window: its bottom-right
  // corner on the main window's, and never past the main window's left or top edge.
  const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
  const QSize whole = (isVisible() ? geometry().size() : size().expandedTo(sizeHint())) + frame;
  const int left = std::max(area.left(), area.right() - whole.width() + 1);
  const int top = std::max(area.top(), area.bottom() - whole.height() + 1);
  move(left, top);
}

void TEvalErrDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Once shown the frame is known: place again with it.
  if (anchor_) QTimer::singleShot(0, this, [this] { if (anchor_) PlaceAt(anchor_); });
}

void TEvalErrDlg::reject() { accept(); }

TEvalErrCorrector::TEvalErrCorrector(MainWindowProvider mainWindow)
    : mainWindow_(std::move(mainWindow)) {}

std::optional<std::string> TEvalErrCorrector::Correct(const std::string& message,
                                                      const std::string& text, int maxLen) {
  QWidget* main = mainWindow_ ? mainWindow_() : nullptr;
  // The box belongs to the window the user typed in (the calculator, an editor dialog
  // stays in front, with the box over it), else to the main window.
  QWidget* active = QApplication::activeWindow();
  QWidget* owner = active != nullptr && active != main ? active : main;
  const QPointer<QWidget> typedIn(active);
  TEvalErrDlg dlg(owner);
  dlg.Setup(message, text, maxLen, CurrentExprContext());
  dlg.PlaceAt(main);
  dlg.exec();
  if (typedIn != nullptr && typedIn != main) {
    typedIn->raise();
    typedIn->activateWindow();
  }
  return dlg.Text();
}
