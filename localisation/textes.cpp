// The fixed texts of Form1 to Form4 in the six languages. One row per component, one column per
// language, so every setter writes the same components by construction.
#include <cstring>

#include "forms/unit1.h"
#include "forms/unit2.h"
#include "forms/unit3.h"
#include "forms/unit4.h"
#include "localisation/langues.h"
#include "localisation/textes.h"

namespace {

// A null text means "this language leaves the caption alone".
const TLigneTexte lignes_form1[] = {
    // Menu items
    {"Fichier1", {"Fichier", "File", "Bestand", "Arquivo", "Archivo", "File"}},
    {"Nouveau2", {"Nouveau", "New", "Nieuw", "Novo", "Nuevo", "Nuovo"}},
    {"Humaincontrehumain1",
     {"Humain contre humain", "Human against human", "Mens tegen mens", "Humano contra humano",
      "Humano contra humano", "Gioco tra persone"}},
    {"Ordinateurcontreordinateur1",
     {"Ordinateur contre ordinateur", "Computer against computer", "Computer tegen computer",
      "Computador contra computador", "Ordenador contra ordenador", "Calcolatore contro calcolatore"}},
    {"Sauver1", {"Sauver", "Save", "Opslaan", "Salvar", "Guardar", "Salva"}},
    {"Imprimer1", {"Imprimer", "Print", "Afdrukken", "Imprimir", "Imprimir", "Stampa"}},
    {"Ouvrir1", {"Ouvrir", "Open", "Openen", "Abrir", "Abrir", "Apri"}},
    {"Problmes1",
     {"Leçons, exercices et problèmes", "Lessons, exercises and problems", "Lessen, oefeningen en problemen",
      "Lições, exercícios e problemas", "Lecciones, ejercicios y problemas", "Lezioni, esercizi e problemi"}},
    {"Installeruneposition1",
     {"Installer une position", "Install a position", "Install a position", "Montar uma posição",
      "Colocar una posición", "Disponi una posizione"}},
    {"Crerunfichiertexte1",
     {"Créer un fichier texte", "Create a text file", "Tekstbestand maken", "Criar um arquivo de texto",
      "Crear un archivo de texto", "Crea un file di testo"}},
    {"Ouvrirunfichiertexte1",
     {"Ouvrir un fichier texte", "Open a text file", "Tekstbestand openen", "Abrir um arquivo de texto",
      "Abrir un archivo de texto", "Apri un file di testo"}},
    {"Editerlimagefichierbmp1",
     {"Editer l'image (format Bitmap)", "Edit picture (Bitmap file)", "Edit picture (Bitmap file)",
      "Editar a imagem (formato Bitmap)", "Editar la imagen (formato Bitmap)",
      "Modifica l'immagine (formato Bitmap)"}},
    {"Quitter1", {"Quitter", "Quit", "Afsluiten", "Sair", "Salir", "Esci"}},
    {"Edition1", {"Edition", "Edit", "Bewerken", "Editar", "Edicion", "Modifica"}},
    {"Reprendrecoups1",
     {"Reprendre coups", "Take back moves", "Zetten terugnemen", "Voltar lances", "Deshacer jugadas",
      "Ritira mosse"}},
    {"Avancercoups1",
     {"Avancer coups", "Forward moves", "Zetten vooruit", "Avançar lances", "Avanzar jugadas",
      "Avanza mosse"}},
    {"Reveniraudbut1",
     {"Revenir au début", "Back to start", "Terug naar begin", "Voltar ao início", "Volver al inicio",
      "Torna all'inizio"}},
    {"Allerlafin1",
     {"Aller à la fin", "Go to end", "Naar het einde", "Ir para o fim", "Ir al final", "Vai alla fine"}},
    {"Affichage1", {"Affichage", "Board", "Bord", "Tabuleiro", "Tableros", "Damiera"}},
    {"Damier2D1", {"Damier 2D", "2D board", "2D bord", "Tabuleiro 2D", "Tablero 2D", "Damiera 2D"}},
    {"Damier3D1", {"Classique", "Classic", "Classic", "Clássico", "Clasico", "Classica"}},
    {"Damier3D2", {"Nuit", "Night", "Night", "Noite", "Noche", "Notte"}},
    {"Inverserdamier1",
     {"Inverser damier", "Turn board", "Bord omdraaien", "Inverter tabuleiro", "Girar tablero",
      "Gira la damiera"}},
    {"Joueurs1", {"Joueurs", "Players", "Spelers", "Jogadores", "Jugadores", "Giocatori"}},
    {"Match21",
     {"Nouveau joueur", "New player", "Nieuwe speler", "Novo jogador", "Nuevo jugador", "Nuovo giocatore"}},
    {"Effacerunjoueur1",
     {"Effacer un joueur", "Delete a player", "Speler verwijderen", "Excluir um jogador", "Borrar un jugador",
      "Cancella un giocatore"}},
    {"Inverserlesjoueurs1",
     {"Inverser les joueurs", "Swap players", "Spelers omwisselen", "Inverter os jogadores",
      "Intercambiar jugadores", "Scambia i giocatori"}},
    {"Niveau1", {"Niveau", "Level", "Niveau", "Nível", "Niveles", "Livello"}},
    {"N150coupsen3mn1",
     {"1: 50 coups en 3 mn", "1: 50 moves in 3 min", "1: 50 zetten in 3 min", "1: 50 lances em 3 min",
      "1: 50 jugadas en 3 min", "1: 50 mosse in 3 min"}},
    {"N250coupsen5mn1",
     {"2: 50 coups en 5 mn", "2: 50 moves in 5 min", "2: 50 zetten in 5 min", "2: 50 lances em 5 min",
      "2: 50 jugadas en 5 min", "2: 50 mosse in 5 min"}},
    {"N350coupsen10mn1",
     {"3: 50 coups en 10 mn", "3: 50 moves in 10 min", "3: 50 zetten in 10 min", "3: 50 lances em 10 min",
      "3: 50 jugadas en 10 min", "3: 50 mosse in 10 min"}},
    {"N450coupsen30mn1",
     {"4: 50 coups en 30 mn", "4: 50 moves in 30 min", "4: 50 zetten in 30 min", "4: 50 lances em 30 min",
      "4: 50 jugadas en 30 min", "4: 50 mosse in 30 min"}},
    {"N550coupsen1h1",
     {"5: 50 coups en 1 h", "5: 50 moves in 1 h", "5: 50 zetten in 1 uur", "5: 50 lances em 1 h",
      "5: 50 jugadas en 1 h", "5: 50 mosse in 1 ora"}},
    {"N650coupsen2h1",
     {"6: 50 coups en 2 h", "6: 50 moves in 2 h", "6: 50 zetten in 2 uur", "6: 50 lances em 2 h",
      "6: 50 jugadas en 2 h", "6: 50 mosse in 2 ore"}},
    {"N7longlong1",
     {"7: long, long", "7: long, long", "7: lang, lang", "7: longo, longo", "7: largo, largo",
      "7: long, long"}},
    {"N8Autre1", {"Autre", "Other", "Anders", "Outro", "Otro", "Altro"}},
    {"XSpecial1", {"Spécial", "Special", "Special", "Special", "Especial", "Speciale"}},
    {"Dbutant1", {"0 : Néophyte", "0 : Novice", "0 : Novice", "0 : Novice", "0 : Novato", "0 : Novizio"}},
    {"Niveau01",
     {"1 : Débutant", "1 : Beginner", "1 : Beginner", "1 : Iniciante", "1 : Principiante",
      "1 : Principiante"}},
    {"Niveau02",
     {"2 : Amateur", "2 : Amateur", "2 : Amateur", "2 : Amador", "2 : Aficionado", "2 : Dilettante"}},
    {"Niveau03",
     {"3 : Promotion", "3 : Promotion", "3 : Promotieklasse", "3 : Promoção", "3 : Promoción",
      "3 : Promozione"}},
    {"Niveau04", {"4 : Honneur", "4 : Honnor", "4 : Honnor", "4 : Honnor", "4 : Honor", "4 : Onore"}},
    {"Niveau05",
     {"5 : Excellence", "5 : Excellency", "5 : Excellency", "5 : Excellency", "5 : Excelencia",
      "5 : Eccellenza"}},
    {"Niveau06", {"6 : Maître", "6 : Master", "6 : Master", "6 : Master", "6 : Maestro", "6 : Maestro"}},
    {"Niveau07",
     {"7 : Grand Maître", "7 : Grand Master", "7 : Grand Master", "7 : Grand Master", "7 : Gran Maestro",
      "7 : Gran Maestro"}},
    {"Niveau081",
     {"8 : Grand Maître International", "8 : International Grand Master", "8 : International Grand Master",
      "8 : International Grand Master", "8 : Gran Maestro Internacional", "8 : Gran Maestro Internazionale"}},
    {"Ouvertures1",
     {"Paramétrage", "Parameters", "Parameters", "Parâmetros", "Parámetros", "Parametrizzazioni"}},
    {"Bibliothquesactives1",
     {"Bibliothèques actives", "Active libraries", "Actieve bibliotheken", "Bibliotecas ativas",
      "Bibliotecas activas", "Librerie attive"}},
    {"Changerbibliothqueouvertures1",
     {"Changer bibliothèque ouverture", "Change opening library", "Openingsbibliotheek wijzigen",
      "Trocar biblioteca de aberturas", "Cambiar biblioteca de aperturas", "Cambia libreria delle aperture"}},
    {"Analyse2", {"Analyse", "Analysis", "Analyse", "Análise", "Analisis", "Analisi"}},
    {"Dbuteruneanalyse1",
     {"Débuter une analyse", "Start an analysis", "Analyse starten", "Iniciar uma análise",
      "Empezar un análisis", "Inizia un'analisi"}},
    {"Arrtercettephase1",
     {"Arrêter cette phase", "Stop this phase", "Deze fase stoppen", "Parar esta fase", "Detener esta fase",
      "Ferma questa fase"}},
    {"Terminerlanalyse1",
     {"Terminer l'analyse", "End the analysis", "Analyse beëindigen", "Terminar a análise",
      "Terminar el análisis", "Termina l'analisi"}},
    {"Options1", {"Options", "Options", "Opties", "Opções", "Opciones", "Opzioni"}},
    {"Numroterlescase1",
     {"Numéroter les cases", "Number the squares", "Velden nummeren", "Numerar as casas",
      "Numerar las casillas", "Numera le caselle"}},
    {"Pause1",
     {"Arrêt du calcul", "Stop computing", "Berekening stoppen", "Parar o cálculo", "Detener el cálculo",
      "Ferma il calcolo"}},
    {"Horlogeszro1",
     {"Horloges à zéro", "Clocks to zero", "Klokken op nul", "Relógios a zero", "Relojes a cero",
      "Orologi a zero"}},
    {"Rflexionsurtempsadverse1",
     {"Réflexion sur temps adverse", "Think on opponent's time", "Denken in tijd van tegenstander",
      "Pensar no tempo do adversário", "Pensar en el tiempo del rival", "Pensa nel tempo dell'avversario"}},
    {"Arretrflexionparclicsouris1",
     {"Arrêt réflexion par clic souris", "Mouse click stops thinking", "Muisklik stopt het denken",
      "Clique do mouse para o cálculo", "Clic del ratón detiene el cálculo",
      "Clic del mouse ferma il calcolo"}},
    {"Indicationdesmouvements1",
     {"Indication des mouvements", "Show moves", "Zetten aanwijzen", "Indicar os lances",
      "Indicar los movimientos", "Indica le mosse"}},
    {"Dcomposerlesprises1",
     {"Décomposer les prises", "Decompose captures", "Decompose captures", "Decompor as capturas",
      "Descomponer las capturas", "Scomponi le prese"}},
    {"Jeuenaveugle1",
     {"Jeu en aveugle", "Blind play", "Blindspelen", "Jogo às cegas", "Juego a ciegas", "Gioco alla cieca"}},
    {"Aide1", {"Aide", "Help", "Help", "Ajuda", "Ayuda", "Aiuto"}},
    {"Guide1",
     {"Documentation", "Documentation", "Handleiding", "Documentação", "Documentación", "Documentazione"}},
    {"Apropos1", {"A propos", "About", "Over", "Sobre", "Acerca de", "Informazioni"}},
    {"Damier3D7", {"Koopi Kade", "Koopi Kade", "Koopi Kade", "Koopi Kade", "Koopi Kade", "Koopi Kade"}},
    {"Damier3D3", {"Gaha Yata", "Gaha Yata", "Gaha Yata", "Gaha Yata", "Gaha Yata", "Gaha Yata"}},
    {"Damier3D5", {"Mala Gedara", "Mala Gedara", "Mala Gedara", "Mala Gedara", "Mala Gedara", "Mala Gedara"}},
    {"Ouverturespourlesblancs1",
     {"Ouvertures pour les blancs", "Openings for White", "Openingen voor Wit", "Aberturas para as brancas",
      "Aperturas para las blancas", "Aperture per il Bianco"}},
    {"Ouverturespourlesnoirs1",
     {"Ouvertures pour les noirs", "Openings for Black", "Openingen voor Zwart", "Aberturas para as pretas",
      "Aperturas para las negras", "Aperture per il Nero"}},
    {"Bipchaquecoup1", {"Sons", "Sounds", "Geluid", "Sons", "Sonidos", "Suoni"}},
    {"Bipchaquecoup2",
     {"Bip à chaque coup", "Beep at each move", "Piep bij elke zet", "Bipe a cada lance",
      "Pitido en cada jugada", "Bip a ogni mossa"}},
    {"Commentaires1", {"Autres", "Others", "Overige", "Outros", "Otros", "Altri"}},
    {"Tailledestablesdetransposition1",
     {"Taille des tables de transposition", "Transposition table size", "Grootte transpositietabellen",
      "Tamanho das tabelas de transposição", "Tamaño de las tablas de transposición",
      "Dimensione delle tabelle di trasposizione"}},
    {"Changerlesnoms1",
     {"Changer les noms", "Change the names", "Namen wijzigen", "Mudar os nomes", "Cambiar los nombres",
      "Cambia i nomi"}},
    {"Changerlesparamtres1",
     {"Modifier les paramètres", "Edit the parameters", "Parameters wijzigen", "Modificar os parâmetros",
      "Modificar los parámetros", "Modifica i parametri"}},
    {"Sauverlesparamtres1",
     {"Sauver les paramètres", "Save the parameters", "Parameters opslaan", "Salvar os parâmetros",
      "Guardar los parámetros", "Salva i parametri"}},
    {"Chargerdesparamtres1",
     {"Charger des paramètres", "Load parameters", "Parameters laden", "Carregar parâmetros",
      "Cargar parámetros", "Carica i parametri"}},
    {"Apprentissage1",
     {"Apprentissage", "Auto-learning", "Auto-learn", "Auto-learn", "Aprendizaje", "Apprendimento"}},
    {"Lancerunesession1",
     {"Lancer une session", "Start a session", "Sessie starten", "Iniciar uma sessão", "Iniciar una sesión",
      "Avvia una sessione"}},
    {"Arrterlasession1",
     {"Arrêter la session", "Stop the session", "Sessie stoppen", "Parar a sessão", "Detener la sesión",
      "Ferma la sessione"}},
    {"Rgles1", {"Règles", "Rules", "Rules", "Regras", "Reglas", "Regole"}},
    {"Pause2", {"Pause", "Pause", "Pauze", "Pausa", "Pausa", "Pausa"}},

    // Controls
    {"N50coupsen",
     {"50 coups en :", "50 moves in:", "50 zetten in:", "50 lances em:", "50 jugadas en:", "50 mosse in:"}},
    {"Abandon1", {"Abandonner", "Resign", "Opgeven", "Abandonar", "Abandonar", "Abbandona"}},
    {"Abandon2", {"Abandonner", "Resign", "Opgeven", "Abandonar", "Abandonar", "Abbandona"}},
    {"Panel11", {"Entraînement", "Training", "Training", "Treino", "Entrenamiento", "Allenamento"}},
    {"Entrainement", {"Entrainement", "Training", "Training", "Treino", "Entrenamiento", "Allenamento"}},
    {"Humain",
     {"Humain contre humain", "Human against human", "Mens tegen mens", "Humano contra humano",
      "Humano contra humano", "Gioco tra persone"}},
    {"Liste",
     {"Coups joués", "List of moves", "Zettenlijst", "Lista de lances", "Movimientos jugados",
      "Mosse giocate"}},
    {"Calcul", {"Calcul", "Compute", "Rekenen", "Cálculos", "Cálculos", "Calcolo"}},
    {"Probleme0", {"Probleme", "Problem", "Probleem", "Problema", "Problema", "Problema"}},
    {"vider1",
     {"Vider le damier", "Clear the board", "Bord leegmaken", "Esvaziar o tabuleiro", "Vaciar el tablero",
      "Svuota la damiera"}},
    {"remplir1",
     {"Remplir le damier", "Fill the board", "Bord vullen", "Preencher o tabuleiro", "Llenar el tablero",
      "Riempi la damiera"}},
    {"Joue",
     {"Arrêter le calcul", "Stop computing", "Berekening stoppen", "Parar o cálculo", "Detener el cálculo",
      "Arrêter le calcul"}},
    {"Label13",
     {"Dalvor propose le match nul", "Dalvor asks for draw", "Dalvor vraagt om remise",
      "Dalvor propõe empate", "Dalvor propose le match nul", "Dalvor propone la patta"}},
    {"Choixcouleur1",
     {"Couleur de Dalvor", "Color for Dalvor", "Kleur voor Dalvor", "Cor para Dalvor", "Couleur de Dalvor",
      "Colore di Dalvor"}},
    {"RadioGroup2",
     {"Couleur de Dalvor", "Color for Dalvor", "Kleur voor Dalvor", "Cor para Dalvor", "Couleur de Dalvor",
      "Colore di Dalvor"}},
    {"RamenerDal",
     {"Ramener Dalvor à 2050", "Dalvor back to 2050", "Dalvor back to 2050", "Dalvor back to 2050",
      "Volver Dalvor a 2050", "Dalvor ritorna a 2050"}},
    {"Nom_blancs", {"Blancs", "White", "Wit", "Brancas", "Blancas", "Bianco"}},
    {"Nom_noirs", {"Noirs", "Black", "Zwart", "Pretas", "Negras", "Nero"}},
    {"Label9",
     {"Images 3D créées pour Dalvor", "3D pictures made for Dalvor", "3D-beelden gemaakt voor Dalvor",
      "Imagens 3D feitas para o Dalvor", "Imágenes 3D hechas para Dalvor", "Immagini 3D create per Dalvor"}},
    {"Label14",
     {"Appuyez sur OK pour accepter", "Press OK to accept", "Druk op OK om te accepteren",
      "Pressione OK para aceitar", "Pulse OK para aceptar", "Premi OK per accettare"}},
    {"Label15", {"Joueur :", "Player:", "Speler:", "Jogador:", "Jugador:", "Giocatore:"}},
    {"Label16",
     {"Joueur blanc :", "White player:", "Speler wit:", "Jogador das brancas:", "Jugador de blancas:",
      "Giocatore bianco:"}},
    {"Label17",
     {"Joueur noir :", "Black player:", "Speler zwart:", "Jogador das pretas:", "Jugador de negras:",
      "Giocatore nero:"}},
    {"Label18",
     {"Joueur à effacer :", "Player to delete:", "Te verwijderen speler:", "Jogador a excluir:",
      "Jugador a borrar:", "Giocatore da cancellare:"}},
    {"Label19",
     {"Nom du joueur :", "Player's name:", "Naam van de speler:", "Nome do jogador:", "Nombre del jugador:",
      "Nome del giocatore:"}},
    {"Label7",
     {"Programme écrit par l'équipe Dalvor", "Program written by the Dalvor team",
      "Programma geschreven door het Dalvor-team", "Programa escrito pela equipe Dalvor",
      "Programa escrito por el equipo Dalvor", "Programma scritto dal gruppo Dalvor"}},
    {"Label29", {"Prise", "You", "", "Lei da", "Capturar", "Presa"}},
    {"Label30", {"majoritaire", "must take", "Meerslag", "Obrigatório", "maximo", "maggioritaria"}},
    {"Label31", {"obligatoire", "max pieces", "verplicht", "maioria", "obligatorio", "obbligatoria"}},
    {"Proposernul",
     {"Proposer nul", "Offer draw", "Remise aanbieden", "Propor empate", "Proponer tablas", "Proponi patta"}},
    {"Nulrefus",
     {"Nul refusé", "Draw refused", "Remise geweigerd", "Empate recusado", "Tablas rechazadas",
      "Patta rifiutata"}},
    {"Pradovel_blanc", {"Blanc", "White", "Wit", "Brancas", "Blancas", "Bianco"}},
    {"Pradovel_noir", {"Noir", "Black", "Zwart", "Pretas", "Negras", "Nero"}},
    {"Pradovel_blanc1", {"Blanc", "White", "Wit", "Brancas", "Blancas", "Bianco"}},
    {"Pradovel_noir1", {"Noir", "Black", "Zwart", "Pretas", "Negras", "Nero"}},
    {"BitBtn18", {"Annuler", "Cancel", "Annuleren", "Cancelar", "Cancelar", "Annulla"}},
    {"BitBtn19", {"Annuler", "Cancel", "Annuleren", "Cancelar", "Cancelar", "Annulla"}},
    {"BitBtn21", {"Annuler", "Cancel", "Annuleren", "Cancelar", "Cancelar", "Annulla"}},
    {"BitBtn23", {"Annuler", "Cancel", "Annuleren", "Cancelar", "Cancelar", "Annulla"}},
    {"BitBtn25", {"Annuler", "Cancel", "Annuleren", "Cancelar", "Cancelar", "Annulla"}},
    {"Annule_nouveau", {"Annuler", "Cancel", "Annuleren", "Cancelar", "Cancelar", "Annulla"}},
    {"Panel13", {"Suivant->", "Next->", "Volgende->", "Próximo->", "Siguiente->", "Seguente->"}},
    {"Panel14",
     {"Revoir coup", "Replay move", "Zet herhalen", "Rever lance", "Repetir jugada", "Rivedi mossa"}},
    {"K1600",
     {"1600 (l'ordinateur vous laisse le double de son temps)",
      "1600 (the computer gives you twice its time)", "1600 (de computer geeft u tweemaal zijn tijd)",
      "1600 (o computador lhe dá o dobro do seu tempo)", "1600 (el ordenador le deja el doble de su tiempo)",
      "1600 (il calcolatore ti lascia il doppio del suo tempo)"}},
    {"K1700",
     {"1700 (l'ordinateur vous laisse voir sa réflexion)", "1700 (the computer lets you see its thinking)",
      "1700 (de computer laat u zijn denken zien)", "1700 (o computador deixa você ver o cálculo)",
      "1700 (el ordenador le deja ver su cálculo)", "1700 (il calcolatore ti lascia vedere il suo calcolo)"}},
    {"K1800",
     {"1800 (l'ordinateur ne vous fait pas de cadeau)", "1800 (the computer gives nothing away)",
      "1800 (de computer geeft niets cadeau)", "1800 (o computador não dá presentes)",
      "1800 (el ordenador no regala nada)", "1800 (il calcolatore non fa regali)"}},
    {"RadioGroup3",
     {"Capital points", "Rating points", "Ratingpunten", "Pontos de rating", "Puntos de clasificación",
      "Capital points"}},
    {"Cancel_joueurs", {"Annuler", "Cancel", "Annuleren", "Cancelar", "Cancelar", "Annulla"}},
    {"Button9",
     {"Editer meilleurs coups", "Edit best moves", "Edit best moves", "Editar melhores lances",
      "Editar mejores jugadas", "Modifica le mosse migliori"}},
    {"Zut",
     {"Zut ! ce n'est pas cela que je voulais jouer.", "Hell ! That's not that I wanted to play.",
      "Hell ! That's not that I wanted to play.", "Droga! Não era isso que eu queria jogar.",
      "¡Vaya! No era eso lo que quería jugar.", "Accidenti! Non era questa la mossa che volevo."}},
    {"Learn", {"Apprendre ?", "Learn ?", "Learn ?", "Learn ?", "¿Aprender?", "Imparare?"}},
    {"Learn_yes", {"Oui", "Yes", "Yes", "Sim", "Sí", "Sì"}},
    {"Learn_no", {"Non", "No", "No", "No", "No", "No"}},
    {"Match1", {"Match", "Match", "Match", "Match", "Torneo", "Match"}},
    {"Label77", {nullptr, "", "", "", "", ""}},

    // Controls of the layout that have no text of their own in the rows above
    {"Label26", {"Blancs :", "White:", "Wit:", "Brancas:", "Blancas:", "Bianco:"}},
    {"Label27", {"Noirs :", "Black:", "Zwart:", "Pretas:", "Negras:", "Nero:"}},
    {"Label28", {"minutes", "minutes", "minuten", "minutos", "minutos", "minuti"}},
    {"Annul_nul", {"Annuler", "Cancel", "Annuleren", "Cancelar", "Cancelar", "Annulla"}},
    {"ListeCancel", {"Annuler", "Cancel", "Annuleren", "Cancelar", "Cancelar", "Annulla"}},
    {"Chargerdesleons1",
     {"Charger des leçons", "Load lessons", "Lessen laden", "Carregar lições", "Cargar lecciones",
      "Carica lezioni"}},
    {"Probleme",
     {"PLACEZ LES PIONS", "PLACE THE PIECES", "PLAATS DE STUKKEN", "COLOQUE AS PEÇAS", "COLOQUE LAS PIEZAS",
      "DISPONI I PEZZI"}},
    {"Abandon", {"Abandon", "Resign", "Opgeven", "Abandonar", "Abandonar", "Abbandona"}},
    {"Patientez", {"Patientez", "Please wait", "Even geduld", "Aguarde", "Espere", "Attendere"}},
    {"Button10", {"Suivant", "Next", "Volgende", "Próximo", "Siguiente", "Seguente"}},
    {"Button11",
     {"Fin analyse", "End analysis", "Einde analyse", "Fim da análise", "Fin del análisis", "Fine analisi"}},
    {"Button12", {"Editer", "Edit", "Bewerken", "Editar", "Editar", "Modifica"}},
    {"Button13", {"Fin", "End", "Einde", "Fim", "Terminar", "Fine"}},
};

// Tooltips of the set-up palette.
const TLigneTexte bulles_form1[] = {
    {"SpeedButton10",
     {"Pion blanc", "White man", "Witte schijf", "Pedra branca", "Peón blanco", "Pedina bianca"}},
    {"SpeedButton11",
     {"Dame blanche", "White king", "Witte dam", "Dama branca", "Dama blanca", "Dama bianca"}},
    {"SpeedButton12",
     {"Pion noir", "Black man", "Zwarte schijf", "Pedra preta", "Peón negro", "Pedina nera"}},
    {"SpeedButton13", {"Dame noire", "Black king", "Zwarte dam", "Dama preta", "Dama negra", "Dama nera"}},
    {"SpeedButton14",
     {"Case vide", "Empty square", "Leeg veld", "Casa vazia", "Casilla vacía", "Casella vuota"}},
    {"Piontemoin",
     {"Indique le type pion sélectionné", "Shows the kind of piece chosen", "Toont het gekozen soort stuk",
      "Mostra o tipo de peça escolhido", "Muestra el tipo de pieza elegido",
      "Mostra il tipo di pezzo scelto"}},
    // The move list's buttons
    {"SpeedButton4",
     {"Revenir au début", "Back to start", "Terug naar begin", "Voltar ao início", "Volver al inicio",
      "Torna all'inizio"}},
    {"SpeedButton1",
     {"Reculer d'un coup", "One move back", "Eén zet terug", "Voltar um lance", "Retroceder una jugada",
      "Indietro di una mossa"}},
    {"SpeedButton2",
     {"Avancer d'un coup", "One move forward", "Eén zet vooruit", "Avançar um lance", "Avanzar una jugada",
      "Avanti di una mossa"}},
    {"SpeedButton5",
     {"Aller à la fin", "Go to end", "Naar het einde", "Ir para o fim", "Ir al final", "Vai alla fine"}},
    {"SpeedButton3",
     {"Inverser le damier", "Turn board", "Bord omdraaien", "Inverter tabuleiro", "Girar tablero",
      "Gira la damiera"}},
};

// The class library's own texts, in the order of TLibraryText.
const char* const textes_bibliotheque[NOMBRE_LANGUES][ltLibraryTextCount] = {
    {"Erreur inattendue", "Aide", "Page d'aide introuvable : %1", "Page d'aide illisible : %1",
     "Fichier introuvable : %1", "Fichier illisible : %1", "Impossible d'ouvrir le fichier \"%1\"",
     "Impossible d'ouvrir le dossier \"%1\"", "Dossier introuvable : %1",
     "Impossible de créer le fichier \"%1\"", "Impossible d'écrire le fichier \"%1\"",
     "\"%1\" n'est pas un fichier ordinaire", "Image invalide : \"%1\"", "Indice de liste hors limites (%1)",
     "Impossible d'imprimer", "Dossier", "Fichier %1"},
    {"Unexpected error", "Help", "Help page not found: %1", "Unreadable help page: %1", "File not found: %1",
     "Unreadable file: %1", "Cannot open the file \"%1\"", "Cannot open the folder \"%1\"",
     "Folder not found: %1", "Cannot create the file \"%1\"", "Cannot write the file \"%1\"",
     "\"%1\" is not a regular file", "Invalid picture: \"%1\"", "List index out of bounds (%1)",
     "Cannot print", "Folder", "%1 file"},
    {"Onverwachte fout", "Help", "Helppagina niet gevonden: %1", "Onleesbare helppagina: %1",
     "Bestand niet gevonden: %1", "Onleesbaar bestand: %1", "Kan het bestand \"%1\" niet openen",
     "Kan de map \"%1\" niet openen", "Map niet gevonden: %1", "Kan het bestand \"%1\" niet aanmaken",
     "Kan het bestand \"%1\" niet schrijven", "\"%1\" is geen gewoon bestand", "Ongeldige afbeelding: \"%1\"",
     "Lijstindex buiten bereik (%1)", "Kan niet afdrukken", "Map", "Bestand %1"},
    {"Erro inesperado", "Ajuda", "Página de ajuda não encontrada: %1", "Página de ajuda ilegível: %1",
     "Arquivo não encontrado: %1", "Arquivo ilegível: %1", "Não foi possível abrir o arquivo \"%1\"",
     "Não foi possível abrir a pasta \"%1\"", "Pasta não encontrada: %1",
     "Não foi possível criar o arquivo \"%1\"", "Não foi possível gravar o arquivo \"%1\"",
     "\"%1\" não é um arquivo comum", "Imagem inválida: \"%1\"", "Índice de lista fora dos limites (%1)",
     "Não foi possível imprimir", "Pasta", "Arquivo %1"},
    {"Error inesperado", "Ayuda", "Página de ayuda no encontrada: %1", "Página de ayuda ilegible: %1",
     "Archivo no encontrado: %1", "Archivo ilegible: %1", "No se puede abrir el archivo \"%1\"",
     "No se puede abrir la carpeta \"%1\"", "Carpeta no encontrada: %1",
     "No se puede crear el archivo \"%1\"", "No se puede escribir el archivo \"%1\"",
     "\"%1\" no es un archivo normal", "Imagen no válida: \"%1\"", "Índice de lista fuera de límites (%1)",
     "No se puede imprimir", "Carpeta", "Archivo %1"},
    {"Errore imprevisto", "Aiuto", "Pagina della guida non trovata: %1", "Pagina della guida illeggibile: %1",
     "File non trovato: %1", "File illeggibile: %1", "Impossibile aprire il file \"%1\"",
     "Impossibile aprire la cartella \"%1\"", "Cartella non trovata: %1", "Impossibile creare il file \"%1\"",
     "Impossibile scrivere il file \"%1\"", "\"%1\" non è un file normale", "Immagine non valida: \"%1\"",
     "Indice di lista fuori dai limiti (%1)", "Impossibile stampare", "Cartella", "File %1"},
};

// Rows shared by the two opening windows: traduire writes every row to Form2 and then to Form3,
// and lignes_textes(2) hands back this same array for both. The names BitBtn1 to BitBtn3 also
// appear in lignes_form4 with other texts. They do not clash, because each lookup runs through
// FindComponent on one form only.
const TLigneTexte lignes_ouvertures[] = {
    {"BitBtn2", {"Annuler", "Cancel", "Annuleren", "Cancelar", "Cancelar", "Annulla"}},
    {"BitBtn1", {"Enregistrer", "Save", "Bewaren", "Salvar", "Guardar", "Registra"}},
    {"BitBtn3",
     {"Construire et enregistrer", "Build and save", "Compileren en bewaren", "Construir e salvar",
      "Construir y guardar", "Costruisci e registra"}},
    {"Valide_Ouverture", {"Ajouter", "Add", "Toevoegen", "Adicionar", "Añadir", "Aggiungi"}},
    {"Effacer", {"Effacer", "Delete", "Uitwissen", "Excluir", "Borrar", "Cancella"}},
};
// Tooltips of the opening windows' buttons.
const TLigneTexte bulles_ouvertures[] = {
    {"Valide_Ouverture",
     {"Ajouter l'ouverture ci-dessus dans la liste ci-dessous", "Add the opening above to the list below",
      "De opening hierboven aan de lijst hieronder toevoegen", "Adicionar a abertura acima à lista abaixo",
      "Añadir la apertura de arriba a la lista de abajo",
      "Aggiungi l'apertura qui sopra all'elenco qui sotto"}},
    {"Effacer",
     {"Effacer l'ouverture ci-dessus (et la même dessous)",
      "Delete the opening above (and the same one below)",
      "De opening hierboven wissen (en dezelfde hieronder)", "Excluir a abertura acima (e a mesma abaixo)",
      "Borrar la apertura de arriba (y la misma de abajo)",
      "Cancella l'apertura qui sopra (e la stessa qui sotto)"}},
};
// Both title rows carry the same component name and differ only in their texts. Which window shows
// the White title and which the Black one rests only on the form each row is written to: traduire
// writes this row to Form2 and the next to Form3. Neither title row is part of the spans that
// lignes_textes returns.
const TLigneTexte titre_form2 = {"Fiche_Ouvertures",
                                 {"Ouvertures (Blancs)", "Opening (White)", "Opening (Wit)",
                                  "Aberturas (Brancas)", "Aperturas (Blancas)", "Aperture (Blanco)"}};
// The Black-side title, written only to Form3. Swapping the two forms in traduire would swap the
// two titles with no other sign.
const TLigneTexte titre_form3 = {"Fiche_Ouvertures",
                                 {"Ouvertures (Noirs)", "Opening (Blacks)", "Opening (Zwart)",
                                  "Aberturas (Pretas)", "Aperturas (Negras)", "Aperture (Nero)"}};

// Form4's four buttons, written only to Form4 by traduire and returned by lignes_textes(4). The
// columns need not say the same thing: BitBtn4 reads "Fin analyse" in French but "Quit" in
// English. A wording change must therefore be checked column by column rather than copied from one
// language.
const TLigneTexte lignes_form4[] = {
    {"BitBtn4", {"Fin analyse", "Quit", "Einde", "Sair", "Final de analisis", "Fine analisi"}},
    {"BitBtn3",
     {"Imprimer analyse", "Print analysis", "Afdrukken analyse", "Imprimir análise", "Imprimir analisis",
      "Stampa l'analisi"}},
    {"BitBtn2",
     {"Editer analyse", "Edit analyse", "Bewerken", "Editar", "Editar analisis", "Modifica l'analisi"}},
    {"BitBtn1", {"Suivant", "Next", "Next", "Próximo", "Segùn", "Seguente"}},
};

// [panel][state][language]
const char* const deux_etats[3][2][NOMBRE_LANGUES] = {
    {{"Blancs:Bas->Haut", "White:Down->Up", "Wit:Beneden->Boven", "Br.:Embaixo->Acima", "Bl.:Abajo->Arriba",
      "Bl.:Bianco:Giù->Su"},
     {"Blancs:Haut->Bas", "White:Up->Down", "Wit:Boven->Beneden", "Br.:Acima->Embaixo", "Bl.:Arriba->Abajo",
      "Bl.:Bianco:Su->Giù"}},
    {{"Joueur joue", "Player's turn", "Speler aan zet", "Jogador joga", "Jugador juegue",
      "Tocca al giocatore"},
     {"Ordinateur joue", "Computer's turn", "Computer aan zet", "Computador joga", "Ordenador juegue",
      "Tocca al calcolatore"}},
    {{"Ordinateur blanc", "Computer white", "Computer wit", "Computador brancas", "Ordenador blancas",
      "Calcolatore blanco"},
     {"Ordinateur noir", "Computer black", "Computer zwart", "Computador pretas", "Ordenador negras",
      "Calcolatore nero"}},
};

// Writes one row's text, for one language, into the component of that name on the given form. code
// is used straight as the index into the row's texts, with no check, so it must be a language code
// below NOMBRE_LANGUES.
void ecrire_ligne(TComponent* fiche, const TLigneTexte& ligne, int code) {
    // A null entry is how a row says "this language leaves the caption alone". Label77 has null
    // only in the French column, so French keeps whatever Label77 already shows, while the other
    // five languages blank it with an empty string.
    const char* texte = ligne.textes[code];
    // A null form is skipped here, so a form that does not exist yet costs nothing. A name that
    // FindComponent does not find yields null, which ecrire_titre then ignores through its casts.
    if (!texte || !fiche) return;
    // ecrire_titre picks the Caption that fits the component's kind. An empty string is written as
    // is, unlike a null entry, so "" really clears a caption.
    ecrire_titre(fiche->FindComponent(ligne.nom), texte);
}

// Sets a control's tooltip from the row's text for that language. A null form, a name that is not
// found, or a component that is not a TControl leave everything unchanged, since dynamic_cast of a
// null pointer yields null. Every column of the tooltip tables holds a text, and the text is
// assigned without the null test that ecrire_ligne makes.
void ecrire_bulle(TComponent* fiche, const TLigneTexte& ligne, int code) {
    // The hint is written whether or not it already holds that text; writing the same language
    // twice gives the same result.
    if (auto* c = dynamic_cast<TControl*>(fiche ? fiche->FindComponent(ligne.nom) : nullptr))
        c->Hint = ligne.textes[code];
}

// Puts every fixed text of Form1 to Form4, and the class library's own texts, into the language of
// code. Each public traduire_en_ setter is only this call with its own code. The steps touch
// separate components, so their order matters only where the notes below say so. code is not
// checked and indexes every table directly.
void traduire(int code) {
    // Menu items and controls of the main window, one FindComponent per row; rows whose column
    // holds null are skipped inside ecrire_ligne.
    for (const TLigneTexte& l : lignes_form1) ecrire_ligne(Form1, l, code);
    // Tooltips of the set-up palette and of the move list's buttons.
    for (const TLigneTexte& l : bulles_form1) ecrire_bulle(Form1, l, code);
    // The three two-state panels cannot be written from a table row, because their text depends on
    // a state this function is not told. traduire_deux_etats recognises that state from the
    // caption shown. Form1 is read through here with no null test, so Form1 must exist before any
    // call, even though ecrire_ligne would tolerate it being null.
    traduire_deux_etats(Form1->Bas_Haut, PANNEAU_BAS_HAUT, code);
    traduire_deux_etats(Form1->Couleurjoue, PANNEAU_COULEUR_JOUE, code);
    traduire_deux_etats(Form1->Couleurordi, PANNEAU_COULEUR_ORDI, code);
    // Form2 and Form3 get different titles from two rows with the same component name; see the
    // rows themselves.
    ecrire_ligne(Form2, titre_form2, code);
    ecrire_ligne(Form3, titre_form3, code);
    // Each opening row goes to both windows in turn. Either form may be null and is then skipped
    // by ecrire_ligne.
    for (const TLigneTexte& l : lignes_ouvertures) {
        ecrire_ligne(Form2, l, code);
        ecrire_ligne(Form3, l, code);
    }
    // The Add and Delete tooltips likewise go to both opening windows.
    for (const TLigneTexte& l : bulles_ouvertures) {
        ecrire_bulle(Form2, l, code);
        ecrire_bulle(Form3, l, code);
    }
    // Form4's buttons; a null Form4 is skipped as the other forms are.
    for (const TLigneTexte& l : lignes_form4) ecrire_ligne(Form4, l, code);
    // Hands the class library its row of texts for this language, ltLibraryTextCount strings in
    // the order of TLibraryText, with their %1 markers left in place. code must also be a valid
    // first index of textes_bibliotheque.
    SetLibraryTexts(textes_bibliotheque[code]);
}

} // namespace

