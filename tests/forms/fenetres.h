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
#include "forms/fenetres.h"

class Fenetres : public ::testing::Test {
protected:
    void SetUp() override { creer_fenetres(); }
    void TearDown() override { detruire_fenetres(); }

    template <class T> static T* composant(TComponent* fenetre, const char* nom) {
        return dynamic_cast<T*>(fenetre->FindComponent(nom));
    }

    TTestServices services;
};
