/*
 * Creates a high-resolution, full-page printer on first call; later calls return the same one.
 */
#include "sheets/gui/print/SharedPrinter.h"

#include <QPrinter>
#include <memory>

QPrinter& SharedPrinter() {
  static std::unique_ptr<QPrinter> printer = [] {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setFullPage(true);
    return p;
  }();
  return *printer;
}
