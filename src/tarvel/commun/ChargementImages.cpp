/*
 * Serves pictures as textures or bitmaps, loading each when first asked for. A request for a known
 * picture, or for a file that has failed, is answered before the call returns; otherwise its
 * callback joins a list of those waiting for the same name. One load serves the whole list, and
 * the callbacks then look the result up in the assets, which gives null after a failure.
 */
#include "tarvel/commun/ChargementImages.h"

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Texture.h"
#include "tarvel/commun/Assets.h"

#include <utility>

namespace tarvel::commun {

void ChargementImages::charger_texture(const Demande& demande, const Object& demandeur,
                                       std::function<void(const Texture&)> fin)
{
    // A function because it is evaluated twice, before and after the compressed file is tried.
    // Pictures are known by name but failures by file, so a bad file is not tried again under
    // another name.
    const auto connue = [&] { return _assets.charger_texture(demande.nom) || _echecs.contains(demande.fichier); };
    if (!connue() && demande.fichier.ends_with(".atf"))
        charger_compressee(demande);
    // A compressed file has been registered or marked as failed by now, so it does not reach
    // `attendre`.
    if (connue())
        return fin(_assets.charger_texture(demande.nom));

    attendre(
        demande,
        [this, nom = demande.nom](Bitmap image) { _assets.enregistrer_texture(nom, Texture(std::move(image))); },
        guarded(demandeur, [this, nom = demande.nom, fin = std::move(fin)] { fin(_assets.charger_texture(nom)); }));
}

void ChargementImages::charger_image(const Demande& demande, const Object& demandeur,
                                     std::function<void(std::shared_ptr<const Bitmap>)> fin)
{
    if (_assets.charger_image(demande.nom) || _echecs.contains(demande.fichier))
        return fin(_assets.charger_image(demande.nom));

    attendre(
        demande,
        [this, nom = demande.nom](Bitmap image) {
            _assets.enregistrer_image(nom, std::make_shared<const Bitmap>(std::move(image)));
        },
        guarded(demandeur, [this, nom = demande.nom, fin = std::move(fin)] { fin(_assets.charger_image(nom)); }));
}

// `essais` counts the attempts left, this one included: with 3, the file is loaded at most three
// times. Failures to read and to decode are both retried, and only the last is logged.
void ChargementImages::lire(const std::string& fichier, const Object& demandeur,
                            std::function<void(Result<Bitmap>)> fin, int essais) const
{
    _application.load(fichier, demandeur, [=, this, &demandeur, fin = std::move(fin)](Result<Bytes> contenu) {
        Result<Bitmap> image = contenu ? Bitmap::decode(*contenu) : contenu.error();
        if (!image && essais > 1)
            return lire(fichier, demandeur, fin, essais - 1);
        if (!image)
            log::warn("Picture {}: {}", fichier, image.error().message);
        fin(std::move(image));
    });
}

void ChargementImages::attendre(const Demande& demande, Enregistrer enregistrer, std::function<void()> fin)
{
    // Only the first request for a name inserts the entry and starts a load; later ones just add
    // their callback.
    const auto [attente, premier] = _chargementEnCoursTextures.try_emplace(demande.nom);
    attente->second.push_back(std::move(fin));
    if (!premier)
        return;

    lire(demande.fichier, *this, [this, demande, enregistrer = std::move(enregistrer)](Result<Bitmap> image) {
        // A picture that failed to load and one that scales down to nothing both give an empty
        // bitmap, and both count as failures.
        Bitmap reduite = image ? image->scaled(demande.hauteur / image->height(), demande.lisse) : Bitmap();
        if (reduite.empty())
            _echecs.insert(demande.fichier);
        else
            enregistrer(std::move(reduite));

        // Taken out of the map before the callbacks run, so that one of them may request a picture
        // without touching the list being walked.
        const auto enAttente = _chargementEnCoursTextures.extract(demande.nom);
        for (const auto& prevenir : enAttente.mapped())
            prevenir();
    });
}

// Reads and decodes within the call, and keeps the texture at its own size: the requested height
// is not applied.
void ChargementImages::charger_compressee(const Demande& demande)
{
    const Result<Bytes> contenu = _application.read(demande.fichier);
    const Result<Texture> texture = contenu ? Texture::decode_compressed(*contenu) : contenu.error();
    if (texture) {
        _assets.enregistrer_texture(demande.nom, *texture);
    } else {
        log::warn("Picture {}: {}", demande.fichier, texture.error().message);
        _echecs.insert(demande.fichier);
    }
}

} // namespace tarvel::commun
