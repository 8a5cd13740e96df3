// The run-time texts in the six languages: one row per message, one column per language, as the
// captions of the windows have them.
#include "forms/messages.h"

#include <cinttypes>
#include <iterator>

#include "forms/unit1.h"

namespace {

// One row of the table: a key and its text in each language. texte_message finds a row by its
// position, using m as the index, and never searches for cle; cle is read only by the compile-time
// check below, which proves that position and key agree, so a row placed out of order is refused
// at build time rather than showing another message's text.
struct TLigneMessage {
    // The index this row must sit at in messages.
    TMessage cle;
    // Indexed by the LANGUE_ codes of messages.h, so this column order must stay in step with
    // them: column 2 is what code 2, the Dutch item, shows. Every row must give all six texts,
    // since aggregate initialisation leaves a missing one null and texte_message would return that
    // null.
    const char* textes[NOMBRE_LANGUES]; // French, English, Dutch, Portuguese, Spanish, Italian
};

// One row per key, in the enum's order. Where a text is a printf format, its conversions must
// match what the caller passes, in every column alike: MESSAGE_NOUVEAUX_POINTS takes a name and
// two ints padded to four columns, so a rating of 850 shows as " 850". The node counts join PRId64
// from <cinttypes> to the literal, so those values must be int64_t. In the filter rows each
// description is followed by its pattern, separated by '|' as the file dialogs' Filter property
// reads them.
constexpr TLigneMessage messages[] = {
    // Boxes
    {MESSAGE_TITRE_ERREUR, {"Erreur", "Error", "Fout", "Erro", "Error", "Errore"}},
    {MESSAGE_FICHIER_IMPOSSIBLE,
     {"Impossible d'ouvrir ce fichier : %s", "Cannot open this file: %s", "Kan dit bestand niet openen: %s",
      "Não foi possível abrir este arquivo: %s", "No se puede abrir este archivo: %s",
      "Impossibile aprire questo file: %s"}},
    {MESSAGE_FICHIERS_NON_ECRITS,
     {"Impossible d'écrire ces fichiers, aucun n'a changé :\n%s",
      "Cannot write these files, none has changed:\n%s",
      "Kan deze bestanden niet schrijven, geen enkel is gewijzigd:\n%s",
      "Não foi possível gravar estes arquivos, nenhum foi alterado:\n%s",
      "No se pueden escribir estos archivos, ninguno ha cambiado:\n%s",
      "Impossibile scrivere questi file, nessuno è cambiato:\n%s"}},
    {MESSAGE_QUITTER_SANS_SAUVER,
     {"Impossible de sauver la partie dans ce fichier : %s\nQuitter sans sauver ?",
      "Cannot save the game in this file: %s\nQuit without saving?",
      "Kan de partij niet opslaan in dit bestand: %s\nAfsluiten zonder op te slaan?",
      "Não foi possível salvar a partida neste arquivo: %s\nSair sem salvar?",
      "No se puede guardar la partida en este archivo: %s\n¿Salir sin guardar?",
      "Impossibile salvare la partita in questo file: %s\nUscire senza salvare?"}},
    {MESSAGE_AUTRES_IMAGES_ILLISIBLES,
     {"… et %d autres images illisibles", "… and %d more unreadable pictures",
      "… en nog %d onleesbare afbeeldingen", "… e mais %d imagens ilegíveis", "… y %d imágenes ilegibles más",
      "… e altre %d immagini illeggibili"}},
    {MESSAGE_CLES_INCOMPLETES,
     {"Le fichier des clés %s est absent ou incomplet : le programme ne peut pas démarrer.",
      "The key file %s is missing or incomplete: the program cannot start.",
      "Het sleutelbestand %s ontbreekt of is onvolledig: het programma kan niet starten.",
      "O arquivo de chaves %s está ausente ou incompleto: o programa não pode iniciar.",
      "El archivo de claves %s falta o está incompleto: el programa no puede iniciarse.",
      "Il file delle chiavi %s manca o è incompleto: il programma non può partire."}},
    {MESSAGE_CLES_ENDOMMAGEES,
     {"Le fichier des clés %s est endommagé : le programme ne peut pas démarrer.",
      "The key file %s is damaged: the program cannot start.",
      "Het sleutelbestand %s is beschadigd: het programma kan niet starten.",
      "O arquivo de chaves %s está danificado: o programa não pode iniciar.",
      "El archivo de claves %s está dañado: el programa no puede iniciarse.",
      "Il file delle chiavi %s è danneggiato: il programma non può partire."}},
    {MESSAGE_REFUS_PAS_ORDINAIRE,
     {"Ce n'est pas un fichier ordinaire.", "This is not a regular file.", "Dit is geen gewoon bestand.",
      "Isto não é um arquivo comum.", "Esto no es un archivo normal.", "Questo non è un file normale."}},
    {MESSAGE_REFUS_TROP_GRAND,
     {"Ce fichier est trop grand pour ce programme.", "This file is too large for this program.",
      "Dit bestand is te groot voor dit programma.", "Este arquivo é grande demais para este programa.",
      "Este archivo es demasiado grande para este programa.",
      "Questo file è troppo grande per questo programma."}},
    {MESSAGE_REFUS_OCTET_NUL,
     {"Ce fichier contient un octet nul : il est endommagé.", "This file holds a NUL byte: it is damaged.",
      "Dit bestand bevat een nulbyte: het is beschadigd.",
      "Este arquivo contém um byte nulo: está danificado.",
      "Este archivo contiene un byte nulo: está dañado.",
      "Questo file contiene un byte nullo: è danneggiato."}},
    {MESSAGE_REFUS_SANS_PARTIE,
     {"Ce fichier ne contient aucune partie.", "This file holds no game.", "Dit bestand bevat geen partij.",
      "Este arquivo não contém nenhuma partida.", "Este archivo no contiene ninguna partida.",
      "Questo file non contiene alcuna partita."}},
    {MESSAGE_REFUS_JOUEURS_COMPLETS,
     {"La liste des joueurs est pleine.", "The list of players is full.", "De spelerslijst is vol.",
      "A lista de jogadores está cheia.", "La lista de jugadores está llena.",
      "L'elenco dei giocatori è pieno."}},
    {MESSAGE_REFUS_TAILLE_PARAMETRES,
     {"Ce fichier n'a pas la taille d'un fichier de paramètres (1166 octets).",
      "This file does not have the size of a parameter file (1166 bytes).",
      "Dit bestand heeft niet de grootte van een parameterbestand (1166 bytes).",
      "Este arquivo não tem o tamanho de um arquivo de parâmetros (1166 bytes).",
      "Este archivo no tiene el tamaño de un archivo de parámetros (1166 bytes).",
      "Questo file non ha la dimensione di un file di parametri (1166 byte)."}},
    {MESSAGE_JOUEURS_DECALES,
     {"Les fichiers \"%s\" (%d lignes) et \"%s\" (%d lignes) ne vont plus ensemble",
      "The files \"%s\" (%d lines) and \"%s\" (%d lines) no longer go together",
      "De bestanden \"%s\" (%d regels) en \"%s\" (%d regels) passen niet meer bij elkaar",
      "Os arquivos \"%s\" (%d linhas) e \"%s\" (%d linhas) não correspondem mais",
      "Los archivos \"%s\" (%d líneas) y \"%s\" (%d líneas) ya no se corresponden",
      "I file \"%s\" (%d righe) e \"%s\" (%d righe) non corrispondono più"}},
    {MESSAGE_POINTS_NON_ECRITS,
     {"Impossible d'écrire le fichier \"%s\" : \"%s\" a déjà changé",
      "Cannot write the file \"%s\": \"%s\" has already changed",
      "Kan het bestand \"%s\" niet schrijven: \"%s\" is al gewijzigd",
      "Não foi possível gravar o arquivo \"%s\": \"%s\" já foi alterado",
      "No se puede escribir el archivo \"%s\": \"%s\" ya ha cambiado",
      "Impossibile scrivere il file \"%s\": \"%s\" è già cambiato"}},
    {MESSAGE_JOUEURS_NON_ECRITS,
     {"Impossible d'écrire les fichiers \"%s\" et \"%s\" : rien n'a changé",
      "Cannot write the files \"%s\" and \"%s\": nothing has changed",
      "Kan de bestanden \"%s\" en \"%s\" niet schrijven: er is niets gewijzigd",
      "Não foi possível gravar os arquivos \"%s\" e \"%s\": nada foi alterado",
      "No se pueden escribir los archivos \"%s\" y \"%s\": no ha cambiado nada",
      "Impossibile scrivere i file \"%s\" e \"%s\": non è cambiato nulla"}},
    {MESSAGE_JOUEURS_CHANGES,
     {"Les fichiers \"%s\" et \"%s\" ont changé depuis l'ouverture de ce dialogue",
      "The files \"%s\" and \"%s\" have changed since this dialog was opened",
      "De bestanden \"%s\" en \"%s\" zijn gewijzigd sinds dit venster werd geopend",
      "Os arquivos \"%s\" e \"%s\" foram alterados desde a abertura desta janela",
      "Los archivos \"%s\" y \"%s\" han cambiado desde que se abrió este cuadro",
      "I file \"%s\" e \"%s\" sono cambiati dall'apertura di questa finestra"}},
    {MESSAGE_POINTS_ILLISIBLES,
     {"Le classement de la ligne %d de \"%s\" n'est pas un nombre de 1 à 9999",
      "The rating on line %d of \"%s\" is not a number from 1 to 9999",
      "De rating op regel %d van \"%s\" is geen getal van 1 tot 9999",
      "O rating da linha %d de \"%s\" não é um número de 1 a 9999",
      "La clasificación de la línea %d de \"%s\" no es un número de 1 a 9999",
      "Il punteggio della riga %d di \"%s\" non è un numero da 1 a 9999"}},
    {MESSAGE_JOUEUR_DEPLACE,
     {"Le fichier \"%s\" a changé : choisissez le joueur à nouveau",
      "The file \"%s\" has changed: choose the player again",
      "Het bestand \"%s\" is gewijzigd: kies de speler opnieuw",
      "O arquivo \"%s\" foi alterado: escolha o jogador de novo",
      "El archivo \"%s\" ha cambiado: elija de nuevo al jugador",
      "Il file \"%s\" è cambiato: scegli di nuovo il giocatore"}},
    {MESSAGE_TITRE_MATCH, {"Match", "Match", "Match", "Match", "Torneo", "Match"}},
    {MESSAGE_CHOISIR_NOM,
     {"Choisissez votre nom dans la liste des joueurs, ou ajoutez-le par \"Joueurs / Nouveau joueur\"",
      "Choose your name in the list of players, or add it with \"Players / New player\"",
      "Kies uw naam in de lijst van spelers, of voeg hem toe met \"Spelers / Nieuwe speler\"",
      "Escolha o seu nome na lista dos jogadores, ou acrescente-o com \"Jogadores / Novo jogador\"",
      "Elija su nombre en la lista de jugadores, o añádalo con \"Jugadores / Nuevo jugador\"",
      "Scegliete il vostro nome nella lista dei giocatori, o aggiungetelo con \"Giocatori / Nuovo "
      "giocatore\""}},

    // Game ends and the ratings after a match
    {MESSAGE_JOUEUR_GAGNE, {"%s gagne", "%s wins", "%s wint", "%s vence", "%s gana", "%s vince"}},
    {MESSAGE_GAIN_BLANCS,
     {"Gain des blancs", "White wins", "Wit wint", "Vitória das brancas", "Ganan las blancas",
      "Vince il bianco"}},
    {MESSAGE_GAIN_NOIRS,
     {"Gain des noirs", "Black wins", "Zwart wint", "Vitória das pretas", "Ganan las negras",
      "Vince il nero"}},
    {MESSAGE_ORDINATEUR_GAGNE,
     {"Désolé, DALVOR a gagné", "Sorry, DALVOR has won", "Helaas, DALVOR heeft gewonnen",
      "Sinto muito, DALVOR ganhou", "Lo siento, DALVOR ha ganado", "Spiacente, DALVOR ha vinto"}},
    {MESSAGE_HUMAIN_GAGNE,
     {"Bravo, vous avez gagné", "Well done, you have won", "Goed zo, u heeft gewonnen",
      "Parabéns, você ganhou", "Enhorabuena, usted ha ganado", "Complimenti, hai vinto"}},
    {MESSAGE_NUL, {"Match nul !", "Draw!", "Remise!", "Empate!", "¡Tablas!", "Patta!"}},
    {MESSAGE_NUL_REPETITION,
     {"Match nul par répétition !", "Draw by repetition!", "Remise door herhaling!", "Empate por repetição!",
      "¡Tablas por repetición!", "Patta per ripetizione!"}},
    {MESSAGE_TEMPS_HUMAIN,
     {"Temps dépassé, gain DALVOR", "Time is up, DALVOR wins", "Tijd verstreken, DALVOR wint",
      "Tempo esgotado, vitória de DALVOR", "Tiempo agotado, gana DALVOR", "Tempo scaduto, vince DALVOR"}},
    {MESSAGE_TEMPS_ORDINATEUR,
     {"Temps dépassé, vous gagnez", "Time is up, you win", "Tijd verstreken, u wint",
      "Tempo esgotado, você ganha", "Tiempo agotado, usted gana", "Tempo scaduto, hai vinto"}},
    {MESSAGE_ABANDON,
     {"Vous abandonnez, gain DALVOR", "You resign, DALVOR wins", "U geeft op, DALVOR wint",
      "Você abandona, vitória de DALVOR", "Usted abandona, gana DALVOR", "Abbandoni, vince DALVOR"}},
    {MESSAGE_NOUVEAUX_POINTS,
     {"%s passe de %4d à %4d", "%s goes from %4d to %4d", "%s gaat van %4d naar %4d", "%s passa de %4d a %4d",
      "%s pasa de %4d a %4d", "%s passa da %4d a %4d"}},

    // Captions that show a state
    {MESSAGE_NOMBRE_COUPS,
     {"Coups : %d", "Moves: %d", "Zetten: %d", "Lances: %d", "Jugadas: %d", "Mosse: %d"}},
    {MESSAGE_EVAL_BLANCS,
     {"Eval stat blancs:%4d", "Static score White:%4d", "Waarde wit:%4d", "Aval. brancas:%4d",
      "Valor blancas:%4d", "Val. bianco:%4d"}},
    {MESSAGE_EVAL_NOIRS,
     {"Eval stat noirs:%4d", "Static score Black:%4d", "Waarde zwart:%4d", "Aval. pretas:%4d",
      "Valor negras:%4d", "Val. nero:%4d"}},

    // The calculation page
    {MESSAGE_CALCUL_PROFONDEUR,
     {"Profondeur : %5d", "Depth: %5d", "Diepte: %5d", "Profundidade: %5d", "Profundidad: %5d",
      "Profondità: %5d"}},
    {MESSAGE_CALCUL_NOEUDS,
     {"Noeuds : %8" PRId64, "Nodes: %8" PRId64, "Knopen: %8" PRId64, "Nós: %8" PRId64, "Nodos: %8" PRId64,
      "Nodi: %8" PRId64}},
    {MESSAGE_CALCUL_TEMPS,
     {"Temps : %6d s", "Time: %6d s", "Tijd: %6d s", "Tempo: %6d s", "Tiempo: %6d s", "Tempo: %6d s"}},
    {MESSAGE_CALCUL_VITESSE,
     {"Noeuds/s : %8" PRId64, "Nodes/s: %8" PRId64, "Knopen/s: %8" PRId64, "Nós/s: %8" PRId64,
      "Nodos/s: %8" PRId64, "Nodi/s: %8" PRId64}},
    {MESSAGE_CALCUL_VITESSE_INCONNUE,
     {"Noeuds/s : //", "Nodes/s: //", "Knopen/s: //", "Nós/s: //", "Nodos/s: //", "Nodi/s: //"}},
    {MESSAGE_CALCUL_SCORE,
     {"Score : %5d", "Score: %5d", "Score: %5d", "Valor: %5d", "Puntuación: %5d", "Punteggio: %5d"}},
    {MESSAGE_CALCUL_COUPS,
     {"Coups : %3d", "Moves: %3d", "Zetten: %3d", "Lances: %3d", "Jugadas: %3d", "Mosse: %3d"}},

    // The file dialogs' filters: "description|*.EXT|" per type of file
    {MESSAGE_FILTRE_PARTIES,
     {"Fichiers Dalvor (*.dam)|*.DAM| ", "Dalvor files (*.dam)|*.DAM| ", "Dalvor-bestanden (*.dam)|*.DAM| ",
      "Arquivos Dalvor (*.dam)|*.DAM| ", "Archivos Dalvor (*.dam)|*.DAM| ", "File Dalvor (*.dam)|*.DAM| "}},
    {MESSAGE_FILTRE_RAPPORT,
     {"Fichiers texte (*.txt)|*.TXT| ", "Text files (*.txt)|*.TXT| ", "Tekstbestanden (*.txt)|*.TXT| ",
      "Arquivos de texto (*.txt)|*.TXT| ", "Archivos de texto (*.txt)|*.TXT| ",
      "File di testo (*.txt)|*.TXT| "}},
    {MESSAGE_FILTRE_EXPORT,
     {"Fichiers texte (*.txt)|*.TXT|Fichiers commentaires (*.damt)|*.DAMT",
      "Text files (*.txt)|*.TXT|Comment files (*.damt)|*.DAMT",
      "Tekstbestanden (*.txt)|*.TXT|Commentaarbestanden (*.damt)|*.DAMT",
      "Arquivos de texto (*.txt)|*.TXT|Arquivos de comentários (*.damt)|*.DAMT",
      "Archivos de texto (*.txt)|*.TXT|Archivos de comentarios (*.damt)|*.DAMT",
      "File di testo (*.txt)|*.TXT|File di commento (*.damt)|*.DAMT"}},
    {MESSAGE_FILTRE_IMPORT,
     {"Fichiers texte (*.txt)|*.TXT|Fichiers doc (*.doc)|*.DOC|Fichiers Nerbit (*.pdn)|*.PDN|",
      "Text files (*.txt)|*.TXT|Doc files (*.doc)|*.DOC|Nerbit files (*.pdn)|*.PDN|",
      "Tekstbestanden (*.txt)|*.TXT|Doc-bestanden (*.doc)|*.DOC|Nerbit-bestanden (*.pdn)|*.PDN|",
      "Arquivos de texto (*.txt)|*.TXT|Arquivos doc (*.doc)|*.DOC|Arquivos Nerbit (*.pdn)|*.PDN|",
      "Archivos de texto (*.txt)|*.TXT|Archivos doc (*.doc)|*.DOC|Archivos Nerbit (*.pdn)|*.PDN|",
      "File di testo (*.txt)|*.TXT|File doc (*.doc)|*.DOC|File Nerbit (*.pdn)|*.PDN|"}},
    {MESSAGE_FILTRE_OUVERTURES,
     {"Fichiers d'ouvertures (*.ovv)|*.OVV| ", "Opening files (*.ovv)|*.OVV| ",
      "Openingsbestanden (*.ovv)|*.OVV| ", "Arquivos de aberturas (*.ovv)|*.OVV| ",
      "Archivos de aperturas (*.ovv)|*.OVV| ", "File di aperture (*.ovv)|*.OVV| "}},
    {MESSAGE_FILTRE_IMAGE,
     {"Image (*.bmp)|*.BMP| ", "Picture (*.bmp)|*.BMP| ", "Afbeelding (*.bmp)|*.BMP| ",
      "Imagem (*.bmp)|*.BMP| ", "Imagen (*.bmp)|*.BMP| ", "Immagine (*.bmp)|*.BMP| "}},
    {MESSAGE_FILTRE_LECONS,
     {"Leçons (*.dal)|*.DAL| ", "Lessons (*.dal)|*.DAL| ", "Lessen (*.dal)|*.DAL| ", "Lições (*.dal)|*.DAL| ",
      "Lecciones (*.dal)|*.DAL| ", "Lezioni (*.dal)|*.DAL| "}},
    {MESSAGE_FILTRE_PARAMETRES,
     {"Paramètres (*.par)|*.PAR| ", "Parameters (*.par)|*.PAR| ", "Parameters (*.par)|*.PAR| ",
      "Parâmetros (*.par)|*.PAR| ", "Parámetros (*.par)|*.PAR| ", "Parametri (*.par)|*.PAR| "}},
};

// Proves at compile time that the table has one row per key and that every row's cle equals its
// index. Example: a key added just after MESSAGE_TITRE_ERREUR takes the value 1 and moves
// MESSAGE_FICHIER_IMPOSSIBLE to 2; if the new row were appended at the end instead, row 1 would
// still hold the key now worth 2, and the check would return false.
constexpr bool une_ligne_par_cle() {
    // A row missing or added fails here, before any key is compared; it also keeps the loop below
    // inside the array.
    if (std::size(messages) != NOMBRE_MESSAGES) return false;
    for (int i = 0; i < NOMBRE_MESSAGES; ++i)
        if (messages[i].cle != i) return false;
    return true;
}
// A false result becomes a build error with this text, so the table and TMessage cannot disagree
// when the program runs.
static_assert(une_ligne_par_cle(), "every message has its row, in the order of its key");

// The messages the engine's texts are.
constexpr TMessage messages_moteur[NOMBRE_TEXTES_MOTEUR] = {
    MESSAGE_CALCUL_PROFONDEUR, MESSAGE_CALCUL_NOEUDS,           MESSAGE_CALCUL_TEMPS,
    MESSAGE_CALCUL_VITESSE,    MESSAGE_CALCUL_VITESSE_INCONNUE, MESSAGE_CALCUL_SCORE,
    MESSAGE_CALCUL_COUPS,      MESSAGE_FICHIER_IMPOSSIBLE,      MESSAGE_CLES_INCOMPLETES,
    MESSAGE_CLES_ENDOMMAGEES,  MESSAGE_REFUS_PAS_ORDINAIRE,     MESSAGE_REFUS_TAILLE_PARAMETRES,
};

} // namespace

