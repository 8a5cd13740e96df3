// A fresh scratch folder for one test, removed with all it holds at the end; the current folder,
// which the test may change, is put back too.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class DossierTemporaire {
public:
    explicit DossierTemporaire(const std::string& nom = "dalvor") {
        std::string modele = (std::filesystem::temp_directory_path() / (nom + "_XXXXXX")).string();
        if (!mkdtemp(modele.data())) std::abort();
        path = modele;
        saved = std::filesystem::current_path();
    }
    ~DossierTemporaire() {
        std::error_code ec;
        std::filesystem::current_path(saved, ec);
        std::filesystem::remove_all(path, ec);
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    std::string operator/(const std::string& name) const { return (path / name).string(); }
    // Makes the folder the current one; the destructor puts the earlier one back.
    void rendre_courant() const { std::filesystem::current_path(path); }

    std::filesystem::path path, saved;
};
