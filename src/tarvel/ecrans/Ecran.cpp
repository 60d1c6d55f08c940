/*
 * Gives the menu screens their texts, their checks and their common layout. `validate` drives the
 * layout: header scale, base class, main button, then the derived screen's `recadrer`, which can
 * rely on `contenu`, `colonne` and `pied`. Those are worked out afresh from the current size at
 * each call, so nothing in them needs to be kept in step.
 */
#include "tarvel/ecrans/Ecran.h"

#include "platform/core/Numbers.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/ecrans/Erreur.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

namespace tarvel::ecrans {

namespace {

constexpr double LARGEUR_DE_REFERENCE = 1280;
constexpr double MARGE = 8;
constexpr double LARGEUR_BOUTON_PRINCIPAL = 256;
constexpr double HAUTEUR_PIED = 64;
/// Under a play button, which stands well clear of the window's bottom edge.
constexpr double ESPACE_SOUS_JOUER = 88;
// With a reference width of 1280, the header stops shrinking below a width of 832 and stops
// growing above 1920.
constexpr double ECHELLE_ENTETE_MIN = 0.65;
constexpr double ECHELLE_ENTETE_MAX = 1.5;

} // namespace

Ecran::Ecran(const commun::Services& services, std::string_view textes)
    : Screen(services.theme), _services(services), _textes("screens." + std::string(textes) + ".")
{
}

// The reference leads into the save data itself: what a screen writes through it changes the
// set-up record.
Json& Ecran::reglages() const
{
    return sauvegardes().partie.data;
}

int Ecran::limite_villageois() const
{
    return json::integer(json::get(sauvegardes().options.data, "game"), "townsfolkLimit");
}

std::string Ecran::texte(std::string_view cle) const
{
    return _services.langues.texte(_textes + std::string(cle));
}

void Ecran::afficher_erreur(std::string_view cle) const
{
    Erreur::afficher(_services, texte(cle));
}

bool Ecran::verifier_heros(const std::string& nom) const
{
    const Result<Json> heros = sauvegardes().persos.charger(nom);
    // `race` is null both for an unreadable file and for an unknown race; `heros` then tells which
    // message to show.
    const fiches::Fiche* race = heros ? _services.chargement.trouver(json::text(*heros, "race")) : nullptr;
    if (race && race->type == fiches::Type::playable)
        return true;
    Erreur::afficher(_services, _services.langues.texte(heros ? "screens.selectCharacter.errRace"
                                                              : "screens.selectCharacter.errFile"));
    return false;
}

// The handler keeps a reference to `destination`, not a copy, so the object passed must live as
// long as the button can be pressed.
void Ecran::relier(Button& bouton, const Destination& destination)
{
    bouton.on(ControlEvent::TRIGGERED, *this, [this, &destination] { emit(destination); });
}

Button& Ecran::creer_entete()
{
    set_title(texte("title"));
    return add_back_button(texte("backButton"));
}

Button& Ecran::creer_bouton_principal(std::string libelle, Skin style, Pied pied)
{
    _pied = pied;
    _boutonPrincipal = add<Button>(theme(), std::move(libelle), style);
    _boutonPrincipal->set_width(LARGEUR_BOUTON_PRINCIPAL);
    invalidate();
    return *_boutonPrincipal;
}

double Ecran::echelle() const
{
    return size().x / LARGEUR_DE_REFERENCE;
}

double Ecran::marge() const
{
    return MARGE * echelle();
}

Rect Ecran::contenu() const
{
    return Rect::from_edges(0, body().y, size().x, pied().y).inflated(-marge(), -marge());
}

Rect Ecran::colonne(double gauche, double droite) const
{
    const Rect tout = contenu();
    // Counting one margin more than the width leaves exactly one margin between neighbouring
    // columns. With a width of 1000 and a margin of 8, the step is 1008: `colonne(0, 0.5)` covers
    // 0 to 496 and `colonne(0.5, 1)` covers 504 to 1000.
    const double pas = tout.width + marge();
    return {tout.x + pas * gauche, tout.y, pas * (droite - gauche) - marge(), tout.height};
}

Rect Ecran::pied() const
{
    const double k = echelle_bouton_principal();
    // At a width of 1280, `k` is 1.5 and the band starts 96 + 8 above the bottom edge, or 96 + 88
    // for a play button. The 88 is not scaled.
    return {2 * marge(), size().y - HAUTEUR_PIED * k - (_pied == Pied::JOUER ? ESPACE_SOUS_JOUER : marge()),
            size().x - 4 * marge(), Theme::CONTROL_HEIGHT * k};
}

void Ecran::validate()
{
    // With no size yet, the scale would be 0 or the band meaningless, so `recadrer` is not called
    // either.
    if (local_bounds().empty())
        return;
    set_header_scale(bounded(echelle(), ECHELLE_ENTETE_MIN, ECHELLE_ENTETE_MAX));
    Screen::validate();
    if (_boutonPrincipal) {
        const Rect bande = pied();
        _boutonPrincipal->set_scale(echelle_bouton_principal());
        _boutonPrincipal->set_position(bande.x + (bande.width - _boutonPrincipal->width()) * _alignement, bande.y);
    }
    recadrer();
}

double Ecran::echelle_bouton_principal() const
{
    // Below a width of about 853 the button keeps a scale of 1 and shrinks no further.
    return std::max(1.5 * echelle(), 1.0);
}

} // namespace tarvel::ecrans
