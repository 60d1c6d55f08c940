/*
 * Builds a sheet of icons by loading one picture at a time. `charger` calls itself again from each
 * load's callback, and `_nbDessinees` serves both as the index of the next record and as the cell
 * to draw into. Once it reaches the number of records, `finir` names the cells with the same
 * `cellule` arithmetic and hands the sheet over with the event.
 */
#include "tarvel/commun/ChargementTextureAtlas.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/files/Files.h"

#include <algorithm>

namespace tarvel::commun {

namespace {

constexpr int LARGEUR_MAX = 2048;
constexpr double AGRANDISSEMENT_MAX = 2;
/// Of the height that a picture leaves free in its cell, the part that goes above it.
constexpr double MARGE_HAUTE = 0.25;

} // namespace

ChargementTextureAtlas::ChargementTextureAtlas(const Folder& application, std::vector<fiches::FichePtr> fiches,
                                               int cote)
    : _application(application), _fiches(std::move(fiches)), _cote(cote)
{
    const auto largeurTotale = static_cast<double>(_fiches.size()) * cote;
    // With 40 records of side 64, the total of 2560 gives a sheet 2048 wide and (1.25 + 1) * 64 =
    // 144 high, enough for two rows of 32 cells.
    _planche = Bitmap(std::min(to_int(largeurTotale), LARGEUR_MAX), to_int((largeurTotale / LARGEUR_MAX + 1) * cote));
}

void ChargementTextureAtlas::charger()
{
    if (_nbDessinees == _fiches.size()) {
        finir();
        return;
    }
    const fiches::Fiche& fiche = *_fiches[_nbDessinees];
    _application.load(fiche.chemin + fiche.picture.file, *this, [this, &fiche](const Result<Bytes>& octets) {
        const Result<Bitmap> image = octets ? Bitmap::decode(*octets) : octets.error();
        if (image)
            dessiner(*image);
        else
            log::warn("No icon for \"{}\": {}", fiche.id, image.error().message);
        // Counted after a failure too, so that later pictures keep the cell matching their record.
        ++_nbDessinees;
        charger();
    });
}

Rect ChargementTextureAtlas::cellule(std::size_t position) const
{
    const auto [ligne, colonne] = std::div(static_cast<int>(position), LARGEUR_MAX / _cote);
    const double cote = _cote;
    return {colonne * cote, ligne * cote, cote, cote};
}

void ChargementTextureAtlas::dessiner(const Bitmap& image)
{
    const Rect place = cellule(_nbDessinees);
    // A 16x16 picture in a cell of 64 could grow 4 times but stops at 2: it becomes 32x32, placed
    // 16 from the left and 8 from the top.
    const double echelle = std::min({place.width / image.width(), place.height / image.height(), AGRANDISSEMENT_MAX});
    _planche.draw(image, {.x = place.x + (place.width - to_int(image.width() * echelle)) / 2,
                          .y = place.y + (place.height - to_int(image.height() * echelle)) * MARGE_HAUTE,
                          .scale = echelle});
}

void ChargementTextureAtlas::finir()
{
    AtlasLayout regions;
    for (std::size_t i = 0; i < _fiches.size(); ++i)
        regions.push_back({_fiches[i]->id, cellule(i)});
    emit(ChargementTextureAtlasEvent::FINIR,
         {TextureAtlas(Texture(_planche), std::move(regions)), std::move(_planche)});
}

} // namespace tarvel::commun
