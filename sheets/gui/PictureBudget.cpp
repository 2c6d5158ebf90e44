#include "sheets/gui/PictureBudget.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>

#include <algorithm>
#include <map>
#include <tuple>

#include "sheets/MemoryBudget.h"

namespace {

// A picture by its bytes' digest and length (the same picture however many pages name it),
// the part of it decoded and the size decoded at.
struct TPictureKey {
  QByteArray digest;
  qsizetype length = 0;
  QRect shown;
  QSize decoded;
  auto Tuple() const {
    return std::make_tuple(digest, length, shown.x(), shown.y(), shown.width(), shown.height(), decoded.width(),
                           decoded.height());
  }
  bool operator<(const TPictureKey& o) const { return Tuple() < o.Tuple(); }
};

struct TPictureStore {
  std::map<TPictureKey, QImage> held;
  long long decodes = 0;
  qint64 peak = 0;
};

TPictureStore& Store();

qint64 HeldBytes() {
  qint64 total = 0;
  for (const auto& [key, image] : Store().held) total += image.sizeInBytes();
  return total;
}

// Lets go the pictures only the store still holds.
void LetGoUnheld() {
  auto& held = Store().held;
  for (auto it = held.begin(); it != held.end();) {
    if (it->second.isDetached())
      it = held.erase(it);
    else
      ++it;
  }
}

// The pictures count in the pages' one memory budget with the objects of object pages.
TPictureStore& Store() {
  static TPictureStore store;
  static const bool counted = [] {
    AddMemoryHolding({HeldBytes, LetGoUnheld});
    return true;
  }();
  (void)counted;
  return store;
}

std::string MegaBytes(qint64 bytes) { return MegaBytesText(bytes); }

std::string HeldText() {
  const qint64 objects = PageMemoryHeld() - HeldBytes();
  return "The project's pictures" + std::string(objects > 0 ? " and objects" : "") + " already take " +
         MegaBytes(PageMemoryHeld()) + " of the " + MegaBytes(PageMemoryBudget()) + " they may take together";
}

}  // namespace

TDecodedPicture DecodedPicture(const QByteArray& bytes, const char* format, QSize target, QRect shown) {
  TDecodedPicture out;
  if (bytes.isEmpty()) return out;
  TPictureStore& store = Store();
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer, format);
  const QSize size = reader.size();
  // The part shown within the picture, and the size it is decoded at: the device's pixels
  // where they are fewer than the part's own, else the part's own.
  QSize decoded;
  if (size.isValid()) {
    shown = shown.isNull() ? QRect(QPoint(0, 0), size) : shown.intersected(QRect(QPoint(0, 0), size));
    if (shown.isEmpty()) return out;
    decoded = shown.size();
    if (target.isValid() && !target.isEmpty()) decoded = decoded.boundedTo(target);
  } else {
    shown = QRect();
  }
  const TPictureKey key{QCryptographicHash::hash(bytes, QCryptographicHash::Sha256), bytes.size(), shown, decoded};
  if (const auto it = store.held.find(key); it != store.held.end()) {
    out.image = it->second;
    return out;
  }
  LetGoUnheld();
  if (!size.isValid()) {
    // A format that does not tell its size before it is read: decoded, then weighed.
    out.image = reader.read();
  } else {
    // What it will take decoded (four bytes a pixel), weighed before a byte is decoded.
    const qint64 need = qint64{decoded.width()} * decoded.height() * 4;
    if (!PageMemoryRoomFor(need)) {
      out.leftOut = HeldText() + ", and this one (" + std::to_string(decoded.width()) + " x " +
                    std::to_string(decoded.height()) + ") needs " + MegaBytes(need) + " more";
      return out;
    }
    if (shown.size() != size) reader.setClipRect(shown);
    if (decoded != shown.size()) reader.setScaledSize(decoded);
    out.image = reader.read();
  }
  ++store.decodes;
  if (out.image.isNull()) return out;
  if (!PageMemoryRoomFor(out.image.sizeInBytes())) {
    out.image = QImage();
    out.leftOut = HeldText();
    return out;
  }
  store.held.emplace(key, out.image);
  store.peak = std::max(store.peak, HeldBytes());
  return out;
}

qint64 DecodedPictureBytes() { return HeldBytes(); }
long long PictureDecodesMade() { return Store().decodes; }
qint64 DecodedPicturePeak() { return Store().peak; }
void ResetDecodedPicturePeak() { Store().peak = HeldBytes(); }
void SetPictureBudget(qint64 bytes) { SetPageMemoryBudget(bytes); }
void ForgetDecodedPictures() { Store().held.clear(); }
