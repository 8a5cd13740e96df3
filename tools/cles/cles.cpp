// Writes the key tables file: 365 index keys then 365 lock keys, unsigned 32-bit little-endian.
// The generator's seed is fixed so that every build writes the same keys: learned positions and
// lessons are stored under them.
#include <cstdint>
#include <cstdio>

namespace {
// splitmix64: simple, well mixed, and identical on every platform.
uint64_t etat = 0x44616C766F723733ull;
uint64_t suivant() {
    uint64_t z = (etat += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: cles FICHIER\n");
        return 2;
    }
    unsigned char octets[2 * 365 * 4];
    for (int i = 0; i < 2 * 365; ++i) {
        uint32_t cle = static_cast<uint32_t>(suivant() >> 32);
        for (int b = 0; b < 4; ++b) octets[4 * i + b] = static_cast<unsigned char>(cle >> (8 * b));
    }
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    bool ok = std::fwrite(octets, 1, sizeof octets, f) == sizeof octets;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::fprintf(stderr, "%s: write failed\n", argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
