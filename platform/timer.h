// The timer.
#pragma once
#include "platform/classes.h"

class QTimer;

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;
    Property<unsigned> Interval; // milliseconds
    Property<bool> Enabled;
    TNotifyEvent OnTimer;
    void DoTimer(); // what a tick does, behind the exception barrier

private:
    void Apply();
    QTimer* timer_;
    unsigned interval_ = 1000;
    bool enabled_ = true;
};
