/*
 * Places the hero's header texts on a grid of columns and rows, then hangs two score lists beneath
 * them. Each player message carries one kind of information, and `actualiser` sends it to the
 * field concerned. The attack line gets extra treatment because its text is cut to fit on one
 * line. Clicks in either list are raised again by the window itself.
 */
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/FeuilleDePersonnage.h"

#include "platform/core/Utf8.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Polices.h"

namespace tarvel::jeuVue::iu {

namespace {

constexpr double MARGE = 8;
// The grid's unit: two columns after the margin end at 8 + 2 * 474 = 956.
constexpr double LARGEUR_COLONNE = 474;
constexpr double HAUT_ENTETE = 80;
constexpr double HAUTEUR_LIGNE = 40;
/// Keeps the header off the window's frame.
constexpr double RETRAIT = 12;
/// A text higher than this has wrapped.
constexpr double HAUTEUR_UNE_LIGNE = 60;

} // namespace

// The field initialisers already call `ajouter_texte`, which needs the context and the child list
// of `Fenetre`. This works because a base is constructed before the members.
FeuilleDePersonnage::FeuilleDePersonnage(const Contexte& contexte, Container& conteneur, Texture fond)
    : Fenetre(contexte, {}, conteneur, std::move(fond)), _texteNiveau(ajouter_texte(0, 0, 2, HAlign::LEFT)),
      _texteRace(ajouter_texte(0, 0, 2, HAlign::CENTER)), _texteSexe(ajouter_texte(0, 0, 2, HAlign::RIGHT)),
      _texteAttaque(ajouter_texte(0, 1, 2, HAlign::LEFT)), _texteDefense(ajouter_texte(0, 2, 1, HAlign::LEFT)),
      _texteVitesse(ajouter_texte(0.75, 2, 1, HAlign::LEFT))
{
    boutonFermer->set_x(boutonFermer->x() - 4);

    const commun::TablesDonnees& tables = contexte.chargement();
    // A copy, since the secondary characteristics are appended to it and the shared table must
    // stay as loaded.
    auto caracteristiques = tables.donneesCaracteristiquesPrimaires;
    const auto& secondaires = tables.donneesCaracteristiquesSecondaires;
    caracteristiques.insert(caracteristiques.end(), secondaires.begin(), secondaires.end());
    listeCaracteristiques = ajouter_colonne(0, "game.characteristics", caracteristiques);
    listeCompetences = ajouter_colonne(1, "game.skills", tables.donneesCompetences);
}

std::shared_ptr<TextField> FeuilleDePersonnage::ajouter_texte(double colonne, int ligne, double nbColonnes,
                                                              HAlign alignement, bool gras)
{
    // Columns may be fractional. The speed text, at column 0.75 and row 2, starts from x = 8 +
    // 0.75 * 474 = 363.5 and y = 80 + 2 * 40 = 160, before the inset.
    const Rect cadre{MARGE + colonne * LARGEUR_COLONNE, HAUT_ENTETE + ligne * HAUTEUR_LIGNE,
                     nbColonnes * LARGEUR_COLONNE, HAUTEUR_LIGNE};
    auto champ = contexte().champ(cadre.inflated(-RETRAIT, 0),
                                  {.font = commun::Polices::MENUS, .size = 32, .bold = gras, .hAlign = alignement});
    add_child(champ);
    return champ;
}

std::shared_ptr<ListeScores> FeuilleDePersonnage::ajouter_colonne(int colonne, std::string_view cleTitre,
                                                                  const commun::TablesDonnees::Liste& fiches)
{
    // Row 3 is the first below the header texts, at y = 80 + 3 * 40 = 200, and the list follows 60
    // lower.
    const auto entete = ajouter_texte(colonne, 3, 1, HAlign::CENTER, false);
    entete->set_text(contexte().texte(cleTitre));
    auto liste = add<ListeScores>(contexte(), fiches);
    liste->set_position(MARGE + colonne * LARGEUR_COLONNE + 2, entete->y() + 60);
    // Passed on with its id intact, so that a listener on the window need not know the lists.
    liste->on(InfosEvent::INFOS, *this, [this](const InfosEvent& demande) { emit(InfosEvent::INFOS, demande); });
    return liste;
}

void FeuilleDePersonnage::actualiser(const messages::MessageJoueurDonnees& infos)
{
    using Infos = messages::MessageJoueurDonnees;
    switch (infos.typeInfos) {
    case Infos::NOM:
        return titre->set_text(infos.infos);
    case Infos::NIVEAU:
        return ecrire(*_texteNiveau, "game.character.level", infos.infos);
    case Infos::RACE:
        return afficher_race(infos.infos);
    case Infos::ATTAQUE:
        return afficher_attaque(infos.infos);
    case Infos::DEFENSE:
        return ecrire(*_texteDefense, "game.character.defense", infos.infos);
    case Infos::VITESSE:
        return ecrire(*_texteVitesse, "game.character.speed", infos.infos);
    // Other kinds of information leave the header as it is.
    default:
        return;
    }
}

void FeuilleDePersonnage::ecrire(TextField& champ, std::string_view cle, const std::string& valeur) const
{
    champ.set_text(contexte().texte(cle) + " " + valeur);
}

void FeuilleDePersonnage::afficher_race(const std::string& id)
{
    const fiches::Fiche* race = contexte().fiche(id);
    // Anything but "M", a missing record included, gives the female label.
    const bool masculin = race && race->sex == "M";
    ecrire(*_texteRace, "game.character.race", contexte().titre(id));
    ecrire(*_texteSexe, "game.character.gender",
           contexte().texte(masculin ? "screens.createCharacter.male" : "screens.createCharacter.female"));
}

void FeuilleDePersonnage::afficher_attaque(const std::string& attaque)
{
    ecrire(*_texteAttaque, "game.character.attack", attaque);
    const std::string complet = _texteAttaque->text();
    // Counted in characters rather than bytes, so that the cut never splits an accented letter.
    std::size_t longueur = utf8::length(complet);
    // Each round cuts the complete text one character shorter, so the dots do not pile up: 50
    // characters become 49 and "...", then 48 and "...". The label is part of what is measured and
    // cut. The test on the length ends the loop even if nothing fits.
    while (longueur > 0 && _texteAttaque->text_bounds().height > HAUTEUR_UNE_LIGNE)
        _texteAttaque->set_text(utf8::substr(complet, 0, --longueur) + "...");
}

} // namespace tarvel::jeuVue::iu
