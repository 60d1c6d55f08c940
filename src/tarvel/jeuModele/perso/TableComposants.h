#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace tarvel::jeuModele {

/// A character's components of one sort, by record id, in the order of the records. There are only a handful, so a
/// search is a short scan.
template <class T>
class TableComposants {
    struct Entree {
        std::string_view id;
        std::shared_ptr<T> composant;
    };

public:
    class Iterateur {
    public:
        explicit Iterateur(const Entree* entree) : _entree(entree) {}

        T& operator*() const { return *_entree->composant; }
        void operator++() { ++_entree; }
        bool operator==(const Iterateur&) const = default;

    private:
        const Entree* _entree;
    };

    Iterateur begin() const { return Iterateur(_entrees.data()); }
    Iterateur end() const { return Iterateur(_entrees.data() + _entrees.size()); }
    std::size_t size() const { return _entrees.size(); }

    /// The component of that id, or null.
    T* trouver(std::string_view id) const
    {
        for (const Entree& entree : _entrees) {
            if (entree.id == id) {
                return entree.composant.get();
            }
        }
        return nullptr;
    }

    /// The id must outlast the table, as a record's does.
    void ajouter(std::string_view id, std::shared_ptr<T> composant) { _entrees.push_back({id, std::move(composant)}); }

private:
    std::vector<Entree> _entrees;
};

} // namespace tarvel::jeuModele
