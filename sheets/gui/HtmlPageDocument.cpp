#include "sheets/gui/HtmlPageDocument.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QUrl>

#include "platform/files/ReadNamedFile.h"
#include "sheets/print/HtmlPageLimits.h"
#include "sheets/print/HtmlSheet.h"

namespace {

// The most a picture may ask: its file, and its pixels once read.
constexpr std::size_t kMaxPictureFileBytes = std::size_t{16} << 20;
constexpr qint64 kMaxPicturePixels = 25'000'000;

// What stands for a picture that is not fetched: an empty space (as a background, nothing).
// The layout reads the named file itself when it gets no picture, so there is always one.
QImage BlankPicture() {
  static const QImage blank = [] {
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
  }();
  return blank;
}

QImage PictureOf(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  if (!size.isValid() || static_cast<qint64>(size.width()) * size.height() > kMaxPicturePixels) return BlankPicture();
  const QImage img = reader.read();
  return img.isNull() ? BlankPicture() : img;
}

// The bytes a "data:" address holds.
QByteArray DataBytes(const QUrl& url) {
  const QByteArray s = url.toEncoded();
  const qsizetype comma = s.indexOf(',');
  if (comma < 0) return {};
  const QByteArray head = s.mid(5, comma - 5).toLower();
  const QByteArray body = QByteArray::fromPercentEncoding(s.mid(comma + 1));
  return head.endsWith(";base64") ? QByteArray::fromBase64(body) : body;
}

}  // namespace

THtmlPageDocument::THtmlPageDocument(QObject* parent) : QTextDocument(parent) {}

void THtmlPageDocument::AllowFilesIn(const QString& folder) {
  folder_ = folder;
  fetched_.clear();
}

QVariant THtmlPageDocument::loadResource(int type, const QUrl& name) {
  const QString key = QString::number(type) + QLatin1Char(' ') + name.toString();
  if (const auto it = fetched_.constFind(key); it != fetched_.constEnd()) return *it;
  QVariant& result = fetched_[key];
  QByteArray bytes;
  if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
    bytes = DataBytes(name);
  } else if (!folder_.isEmpty() && (name.isLocalFile() || name.isRelative())) {
    const QDir folder(folder_);
    const QString path = name.isLocalFile() ? name.toLocalFile() : folder.absoluteFilePath(name.path());
    // Inside the folder once links and ".." are resolved; an ordinary file of a bounded size.
    const QString real = QFileInfo(path).canonicalFilePath();
    const QString root = folder.canonicalPath();
    std::string read;
    if (!real.isEmpty() && !root.isEmpty() && real.startsWith(root + QLatin1Char('/')) &&
        txp::ReadNamedFile(real.toStdString(), read, nullptr, kMaxPictureFileBytes))
      bytes = QByteArray::fromStdString(read);
  }
  if (type == QTextDocument::ImageResource)
    result = PictureOf(bytes);
  else
    result = QString::fromUtf8(bytes);
  return result;
}

void SetUpHtmlPageDocument(THtmlPageDocument& document) {
  document.setDefaultFont(QFont(QStringLiteral("Times New Roman")));
  document.setDefaultStyleSheet(QStringLiteral("pre, code, tt { font-family: \"Courier New\"; }"));
}

void SetHtmlPageLines(THtmlPageDocument& document, const std::vector<std::string>& lines) {
  document.setHtml(QString::fromStdString(HtmlPageWithinLimits(HtmlSheetSource(lines))));
}
