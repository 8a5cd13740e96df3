// Creates the seven windows as the program entry does, and destroys them after each test.
#pragma once

#include <gtest/gtest.h>

#include "forms/unit1.h"
#include "forms/unit2.h"
#include "forms/unit3.h"
#include "forms/unit4.h"
#include "forms/unit5.h"
#include "forms/unit6.h"
#include "forms/unit7.h"

class Fenetres : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        Application->CreateForm(Form4);
        Application->CreateForm(Form5);
        Application->CreateForm(Form6);
        Application->CreateForm(Form7);
    }
    void TearDown() override
    {
        delete Form7;
        delete Form6;
        delete Form5;
        delete Form4;
        delete Form3;
        delete Form2;
        delete Form1;
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
        Form4 = nullptr;
        Form5 = nullptr;
        Form6 = nullptr;
        Form7 = nullptr;
        Application->MainForm = nullptr;
    }

    template <class T>
    static T* composant(TComponent* fenetre, const char* nom)
    {
        return dynamic_cast<T*>(fenetre->FindComponent(nom));
    }

    TTestServices services;
};
