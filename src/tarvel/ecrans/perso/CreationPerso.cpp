/*
 * Collects a name, a race, a sex, a job and an expertise, and writes a new hero from them.
 * remplir() reloads the three catalogue lists for a sex, then choisir_race() refreshes the texts
 * and the sex picker; a change of sex by the player leads back to remplir(). The race, job and
 * expertise pickers are filled in the order of their vectors, so a selected index finds the
 * matching entry, and a vector and its picker must be replaced together.
 */
#include "tarvel/ecrans/perso/CreationPerso.h"

#include "platform/controls/Label.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/ecrans/Erreur.h"
#include "tarvel/ecrans/Libelles.h"
#include "tarvel/sauvegardes/Fichiers.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

namespace tarvel::ecrans {

namespace {

constexpr double LARGEUR_NOM = 560;
constexpr double LARGEUR_CHOIX = 290;
/// The rows share a third of the screen with their pickers.
constexpr double ECHELLE_LISTE = 0.8;
constexpr double TAILLE_PANNEAUX = 24;
constexpr double BORD_PANNEAUX = 20;
constexpr double TAILLE_NOTE = 20;

std::vector<PickerItem> libelles(const std::vector<CataloguePerso::Titre>& titres)
{
    std::vector<PickerItem> elements;
    for (const CataloguePerso::Titre& titre : titres)
        elements.push_back({titre.label});
    return elements;
}

/// Some systems drop a final blank or point from a file's name.
bool nom_acceptable(std::string_view nom)
{
    return sauvegardes::nom_valide(nom) && !nom.ends_with(' ') && !nom.ends_with('.');
}

} // namespace

// ajouter_choix() adds each picker to _liste from within the initializer list. Members are built
// in the order of their declaration, so _liste must stay declared before the pickers, whose own
// order sets the order of the rows.
CreationPerso::CreationPerso(const commun::Services& services)
    : Ecran(services, "createCharacter"), _catalogue(services.chargement, services.langues),
      _nom(std::make_shared<TextInput>(theme(), texte("promptName"))), _liste(add<List>(theme())),
      _choixRace(ajouter_choix("race")), _choixSexe(ajouter_choix("gender")), _choixMetier(ajouter_choix("job")),
      _choixExpertise(ajouter_choix("expertise")), _description(ajouter_panneau()), _statistiques(ajouter_panneau()),
      _note(add<Label>(theme(), texte("notifications")))
{
    _nom->set_width(LARGEUR_NOM);
    set_header_control(_nom);
    // Without a saved hero there is no back button, as the choice screen would have nothing to
    // offer.
    if (!sauvegardes().persos.lister().empty())
        relier(add_back_button(texte("backButton")), EcranEvent::CHOIX_PERSO);
    creer_bouton_principal(texte("validateButton")).on(ControlEvent::TRIGGERED, *this, &CreationPerso::valider);

    TextFormat format = theme().text_format(TAILLE_NOTE);
    format.color = Theme::DIM_TEXT;
    format.wrap = true;
    _note->set_format(std::move(format));

    _choixRace->on(ControlEvent::CHANGE, *this, &CreationPerso::choisir_race);
    // Starts from the male lists. This one call also fills the texts and the sex picker, through
    // choisir_race().
    remplir(true);
    // With a keyboard at hand the player can type at once; elsewhere one would rise over the screen.
    if (services.versionOrdinateur)
        _nom->on(StageEvent::ADDED_TO_STAGE, *this, [this] { _nom->set_focused(true); });
}

std::shared_ptr<Picker> CreationPerso::ajouter_choix(std::string_view cle)
{
    auto choix = std::make_shared<Picker>(theme());
    choix->set_width(LARGEUR_CHOIX);
    _liste->add_field(texte(cle), choix);
    return choix;
}

std::shared_ptr<TextPanel> CreationPerso::ajouter_panneau()
{
    auto panneau = add<TextPanel>(theme(), TAILLE_PANNEAUX);
    panneau->set_panel(BORD_PANNEAUX);
    return panneau;
}

void CreationPerso::remplir(bool masculin)
{
    _races = _catalogue.races(masculin);
    _metiers = _catalogue.metiers(masculin);
    _expertises = _catalogue.expertises(masculin);
    _choixRace->set_items(libelles(_races, services().langues.courante));
    _choixMetier->set_items(libelles(_metiers));
    _choixExpertise->set_items(libelles(_expertises));
    // Called outright because the same position may now hold another race, and the texts and the
    // sex picker must follow it.
    choisir_race();
}

const fiches::Fiche* CreationPerso::race() const
{
    return _races.empty() ? nullptr : _races[_choixRace->selected_index()].get();
}

void CreationPerso::choisir_race()
{
    const fiches::Fiche* choisie = race();
    if (!choisie)
        return;
    _description->set_text(choisie->description.en(services().langues.courante));
    _statistiques->set_text(_catalogue.statistiques(*choisie));

    // The race sets the sex shown, which is no choice of the player's.
    const bool masculin = choisie->sex == "M";
    // The listener is off while the picker is refilled. Otherwise a change notice from that refill
    // could run choisir_sexe(), then remplir(), and come back here.
    _choixSexe->off(ControlEvent::CHANGE, *this);
    if (choisie->otherSex)
        _choixSexe->set_items({{texte("male")}, {texte("female")}});
    else
        _choixSexe->set_items({{texte(masculin ? "male" : "female")}});
    _choixSexe->select(masculin ? 0 : 1);
    _choixSexe->on(ControlEvent::CHANGE, *this, &CreationPerso::choisir_sexe);
}

void CreationPerso::choisir_sexe()
{
    // With both sexes listed, index 1 calls remplir(false), which brings the female races and the
    // female forms of the titles.
    remplir(_choixSexe->selected_index() == 0);
}

void CreationPerso::valider()
{
    const std::string nom = _nom->text();
    sauvegardes::SauvegardePerso& persos = sauvegardes().persos;
    // The order of the tests matters: race() is dereferenced for creer() only once it is known not
    // to be null. Jobs and expertises need no such test, since their lists hold at least the entry
    // for none. Any failure leaves the player on this screen with the fields as they were.
    if (!nom_acceptable(nom)) {
        afficher_erreur("errName");
    } else if (!race()) {
        afficher_erreur("errRace");
    } else if (!persos.creer(nom, race()->id, _metiers[_choixMetier->selected_index()].id,
                             _expertises[_choixExpertise->selected_index()].id)) {
        // A failed write is told in the words of every other save of a hero that fails.
        if (persos.existe(nom))
            afficher_erreur("errAlready");
        else
            Erreur::afficher(services(), services().langues.texte("game.errors.saveCharacter"));
    } else {
        // The new hero becomes the current one before the save and before the next screen is asked
        // for, the same order as in ChoixPerso.
        persos.definir_persoCourant(nom);
        sauvegardes().partie.sauver(Erreur::si_echec(services(), "game.errors.saveSetUp"));
        emit(EcranEvent::PERSONNALISER_PERSO);
    }
}

void CreationPerso::recadrer()
{
    const double s = echelle();
    _liste->place(colonne(0, 0.33), ECHELLE_LISTE * s);
    _description->place(colonne(0.33, 0.665), s);
    _statistiques->place(colonne(0.665, 1), s);
    const Rect bande = pied();
    // The note takes the footer up to two margins before the main button: with the button at 1000
    // and a margin of 20, it ends at 960. Its scale doesn't go below 0.65, so on a screen at 0.5
    // the text stays larger than the rest.
    _note->place(Rect::from_edges(bande.x, bande.y, bouton_principal()->x() - 2 * marge(), bande.bottom()),
                 std::max(s, 0.65));
}

} // namespace tarvel::ecrans
