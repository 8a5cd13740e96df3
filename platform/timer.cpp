/*
 * Drives a QTimer from the Interval and Enabled properties: each setter stores its value and calls
 * Apply, which starts or stops the QTimer to match, and every timeout runs OnTimer through
 * Dispatch.
 */
#include "platform/timer.h"

#include <QTimer>

#include "platform/application.h"

TTimer::TTimer(TComponent* AOwner)
    : TComponent(AOwner), Interval([this] { return interval_; },
                                   [this](const unsigned& v) {
                                       interval_ = v;
                                       Apply();
                                   }),
      Enabled([this] { return enabled_; },
              [this](const bool& v) {
                  enabled_ = v;
                  Apply();
              }),
      timer_(new QTimer()) {
    // The QTimer is the connection's context, so deleting it in the destructor also drops the
    // lambda that holds this.
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { DoTimer(); });
    // With the defaults, the timer is already running at 1000 ms once it is constructed.
    Apply();
}

TTimer::~TTimer() {
    delete timer_;
}

void TTimer::Apply() {
    // An interval of 0 stops the timer instead of letting a zero-interval QTimer fire on every
    // pass of the event loop. start on a running timer restarts it with the new interval.
    if (enabled_ && interval_ > 0)
        timer_->start(static_cast<int>(interval_));
    else
        timer_->stop();
}

void TTimer::DoTimer() {
    Dispatch([this] {
        if (OnTimer) OnTimer(this);
    });
}
