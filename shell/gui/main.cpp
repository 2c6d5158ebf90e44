#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Torvex 7");
  QMainWindow win;
  win.setWindowTitle("Torvex 7");
  win.resize(1024, 720);
  win.show();
  return app.exec();
}
