#include "tarvel/sauvegardes/Fichiers.h"

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <array>

namespace tarvel::sauvegardes {

namespace {

/// Leaves room for the endings within the 255 bytes that file systems allow.
constexpr std::size_t LONGUEUR_NOM_MAX = 200;

bool nom_de_peripherique(std::string_view nom)
{
    constexpr std::array RESERVES{"CON", "PRN", "AUX", "NUL"};
    const std::string base = utf8::to_upper(nom.substr(0, nom.find('.')));
    const bool port =
        base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '1' && base[3] <= '9';
    return port || std::ranges::find(RESERVES, base) != RESERVES.end();
}

} // namespace

bool nom_valide(std::string_view nom)
{
    const auto interdit = [](char c) {
        return static_cast<unsigned char>(c) < ' ' || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    };
    return !nom.empty() && nom.size() <= LONGUEUR_NOM_MAX && std::ranges::none_of(nom, interdit) &&
           !nom_de_peripherique(nom);
}

std::vector<FileEntry> lister_fichiers(const Folder& stockage, std::string_view dossier, std::string_view extension)
{
    std::vector<FileEntry> entrees = stockage.list(dossier);
    std::erase_if(entrees, [extension](const FileEntry& entree) {
        return entree.isFolder || entree.extension() != extension || !nom_valide(entree.stem());
    });
    return entrees;
}

Json lire_preferences(StorageFolder& stockage, const std::string& fichier)
{
    if (!stockage.exists(fichier))
        return Json::object();
    Result<Json> contenu = json::parse_object(stockage.read(fichier));
    if (contenu)
        return std::move(*contenu);

    log::warn("{}: {}; using the defaults", fichier, contenu.error().message);
    if (const Result<> garde = stockage.rename(fichier, fichier + ".bad"); !garde)
        log::warn("{}", garde.error().message);
    return Json::object();
}

Bytes octets_json(const Json& valeur)
{
    const std::string texte = json::dump(valeur);
    return {texte.begin(), texte.end()};
}

void ecrire_image(StorageFolder& stockage, const std::string& fichier, Bitmap image, StorageFolder::Done fin,
                  StorageFolder::IfFailed siEchec)
{
    auto produire = [image = std::move(image), fichier]() -> Result<Bytes> {
        if (image.empty())
            return Error{fmt::format("Cannot write {}: there is no picture", fichier)};
        const int cote = std::max(image.width(), image.height());
        if (cote <= COTE_IMAGE_MAX)
            return image.encode_png();
        return image.scaled(static_cast<double>(COTE_IMAGE_MAX) / cote).encode_png();
    };
    stockage.write_produced(fichier, std::move(produire), std::move(fin), siEchec);
}

void completer_nombre(Json& groupe, const char* cle, Json defaut)
{
    if (!json::as_number(json::get(groupe, cle)))
        groupe[cle] = std::move(defaut);
}

} // namespace tarvel::sauvegardes
