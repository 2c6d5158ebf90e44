#pragma once
// The post's section drawn to scale in the edit dialog, with its width under it and its depth
// beside it and the members side by side; the position buttons stand round it.
#include <QWidget>

#include "timber/PostSectionOutline.h"

class TPostSectionPicture : public QWidget {
 public:
  explicit TPostSectionPicture(QWidget* parent = nullptr);
  // The sizes as typed (mm) and the members (0 load sharing, 1 to 4).
  void SetSection(const QString& width, const QString& depth, int members);
  // What is drawn at the picture's present size.
  TPostOutline Outline() const;
  static constexpr int kMargin = 16;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString width_, depth_;
  int members_ = 0;
};