// Maps a language code to its item in Form1's language menu. It reads Form1 without a test, so the
// main window must exist; langue_cochee checks that first.
TMenuItem* article_langue(int code) {
    switch (code) {
    case LANGUE_FRANCAIS: return Form1->Franais1;
    case LANGUE_ANGLAIS: return Form1->English1;
    case LANGUE_NEERLANDAIS: return Form1->Nederlands1;
    case LANGUE_PORTUGAIS: return Form1->Portugues1;
    case LANGUE_ESPAGNOL: return Form1->Espanol1;
    case LANGUE_ITALIEN: return Form1->Italiano1;
    // Any other value, including -1 from langue_cochee, has no item.
    default: return nullptr;
    }
}

// Reads the check marks each time it is called, so a text follows the menu at the moment it is
// built and no choice is cached. Items are tried in code order, so if two bore the mark the lower
// code would win, French over Italian for instance.
int langue_cochee() {
    // Without the window (a file reader run on its own) no language is checked.
    if (!Form1) return -1;
    // The loop stays inside 0..NOMBRE_LANGUES-1, where article_langue never takes its nullptr
    // branch.
    for (int code = 0; code < NOMBRE_LANGUES; ++code)
        if (article_langue(code)->Checked) return code;
    // No item checked: texte_message then falls back to French.
    return -1;
}

