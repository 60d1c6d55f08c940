/*
 * Gives the settings tabs their common base: a list of rows as wide as the tab, and short ways to
 * the settings record, the translated texts and the warnings.
 */
#include "tarvel/ecrans/options/Onglet.h"

#include "tarvel/commun/Langues.h"
#include "tarvel/ecrans/Erreur.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

namespace tarvel::ecrans {

namespace {

constexpr double TAILLE_AVERTISSEMENT = 24;

} // namespace

Onglet::Onglet(const commun::Services& services)
    : Control(services.theme, TAILLE), _services(services), _liste(add<List>(theme(), HAUTEUR_LIGNE))
{
    _liste->set_width(TAILLE.x);
}

// A reference to the shared record, not a copy: whatever is written through it is seen by the
// other tabs.
Json& Onglet::options() const
{
    return _services.sauvegardes.options.data;
}

std::string Onglet::texte(std::string_view cle) const
{
    return _services.langues.texte("options." + std::string(cle));
}

void Onglet::avertir(std::string_view cle) const
{
    Erreur::afficher(_services, texte(cle), TAILLE_AVERTISSEMENT);
}

} // namespace tarvel::ecrans
