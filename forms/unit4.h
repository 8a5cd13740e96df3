// The analysis window: the long report lines and the commands of a running analysis.
#pragma once

#include "platform/vcl.h"

class TForm4 : public TForm {
public:
    explicit TForm4(TComponent* Owner);

    TListBox* ListBox1;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TBitBtn* BitBtn3;
    TBitBtn* BitBtn4;

    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void BitBtn3Click(TObject* Sender);
    void BitBtn4Click(TObject* Sender);
};

extern TForm4* Form4;
