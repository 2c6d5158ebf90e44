/*
 * Connects the program's shell-open hook and printer list to Qt. A target becomes a URL and goes
 * to the desktop opener. When the desktop refuses a local file, a flag shared by the whole process
 * records it, and later local files are refused at once until the opener is replaced. Printers
 * come from QPrinterInfo, with the default printer's index as the current one.
 */
#include "core/gui/QtShellServices.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QUrl>
#include <utility>

#include "core/UserMessages.h"

namespace {

// The shell's convention: above 32 is success; 2 "file not found" for a failure.
constexpr int kOpened = 33;
constexpr int kNotOpened = 2;

// One opener for the whole process. While it is empty, Qt's QDesktopServices is used.
std::function<bool(const QUrl&)>& DesktopOpener() {
  static std::function<bool(const QUrl&)> opener;
  return opener;
}

// The desktop refused a local file once: it has no opener for files.
bool& NoFileOpener() {
  static bool none = false;
  return none;
}

QUrl UrlOf(const QString& target) {
  if (QFileInfo::exists(target)) return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
  const QUrl url(target, QUrl::StrictMode);
  // A one-letter scheme, such as the drive in "C:/notes.txt", is read as a path and not as a URL.
  if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1) return url;
  return QUrl::fromLocalFile(target);
}

}  // namespace

bool OpenUrlOnDesktop(const QUrl& url) {
  if (url.isLocalFile() && NoFileOpener()) return false;
  const bool opened = DesktopOpener() ? DesktopOpener()(url) : QDesktopServices::openUrl(url);
  // Only a local file that fails sets the flag. A web address that fails leaves it as it was.
  if (!opened && url.isLocalFile()) NoFileOpener() = true;
  return opened;
}

void SetDesktopUrlOpener(std::function<bool(const QUrl&)> opener) {
  DesktopOpener() = std::move(opener);
  NoFileOpener() = false;
}

void InstallQtShellServices() {
  SetShellOpenHook([](const std::string& target) {
    return OpenUrlOnDesktop(UrlOf(QString::fromStdString(target))) ? kOpened : kNotOpened;
  });
  SetPrinterListProvider([] {
    TPrinterList list;
    const QString def = QPrinterInfo::defaultPrinterName();
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
      // The index is taken before push_back, so it is the default printer's position. If the
      // default is not among the available printers, current is never set here.
      if (name == def) list.current = static_cast<int>(list.names.size());
      list.names.push_back(name.toStdString());
    }
    return list;
  });
}
