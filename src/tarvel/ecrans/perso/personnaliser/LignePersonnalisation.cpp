/*
 * Handles one layer of the hero's looks: a strip of pictures, a strip of colours, and the choice
 * made in each. The pictures start loading at construction; once the last is done, their buttons
 * are added and whatever is still unchosen is drawn at random. donnees() and definir_donnees()
 * turn the choice into a record and back, and dessiner() adds the chosen picture to a portrait.
 * CLIQUE is emitted after a choice and once when loading ends.
 */
#include "tarvel/ecrans/perso/personnaliser/LignePersonnalisation.h"

#include "platform/controls/Label.h"
#include "platform/controls/SkinShape.h"
#include "platform/core/EventLoop.h"
#include "tarvel/commun/Fonctions.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/jeuVue/apparences/BoutonApparence.h"
#include "tarvel/jeuVue/apparences/ChargementApparence.h"

#include <algorithm>

namespace tarvel::ecrans {

using jeuVue::BoutonApparence;
using jeuVue::iu::BoutonEvent;

namespace {

constexpr int QUALITE = 2;
constexpr Layout BANDE{.kind = Layout::HORIZONTAL, .gap = 6};
constexpr double BORD = 16;
/// The strips reach down to the edge of the row, so that their scroll bars hide little of the buttons.
constexpr double HAUT_BANDES = 7;
constexpr double LARGEUR_NOM = 170;

double largeur_bande(std::size_t nbBoutons)
{
    // Counts a gap after the last button too: three buttons take three widths and 18.
    return static_cast<double>(nbBoutons) * (BoutonApparence::LARGEUR + BANDE.gap);
}

} // namespace

LignePersonnalisation::LignePersonnalisation(const commun::Services& services, const fiches::Layer& calque)
    : Control(services.theme, {0, HAUTEUR}), _services(services), _calque(calque), _nbImagesAttendues(calque.nb),
      _fond(add<SkinShape>(theme(), Skin::ROW)), _nom(add<Label>(theme())),
      _bandeImages(add<ScrollContainer>(theme(), 0, 0, BANDE)),
      _bandeCouleurs(add<ScrollContainer>(theme(), 0, 0, BANDE))
{
    if (!calque.name.empty())
        _nom->set_text(commun::Fonctions::premiere_lettre_maj(calque.name.en(services.langues.courante) + " :"));
    for (const int couleur : calque.colors) {
        ajouter_bouton(*_bandeCouleurs, std::make_shared<BoutonApparence>(services, static_cast<Rgb>(couleur)),
                       [this, couleur] { _couleur = couleur; });
    }
    for (int no = 0; no < calque.nb; ++no) {
        auto& chargement = *_chargements.emplace_back(std::make_unique<jeuVue::ChargementApparence>(services));
        // Connected before init(), so a load that ends at once is still counted.
        chargement.on(commun::ChargementEvent::COMPLETE, *this, &LignePersonnalisation::finir_chargement_image);
        chargement.init(no, calque.fichiers[no], 0, BoutonApparence::LARGEUR / QUALITE,
                        BoutonApparence::HAUTEUR / QUALITE, QUALITE);
    }
}

// Defined here because destroying the loaders' unique_ptr needs ChargementApparence to be a
// complete type.
LignePersonnalisation::~LignePersonnalisation() = default;

Json LignePersonnalisation::donnees() const
{
    Json donnees = Json::object();
    if (_noObjet >= 0 && _noObjet < _calque.nb)
        donnees["file"] = _calque.fichiers[_noObjet];
    // Without a chosen colour the key is left out, and definir_donnees() reads its absence back as
    // AUCUN.
    if (_couleur != AUCUN)
        donnees["color"] = _couleur;
    return donnees;
}

void LignePersonnalisation::definir_donnees(const Json& donnees)
{
    _couleur = json::integer(donnees, "color", AUCUN);
    const auto no = std::ranges::find(_calque.fichiers, json::text(donnees, "file")) - _calque.fichiers.begin();
    // A file unknown to the layer gives the end position: with 4 files that is 4, which isn't
    // below nb, so the choice becomes AUCUN.
    definir_noObjet(no < _calque.nb ? static_cast<int>(no) : AUCUN);
}

void LignePersonnalisation::definir_noObjet(int no)
{
    _noObjet = no;
    // Before the pictures are loaded only the number is kept; finir_chargement() calls this again
    // to set the pointer.
    if (no >= 0 && no < std::ssize(_images))
        _imageChoisie = &_images[no];
}

void LignePersonnalisation::dessiner(Bitmap& portrait) const
{
    if (!_imageChoisie)
        return;
    Placement placement;
    // The channels become factors below 1: 128 gives 0.5, and 255 about 0.996.
    if (_couleur != AUCUN)
        placement.color = {red_of(_couleur) / 256.0, green_of(_couleur) / 256.0, blue_of(_couleur) / 256.0};
    portrait.draw(*_imageChoisie, placement);
}

void LignePersonnalisation::validate()
{
    _fond->show(local_bounds());
    _nom->place({BORD, 0, LARGEUR_NOM - BORD / 2, HAUTEUR});

    // The pictures get half of the room, or more when the colours leave it.
    const double gauche = BORD + LARGEUR_NOM;
    const double place = size().x - gauche - 2 * BORD;
    // With 600 of room, pictures wanting 500 and colours wanting 200, the pictures get max(300,
    // 400) = 400 and the colours 200. If the colours want 500 instead, each strip gets 300 and
    // scrolls.
    const double images =
        std::min(largeur_bande(_calque.nb), std::max(place / 2, place - largeur_bande(_calque.colors.size())));
    const double couleurs = std::min(place - images, largeur_bande(_calque.colors.size()));
    _bandeImages->place({gauche, HAUT_BANDES, images, HAUTEUR - HAUT_BANDES});
    _bandeCouleurs->place({size().x - BORD - couleurs, HAUT_BANDES, couleurs, HAUTEUR - HAUT_BANDES});
}

void LignePersonnalisation::finir_chargement_image()
{
    // The loaders are dropped once they are all done, which must not happen inside the last one's own notice.
    if (--_nbImagesAttendues == 0)
        _services.loop.post(*this, [this] { finir_chargement(); });
}

void LignePersonnalisation::finir_chargement()
{
    // All the pictures are stored before definir_noObjet() points into _images, since a growing
    // vector may move its elements and leave that pointer dangling. The loaders are freed when the
    // loop ends.
    for (const auto& chargement : std::exchange(_chargements, {})) {
        // The first cell of the sheet: standing, facing the player.
        _images.push_back(chargement->bitmapData.copy({0, 0, BoutonApparence::LARGEUR, BoutonApparence::HAUTEUR}));
        ajouter_bouton(*_bandeImages, std::make_shared<BoutonApparence>(_services, _images.back()),
                       [this, no = chargement->no] { definir_noObjet(no); });
    }

    Random& hasard = _services.loop.random();
    const bool choisi = _noObjet >= 0 && _noObjet < _calque.nb;
    // A valid choice set during loading is kept, and passing it again is what gives it its
    // picture.
    definir_noObjet(choisi ? _noObjet : static_cast<int>(hasard.index(_images.size())));
    if (_couleur == AUCUN && !_calque.colors.empty())
        _couleur = _calque.colors[hasard.index(_calque.colors.size())];
    // Sent as for a click, so that listeners learn that the row now has a picture to draw.
    emit(BoutonEvent::CLIQUE);
}

void LignePersonnalisation::ajouter_bouton(ScrollContainer& bande, const std::shared_ptr<DisplayObject>& bouton,
                                           std::function<void()> choisir)
{
    bouton->on(BoutonEvent::CLIQUE, *this, [this, choisir = std::move(choisir)] {
        // The choice is stored before the event goes out, so a listener that calls donnees() or
        // dessiner() gets the new one.
        choisir();
        emit(BoutonEvent::CLIQUE);
    });
    bande.add_item(bouton);
}

} // namespace tarvel::ecrans
