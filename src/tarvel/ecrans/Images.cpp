#include "tarvel/ecrans/Images.h"

#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace tarvel::ecrans {

namespace {

Bitmap decoder(const std::string& fichier, const Result<Bytes>& octets)
{
    if (!octets)
        return {};
    Result<Bitmap> image = Bitmap::decode(*octets);
    if (!image) {
        log::warn("{}: {}", fichier, image.error().message);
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

Bitmap lire_image(const Folder& dossier, const std::string& fichier)
{
    return decoder(fichier, dossier.read(fichier));
}

} // namespace tarvel::ecrans
