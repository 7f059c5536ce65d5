<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quorvel::Backup</name>
    <message>
        <source>Is not a regular file</source>
        <translation>N'est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>quorvel::Captions</name>
    <message>
        <source> - No data in memory!</source>
        <translation> - Aucune donnée en mémoire !</translation>
    </message>
    <message>
        <source>Nothing marked or</source>
        <translation>Rien de marqué ou </translation>
    </message>
    <message>
        <source> aborted!</source>
        <translation> interrompu !</translation>
    </message>
</context>
<context>
    <name>quorvel::ChangeDirectory</name>
    <message>
        <source>Path: </source>
        <translation>Chemin : </translation>
    </message>
</context>
<context>
    <name>quorvel::CheckingText</name>
    <message>
        <source>Checking ... File #</source>
        <translation>Contrôle ... fiche #</translation>
    </message>
</context>
<context>
    <name>quorvel::CommandLine</name>
    <message>
        <source>usage: quorvel [--user-folder] [--high-contrast] [FILE]
Keeps an index of your recipes. Reads FILE, else Quorvel.oqx from the folder it
works in: the current one, or with --user-folder the per-user folder.

  --user-folder    work in $QUORVEL_HOME, else $XDG_DATA_HOME/quorvel, else
                   ~/.local/share/quorvel (created when missing, with a copy
                   of the sample index)
  --high-contrast  draw the coloured texts in darker colours that read at
                   4.5:1 or more on the grey they stand on
  -h, --help       show this help
  --version        show the version
</source>
        <translation>usage : quorvel [--user-folder] [--high-contrast] [FICHIER]
Tient un index de vos recettes. Lit FICHIER, sinon Quorvel.oqx du dossier où il
travaille : le dossier courant ou, avec --user-folder, celui de l'utilisateur.

  --user-folder    travailler dans $QUORVEL_HOME, sinon $XDG_DATA_HOME/quorvel,
                   sinon ~/.local/share/quorvel (créé s'il manque, avec une
                   copie de l'index d'exemple)
  --high-contrast  dessiner les textes en couleur dans des couleurs plus
                   foncées, lisibles à 4,5:1 ou plus sur leur gris
  -h, --help       afficher cette aide
  --version        afficher la version
</translation>
    </message>
    <message>
        <source>quorvel: unknown argument '%1'</source>
        <translation>quorvel : argument inconnu « %1 »</translation>
    </message>
    <message>
        <source>quorvel: one index file at a time, not %1</source>
        <translation>quorvel : un fichier d'index à la fois, pas %1</translation>
    </message>
    <message>
        <source>Cannot work in the folder %1.</source>
        <translation>Impossible de travailler dans le dossier %1.</translation>
    </message>
</context>
<context>
    <name>quorvel::CommandTable</name>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>VIEW|-|Inde&amp;X|&amp;Item</source>
        <translation>AFFICHER|-|&amp;Index|&amp;Élément</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>PRINT|-|Inde&amp;X|&amp;Item</source>
        <translation>IMPRIMER|-|&amp;Index|&amp;Élément</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Saisir</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>MODIFY|-|&amp;Recipe|&amp;Category|&amp;Source</source>
        <translation>MODIFIER|-|&amp;Recette|R&amp;ubrique|&amp;Source</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>FIND|-|&amp;Recipe|&amp;Category|&amp;Source</source>
        <translation>CHERCHER|-|&amp;Recette|R&amp;ubrique|&amp;Source</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>SORT on|-|&amp;Recipe|&amp;Category|&amp;Source</source>
        <translation>TRIER par|-|&amp;Recette|R&amp;ubrique|&amp;Source</translation>
    </message>
    <message>
        <source>UTILS|-|&amp;Free Space|&amp;Copy File(s)|&amp;Kill File(s)|Re&amp;Name File|&amp;Make Folder|&amp;Directory [Change]</source>
        <translation>OUTILS|-|&amp;Espace libre|&amp;Copier|&amp;Supprimer|Re&amp;nommer|Créer un &amp;dossier|&amp;Répertoire [Changer]</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
</context>
<context>
    <name>quorvel::CopyFilesDialog</name>
    <message>
        <source>Copy/Move File(s)</source>
        <translation>Copier/déplacer des fichiers</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>&amp;To folder:</source>
        <translation>&amp;Vers le dossier :</translation>
    </message>
    <message>
        <source> already exists in </source>
        <translation> existe déjà dans </translation>
    </message>
    <message>
        <source>.
Replace it with the one from </source>
        <translation>.
Le remplacer par celui de </translation>
    </message>
    <message>
        <source>?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>Choose the files to </source>
        <translation>Choisissez les fichiers à </translation>
    </message>
    <message>
        <source>move.</source>
        <translation>déplacer.</translation>
    </message>
    <message>
        <source>copy.</source>
        <translation>copier.</translation>
    </message>
    <message>
        <source>There is no folder </source>
        <translation>Il n'y a pas de dossier </translation>
    </message>
    <message>
        <source>: it cannot go onto itself</source>
        <translation> : il ne peut aller sur lui-même</translation>
    </message>
