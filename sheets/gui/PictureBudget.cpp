#include "sheets/gui/PictureBudget.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>

#include <map>
#include <utility>

#include "sheets/MemoryBudget.h"

namespace {

struct TPictureStore {
  // By the bytes' digest and length: the same picture however many pages name it.
  std::map<std::pair<QByteArray, qsizetype>, QImage> held;
  long long decodes = 0;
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

TDecodedPicture DecodedPicture(const QByteArray& bytes, const char* format) {
  TDecodedPicture out;
  if (bytes.isEmpty()) return out;
  TPictureStore& store = Store();
  const auto key = std::make_pair(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256), bytes.size());
  if (const auto it = store.held.find(key); it != store.held.end()) {
    out.image = it->second;
    return out;
  }
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer, format);
  const QSize size = reader.size();
  if (!size.isValid()) {
    // A format that does not tell its size before it is read: decoded, then weighed.
    out.image = reader.read();
  } else {
    // What it will take decoded (four bytes a pixel), weighed before a byte is decoded.
    const qint64 need = qint64{size.width()} * size.height() * 4;
    if (!PageMemoryRoomFor(need)) {
      out.leftOut = HeldText() + ", and this one (" + std::to_string(size.width()) + " x " +
                    std::to_string(size.height()) + ") needs " + MegaBytes(need) + " more";
      return out;
    }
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
  return out;
}

qint64 DecodedPictureBytes() { return HeldBytes(); }
long long PictureDecodesMade() { return Store().decodes; }
void SetPictureBudget(qint64 bytes) { SetPageMemoryBudget(bytes); }
void ForgetDecodedPictures() { Store().held.clear(); }
