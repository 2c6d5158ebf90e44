/*
 * Puts the sheet lines on the clipboard as plain text and RTF. SheetRtf fills the RTF parameters
 * from the RTF fonts and settings, with a character width measured on a 1440-dpi image, and
 * SheetMimeData packs both forms for CopySheetAsRtf.
 */
#include "sheets/gui/print/RtfCopy.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include "core/fonts/StandardFonts.h"
#include "sheets/SheetMarkup.h"
#include "sheets/gui/QtSheetCanvas.h"
#include "sheets/print/PageSettings.h"
#include "sheets/print/RtfWriter.h"

namespace {

// The average character width of font 0 in twips, as the sheet layout works it out:
// (2 W("12345") + 2 W("etaoi") + W("nshrl")) / 25, measured at 1440 dots an inch.
float CharWidTwips(const TFontSpec& font) {
  // A one-pixel image serves only as a paint device whose resolution makes the metrics' units
  // twips.
  QImage twips(1, 1, QImage::Format_RGB32);
  twips.setDotsPerMeterX(56693);  // 1440 / 0.0254
  twips.setDotsPerMeterY(56693);
  QtSheetMetrics metrics(&twips);
  metrics.SetFont(font);
  const int w = 2 * metrics.TextWidth(U"12345") + 2 * metrics.TextWidth(U"etaoi") + metrics.TextWidth(U"nshrl");
  return static_cast<float>(w) / 25.0f;
}

}  // namespace

std::string SheetRtf(const std::vector<std::string>& lines) {
  TRtfSheetParams p;
  p.fonts = RTFSheetFonts;
  p.layout = PageSettings().Rtf;
  p.charWidTwips = CharWidTwips(p.fonts[0]);
  return SheetToRtf(lines, p);
}

QMimeData* SheetMimeData(const std::vector<std::string>& lines) {
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(SheetCopyText(lines)));
  const QByteArray rtf = QByteArray::fromStdString(SheetRtf(lines));
  // The same RTF bytes go under both RTF MIME types, for clipboard readers that ask for either.
  data->setData(QStringLiteral("text/rtf"), rtf);
  data->setData(QStringLiteral("application/rtf"), rtf);
  return data;
}

// The clipboard takes ownership of the new QMimeData.
void CopySheetAsRtf(const std::vector<std::string>& lines) { QApplication::clipboard()->setMimeData(SheetMimeData(lines)); }