</context>
<context>
    <name>quorvel::DateText</name>
    <message>
        <source>SunMonTueWedThuFriSat</source>
        <translation>dimlunmarmerjeuvensam</translation>
    </message>
    <message>
        <source>JanFebMarAprMayJunJulAugSepOctNovDec</source>
        <translation>janfévmaravrmaijunjulaoûsepoctnovdéc</translation>
    </message>
</context>
<context>
    <name>quorvel::DirectoryDialog</name>
    <message>
        <source>Directory [Change]</source>
        <translation>Répertoire [Changer]</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>&amp;Chemin :</translation>
    </message>
    <message>
        <source>&amp;Folders:</source>
        <translation>&amp;Dossiers :</translation>
    </message>
    <message>
        <source>There is no folder </source>
        <translation>Il n'y a pas de dossier </translation>
    </message>
</context>
<context>
    <name>quorvel::Dispatcher</name>
    <message>
        <source>PRINTER not ready!</source>
        <translation>IMPRIMANTE pas prête !</translation>
    </message>
    <message>
        <source>Data has been modified!</source>
        <translation>Les données ont été modifiées !</translation>
    </message>
    <message>
        <source>SAVE first &amp;&amp; try again ...</source>
        <translation>D'abord ENREGISTRER &amp;&amp; réessayer ...</translation>
    </message>
    <message>
        <source> - Needs at least 2 items to SORT!</source>
        <translation> - TRIER demande 2 éléments !</translation>
    </message>
    <message>
        <source>NO data in memory!</source>
        <translation>AUCUNE donnée en mémoire !</translation>
    </message>
    <message>
        <source>Start new file?</source>
        <translation>Commencer un nouveau fichier ?</translation>
    </message>
</context>
<context>
    <name>quorvel::ErrorReport</name>
    <message>
        <source>There is not enough memory to go on.</source>
        <translation>La mémoire ne suffit pas pour continuer.</translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Erreur #</translation>
    </message>
</context>
<context>
    <name>quorvel::FaceButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandon</translation>
    </message>
</context>
<context>
    <name>quorvel::FileLock</name>
    <message>
        <source>it is in use by another running program</source>
        <translation>un autre programme en cours l'utilise</translation>
    </message>
    <message>
        <source>its lock is not the user's own file</source>
        <translation>son verrou n'est pas un fichier de l'utilisateur</translation>
    </message>
    <message>
        <source>its lock keeps changing</source>
        <translation>son verrou change sans cesse</translation>
    </message>
