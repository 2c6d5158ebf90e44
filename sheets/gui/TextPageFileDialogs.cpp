#include "sheets/gui/TextPageFileDialogs.h"

#include <QFileDialog>

#include "core/gui/QtConvert.h"
#include "sheets/pages/TextPageFiles.h"

void InstallTextPageFileDialogs(std::function<QWidget*()> parent) {
  TTextPageFileDialogs& d = TextPageFileDialogs();
  d.AskOpen = [parent](const std::string& folder) {
    // A name that does not exist yet is accepted (the page starts a new file), after the
    // dialog has asked.
    QFileDialog dlg(parent ? parent() : nullptr, QStringLiteral("Read text from disk"), Q(folder),
                    QStringLiteral("Text files (*.TXT *.txt);;All files (*)"));
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::AnyFile);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::string();
    return dlg.selectedFiles().first().toStdString();
  };
  d.AskSave = [parent](const std::string& folder, const std::string& proposed) {
    QFileDialog dlg(parent ? parent() : nullptr, QStringLiteral("Save text to disk"), Q(folder),
                    QStringLiteral("All files (*.txt)"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // The page asks before it overwrites a file, once.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.selectFile(Q(proposed));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::string();
    return dlg.selectedFiles().first().toStdString();
  };
}
