// Binding of component events to the window's handlers, and small builders shared by the layouts.
#pragma once

#include <functional>
#include <utility>

#include "platform/vcl.h"

// Tests set this to learn which handler an event runs; the game leaves it empty.
using TTraceLiaison = std::function<void(const char* gestionnaire)>;
extern TTraceLiaison trace_liaison;

template <class C, class... A>
std::function<void(A...)> lier(C* objet, void (C::*methode)(A...), const char* nom) {
    return [objet, methode, nom](A... a) {
        if (trace_liaison) trace_liaison(nom);
        (objet->*methode)(std::forward<A>(a)...);
    };
}

// A component of class T named `nom`, owned by `proprietaire`, placed in `parent`.
template <class T>
T* creer(TComponent* proprietaire, TWinControl* parent, const char* nom, int gauche, int haut, int largeur,
         int hauteur) {
    T* c = new T(proprietaire);
    c->Name = nom;
    c->Parent = parent;
    c->SetBounds(gauche, haut, largeur, hauteur);
    return c;
}

// A menu item under `parent` (a separator when the caption is "-").
TMenuItem* article(TComponent* proprietaire, TMenuItem* parent, const char* nom, const char* titre,
                   const char* touche = nullptr);

// Fonts: the window's own face in a given size, bold or not.
void police(TFont* f, int taille, bool gras = false, TColor couleur = clBlack);