// Writes a caption to a menu item or to a control, whichever the component is. Anything else, and
// a null pointer, is left alone, as both dynamic_casts then yield null. The menu-item test comes
// first, so a component that is a TMenuItem never reaches the control branch.
void ecrire_titre(TComponent* composant, const char* texte) {
    if (auto* article = dynamic_cast<TMenuItem*>(composant))
        article->Caption = texte;
    else if (auto* controle = dynamic_cast<TControl*>(composant))
        controle->Caption = texte;
}

// Looks up the text of one Form1 row by component name, for texts needed outside the walk that
// traduire makes. For example, "Sauver1" with the code of the English column gives "Save". The
// search is linear and stops at the first row of that name.
const char* texte_ligne_form1(const char* nom, int code) {
    // strcmp compares the whole name, case included, so "sauver1" finds nothing; nom must not be
    // null.
    for (const TLigneTexte& l : lignes_form1)
        if (std::strcmp(l.nom, nom) == 0) return l.textes[code];
    // Null for a name with no row. A row whose column is null, such as Label77 in French, also
    // yields null, so callers cannot tell the two cases apart and must handle null either way.
    return nullptr;
}

// Tooltip rows by window number: 1 is the main window, 2 the opening windows. Form3 has no case of
// its own, because its tooltip rows are the same ones that traduire writes to Form2.
std::span<const TLigneTexte> bulles_textes(int fiche) {
    switch (fiche) {
    case 1: return bulles_form1;
    case 2: return bulles_ouvertures;
    // Any other number, 3 and 4 included, gives an empty span, so a loop over the result simply
    // does nothing.
    default: return {};
    }
}

