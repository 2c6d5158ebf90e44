// Pictures decoded for a project's pages: the same bytes, however many pages show them, are
// decoded once; all the pictures held at one time keep within the budget, counted in the
// bytes of the decoded pictures; a picture past it is not decoded and says why; a picture
// nobody holds gives its room back. The oracle counts decodes and bytes on pictures of known
// size (four bytes a pixel).
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

#include <vector>

#include "sheets/gui/PictureBudget.h"

namespace {

QByteArray PngOf(int w, int h, int shade) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(QColor(shade, 40, 90));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

class PictureBudget : public ::testing::Test {
 protected:
  void SetUp() override { ForgetDecodedPictures(); }
  void TearDown() override {
    ForgetDecodedPictures();
    SetPictureBudget(kPictureBudgetBytes);
  }
};

}  // namespace

TEST_F(PictureBudget, OnePictureDecodedOnceAndAllWithinTheBudget) {
  constexpr qint64 kOne = 400LL * 300 * 4;  // a 400 x 300 picture decoded
  SetPictureBudget(3 * kOne + kOne / 2);
  const long long before = PictureDecodesMade();
  // One picture shown by 50 pages: one decode, one picture's bytes.
  const QByteArray same = PngOf(400, 300, 1);
  std::vector<QImage> shown;
  for (int i = 0; i < 50; ++i) {
    const TDecodedPicture p = DecodedPicture(QByteArray(same.constData(), same.size()));
    ASSERT_FALSE(p.image.isNull());
    EXPECT_TRUE(p.leftOut.empty());
    shown.push_back(p.image);
  }
  EXPECT_EQ(PictureDecodesMade() - before, 1);
  EXPECT_EQ(DecodedPictureBytes(), kOne);
  // Different pictures, all held: three fit the budget, the fourth is left out unread.
  for (int shade = 2; shade <= 3; ++shade) shown.push_back(DecodedPicture(PngOf(400, 300, shade)).image);
  const TDecodedPicture fourth = DecodedPicture(PngOf(400, 300, 4));
  EXPECT_TRUE(fourth.image.isNull());
  EXPECT_NE(fourth.leftOut.find("pictures already take"), std::string::npos) << fourth.leftOut;
  EXPECT_EQ(PictureDecodesMade() - before, 3);
  EXPECT_LE(DecodedPictureBytes(), 3 * kOne + kOne / 2);
  // The pages let their pictures go: the room comes back and the fourth is decoded.
  shown.clear();
  const TDecodedPicture again = DecodedPicture(PngOf(400, 300, 4));
  EXPECT_FALSE(again.image.isNull());
  EXPECT_TRUE(again.leftOut.empty());
  EXPECT_LE(DecodedPictureBytes(), 3 * kOne + kOne / 2);
}