// Two guards keep the lookup inside the table. An out-of-range key gives an empty string rather
// than a null, so a caller may format or show the result without testing it.
const char* texte_message(TMessage m, int code_langue) {
    if (m < 0 || m >= NOMBRE_MESSAGES) return "";
    // Any code outside 0..5 falls back to French. Example: -1, from langue_cochee with no window
    // or no checked item, gives column 0; code 3 gives the Portuguese column.
    const int code = code_langue >= 0 && code_langue < NOMBRE_LANGUES ? code_langue : LANGUE_FRANCAIS;
    // The text is a string literal in static storage: the pointer stays valid for the whole run
    // and must not be freed or written.
    return messages[m].textes[code];
}

// Example: with English1 checked, MESSAGE_NUL gives "Draw!"; with no window it gives "Match nul
// !".
const char* texte_message(TMessage m) {
    return texte_message(m, langue_cochee());
}

// The engine names its texts by TTexteMoteur, and position t in messages_moteur decides which
// message that is: t equal to 0 gives MESSAGE_CALCUL_PROFONDEUR in the checked language. Out of
// range gives an empty string, like texte_message's own guard, so the engine never receives a
// null.
const char* texte_pour_moteur(TTexteMoteur t) {
    return t >= 0 && t < NOMBRE_TEXTES_MOTEUR ? texte_message(messages_moteur[t]) : "";
}
