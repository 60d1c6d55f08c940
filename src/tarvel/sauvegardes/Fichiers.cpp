#include "tarvel/sauvegardes/Fichiers.h"

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/Bitmap.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <compare>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace tarvel::sauvegardes {

namespace {

/// Leaves room for the endings within the 255 bytes that file systems allow.
constexpr std::size_t LONGUEUR_NOM_MAX = 200;

constexpr std::string_view FIN_ABIMEE = ".bad";

/// The number of a damaged copy, kept as the digits of its name so that no number written by hand, however long, can
/// wrap: a longer number is the larger, and numbers of one length compare as text. Empty for `base.bad`, which earlier
/// builds wrote and which counts as the oldest.
struct Rang {
    std::string chiffres;

    std::strong_ordering operator<=>(const Rang& autre) const
    {
        if (const auto longueur = chiffres.size() <=> autre.chiffres.size(); longueur != 0)
            return longueur;
        return chiffres.compare(autre.chiffres) <=> 0;
    }
    bool operator==(const Rang&) const = default;

    /// One more, carried as on paper: 1 after the unnumbered copy.
    Rang suivant() const
    {
        std::string plus = chiffres.empty() ? "0" : chiffres;
        auto chiffre = plus.rbegin();
        for (; chiffre != plus.rend() && *chiffre == '9'; ++chiffre)
            *chiffre = '0';
        if (chiffre == plus.rend())
            plus.insert(plus.begin(), '1');
        else
            ++*chiffre;
        return {std::move(plus)};
    }
};

/// The rank of a damaged copy of the file `base` from its name: n for `base.n.bad`, as written here, n in decimal
/// without leading zeros; none for any other name, which is not to be touched.
std::optional<Rang> rang_copie(std::string_view nom, std::string_view base)
{
    if (nom.size() < base.size() + FIN_ABIMEE.size() || !nom.starts_with(base) || !nom.ends_with(FIN_ABIMEE))
        return std::nullopt;
    std::string_view rang = nom.substr(base.size(), nom.size() - base.size() - FIN_ABIMEE.size());
    if (rang.empty())
        return Rang{};
    if (!rang.starts_with('.'))
        return std::nullopt;
    rang.remove_prefix(1);
    const auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
    if (rang.empty() || rang.starts_with('0') || !std::ranges::all_of(rang, chiffre))
        return std::nullopt;
    return Rang{std::string(rang)};
}

/// Renames a damaged file one number after the highest that any name of a copy beside it holds, whatever stands under
/// that name (a folder, a link), then removes the oldest copies beyond `COPIES_ABIMEES`. The new copy is always the
/// newest, so it is never the one removed. A folder is never a copy to remove, and a link is removed itself, never
/// what it leads to. Gives the name that it went to.
Result<std::string> mettre_de_cote(StorageFolder& stockage, const std::string& fichier)
{
    const std::filesystem::path chemin(fichier);
    const std::string base = chemin.filename().string();
    Rang plusHaut;
    std::vector<std::pair<Rang, std::string>> copies;
    for (const FileEntry& entree : stockage.list(chemin.parent_path().string())) {
        std::optional<Rang> rang = rang_copie(entree.name, base);
        if (!rang)
            continue;
        plusHaut = std::max(plusHaut, *rang);
        if (!entree.isFolder || entree.isLink)
            copies.emplace_back(*std::move(rang), entree.path);
    }
    std::ranges::sort(copies);

    const std::string garde = fmt::format("{}.{}{}", fichier, plusHaut.suivant().chiffres, FIN_ABIMEE);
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
