#include "sheets/gui/PictureBudget.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>

#include <map>
#include <utility>

namespace {

struct TPictureStore {
  // By the bytes' digest and length: the same picture however many pages name it.
  std::map<std::pair<QByteArray, qsizetype>, QImage> held;
  qint64 budget = kPictureBudgetBytes;
  long long decodes = 0;
};

TPictureStore& Store() {
  static TPictureStore store;
  return store;
}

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

std::string MegaBytes(qint64 bytes) { return std::to_string(bytes >> 20) + " MB"; }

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
    if (HeldBytes() + need > store.budget) LetGoUnheld();
    if (HeldBytes() + need > store.budget) {
      out.leftOut = "The project's pictures already take " + MegaBytes(HeldBytes()) +
                    " of the " + MegaBytes(store.budget) + " they may take together, and this one (" +
                    std::to_string(size.width()) + " x " + std::to_string(size.height()) + ") needs " +
                    MegaBytes(need) + " more";
      return out;
    }
    out.image = reader.read();
  }
  ++store.decodes;
  if (out.image.isNull()) return out;
  if (HeldBytes() + out.image.sizeInBytes() > store.budget) {
    out.image = QImage();
    out.leftOut = "The project's pictures already take " + MegaBytes(HeldBytes()) + " of the " +
                  MegaBytes(store.budget) + " they may take together";
    return out;
  }
  store.held.emplace(key, out.image);
  return out;
}

qint64 DecodedPictureBytes() { return HeldBytes(); }
long long PictureDecodesMade() { return Store().decodes; }
void SetPictureBudget(qint64 bytes) { Store().budget = bytes; }
void ForgetDecodedPictures() { Store().held.clear(); }
