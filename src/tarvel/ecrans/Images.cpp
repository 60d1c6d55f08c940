#include "tarvel/ecrans/Images.h"

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "tarvel/sauvegardes/Fichiers.h"

#include <fmt/core.h>

#include <algorithm>

namespace tarvel::ecrans {

namespace {

/// Every picture that is refused, unread or undecoded, leaves a line with its file and the reason.
Bitmap decoder(const std::string& fichier, const Result<Bytes>& octets, int coteMax = Bitmap::MAX_SIDE)
{
    Result<Bitmap> image = octets ? Bitmap::decode_bounded(*octets, coteMax) : octets.error();
    if (!image) {
        log::warn("Picture {} refused: {}", fichier, image.error().message);
        return {};
    }
    return *std::move(image);
}

} // namespace

void charger_image(const Folder& dossier, const std::string& fichier, const Object& demandeur,
                   std::function<void(Bitmap)> suite)
{
    dossier.load(fichier, demandeur,
                 [fichier, suite = std::move(suite)](const Result<Bytes>& octets) { suite(decoder(fichier, octets)); });
}

void charger_image_du_joueur(const Folder& dossier, const std::string& fichier, const Object& demandeur,
                             std::function<void(Bitmap)> suite)
{
    using sauvegardes::COTE_IMAGE_LUE_MAX;
    using sauvegardes::COTE_IMAGE_MAX;
    // Even stored uncompressed, its pixels, one filter byte a row and the blocks' headers take less than this.
    const auto verifier = [](std::uintmax_t taille, ByteSpan debut) -> Result<> {
        const std::optional<Vec2> cote = Bitmap::claimed_size(debut);
        if (!cote || !(cote->x >= 1 && cote->y >= 1))
            return Error{"not a PNG or JPEG picture"};
        if (std::max(cote->x, cote->y) > COTE_IMAGE_LUE_MAX)
            return Error{fmt::format("picture too large ({} x {})", cote->x, cote->y)};
        if (static_cast<double>(taille) > cote->x * cote->y * 5 + (cote->y + 1) * 8 + PEEK_SIZE)
            return Error{fmt::format("file too large for a picture of {} x {}", cote->x, cote->y)};
        return {};
    };
    const auto lu = [&dossier, fichier, suite = std::move(suite)](const Result<Bytes>& octets) {
        // A hero without a portrait, or a world whose screen could not be taken, is no fault; a link that leads out
        // of the folder or nowhere is, and is told like any refusal.
        if (!octets && !dossier.holds(fichier))
            return suite({});
        Bitmap image = decoder(fichier, octets, COTE_IMAGE_LUE_MAX);
        if (const int cote = std::max(image.width(), image.height()); cote > COTE_IMAGE_MAX)
            image = image.scaled(static_cast<double>(COTE_IMAGE_MAX) / cote);
        suite(std::move(image));
    };
    dossier.load(fichier, demandeur, lu, verifier);
}

Bitmap lire_image(const Folder& dossier, const std::string& fichier)
{
    return decoder(fichier, dossier.read(fichier));
}

} // namespace tarvel::ecrans
