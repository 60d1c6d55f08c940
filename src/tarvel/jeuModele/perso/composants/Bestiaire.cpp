/*
 * Tallies kills per kind in `_victimes` and announces each new total; loading goes through the
 * same path as counting, so both redirect ids and raise the same event.
 */
#include "tarvel/jeuModele/perso/composants/Bestiaire.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Donnees.h"

#include <algorithm>

namespace tarvel::jeuModele {

void Bestiaire::ajouter(const std::string& id, int nombre)
{
    const Fiche* fiche = _donnees.trouver(id);
    // The row goes by the redirected id, so kinds whose records share a `changeBestiary` add up in
    // one count.
    const std::string& compte = fiche && !fiche->changeBestiary.empty() ? fiche->changeBestiary : id;
    auto ligne = std::ranges::find(_victimes, compte, &fiches::Quantites::value_type::first);
    if (ligne == _victimes.end()) {
        ligne = _victimes.insert(ligne, {compte, 0});
    }
    // The sum is made in double, where adding two ints cannot overflow.
    ligne->second = to_int(static_cast<double>(ligne->second) + nombre);
    emit(BestiaireEvent::ACTUALISER_NOMBRE, {compte, ligne->second});
}

void Bestiaire::charger(const Json& partie)
{
    if (!partie.is_object()) {
        return;
    }
    for (const auto& [id, ligne] : partie.items()) {
        // Counts add up, so loading the same save twice without `detruire` doubles them.
        ajouter(id, json::integer(ligne, "quantity"));
    }
}

Json Bestiaire::sauvegarde() const
{
    Json partie = Json::object();
    for (const auto& [id, nombre] : _victimes) {
        partie[id]["quantity"] = nombre;
    }
    return partie;
}

void Bestiaire::recuperer_infos()
{
    for (const auto& [id, nombre] : _victimes) {
        emit(BestiaireEvent::ACTUALISER_NOMBRE, {id, nombre});
    }
}

} // namespace tarvel::jeuModele