</context>
<context>
    <name>quorvel::FileOperations</name>
    <message>
        <source>copied, but the original could not be compared (</source>
        <translation>copié, mais l'original n'a pas pu être comparé (</translation>
    </message>
    <message>
        <source>); both are kept</source>
        <translation>); les deux sont gardés</translation>
    </message>
    <message>
        <source>copied, but the original changed during the copy; both are kept</source>
        <translation>copié, mais l'original a changé pendant la copie ; les deux sont gardés</translation>
    </message>
    <message>
        <source>copied, but the copy could not be read back (</source>
        <translation>copié, mais la copie n'a pas pu être relue (</translation>
    </message>
    <message>
        <source>the copy differs from the original; both are kept</source>
        <translation>la copie diffère de l'original ; les deux sont gardés</translation>
    </message>
    <message>
        <source>copied, but the original could not be removed: </source>
        <translation>copié, mais l'original n'a pas pu être supprimé : </translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>il existe déjà</translation>
    </message>
    <message>
        <source>Type the new name.</source>
        <translation>Tapez le nouveau nom.</translation>
    </message>
    <message>
        <source>A name cannot hold a path separator.</source>
        <translation>Un nom ne peut contenir de séparateur de chemin.</translation>
    </message>
    <message>
        <source>"</source>
        <translation>« </translation>
    </message>
    <message>
        <source>" is not a file name.</source>
        <translation> » n'est pas un nom de fichier.</translation>
    </message>
    <message>
        <source>copied, but the original vanished during the copy; the copy is kept</source>
        <translation>copié, mais l'original a disparu pendant la copie ; la copie est gardée</translation>
    </message>
</context>
<context>
    <name>quorvel::FilePicker</name>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Dossier :</translation>
    </message>
    <message>
        <source>F&amp;iles:</source>
        <translation>&amp;Fichiers :</translation>
    </message>
    <message>
        <source>There is no folder </source>
        <translation>Il n'y a pas de dossier </translation>
    </message>
</context>
<context>
    <name>quorvel::FileSelectDialog</name>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source> File</source>
        <translation> (fichier)</translation>
    </message>
    <message>
        <source> files (*.</source>
        <translation> fichiers (*.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>quorvel::FindCommand</name>
    <message>
        <source>Reloading ... </source>
        <translation>Relecture ... </translation>
    </message>
    <message>
        <source>NO matches found!</source>
        <translation>AUCUN résultat !</translation>
    </message>
</context>
<context>
    <name>quorvel::FreeSpace</name>
    <message>
        <source>Disk Free Space</source>
        <translation>Espace libre</translation>
    </message>
    <message>
        <source>NO drive selected!</source>
        <translation>AUCUN lecteur choisi !</translation>
    </message>
    <message>
        <source>Drive </source>
        <translation>Lecteur </translation>
    </message>
    <message>
        <source> bytes)</source>
        <translation> octets)</translation>
    </message>
</context>
<context>
    <name>quorvel::FreeSpaceDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>&amp;Volumes:</source>
        <translation>&amp;Volumes :</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <source>Choose a volume.</source>
        <translation>Choisissez un volume.</translation>
    </message>
</context>
<context>
    <name>quorvel::Help</name>
    <message>
        <source>Can't find </source>
        <translation>Introuvable : </translation>
    </message>
</context>
<context>
    <name>quorvel::HelpViewerWindow</name>
    <message>
        <source>Quorvel Help</source>
        <translation>Aide de Quorvel</translation>
    </message>
    <message>
        <source>, link</source>
        <translation>, lien</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d'aide</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Link followed: </source>
        <translation>Lien suivi : </translation>
    </message>
</context>
<context>
    <name>quorvel::IndexFile</name>
    <message>
        <source>No space left on the disk</source>
        <translation>Plus de place sur le disque</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>The data could not be written completely</source>
        <translation>Les données n'ont pas pu être écrites en entier</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>Le fichier n'a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>quorvel::IndexFileOnDisk</name>
    <message>
        <source>Is a directory, not a file</source>
        <translation>Est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>Is not a regular file</source>
        <translation>N'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
</context>
<context>
    <name>quorvel::IndexViewerWindow</name>
    <message>
        <source>Index lines</source>
        <translation>Lignes de l'index</translation>
    </message>
    <message>
        <source>Lines %1 to %2 of %3</source>
        <translation>Lignes %1 à %2 sur %3</translation>
    </message>
    <message>
        <source>, Lines %1 to %2 of %3</source>
        <translation>, lignes %1 à %2 sur %3</translation>
    </message>
    <message>
        <source>Top line</source>
        <translation>Première ligne</translation>
    </message>
</context>
<context>
    <name>quorvel::InputCommand</name>
    <message>
        <source>The index is full: </source>
        <translation>L'index est plein : </translation>
    </message>
    <message>
        <source> items!</source>
        <translation> éléments !</translation>
    </message>
    <message>
        <source>Nothing was added. WRITE the index &amp;&amp; start a new file for more items ...</source>
        <translation>Rien n'a été ajouté. ÉCRIRE l'index &amp;&amp; commencer un nouveau fichier pour d'autres éléments ...</translation>
    </message>
    <message>
        <source>Recipe is blank: nothing added!</source>
        <translation>Recette vide : rien ajouté !</translation>
    </message>
    <message>
        <source>Nothing added!</source>
        <translation>Rien ajouté !</translation>
    </message>
    <message>
        <source>This info already exists ...</source>
        <translation>Cet élément existe déjà ...</translation>
    </message>
    <message>
        <source>nothing added!</source>
        <translation>rien ajouté !</translation>
    </message>
</context>
<context>
    <name>quorvel::ItemForm</name>
    <message>
        <source>Recipe #</source>
        <translation>Recette #</translation>
    </message>
    <message>
        <source> [BLANK Recipe line to DELETE]</source>
        <translation> [Recette VIDE = EFFACER]</translation>
    </message>
    <message>
        <source>A Recipe can't start with û (deletion). </source>
        <translation>Recette avec û en tête = effacée. </translation>
    </message>
    <message>
        <source>Text not storable: </source>
        <translation>Texte non stockable : </translation>
    </message>
</context>
<context>
    <name>quorvel::ItemPrompts</name>
    <message>
        <source>[between 1 - </source>
        <translation>[entre 1 - </translation>
    </message>
    <message>
        <source>Enter </source>
        <translation>Saisir </translation>
    </message>
    <message>
        <source> (*=ALL)</source>
        <translation> (*=TOUS)</translation>
    </message>
    <message>
        <source>(will find each match in order/not case sensitive)</source>
        <translation>(trouve chaque résultat dans l'ordre, casse ignorée)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Rubrique</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Recette</translation>
    </message>
</context>
<context>
    <name>quorvel::ItemViewWindow</name>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>quorvel::ItemWindow</name>
    <message>
        <source>Recipe</source>
        <translation>Recette</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Rubrique</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Page #</source>
        <translation>Page #</translation>
    </message>
    <message>
        <source>Recipe: </source>
        <translation>Recette: </translation>
    </message>
    <message>
        <source>Category: </source>
        <translation>Rubrique: </translation>
    </message>
    <message>
        <source>Source: </source>
        <translation>Source: </translation>
    </message>
</context>
<context>
    <name>quorvel::KillFilesDialog</name>
    <message>
        <source>Kill File(s)</source>
        <translation>Supprimer des fichiers</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>this file</source>
        <translation>ce fichier</translation>
    </message>
    <message>
        <source>these %1 files</source>
        <translation>ces %1 fichiers</translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Supprimer </translation>
    </message>
    <message>
        <source> for good? This volume has no trash: they cannot be brought back.</source>
        <translation> pour de bon ? Ce volume n'a pas de corbeille : rien ne pourra être récupéré.</translation>
    </message>
    <message>
        <source>Move </source>
        <translation>Mettre </translation>
    </message>
    <message>
        <source> to the trash?</source>
        <translation> à la corbeille ?</translation>
    </message>
    <message>
        <source> to the trash in </source>
        <translation> à la corbeille de </translation>
    </message>
    <message>
        <source>? It stays</source>
        <translation>? Il reste</translation>
    </message>
    <message>
        <source>? They stay</source>
        <translation>? Ils restent</translation>
    </message>
    <message>
        <source> on that volume: no space is freed there until that trash is emptied.</source>
        <translation> sur ce volume : aucune place n'y est libérée avant que cette corbeille soit vidée.</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... et %1 de plus</translation>
    </message>
    <message>
        <source>The trash cannot take this file:</source>
        <translation>La corbeille ne peut prendre ce fichier :</translation>
    </message>
    <message>
        <source>The trash cannot take these %1 files:</source>
        <translation>La corbeille ne peut prendre ces %1 fichiers :</translation>
    </message>
    <message>
        <source>

Delete </source>
        <translation>

</translation>
    </message>
    <message>
        <source>it</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>them</source>
        <translation>Les</translation>
    </message>
    <message>
        <source> for good instead? That cannot be undone.</source>
        <translation> supprimer pour de bon ? Cela ne peut être annulé.</translation>
    </message>
    <message>
        <source>Choose the files to delete.</source>
        <translation>Choisissez les fichiers à supprimer.</translation>
    </message>
    <message>
        <source>; it stays where it is</source>
        <translation>; il reste où il est</translation>
    </message>
</context>
<context>
    <name>quorvel::LoadIndexFile</name>
    <message>
        <source>/Verify ... </source>
        <translation>/Contrôle ... </translation>
    </message>
    <message>
        <source> Not all lines read!</source>
        <translation> Lignes non toutes lues !</translation>
    </message>
    <message>
        <source> Over </source>
        <translation> Plus de </translation>
    </message>
    <message>
        <source> line not read!</source>
        <translation> ligne non lue !</translation>
    </message>
    <message>
        <source> lines not read!</source>
        <translation> non lues !</translation>
    </message>
</context>
<context>
    <name>quorvel::MakeFolderDialog</name>
    <message>
        <source>Create a Folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>In </source>
        <translation>Dans </translation>
    </message>
    <message>
        <source>&amp;Folder name:</source>
        <translation>&amp;Nom du dossier :</translation>
    </message>
    <message>
        <source>Type the new folder's name.</source>
        <translation>Tapez le nom du nouveau dossier.</translation>
    </message>
    <message>
        <source> could not be created: </source>
        <translation> n'a pas pu être créé : </translation>
    </message>
</context>
<context>
    <name>quorvel::MenuTable</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&lt;&amp;R&gt;ead</source>
        <translation>Lire &lt;&amp;R&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;W&gt;rite</source>
        <translation>Écrire &lt;&amp;W&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;V&gt;iew</source>
        <translation>Afficher &lt;&amp;V&gt;</translation>
    </message>
    <message>
        <source>Inde&amp;X</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>&amp;Élément</translation>
    </message>
    <message>
        <source>&lt;&amp;P&gt;rint</source>
        <translation>Imprimer &lt;&amp;P&gt;</translation>
    </message>
    <message>
        <source>si&lt;&amp;Z&gt;e</source>
        <translation>Taille &lt;&amp;Z&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;K&gt;lear</source>
        <translation>Vider &lt;&amp;K&gt;</translation>
    </message>
    <message>
        <source>e&lt;&amp;X&gt;it</source>
        <translation>Sortir &lt;&amp;X&gt;</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Données</translation>
    </message>
    <message>
        <source>&lt;&amp;I&gt;nput</source>
        <translation>Saisir &lt;&amp;I&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;M&gt;odify</source>
        <translation>Modifier &lt;&amp;M&gt;</translation>
    </message>
    <message>
        <source>&amp;Recipe</source>
        <translation>&amp;Recette</translation>
    </message>
    <message>
        <source>&amp;Category</source>
        <translation>R&amp;ubrique</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Source</translation>
    </message>
    <message>
        <source>&lt;&amp;F&gt;ind</source>
        <translation>Chercher &lt;&amp;F&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;S&gt;ort</source>
        <translation>Trier &lt;&amp;S&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;U&gt;tilities</source>
        <translation>Outils &lt;&amp;U&gt;</translation>
    </message>
    <message>
        <source>&amp;Free Space</source>
        <translation>&amp;Espace libre</translation>
    </message>
    <message>
        <source>&amp;Copy File(s)</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Kill File(s)</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Re&amp;Name File</source>
        <translation>Re&amp;nommer</translation>
    </message>
    <message>
        <source>&amp;Make Folder</source>
        <translation>Créer un &amp;dossier</translation>
    </message>
    <message>
        <source>&amp;Directory [Change]</source>
        <translation>&amp;Répertoire [Changer]</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>on &lt;&amp;C&gt;ontents</source>
        <translation>Sommaire &lt;&amp;C&gt;</translation>
    </message>
    <message>
        <source>on &lt;&amp;H&gt;elp</source>
        <translation>Aide sur l'aide &lt;&amp;H&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;A&gt;bout</source>
        <translation>À propos &lt;&amp;A&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;D&gt;OS</source>
        <translation>&lt;&amp;D&gt;OS</translation>
    </message>
    <message>
        <source>&lt;&amp;L&gt;oad ASCII</source>
        <translation>Charger ASCII &lt;&amp;L&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;Q&gt;uit</source>
        <translation>Quitter &lt;&amp;Q&gt;</translation>
    </message>
</context>
<context>
    <name>quorvel::MeterWidget</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>quorvel::ModifyCommand</name>
    <message>
        <source> unchanged!</source>
        <translation> inchangé !</translation>
    </message>
    <message>
        <source>Item #</source>
        <translation>Élément #</translation>
    </message>
    <message>
        <source> matches found ...</source>
        <translation> résultats trouvés ...</translation>
    </message>
    <message>
        <source>NO matches found!</source>
        <translation>AUCUN résultat !</translation>
    </message>
    <message>
        <source>item #</source>
        <translation>élément #</translation>
    </message>
</context>
<context>
    <name>quorvel::PrintIndex</name>
    <message>
        <source> files)</source>
        <translation> éléments)</translation>
    </message>
    <message>
        <source> Index</source>
        <translation> index</translation>
    </message>
    <message>
        <source>Printing ... </source>
        <translation>Impression ... </translation>
    </message>
</context>
<context>
    <name>quorvel::PrintItems</name>
    <message>
        <source> files)</source>
        <translation> éléments)</translation>
    </message>
    <message>
        <source>Printing ... Items</source>
        <translation>Impression ... éléments</translation>
    </message>
    <message>
        <source>Item #</source>
        <translation>Élément #</translation>
    </message>
    <message>
        <source>  Recipe: </source>
        <translation>  Recette : </translation>
    </message>
    <message>
        <source>Category: </source>
        <translation>Rubrique : </translation>
    </message>
    <message>
        <source>  Source: </source>
        <translation>   Source : </translation>
    </message>
    <message>
        <source>    Page #</source>
        <translation>     Page #</translation>
    </message>
    <message>
        <source> Item</source>
        <translation> élément</translation>
    </message>
    <message>
        <source>Enter Starting Item #</source>
        <translation>Premier élément #</translation>
    </message>
    <message>
        <source>File #</source>
        <translation>Élément #</translation>
    </message>
    <message>
        <source> is </source>
        <translation> est </translation>
    </message>
    <message>
        <source>! Print this one?</source>
        <translation> ! L'imprimer ?</translation>
    </message>
    <message>
        <source>adding ... Item #</source>
        <translation>ajout ... élément #</translation>
    </message>
