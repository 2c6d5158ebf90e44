#include "sheets/gui/HtmlPageTrial.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>

#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "core/Progress.h"
#include "sheets/gui/HtmlPageDocument.h"
#include "sheets/gui/print/SheetPrinter.h"

namespace {

constexpr const char* kProgram = "torvex-page";
constexpr const char* kStopped = "a layout stopped before it finished";

std::string TimeOver(int seconds) { return "a layout that takes more than " + std::to_string(seconds) + " seconds"; }
std::string MemoryOver(unsigned long long bytes) {
  return "a layout that needs more than " + std::to_string(bytes >> 20) + " MB of memory";
}

// The trial's request: the place on the first line, the folder on the second, the markup after.
QByteArray Request(const QString& markup, const QString& folder, const THtmlTrialPlace& place) {
  QByteArray out = QByteArray::number(place.paper ? 1 : 0) + ' ' + QByteArray::number(place.dpi) + ' ' +
                   QByteArray::number(place.bodyW) + ' ' + QByteArray::number(place.bodyH) + '\n';
  out += folder.toUtf8() + '\n';
  out += markup.toUtf8();
  return out;
}

// Runs the trial program on the request file under the limits; "" when it finished.
std::string RunTrial(const QString& program, const QString& requestFile, const THtmlTrialLimits& limits) {
  const std::string path = program.toStdString();
  const std::string request = requestFile.toStdString();
  std::vector<char*> argv{const_cast<char*>(path.c_str()), const_cast<char*>(request.c_str()), nullptr};
  // The child draws nowhere: its toolkit runs without a screen.
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env.emplace_back(*e);
  env.emplace_back("QT_QPA_PLATFORM=offscreen");
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const rlimit cpu{static_cast<rlim_t>(limits.cpuSeconds), static_cast<rlim_t>(limits.cpuSeconds) + 1};
    setrlimit(RLIMIT_CPU, &cpu);
    const rlimit space{limits.addressBytes, limits.addressBytes};
    setrlimit(RLIMIT_AS, &space);
    const rlimit core{0, 0};
    setrlimit(RLIMIT_CORE, &core);
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
      dup2(null, 0);
      dup2(null, 1);
      dup2(null, 2);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  if (pid < 0) return "a layout that could not be tried (no process could be started)";
  // The processor limit ends the child; a child that waits without working ends at a time
  // as long again and a little.
  const int wallSeconds = 2 * limits.cpuSeconds + 5;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(wallSeconds);
  // The window paints while the trial runs, and its Cancel stops the trial (a step every
  // twentieth of a second).
  TProgressSteps steps("Laying out an HTML page", 20L * wallSeconds);
  auto nextStep = std::chrono::steady_clock::now();
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0) return "a layout that could not be tried";
    const auto now = std::chrono::steady_clock::now();
    const bool cancelled = now >= nextStep && steps.Next();
    if (now >= nextStep) nextStep = now + std::chrono::milliseconds(50);
    if (cancelled || now > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return cancelled ? kStopped : TimeOver(limits.cpuSeconds);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL))
    return TimeOver(limits.cpuSeconds);
  return MemoryOver(limits.addressBytes);
}

}  // namespace

THtmlTrialLimits& HtmlTrialLimits() {
  static THtmlTrialLimits limits;
  return limits;
}

bool& HtmlTrialsOn() {
  static bool on = true;
  return on;
}

std::string HtmlPageTrial(const QString& markup, const QString& folder, const THtmlTrialPlace& place) {
  if (!HtmlTrialsOn()) return {};
  const THtmlTrialLimits limits = HtmlTrialLimits();
  const QByteArray request = Request(markup, folder, place);
  const QByteArray key = QCryptographicHash::hash(request, QCryptographicHash::Sha256) + ' ' +
                         QByteArray::number(limits.cpuSeconds) + ' ' + QByteArray::number(limits.addressBytes);
  static std::map<QByteArray, std::string> tried;
  if (const auto it = tried.find(key); it != tried.end()) return it->second;
  std::string over;
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("page")));
  if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(request) != request.size()) {
    over = "a layout that could not be tried (no temporary file could be written)";
  } else {
    file.close();
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kProgram));
    if (QFileInfo(program).isExecutable())
      over = RunTrial(program, file.fileName(), limits);
    else
      over = "a layout that could not be tried (" + std::string(kProgram) + " is missing beside the program)";
  }
  if (tried.size() > 256) tried.clear();
  // A trial the user stopped is tried again next time.
  if (over != kStopped) tried.emplace(key, over);
  return over;
}

int RunHtmlPageTrialProgram(int argc, char** argv) {
  if (argc < 2) return 2;
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) return 2;
  const QByteArray request = file.readAll();
  const qsizetype first = request.indexOf('\n');
  const qsizetype second = first < 0 ? -1 : request.indexOf('\n', first + 1);
  if (second < 0) return 2;
  const QList<QByteArray> head = request.left(first).split(' ');
  if (head.size() != 4) return 2;
  THtmlTrialPlace place;
  place.paper = head[0].toInt() != 0;
  place.dpi = std::max(head[1].toInt(), 1);
  place.bodyW = std::max(head[2].toInt(), 1);
  place.bodyH = std::max(head[3].toInt(), 1);
  const QString folder = QString::fromUtf8(request.mid(first + 1, second - first - 1));
  const QString markup = QString::fromUtf8(request.mid(second + 1));
  QGuiApplication app(argc, argv);
  THtmlPageDocument document;
  SetUpHtmlPageDocument(document);
  document.AllowFilesIn(folder);
  // The page as the program will build it: the checks of what the parser made, then the
  // layout at the place (when it passes them).
  if (!HtmlMarkupOver(document, markup).empty()) return 0;
  if (!place.paper) {
    document.setHtml(markup);
    document.setTextWidth(place.bodyW);
    return document.size().height() >= 0 ? 0 : 1;
  }
  // A device with the printer's resolution, for the metrics of its fonts: nothing is drawn.
  QBuffer sink;
  sink.open(QIODevice::WriteOnly);
  QPdfWriter device(&sink);
  device.setResolution(place.dpi);
  document.documentLayout()->setPaintDevice(&device);
  document.setHtml(markup);
  const THtmlPaperLayout paper = LayOutHtmlForPaper(document, device, place.bodyW, place.bodyH);
  return paper.pages.empty() ? 1 : 0;
}
