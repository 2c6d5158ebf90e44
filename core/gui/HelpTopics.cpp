/*
 * Opens help topics through one replaceable function held in a function-local static. While that
 * function is empty, topics open as HTML pages in the help folder beside the program.
 */
#include "core/gui/HelpTopics.h"

#include <QFileInfo>
#include <QString>
#include <utility>

#include "core/UserMessages.h"
#include "core/files/Folders.h"
#include "core/gui/HelpKey.h"

namespace {

HelpOpener& Opener() {
  static HelpOpener opener;
  return opener;
}

void DefaultOpen(int helpContext) {
  // Topic 120 gives <program folder>/help/120.html, and HelpContentsTopic gives
  // help/contents.html.
  const QString page =
      QString::fromStdString(ProgramFolder()) + "/help/" +
      (helpContext == HelpContentsTopic ? QStringLiteral("contents") : QString::number(helpContext)) + ".html";
  if (QFileInfo::exists(page)) {
    // Without a desktop opener the user is told which page did not open.
    if (ShellOpen(page.toStdString()) <= 32)
      WarningBox("Help not opened", "The help page could not be opened", "File: " + page.toStdString());
  } else {
    FlashNotice("Help is not available", "No help page for topic " + std::to_string(helpContext), 0);
  }
}

}  // namespace

void SetHelpOpener(HelpOpener opener) { Opener() = std::move(opener); }

void OpenHelpTopic(int helpContext) {
  // An empty opener, as SetHelpOpener({}) leaves, falls back to the default.
  if (Opener())
    Opener()(helpContext);
  else
    DefaultOpen(helpContext);
}
