/*
 * Shows three lines of text fed by messages, with an icon beside each. The texts exist from
 * construction, so values can arrive before `init` adds the icons and moves the texts next to
 * them. A table drives all three methods, and its index ties a line to its text.
 */
#include "tarvel/jeuVue/iu/caracteristiques/InfosJoueur.h"

#include "platform/display/Image.h"
#include "tarvel/jeuVue/iu/Legende.h"

namespace tarvel::jeuVue::iu {

namespace {

// Joins a message type to its icon, the record behind the icon's legend and the width of its text.
struct Ligne {
    int typeInfos;
    const char* region;
    const char* idFiche;
    double largeur;
};

using messages::MessageJoueurDonnees;

constexpr std::array<Ligne, 3> LIGNES{{{MessageJoueurDonnees::ATTAQUE, "attackIcon", "attack", 1280},
                                       {MessageJoueurDonnees::DEFENSE, "defenseIcon", "defense", 512},
                                       {MessageJoueurDonnees::VITESSE, "speedIcon", "speed", 512}}};
constexpr double INTERLIGNE = 48;
constexpr double HAUTEUR_TEXTE = 96;

} // namespace

InfosJoueur::InfosJoueur(const Contexte& contexte) : _contexte(contexte)
{
    set_x(8);
    for (std::size_t i = 0; i < LIGNES.size(); ++i) {
        _textes[i] = contexte.ligne({0, 0, LIGNES[i].largeur, HAUTEUR_TEXTE}, 44, {}, HAlign::LEFT);
        add_child(_textes[i]);
    }
}

void InfosJoueur::init()
{
    for (std::size_t i = 0; i < LIGNES.size(); ++i) {
        const auto icone = add<AvecLegende<Image>>(_contexte.region(LIGNES[i].region));
        icone->idFiche = LIGNES[i].idFiche;
        icone->set_y(static_cast<double>(i) * INTERLIGNE + 12);
        // Centres the text box on its icon: an icon centred at y 76 puts the 96-high box at 28.
        // Boxes of neighbouring lines overlap, being taller than the line spacing.
        _textes[i]->set_position(icone->width() + 4, icone->bounds().center().y - HAUTEUR_TEXTE / 2);
    }
}

void InfosJoueur::actualiser(const MessageJoueurDonnees& infos)
{
    for (std::size_t i = 0; i < LIGNES.size(); ++i) {
        if (LIGNES[i].typeInfos == infos.typeInfos)
            _textes[i]->set_text(infos.infos);
    }
}

} // namespace tarvel::jeuVue::iu
