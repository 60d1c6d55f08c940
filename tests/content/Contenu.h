#pragma once

#include "platform/core/Json.h"
#include "platform/core/VirtualClock.h"
#include "platform/files/Files.h"
#include "platform/graphics/Bitmap.h"
#include "tarvel/commun/Chargement.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::content {

using fiches::Fiche;
using fiches::Type;

/// A content folder, loaded as the game loads it.
class Contenu {
public:
    explicit Contenu(const std::filesystem::path& racine);

    /// The content of the checkout: the full edition.
    static const Contenu& livre();

    const Folder& dossier() const { return _dossier; }
    const commun::TablesDonnees& tables() const { return _chargement; }
    const Fiche* trouver(std::string_view id) const { return _chargement.trouver(id); }
    std::vector<const Fiche*> toutes() const;
    std::vector<const Fiche*> de_type(Type type) const;

    /// These fail the test, and give an empty value, when the file cannot be read.
    Json json(const std::string& fichier) const;
    Bitmap image(const std::string& fichier) const;

    /// Every record as it is written, by id.
    Json fiches_ecrites() const;
    /// The folders of the campaign's missions, in order, each with its final separator.
    std::vector<std::string> missions() const;

private:
    VirtualClock _horloge;
    EventLoop _boucle{_horloge};
    Folder _dossier;
    commun::Chargement _chargement;
};

/// Calls `visiter(key, value)` for every member of every object within `valeur`.
template <typename F>
void parcourir(const Json& valeur, const F& visiter)
{
    if (!valeur.is_structured()) {
        return;
    }
    for (const auto& membre : valeur.items()) {
        if (valeur.is_object()) {
            visiter(membre.key(), membre.value());
        }
        parcourir(membre.value(), visiter);
    }
}

} // namespace tarvel::content
