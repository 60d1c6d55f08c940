/*
 * Fetches the news in two steps, first a small text that holds the link, then the picture. The
 * second request starts only once the first has given a web address, and `suite` is called only
 * when the picture decodes too.
 */
#include "tarvel/ecrans/Actualite.h"

#include "platform/net/HttpClient.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Langues.h"

#include <fmt/core.h>

namespace tarvel::ecrans {

namespace {

constexpr HttpLimits LIMITES_LIEN{.bytes = 4096};
constexpr HttpLimits LIMITES_IMAGE{.bytes = std::size_t{2} << 20};

std::string sans_fin(std::string_view texte, std::string_view caracteres)
{
    // If every character is to be cut, or there is none, the search gives `npos`; adding 1 wraps
    // to 0 and the result is empty.
    return std::string(texte.substr(0, texte.find_last_not_of(caracteres) + 1));
}

} // namespace

void Actualite::chercher(const commun::Services& services, const std::string& site, const Object& demandeur,
                         std::function<void(Actualite)> suite)
{
    const auto adresse = [&](std::string_view nom, std::string_view extension) {
        return fmt::format("{}/infos/{}/{}{}.{}", sans_fin(site, "/"), services.chargement.ondrak ? "final" : "demo",
                           nom, services.langues.courante, extension);
    };
    // The picture's address is built now, because `adresse` refers to locals that are gone by the
    // time the reply arrives.
    auto recevoir_lien = [&http = services.http, &demandeur, adresseImage = adresse("image", "png"),
                          suite = std::move(suite)](const Result<Bytes>& texte) {
        const std::string lien = texte ? sans_fin(as_text(*texte), " \r\n") : "";
        // The text comes from the network and goes to the system: nothing but a web address may pass.
        if (!is_web_address(lien))
            return;
        const auto recevoir_image = [lien, suite](const Result<Bytes>& octets) {
            if (!octets)
                return;
            if (Result<Bitmap> image = Bitmap::decode(*octets))
                suite({lien, *std::move(image)});
        };
        http.get(adresseImage, demandeur, recevoir_image, LIMITES_IMAGE);
    };
    services.http.get(adresse("link", "txt"), demandeur, std::move(recevoir_lien), LIMITES_LIEN);
}

} // namespace tarvel::ecrans
