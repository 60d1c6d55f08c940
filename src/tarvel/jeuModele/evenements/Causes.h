#pragma once

#include "platform/core/Json.h"
#include "tarvel/Plateforme.h"
#include "tarvel/fiches/Table.h"

#include <optional>
#include <string_view>

namespace tarvel::jeuModele {

class Monde;

/// The kinds of change that scripted events wait for.
enum class Cause { RESSOURCES, MAISON, OBJETS, PERSOS, NB_PERSOS, NB_MONSTRES, EPOQUE };

/// A set of kinds of cause.
class Besoins {
public:
    bool contient(Cause cause) const { return (_bits & bit(cause)) != 0; }
    void ajouter(Cause cause) { _bits |= bit(cause); }
    void ajouter(Besoins autres) { _bits |= autres._bits; }

private:
    static unsigned bit(Cause cause) { return 1U << static_cast<unsigned>(cause); }

    unsigned _bits = 0;
};

/// What a scripted event waits for.
class Causes {
public:
    Causes(const Json& causes, const Monde& monde);

    Besoins besoins() const { return _besoins; }

    /// Whether the causes of that one kind hold. Without any, the kinds that compare a number fail and the rest pass.
    bool verifier(Cause cause) const;

    /// The test made at the start of the game.
    bool verifier_tout() const;

private:
    struct Comparaison {
        std::string_view operateur;
        double nombre = 0;
    };

    static std::optional<Comparaison> lire_comparaison(const Json& objet);
    static bool comparer(int valeur, const std::optional<Comparaison>& comparaison);

    void lire(const Json& cause);
    bool verifier_ressources() const;
    bool verifier_maison() const;
    bool verifier_objets() const;

    const Monde* _monde;
    bool _aucune;
    Besoins _besoins;
    fiches::Table<double> _ressources;
    fiches::Table<double> _objets;
    fiches::Table<double> _presents;
    std::optional<Comparaison> _nbPersos;
    std::optional<Comparaison> _nbMonstres;
    std::optional<double> _epoque;
};

} // namespace tarvel::jeuModele
