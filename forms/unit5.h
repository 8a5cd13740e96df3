// An older layout of the evaluation-parameter dialog, created hidden and never shown.
#pragma once

#include "platform/vcl.h"

class TForm5 : public TForm {
public:
    explicit TForm5(TComponent* Owner);

    TBitBtn* parametreOK;
    TBitBtn* parametrecancel;

    void parametreOKClick(TObject* Sender);
    void parametrecancelClick(TObject* Sender);
};

extern TForm5* Form5;
