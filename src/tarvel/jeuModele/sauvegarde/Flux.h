#pragma once

#include "platform/core/Amf3.h"
#include "platform/core/Bytes.h"
#include "tarvel/Plateforme.h"
#include "tarvel/jeuModele/sauvegarde/Releves.h"
#include "tarvel/messages/EnTeteMonde.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// The two walkers of the field lists of Releves.h: one writes a record's fields, the other reads them back in the
// same order. Each offers what a `champs` may call: `flux(champ, ...)`, `flux.depuis(version, champ, avant)`,
// `flux.exiger(condition)` and `flux.nbVilles`.

namespace tarvel::jeuModele::releves {

/// What the section's reader must know beforehand, from the file's head, the configuration and the records.
struct Cadre {
    std::vector<bool> villesADecompte; ///< For each town, whether it has an epoch countdown.
    int nbEpoques = 0;
    int version = messages::EnTeteMonde::VERSION; ///< The file's.
};

namespace flux {

/// No position, speed or bonus comes near this, and arithmetic on what is below it stays finite.
constexpr double REEL_MAX = 1e9;

void champs(auto& flux, VaguesCreerPerso& monstre)
{
    flux(monstre.race, monstre.x, monstre.y, monstre.destinationX, monstre.destinationY, monstre.equipe);
}

void champs(auto& flux, Entite& entite)
{
    flux(entite.race, entite.visible, entite.position.x, entite.position.y);
    std::visit([&](auto& corps) { corps.champs(flux); }, entite.corps);
}

/// Makes `corps` the kind that bears that code; false when none does.
template <class... Sortes>
bool choisir(std::variant<Sortes...>& corps, std::string_view code)
{
    return ((Sortes::CODE == code && (corps.template emplace<Sortes>(), true)) || ...);
}

} // namespace flux

/// Always writes the newest version, every field included.
class EcrivainReleves {
public:
    EcrivainReleves(ByteWriter& octets, int villes) : nbVilles(villes), _octets(octets) {}

    void operator()(auto&... valeurs) { (ecrire(valeurs), ...); }
    void exiger(bool /*condition*/) {}

    template <class T>
    void depuis(int /*version*/, T& valeur, const T& /*avant*/)
    {
        ecrire(valeur);
    }

    const int nbVilles;

private:
    void ecrire(bool& valeur) { _octets.write_bool(valeur); }
    void ecrire(int& valeur) { _octets.write_i32(valeur); }
    void ecrire(double& valeur) { _octets.write_f64(valeur); }
    void ecrire(std::string& valeur) { _octets.write_string(valeur); }
    void ecrire(messages::Apparence& apparence) { amf3::write(_octets, messages::apparence_en_json(apparence)); }
    void ecrire(VaguesCreerPerso& monstre) { flux::champs(*this, monstre); }
    void ecrire(auto& groupe) { groupe.champs(*this); }

    void ecrire(Entite& entite)
    {
        _octets.write_string(std::visit([](const auto& corps) { return corps.CODE; }, entite.corps));
        flux::champs(*this, entite);
    }

    void ecrire(Bourg& ville)
    {
        (*this)(ville.x, ville.y, ville.epoque);
        if (ville.ticksEcoules) {
            ecrire(*ville.ticksEcoules);
        }
    }

    template <class T>
    void ecrire(std::vector<T>& liste)
    {
        _octets.write_i32(static_cast<int>(liste.size()));
        for (T& element : liste) {
            ecrire(element);
        }
    }

    ByteWriter& _octets;
};

/// Reads a file of any version that the head accepts: a field newer than the file takes the value it stands for.
class LecteurReleves {
public:
    LecteurReleves(ByteReader& octets, const Cadre& cadre)
        : nbVilles(static_cast<int>(cadre.villesADecompte.size())), _octets(octets), _cadre(cadre)
    {
    }

    void operator()(auto&... valeurs) { (lire(valeurs), ...); }

    void exiger(bool condition)
    {
        if (!condition) {
            _octets.fail();
        }
    }

    template <class T>
    void depuis(int version, T& valeur, const T& avant)
    {
        if (_cadre.version >= version) {
            lire(valeur);
        } else {
            valeur = avant;
        }
    }

    const int nbVilles;

private:
    void lire(bool& valeur) { valeur = _octets.read_bool(); }
    void lire(int& valeur) { valeur = _octets.read_i32(); }
    void lire(std::string& valeur) { valeur = _octets.read_string(); }
    void lire(VaguesCreerPerso& monstre) { flux::champs(*this, monstre); }
    void lire(auto& groupe) { groupe.champs(*this); }

    void lire(double& valeur)
    {
        valeur = _octets.read_f64();
        exiger(std::abs(valeur) <= flux::REEL_MAX);
    }

    void lire(messages::Apparence& apparence)
    {
        const auto valeur = amf3::read(_octets);
        auto liste = valeur ? messages::apparence_de_json(*valeur) : std::nullopt;
        exiger(liste.has_value());
        apparence = std::move(liste).value_or(messages::Apparence{});
    }

    void lire(Entite& entite)
    {
        exiger(flux::choisir(entite.corps, _octets.read_string()));
        flux::champs(*this, entite);
    }

    void lire(std::vector<Bourg>& villes)
    {
        exiger(_octets.read_i32() == nbVilles);
        for (const bool decompte : _cadre.villesADecompte) {
            Bourg& ville = villes.emplace_back();
            (*this)(ville.x, ville.y, ville.epoque);
            exiger(ville.epoque >= 0 && ville.epoque < std::max(_cadre.nbEpoques, 1));
            if (decompte) {
                lire(ville.ticksEcoules.emplace());
                exiger(*ville.ticksEcoules >= 0);
            }
        }
    }

    template <class T>
    void lire(std::vector<T>& liste)
    {
        for (int reste = _octets.read_count(); reste > 0 && _octets.ok(); --reste) {
            lire(liste.emplace_back());
        }
    }

    ByteReader& _octets;
    const Cadre& _cadre;
};

} // namespace tarvel::jeuModele::releves
