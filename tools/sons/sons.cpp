// Synthesises the three sounds of the program folder as 16-bit mono PCM WAV files:
// a wooden click after each move, a bright fanfare for a won game, a falling phrase for a lost one.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int FREQUENCE = 22050;
constexpr double PI = 3.14159265358979323846;

using Signal = std::vector<double>;

// Deterministic noise so that every build writes the same bytes.
struct Bruit {
    // Xorshift state, advanced by suivant(); every new Bruit starts from this same value, so each
    // call of clic() gets the same noise.
    uint32_t etat = 0x2545F491u;
    double suivant() {
        etat ^= etat << 13;
        etat ^= etat >> 17;
        etat ^= etat << 5;
        // Dividing the 32-bit state by 2^31 and subtracting 1 maps it onto [-1, 1).
        return static_cast<double>(etat) / 2147483648.0 - 1.0;
    }
};

// A struck wooden piece on a board: a short noise burst and two damped resonances.
Signal clic() {
    // 70 ms of samples: 22050 * 70 / 1000 = 1543.
    const int n = FREQUENCE * 70 / 1000;
    Signal s(n);
    Bruit bruit;
    double filtre = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / FREQUENCE;
        // A one-pole low-pass filter: each step moves 35% of the way toward the new noise sample,
        // which softens the hiss.
        filtre += 0.35 * (bruit.suivant() - filtre);
        // The noise decays about four times faster than the two tones, so the sharp attack is over
        // before the resonances fade.
        const double attaque = std::exp(-t * 420);
        const double corps = std::exp(-t * 95);
        s[i] = 0.55 * filtre * attaque + 0.5 * corps * std::sin(2 * PI * 1250 * t) +
               0.35 * corps * std::sin(2 * PI * 430 * t + 0.6);
    }
    return s;
}

// A bell-like note: a few inharmonic partials with their own decays.
void ajouter_note(Signal& s, double debut, double duree, double freq, double volume) {
    const int i0 = static_cast<int>(debut * FREQUENCE);
    const int n = static_cast<int>(duree * FREQUENCE);
    const double partiels[][3] = {{1.0, 1.0, 2.2}, {2.0, 0.45, 3.5}, {3.01, 0.22, 5.0}, {4.2, 0.1, 7.0}};
    // Samples that would fall past the end of s are dropped rather than written out of range.
    for (int i = 0; i < n && i0 + i < static_cast<int>(s.size()); ++i) {
        const double t = static_cast<double>(i) / FREQUENCE;
        // A linear 6 ms rise at the start and a 50 ms fade at the end, so neither edge of the note
        // clicks.
        const double attaque = std::min(1.0, t / 0.006);
        const double fin = std::min(1.0, (duree - t) / 0.05);
        double v = 0;
        // Each row gives a frequency ratio, an amplitude and a decay rate.
        for (const auto& p : partiels) v += p[1] * std::exp(-t * p[2]) * std::sin(2 * PI * freq * p[0] * t);
        s[i0 + i] += volume * attaque * fin * v;
    }
}

// A soft, slightly detuned voice that slides down, for the lost game.
void ajouter_glissando(Signal& s, double debut, double duree, double f0, double f1, double volume) {
    const int i0 = static_cast<int>(debut * FREQUENCE);
    const int n = static_cast<int>(duree * FREQUENCE);
    double phase1 = 0, phase2 = 0;
    for (int i = 0; i < n && i0 + i < static_cast<int>(s.size()); ++i) {
        const double t = static_cast<double>(i) / FREQUENCE;
        const double x = t / duree;
        // The pitch moves along x squared on a log scale, so it starts slowly: at half the
        // duration it has covered a quarter of the interval.
        const double f = f0 * std::pow(f1 / f0, x * x);
        // The vibrato depth grows with x, from none at the start to 1.2% at the end.
        const double vibrato = 1 + 0.012 * std::sin(2 * PI * 5.5 * t) * x;
        // Because the frequency changes, the phase is summed sample by sample rather than computed
        // as f * t.
        phase1 += 2 * PI * f * vibrato / FREQUENCE;
        phase2 += 2 * PI * f * 1.004 * vibrato / FREQUENCE;
        const double enveloppe = std::min(1.0, t / 0.03) * std::min(1.0, (duree - t) / 0.12);
        const double v = std::sin(phase1) + 0.3 * std::sin(2 * phase1) + 0.8 * std::sin(phase2) +
                         0.15 * std::sin(3 * phase2);
        s[i0 + i] += volume * enveloppe * v;
    }
}

double midi(int note) {
    // Equal-tempered pitch: midi(69) = 440 Hz and midi(81) = 880 Hz.
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

Signal gagne() {
    Signal s(static_cast<size_t>(FREQUENCE * 1.6), 0.0);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        ajouter_note(s, 0.12 * i, 1.6 - 0.12 * i, midi(notes[i]), i == 3 ? 0.34 : 0.26);
    ajouter_note(s, 0.36, 1.2, midi(67), 0.14);
    ajouter_note(s, 0.36, 1.2, midi(88), 0.08);
    return s;
}

Signal perdu() {
    Signal s(static_cast<size_t>(FREQUENCE * 1.7), 0.0);
    ajouter_glissando(s, 0.00, 0.38, midi(67), midi(66), 0.16);
    ajouter_glissando(s, 0.40, 0.38, midi(66), midi(65), 0.16);
    ajouter_glissando(s, 0.80, 0.90, midi(65), midi(58), 0.18);
    return s;
}

void ecrire_u32(std::string& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void ecrire_u16(std::string& o, uint16_t v) {
    o += static_cast<char>(v & 0xFF);
    o += static_cast<char>(v >> 8);
}

bool ecrire_wav(const fs::path& chemin, const Signal& s) {
    double crete = 0;
    for (double v : s) crete = std::max(crete, std::abs(v));
    // Peak normalisation to 0.85. A silent signal gives a gain of 0, so it is written as all
    // zeros.
    const double gain = crete > 0 ? 0.85 / crete : 0;
    const auto octets_donnees = static_cast<uint32_t>(s.size() * 2);
    std::string o;
    o += "RIFF";
    ecrire_u32(o, 36 + octets_donnees);
    o += "WAVEfmt ";
    ecrire_u32(o, 16);
    ecrire_u16(o, 1); // PCM
    ecrire_u16(o, 1); // mono
    ecrire_u32(o, FREQUENCE);
    // Byte rate and block align for mono 16-bit audio: 2 bytes per sample, 44100 bytes per second.
    ecrire_u32(o, FREQUENCE * 2);
    ecrire_u16(o, 2);
    ecrire_u16(o, 16);
    o += "data";
    ecrire_u32(o, octets_donnees);
    for (double v : s) {
        const long e = std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767);
        // The round trip through int16_t keeps the two's-complement bit pattern of negative
        // samples.
        ecrire_u16(o, static_cast<uint16_t>(static_cast<int16_t>(e)));
    }
    std::ofstream out(chemin, std::ios::binary | std::ios::trunc);
    out.write(o.data(), static_cast<std::streamsize>(o.size()));
    out.close();
    // Checking after close() also catches failures that happen when the buffer is flushed.
    if (!out) std::fprintf(stderr, "cannot write %s\n", chemin.c_str());
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path dossier = argv[1];
    // Because && short-circuits, a failed write stops the files after it from being written.
    const bool ok = ecrire_wav(dossier / "son.wav", clic()) && ecrire_wav(dossier / "gagne.wav", gagne()) &&
                    ecrire_wav(dossier / "Perdu.wav", perdu());
    return ok ? 0 : 1;
}
