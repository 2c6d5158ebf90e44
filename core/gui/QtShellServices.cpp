#include "core/gui/QtShellServices.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QUrl>

#include "core/UserMessages.h"

namespace {

// The shell's convention: above 32 is success; 2 "file not found" for a failure.
constexpr int kOpened = 33;
constexpr int kNotOpened = 2;

QUrl UrlOf(const QString& target) {
  if (QFileInfo::exists(target)) return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
  const QUrl url(target, QUrl::StrictMode);
  if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1) return url;
  return QUrl::fromLocalFile(target);
}

}  // namespace

void InstallQtShellServices() {
  SetShellOpenHook([](const std::string& target) {
    return QDesktopServices::openUrl(UrlOf(QString::fromStdString(target))) ? kOpened : kNotOpened;
  });
  SetPrinterListProvider([] {
    TPrinterList list;
    const QString def = QPrinterInfo::defaultPrinterName();
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
      if (name == def) list.current = static_cast<int>(list.names.size());
      list.names.push_back(name.toStdString());
    }
    return list;
  });
}