</context>
<context>
    <name>quorvel::PrintPage</name>
    <message>
        <source>Printer Probs!!!</source>
        <translation>Problème d'imprimante !!!</translation>
    </message>
</context>
<context>
    <name>quorvel::PrivateFiles</name>
    <message>
        <source>the folder </source>
        <translation>le dossier </translation>
    </message>
    <message>
        <source> could not be made</source>
        <translation> n'a pas pu être créé</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>c'est un lien</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n'est pas un dossier</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n'est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>quorvel::ReadCommand</name>
    <message>
        <source> WRITE then</source>
        <translation> ÉCRIRE puis</translation>
    </message>
    <message>
        <source>Data in memory!</source>
        <translation>Données en mémoire !</translation>
    </message>
    <message>
        <source> CLEAR it...</source>
        <translation> VIDER...</translation>
    </message>
</context>
<context>
    <name>quorvel::ReadOutcome</name>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n'existe pas</translation>
    </message>
    <message>
        <source>not a file that can be read (a folder, pipe or device)</source>
        <translation>pas un fichier lisible (un dossier, un tube ou un périphérique)</translation>
    </message>
    <message>
        <source>reading broke off: </source>
        <translation>la lecture s'est interrompue : </translation>
    </message>
    <message>
        <source> is </source>
        <translation> est </translation>
    </message>
    <message>
        <source>Reading </source>
        <translation>La lecture de </translation>
    </message>
    <message>
        <source> broke off: </source>
        <translation> s'est interrompue : </translation>
    </message>
    <message>
        <source> cannot be opened: </source>
        <translation> ne peut être ouvert : </translation>
    </message>
    <message>
        <source> contains </source>
        <translation> contient </translation>
    </message>
    <message>
        <source> items!</source>
        <translation> éléments !</translation>
    </message>
    <message>
        <source> is empty!</source>
        <translation> est vide !</translation>
    </message>
    <message>
        <source>is either corrupted or not an OQX-file!</source>
        <translation> est abîmé ou n'est pas un fichier OQX !</translation>
    </message>
