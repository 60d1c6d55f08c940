#include "tarvel/ecrans/Images.h"

#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace tarvel::ecrans {

namespace {

Bitmap decoder(const std::string& fichier, const Result<Bytes>& octets, int coteMax = Bitmap::MAX_SIDE)
{
    if (!octets)
        return {};
    Result<Bitmap> image = Bitmap::decode_bounded(*octets, coteMax);
    if (!image) {
        log::warn("{}: {}", fichier, image.error().message);
        return {};
    }
    return *std::move(image);
}

} // namespace

void charger_image(const Folder& dossier, const std::string& fichier, const Object& demandeur,
                   std::function<void(Bitmap)> suite, int coteMax)
{
    dossier.load(fichier, demandeur, [fichier, suite = std::move(suite), coteMax](const Result<Bytes>& octets) {
        suite(decoder(fichier, octets, coteMax));
    });
}

Bitmap lire_image(const Folder& dossier, const std::string& fichier)
{
    return decoder(fichier, dossier.read(fichier));
}

} // namespace tarvel::ecrans