// Caption rows by window number: 1 the main window, 2 the two opening windows, 4 Form4's buttons.
// The window titles of Form2 and Form3 are in none of these spans.
std::span<const TLigneTexte> lignes_textes(int fiche) {
    switch (fiche) {
    case 1: return lignes_form1;
    case 2: return lignes_ouvertures;
    case 4: return lignes_form4;
    // 3 yields an empty span like any other number, since Form3's rows are those returned for 2.
    default: return {};
    }
}

// The text of one panel for one state and language. panneau must be one of the three enum values,
// whose order matches the first index of deux_etats; code_langue is not checked.
const char* texte_deux_etats(TPanneauDeuxEtats panneau, int etat, int code_langue) {
    // etat is folded to 0 or 1, so any nonzero value picks the second text: etat 2 or -1 gives the
    // same text as 1.
    return deux_etats[panneau][etat ? 1 : 0][code_langue];
}

// Translates a two-state panel without being told its state: it finds which state and language the
// current caption belongs to and writes that state's text in code_langue. Example: Bas_Haut shows
// "White:Down->Up" and the Dutch code is asked; in the state-0 pass the English column matches,
// the caption becomes "Wit:Beneden->Boven" and the inner loop stops; the state-1 pass finds no
// other state-1 text equal to it and does nothing. This relies on every text of a panel being
// distinct.
void traduire_deux_etats(TPanel* panneau, TPanneauDeuxEtats quel, int code_langue) {
    // A null panel is skipped.
    if (!panneau) return;
    // Two passes, one per state, since the caption may be the state-0 or the state-1 text of any
    // language.
    for (int etat = 0; etat < 2; ++etat) {
        // The caption is read again for each pass, because the state-0 pass may already have
        // rewritten it. The state-1 pass then compares the new caption, which is in code_langue,
        // and that column is skipped, so it stays.
        const AnsiString actuel = panneau->Caption;
        // Every language column is tried in turn, from the first code upward.
        for (int autre = 0; autre < NOMBRE_LANGUES; ++autre) {
            // The target language's own column is skipped, so a caption already in code_langue is
            // never rewritten. A caption that matches no text, such as one written elsewhere, runs
            // through all columns and stays unchanged.
            if (autre == code_langue || actuel != deux_etats[quel][etat][autre]) continue;
            // The same state's text, in the asked language, replaces the caption.
            panneau->Caption = deux_etats[quel][etat][code_langue];
            // One match is enough; the first column that matches decides.
            break;
        }
    }
}

// Each of the six public setters only passes its language code to traduire and differs from the
// others in nothing else, so a row added to a table reaches all six languages at once.
void traduire_en_francais() {
    traduire(LANGUE_FRANCAIS);
}
void traduire_en_anglais() {
    traduire(LANGUE_ANGLAIS);
}
void traduire_en_neerlandais() {
    traduire(LANGUE_NEERLANDAIS);
}
void traduire_en_portugais() {
    traduire(LANGUE_PORTUGAIS);
}
void traduire_en_espagnol() {
    traduire(LANGUE_ESPAGNOL);
}
void traduire_en_italien() {
    traduire(LANGUE_ITALIEN);
}