</context>
<context>
    <name>quorvel::Recovery</name>
    <message>
        <source>a new index</source>
        <translation>un nouvel index</translation>
    </message>
    <message>
        <source>The recovery copy </source>
        <translation>La copie de secours </translation>
    </message>
    <message>
        <source> cannot be used: </source>
        <translation> est inutilisable : </translation>
    </message>
    <message>
        <source>. It is kept.</source>
        <translation>. Elle est gardée.</translation>
    </message>
    <message>
        <source>Unsaved changes restored: </source>
        <translation>Changements rétablis : </translation>
    </message>
    <message>
        <source>it holds </source>
        <translation>elle contient </translation>
    </message>
    <message>
        <source> items, more than the </source>
        <translation> éléments, plus que les </translation>
    </message>
    <message>
        <source> there is room for</source>
        <translation> qui ont la place</translation>
    </message>
    <message>
        <source>Unsaved changes to </source>
        <translation>Des changements non écrits de </translation>
    </message>
    <message>
        <source> from </source>
        <translation> du </translation>
    </message>
    <message>
        <source> were found (</source>
        <translation> ont été trouvés (</translation>
    </message>
    <message>
        <source> items).</source>
        <translation> éléments).</translation>
    </message>
    <message>
        <source> Restore them?</source>
        <translation> Les rétablir ?</translation>
    </message>
    <message>
        <source> has changed on disk since they were made.</source>
        <translation> a changé sur le disque depuis.</translation>
    </message>
    <message>
        <source> no longer exists.</source>
        <translation> n'existe plus.</translation>
    </message>
    <message>
        <source>its lock cannot be taken: </source>
        <translation>son verrou ne peut être pris : </translation>
    </message>
    <message>
        <source>. It is kept as </source>
        <translation>. Elle est gardée sous </translation>
    </message>
    <message>
        <source>Unsaved changes are no longer being kept for recovery: </source>
        <translation>Les changements non écrits ne sont plus gardés : </translation>
    </message>
    <message>
        <source>. WRITE them to keep them!</source>
        <translation>. ÉCRIVEZ-les pour les garder !</translation>
    </message>
    <message>
        <source>Unsaved changes are being kept for recovery again.</source>
        <translation>Les changements non écrits sont de nouveau gardés.</translation>
    </message>
    <message>
        <source> items, not yet written!</source>
        <translation> éléments, non écrits !</translation>
    </message>
