/*
 * Creates the seven windows through the application and deletes them again, so a fixture can build
 * and remove the whole program.
 */
#include "forms/fenetres.h"

#include "forms/unit1.h"
#include "forms/unit2.h"
#include "forms/unit3.h"
#include "forms/unit4.h"
#include "forms/unit5.h"
#include "forms/unit6.h"
#include "forms/unit7.h"

void creer_fenetres() {
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->CreateForm(Form5);
    Application->CreateForm(Form6);
    Application->CreateForm(Form7);
}

void detruire_fenetres() {
    delete Form7;
    delete Form6;
    delete Form5;
    delete Form4;
    delete Form3;
    delete Form2;
    delete Form1;
    // Pointers are cleared only after all deletes, so a check such as langue_cochee's !Form1 sees
    // no window.
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Application->MainForm = nullptr;
}
