#include "tarvel/sauvegardes/Fichiers.h"

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/Bitmap.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>

namespace tarvel::sauvegardes {

namespace {

/// Leaves room for the endings within the 255 bytes that file systems allow.
constexpr std::size_t LONGUEUR_NOM_MAX = 200;

constexpr std::string_view FIN_ABIMEE = ".bad";

/// The rank of a damaged copy of the file `base` from its name: n for `base.n.bad`, as written here, and 0 for
/// `base.bad`, which earlier builds wrote; none for any other name, which is not to be touched.
std::optional<std::uint32_t> rang_copie(std::string_view nom, std::string_view base)
{
    if (nom.size() < base.size() + FIN_ABIMEE.size() || !nom.starts_with(base) || !nom.ends_with(FIN_ABIMEE))
        return std::nullopt;
    std::string_view rang = nom.substr(base.size(), nom.size() - base.size() - FIN_ABIMEE.size());
    if (rang.empty())
        return 0;
    if (!rang.starts_with('.'))
        return std::nullopt;
    rang.remove_prefix(1);
    std::uint32_t valeur = 0;
    const auto [fin, erreur] = std::from_chars(rang.data(), rang.data() + rang.size(), valeur);
    if (erreur != std::errc{} || fin != rang.data() + rang.size() || rang.starts_with('0'))
        return std::nullopt;
    return valeur;
}

/// Renames a damaged file after the newest copy kept beside it, then removes the oldest copies beyond
/// `COPIES_ABIMEES`. Gives the name that it went to.
Result<std::string> mettre_de_cote(StorageFolder& stockage, const std::string& fichier)
{
    const std::filesystem::path chemin(fichier);
    const std::string base = chemin.filename().string();
    std::vector<std::pair<std::uint32_t, std::string>> copies;
    for (const FileEntry& entree : stockage.list(chemin.parent_path().string()))
        if (const std::optional<std::uint32_t> rang = rang_copie(entree.name, base); rang && !entree.isFolder)
            copies.emplace_back(*rang, entree.path);
    std::ranges::sort(copies);

    // After the newest copy; should a name made by hand have used up the numbers, the first one free.
    std::uint32_t suivant = copies.empty() ? 1 : copies.back().first + 1;
    if (suivant == 0)
        for (suivant = 1;
             std::ranges::binary_search(copies, suivant, {}, &std::pair<std::uint32_t, std::string>::first);)
            ++suivant;
    const std::string garde = fmt::format("{}.{}{}", fichier, suivant, FIN_ABIMEE);
    if (const Result<> renomme = stockage.rename(fichier, garde); !renomme)
        return renomme.error();
    const std::size_t anciennes = copies.size() - std::min(copies.size(), COPIES_ABIMEES - 1);
    for (const auto& [rang, ancienne] : std::span(copies).first(anciennes))
        if (const Result<> efface = stockage.remove(ancienne); !efface)
            log::warn("{}", efface.error().message);
    return garde;
}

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

    if (const Result<std::string> garde = mettre_de_cote(stockage, fichier))
        log::warn("{}: {}; using the defaults, and keeping the damaged file as {}", fichier, contenu.error().message,
                  *garde);
    else
        log::warn("{}: {}; using the defaults, though the damaged file could not be kept: {}", fichier,
                  contenu.error().message, garde.error().message);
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