</context>
<context>
    <name>quorvel::RecoveryCopy</name>
    <message>
        <source>its note is not a recovery note</source>
        <translation>sa note n'est pas une note de secours</translation>
    </message>
    <message>
        <source>its note is damaged</source>
        <translation>sa note est abîmée</translation>
    </message>
    <message>
        <source>it has no note</source>
        <translation>elle n'a pas de note</translation>
    </message>
    <message>
        <source>its note cannot be read: </source>
        <translation>sa note ne peut être lue : </translation>
    </message>
    <message>
        <source>the copy is missing</source>
        <translation>la copie manque</translation>
    </message>
    <message>
        <source>the copy cannot be read: </source>
        <translation>la copie ne peut être lue : </translation>
    </message>
    <message>
        <source>the copy is too large</source>
        <translation>la copie est trop grande</translation>
    </message>
    <message>
        <source>the copy cannot be read</source>
        <translation>la copie ne peut être lue</translation>
    </message>
    <message>
        <source>the copy holds more items than there is room for</source>
        <translation>la copie contient plus d'éléments qu'il n'y a de place</translation>
    </message>
    <message>
        <source>the copy is damaged</source>
        <translation>la copie est abîmée</translation>
    </message>
    <message>
        <source>its note names the file by a path that is not plain: </source>
        <translation>sa note nomme le fichier par un chemin peu ordinaire : </translation>
    </message>
    <message>
        <source>it could not be removed</source>
        <translation>elle n'a pas pu être supprimée</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>elle a disparu</translation>
    </message>
</context>
<context>
    <name>quorvel::RecoveryKeeper</name>
    <message>
        <source>the folder </source>
        <translation>le dossier </translation>
    </message>
    <message>
        <source> cannot be used: </source>
        <translation> est inutilisable : </translation>
    </message>
</context>
<context>
    <name>quorvel::RenameFileDialog</name>
    <message>
        <source>ReName File</source>
        <translation>Renommer un fichier</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;New name:</source>
        <translation>&amp;Nouveau nom :</translation>
    </message>
    <message>
        <source>Choose the file to rename.</source>
        <translation>Choisissez le fichier à renommer.</translation>
    </message>
    <message>
        <source>That is its name already.</source>
        <translation>C'est déjà son nom.</translation>
    </message>
    <message>
        <source> exists already.</source>
        <translation> existe déjà.</translation>
    </message>
    <message>
        <source> could not be renamed: </source>
        <translation> n'a pas pu être renommé : </translation>
    </message>
</context>
<context>
    <name>quorvel::ReplaceFile</name>
    <message>
        <source>No space left on the disk</source>
        <translation>Plus de place sur le disque</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Is a directory, not a file</source>
        <translation>Est un dossier, pas un fichier</translation>
    </message>
