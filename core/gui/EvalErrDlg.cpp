#include "core/gui/EvalErrDlg.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "core/gui/DialogHelpers.h"
#include "core/gui/DlgGlyphs.h"
#include "core/gui/HelpTopics.h"

namespace {

// The message as rich text: everything escaped except the bold tags the evaluator puts in.
QString MessageHtml(const std::string& message) {
  QString html = QString::fromStdString(message).toHtmlEscaped();
  html.replace("&lt;B&gt;", "<b>", Qt::CaseInsensitive);
  html.replace("&lt;/B&gt;", "</b>", Qt::CaseInsensitive);
  return html;
}

}  // namespace

TEvalErrDlg::TEvalErrDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("TEvalErrDlg");
  setWindowTitle("Please correct error in expression");
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  SetDefFont(this);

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
  layout->addWidget(pnErrorMsg);
  layout->addWidget(ExprLine);
  layout->addLayout(buttons);

  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btHelp, &QPushButton::clicked, this, [] { OpenHelpTopic(HelpContext); });
}

void TEvalErrDlg::Setup(const std::string& message, const std::string& text, int maxLen) {
  pnErrorMsg->setText(MessageHtml(message));
  ExprLine->setMaxLength(maxLen > 0 ? maxLen : 32767);
  ExprLine->setText(QString::fromStdString(text));
  ExprLine->selectAll();
  // The client is as wide as the edit needs (its text or its full length) + 6, the edit 10
  // less; never narrower than the buttons.
  const QFontMetrics fm(ExprLine->font());
  const int chars = maxLen > 0 ? std::min(maxLen, 80) : static_cast<int>(text.size());
  const int needed = std::max(fm.horizontalAdvance(ExprLine->text()),
                              fm.horizontalAdvance(QString(chars, QChar('0')))) +
                     16;
  const int client = std::max(needed + 6, btHelp->sizeHint().width() + btOK->sizeHint().width() + 30);
  ExprLine->setFixedWidth(client - 10);
  setFixedWidth(client);
  adjustSize();
  // The 32-pixel glyphs go on buttons at least 34 pixels high.
  SetButtonGlyph(btHelp, dgHelp);
  SetButtonGlyph(btOK, dgOK);
}

std::string TEvalErrDlg::Text() const { return ExprLine->text().toStdString(); }

void TEvalErrDlg::PlaceAt(const QWidget* mainWindow) {
  QRect area;
  if (mainWindow) area = mainWindow->window()->frameGeometry();
  else if (const QScreen* screen = QGuiApplication::primaryScreen()) area = screen->availableGeometry();
  if (area.isEmpty()) return;
  const QSize size = frameGeometry().size().expandedTo(sizeHint());
  move(area.right() - size.width() + 1, area.bottom() - size.height() + 1);
}

void TEvalErrDlg::reject() { accept(); }

TEvalErrCorrector::TEvalErrCorrector(MainWindowProvider mainWindow)
    : mainWindow_(std::move(mainWindow)) {}

std::optional<std::string> TEvalErrCorrector::Correct(const std::string& message,
                                                      const std::string& text, int maxLen) {
  QWidget* main = mainWindow_ ? mainWindow_() : nullptr;
  TEvalErrDlg dlg(main);
  dlg.Setup(message, text, maxLen);
  dlg.PlaceAt(main);
  dlg.exec();
  return dlg.Text();
}
