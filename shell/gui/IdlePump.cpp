/*
 * Runs the line pump one line per event-loop turn, through a single-shot timer with zero interval.
 * Arm starts that timer only when it is idle and the pump is ready. Arm is called when the event
 * dispatcher is about to block, when Busy clears, and after each pass.
 */
#include "shell/gui/IdlePump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include "shell/LinePump.h"
#include "shell/ShellFlags.h"

IdlePump::IdlePump(TLinePump& pump, std::function<void()> afterPass, QObject* parent)
    : QObject(parent), pump_(pump), afterPass_(std::move(afterPass)) {
  timer_.setSingleShot(true);
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &IdlePump::RunPass);
  if (auto* dispatcher = QAbstractEventDispatcher::instance())
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &IdlePump::Arm);
  SetBusyClearedListener([this] { Arm(); });
}

// The listener is cleared so Busy clearing no longer calls Arm on a destroyed object.
IdlePump::~IdlePump() { SetBusyClearedListener({}); }

void IdlePump::Arm() {
  if (!timer_.isActive() && pump_.Ready()) timer_.start();
}

void IdlePump::RunPass() {
  pump_.Pump(1);
  if (afterPass_) afterPass_();
  Arm();
}