</context>
<context>
    <name>quorvel::SaveGuards</name>
    <message>
        <source>The new file cannot be examined</source>
        <translation>Le nouveau fichier ne peut être examiné</translation>
    </message>
    <message>
        <source>It belongs to another user or group, and a saved copy could not keep its owner</source>
        <translation>Il appartient à un autre utilisateur ou groupe, et une copie enregistrée ne pourrait garder son propriétaire</translation>
    </message>
    <message>
        <source>Its permissions could not be kept</source>
        <translation>Ses droits n'ont pas pu être gardés</translation>
    </message>
    <message>
        <source>The file is write-protected</source>
        <translation>Le fichier est protégé en écriture</translation>
    </message>
</context>
<context>
    <name>quorvel::ShellCommands</name>
    <message>
        <source>Files in Memory: </source>
        <translation>Éléments en mémoire : </translation>
    </message>
    <message>
        <source>      Room Left: </source>
        <translation>      Place libre : </translation>
    </message>
    <message>
        <source> from memory?</source>
        <translation> de la mémoire ?</translation>
    </message>
</context>
<context>
    <name>quorvel::SortCommand</name>
    <message>
        <source>SORT Order|-|&amp;Ascending|&amp;Descending</source>
        <translation>ORDRE de tri|-|&amp;Croissant|&amp;Décroissant</translation>
    </message>
    <message>
        <source>SORTing ... Data in memory!</source>
        <translation>TRI ... Données en mémoire !</translation>
    </message>
