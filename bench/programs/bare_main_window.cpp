// The floor the program's start-up is measured against (bench/startup_sample.cpp): a bare Qt
// Widgets main window with a menu bar, shown, and closed as the program's unattended run
// closes, once the event loop first has nothing left to do after showing it (the window has
// been laid out and painted).
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaObject>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  for (const char* title : {"&File", "&Edit", "&View", "&Help"})
    window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
  window.resize(800, 600);
  window.show();
  bool closing = false;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &window, [&] {
    if (closing || !window.isVisible()) return;
    closing = true;
    QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
  });
  return app.exec();
}
