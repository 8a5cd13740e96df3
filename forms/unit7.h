// An older layout of the evaluation-parameter dialog, created hidden and never shown.
#pragma once

#include "platform/vcl.h"

class TForm7 : public TForm {
public:
    explicit TForm7(TComponent* Owner);

    TBitBtn* parametreOK;
    TBitBtn* parametrecancel;

    void parametreOKClick(TObject* Sender);
    void parametrecancelClick(TObject* Sender);
};

extern TForm7* Form7;
