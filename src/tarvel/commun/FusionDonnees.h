#pragma once

#include "platform/core/Json.h"
#include "tarvel/Plateforme.h"
#include "tarvel/fiches/Fiche.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Folder;
}

namespace tarvel::commun {

/// Merges record files by id. Every version of a record is kept until the end, so that when the latest one breaks a
/// content rule the one it replaced takes its place again: a broken mod costs only its own records.
class FusionDonnees {
public:
    explicit FusionDonnees(const Folder& application) : _application(application) {}

    /// `fichier` is the path of the file that `contenu` came from.
    void ajouter(const std::string& fichier, Json contenu);
    /// The records that keep every rule, in id order, with their epochs turned into numbers.
    std::vector<fiches::Fiche> terminer();

private:
    struct Version {
        fiches::Fiche fiche;
        std::string fichier;
        /// Later files have higher ranks.
        int rang = 0;
        /// The ids that stood under `age`: the record's own, then one for each entry of `produce` and `upgrade`.
        std::vector<std::string> epoques;
    };

    const fiches::Fiche* trouver(std::string_view id) const;
    void ecarter(std::string_view id, std::string_view faute);
    /// Each of these sets aside what it finds at fault, and tells whether it found any.
    bool ecarter_hors_rang(fiches::Type type);
    bool ecarter_liens_rompus();
    /// The latest record that holds that number or has replaced one that did: the cause of a repeat or a gap there.
    const Version* dernier_a_prendre(fiches::Type type, double no) const;
    /// The id to set aside for a broken link: the record itself, or the later one that replaced what it leant on.
    std::string coupable(const Version& fautive) const;

    /// These give the fault, or an empty text.
    std::string verifier_epoques(const Version& version) const;
    std::string verifier_production(const fiches::Fiche& fiche) const;
    std::string verifier_apparence(const fiches::Fiche& fiche) const;

    fiches::Fiche dater(const Version& version) const;

    const Folder& _application;
    std::map<std::string, std::vector<Version>, std::less<>> _versions;
    int _prochainRang = 0;
};

} // namespace tarvel::commun
