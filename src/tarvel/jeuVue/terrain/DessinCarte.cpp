#include "tarvel/jeuVue/terrain/DessinCarte.h"

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

#include <algorithm>

namespace tarvel::jeuVue {

namespace {

constexpr const char* CHEMIN = "data/grounds/";
constexpr int CASES_PAR_BLOC = 3;
constexpr double FORCE_DU_MASQUE = 0.45;
constexpr double VARIATION_ALEATOIRE = 0.15;

/// `image` at the given height, laid over `fond`.
Bitmap a_la_hauteur(const Bitmap& image, int hauteur, Argb fond)
{
    if (image.empty())
        return {};
    const double echelle = static_cast<double>(hauteur) / image.height();
    Bitmap resultat(round_int(image.width() * echelle), hauteur, fond);
    resultat.draw(image, {.scale = echelle});
    return resultat;
}

double luminosite(const Bitmap& masqueCarte, int colonne, int ligne, Random& alea)
{
    if (masqueCarte.empty())
        return 1 + (alea.next() - 0.5) * VARIATION_ALEATOIRE;
    return 1 - (blue_of(masqueCarte.rgb(colonne, ligne)) - 128) / 256.0 * FORCE_DU_MASQUE;
}

} // namespace

DessinCarte::DessinCarte(const Carte& carte, Carte::Terrains terrains, double qualite, const Source& source,
                         const Bitmap& masqueCarte, Random& alea)
    : _carte(carte), _cote(cote_des_cases(qualite))
{
    for (const fiches::FichePtr& terrain : terrains) {
        _blocs.push_back(creer_bloc(*terrain, source));
        charger_decors(*terrain, source);
    }
    init_cases(terrains, masqueCarte, alea);
}

int DessinCarte::cote_des_cases(double qualite)
{
    return std::max(1, to_int(Carte::LARGEUR_CASE * qualite));
}

Bitmap DessinCarte::creer_bloc(const fiches::Fiche& terrain, const Source& source) const
{
    Bitmap tuile = a_la_hauteur(source(terrain.chemin + terrain.picture.file), _cote, opaque(WHITE));
    // The ground's colour on the map stands in for a lost picture: water must still read as water.
    if (tuile.empty())
        tuile = Bitmap(_cote, _cote, opaque(static_cast<Rgb>(terrain.color)));

    Bitmap bloc(CASES_PAR_BLOC * tuile.width(), CASES_PAR_BLOC * _cote);
    const Bitmap masque =
        terrain.mask.empty() ? Bitmap() : a_la_hauteur(source(CHEMIN + terrain.mask), bloc.height(), opaque(WHITE));
    if (masque.empty()) {
        bloc.draw(tuile, {.x = static_cast<double>(tuile.width()), .y = static_cast<double>(_cote)});
        return bloc;
    }
    for (int y = 0; y < bloc.height(); ++y) {
        for (int x = 0; x < bloc.width(); ++x)
            bloc.set_pixel(x, y, with_alpha(tuile.rgb(x % tuile.width(), y % _cote), 0xFF - red_of(masque.rgb(x, y))));
    }
    return bloc;
}

void DessinCarte::charger_decors(const fiches::Fiche& terrain, const Source& source)
{
    const Rect carre{0, 0, static_cast<double>(_cote), static_cast<double>(_cote)};
    for (const fiches::Decor& decor : terrain.random) {
        if (!_decors.contains(decor.file))
            _decors[decor.file] = a_la_hauteur(source(CHEMIN + decor.file), _cote, 0).copy(carre);
    }
}

const Bitmap* DessinCarte::tirer_decor(const fiches::Fiche& terrain, Random& alea) const
{
    for (const fiches::Decor& decor : terrain.random) {
        if (alea.chance(decor.rate))
            return &_decors.at(decor.file);
    }
    return nullptr;
}

void DessinCarte::init_cases(Carte::Terrains terrains, const Bitmap& masqueCarte, Random& alea)
{
    int dernierNo = 0;
    for (int colonne = 0; colonne < _carte.nbCasesLargeur(); ++colonne) {
        for (int ligne = 0; ligne < _carte.nbCasesHauteur(); ++ligne) {
            if (const std::optional<int> no = _carte.no_case(_carte.couleur(colonne, ligne))) {
                dernierNo = *no;
                const double facteur = luminosite(masqueCarte, colonne, ligne, alea);
                _cases.push_back({*no, facteur, tirer_decor(*terrains[static_cast<std::size_t>(*no)], alea)});
            } else {
                // A town site looks like the tile on its left, and stays bare.
                dernierNo = _carte.no_case(_carte.couleur(colonne - 1, ligne)).value_or(dernierNo);
                _cases.push_back({dernierNo, luminosite(masqueCarte, colonne - 1, ligne, alea), nullptr});
            }
        }
    }
}

const DessinCarte::Case& DessinCarte::case_carte(int colonne, int ligne) const
{
    return _cases[static_cast<std::size_t>(colonne) * _carte.nbCasesHauteur() + ligne];
}

Bitmap DessinCarte::dessiner(int x, int y, int largeur, int hauteur) const
{
    // One more tile on each side, whose block spills into the picture.
    const int premiereColonne = std::max(0, x / _cote - 1);
    const int derniereColonne = std::min(_carte.nbCasesLargeur() - 1, (x + largeur - 1) / _cote + 1);
    const int premiereLigne = std::max(0, y / _cote - 1);
    const int derniereLigne = std::min(_carte.nbCasesHauteur() - 1, (y + hauteur - 1) / _cote + 1);

    Bitmap image(largeur, hauteur, opaque(WHITE));
    for (std::size_t no = 0; no < _blocs.size(); ++no) {
        for (int colonne = premiereColonne; colonne <= derniereColonne; ++colonne) {
            for (int ligne = premiereLigne; ligne <= derniereLigne; ++ligne) {
                const Case& tuile = case_carte(colonne, ligne);
                if (tuile.no != static_cast<int>(no))
                    continue;
                const double gauche = colonne * _cote - x;
                const double haut = ligne * _cote - y;
                const double f = tuile.luminosite;
                image.draw(_blocs[no], {.x = gauche - _cote, .y = haut - _cote, .color = {f, f, f}});
                if (tuile.decor)
                    image.draw(*tuile.decor, {.x = gauche, .y = haut});
            }
        }
    }
    return image;
}

} // namespace tarvel::jeuVue
