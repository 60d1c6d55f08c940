#pragma once

#include "tarvel/fiches/Type.h"
#include "tarvel/jeuModele/registre/Naissance.h"
#include "tarvel/jeuModele/sauvegarde/Releves.h"

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {

class Monde;
class Perso;
class Persos;

/// Makes the entity of one saved record again, to be visited with the record's fields: one overload for each record
/// code. Null when nothing could be made, because the record's type has changed since or the entity does not survive
/// the fields that it is given.
class Restaurateur {
public:
    Restaurateur(Monde& monde, const releves::Entite& entite, const fiches::Fiche& fiche);

    Perso* operator()(const releves::Villageois& releve) const;
    Perso* operator()(const releves::Gisement& releve) const;
    Perso* operator()(const releves::Troupeau& releve) const;
    Perso* operator()(const releves::Bete& releve) const;
    Perso* operator()(const releves::Chantier& releve) const;
    Perso* operator()(const releves::Transition& releve) const;
    Perso* operator()(const releves::Baraquement& releve) const;
    Perso* operator()(const releves::Manufacture& releve) const;
    Perso* operator()(const releves::Donjon& releve) const;
    Perso* operator()(const releves::Tour& releve) const;
    Perso* operator()(const releves::Golem& releve) const;
    Perso* operator()(const releves::Sanctuaire& releve) const;
    Perso* operator()(const releves::Logis& releve) const;
    Perso* operator()(const releves::Rempart& releve) const;
    Perso* operator()(const releves::Sentinelle& releve) const;
    Perso* operator()(const releves::Soigneur& releve) const;
    Perso* operator()(const releves::Monstre& releve) const;
    Perso* operator()(const releves::Butin& releve) const;
    Perso* operator()(const releves::Missile& releve) const;
    Perso* operator()(const releves::MissileGuide& releve) const;

private:
    template <class T>
    T* creer(fiches::Type type, Naissance naissance, const auto&... champs) const;
    template <class T>
    T* relancer(const releves::Missile& releve) const;

    Monde& _monde;
    Persos& _persos;
    const fiches::Fiche& _fiche;
    platform::Vec2 _position;
};

} // namespace tarvel::jeuModele