</context>
<context>
    <name>quorvel::StartUp</name>
    <message>
        <source>works best with a mouse!</source>
        <translation> marche mieux avec une souris !</translation>
    </message>
    <message>
        <source>[Max Recipes: </source>
        <translation>[Recettes au plus : </translation>
    </message>
    <message>
        <source>DATA modified &amp;&amp; NOT saved!</source>
        <translation>DONNÉES modifiées &amp;&amp; NON enregistrées !</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Quit! Are you sure?</source>
        <translation>Quitter ! Êtes-vous sûr ?</translation>
    </message>
</context>
<context>
    <name>quorvel::StringTable</name>
    <message>
        <source>Read in a new index file</source>
        <translation>Lire un nouveau fichier d'index</translation>
    </message>
    <message>
        <source>Write index file to disk</source>
        <translation>Écrire le fichier d'index sur le disque</translation>
    </message>
    <message>
        <source>Size of the index file in memory</source>
        <translation>Taille du fichier d'index en mémoire</translation>
    </message>
    <message>
        <source>Clear memory &amp;&amp; reset file to zero</source>
        <translation>Vider la mémoire &amp;&amp; remettre à zéro</translation>
    </message>
    <message>
        <source>Exit/Quit/Alt+F4</source>
        <translation>Quitter/Alt+F4</translation>
    </message>
    <message>
        <source>Enter a new recipe item</source>
        <translation>Saisir une nouvelle recette</translation>
    </message>
    <message>
        <source>Free space on a disk or drive</source>
        <translation>Espace libre sur un disque ou lecteur</translation>
    </message>
    <message>
        <source>Rename a file</source>
        <translation>Renommer un fichier</translation>
    </message>
    <message>
        <source>Copy/Move file(s)</source>
        <translation>Copier/déplacer des fichiers</translation>
    </message>
    <message>
        <source>Erase file(s)</source>
        <translation>Effacer des fichiers</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Directory [Change]</source>
        <translation>Répertoire [Changer]</translation>
    </message>
    <message>
        <source>Help on contents</source>
        <translation>Aide : sommaire</translation>
    </message>
    <message>
        <source>Help on Help</source>
        <translation>Aide sur l'aide</translation>
    </message>
    <message>
        <source>Credit info</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>DOS command line</source>
        <translation>Ligne de commande DOS</translation>
    </message>
    <message>
        <source>View the index file in memory</source>
        <translation>Afficher le fichier d'index en mémoire</translation>
    </message>
    <message>
        <source>View an item from the index file</source>
        <translation>Afficher un élément du fichier d'index</translation>
    </message>
    <message>
        <source>Sort index file based on Recipe</source>
        <translation>Trier le fichier d'index par recette</translation>
    </message>
    <message>
        <source>Sort index file based on Category</source>
        <translation>Trier le fichier d'index par rubrique</translation>
    </message>
    <message>
        <source>Sort index file based on Source</source>
        <translation>Trier le fichier d'index par source</translation>
    </message>
    <message>
        <source>Modify index file searching on Recipe</source>
        <translation>Modifier l'index, recherche par recette</translation>
    </message>
    <message>
        <source>Modify index file searching on Category</source>
        <translation>Modifier l'index, recherche par rubrique</translation>
    </message>
    <message>
        <source>Modify index file searching on Source</source>
        <translation>Modifier l'index, recherche par source</translation>
    </message>
    <message>
        <source>Print the index file in memory</source>
        <translation>Imprimer le fichier d'index en mémoire</translation>
    </message>
    <message>
        <source>Print an item from the index file</source>
        <translation>Imprimer un élément du fichier d'index</translation>
    </message>
    <message>
        <source>Find item in index file based on Recipe</source>
        <translation>Chercher dans l'index par recette</translation>
    </message>
    <message>
        <source>Find item in index file based on Category</source>
        <translation>Chercher dans l'index par rubrique</translation>
    </message>
    <message>
        <source>Find item in index file based on Source</source>
        <translation>Chercher dans l'index par source</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Klear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Saisir</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>DOS</source>
        <translation>DOS</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>quorvel::ToolbarWidget</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d'outils</translation>
    </message>
    <message>
        <source>, key </source>
        <translation>, touche </translation>
    </message>
</context>
<context>
    <name>quorvel::Trash</name>
    <message>
        <source>the trash </source>
        <translation>la corbeille </translation>
    </message>
    <message>
        <source> is a link, not a folder</source>
        <translation> est un lien, pas un dossier</translation>
    </message>
    <message>
        <source> is not a folder</source>
        <translation> n'est pas un dossier</translation>
    </message>
    <message>
        <source> is not yours</source>
        <translation> n'est pas à vous</translation>
    </message>
    <message>
        <source> may be written by others</source>
        <translation> peut être écrite par d'autres</translation>
    </message>
    <message>
        <source> is on another volume than the file</source>
        <translation> est sur un autre volume que le fichier</translation>
    </message>
    <message>
        <source>this volume has no trash</source>
        <translation>ce volume n'a pas de corbeille</translation>
    </message>
    <message>
        <source>the trash could not note where the file came from: </source>
        <translation>la corbeille n'a pu noter d'où venait le fichier : </translation>
    </message>
    <message>
        <source>the trash could not take it: </source>
        <translation>la corbeille n'a pu le prendre : </translation>
    </message>
</context>
<context>
    <name>quorvel::UtilityCommands</name>
    <message>
        <source>Copy/Move File(s)</source>
        <translation>Copier/déplacer des fichiers</translation>
    </message>
    <message>
        <source>Kill File(s)</source>
        <translation>Supprimer des fichiers</translation>
    </message>
    <message>
        <source>ReName File</source>
        <translation>Renommer un fichier</translation>
    </message>
    <message>
        <source>Create a Folder</source>
        <translation>Créer un dossier</translation>
    </message>
</context>
<context>
    <name>quorvel::UtilityDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quorvel::ViewIndex</name>
    <message>
        <source> has changed! WRITE it first?</source>
        <translation> a changé ! L'ÉCRIRE d'abord ?</translation>
    </message>
    <message>
        <source> [Index]</source>
        <translation> [index]</translation>
    </message>
</context>
<context>
    <name>quorvel::ViewItemCommand</name>
    <message>
        <source> [Item]</source>
        <translation> [élément]</translation>
    </message>
    <message>
        <source>Enter Starting Item #</source>
        <translation>Premier élément #</translation>
    </message>
    <message>
        <source>Enter Item #</source>
        <translation>Élément #</translation>
    </message>
</context>
<context>
    <name>quorvel::Windows1252Validator</name>
    <message>
        <source>at most %1 characters</source>
        <translation>%1 caractères au plus</translation>
    </message>
    <message>
        <source>%1 is not in the Western (Windows-1252) set</source>
        <translation>%1 n'est pas dans le jeu occidental (Windows-1252)</translation>
    </message>
    <message>
        <source>Refused. </source>
        <translation>Refusé. </translation>
    </message>
</context>
<context>
    <name>quorvel::WorkAreaWidget</name>
    <message>
        <source>Status line</source>
        <translation>Ligne d'état</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Zone de travail</translation>
    </message>
</context>
<context>
    <name>quorvel::WriteCommand</name>
    <message>
        <source> already exists! Back it up?</source>
        <translation> existe déjà ! Le sauvegarder ?</translation>
    </message>
    <message>
        <source>The backup </source>
        <translation>La sauvegarde </translation>
    </message>
    <message>
        <source> could not be made: </source>
        <translation> n'a pas pu être faite : </translation>
    </message>
    <message>
        <source> has NOT been modified! Save anyways?</source>
        <translation> n'a PAS été modifié ! L'enregistrer quand même ?</translation>
    </message>
    <message>
        <source> cannot be written: a folder, pipe or device has that name.</source>
        <translation> ne peut être écrit : un dossier, un tube ou un périphérique porte ce nom.</translation>
    </message>
    <message>
        <source> has changed on disk since it was read! Replace it anyway?</source>
        <translation> a changé sur le disque depuis la lecture ! Le remplacer quand même ?</translation>
    </message>
    <message>
        <source>Writing ...</source>
        <translation>Écriture ...</translation>
    </message>
    <message>
        <source> could not be written: </source>
        <translation> n'a pas pu être écrit : </translation>
    </message>
    <message>
        <source>. The file on disk is unchanged.</source>
        <translation>. Le fichier sur le disque est inchangé.</translation>
    </message>
    <message>
        <source> was not read whole! The lines not read would be lost. Replace it anyway?</source>
        <translation> n'a pas été lu en entier ! Les lignes non lues seraient perdues. Le remplacer quand même ?</translation>
    </message>
    <message>
        <source>kept as it is</source>
        <translation>gardé tel quel</translation>
    </message>
</context>
</TS>
