/*
 * Registers the main channel's handlers for questions about the project and the program, and for
 * two commands: opening a project and starting a new one. Each question is answered with text
 * passed through PutMainText. The handlers capture host by reference, so host must outlive every
 * use of them. openFile and newProject are moved into their handlers and are called only when set.
 */
#include "shell/ProjectMessages.h"

#include "core/model/DesignData.h"
#include "core/project/ProjectContext.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "shell/ShellHost.h"
#include "shell/settings/History.h"

namespace {
constexpr const char* ProductName = "Torvex 7";

// Only "/" separates folders: "a/b.txv" gives "b.txv", and a bare name is returned whole.
std::string FilePart(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void InstallProjectMessages(txp::MessageDispatcher& main, IShellHost& host,
                            std::function<void(const std::string&)> openFile, std::function<void()> newProject) {
  using txp::TMsgParam;
  using txp::TMsgResult;
  main.SetHandler(wmAskPrjField, [](TMsgParam w, TMsgParam) {
    // w numbers the fields 1 to 4, which are indexed 0 to 3; any other w gives an empty text. This
    // handler answers w itself, while the others answer 0.
    PutMainText(w >= 1 && w <= 4 ? ProjectInfo.Field[static_cast<std::size_t>(w - 1)] : std::string());
    return w;
  });
  main.SetHandler(wmAskPrjFieldName, [](TMsgParam w, TMsgParam) {
    PutMainText(w >= 1 && w <= 4 ? PrjFieldCaption(static_cast<int>(w)) : std::string());
    return TMsgResult{0};
  });
  main.SetHandler(wmAskProductName, [](TMsgParam, TMsgParam) {
    PutMainText(ProductName);
    return TMsgResult{0};
  });
  main.SetHandler(wmAskVersionText, [](TMsgParam, TMsgParam) {
    const std::string name = ProductName;
    const auto blank = name.find(' ');
    // Keeps the product name up to and including its first blank, then appends VersionText:
    // "Torvex 7" gives "Torvex " followed by the version text. A name without a blank is used
    // whole.
    PutMainText((blank == std::string::npos ? name : name.substr(0, blank + 1)) + VersionText);
    return TMsgResult{0};
  });
  main.SetHandler(wmAskPrjFileName, [&host](TMsgParam, TMsgParam) {
    PutMainText(FilePart(host.PrjFileName()));
    return TMsgResult{0};
  });
  main.SetHandler(wmAskPrjFilePath, [&host](TMsgParam, TMsgParam) {
    PutMainText(host.PrjFileName());
    return TMsgResult{0};
  });
  main.SetHandler(wmOpenProject, [open = std::move(openFile)](TMsgParam w, TMsgParam) {
    // Entry n of the file history (1-based) when it has one; otherwise the dialog.
    std::string fn;
    // With three history entries, w = 2 opens HistoryList[1]; w = 0 or a w past the end leaves fn
    // empty, so openFile asks with the dialog.
    if (w >= 1 && static_cast<std::size_t>(w) <= HistoryList.size()) fn = HistoryList[static_cast<std::size_t>(w - 1)];
    if (open) open(fn);
    return TMsgResult{0};
  });
  main.SetHandler(wmNewProject, [make = std::move(newProject)](TMsgParam, TMsgParam) {
    if (make) make();
    return TMsgResult{0};
  });
}
